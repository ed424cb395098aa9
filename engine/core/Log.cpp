#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>

namespace rv::log {
namespace {

constexpr size_t kRingSize = 200;

// Keeps the last lines as plain text with their level; the ring is reused, so a steady
// stream of lines does not grow memory.
class RingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogLine> Snapshot(size_t max) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<LogLine> out;
    size_t start = lines_.size() > max ? lines_.size() - max : 0;
    for (size_t i = start; i < lines_.size(); ++i) out.push_back(lines_[i]);
    return out;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    LogLine line{FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())};
    if (lines_.size() == kRingSize) lines_.pop_front();
    lines_.push_back(std::move(line));
  }
  void flush_() override {}

 private:
  static Level FromSpd(spdlog::level::level_enum l) {
    switch (l) {
      case spdlog::level::trace: return Level::Trace;
      case spdlog::level::debug: return Level::Debug;
      case spdlog::level::info: return Level::Info;
      case spdlog::level::warn: return Level::Warn;
      default: return Level::Error;
    }
  }
  std::deque<LogLine> lines_;
};

spdlog::level::level_enum ToSpd(Level l) {
  switch (l) {
    case Level::Trace: return spdlog::level::trace;
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

struct State {
  std::shared_ptr<RingSink> ring = std::make_shared<RingSink>();
  std::shared_ptr<spdlog::logger> logger;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

void Init(Level stderrLevel) {
  State& s = S();
  auto err = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  err->set_level(ToSpd(stderrLevel));
  err->set_pattern("[%l] %v");
  s.ring->set_level(spdlog::level::debug);
  s.logger = std::make_shared<spdlog::logger>("rimvale", spdlog::sinks_init_list{err, s.ring});
  s.logger->set_level(ToSpd(std::min(stderrLevel, Level::Debug)));
  s.logger->flush_on(spdlog::level::warn);
}

namespace {

spdlog::logger& Logger() {
  State& s = S();
  if (!s.logger) Init(Level::Warn);
  return *s.logger;
}

}  // namespace

bool Enabled(Level level) { return Logger().should_log(ToSpd(level)); }

void Write(Level level, std::string_view text) {
  Logger().log(ToSpd(level), spdlog::string_view_t(text.data(), text.size()));
}

bool ParseLevel(const std::string& text, Level& out) {
  static const std::pair<const char*, Level> kNames[] = {{"trace", Level::Trace},
                                                         {"debug", Level::Debug},
                                                         {"info", Level::Info},
                                                         {"warn", Level::Warn},
                                                         {"error", Level::Error}};
  for (auto& [name, level] : kNames)
    if (text == name) {
      out = level;
      return true;
    }
  return false;
}

const char* LevelName(Level l) {
  switch (l) {
    case Level::Trace: return "trace";
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
  }
  return "info";
}

std::vector<LogLine> Recent(size_t max) { return S().ring->Snapshot(max); }

}  // namespace rv::log
