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

std::string TableRowReader::Text(std::string_view column) const {
  if (!row_) return {};
  auto it = row_->find(column);
  return it == row_->end() ? std::string() : it->second.ToText();
}
