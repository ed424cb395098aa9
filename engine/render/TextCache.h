#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace rv {

/// Fonts (DejaVu Sans, regular and bold, through SDL2_ttf) and the textures of text lines,
/// rendered white once per (line, pixel size, weight) and tinted when drawn. At most
/// `maxLines` line textures are kept, least recently used first out. Owns fonts and
/// textures; the SDL_Renderer is not owned and must outlive the cache.
class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  ///< pixels, at the raster size
  };

  explicit TextCache(SDL_Renderer* renderer, size_t maxLines = 384);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// Whether the fonts could be opened (without them, text draws nothing).
  bool available();
  /// The texture of one line (no '\n') at `rasterPx` pixels (a LadderSize); nullptr for an
  /// empty line or without fonts. Valid until the next GetLine.
  const Line* GetLine(std::string_view line, int rasterPx, bool bold);
  /// Width and height of one line at `rasterPx`, without rendering it.
  bool MeasureLine(std::string_view line, int rasterPx, bool bold, int& w, int& h);
  /// Distance between baselines of consecutive lines at `rasterPx`.
  int LineSkip(int rasterPx, bool bold);

  /// Font sizes come from a ladder, so animated sizes reuse a few textures.
  static int LadderSize(float px);

  void SetLinearFiltering(bool on) { linear_ = on; }
  uint64_t texturesCreated() const { return created_; }
  /// Line textures evicted so far: a texture pointer seen before may since name another line.
  uint64_t texturesDestroyed() const { return destroyed_; }
  size_t size() const { return lru_.size(); }

 private:
  struct Key {
    std::string text;
    int px;
    bool bold;
  };
  struct KeyView {
    std::string_view text;
    int px;
    bool bold;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const;
    size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.px, k.bold}); }
  };
  struct KeyEq {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.px == b.px && a.bold == b.bold && std::string_view(a.text) == std::string_view(b.text);
    }
  };
  struct Node {
    Key key;
    Line line;
  };
  _TTF_Font* Font(int px, bool bold);
  const char* CString(std::string_view s);

  SDL_Renderer* renderer_;
  size_t maxLines_;
  bool ttfInit_ = false;
  bool triedFonts_ = false;
  bool haveFonts_ = false;
  std::string regularPath_, boldPath_;
  std::unordered_map<int, _TTF_Font*> fonts_;  // key: px * 2 + bold
  std::list<Node> lru_;
  std::unordered_map<Key, std::list<Node>::iterator, KeyHash, KeyEq> index_;
  std::string scratch_;
  uint64_t created_ = 0;
  uint64_t destroyed_ = 0;
  bool linear_ = false;
};

}  // namespace rv
