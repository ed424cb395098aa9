/*
 * Loses the run when this part touches the floor, and pulses its height from Start on.
 */
#include "arcade/FCCharacterDieChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/TweenSystem.h"
#include "shell/RunReport.h"

void FCCharacterDieChecker::Start() {
  engine().tweens().ScaleY(gameObject(), kPulseScaleY, kPulseSeconds).SetLoopPingPong();
}

void FCCharacterDieChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (!c.CompareTag("Floor")) return;
  // Without a current run the touch has no effect.
  if (RunReport* r = RunReport::Current()) r->Die();
}
