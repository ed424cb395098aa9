#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateList.h"
#include "engine/input/Input.h"

namespace rv {

class AudioBackend;
class DisplayControl;
class OverlayDrawable;
class ClipLibrary;
class PhysicsWorld;
class PrefStore;
class Resources;
struct Prefab;
class TweenSystem;

/// What an Engine starts with.
struct EngineDef {
  uint64_t seed = 1;               ///< seed of the one random generator
  int screenWidth = 720;           ///< pixels; headless runs keep these
  int screenHeight = 1280;         ///< pixels
  int frameWidth = 0;              ///< pixels of the drawn frame's width; 0: screenWidth
};

/// The size of the drawable area in pixels: the interface's, and the drawn frame's width. A
/// frame wider than the interface (a wide window) shows more of the world at its sides, the
/// interface area in its middle; the window keeps `frameWidth` up to date.
struct Screen {
  int width = 720;
  int height = 1280;
  int frameWidth = 720;  ///< never less than width
};

/// Owns the scene (every GameObject), the clock, the random generator, tweens, timed
/// sequences, input, physics, audio, resources and the preference store, and runs the frame
/// loop. One Engine exists at a time; game code reaches it through Engine::Get().
class Engine {
 public:
  explicit Engine(const EngineDef& def = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine; aborts when there is none.
  static Engine& Get();
  static Engine* TryGet() { return current_; }
  /// Changes with every Engine constructed; lets class-wide game state notice a new run.
  static uint64_t Generation();

  // ---- objects -------------------------------------------------------------------------
  /// Creates an active object (owned by the engine) under `parent` (nullptr: top level).
  /// An object created during a frame is updated from the next frame on.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Destroys `obj` and its subtree at the end of the frame: OnDisable and OnDestroy run
  /// then; from now on the objects are skipped by updates and searches, their tweens and
  /// sequences are cancelled.
  void Destroy(GameObject* obj);
  /// First active object with this name (creation order), or nullptr.
  GameObject* Find(std::string_view name) const;
  /// As Find, but inactive objects count too.
  GameObject* FindIncludingInactive(std::string_view name) const;
  /// Every active object with this tag, appended to `out` in creation order.
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  GameObject* FindWithTag(std::string_view tag) const;
  /// First component of type T on an active object (or any object with includeInactive).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      o->GetComponents<T>(out);
    }
  }
  /// Copies a template: calls its factory. Returns the new root, or nullptr for no template.
  GameObject* Instantiate(const Prefab* prefab);
  size_t objectCount() const { return objects_.size(); }

  // ---- frame loop ----------------------------------------------------------------------
  /// Runs one frame of `realSeconds` (clamped to Time::kMaxFrame): input, fixed steps with
  /// physics and callbacks, updates, tweens and delayed calls, sequences, late updates, then
  /// destruction and scene loads.
  void Frame(float realSeconds);
  /// Application going to the background (true) or returning (false); delivered to every
  /// active component at the start of the next frame, after the input.
  void QueueApplicationPause(bool paused);
  void QueueApplicationFocus(bool focused);
  /// Delivers at once (used by the queue and by tests).
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // ---- scenes and quitting --------------------------------------------------------------
  /// Builds one scene into the engine.
  class SceneBuilder {
   public:
    virtual ~SceneBuilder() = default;
    virtual void Build(Engine& engine) = 0;
  };
  /// Scene builders by build index (0: the splash, 1: the game scene). `build` is any callable
  /// taking Engine&; the engine keeps a copy of it, replacing one registered at that index.
  template <class F>
  void RegisterScene(int index, F build) {
    struct Held final : SceneBuilder {
      explicit Held(F f) : f_(std::move(f)) {}
      void Build(Engine& engine) override { f_(engine); }
      F f_;
    };
    AddScene(index, std::make_unique<Held>(std::move(build)));
  }
  void AddScene(int index, std::unique_ptr<SceneBuilder> builder);
  /// Replaces the scene at the end of this frame: every object not kept by
  /// SetDontDestroyOnLoad is destroyed, then the builder runs.
  void LoadScene(int index);
  /// Loads at once (before the first frame).
  void LoadSceneNow(int index);
  int activeSceneIndex() const { return activeScene_; }
  /// Scenes loaded by this engine so far; it changes when a scene's objects go.
  uint64_t sceneLoads() const { return sceneLoads_; }
  /// True while a scene load destroys the objects of the scene before it.
  bool unloadingScene() const { return unloadingScene_; }
  /// State that belongs to the loaded scene (class-wide slots pointing into it): made on
  /// first use, owned by the engine, dropped when the scene unloads and with the engine.
  template <class T>
  T& SceneState() {
    return StateIn<T>(sceneState_);
  }
  /// State that belongs to this engine's run (class-wide lists and slots of the engine and the
  /// game that are not tied to one scene): made on first use, owned by the engine and dropped with
  /// it, after its objects, the last made first (it may use those made before). Two engines never share it.
  template <class T>
  T& RunState() {
    return StateIn<T>(runState_);
  }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- services ------------------------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  Resources& resources() { return *resources_; }
  TweenSystem& tweens() { return *tweens_; }
  SequenceRunner& sequences() { return sequences_; }
  PhysicsWorld& physics() { return *physics_; }
  PrefStore& prefs() { return *prefs_; }
  AudioBackend& audio() { return *audio_; }
  ClipLibrary& clips() { return *clips_; }
  /// Replaces the audio backend; only before any AudioSource exists.
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
  /// The open window's full-screen switch (not owned); nullptr without a window.
  DisplayControl* display() const { return display_; }
  /// The window sets itself while open and clears it (nullptr) before it closes.
  void SetDisplay(DisplayControl* d) { display_ = d; }

