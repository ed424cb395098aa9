/*
 * Sends each line through one spdlog logger to two sinks: coloured stderr, filtered by the level
 * given to Init, and an in-memory ring that takes Debug and up. Logger and ring sit in one
 * function-local static. Enabled and Write run Init with Warn if nobody has yet, while Recent
 * reads the ring directly and so needs no logger.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace rv::log {
namespace {

constexpr size_t kRingSize = 200;
constexpr size_t kTypicalLine = 160;  // characters each ring slot holds before it grows

// Keeps the last lines as plain text with their level, in a ring whose strings are reused:
// once each slot has held a line as long as the next one, logging allocates nothing.
class RingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  RingSink() {
    lines_.resize(kRingSize);
    for (LogLine& l : lines_) l.text.reserve(kTypicalLine);
  }
  std::vector<LogLine> Snapshot(size_t max) {
    // The base sink holds this same mutex around sink_it_, so a snapshot never copies a
    // half-written line.
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<LogLine> out;
    const size_t n = std::min(max, count_);
    out.reserve(n);
    // With first_ 5, count_ 200 and max 3, i runs 197 to 199 and reads slots 2, 3 and 4, the
    // newest lines, oldest first.
    for (size_t i = count_ - n; i < count_; ++i) out.push_back(lines_[(first_ + i) % kRingSize]);
    return out;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // In a full ring this index wraps round to first_, so the oldest line is overwritten and
    // first_ then moves on.
    LogLine& line = lines_[(first_ + count_) % kRingSize];
    if (count_ == kRingSize)
      first_ = (first_ + 1) % kRingSize;
    else
      ++count_;
    line.level = FromSpd(msg.level);
    // The payload is the bare message without the stderr pattern; assign keeps the slot's
    // capacity.
    line.text.assign(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  static Level FromSpd(spdlog::level::level_enum l) {
    switch (l) {
      case spdlog::level::trace: return Level::Trace;
      case spdlog::level::debug: return Level::Debug;
      case spdlog::level::info: return Level::Info;
      case spdlog::level::warn: return Level::Warn;
      // Critical has no Level of its own and is kept as Error.
      default: return Level::Error;
    }
  }
  std::vector<LogLine> lines_;
  size_t first_ = 0;  // the oldest line
  size_t count_ = 0;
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
  // The ring outlives the logger, so a second Init keeps the lines already collected.
  s.logger = std::make_shared<spdlog::logger>("rimvale", spdlog::sinks_init_list{err, s.ring});
  // The logger filters before its sinks, so it must pass what the more talkative one wants:
  // Init(Warn) gives Debug for the ring's sake, Init(Trace) gives Trace. The min relies on Level
  // being declared from least to most severe.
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

// Asks the logger's level, not stderr's: after Init(Warn) a Debug line is still formatted, because
// the ring takes it.
bool Enabled(Level level) { return Logger().should_log(ToSpd(level)); }

void Write(Level level, std::string_view text) {
  Logger().log(ToSpd(level), spdlog::string_view_t(text.data(), text.size()));
}

// Matches whole lower-case names only; on false, `out` keeps its old value.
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
