#pragma once
#include "engine/ui/UiFactory.h"

class PropBall;

namespace rv::scene {

/// A display ball on the interface: one child image per ball record (its look, all but one
/// hidden) under an element placed by `def`, carrying a PropBall whose ball types are the
/// 49 records with their bounce clips. Engine-owned; the pointer lives with the object.
PropBall* BuildPropBallUi(GameObject* parent, const ui::RectDef& def);

}  // namespace rv::scene
