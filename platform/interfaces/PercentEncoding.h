#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rv::platform {

/// Percent-encoding of address parts (RFC 3986): every byte but the unreserved characters
/// (letters, digits, '-', '.', '_', '~') becomes "%XX", so a value can never end a query or
/// start another parameter.
class PercentEncoding {
 public:
  static std::string Encode(std::string_view text);
  /// The bytes `text` encodes; nullopt for a '%' not followed by two hex digits.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace rv::platform
