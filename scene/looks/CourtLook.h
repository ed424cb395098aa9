#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "scene/looks/CourtStyle.h"
#include "scene/looks/CrowdLook.h"

namespace rv {
class Camera;
class Engine;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace rv

namespace rv::looks {

/// The arena around the play: wall, lights, banners, stands, courtside boards and the floor
/// with its markings. Pointers are to objects owned by the engine.
struct CourtParts {
  GameObject* root = nullptr;
  SpriteRenderer* wall = nullptr;
  SpriteRenderer* floor = nullptr;   ///< its sprite is the floor "texture" of a style
  SpriteRenderer* paint = nullptr;   ///< the key under the hoop
  std::vector<SpriteRenderer*> lines;      ///< painted court lines
  std::vector<SpriteRenderer*> accents;    ///< banners, stripes: accent-coloured parts
  GameObject* banners = nullptr;           ///< "Banners": the championship banners, the title's dressing
  std::vector<SpriteRenderer*> boards;     ///< courtside ad board panels
  std::vector<TextLabel*> boardTexts;      ///< the words on the ad boards
  CrowdParts crowd;
};

/// The floor boards of `style` (a court's floor texture).
Sprite FloorSprite(const CourtStyle& style);
/// The arena wall of `style`.
Sprite WallSprite(const CourtStyle& style);

/// Builds the arena at the top level (see CourtLayout.h for where things are). `floorDrop`
/// (units) lowers the floor with its lines and courtside boards that far; the stands reach
/// down to it, and the wall, lights, banners and upper deck stay where they are.
CourtParts BuildCourt(Engine& engine, const CourtStyle& style, float floorDrop = 0);
/// Re-dresses a built arena in another style; also sets `camera`'s background when given.
void ApplyCourtStyle(CourtParts& court, const CourtStyle& style, Camera* camera = nullptr);

/// A camera framing the court: at the origin, orthographic size 889, background of `style`.
Camera* BuildCamera(Engine& engine, const CourtStyle& style);

}  // namespace rv::looks
