#include "engine/tween/TweenSystem.h"

namespace rv {
TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}
TweenSystem::~TweenSystem() = default;
void TweenSystem::Update(float, float) {}
void TweenSystem::CancelAll(GameObject*) {}
size_t TweenSystem::ActiveCount() const { return 0; }
}  // namespace rv
