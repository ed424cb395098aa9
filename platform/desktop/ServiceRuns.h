#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace rv::platform {

/// The part of a desktop service that belongs to one engine's run (what it shows, what it has
/// in flight, the session): one `Run` per service object and engine, made by `Run(Owner&)` at
/// the service's first call in that run. The engine keeps it (Engine::RunState) and drops it
/// with itself, so two engines in one process, or one made and gone inside another, never see
/// or clear each other's; the service itself keeps only what is the process's (settings,
/// stores). When the service goes, its runs go with it, in every engine still running (their
/// objects there stay inert). Main thread only.
template <class Owner, class Run>
class ServiceRuns {
 public:
  explicit ServiceRuns(Owner& owner) : owner_(owner) {}
  ~ServiceRuns() {
    if (Engine* engine = Engine::TryGet()) {
      auto& entries = engine->RunState<Table>().entries;
      auto it = std::find_if(entries.begin(), entries.end(), [this](const Entry& e) { return e.first == this; });
      if (it != entries.end()) {
        std::shared_ptr<Held> held = std::move(it->second);
        entries.erase(it);
        held->run.reset();  // off the table first: a Run going may still use the engine
      }
    }
    for (const std::weak_ptr<Held>& w : made_)
      if (std::shared_ptr<Held> held = w.lock()) held->run.reset();
  }
  ServiceRuns(const ServiceRuns&) = delete;
  ServiceRuns& operator=(const ServiceRuns&) = delete;

  /// The running engine's Run of this service, made on first use; nullptr without an engine.
  /// Owned by the engine.
  Run* Current() {
    Engine* engine = Engine::TryGet();
    if (!engine) return nullptr;
    Held& held = HeldIn(*engine);
    if (!held.run) held.run = std::make_unique<Run>(owner_);
    return held.run.get();
  }
  /// As Current; without an engine, a Run kept outside any run (it
  /// keeps answers, but cannot show anything). Owned by the engine, or by this object.
  Run& Here() {
    if (Run* run = Current()) return *run;
    if (!outside_) outside_ = std::make_shared<Run>(owner_);
    return *outside_;
  }
  /// The running engine's Run when this service has made one there; nullptr otherwise.
  const Run* Existing() const {
    Engine* engine = Engine::TryGet();
    if (!engine) return nullptr;
    for (const Entry& e : engine->RunState<Table>().entries)
      if (e.first == this) return e.second->run.get();
    return nullptr;
  }

 private:
  struct Held {
    std::unique_ptr<Run> run;
  };
  using Entry = std::pair<const ServiceRuns*, std::shared_ptr<Held>>;
  struct Table {
    std::vector<Entry> entries;
  };

  Held& HeldIn(Engine& engine) {
    auto& entries = engine.RunState<Table>().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [this](const Entry& e) { return e.first == this; });
    if (it != entries.end() && it->second->run) return *it->second;
    // None yet, or one ended with a service gone from this address while another engine ran.
    std::erase_if(made_, [](const std::weak_ptr<Held>& w) { return w.expired(); });
    if (it == entries.end()) it = entries.emplace(entries.end(), this, nullptr);
    it->second = std::make_shared<Held>();
    made_.push_back(it->second);
    return *it->second;
  }

  Owner& owner_;
  std::shared_ptr<Run> outside_;  // shared: its deleter is made where Run is complete
  std::vector<std::weak_ptr<Held>> made_;  // the runs this service has, in engines alive or gone
};

}  // namespace rv::platform
