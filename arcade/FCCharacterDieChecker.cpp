#include "arcade/FCCharacterDieChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/TweenSystem.h"
#include "shell/GameScene.h"

void FCCharacterDieChecker::Start() {
  engine().tweens().ScaleY(gameObject(), kPulseScaleY, kPulseSeconds).SetLoopPingPong();
}

void FCCharacterDieChecker::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (c.CompareTag("Floor") && GameScene::instance) GameScene::instance->Die();
}
