/*
 * Decides what type a table cell has and converts it later on request. FromField tries ParseInt,
 * then ParseFloat, and keeps the text if both refuse. AsFloat and AsInt return a matching type
 * directly and send others through ToText and the same parsers, so one set of rules covers reading
 * and converting.
 */
#include "basketball/modes/CsvValue.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strips one leading sign; from_chars takes '-' but not '+'.
std::string_view SplitSign(std::string_view s, bool& negative) {
  negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  return s;
}

}  // namespace

// The whole text must be one number: "+07" gives 7, while "- 5" and "5x" give nothing.
std::optional<int32_t> CsvValue::ParseInt(std::string_view text) {
  bool negative = false;
  std::string_view s = SplitSign(TrimBlanks(text), negative);
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if (!IsDigit(c)) return std::nullopt;
  int64_t magnitude = 0;
  for (char c : s) {
    magnitude = magnitude * 10 + (c - '0');
    // Stopping here keeps a long digit run from overflowing the 64-bit sum. 2147483648 itself
    // passes, because with a minus sign it is the lowest int32_t; the range check below refuses it
    // without one.
    if (magnitude > int64_t{1} << 31) return std::nullopt;
  }
  int64_t v = negative ? -magnitude : magnitude;
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(v);
}

std::optional<float> CsvValue::ParseFloat(std::string_view text) {
  bool negative = false;
  std::string_view s = SplitSign(TrimBlanks(text), negative);
  // Check the shape first so that from_chars' own extras (inf, nan, hex) never get through.
  size_t i = 0, digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Refuses "." and a bare sign, while "5." and ".5" pass.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
    // An "e" must have digits after it, so "1e+" is text.
    if (expDigits == 0) return std::nullopt;
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (end != s.data() + s.size()) return std::nullopt;
  // Out of range: from_chars reports it and leaves v alone; such a text is no float here.
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

// The order matters, since "3" would parse as a float too. "3.0" becomes a float, and so does
// "2147483648", which is too large for ParseInt.
CsvValue CsvValue::FromField(std::string field) {
  if (auto i = ParseInt(field)) return CsvValue(*i);
  if (auto f = ParseFloat(field)) return CsvValue(*f);
  return CsvValue(std::move(field));
}

std::string CsvValue::ToText() const {
  if (isText()) return textValue();
  char buf[32];
  // 32 characters hold any int32_t or shortest float, so the result needs no error check. to_chars
  // writes no terminator; r.ptr marks the end.
  std::to_chars_result r =
      isInt() ? std::to_chars(buf, buf + sizeof buf, intValue()) : std::to_chars(buf, buf + sizeof buf, floatValue());
  return std::string(buf, r.ptr);
}

std::optional<float> CsvValue::AsFloat() const {
  if (isFloat()) return floatValue();
  return ParseFloat(ToText());
}

// A float passes only if its shortest text is plain digits: 3.0 is written "3" and gives 3, but
// 100000.0 is written "1e+05" and gives nothing.
std::optional<int32_t> CsvValue::AsInt() const {
  if (isInt()) return intValue();
  return ParseInt(ToText());
}
