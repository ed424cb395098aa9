/*
 * Get forms a key from the look and its raster size, then searches index_. A hit moves its node to
 * the front of lru_; a miss paints into canvas_, packs into pixels_, uploads a texture and evicts
 * from the back. index_ holds iterators into lru_, which splicing leaves valid, so an entry must
 * be added to or removed from both together.
 */
#include "engine/render/SpriteTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/SpriteRaster.h"

namespace rv {

namespace {
inline void Mix(size_t& h, uint64_t v) {
  h ^= static_cast<size_t>(v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}
// 0 and -0 compare equal but differ in bits. Equal keys must hash alike, so both give 0.
inline uint32_t Bits(float f) { return f == 0.f ? 0u : std::bit_cast<uint32_t>(f); }
inline void MixColor(size_t& h, const Color& c) {
  Mix(h, Bits(c.r));
  Mix(h, Bits(c.g));
  Mix(h, Bits(c.b));
  Mix(h, Bits(c.a));
}

/// The raster size for a wanted draw size: flat looks need few pixels along an axis.
void ChooseSize(const Sprite& s, float pw, float ph, bool adaptive, int& w, int& h) {
  w = std::max(1, s.texWidth);
  h = std::max(1, s.texHeight);
  if (!adaptive) return;
  const bool flat = s.outline <= 0.f;
  switch (s.shape) {
    case Sprite::Shape::Rect:
      if (flat) {
        w = h = 4;
        return;
      }
      break;
    case Sprite::Shape::Gradient:
      if (flat) {
        w = 4;
        h = SpriteTextureCache::LadderSize(ph);
        return;
      }
      break;
    case Sprite::Shape::Stripes:
      if (flat) {
        w = SpriteTextureCache::LadderSize(pw);
        h = 4;
        return;
      }
      break;
    default:
      break;
  }
  w = SpriteTextureCache::LadderSize(pw);
  h = SpriteTextureCache::LadderSize(ph);
}
}  // namespace

// Any field added to Sprite joins the key's comparison by itself; mixing it in here as well keeps
// looks that differ only there from colliding.
size_t SpriteTextureCache::KeyHash::operator()(const Key& k) const {
  const Sprite& s = k.sprite;
  size_t h = static_cast<size_t>(s.shape);
  MixColor(h, s.colorA);
  MixColor(h, s.colorB);
  Mix(h, Bits(s.corner));
  Mix(h, Bits(s.thickness));
  Mix(h, static_cast<uint32_t>(s.count));
  Mix(h, Bits(s.outline));
  MixColor(h, s.outlineColor);
  Mix(h, static_cast<uint32_t>(s.texWidth) << 16 | static_cast<uint32_t>(s.texHeight));
  Mix(h, Bits(s.arcFrom));
  Mix(h, Bits(s.arcTo));
  Mix(h, Bits(s.skew));
  Mix(h, s.seed);
  Mix(h, static_cast<uint32_t>(s.variant));
  Mix(h, static_cast<uint32_t>(s.finish));
  Mix(h, static_cast<uint64_t>(k.w) << 32 | static_cast<uint32_t>(k.h));
  return h;
}

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, size_t byteBudget)
    : renderer_(renderer), budget_(byteBudget) {
  index_.reserve(512);
}

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

void SpriteTextureCache::Clear() {
  for (Node& n : lru_)
    if (n.entry.texture) SDL_DestroyTexture(n.entry.texture);
  destroyed_ += lru_.size();
  lru_.clear();
  index_.clear();
  bytes_ = 0;
}

// Rounds up to steps of 6 % above 24 pixels, so small changes of size share a texture: 100 needs
// 24.5 steps, takes 25 and gives 103. The small subtractions keep a size that sits on a step from
// rounding up to the next. The negated test also catches NaN.
int SpriteTextureCache::LadderSize(float px) {
  constexpr float kBase = 24.f, kStep = 1.06f;
  constexpr int kMax = 2048;
  if (!(px > 0.f)) return 1;
  if (px <= kBase) return std::max(1, static_cast<int>(std::ceil(px - 0.01f)));
  const float steps = std::ceil(std::log(px / kBase) / std::log(kStep) - 1e-3f);
  return std::min(kMax, static_cast<int>(std::lround(kBase * std::pow(kStep, steps))));
}

const SpriteTextureCache::Entry* SpriteTextureCache::Get(const Sprite& s, float pixelW, float pixelH) {
  if (s.shape == Sprite::Shape::None) return nullptr;
  Key key{s, 0, 0};
  // Sizes may be negative for mirrored sprites; only their magnitude matters for the raster.
  ChooseSize(s, std::fabs(pixelW), std::fabs(pixelH), adaptive_, key.w, key.h);
  auto it = index_.find(key);
  if (it != index_.end()) {
    if (it->second != lru_.begin()) lru_.splice(lru_.begin(), lru_, it->second);
    return &lru_.front().entry;
  }

  raster::PaintSprite(s, key.w, key.h, canvas_);
  const bool opaque = canvas_.Pack(pixels_);
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, key.w, key.h);
  // Nothing has been stored yet, so a failure leaves the cache unchanged and the next Get tries
  // again.
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex, nullptr, pixels_.data(), key.w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  ++created_;
  lru_.push_front(Node{key, Entry{tex, key.w, key.h, opaque}});
  index_.emplace(key, lru_.begin());
  bytes_ += static_cast<size_t>(key.w) * static_cast<size_t>(key.h) * 4;
  Evict();
  return &lru_.front().entry;
}

// The front entry stays even when it alone exceeds the budget, because Get is about to return a
// pointer to it.
void SpriteTextureCache::Evict() {
  while (bytes_ > budget_ && lru_.size() > 1) {
    Node& n = lru_.back();
    bytes_ -= static_cast<size_t>(n.entry.width) * static_cast<size_t>(n.entry.height) * 4;
    SDL_DestroyTexture(n.entry.texture);
    ++destroyed_;
    // `n` lives in the list node, so its key must be used before pop_back.
    index_.erase(n.key);
    lru_.pop_back();
  }
}

}  // namespace rv
