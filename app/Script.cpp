/*
 * Turns the text of an input script into a list of events ordered by frame. LoadScript reads the
 * file and hands its text to ParseScript, which walks it line by line: cut the comment, split into
 * words, read the frame number, then let ParseEvent fill in the rest. The first bad line ends the
 * parse with no script at all, and its message carries the source name and line number. Blank and
 * comment-only lines are skipped but still counted.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/TextFile.h"

namespace rv::app {
namespace {

// The words are views into `line`, so the text behind it must outlive them. "5 tap Play\r" gives
// "5", "tap" and "Play"; counting '\r' as a blank lets files with Windows line ends parse.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // After trailing blanks the second scan finds nothing, and this test keeps an empty word out.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseFrame(std::string_view w, int64_t& out) {
  // Twelve characters fit easily in an int64_t, so the number cannot overflow.
  if (w.empty() || w.size() > 12) return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be used up: "5x" stops at the x and fails, and "-1" parses but is refused
  // as negative.
  return ec == std::errc() && p == w.data() + w.size() && out >= 0;
}

bool ParseCoord(std::string_view w, float& out) {
  std::string s(w);  // from_chars for float is not in every standard library yet
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  // strtof also accepts "nan" and "inf", which isfinite refuses; "12px" leaves `end` on the p and
  // fails.
  return end && *end == '\0' && !s.empty() && std::isfinite(out) && out >= -1e6f && out <= 1e6f;
}

// The event of a line whose words are `w` (the frame, then the verb and its arguments) into
// `e`; why not, empty when the words make one.
std::string ParseEvent(const std::vector<std::string_view>& w, ScriptEvent& e) {
  // The caller has to make sure there are at least two words.
  std::string_view verb = w[1];
  if (verb == "down" || verb == "up") {
    e.kind = verb == "down" ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up;
    if (w.size() == 4) {
      if (!ParseCoord(w[2], e.x) || !ParseCoord(w[3], e.y))
        return "'" + std::string(verb) + "' takes screen pixels X Y, got '" + std::string(w[2]) + " " +
               std::string(w[3]) + "'";
      // Without X Y this stays false, and the player picks the position when the event is due.
      e.hasPosition = true;
    } else if (w.size() != 2) {
      return "'" + std::string(verb) + "' takes no arguments or X Y";
    }
  } else if (verb == "move") {
    // The pointer moves without a press (a mouse over the window).
    if (w.size() != 4 || !ParseCoord(w[2], e.x) || !ParseCoord(w[3], e.y)) return "'move' takes screen pixels X Y";
    e.kind = ScriptEvent::Kind::Move;
    e.hasPosition = true;
  } else if (verb == "tap") {
    // Words are split at blanks, so an element name containing a space cannot be written here.
    if (w.size() != 3) return "'tap' takes one element name";
    e.kind = ScriptEvent::Kind::Tap;
    e.target = std::string(w[2]);
  } else if (verb == "key") {
    if (w.size() != 3 || (w[2] != "escape" && w[2] != "enter"))
      return "'key' supports only 'key escape' and 'key enter'";
    e.kind = w[2] == "escape" ? ScriptEvent::Kind::KeyEscape : ScriptEvent::Kind::KeyEnter;
  } else if (verb == "background" || verb == "foreground") {
    if (w.size() != 2) return "'" + std::string(verb) + "' takes no arguments";
    e.kind = verb == "background" ? ScriptEvent::Kind::Background : ScriptEvent::Kind::Foreground;
  } else if (verb == "focus") {
    if (w.size() != 3 || (w[2] != "lost" && w[2] != "gained"))
      return "'focus' takes 'lost' or 'gained'";
    e.kind = w[2] == "lost" ? ScriptEvent::Kind::FocusLost : ScriptEvent::Kind::FocusGained;
  } else {
    return "unknown event '" + std::string(verb) +
           "' (expected down, up, move, tap, key, background, foreground or focus)";
  }
  return "";
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, std::string_view source, std::string* error) {
  Script script;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = std::string(source) + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  size_t pos = 0;
  // The `<=` admits a last line without a newline; pos then becomes size + 1, which ends the loop.
  // Empty text takes one pass over an empty line and gives a script without events.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // Cut before splitting, so "10 tap Play # start" has three words.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = SplitWords(line);
    if (w.empty()) continue;

    ScriptEvent e;
    e.line = lineNo;
    if (!ParseFrame(w[0], e.frame))
      return fail("expected a frame number (0 or more) at the start, got '" + std::string(w[0]) + "'");
    if (w.size() < 2) return fail("missing event after frame " + std::string(w[0]));
    if (std::string why = ParseEvent(w, e); !why.empty()) return fail(why);
    script.events.push_back(std::move(e));
  }
  // ScriptPlayer stops at the first event that is not yet due, so frames must ascend. The stable
  // sort keeps a "down" written before an "up" of the same frame ahead of it.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<Script> LoadScript(const std::filesystem::path& file, std::string* error) {
  std::string why;
  std::optional<std::string> text = ReadTextFile(file, kMaxScriptBytes, &why);
  if (!text) {
    if (error) *error = "script " + why;
    return std::nullopt;
  }
  return ParseScript(*text, file.string(), error);
}

}  // namespace rv::app
