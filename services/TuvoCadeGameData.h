#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads "TuvoCade/GameData": {"GameList": [{"bundleId": "...", "gameName": "...", "tag": 2}, ...]}.
/// "tag" is a JSON number or a text holding a decimal 32-bit integer; other keys are
/// ignored. An entry that cannot be used (no valid package identifier, no usable name, a
/// tag that is not an integer) is left out with an error naming the file and the entry; the
/// other entries stay usable.
class TuvoCadeGameData {
 public:
  static constexpr const char* kResource = "TuvoCade/GameData";
  static constexpr size_t kMaxGameNameLength = 64;

  struct Entry {
    std::string bundleId;
    std::string gameName;
    int32_t tag = 0;
  };
  struct Result {
    std::vector<Entry> entries;        ///< the usable entries, in file order
    std::vector<std::string> errors;   ///< one line per problem
  };

  static Result Parse(std::string_view text, std::string_view file);
  /// A game name is also its icon's resource name: printable, no path separators.
  static bool IsValidGameName(std::string_view name);
  /// The tag as a text or number; nullopt when it is not a 32-bit integer.
  static std::optional<int32_t> ParseTagText(std::string_view text);
};
