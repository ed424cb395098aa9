#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "scene/looks/CourtStyle.h"

namespace rv {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace rv

namespace rv::looks {

/// The stands: objects 0 and 1 (left and right halves of the main stands) show the same
/// animation frame; object 2 is the quieter upper deck.
struct CrowdParts {
  GameObject* root = nullptr;
  std::vector<GameObject*> objects;
  std::vector<SpriteRenderer*> renderers;
  Sprite frame1, frame2;  ///< the two frames of the animated stands
  float floorDrop = 0;    ///< how far below court::kFloorFarEdge the stands begin (units)
};

/// One frame (0 or 1) of the main stands in `style`: people alternate between sitting and
/// cheering from one frame to the other. `floorDrop` (units) adds rows at the bottom for a
/// floor lowered that far; the people keep their size.
Sprite CrowdFrame(const CourtStyle& style, int frame, float floorDrop = 0);
/// Builds the stands under `parent` (nullptr: top level), from `floorDrop` under the floor's
/// usual far edge up to court::kStandsTop.
CrowdParts BuildCrowd(Engine& engine, GameObject* parent, const CourtStyle& style, float floorDrop = 0);
/// Shows frame 0 or 1 on the animated objects.
void ShowCrowdFrame(CrowdParts& crowd, int frame);
/// Re-dresses the stands in another style.
void ApplyCrowdStyle(CrowdParts& crowd, const CourtStyle& style);

}  // namespace rv::looks
