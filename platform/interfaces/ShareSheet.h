#pragma once
#include <string>
#include <string_view>

namespace rv::platform {

/// What the game hands to the share sheet: one send action with its extras.
struct ShareIntent {
  static constexpr const char* kActionSend = "send";
  std::string action = kActionSend;
  std::string mimeType;
  std::string subject;
  std::string text;
  /// The attachment: a content address of the game's file provider, a "file://" address or
  /// any other address; empty for none.
  std::string stream;
  /// The receiver may read a content address (without it, a content attachment stays closed).
  bool grantReadPermission = false;
};

/// The platform's share sheet. Main thread only.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Offers `intent` to the player; with `chooser` the sheet is titled `chooserTitle`.
  /// Nothing is reported back: a cancelled share leaves the game unchanged.
  virtual void Share(const ShareIntent& intent, bool chooser, std::string_view chooserTitle) = 0;

  /// The sheet the game uses (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static ShareSheet& Get();
  /// Installs `s` (not owned) as the sheet; nullptr restores the desktop one.
  static void Install(ShareSheet* s);
};

}  // namespace rv::platform
