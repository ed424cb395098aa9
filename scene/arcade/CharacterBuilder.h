#pragma once
#include "scene/arcade/ArcadeLayout.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class FDCharacter;

namespace rv::scene::arcade {

/// How a flying character is built.
struct CharacterDef {
  float radius = kCharacterRadius;          ///< scene units
  float mass = kCharacterMass;
  float gravityScale = kCharacterGravityScale;
  const char* name = "Character";
  /// A single square pixel of the darkest shade instead of the ball looks, without a trail.
  bool pixel = false;
};

/// The flying character under `parent` at local `position`: FDCharacter on an object tagged
/// "Player" with a kinematic Rigidbody2D and a CircleCollider2D, the 49 ball looks (the
/// selected one shown, see FDCharacter::ShowLook), a trail, feathers and its clips ("flap",
/// "coin", "pipe_hit"). Owned by the engine.
FDCharacter* BuildCharacter(Engine& engine, GameObject* parent, Vec3 position, const CharacterDef& def = {});

}  // namespace rv::scene::arcade
