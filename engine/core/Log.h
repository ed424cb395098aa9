#pragma once
#include <spdlog/spdlog.h>

#include <string>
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

spdlog::logger& Logger();

template <class... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().debug(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().info(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().warn(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  Logger().error(fmt, std::forward<Args>(args)...);
}

}  // namespace rv::log
