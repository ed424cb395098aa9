#pragma once

namespace rv {

class Engine;

/// The 2D physics simulation of the scene. Owned by the Engine.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  /// One fixed step of `dt` seconds.
  void Step(float dt);
  /// Delivers the contacts and trigger entries of the last step to the components.
  void DispatchCallbacks();

 private:
  Engine& engine_;
};

}  // namespace rv
