#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rv {
class Canvas;
class Engine;
class GameObject;
}  // namespace rv

namespace rv::platform {

/// What a desktop platform service puts into the running game: one top-level object that
/// survives scene loads, carrying a Canvas drawn (and hit by the pointer) above the game's
/// interface at `sortOrder`, a per-frame tick, and calls that fall due after real
/// (unscaled) engine time, so a paused game still finishes loading its ads.
///
/// Everything here belongs to one engine's run: the engine keeps the record of which hosts it
/// has (Engine::RunState), so a new Engine is a new run even where an old one stood. The first
/// call made in a run the host does not serve yet drops what it kept for the other run
/// (pending calls, object pointers), leaves that run's object inert, and runs the owner's
/// new-run hook; coming back to an engine it served before (an engine made and gone inside
/// another) also removes the object it left there. Objects of an engine that is gone are never
/// touched. Headless runs keep the objects as state; they are drawn only when something
/// renders. Main thread only.
class OverlayHost {
 public:
  /// `objectName` names the host object; `sortOrder` is its canvas's.
  OverlayHost(std::string objectName, int sortOrder);
  /// Destroys the host object when its engine still runs.
  ~OverlayHost();
  OverlayHost(const OverlayHost&) = delete;
  OverlayHost& operator=(const OverlayHost&) = delete;

  /// Called at the first Sync in each run the host takes up, after the old run's state is
  /// dropped.
  void SetOnNewRun(std::function<void()> fn) { onNewRun_ = std::move(fn); }
  /// Called when the host object goes away with its engine (or a scene wipe): element
  /// pointers into it are dead from now on.
  void SetOnDetached(std::function<void()> fn) { onDetached_ = std::move(fn); }
  /// Called every frame, in the update phase, while the host object exists.
  void SetTick(std::function<void()> fn) { tick_ = std::move(fn); }

  /// Start of every entry point of the owning service: notices a new Engine.
  void Sync();
  /// The canvas object, created in the running engine on first use (requires an Engine).
  /// Owned by the engine.
  GameObject* Root();
  /// The host object exists in the running engine.
  bool attached() const;

  /// Runs `fn` from the host's first update after this call by which `delaySeconds` of
  /// unscaled time have passed: never inside the call, nor inside the update that runs
  /// posted calls (a call posted there waits for the next frame). Dropped with the run.
  void Post(double delaySeconds, std::function<void()> fn);
  size_t pendingCalls() const { return posted_.size(); }

  /// Unscaled seconds since the running engine started; 0 without one.
  static double Now();

 private:
  class Ticker;
  friend class Ticker;
  struct Posted {
    double due;
    uint64_t postedTick;
    uint64_t order;
    std::function<void()> fn;
  };

  struct Runs;

  void RunFrame();
  void Detached();
  void TakeUp(Engine& engine, Runs& runs);

  std::string name_;
  int sortOrder_;
  Engine* engine_ = nullptr;  // the engine whose run this host serves (checked against its Runs)
  uint64_t runsTakenUp_ = 0;  // lets a posted call's loop notice that its run ended
  GameObject* root_ = nullptr;
  Ticker* ticker_ = nullptr;
  std::vector<Posted> posted_;
  std::vector<Posted> due_;  // scratch of RunFrame
  uint64_t nextOrder_ = 0;
  uint64_t ticks_ = 0;  // updates run; a call posted during one waits for the next
  std::function<void()> onNewRun_;
  std::function<void()> onDetached_;
  std::function<void()> tick_;
};

}  // namespace rv::platform
