#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "platform/overlays/VideoClip.h"

/// The media of the promoted and sibling games, by resource path ("CrossPromo/Icons/" +
/// name, "CrossPromo/Videos/" + name, "TuvoCade/Icons/" + game name). Nothing is loaded
/// from disk: the scene data registers generated icons and clips under those paths. A path
/// without media gives nothing, and the panels show no icon or play nothing. Main thread
/// only. The library belongs to the running engine (its run state): registering needs one,
/// and without one every path gives nothing.
class PromoMedia {
 public:
  static void RegisterIcon(std::string path, rv::Sprite icon);
  static void RegisterClip(std::string path, rv::platform::VideoClip clip);
  static std::optional<rv::Sprite> Icon(std::string_view path);
  static std::optional<rv::platform::VideoClip> Clip(std::string_view path);
  static void Clear();
};
