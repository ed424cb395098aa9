/*
 * Simulates installed packages with a text list that is parsed again for each question that needs
 * it, or with a list in memory when no directory is set. Read turns either store into identifiers
 * without repeats from the file, and the queries, Launch and SetInstalled build on it. A change is
 * read, altered and written back as a whole list. The own package is answered from its name, so it
 * needs no entry and no readable file.
 */
#include "platform/desktop/DesktopPackageManager.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/interfaces/StoreLinks.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

// The lines of `text`, split at LF (a CR before it is trimmed by the caller).
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The pieces are views into `text`, which must outlive them. "a\n\nb\n" gives "a", "" and "b":
  // an empty line in the middle is kept, so lines can be counted, but a final LF adds no extra
  // one.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Without a further LF, `end` is npos and substr takes all that is left.
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}
}  // namespace

PackageManager& PackageManager::Get() { return ServiceSlot<PackageManager>::Get<&DesktopPackageManager::Default>(); }
void PackageManager::Install(PackageManager* p) { ServiceSlot<PackageManager>::Install(p); }

DesktopPackageManager& DesktopPackageManager::Default() {
  static DesktopPackageManager p;
  return p;
}

void DesktopPackageManager::SetDataDirectory(fs::path dir) { dir_ = std::move(dir); }

// The result is cleared first, so a failed read leaves it empty and a caller that ignores the
// return value sees no packages.
bool DesktopPackageManager::Read(std::vector<std::string>& out) {
  out.clear();
  if (dir_.empty()) {
    out = memory_;
    return true;
  }
  const fs::path file = dir_ / kFileName;
  std::error_code ec;
  // No file yet is an empty list, not a failure, which lets the first SetInstalled create it.
  if (!fs::exists(file, ec)) return true;
  std::string error;
  std::optional<std::string> text = ReadTextFile(file, kMaxPackageListBytes, &error);
  if (!text) {
    // Once, not at every question while the list stays unreadable.
    if (error != lastError_) log::Warn("package list {}", error);
    lastError_ = error;
    return false;
  }
  // Forgotten after a good read, so the same error is logged again if it comes back later.
  lastError_.clear();
  // The set holds views into `text`, which stays unchanged until the function returns.
  std::unordered_set<std::string_view> seen;  // a long list is read in linear time
  int number = 0;
  for (std::string_view line : SplitLines(*text)) {
    // Counted before anything is skipped, so the number in a warning matches the line in the file,
    // blank and comment lines included.
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') continue;
    line.remove_prefix(start);
    if (!StoreLinks::IsValidBundleId(line)) {
      log::Warn("{} line {}: \"{}\" is not a package identifier", file.string(), number,
                line.substr(0, 80));
      continue;
    }
    // The first occurrence keeps its place and later duplicates are dropped.
    if (seen.insert(line).second) out.emplace_back(line);
  }
  return true;
}

std::vector<std::string> DesktopPackageManager::Installed() {
  std::vector<std::string> list;
  Read(list);
  return list;
}

bool DesktopPackageManager::SetInstalled(std::string_view bundleId, bool installed) {
  if (!StoreLinks::IsValidBundleId(bundleId)) return false;
  std::vector<std::string> list;
  // An unreadable list stops the change here: going on would replace the file with a list that
  // lacks its entries.
  if (!Read(list)) return false;
  const std::string id(bundleId);
  auto it = std::find(list.begin(), list.end(), id);
  // Already in the wanted state, so nothing is recorded or written.
  if (installed == (it != list.end())) return true;
  if (installed)
    list.push_back(id);
  else
    list.erase(it);
  OutsideRecord::Get().Add(std::string(installed ? "package.installed " : "package.removed ") + id);
  if (dir_.empty()) {
    memory_ = std::move(list);
    return true;
  }
  // Written next to the list and renamed over it, so a reader never sees half a list.
  const fs::path file = dir_ / kFileName;
  fs::path temp = file;
  temp += ".tmp";
  {
    // The file is rebuilt from the parsed identifiers, so comments, malformed lines and duplicates
    // in the old one do not survive a change.
    std::string text = "# Packages installed on this computer, one identifier a line.\n";
    for (const std::string& p : list) text += p + '\n';
    std::string why;
    if (!WriteWholeFile(temp, text, &why)) {  // never through a link planted at the temporary name
      log::Warn("package list: {}", why);
      return false;
    }
  }
  std::error_code ec;
  // Both names are in the same folder, so the rename replaces the list in one step instead of
  // copying between file systems.
  fs::rename(temp, file, ec);
  if (ec) log::Warn("package list {} cannot be replaced: {}", file.string(), ec.message());
  return !ec;
}

// Gives one answer for each identifier, in the order asked, repeats included. The list is read
// once for the whole batch, where calling HasLaunchIntent in a loop would read it each time.
std::vector<bool> DesktopPackageManager::HasLaunchIntents(const std::vector<std::string_view>& bundleIds) {
  std::vector<std::string> list;
  const bool readable = Read(list);
  // These are views into `list`, so it must not change while the set is in use.
  const std::unordered_set<std::string_view> installedSet(list.begin(), list.end());
  std::vector<bool> out;
  out.reserve(bundleIds.size());
  for (std::string_view id : bundleIds) {
    // `readable` guards only the listed packages: the own one still counts when the file cannot be
    // read.
    const bool installed =
        StoreLinks::IsValidBundleId(id) && (id == own_ || (readable && installedSet.count(id) > 0));
    OutsideRecord::Get().Add("package.query " + std::string(id) + (installed ? " installed=1" : " installed=0"));
    out.push_back(installed);
  }
  return out;
}

// The cheap tests come first, so a malformed identifier or the own package is answered without
// reading the file. An unreadable list leaves the answer at false.
bool DesktopPackageManager::HasLaunchIntent(std::string_view bundleId) {
  bool installed = false;
  std::vector<std::string> list;
  if (!StoreLinks::IsValidBundleId(bundleId))
    installed = false;
  else if (bundleId == own_)
    installed = true;
  else if (Read(list))
    installed = std::find(list.begin(), list.end(), bundleId) != list.end();
  OutsideRecord::Get().Add("package.query " + std::string(bundleId) + (installed ? " installed=1" : " installed=0"));
  return installed;
}

// Nothing is run: the result says whether the package counts as installed, by the same rules as
// HasLaunchIntent.
bool DesktopPackageManager::Launch(std::string_view bundleId) {
  std::vector<std::string> list;
  const bool installed = StoreLinks::IsValidBundleId(bundleId) &&
                         (bundleId == own_ || (Read(list) && std::find(list.begin(), list.end(), bundleId) != list.end()));
  OutsideRecord::Get().Add(std::string("package.launch ") + std::string(bundleId) +
                           (installed ? " started=1" : " started=0"));
  if (installed) log::Info("started {}", bundleId);
  return installed;
}

}  // namespace rv::platform
