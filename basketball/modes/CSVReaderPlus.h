#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "basketball/modes/CsvValue.h"

/// Reads the comma-separated level tables ("shooter_data", "level_data"): a header line of
/// column names, then one row per line. Lines end in any of CR LF, LF CR, LF or CR; fields
/// are split at commas outside double quotes; each value loses its leading and trailing
/// quotes and every backslash, then is typed (integer, float, text). A line whose first raw
/// field is empty gives no row, so blank lines and a final line break add nothing.
class CSVReaderPlus {
 public:
  /// One row: column name -> value. A row has an entry only for the columns it has a field
  /// for; fields past the last column are dropped; a repeated name keeps the later value.
  using Row = std::map<std::string, CsvValue, std::less<>>;
  using Rows = std::vector<Row>;

  /// The patterns that define the format. Splitting is done by an equivalent linear scan
  /// (std::regex recurses once per character of these patterns and overflows the stack on long
  /// lines); the tests hold the scan to these patterns.
  static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr const char* SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
  static constexpr char TRIM_CHARS = '"';

  /// The rows of text resource `file` of the running engine. A resource that cannot be found
  /// gives no rows and an error line in the log naming it.
  static Rows Read(std::string_view file);
  /// The rows of a whole table text.
  static Rows Parse(std::string_view text);

  /// The pieces of `text` between line breaks, as a split at LINE_SPLIT_RE gives them (a text
  /// without line breaks is one line; an empty one is one empty line).
  static std::vector<std::string_view> SplitLines(std::string_view text);
  /// The raw fields of one line, as a split at SPLIT_RE gives them: a comma separates when an
  /// even number of double quotes follows it on the line.
  static std::vector<std::string_view> SplitFields(std::string_view line);
  /// A raw field with its leading and trailing quotes and every backslash removed.
  static std::string CleanField(std::string_view raw);
};
