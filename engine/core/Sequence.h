#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace rv {

/// A resumable timed routine: a C++ coroutine returning Sequence that may
/// `co_await WaitSeconds{s}` (scaled time) or `co_await NextFrame{}`. Start it with
/// Component::StartSequence; it runs at once up to its first wait. The SequenceRunner owns the
/// coroutine frame from then on; an unstarted Sequence destroys its frame itself.
class Sequence {
 public:
  struct promise_type {
    // Set by the awaiters, read by the runner after each resume.
    float waitSeconds = 0.f;
    bool waitFrame = false;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }
  /// Hands the coroutine frame to the caller (the runner).
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_{};
};

/// Suspends for `seconds` of scaled game time (resumes on the first frame at or after it).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().waitSeconds = seconds;
    h.promise().waitFrame = false;
  }
  void await_resume() const noexcept {}
};

/// Suspends until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().waitSeconds = 0.f;
    h.promise().waitFrame = true;
  }
  void await_resume() const noexcept {}
};

}  // namespace rv
