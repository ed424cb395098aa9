#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/DrawRecord.h"

namespace rv {

/// Keeps what does not move out of the next frame's drawing. Every draw call of a frame goes
/// through Take, in order. The calls at the start of a frame that are exactly those of the frame
/// before (same textures, places, colours, blending and clips: the backdrop, the stands, a
/// resting screen) are composed once into a texture of the frame's size, and later frames that
/// begin with the same calls copy that one texture instead of making them; the calls after it
/// (what moves) are made as usual. The result is pixel for pixel what the calls make, since the
/// texture is made by the very same calls. The first call of a frame must fill the whole frame
/// opaquely, or nothing is composed. A few compositions are kept (the least recently used
/// makes way), so a scene that alternates between looks (a crowd's two frames) copies each.
/// Owns its textures; the SDL_Renderer is not owned.
class FrameCache {
 public:
  explicit FrameCache(SDL_Renderer* renderer);
  ~FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  /// Starts a frame of `width` × `height` logical pixels drawn at `scale` output pixels each.
  /// `textureEpoch` counts the textures the caches have destroyed: a change means an old
  /// texture pointer may now name another look, so nothing composed is reused. With `compose`
  /// false every call of the frame is made at once and nothing is composed from it (a frame that
  /// switches render targets on the way: held-back calls would land on the wrong one).
  void Begin(int width, int height, float scale, uint64_t textureEpoch, bool compose = true);
  /// One draw call of the frame: made now, or left to the composed texture. Geometry ops take
  /// their vertices and indices (op.first and op.count are ignored here).
  void Take(const DrawRecord::Op& op, const SDL_Vertex* vertices = nullptr, int vertexCount = 0,
            const int* indices = nullptr, int indexCount = 0);
  /// Ends the frame; may compose the calls it shares with the frame before.
  void End();

  /// Off: every call is made at once and nothing is composed.
  void SetEnabled(bool on);
  /// Every SDL call made is also appended here (nullptr: none).
  void SetRecord(DrawRecord* record) { record_ = record; }
  /// Calls of the last frame that the composed texture stood in for, and how many were made.
  int lastReused() const { return lastReused_; }
  int lastMade() const { return lastMade_; }
  /// How many times calls were composed into the texture.
  uint64_t compositions() const { return compositions_; }

 private:
  struct List {
    std::vector<DrawRecord::Op> ops;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
      ops.clear();
      vertices.clear();
      indices.clear();
    }
  };
  struct Slot {
    List list;                  // the composed calls
    size_t count = 0;           // how many; 0: empty
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    uint64_t used = 0;          // the frame it was last copied or composed
  };
  static constexpr int kSlots = 3;

  bool Same(const List& a, size_t i, const List& b, size_t j) const;
  size_t CommonStart(const List& a, const List& b) const;
  void Make(const List& list, size_t i);
  void Compose(Slot& slot, size_t count);
  void CopyComposed(Slot& slot);
  bool StartsOpaque(const List& list) const;
  void Drop();

  SDL_Renderer* renderer_;
  DrawRecord* record_ = nullptr;
  bool enabled_ = true;
  bool composing_ = true;     // this frame may be composed and copied
  List current_, previous_;
  Slot slots_[kSlots];
  int width_ = 0, height_ = 0;
  float scale_ = 1.f;
  uint64_t epoch_ = 0;
  uint64_t frame_ = 0;
  unsigned matching_ = 0;     // slots whose calls the frame so far is
  Slot* copied_ = nullptr;    // the slot copied this frame
  int lastReused_ = 0, lastMade_ = 0, made_ = 0;
  uint64_t compositions_ = 0;
};

}  // namespace rv
