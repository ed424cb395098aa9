#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// The look of one mode position's court. Plain record authored in the scene data.
struct CourtData {
  rv::Sprite CourtTexture;       ///< the floor
  rv::Color CourtColor;          ///< camera background
  rv::Color ModeTextColor;       ///< the mode-name text
  rv::Sprite CrowdTex1, CrowdTex2;  ///< the crowd's two frames
  rv::Sprite TitleScreen;        ///< the title-screen images
};
