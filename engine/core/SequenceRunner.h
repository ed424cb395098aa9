#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Sequence.h"

namespace rv {

class Component;

/// Runs the timed sequences of all components, once per frame after the tweens. Owns every
/// started coroutine frame and destroys it when the routine ends or its owner stops it.
class SequenceRunner {
 public:
  SequenceRunner();
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  /// Runs `seq` at once up to its first wait; `now` is the scaled time since start.
  void Start(Component* owner, Sequence seq, double now);
  /// Resumes every routine whose wait is over.
  void Update(double now);
  void StopAll(const Component* owner);
  size_t Count() const;

 private:
  struct Entry {
    Component* owner;
    Sequence::Handle handle;
    double resumeAt;
    bool waitFrame;
    bool dead;
  };
  // Resumes one routine; returns false when it has finished.
  bool Resume(Entry& e, double now);
  void Compact();
  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace rv
