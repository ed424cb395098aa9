#include "services/ZFollowUsMgr.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/ZGameMgr.h"
#include "platform/OutsideRecord.h"

std::function<bool(const std::filesystem::path&)> ZFollowUsMgr::captureScreen;

namespace {
constexpr float kCheckInterval = 0.5f;  // seconds between tests for the screenshot file
}

void ZFollowUsMgr::Share() {
  ShareScreenshotWithText("");
  rv::log::Debug("FollowUsShare");
}

void ZFollowUsMgr::ShareScreenshotWithText(std::string_view text) {
  rv::log::Debug("ShareScreenshotWithText");
  m_screenshotText = std::string(text);
  m_screenshotPath = (DataFolder() / ScreenshotName).string();
  CaptureScreen(m_screenshotPath);
  StartSequence(WaitForScreenshot(m_screenshotPath, m_screenshotText));
}

rv::Sequence ZFollowUsMgr::WaitForScreenshot(std::string path, std::string text) {
  for (;;) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      rv::log::Debug("ScreenshotWriteCheckExists");
      OpenShareSheet(path, text, ZGameMgr::instance ? ZGameMgr::instance->GAME_HASHTAG : std::string());
      co_return;
    }
    rv::log::Debug("ScreenshotWriteCheckExistsNot");
    co_await rv::WaitSeconds{kCheckInterval};
  }
}

std::filesystem::path ZFollowUsMgr::DataFolder() {
  rv::Engine* e = rv::Engine::TryGet();
  if (e && !e->prefs().path().empty()) return e->prefs().path().parent_path();
  return std::filesystem::temp_directory_path();
}

void ZFollowUsMgr::CaptureScreen(const std::filesystem::path& file) {
  rv::platform::OutsideRecord::Get().Add("screen.capture " + file.string());
  if (!captureScreen) {
    rv::log::Warn("no screen capture in this run; the screenshot {} is not written", file.string());
    return;
  }
  if (!captureScreen(file)) rv::log::Warn("the screenshot {} could not be written", file.string());
}

void ZFollowUsMgr::OpenShareSheet(const std::string& imagePath, std::string_view text, std::string_view title) {
  rv::log::Debug("ShareScreenshotRoutine");
  rv::platform::OutsideRecord::Get().Add("share.sheet file://" + imagePath + " image/png title=" +
                                         std::string(title) + " text=" + std::string(text));
}
