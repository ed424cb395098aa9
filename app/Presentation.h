#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace rv {
class Engine;
}

namespace rv::app {

struct Options;

/// How a run meets the person: a window with sound, or nothing (headless). Owns the
/// window, renderer and audio device for the run.
class Presentation {
 public:
  virtual ~Presentation() = default;
  /// The windowed or headless presentation for `opt`; nullptr after printing why it failed.
  static std::unique_ptr<Presentation> Create(Engine& engine, const Options& opt);
  /// Gathers input for the next frame; returns its length in real seconds.
  virtual float BeginFrame(Engine& engine) = 0;
  /// Whether the person touched the game (pointer, keys) in the last BeginFrame.
  virtual bool playerActed() const { return false; }
  /// Shows the frame.
  virtual void EndFrame(Engine& engine) = 0;
  /// A PNG of the last frame.
  virtual bool SaveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) = 0;
};

}  // namespace rv::app
