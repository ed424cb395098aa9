// Draws the game's icon with its own procedural looks (the classic ball, a rim and its net on
// the arena's night colours) at each size given, as <out>/<size>x<size>/apps/<name>.png, the
// hicolor theme's layout. Run by the build; nothing is committed.
//   rimvale_icons OUT NAME SIZE...
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PngFile.h"
#include "engine/render/RasterCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"

namespace {

using rv::Color;
using rv::RasterCanvas;
using rv::Sprite;

constexpr int kMinSize = 8, kMaxSize = 1024;  // pixels

// Lays `src` over `dst` with its top-left corner at (ox, oy), straight alpha.
void Composite(const RasterCanvas& src, int ox, int oy, RasterCanvas& dst) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const int dx = ox + x, dy = oy + y;
      if (dx < 0 || dy < 0 || dx >= dst.width() || dy >= dst.height()) continue;
      const RasterCanvas::Px& p = src.at(x, y);
      if (p.a > 0.f) dst.Over(dx, dy, Color{p.r, p.g, p.b, 1.f}, p.a);
    }
}

void PaintLook(const Sprite& look, float cx, float cy, int w, int h, RasterCanvas& dst) {
  RasterCanvas layer;
  rv::raster::PaintSprite(look, w, h, layer);
  Composite(layer, static_cast<int>(cx - static_cast<float>(w) / 2.f), static_cast<int>(cy - static_cast<float>(h) / 2.f), dst);
}

void PaintIcon(int size, RasterCanvas& c) {
  const float n = static_cast<float>(size);
  c.Reset(size, size, Color::Clear());
  // The tile: the arena's night sky fading into the court's glow, with rounded corners.
  const Color top = Color::Hex(0x1b1f4a), bottom = Color::Hex(0x6a2c70);
  const float half = n / 2.f, corner = n * 0.2f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f - half, py = static_cast<float>(y) + 0.5f - half;
      const float cov = rv::sdf::Coverage(rv::sdf::RoundBox(px, py, half - 0.5f, half - 0.5f, corner));
      if (cov > 0.f) c.Over(x, y, rv::math::Lerp(top, bottom, static_cast<float>(y) / n), cov);
    }
  // The rim and its net, upper right.
  Sprite net;
  net.shape = Sprite::Shape::Net;
  net.colorA = Color::Hex(0xf4f4f4);
  net.count = 4;
  net.corner = 0.62f;
  net.thickness = 0.22f;
  net.texWidth = 96;
  net.texHeight = 72;
  const int netW = static_cast<int>(n * 0.40f), netH = static_cast<int>(n * 0.28f);
  const float rimY = n * 0.27f, rimX = n * 0.66f;
  PaintLook(net, rimX, rimY + static_cast<float>(netH) / 2.f, netW, netH, c);
  const float rimHalf = n * 0.21f, rimR = std::max(1.f, n * 0.028f);
  c.FillCapsule(rimX - rimHalf, rimY, rimX + rimHalf, rimY, rimR, Color::Hex(0xff5a1f));
  // The ball, lower left, on its way in.
  Sprite ball;
  ball.shape = Sprite::Shape::Ball;
  ball.colorA = Color::Hex(0xe8731a);
  ball.colorB = Color::Hex(0x2a1208);
  ball.variant = Sprite::kBallClassic;
  ball.finish = Sprite::kFinishLeather;
  ball.count = 4;
  ball.texWidth = ball.texHeight = 128;
  ball.outline = size >= 48 ? 3.f : 0.f;
  ball.outlineColor = Color::Hex(0x2a1208);
  const int ballPx = static_cast<int>(n * 0.52f);
  PaintLook(ball, n * 0.38f, n * 0.64f, ballPx, ballPx, c);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: rimvale_icons OUT NAME SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  RasterCanvas canvas;
  std::vector<uint32_t> pixels;
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    const char* end = argv[i] + std::char_traits<char>::length(argv[i]);
    auto [ptr, ec] = std::from_chars(argv[i], end, size);
    if (ec != std::errc() || ptr != end || size < kMinSize || size > kMaxSize) {
      std::fprintf(stderr, "rimvale_icons: size '%s' is not a whole number from %d to %d\n", argv[i], kMinSize, kMaxSize);
      return 2;
    }
    PaintIcon(size, canvas);
    canvas.Pack(pixels);
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = out / dim / "apps";
    std::error_code fsError;
    std::filesystem::create_directories(dir, fsError);
    std::string error;
    if (!rv::WritePng(dir / (name + ".png"), pixels.data(), size, size, size * 4, &error)) {
      std::fprintf(stderr, "rimvale_icons: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
