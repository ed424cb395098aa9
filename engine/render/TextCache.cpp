/*
 * Finds the fonts on first need, opens them per size and weight, and keeps rendered lines as
 * textures in least recently used order. GetLine and the measuring methods all go through Font,
 * which calls available() first, so no separate start-up call is needed. index_ finds nodes of
 * lru_, and both change together.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"

namespace rv {

namespace {
const char* const kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                 "/usr/share/fonts/dejavu", "/usr/local/share/fonts"};
}

// Hashes a view, so GetLine can look a line up without building a string; one is made only on a
// miss.
size_t TextCache::KeyHash::operator()(const KeyView& k) const {
  return std::hash<std::string_view>{}(k.text) ^ (static_cast<size_t>(k.px) * 2654435761u) ^
         (k.bold ? 0x5bd1e995u : 0u);
}

TextCache::TextCache(SDL_Renderer* renderer, size_t maxLines)
    : renderer_(renderer), maxLines_(std::max<size_t>(maxLines, 8)) {
  index_.reserve(maxLines_ * 2);
  scratch_.reserve(256);
}

TextCache::~TextCache() {
  for (Node& n : lru_)
    if (n.line.texture) SDL_DestroyTexture(n.line.texture);
  // Fonts must be closed while SDL_ttf is still running, and TTF_Quit only balances an init that
  // succeeded.
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (ttfInit_) TTF_Quit();
}

bool TextCache::available() {
  if (!triedFonts_) {
    // Set before the attempt, so a failed search is not repeated, nor its warning logged, on each
    // call.
    triedFonts_ = true;
    if (TTF_Init() != 0) {
      log::Warn("text: SDL_ttf cannot start: {}", TTF_GetError());
      return false;
    }
    ttfInit_ = true;
    std::error_code ec;
    for (const char* dir : kFontDirs) {
      std::filesystem::path reg = std::filesystem::path(dir) / "DejaVuSans.ttf";
      std::filesystem::path bold = std::filesystem::path(dir) / "DejaVuSans-Bold.ttf";
      if (std::filesystem::exists(reg, ec)) {
        regularPath_ = reg.string();
        // Without a bold file, bold text uses the regular face.
        boldPath_ = std::filesystem::exists(bold, ec) ? bold.string() : regularPath_;
        haveFonts_ = true;
        break;
      }
    }
    if (!haveFonts_) log::Warn("text: DejaVu Sans not found (install fonts-dejavu-core); text is not drawn");
  }
  return haveFonts_;
}

// Above 40 pixels, sizes snap to the nearest step of 5 %, up or down: 100 is 18.8 steps, rounds to
// 19 and gives 101. This limits how many fonts and textures a smooth zoom creates.
int TextCache::LadderSize(float px) {
  constexpr float kBase = 40.f, kStep = 1.05f;
  if (!(px > 0.f)) return 1;
  if (px <= kBase) return std::max(1, static_cast<int>(std::lround(px)));
  const float steps = std::round(std::log(px / kBase) / std::log(kStep));
  return std::min(1024, static_cast<int>(std::lround(kBase * std::pow(kStep, steps))));
}

_TTF_Font* TextCache::Font(int px, bool bold) {
  if (!available()) return nullptr;
  px = std::clamp(px, 1, 1024);
  // Size and weight share one integer without clashes: 20 px is 40 in regular and 41 in bold.
  const int key = px * 2 + (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), px);
  if (!f) {
    log::Warn("text: cannot open font at {} px: {}", px, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_.emplace(key, f);
  return f;
}

// A view need not end in a null, which SDL_ttf requires. The pointer lasts only until the next
// call, which reuses the buffer.
const char* TextCache::CString(std::string_view s) {
  scratch_.assign(s.data(), s.size());
  return scratch_.c_str();
}

bool TextCache::MeasureLine(std::string_view line, int rasterPx, bool bold, int& w, int& h) {
  w = h = 0;
  TTF_Font* f = Font(rasterPx, bold);
  if (!f) return false;
  // Set before the empty check, so a blank line still has the font's height, with width 0.
  h = TTF_FontHeight(f);
  if (line.empty()) return true;
  return TTF_SizeUTF8(f, CString(line), &w, &h) == 0;
}

int TextCache::LineSkip(int rasterPx, bool bold) {
  TTF_Font* f = Font(rasterPx, bold);
  return f ? TTF_FontLineSkip(f) : rasterPx;
}

const TextCache::Line* TextCache::GetLine(std::string_view line, int rasterPx, bool bold) {
  if (line.empty()) return nullptr;
  auto it = index_.find(KeyView{line, rasterPx, bold});
  if (it != index_.end()) {
    if (it->second != lru_.begin()) lru_.splice(lru_.begin(), lru_, it->second);
    return &lru_.front().line;
  }
  TTF_Font* f = Font(rasterPx, bold);
  if (!f) return nullptr;
  // Rendered in white with no colour in the key, so one texture can serve every text colour
  // through tinting.
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, CString(line), SDL_Color{255, 255, 255, 255});
  if (!surf) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
  // The size is read here because the surface is freed next.
  Line result{tex, surf->w, surf->h};
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  ++created_;
  lru_.push_front(Node{Key{std::string(line), rasterPx, bold}, result});
  index_.emplace(lru_.front().key, lru_.begin());
  // maxLines_ is at least 8, so the line just added at the front survives this loop and the
  // returned pointer is valid.
  while (lru_.size() > maxLines_) {
    Node& old = lru_.back();
    SDL_DestroyTexture(old.line.texture);
    ++destroyed_;
    index_.erase(old.key);
    lru_.pop_back();
  }
  return &lru_.front().line;
}

}  // namespace rv
