/*
 * Leaves all the blinking to one ping-pong alpha tween.
 */
#include "ui/animators/ZBlinker.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

void ZBlinker::Start() { engine().tweens().Alpha(gameObject(), alphavalue, duration).SetLoopPingPong(); }
