#pragma once
// Small scene builders shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace rv::test {

struct Ball {
  GameObject* obj = nullptr;
  Rigidbody2D* rb = nullptr;
  CircleCollider2D* collider = nullptr;
};

/// A dynamic ball of `radius` units: a unit-diameter circle scaled like the game's balls.
inline Ball MakeBall(Engine& e, const std::string& name, Vec2 pos, float radius = 25.f,
                     float bounciness = 0.f, GameObject* parent = nullptr) {
  Ball b;
  b.obj = e.CreateObject(name, parent);
  b.obj->transform().SetPosition({pos.x, pos.y, 0});
  b.obj->transform().SetLocalScale({radius * 2, radius * 2, radius * 2});
  b.rb = b.obj->AddComponent<Rigidbody2D>();
  CircleCollider2DDef cd;
  cd.material.bounciness = bounciness;
  b.collider = b.obj->AddComponent<CircleCollider2D>(cd);
  return b;
}

/// A static box (no Rigidbody2D) centred at `pos`, `size` units.
inline BoxCollider2D* MakeBox(Engine& e, const std::string& name, Vec2 pos, Vec2 size,
                              bool trigger = false, const std::string& tag = "Untagged",
                              GameObject* parent = nullptr) {
  GameObject* o = e.CreateObject(name, parent);
  o->SetTag(tag);
  o->transform().SetPosition({pos.x, pos.y, 0});
  BoxCollider2DDef d;
  d.size = size;
  d.isTrigger = trigger;
  return o->AddComponent<BoxCollider2D>(d);
}

/// Records every physics callback its object receives.
struct ContactLog : Component {
  struct Entry {
    std::string receiver;
    std::string other;
    bool trigger = false;
    Vec2 ownVelocity{};  // the receiving object's body velocity during the callback
    Collision2D collision{};
  };
  std::vector<Entry>* out;
  explicit ContactLog(std::vector<Entry>* o) : out(o) {}
  Vec2 OwnVelocity() const {
    auto* rb = gameObject()->GetComponent<Rigidbody2D>();
    return rb ? rb->velocity() : Vec2{};
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    out->push_back({gameObject()->name(), c.gameObject->name(), false, OwnVelocity(), c});
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    out->push_back({gameObject()->name(), other.gameObject()->name(), true, OwnVelocity(), {}});
  }
};

inline void Frames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Frame(Time::kFixedDeltaTime);
}

}  // namespace rv::test
