#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/RasterCanvas.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rv {

/// The SDL textures of procedural sprites, rasterised on first use and kept (least recently
/// used first out, within a byte budget). Owns its textures; the SDL_Renderer is not owned
/// and must outlive the cache.
class SpriteTextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  ///< every pixel has alpha 255
  };

  explicit SpriteTextureCache(SDL_Renderer* renderer, size_t byteBudget = 96u << 20);
  ~SpriteTextureCache();
  SpriteTextureCache(const SpriteTextureCache&) = delete;
  SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

  /// The texture of `s` for drawing at about `pixelW` × `pixelH` output pixels: with
  /// `adaptive` the look is rasterised near that size (from a fixed ladder of sizes, so a
  /// steadily drawn sprite has one texture), otherwise at its design resolution. nullptr for
  /// Shape::None or when SDL fails. The entry stays valid until the next Get.
  const Entry* Get(const Sprite& s, float pixelW, float pixelH);

  void SetAdaptive(bool on) { adaptive_ = on; }
  /// Linear filtering (GPU renderers); nearest otherwise.
  void SetLinearFiltering(bool on) { linear_ = on; }
  /// Textures made since the cache was created (a steady frame makes none).
  uint64_t texturesCreated() const { return created_; }
  /// Textures destroyed so far (evicted or cleared): a texture pointer seen before may since
  /// name another look.
  uint64_t texturesDestroyed() const { return destroyed_; }
  size_t size() const { return lru_.size(); }
  size_t bytes() const { return bytes_; }
  void Clear();

  /// The ladder size used for a wanted pixel size.
  static int LadderSize(float px);

 private:
  struct Key {
    Sprite sprite;
    int w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Node {
    Key key;
    Entry entry;
  };
  void Evict();

  SDL_Renderer* renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  bool adaptive_ = true;
  bool linear_ = false;
  uint64_t created_ = 0;
  uint64_t destroyed_ = 0;
  std::list<Node> lru_;  // most recent first
  std::unordered_map<Key, std::list<Node>::iterator, KeyHash> index_;
  RasterCanvas canvas_;
  std::vector<uint32_t> pixels_;
};

}  // namespace rv
