#pragma once
#include <cstdint>

/// How rare a ball look is; read by the shop.
enum class Rarity : int32_t {
  COMMON = 0,
  RARE = 1,
  EPIC = 2,
};
