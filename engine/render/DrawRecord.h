#pragma once
#include <SDL.h>

#include <vector>

namespace rv {

/// The SDL calls of one frame, as the renderer issued them; lets a benchmark replay exactly
/// the same work on a bare SDL loop. Textures are the caches' (not owned).
struct DrawRecord {
  struct Op {
    enum Kind : uint8_t { Fill, Copy, Geometry, Clip, Unclip } kind;
    SDL_Texture* texture;
    SDL_FRect dst;
    double angle;
    SDL_FPoint center;
    SDL_RendererFlip flip;
    SDL_Color color;
    SDL_BlendMode blend;
    int first, count;  ///< Geometry: range in `vertices` / `indices`
    SDL_Rect clip;
  };
  std::vector<Op> ops;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Reset() {
    ops.clear();
    vertices.clear();
    indices.clear();
  }
};

}  // namespace rv
