/*
 * Turns promotion files into checked records, taking each record's name from its file name and not
 * from the JSON. LoadAll walks the resource roots in order, reads each file and hands the text to
 * Parse, which checks the name, the JSON and then the fields. The field readers report through a
 * bool and a reason, and Parse adds the file and promotion to that reason. A bad record costs only
 * itself: the loop notes the error and goes on.
 */
#include "services/CrossPromoRecords.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/TextFile.h"

namespace {
using nlohmann::json;

constexpr size_t kMaxTextLength = 4096;

// An absent optional key counts as success and leaves `out` as it was; a present one must still be
// a text within the limit, which counts bytes.
bool ReadText(const json& obj, const char* key, bool required, std::string& out, std::string& why) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) why = std::string("\"") + key + "\" is missing";
    return !required;
  }
  if (!it->is_string()) {
    why = std::string("\"") + key + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  if (out.size() > kMaxTextLength) {
    why = std::string("\"") + key + "\" is too long";
    return false;
  }
  return true;
}

bool ReadColor(const json& obj, const char* key, rv::Color& out, std::string& why) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    why = std::string("\"") + key + "\" is missing";
    return false;
  }
  if (!it->is_array() || it->size() < 3 || it->size() > 4) {
    why = std::string("\"") + key + "\" is not a colour [r, g, b] or [r, g, b, a]";
    return false;
  }
  // Alpha starts at 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < it->size(); ++i) {
    const json& v = (*it)[i];
    // Tested as double, before narrowing: 1.00000001 is refused here, though as a float it would
    // round to 1.
    if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) {
      why = std::string("\"") + key + "\" has a channel outside 0..1";
      return false;
    }
    c[i] = v.get<float>();
  }
  out = rv::Color(c[0], c[1], c[2], c[3]);
  return true;
}
}  // namespace

bool CrossPromoRecords::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::optional<CrossPromoData> CrossPromoRecords::Parse(std::string_view text, std::string_view name,
                                                       std::string_view file, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<CrossPromoData> {
    if (error) *error = std::string(file) + ": promotion \"" + std::string(name) + "\": " + why;
    return std::nullopt;
  };
  if (!IsValidName(name)) return fail("the name must be letters, digits and '_'");
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object()) return fail("not a JSON object");
  CrossPromoData d;
  d.name = std::string(name);
  std::string why;
  // The chain stops at the first failure, so `why` describes the first bad field only.
  if (!ReadText(doc, "androidLink", true, d.androidLink, why) || !ReadText(doc, "iosLink", false, d.iosLink, why) ||
      !ReadText(doc, "title", true, d.title, why) || !ReadText(doc, "description", false, d.description, why) ||
      !ReadColor(doc, "mainColor", d.mainColor, why) || !ReadColor(doc, "subColor", d.subColor, why))
    return fail(why);
  return d;
}

std::vector<CrossPromoData> CrossPromoRecords::LoadAll(const rv::Resources& resources,
                                                       std::vector<std::string>* errors) {
  namespace fs = std::filesystem;
  std::vector<CrossPromoData> out;
  std::set<std::string> seen;
  for (const fs::path& root : resources.roots()) {
    const fs::path folder = root / kFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      const std::string name = f.stem().string();
      if (seen.count(name)) continue;
      // Marked before the file is read, so an unreadable or invalid record still hides its
      // namesake in a later root.
      seen.insert(name);
      std::string error;
      std::optional<std::string> text = rv::ReadTextFile(f, rv::kMaxResourceBytes, &error);
      if (!text) {
        if (errors) errors->push_back(error);
        continue;
      }
      if (auto d = Parse(*text, name, f.string(), &error))
        out.push_back(std::move(*d));
      else if (errors)
        errors->push_back(error);
    }
  }
  return out;
}
