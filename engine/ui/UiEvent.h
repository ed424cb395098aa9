#pragma once
#include <functional>
#include <vector>

namespace rv {

/// A list of listeners called in the order added (a button's onClick, a toggle's
/// onValueChanged). Listeners may add or remove listeners while they run.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  /// Calls the listeners present when the call starts.
  void Invoke(Args... args) {
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      // A copy: the listener may clear the list while it runs.
      Listener l = listeners_[i];
      if (l) l(args...);
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace rv
