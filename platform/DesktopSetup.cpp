/*
 * Passes one setup record on to the desktop services and declares the file provider for the data
 * folder.
 */
#include "platform/DesktopSetup.h"

#include "platform/AddressOpener.h"
#include "platform/DesktopShareSheet.h"
#include "platform/FileProvider.h"
#include "platform/Outbox.h"
#include "platform/PackageManager.h"

namespace rv::platform {

std::string ProviderAuthority(const std::string& ownPackage) { return ownPackage + ".provider"; }

void ConfigureDesktop(const DesktopSetupDef& def) {
  Outbox::Default().SetDataDirectory(def.dataDir);
  DesktopShareSheet::Default().SetDataDirectory(def.dataDir);
  DesktopPackageManager::Default().SetDataDirectory(def.dataDir);
  DesktopPackageManager::Default().SetOwnPackageName(def.ownPackage);
  DesktopAddressOpener::Default().SetLaunchesBrowser(def.launchBrowser);
  // Old providers go first, so a second setup under another package name leaves none behind. An
  // empty data folder declares none.
  FileProvider::Reset();
  if (!def.dataDir.empty()) FileProvider::Declare(ProviderAuthority(def.ownPackage), def.dataDir);
}

}  // namespace rv::platform
