/*
 * Simulates the set of installed packages, held in memory until a data directory is set and in a
 * text file there afterwards. Read is the common source for listing, changing, querying and
 * launching; it reloads the file each time, so edits made outside the program are seen by the next
 * call. Effective changes, queries and launches go to the outside record. Launching only reports
 * whether the package counts as installed and starts no process.
 */
#include "platform/PackageManager.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/OutsideRecord.h"
#include "platform/StoreLinks.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;
PackageManager* g_installed = nullptr;
}  // namespace

PackageManager& PackageManager::Get() { return g_installed ? *g_installed : DesktopPackageManager::Default(); }
void PackageManager::Install(PackageManager* p) { g_installed = p; }

DesktopPackageManager& DesktopPackageManager::Default() {
  static DesktopPackageManager p;
  return p;
}

void DesktopPackageManager::SetDataDirectory(fs::path dir) { dir_ = std::move(dir); }

// False means the file exists but could not be opened; a missing file counts as an empty list.
bool DesktopPackageManager::Read(std::vector<std::string>& out) {
  out.clear();
  if (dir_.empty()) {
    out = memory_;
    return true;
  }
  const fs::path file = dir_ / kFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return true;
  std::ifstream in(file);
  if (!in) {
    log::Warn("package list {} cannot be read", file.string());
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so the warning below names the line an editor would
    // show.
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line.erase(0, start);
    if (!StoreLinks::IsValidBundleId(line)) {
      log::Warn("{} line {}: \"{}\" is not a package identifier", file.string(), number, line);
      continue;
    }
    // The first occurrence wins. SetInstalled erases a single match and relies on there being no
    // duplicates.
    if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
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
  // An unreadable list stops the change here; going on would replace the file with one that has
  // lost its other packages.
  if (!Read(list)) return false;
  const std::string id(bundleId);
  auto it = std::find(list.begin(), list.end(), id);
  // When the wanted state already holds, nothing is recorded or written. Past this line `it`
  // points at an entry whenever `installed` is false, so the erase below is valid.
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
    // The enclosing block ends the stream's life, so the file is closed before the rename. The
    // text is generated afresh, so comments and rejected lines of the old file are not carried
    // over.
    std::ofstream out(temp, std::ios::trunc);
    out << "# Packages installed on this computer, one identifier a line.\n";
    for (const std::string& p : list) out << p << '\n';
    if (!out) {
      log::Warn("package list {} cannot be written", temp.string());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) log::Warn("package list {} cannot be replaced: {}", file.string(), ec.message());
  return !ec;
}

// An identifier equal to own_ counts as installed without the list being read; an invalid one or
// an unreadable list answers false.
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
