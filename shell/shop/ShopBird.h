#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace rv {
class GameObject;
}

/// How the flappy character turns on each flap.
enum class ShopBirdFlapAnimType : int32_t { FLIP = 0, FLAPPY = 1, REVERSEFLIP = 2, FLIPPY = 3 };

/// The per-item record of the shop (scene data, one per item id in the game scene's
/// m_listShopBirds). Only willFlat and flipAnimType are read, by the flappy mode; the rest is
/// kept for the scene data's sake. objectCharacter is not owned.
struct ShopBird {
  rv::GameObject* objectCharacter = nullptr;
  rv::Sprite imagePortrait{};
  std::string m_textCharacterName;
  rv::Color colorTrailStart = rv::Color::White();
  rv::Color colorTrailEnd = rv::Color::White();
  rv::Color colorFeathers = rv::Color::White();
  bool isUpdateWeatherColors = false;
  rv::Color colorScore = rv::Color::White();
  rv::Color colorCameraWeather = rv::Color::White();
  rv::Color colorSky = rv::Color::White();
  /// The flappy character flattens when it hits the floor.
  bool willFlat = false;
  float spinRate = 0.f;
  ShopBirdFlapAnimType flipAnimType = ShopBirdFlapAnimType::FLIP;
  int32_t rarity = 0;
};
