#pragma once
#include <vector>

#include "shell/shop/ShopBird.h"

namespace rv::scene {

/// The shop's per-item records, one per ball record in item-id order: the ball's name and
/// portrait, trail colours from its look, and the flappy character's behaviour by the ball's
/// material (soft balls flatten on the floor) and rarity (epic balls do the fancy turn).
std::vector<ShopBird> ShopBirds();

}  // namespace rv::scene
