#pragma once
#include <string_view>

#include "foundation/ZSingleton.h"

/// Writes straight to the preference store (kept for tools; the game uses the store directly).
class ZDBMgr : public ZSingleton<ZDBMgr> {
 public:
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetString(std::string_view name, std::string_view value);
};
