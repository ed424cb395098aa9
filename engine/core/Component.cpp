/*
 * Links a component to its object and the engine: a changed flag is stored first, and the engine
 * hears of it only if the component has an object, which for enabling must also be active.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rv {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  Engine& e = engine();
  if (on) {
    // Awake has to precede OnEnable, and this may be the first time the component is enabled on an
    // active object.
    e.AwakeComponent(this);
    e.EnableComponent(this);
  } else {
    e.DisableComponent(this);
  }
}

void Component::SetUpdatesPaused(bool paused) {
  if (updatesPaused_ == paused) return;
  updatesPaused_ = paused;
  if (gameObject_) engine().SyncPhases(this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ && !gameObject_->destroyed() && gameObject_->activeInHierarchy();
}

void Component::StartSequence(Sequence seq) {
  if (!IsActiveAndEnabled()) return;  // a sequence cannot start on an inactive object
  Engine& e = engine();
  e.sequences().Start(this, std::move(seq), e.time().time);
}

void Component::StopAllSequences() { engine().sequences().StopAll(this); }

}  // namespace rv
