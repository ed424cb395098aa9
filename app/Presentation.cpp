#include "app/Presentation.h"

#include <cstdio>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace rv::app {
namespace {

// No window, no device: exact 1/60 s frames.
class HeadlessPresentation final : public Presentation {
 public:
  float BeginFrame(Engine&) override { return Time::kHeadlessFrame; }
  void EndFrame(Engine&) override {}
  bool SaveScreenshot(Engine&, const std::filesystem::path& file, std::string* error) override {
    if (error) *error = "cannot write screenshot '" + file.string() + "': renderer not available";
    return false;
  }
};

}  // namespace

std::unique_ptr<Presentation> Presentation::Create(Engine&, const Options& opt) {
  if (opt.headless) return std::make_unique<HeadlessPresentation>();
  std::fprintf(stderr, "rimvale: the window is not available in this build; use --headless\n");
  return nullptr;
}

}  // namespace rv::app
