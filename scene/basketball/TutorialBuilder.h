#pragma once
#include "engine/core/Math.h"

namespace rv {
class GameObject;
}  // namespace rv
class HandTutorial;

namespace rv::scene {

/// The press-and-hold hand: an Image hand over a ripple, with HandTutorial, under `parent`
/// (an interface object with a RectTransform) at anchored `position` (pixels of the canvas),
/// built inactive. Owned by the engine.
HandTutorial* BuildHandTutorial(GameObject* parent, Vec2 position = {0, -200});

}  // namespace rv::scene
