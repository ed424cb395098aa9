/*
 * Opens the game's web pages and shares screenshots. The page methods all go through OpenPage,
 * which reads the address from the live ZGameMgr. A share runs in two stages: CaptureScreen
 * deletes the earlier picture and requests a new one, then the WaitForScreenshot sequence polls
 * the disk and passes the finished file to ZNativeShare. The file's existence is the only signal
 * between the stages, so the deletion has to come first.
 */
#include "services/ZFollowUsMgr.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/ZGameMgr.h"
#include "platform/interfaces/AddressOpener.h"
#include "platform/interfaces/ScreenCapture.h"
#include "platform/interfaces/ShareSheet.h"
#include "services/ZNativeShare.h"

// Takes a pointer to a ZGameMgr member, so the address is looked up on the current instance at the
// moment of the call. Without an instance nothing opens.
void ZFollowUsMgr::OpenPage(std::string ZGameMgr::*address) {
  if (ZGameMgr::instance) rv::platform::AddressOpener::Get().Open(ZGameMgr::instance->*address);
}

void ZFollowUsMgr::MoreGames() { OpenPage(&ZGameMgr::MOREGAMES_URL_ANDROID); }
void ZFollowUsMgr::LikeUs() { OpenPage(&ZGameMgr::LIKEUS_URL_ANDROID); }
void ZFollowUsMgr::FollowUs() { OpenPage(&ZGameMgr::FOLLOWUS_URL_ANDROID); }
void ZFollowUsMgr::Subscribe() { OpenPage(&ZGameMgr::SUBSCRIBE_URL_ANDROID); }
void ZFollowUsMgr::FollowTwitch() { OpenPage(&ZGameMgr::FOLLOWTWITCH_URL_ANDROID); }
void ZFollowUsMgr::FollowInstagram() { OpenPage(&ZGameMgr::FOLLOWINSTAGRAM_URL_ANDROID); }

void ZFollowUsMgr::Share() {
  ShareScreenshotWithText("");
  rv::log::Debug("FollowUsShare");
}

void ZFollowUsMgr::ShareScreenshotWithText(std::string_view text) {
  rv::log::Debug("ShareScreenshotWithText");
  m_screenshotText = std::string(text);
  m_screenshotPath = (DataFolder() / ScreenshotName).string();
  // Must run before the sequence starts: a picture left by an earlier share would pass the first
  // existence test and be sent in place of the new one.
  CaptureScreen(m_screenshotPath);
  StartSequence(WaitForScreenshot(m_screenshotPath, m_screenshotText));
}

// Both strings are taken by value because the sequence outlives the call that started it. Its own
// copies stay unchanged across each wait, even if another share overwrites the members.
rv::Sequence ZFollowUsMgr::WaitForScreenshot(std::string path, std::string text) {
  for (;;) {
    std::error_code ec;
    // The error_code overload returns false on a file system error instead of throwing, so an
    // error counts as "not there yet" and the loop tries again.
    if (std::filesystem::exists(path, ec)) {
      rv::log::Debug("ScreenshotWriteCheckExists");
      rv::log::Debug("ShareScreenshotRoutine");
      // The empty url matters: ZNativeShare attaches the file only when no url is given.
      ZNativeShare::Share(text, path, "", ZGameMgr::instance ? ZGameMgr::instance->GAME_HASHTAG : std::string(),
                          kMimeType, true, ZNativeShare::kChooserTitle);
      co_return;
    }
    rv::log::Debug("ScreenshotWriteCheckExistsNot");
    // The first test runs without a wait. A file that appears 0.7 s after it is found by the third
    // test, at about 1.0 s.
    co_await rv::WaitSeconds{kCheckInterval};
  }
}

std::filesystem::path ZFollowUsMgr::DataFolder() {
  rv::Engine* e = rv::Engine::TryGet();
  // The store's path names a file, so its parent is the folder wanted. With no engine or an empty
  // path the system's temporary folder serves instead.
  if (e && !e->prefs().path().empty()) return e->prefs().path().parent_path();
  return std::filesystem::temp_directory_path();
}

void ZFollowUsMgr::CaptureScreen(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file makes remove return false with no error, so a first share logs nothing here. A
  // real error is logged and the capture is still requested.
  if (std::filesystem::remove(file, ec)) rv::log::Debug("removed the earlier screenshot {}", file.string());
  if (ec) rv::log::Warn("the earlier screenshot {} cannot be removed: {}", file.string(), ec.message());
  rv::platform::ScreenCapture::Get().CaptureToFile(file);
}

void ZFollowUsMgr::OpenShareSheet(const std::string& imagePath, std::string_view text, std::string_view title) {
  rv::log::Debug("ShareScreenshotRoutine");
  rv::platform::ShareIntent intent;
  intent.mimeType = kMimeType;
  intent.text = std::string(text);
  intent.stream = "file://" + imagePath;
  rv::platform::ShareSheet::Get().Share(intent, true, title);
}
