/*
 * Keeps the icons and clips of promoted games in two maps stored in the engine's run state.
 * Registration fills the maps, and lookups hand out copies, so a caller's result does not depend
 * on the map entry staying in place.
 */
#include "services/PromoMedia.h"

#include <map>

#include "engine/core/Engine.h"

namespace {
// std::less<> lets find() take a string_view without building a std::string for each lookup.
struct Library {
  std::map<std::string, rv::Sprite, std::less<>> icons;
  std::map<std::string, rv::platform::VideoClip, std::less<>> clips;
};
// The running engine's library; none without an engine.
Library* Media() {
  rv::Engine* e = rv::Engine::TryGet();
  return e ? &e->RunState<Library>() : nullptr;
}
// Registering goes through Get rather than TryGet: there is no null case here, so an engine must
// be running.
Library& MediaToFill() { return rv::Engine::Get().RunState<Library>(); }
}  // namespace

// Assigning through [] means a second registration under the same path replaces the first.
void PromoMedia::RegisterIcon(std::string path, rv::Sprite icon) { MediaToFill().icons[std::move(path)] = icon; }

void PromoMedia::RegisterClip(std::string path, rv::platform::VideoClip clip) {
  MediaToFill().clips[std::move(path)] = std::move(clip);
}

std::optional<rv::Sprite> PromoMedia::Icon(std::string_view path) {
  Library* media = Media();
  if (!media) return std::nullopt;
  auto it = media->icons.find(path);
  if (it == media->icons.end()) return std::nullopt;
  return it->second;
}

std::optional<rv::platform::VideoClip> PromoMedia::Clip(std::string_view path) {
  Library* media = Media();
  if (!media) return std::nullopt;
  auto it = media->clips.find(path);
  if (it == media->clips.end()) return std::nullopt;
  return it->second;
}

void PromoMedia::Clear() {
  if (Library* media = Media()) *media = Library{};
}
