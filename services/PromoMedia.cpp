#include "services/PromoMedia.h"

#include <map>

namespace {
struct Library {
  std::map<std::string, rv::Sprite, std::less<>> icons;
  std::map<std::string, rv::platform::VideoClip, std::less<>> clips;
};
Library& Media() {
  static Library l;
  return l;
}
}  // namespace

void PromoMedia::RegisterIcon(std::string path, rv::Sprite icon) { Media().icons[std::move(path)] = icon; }

void PromoMedia::RegisterClip(std::string path, rv::platform::VideoClip clip) {
  Media().clips[std::move(path)] = std::move(clip);
}

std::optional<rv::Sprite> PromoMedia::Icon(std::string_view path) {
  auto it = Media().icons.find(path);
  if (it == Media().icons.end()) return std::nullopt;
  return it->second;
}

std::optional<rv::platform::VideoClip> PromoMedia::Clip(std::string_view path) {
  auto it = Media().clips.find(path);
  if (it == Media().clips.end()) return std::nullopt;
  return it->second;
}

void PromoMedia::Clear() {
  Media().icons.clear();
  Media().clips.clear();
}
