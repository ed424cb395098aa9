#pragma once
#include <string_view>

#include "engine/render/Sprite.h"
#include "scene/looks/CourtStyle.h"

namespace rv {
class Engine;
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace rv

namespace rv::looks {

/// The title backdrop in the world: a sunburst, the game's name and a ball, over the court.
struct TitleParts {
  GameObject* root = nullptr;
  SpriteRenderer* burst = nullptr;  ///< turn it slowly for life
  TextLabel* logo = nullptr;
  TextLabel* tagline = nullptr;
  GameObject* ball = nullptr;
};

/// The title image of a style (the sunburst), for interface images.
Sprite TitleSprite(const CourtStyle& style);
/// Builds the backdrop at the top level around the upper middle of the view.
TitleParts BuildTitleBackdrop(Engine& engine, const CourtStyle& style, std::string_view title = "RIMVALE",
                              std::string_view tagline = "ARCADE HOOPS");

}  // namespace rv::looks
