#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "basketball/modes/CSVReaderPlus.h"

/// Reads the typed columns of one row of a level table and remembers the first problem as a
/// message naming the table, the row and the column, e.g.
///   level_data: row 17, column "Gravity": "abc" is not a number
/// Rows count from 0, the first row after the header, as the modes number them. A missing row
/// or a missing or unparsable numeric value is a problem; a missing text reads as "". The
/// reader borrows the rows; they must outlive it.
class TableRowReader {
 public:
  TableRowReader(std::string_view table, const CSVReaderPlus::Rows& rows, size_t rowIndex);

  bool hasRow() const { return row_ != nullptr; }
  /// The column's value as text read again as a float; 0 with a problem noted when it does not.
  float Float(std::string_view column);
  /// The column's value as text read again as a 32-bit integer; 0 with a problem noted.
  int32_t Int(std::string_view column);
  /// As Float / Int, and a value outside [lo, hi] is a problem too ("... column \"Gravity\":
  /// -1e+30 is out of range (1 to 1000)"); the value is still returned.
  float Float(std::string_view column, float lo, float hi);
  int32_t Int(std::string_view column, int32_t lo, int32_t hi);
  /// The column's value as text; "" when the row has no such column.
  std::string Text(std::string_view column) const;

  bool ok() const { return error_.empty(); }
  /// The first problem, or "".
  const std::string& error() const { return error_; }

 private:
  const CsvValue* Cell(std::string_view column);
  void Note(std::string message);

  std::string table_;
  size_t rowIndex_;
  const CSVReaderPlus::Row* row_ = nullptr;
  std::string error_;
};
