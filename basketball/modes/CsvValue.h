#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// One typed cell of a level table: a 32-bit integer, a 32-bit float or text, decided once
/// when the table is read. Numbers never depend on the process locale ("." is the decimal
/// separator everywhere).
class CsvValue {
 public:
  CsvValue() = default;
  explicit CsvValue(int32_t v) : v_(v) {}
  explicit CsvValue(float v) : v_(v) {}
  explicit CsvValue(std::string v) : v_(std::move(v)) {}

  /// Types a cleaned field: an integer if it parses as one, else a float, else text.
  static CsvValue FromField(std::string field);

  bool isInt() const { return std::holds_alternative<int32_t>(v_); }
  bool isFloat() const { return std::holds_alternative<float>(v_); }
  bool isText() const { return std::holds_alternative<std::string>(v_); }
  int32_t intValue() const { return std::get<int32_t>(v_); }
  float floatValue() const { return std::get<float>(v_); }
  const std::string& textValue() const { return std::get<std::string>(v_); }

  /// The value written as text: integers in decimal, floats in their shortest form that reads
  /// back to the same float ("0.75", "3", "1E+10" style exponents as "1e+10").
  std::string ToText() const;
  /// The value as text read again as a float / a 32-bit integer; nothing when that text does
  /// not parse (a float 2.5 is no integer, a text is no number).
  std::optional<float> AsFloat() const;
  std::optional<int32_t> AsInt() const;

  bool operator==(const CsvValue&) const = default;

  /// Number parsing shared with the table reader. Spaces and tabs around the number and a
  /// leading sign are allowed; a float is digits with at most one "." (a digit on either side
  /// is enough) and an optional exponent. Anything else, including "inf" and "nan", is no number.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

 private:
  std::variant<int32_t, float, std::string> v_{std::string()};
};
