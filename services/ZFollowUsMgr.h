#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/ZSingleton.h"

class ZGameMgr;

/// Opens the game's social and store pages and shares a screenshot of the screen through
/// the platform's share sheet. Nothing reports back whether the player followed or shared.
class ZFollowUsMgr : public ZSingleton<ZFollowUsMgr> {
 public:
  static constexpr float kCheckInterval = 0.5f;  ///< seconds between tests for the screenshot
  static constexpr const char* kMimeType = "image/png";

  std::string ScreenshotName = "rimvale_screenshot.png";
  std::string m_screenshotText;
  std::string m_screenshotPath;

  // The pages are the game manager's settings, opened with the open-address facility.
  void MoreGames();
  void LikeUs();
  void FollowUs();
  void Subscribe();
  void FollowTwitch();
  void FollowInstagram();

  /// Shares a screenshot with an empty text.
  void Share();
  /// Captures the screen into the data folder and, once the file exists, shares it with
  /// `text` and the game's hashtag as the subject. The test for the file repeats every
  /// kCheckInterval seconds until it exists.
  void ShareScreenshotWithText(std::string_view text);

  /// The data folder the screenshot goes to (where the preference store lives).
  static std::filesystem::path DataFolder();
  /// Removes the file an earlier share left at `file`, so that only a fresh capture can
  /// satisfy the test for it, then asks for a capture into it at the end of the frame.
  static void CaptureScreen(const std::filesystem::path& file);
  /// The share sheet for one picture and a text: "file://" + path, type "image/png", the
  /// chooser titled `title`.
  static void OpenShareSheet(const std::string& imagePath, std::string_view text, std::string_view title);

 private:
  static void OpenPage(std::string ZGameMgr::*address);
  rv::Sequence WaitForScreenshot(std::string path, std::string text);
};
