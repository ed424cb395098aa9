#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/interfaces/ShareSheet.h"

/// Builds and sends the platform's share intent for one file. The attachment travels as a
/// content address of the game's own file provider (its package name + ".provider") with
/// read permission granted, never as a plain path; a given `url` replaces it. Static only.
class ZNativeShare {
 public:
  static constexpr const char* kChooserTitle = "Select sharing app";

  /// Shares `filePath` (or `url`); the chooser is always titled kChooserTitle.
  static void Share(std::string_view body, std::string_view filePath, std::string_view url, std::string_view subject,
                    std::string_view mimeType, bool chooser, std::string_view chooserText);
  static void ShareMultiple(std::string_view body, const std::vector<std::string>& filePaths, std::string_view url,
                            std::string_view subject, std::string_view mimeType, bool chooser,
                            std::string_view chooserText);
  /// Only the first file of `filePaths` is attached.
  static void ShareAndroid(std::string_view body, std::string_view subject, std::string_view url,
                           const std::vector<std::string>& filePaths, std::string_view mimeType, bool chooser,
                           std::string_view chooserText);
  /// The intent ShareAndroid sends.
  static rv::platform::ShareIntent BuildIntent(std::string_view body, std::string_view subject, std::string_view url,
                                               const std::vector<std::string>& filePaths,
                                               std::string_view mimeType);
};
