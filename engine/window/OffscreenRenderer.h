#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace rv {

class Engine;
class Renderer;

/// Headless drawing: SDL's software renderer over an offscreen surface of the logical size,
/// using the same Renderer as the window, so a screenshot looks the same anywhere. Owns the
/// surface, the software renderer and the Renderer. Needs no video driver.
class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  /// Makes a width × height target. false with `error` on failure.
  bool Open(int width, int height, std::string* error);
  bool isOpen() const { return sdlRenderer_ != nullptr; }

  /// Draws one frame of `engine` into the surface; a surface as tall as the engine's screen
  /// and wider is drawn as a wide window's frame (the interface in its middle).
  void Render(Engine& engine);
  bool SavePng(const std::filesystem::path& path, std::string* error) const;

  /// The drawn pixel at (x, y) as 0xAARRGGBB (0 outside).
  uint32_t PixelAt(int x, int y) const;
  int width() const;
  int height() const;
  Renderer& renderer() { return *renderer_; }
  SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace rv
