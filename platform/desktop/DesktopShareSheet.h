#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/ServiceRuns.h"
#include "platform/interfaces/ShareSheet.h"
#include "platform/overlays/ShareSheetOverlay.h"

namespace rv::platform {

class Outbox;

/// The desktop share sheet: an overlay over the game that shows the shared picture, the
/// text and the subject, and tells where the picture was saved. "Sending" keeps a copy of
/// the attachment in the `Shared` folder of the data directory (the game's own file may be
/// replaced by the next share) and records the share in the outbox and in the record of
/// outside calls ("share.sheet ..."). Content addresses are read through the declared file
/// providers and only with read permission granted. The sheet on screen belongs to the engine
/// run it was shown in (ServiceRuns). Main thread only.
class DesktopShareSheet final : public ShareSheet {
 public:
  static constexpr int kSortOrder = 20030;  ///< above the game-services screens
  static constexpr const char* kSharedFolder = "Shared";

  DesktopShareSheet();
  ~DesktopShareSheet() override;
  /// The built-in sheet that ShareSheet::Get returns when nothing is installed.
  static DesktopShareSheet& Default();

  /// Where shared copies are kept: `dir`/Shared (created when needed). Empty: the
  /// attachment is not copied and the sheet names the original file.
  void SetDataDirectory(std::filesystem::path dir) { dataDir_ = std::move(dir); }
  /// `outbox` (not owned) must outlive the sheet; nullptr: Outbox::Default().
  void SetOutbox(Outbox* outbox) { outbox_ = outbox; }

  void Share(const ShareIntent& intent, bool chooser, std::string_view chooserTitle) override;

  bool shown() const;
  /// Closes the sheet as its close button does.
  void Close();
  /// The overlay while one is built in this run; nullptr otherwise.
  const ShareSheetOverlay* overlay() const;
  /// Where the last share's picture was saved; empty when it had none.
  const std::filesystem::path& lastSaved() const { return lastSaved_; }

 private:
  /// The file behind the attachment; nullopt (with `why`) when it has none or cannot be read.
  static std::optional<std::filesystem::path> Attachment(const ShareIntent& intent, std::string& why);
  /// Copies `file` into the Shared folder; the copy, or `file` itself when none is kept.
  std::filesystem::path Keep(const std::filesystem::path& file, std::string& why);
  Outbox& outbox() const;
  struct Run;

  std::filesystem::path dataDir_;
  std::filesystem::path lastSaved_;
  Outbox* outbox_ = nullptr;
  uint32_t copies_ = 0;
  ServiceRuns<DesktopShareSheet, Run> runs_{*this};
};

}  // namespace rv::platform
