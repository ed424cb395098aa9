#pragma once
#include "engine/core/Math.h"
#include "scene/looks/CourtLayout.h"
#include "scene/looks/CourtStyle.h"

namespace rv {
class Engine;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace rv

namespace rv::looks {

/// The score board hanging over the court: two LED screens (score, best) and a clock strip.
/// Game code writes the texts; an empty clock shows nothing.
struct ScoreboardParts {
  GameObject* root = nullptr;
  SpriteRenderer* panel = nullptr;
  TextLabel* scoreTitle = nullptr;
  TextLabel* bestTitle = nullptr;
  TextLabel* score = nullptr;
  TextLabel* best = nullptr;
  TextLabel* clock = nullptr;
};

/// Builds the board under `parent` (nullptr: top level) with its middle at `position`.
ScoreboardParts BuildScoreboard(Engine& engine, GameObject* parent, const CourtStyle& style,
                                Vec3 position = {court::kScoreboardX, court::kScoreboardY, 0});

}  // namespace rv::looks