  /// Overlays drawn over the world (not owned); a drawable removes itself before it dies.
  void AddOverlay(OverlayDrawable* d);
  void RemoveOverlay(OverlayDrawable* d);
  /// In ascending overlayOrder, ties in the order added.
  const std::vector<OverlayDrawable*>& overlays() const { return overlays_; }

  // Called by GameObject and Component.
  void AwakeComponent(Component* c);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  // Lists a started, enabled component in the phases it uses; unlists it from the rest.
  void SyncPhases(Component* c);

 private:
  void RunStarts();
  template <class Fn>
  void ForEachLiveComponent(Fn&& fn);
  template <class Fn>
  void RunPhase(UpdateList& list, uint8_t phase, Fn&& call);
  void CollectDestroyed();
  void DestroySubtreeNow(GameObject* obj);
  void DoLoadScene(int index);

  static Engine* current_;
  Engine* previous_ = nullptr;

  Time time_;
  Random random_;
  Input input_;
  Screen screen_;
  std::unique_ptr<Resources> resources_;
  SequenceRunner sequences_;
  std::unique_ptr<ClipLibrary> clips_;
  std::unique_ptr<AudioBackend> audio_;
  DisplayControl* display_ = nullptr;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenSystem> tweens_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t frameObjectCount_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startScratch_;
  // Started, enabled components on active objects that use each phase. Walking these instead
  // of the whole scene keeps a frame's cost with what runs, not with what exists.
  UpdateList fixedUpdates_, updates_, lateUpdates_;
  bool anyDestroyed_ = false;
  uint64_t nextId_ = 1;
  double fixedAccumulator_ = 0;

  struct AppEvent {
    bool isPause;
    bool value;
  };
  std::vector<AppEvent> appEvents_;

  std::vector<OverlayDrawable*> overlays_;
  std::vector<std::pair<int, std::unique_ptr<SceneBuilder>>> scenes_;  // by build index
  int activeScene_ = -1;
  uint64_t sceneLoads_ = 0;
  bool unloadingScene_ = false;
  using StateList = std::vector<std::pair<const void*, std::shared_ptr<void>>>;
  // Entries never move while their list lives, and the key names T's entry in any list, so
  // the index found last is tried first (hot paths ask for the same state every frame). The
  // search and the making stay out of line, so a hit costs a few instructions where it is asked.
  template <class T>
  static T& StateIn(StateList& list) {
    const size_t h = StateHint<T>();
    if (h < list.size() && list[h].first == StateKey<T>()) [[likely]]
      return *static_cast<T*>(list[h].second.get());
    return FindState<T>(list);
  }
  template <class T>
  static const void* StateKey() {
    static const char key = 0;
    return &key;
  }
  template <class T>
  static size_t& StateHint() {
    thread_local size_t hint = 0;
    return hint;
  }
  template <class T>
  [[gnu::noinline]] static T& FindState(StateList& list) {
    size_t& hint = StateHint<T>();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].first == StateKey<T>()) {
        hint = i;
        return *static_cast<T*>(list[i].second.get());
      }
    list.emplace_back(StateKey<T>(), std::shared_ptr<void>(std::make_shared<T>()));
    hint = list.size() - 1;
    return *static_cast<T*>(list.back().second.get());
  }
  StateList sceneState_;
  StateList runState_;
  int pendingScene_ = -1;
  bool quitRequested_ = false;
};

}  // namespace rv
