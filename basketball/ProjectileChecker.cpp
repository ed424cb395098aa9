#include "basketball/ProjectileChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/GameScene.h"

void ProjectileChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  GameScene* scene = GameScene::instance;
  if (!scene || scene->m_eState == GAME_STATE::RESULTS || !c.CompareTag("Die")) return;
  scene->Die();
  if (auto* box = gameObject()->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* rb = gameObject()->GetComponent<rv::Rigidbody2D>()) rb->SetBodyType(rv::BodyType::Kinematic);
}
