#include "minigames/battery/RVLevelTable.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

// Where each read column sits in a row's ten fields.
constexpr int kStartColumn = 1;   // starts a new record
constexpr int kTargetColumn = 2;
constexpr int kRangeColumn = 3;
constexpr int kSpeedColumn = 4;
constexpr int kMaxColumn = 5;
constexpr int kCrField = 8;
constexpr int kLfField = 9;

void Trace(std::string_view what, std::string_view cell) {
  // Every read value, as the table's own debugging asks; below the debug ring's level.
  if (rv::log::Enabled(rv::log::Level::Trace)) rv::log::Write(rv::log::Level::Trace, fmt::format("{}{}", what, cell));
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<RVLevelTable::Field> RVLevelTable::SplitFields(std::string_view text) {
  std::vector<Field> fields;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      fields.push_back({text.substr(i, 1), true});
      ++i;
      continue;
    }
    size_t end = i;
    if (c == '"') {
      // A quoted text runs to the next quote (or the end of the text).
      const size_t close = text.find('"', i + 1);
      end = close == std::string_view::npos ? n : close + 1;
    } else {
      while (end < n && text[end] != ',' && text[end] != '\r' && text[end] != '\n') ++end;
    }
    fields.push_back({text.substr(i, end - i), false});
    i = end;
    if (i < n && text[i] == ',') ++i;  // the comma belongs to the field before it
  }
  return fields;
}

std::optional<int32_t> RVLevelTable::ParseCell(std::string_view cell) {
  while (!cell.empty() && IsSpace(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && IsSpace(cell.back())) cell.remove_suffix(1);
  if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
  if (cell.empty()) return std::nullopt;
  int32_t v = 0;
  auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  if (ec != std::errc() || ptr != cell.data() + cell.size()) return std::nullopt;
  return v;
}

RVLevelTable::Result RVLevelTable::Parse(std::string_view text, std::string_view file) {
  Result out;
  const std::vector<Field> fields = SplitFields(text);
  auto fail = [&out, file](size_t row, int column, std::string what) {
    out.levels.clear();
    out.error = fmt::format("{}: row {}, column {}: {}", file, row + 1, column, what);
    return out;
  };
  // Trailing blank lines (nothing but line breaks) end the table.
  size_t used = fields.size();
  while (used > 0 && fields[used - 1].lineBreak) --used;
  if (used < fields.size() && used % kFieldsPerRow == static_cast<size_t>(kCells)) {
    // The last row keeps its own CR LF when it has one.
    used = std::min(fields.size(), used + 2);
  } else {
    used = fields.size();
  }

  RVLevelData record;
  bool pending = false;  // a record started and not yet appended
  for (size_t j = 0; j < used; ++j) {
    const size_t row = j / kFieldsPerRow;
    const int p = static_cast<int>(j % kFieldsPerRow);
    const Field& f = fields[j];
    if (p < kCells && f.lineBreak)
      return fail(row, p, fmt::format("the row ends after {} cells; a row has {}", p, kCells));
    if (p == kCrField && !f.lineBreak) return fail(row, p, fmt::format("more than {} cells in the row", kCells));
    if (p == kCrField && f.text != "\r") return fail(row, p, "the row ends with LF alone; rows end with CR LF");
    if (p == kLfField && (!f.lineBreak || f.text != "\n"))
      return fail(row, p, "CR is not followed by LF; rows end with CR LF");
    if (row == 0) continue;  // the header

    if (p == kStartColumn) {
      record = RVLevelData{};
      pending = true;
    } else if (p >= kTargetColumn && p <= kMaxColumn) {
      static constexpr const char* kWhat[] = {"Target ", "Range ", "Speed ", "Max "};
      Trace(kWhat[p - kTargetColumn], f.text);
      std::optional<int32_t> v = ParseCell(f.text);
      if (!v) return fail(row, p, fmt::format("'{}' is not a whole number", f.text));
      if (p == kTargetColumn) record.target = *v;
      if (p == kRangeColumn) record.range = *v;
      if (p == kSpeedColumn) record.speed = static_cast<float>(*v);
      if (p == kMaxColumn) record.max = *v;
    } else if (p == kLfField) {
      Trace("Next Line", "");
      out.levels.push_back(record);
      pending = false;
    }
  }
  if (used > 0 && used % kFieldsPerRow != 0 && used % kFieldsPerRow != static_cast<size_t>(kCells)) {
    const size_t row = used / kFieldsPerRow;
    const int p = static_cast<int>(used % kFieldsPerRow);
    if (p == kLfField) return fail(row, p, "the last row ends with CR alone; rows end with CR LF");
    return fail(row, p, fmt::format("the row ends after {} cells; a row has {}", p, kCells));
  }
  // A last row without a line break still counts, once.
  if (pending) out.levels.push_back(record);
  if (fields.empty()) return fail(0, 0, "the table is empty");
  if (out.levels.empty()) return fail(1, 0, "no level rows after the header");
  for (size_t i = 0; i < out.levels.size(); ++i) {
    const RVLevelData& l = out.levels[i];
    // Levels no release can win, or a gauge that cannot fill, would lock the player in.
    if (l.max < 1) return fail(i + 1, kMaxColumn, fmt::format("max {} is below 1", l.max));
    if (l.speed < 1.f) return fail(i + 1, kSpeedColumn, fmt::format("speed {} s is below 1", l.speed));
    if (l.target < 0 || l.target > l.max)
      return fail(i + 1, kTargetColumn, fmt::format("target {} lies outside 0-{}", l.target, l.max));
  }
  return out;
}
