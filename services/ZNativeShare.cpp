/*
 * Turns a share request into a platform intent and hands it to the share sheet. Share wraps its
 * single path in a list and calls ShareMultiple, which passes everything on to ShareAndroid; that
 * one has BuildIntent fill the intent and then sends it. The class keeps no state, so each call
 * depends only on its arguments and on the platform services.
 */
#include "services/ZNativeShare.h"

#include "engine/core/Log.h"
#include "platform/interfaces/FileProvider.h"
#include "platform/interfaces/PackageManager.h"

// The last parameter is left unnamed because its value is not used; kChooserTitle is passed on in
// its place.
void ZNativeShare::Share(std::string_view body, std::string_view filePath, std::string_view url,
                         std::string_view subject, std::string_view mimeType, bool chooser, std::string_view) {
  rv::log::Debug("ZShare");
  ShareMultiple(body, {std::string(filePath)}, url, subject, mimeType, chooser, kChooserTitle);
}

void ZNativeShare::ShareMultiple(std::string_view body, const std::vector<std::string>& filePaths,
                                 std::string_view url, std::string_view subject, std::string_view mimeType,
                                 bool chooser, std::string_view chooserText) {
  rv::log::Debug("ShareMultiple");
  // ShareAndroid takes subject before url, the reverse of this method. Both are string views, so
  // the compiler would accept them swapped.
  ShareAndroid(body, subject, url, filePaths, mimeType, chooser, chooserText);
}

rv::platform::ShareIntent ZNativeShare::BuildIntent(std::string_view body, std::string_view subject,
                                                    std::string_view url, const std::vector<std::string>& filePaths,
                                                    std::string_view mimeType) {
  rv::platform::ShareIntent intent;
  intent.action = rv::platform::ShareIntent::kActionSend;
  intent.mimeType = std::string(mimeType);
  intent.subject = std::string(subject);
  intent.text = std::string(body);
  // A url takes precedence: with both a url and files given, the files are not looked at. With
  // neither, the intent carries text and subject only.
  if (!url.empty()) {
    intent.stream = std::string(url);
  } else if (!filePaths.empty()) {
    // The authority is derived from the running package's name, so it follows a renamed package
    // without a change here.
    const std::string authority = rv::platform::ProviderAuthority(rv::platform::PackageManager::Get().OwnPackageName());
    if (auto uri = rv::platform::FileProvider::Get().GetUriForFile(authority, filePaths.front())) {
      // Set only for a provider address, which the receiving app could not read without the grant.
      // An intent built from a url leaves the field at its default.
      intent.grantReadPermission = true;
      intent.stream = *uri;
    } else {
      // A file the provider cannot map does not stop the share: the stream stays unset and the
      // text still goes out.
      rv::log::Warn("share: {} is not in the folder of the provider {}; shared without it", filePaths.front(),
                    authority);
    }
  }
  return intent;
}

void ZNativeShare::ShareAndroid(std::string_view body, std::string_view subject, std::string_view url,
                                const std::vector<std::string>& filePaths, std::string_view mimeType, bool chooser,
                                std::string_view chooserText) {
  rv::log::Debug("ShareAndroid");
  const rv::platform::ShareIntent intent = BuildIntent(body, subject, url, filePaths, mimeType);
  // The title belongs to the chooser, so an empty one is passed when no chooser is requested.
  rv::platform::ShareSheet::Get().Share(intent, chooser, chooser ? chooserText : std::string_view());
}
