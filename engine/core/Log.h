#pragma once
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rv::log {

enum class Level { Trace, Debug, Info, Warn, Error };

struct LogLine {
  Level level;
  std::string text;
};

/// Sets up the debug log: stderr at `level` and an in-memory ring of the last lines (kept at
/// every level from Debug up, for --dump-state). Safe to call again; replaces the old sinks.
void Init(Level stderrLevel);
/// Parses "trace|debug|info|warn|error"; returns false on anything else.
bool ParseLevel(const std::string& text, Level& out);
const char* LevelName(Level l);
/// The last `max` lines of the ring, oldest first.
std::vector<LogLine> Recent(size_t max = 200);

/// True when a line at `level` reaches a sink; the format below is skipped otherwise.
bool Enabled(Level level);
/// Hands one finished line to the sinks (stderr and the ring).
void Write(Level level, std::string_view text);

namespace detail {
// Lines up to this long are formatted on the stack: logging does not allocate.
constexpr size_t kLineBuffer = 512;
template <class... Args>
void Format(Level level, fmt::format_string<Args...> fmt, Args&&... args) {
  char buffer[kLineBuffer];
  const auto r = fmt::format_to_n(buffer, sizeof buffer, fmt, std::forward<Args>(args)...);
  if (r.size <= sizeof buffer)
    Write(level, std::string_view(buffer, r.size));
  else
    Write(level, fmt::format(fmt, std::forward<Args>(args)...));
}
}  // namespace detail

// The formatting happens here, in the caller, so this header needs only fmt's core and
// every file that logs does not compile the logger itself.
template <class... Args>
void Debug(fmt::format_string<Args...> fmt, Args&&... args) {
  if (Enabled(Level::Debug)) detail::Format(Level::Debug, fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> fmt, Args&&... args) {
  if (Enabled(Level::Info)) detail::Format(Level::Info, fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(fmt::format_string<Args...> fmt, Args&&... args) {
  if (Enabled(Level::Warn)) detail::Format(Level::Warn, fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> fmt, Args&&... args) {
  if (Enabled(Level::Error)) detail::Format(Level::Error, fmt, std::forward<Args>(args)...);
}

}  // namespace rv::log
