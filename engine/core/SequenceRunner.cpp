/*
 * Steps coroutines by scaled time. Start runs the first step at once and stores the routine only
 * if it is still waiting; Update then resumes entries whose wait is over, and both go through
 * Resume, which turns the promise's wait fields into a due time. StopAll only marks entries dead,
 * and Compact frees their frames and erases them.
 */
#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rv {

SequenceRunner::SequenceRunner() { entries_.reserve(64); }

SequenceRunner::~SequenceRunner() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

bool SequenceRunner::Resume(Entry& e, double now) {
  auto& p = e.handle.promise();
  // Cleared before each step, so a wait left from the previous step cannot be taken for a new one.
  p.waitSeconds = 0.f;
  p.waitFrame = false;
  e.handle.resume();
  // A routine that threw counts as finished: the error is logged and the caller destroys the
  // frame.
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      log::Error("timed sequence failed: {}", ex.what());
    } catch (...) {
      log::Error("timed sequence failed with an unknown exception");
    }
    return false;
  }
  if (e.handle.done()) return false;
  e.waitFrame = p.waitFrame;
  // A 0.5 s wait asked for at now = 2.0 is due at 2.5; a late resume pushes back the waits after
  // it.
  e.resumeAt = now + static_cast<double>(p.waitSeconds);
  return true;
}

void SequenceRunner::Start(Component* owner, Sequence seq, double now) {
  Entry e{owner, seq.Release(), now, false, false};
  if (!e.handle) return;
  if (!Resume(e, now)) {
    e.handle.destroy();
    return;
  }
  entries_.push_back(e);
}

void SequenceRunner::Update(double now) {
  // While set, StopAll leaves compaction to the end of the pass, so the indices below stay valid.
  updating_ = true;
  // Routines started during this pass wait for the next frame.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    if (!e.waitFrame && now < e.resumeAt) continue;
    Entry copy = e;  // Resume may start sequences and grow the vector
    bool alive = Resume(copy, now);
    // Looked up afresh, since a push_back during the step may have moved the entries and left `e`
    // dangling.
    Entry& again = entries_[i];
    if (again.dead) continue;  // stopped from inside its own step
    again.resumeAt = copy.resumeAt;
    again.waitFrame = copy.waitFrame;
    if (!alive) {
      again.handle.destroy();
      again.handle = {};
      again.dead = true;
    }
  }
  updating_ = false;
  Compact();
}

void SequenceRunner::Compact() {
  for (auto& e : entries_)
    if (e.dead && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.dead; }),
                 entries_.end());
}

void SequenceRunner::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e.owner != owner || e.dead) continue;
    e.dead = true;
  }
  // During Update a routine may be stopping itself: its frame is destroyed after it yields.
  if (!updating_) Compact();
}

size_t SequenceRunner::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace rv
