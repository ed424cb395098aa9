/*
 * Reads typed cells from one row of a table and remembers the first thing that goes wrong. A
 * failed numeric read yields 0 and reading can go on, so a caller can fetch all its columns and
 * check for an error once at the end. The reader keeps a pointer to the row, so the table must
 * outlive it.
 */
#include "basketball/modes/TableRowReader.h"

#include <fmt/format.h>

TableRowReader::TableRowReader(std::string_view table, const CSVReaderPlus::Rows& rows, size_t rowIndex)
    : table_(table), rowIndex_(rowIndex) {
  if (rowIndex < rows.size())
    row_ = &rows[rowIndex];
  else
    Note(fmt::format("{}: no row {} (the table has {} rows)", table_, rowIndex, rows.size()));
}

void TableRowReader::Note(std::string message) {
  if (error_.empty()) error_ = std::move(message);
}

const CsvValue* TableRowReader::Cell(std::string_view column) {
  // The constructor has already noted the missing row, so nothing is added here.
  if (!row_) return nullptr;
  auto it = row_->find(column);
  if (it == row_->end()) {
    Note(fmt::format("{}: row {}, column \"{}\": no value", table_, rowIndex_, column));
    return nullptr;
  }
  return &it->second;
}

float TableRowReader::Float(std::string_view column) {
  const CsvValue* v = Cell(column);
  if (!v) return 0.f;
  if (auto f = v->AsFloat()) return *f;
  Note(fmt::format("{}: row {}, column \"{}\": \"{}\" is not a number", table_, rowIndex_, column, v->ToText()));
  return 0.f;
}

int32_t TableRowReader::Int(std::string_view column) {
  const CsvValue* v = Cell(column);
  if (!v) return 0;
  if (auto i = v->AsInt()) return *i;
  Note(fmt::format("{}: row {}, column \"{}\": \"{}\" is not a whole number", table_, rowIndex_, column,
                   v->ToText()));
  return 0;
}

float TableRowReader::Float(std::string_view column, float lo, float hi) {
  const bool had = ok();
  // A failed read returns 0, which may lie outside the range; the ok() test after it keeps that
  // from being treated as a range error. A value out of range is noted but still returned.
  const float v = Float(column);
  // !(in range) also catches a NaN, should a number ever read as one.
  if (had && ok() && !(v >= lo && v <= hi))
    Note(fmt::format("{}: row {}, column \"{}\": {} is out of range ({} to {})", table_, rowIndex_, column,
                     CsvValue(v).ToText(), CsvValue(lo).ToText(), CsvValue(hi).ToText()));
  return v;
}

int32_t TableRowReader::Int(std::string_view column, int32_t lo, int32_t hi) {
  const bool had = ok();
  const int32_t v = Int(column);
  if (had && ok() && (v < lo || v > hi))
    Note(fmt::format("{}: row {}, column \"{}\": {} is out of range ({} to {})", table_, rowIndex_, column, v, lo, hi));
  return v;
}

// A missing column reads as empty text and is not noted, unlike in the numeric readers.
std::string TableRowReader::Text(std::string_view column) const {
  if (!row_) return {};
  auto it = row_->find(column);
  return it == row_->end() ? std::string() : it->second.ToText();
}
