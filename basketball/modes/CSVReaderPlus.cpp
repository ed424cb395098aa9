/*
 * Turns a table text into rows of typed cells. Read fetches the text and hands it to Parse, which
 * cuts it into lines, each line into raw fields, and passes each kept field through CleanField and
 * CsvValue::FromField. The pieces in between are views into the text, so it must outlive the
 * parse; the finished rows own their strings.
 */
#include "basketball/modes/CSVReaderPlus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

// Two breaks in a row leave an empty line between them: "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string_view> CSVReaderPlus::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // The first alternative of the pattern that matches wins: CR LF and LF CR are one break.
    bool pair = i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// For a,"b,c",d the commas at 7 and 1 have 0 and 2 quotes after them and cut; the one at 4 has 1
// and stays in its field.
std::vector<std::string_view> CSVReaderPlus::SplitFields(std::string_view line) {
  // quotesAfter[i] parity, walked from the end: a comma splits when the quotes after it pair up.
  std::vector<std::string_view> fields;
  std::vector<size_t> cuts;
  size_t quotes = 0;
  for (size_t i = line.size(); i-- > 0;) {
    if (line[i] == TRIM_CHARS) ++quotes;
    else if (line[i] == ',' && quotes % 2 == 0) cuts.push_back(i);
  }
  // The scan found the cuts right to left; slicing needs them ascending.
  std::reverse(cuts.begin(), cuts.end());
  size_t start = 0;
  for (size_t cut : cuts) {
    fields.push_back(line.substr(start, cut - start));
    start = cut + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Quotes go before backslashes, so a leading \" keeps its quote: the backslash shields it from the
// trim.
std::string CSVReaderPlus::CleanField(std::string_view raw) {
  size_t b = 0, e = raw.size();
  while (b < e && raw[b] == TRIM_CHARS) ++b;
  while (e > b && raw[e - 1] == TRIM_CHARS) --e;
  std::string out;
  out.reserve(e - b);
  for (size_t i = b; i < e; ++i)
    if (raw[i] != '\\') out.push_back(raw[i]);
  return out;
}

CSVReaderPlus::Rows CSVReaderPlus::Parse(std::string_view text) {
  Rows rows;
  std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= 1) return rows;
  std::vector<std::string_view> header = SplitFields(lines[0]);
  for (size_t l = 1; l < lines.size(); ++l) {
    std::vector<std::string_view> fields = SplitFields(lines[l]);
    // The test is on the raw field, so a first field of "" still makes a row.
    if (fields.empty() || fields[0].empty()) continue;
    Row row;
    size_t n = std::min(header.size(), fields.size());
    // Header names are used raw: quotes or blanks in them stay part of the key.
    for (size_t j = 0; j < n; ++j) row.insert_or_assign(std::string(header[j]), CsvValue::FromField(CleanField(fields[j])));
    rows.push_back(std::move(row));
  }
  return rows;
}

CSVReaderPlus::Rows CSVReaderPlus::Read(std::string_view file) {
  rv::Engine* engine = rv::Engine::TryGet();
  std::optional<std::string> text = engine ? engine->resources().LoadText(file) : std::nullopt;
  if (!text) {
    rv::log::Error("level table '{}' not found in the resource folders", file);
    return {};
  }
  return Parse(*text);
}
