#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/battery/RVLevelData.h"

/// Reads the battery game's level table: a header row, then one row of eight cells per level,
/// every row ended by CR LF. Columns 2-5 hold whole numbers: target, range, speed (seconds)
/// and max; columns 0, 1, 6 and 7 are free (a quoted cell may hold commas).
///
/// The text is split into one flat sequence of fields (a run of characters other than comma,
/// CR and LF, or a quoted text, with the comma after it; each CR and LF not taken by a field
/// is an empty field of its own), so a row of eight cells ended by CR LF is ten fields, and
/// fields are read by their place in that sequence. The last line may end without a line
/// break; a final line break adds no level.
class RVLevelTable {
 public:
  static constexpr int kCells = 8;           ///< cells of a row
  static constexpr int kFieldsPerRow = 10;   ///< the cells and the CR and LF fields

  struct Field {
    std::string_view text;   ///< the field without its comma
    bool lineBreak = false;  ///< a CR or LF field
  };
  struct Result {
    std::vector<RVLevelData> levels;
    /// Empty when the table was read; otherwise one line naming the file, the row (1 = the
    /// header) and the column (0-based), and what is wrong. No levels then.
    std::string error;
  };

  /// The fields of `text`, in order. The views point into `text`.
  static std::vector<Field> SplitFields(std::string_view text);
  /// The levels of a whole table text; `file` names it in the error.
  static Result Parse(std::string_view text, std::string_view file);
  /// A cell as a 32-bit whole number (optional sign, spaces around allowed); nothing else.
  static std::optional<int32_t> ParseCell(std::string_view cell);
};
