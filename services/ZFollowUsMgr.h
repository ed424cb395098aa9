#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/ZSingleton.h"

/// Shares a screenshot of the current screen through the platform's share sheet. This build
/// covers the screenshot share only; the social pages belong to the rewards that come later.
class ZFollowUsMgr : public ZSingleton<ZFollowUsMgr> {
 public:
  std::string ScreenshotName = "rimvale_screenshot.png";
  std::string m_screenshotText;
  std::string m_screenshotPath;

  /// Writes a PNG of the screen to the given path at the end of the frame; returns false
  /// when it cannot. Installed by the program's presentation; unset, no file is ever
  /// written and a share waits for it forever (as it would for a failing capture).
  static std::function<bool(const std::filesystem::path&)> captureScreen;

  /// Shares a screenshot with an empty text.
  void Share();
  /// Captures the screen to the data folder and, once the file exists, opens the share sheet.
  void ShareScreenshotWithText(std::string_view text);

  /// The data folder the screenshot goes to (where the preference store lives).
  static std::filesystem::path DataFolder();
  /// Asks for a capture of the screen into `file`.
  static void CaptureScreen(const std::filesystem::path& file);
  /// The share sheet for one image and a text: "file://" + path, type "image/png", the
  /// chooser titled `title`. Recorded in the run's record of outside calls.
  static void OpenShareSheet(const std::string& imagePath, std::string_view text, std::string_view title);

 private:
  rv::Sequence WaitForScreenshot(std::string path, std::string text);
};
