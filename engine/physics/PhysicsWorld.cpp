#include "engine/physics/PhysicsWorld.h"

namespace rv {
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchCallbacks() {}
}  // namespace rv
