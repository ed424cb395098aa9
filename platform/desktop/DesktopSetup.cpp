/*
 * Hands one set-up to the built-in desktop services, so that they share a data directory. Services
 * put in through Install are not touched.
 */
#include "platform/desktop/DesktopSetup.h"

#include "platform/desktop/DesktopAddressOpener.h"
#include "platform/desktop/DesktopFileProvider.h"
#include "platform/desktop/DesktopPackageManager.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/Outbox.h"

namespace rv::platform {

void ConfigureDesktop(const DesktopSetupDef& def) {
  Outbox::Default().SetDataDirectory(def.dataDir);
  DesktopShareSheet::Default().SetDataDirectory(def.dataDir);
  DesktopPackageManager::Default().SetDataDirectory(def.dataDir);
  DesktopPackageManager::Default().SetOwnPackageName(def.ownPackage);
  DesktopAddressOpener::Default().SetLaunchesBrowser(def.launchBrowser);
  // The authority comes from the same package name the package manager was given, so the two
  // agree.
  DesktopFileProvider::Default().SetGameProvider(ProviderAuthority(def.ownPackage), def.dataDir);
}

}  // namespace rv::platform
