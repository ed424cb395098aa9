#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::app {

/// One scripted input event, applied just before frame `frame` runs (frames count from 0).
struct ScriptEvent {
  enum class Kind { Down, Up, Move, Tap, KeyEscape, KeyEnter, Background, Foreground, FocusLost, FocusGained };
  int64_t frame = 0;
  Kind kind = Kind::Down;
  bool hasPosition = false;  ///< Down/Up/Move with explicit screen pixels
  float x = 0, y = 0;
  std::string target;        ///< Tap: the interface element's name
  int line = 0;              ///< source line, for messages
};

/// A parsed input script, events in file order (stable by frame).
struct Script {
  std::vector<ScriptEvent> events;
};

/// Parses script text. On the first malformed line returns nothing and sets `error` to
/// "<source>:<line>: <what is wrong>". `source` names the file in messages.
std::optional<Script> ParseScript(std::string_view text, std::string_view source, std::string* error);
/// Reads and parses a file; a file that cannot be read is an error naming it.
std::optional<Script> LoadScript(const std::filesystem::path& file, std::string* error);

}  // namespace rv::app
