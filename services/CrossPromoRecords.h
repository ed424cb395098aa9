#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/CrossPromoData.h"

namespace rv {
class Resources;
}

/// Reads the cross-promotion records. A record is a JSON object:
///   {"androidLink": "market://details?id=...", "iosLink": "...", "title": "...",
///    "description": "...", "mainColor": [r, g, b, a], "subColor": [r, g, b]}
/// with colour channels from 0 to 1 (alpha 1 when left out). Unknown keys are ignored.
class CrossPromoRecords {
 public:
  static constexpr const char* kFolder = "CrossPromo/Data";

  /// Letters, digits and '_': a name that is safe as a preference key and a resource name.
  static bool IsValidName(std::string_view name);
  /// The record `name` from `text`; nullopt with `error` naming `file` and what is wrong.
  static std::optional<CrossPromoData> Parse(std::string_view text, std::string_view name, std::string_view file,
                                             std::string* error);
  /// Every record under kFolder in the resource roots, file names in order within a root
  /// (a name found in an earlier root hides the later ones). Records that cannot be read are
  /// left out, each with a line in `errors`.
  static std::vector<CrossPromoData> LoadAll(const rv::Resources& resources, std::vector<std::string>* errors);
};
