#pragma once
#include <array>
#include <string>
#include <string_view>

namespace rv {

/// Per-graphic shader parameters: a few named floats. The interface shader understands
/// "IsDown": at 1 or more the graphic is drawn pressed (darkened and moved down on screen).
/// Each graphic owns its record, so changing it never affects another graphic.
class UiMaterial {
 public:
  static constexpr int kMaxProperties = 8;
  static constexpr std::string_view kIsDown = "IsDown";

  /// Sets (or adds) a property. Past kMaxProperties names a new one is dropped with a warning.
  void SetFloat(std::string_view name, float value);
  /// The property's value, or `fallback` when it was never set.
  float GetFloat(std::string_view name, float fallback = 0.f) const;
  bool HasProperty(std::string_view name) const;

  bool isDown() const { return GetFloat(kIsDown) >= 0.5f; }

  float pressedDarken = 0.8f;    ///< colour multiplier while "IsDown" (r, g, b)
  float pressedOffsetPx = 4.f;   ///< screen pixels down while "IsDown"

 private:
  struct Entry {
    std::string name;
    float value = 0;
  };
  std::array<Entry, kMaxProperties> entries_{};
  int count_ = 0;
};

}  // namespace rv
