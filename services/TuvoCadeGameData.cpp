/*
 * Turns the sibling-games JSON text into a list of checked entries plus a list of error lines. A
 * problem with the document as a whole ends the parse with no entries, while a problem inside one
 * entry skips just that entry. Tags may arrive as integers, whole-valued floats or text, and all
 * three forms end in the same 32-bit range check or its equivalent.
 */
#include "services/TuvoCadeGameData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/interfaces/StoreLinks.h"

namespace {
using nlohmann::json;

// Names an entry for an error line by its zero-based index, adding the bundleId when there is a
// text one, even if it is invalid.
std::string Describe(size_t index, const json& entry) {
  std::string s = "entry " + std::to_string(index);
  if (entry.is_object())
    if (auto it = entry.find("bundleId"); it != entry.end() && it->is_string()) {
      std::string id = it->get<std::string>();
      if (id.size() > 80) id = id.substr(0, 80) + "...";
      // Dumping as JSON escapes quotes, control characters and non-ASCII, which keeps the error on
      // one line. The cut at 80 bytes can split a UTF-8 character; the replace handler substitutes
      // it where the default handler would throw.
      s += " (bundleId " + json(id).dump(-1, ' ', true, json::error_handler_t::replace) + ")";
    }
  return s;
}

std::optional<int32_t> ReadTag(const json& v) {
  if (v.is_number_integer()) {
    // The library counts unsigned values as integers too, and they are read as uint64_t so that
    // one above the int64_t range is rejected rather than wrapped.
    if (v.is_number_unsigned()) {
      const auto u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return static_cast<int32_t>(u);
    }
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  if (v.is_number_float()) {
    // A whole number written with a fraction ("2.0") reads as that number.
    const double d = v.get<double>();
    // The range is checked before the cast, because converting an out-of-range double to an
    // integer is undefined. 2.5 fails the floor test.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max())
      return std::nullopt;
    return static_cast<int32_t>(d);
  }
  if (v.is_string()) return TuvoCadeGameData::ParseTagText(v.get_ref<const std::string&>());
  return std::nullopt;
}
}  // namespace

// The length is counted in bytes, not characters. "." and ".." are refused because the name
// becomes part of a resource path.
bool TuvoCadeGameData::IsValidGameName(std::string_view name) {
  if (name.empty() || name.size() > kMaxGameNameLength || name == "." || name == "..") return false;
  for (char c : name) {
    // As unsigned, the bytes of UTF-8 letters are 0x80 and above and pass; as a signed char they
    // could be negative and look like control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

// Accepts blanks around the number and one sign directly before the digits: " -12 " gives -12 and
// "+5" gives 5, but "- 3", "2.0" and a lone "-" give nullopt.
std::optional<int32_t> TuvoCadeGameData::ParseTagText(std::string_view text) {
  size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == end) return std::nullopt;
  int64_t value = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Allows one more than the maximum, since 2147483648 is needed to form -2147483648; without a
    // minus sign the last check rejects it. Stopping here also keeps long digit runs from
    // overflowing int64_t.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

TuvoCadeGameData::Result TuvoCadeGameData::Parse(std::string_view text, std::string_view file) {
  Result r;
  const std::string where(file);
  // The final false turns exceptions off, so malformed text comes back as a discarded value.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    r.errors.push_back(where + ": not valid JSON");
    return r;
  }
  if (!doc.is_object()) {
    r.errors.push_back(where + ": not a JSON object");
    return r;
  }
  auto list = doc.find("GameList");
  if (list == doc.end() || !list->is_array()) {
    r.errors.push_back(where + ": \"GameList\" is missing or not an array");
    return r;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const json& e = (*list)[i];
    // Each failed check is followed by continue, so an entry reports its first problem only. The
    // order matters: find() on the entry needs the object check before it.
    auto fail = [&](const std::string& why) { r.errors.push_back(where + ": " + Describe(i, e) + ": " + why); };
    if (!e.is_object()) {
      fail("not a JSON object");
      continue;
    }
    auto id = e.find("bundleId");
    if (id == e.end() || !id->is_string()) {
      fail("\"bundleId\" is missing or not a text");
      continue;
    }
    if (!rv::platform::StoreLinks::IsValidBundleId(id->get_ref<const std::string&>())) {
      fail("\"bundleId\" must be letters, digits, '_' and '.'");
      continue;
    }
    auto name = e.find("gameName");
    if (name == e.end() || !name->is_string() || !IsValidGameName(name->get_ref<const std::string&>())) {
      fail("\"gameName\" is missing, empty, too long or has path or control characters");
      continue;
    }
    auto tag = e.find("tag");
    std::optional<int32_t> value = tag == e.end() ? std::nullopt : ReadTag(*tag);
    if (!value) {
      fail("\"tag\" is missing or not a 32-bit integer");
      continue;
    }
    // Duplicates are not looked for: two entries with the same bundleId are both kept.
    r.entries.push_back({id->get<std::string>(), name->get<std::string>(), *value});
  }
  return r;
}
