#include "ui/animators/ZHeartbeatAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZAudioMgr.h"

void ZHeartbeatAnim::Start() {
  gameObject()->transform().SetLocalScale(rv::Vec3::One() * defaultScale);
  Beat();
}

void ZHeartbeatAnim::Beat() {
  // The chain goes on while the object is hidden (tweens do); a hidden button makes no sound.
  if (m_audioBeat && gameObject()->activeInHierarchy())
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioBeat);
  rv::TweenSystem& tweens = engine().tweens();
  tweens.ScaleUniform(gameObject(), scaleUp, timeScale).SetOnComplete([this] {
    engine().tweens().ScaleUniform(gameObject(), defaultScale, timeScale).SetOnComplete([this] {
      engine().tweens().DelayedCall(timeHeartbeat, [this] { Beat(); }, gameObject());
    });
  });
}
