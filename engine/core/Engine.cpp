/*
 * Drives the game one frame at a time and owns what lives in it. A component is awoken and enabled
 * as its object becomes active, waits in a queue for Start, and is then put on the lists of the
 * phases it uses; SyncPhases alone turns its state flags into membership of those lists.
 * Destruction has two stages: Destroy marks a subtree and silences it, and CollectDestroyed later
 * runs the callbacks and frees the memory. Scene loads reuse that path, so a load asked for during
 * a frame waits until the frame's own destruction is finished.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DrawContext.h"
#include "engine/tween/TweenSystem.h"

namespace rv {

Engine* Engine::current_ = nullptr;
namespace {
uint64_t g_generation = 0;
}

// Engines nest: the one current before is remembered and made current again by the destructor, so
// they must be destroyed in reverse order of construction. This engine becomes current before the
// services are built, so code they run can already call Get().
Engine::Engine(const EngineDef& def) : random_(def.seed), resources_(std::make_unique<Resources>()) {
  previous_ = current_;
  current_ = this;
  ++g_generation;
  screen_.width = def.screenWidth;
  screen_.height = def.screenHeight;
  // The default frameWidth of 0 gives screenWidth, and so does any narrower value: 600 on a 720
  // screen becomes 720, while 1280 stays 1280.
  screen_.frameWidth = std::max(def.frameWidth, def.screenWidth);
  input_.SetPlayAreaPoint({static_cast<float>(def.screenWidth) * 0.5f, static_cast<float>(def.screenHeight) * 0.55f});
  clips_ = std::make_unique<ClipLibrary>();
  audio_ = std::make_unique<SilentAudioBackend>();
  prefs_ = std::make_unique<PrefStore>();
  physics_ = std::make_unique<PhysicsWorld>(*this);
  tweens_ = std::make_unique<TweenSystem>(*this);
  objects_.reserve(1024);
  pendingStart_.reserve(256);
  startScratch_.reserve(256);
  appEvents_.reserve(8);
}

Engine::~Engine() {
  // Components may reach the engine while they are torn down, so it stays current until the
  // objects are gone.
  for (auto& o : objects_)
    if (!o->destroyed() && !o->parent()) Destroy(o.get());
  // Runs OnDisable and OnDestroy while scene state, run state, tweens and physics all still exist;
  // the steps below take those away in that order.
  CollectDestroyed();
  objects_.clear();
  sceneState_.clear();
  // A run state going may still ask for another (a service's run drops its overlay host): the
  // last made goes first, and each is off the list before it is destroyed.
  while (!runState_.empty()) {
    std::shared_ptr<void> last = std::move(runState_.back().second);
    runState_.pop_back();
    last.reset();
  }
  tweens_.reset();
  physics_.reset();
  current_ = previous_;
}

Engine& Engine::Get() {
  if (!current_) {
    std::fputs("rimvale: engine used before it was created\n", stderr);
    std::abort();
  }
  return *current_;
}

uint64_t Engine::Generation() { return g_generation; }

// ---- objects -------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  // Objects are appended and later erased without reordering, so the list stays in creation order.
  // The Find functions rely on this to return the oldest match.
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
  GameObject* g = objects_.back().get();
  if (parent) g->SetParent(parent, false);
  return g;
}

// Only marks: the memory stays until CollectDestroyed, so callers up the stack may still hold the
// object. A second call on the same object does nothing.
void Engine::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  // Depth-first: children are marked before their parent is gone.
  for (GameObject* ch : obj->children_) Destroy(ch);
  // Must be set before the component loop below, since SyncPhases reads this flag to decide that a
  // component is no longer live.
  obj->destroyed_ = true;
  anyDestroyed_ = true;
  tweens_->CancelAll(obj);
  input_.Forget(obj);
  for (auto& c : obj->components_) {
    sequences_.StopAll(c.get());
    SyncPhases(c.get());  // off the phase lists now: the walks need not ask about destruction
  }
}

GameObject* Engine::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->name() == name) return o.get();
  return nullptr;
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::Instantiate(const Prefab* prefab) {
  if (!prefab || !prefab->factory) return nullptr;
  return prefab->factory(*this);
}

// ---- component lifecycle -------------------------------------------------------------------

void Engine::AwakeComponent(Component* c) {
  // The flag is set before the call, so an Awake that switches its own object off and on again is
  // not run twice.
  if (c->awoken_) return;
  c->awoken_ = true;
  c->Awake();
}

// The lists are brought up to date before OnEnable, so if that hook disables the component again,
// the nested call has the last word. Enabling twice before Start queues the component twice;
// RunStarts skips the second entry by its started_ flag.
void Engine::EnableComponent(Component* c) {
  if (c->enabledCalled_) return;
  c->enabledCalled_ = true;
  if (!c->started_) pendingStart_.push_back(c);
  SyncPhases(c);
  c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  SyncPhases(c);
  c->OnDisable();
}

// Can be called at any time and as often as wanted: a list is touched only when the wanted state
// differs from the bit in listedPhases_, so a component is neither added nor removed twice. One
// whose unusedPhases_ holds only the fixed bit ends up in updates_ and lateUpdates_ while live.
void Engine::SyncPhases(Component* c) {
  const bool live = c->enabledCalled_ && c->started_ && !c->updatesPaused_ && !c->gameObject_->destroyed_;
  auto sync = [&](UpdateList& list, uint8_t phase) {
    const bool want = live && !(c->unusedPhases_ & phase);
    if (want == bool(c->listedPhases_ & phase)) return;
    if (want) {
      list.Add(c);
      c->listedPhases_ |= phase;
    } else {
      list.Remove(c);
      c->listedPhases_ &= static_cast<uint8_t>(~phase);
    }
  };
  sync(fixedUpdates_, Component::kPhaseFixed);
  sync(updates_, Component::kPhaseUpdate);
  sync(lateUpdates_, Component::kPhaseLate);
}

// The call itself may mark the phase as unused, and the component then leaves the list in the
// middle of the walk. UpdateList::ForEach therefore has to cope with removal while it runs.
template <class Fn>
void Engine::RunPhase(UpdateList& list, uint8_t phase, Fn&& call) {
  list.ForEach([&](Component* c) {
    call(c);
    if (c->unusedPhases_ & phase) SyncPhases(c);
  });
}

void Engine::RunStarts() {
  if (pendingStart_.empty()) return;
  startScratch_.clear();
  // Swapping leaves an empty queue for components enabled by a Start; they wait for the next
  // frame, and the vector being walked never grows.
  startScratch_.swap(pendingStart_);
  for (Component* c : startScratch_) {
    if (c->started_) continue;
    // Destroyed components were removed from the list when their object went away.
    if (!c->IsActiveAndEnabled()) continue;  // re-queued by its next OnEnable
    // Set before Start, so that a Start which disables and re-enables its component does not queue
    // it again.
    c->started_ = true;
    c->Start();
    SyncPhases(c);
  }
  startScratch_.clear();
}

// Walks by index because callbacks may add objects or components, which can reallocate the
// vectors. The counts taken beforehand leave the additions out, and an object destroyed or
// deactivated by its own component gets no further calls.
template <class Fn>
void Engine::ForEachLiveComponent(Fn&& fn) {
  const size_t n = std::min(frameObjectCount_, objects_.size());
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    const size_t cn = o->components_.size();
    for (size_t j = 0; j < cn && j < o->components_.size(); ++j) {
      Component* c = o->components_[j].get();
      if (!c->enabled_ || !c->started_) continue;
      fn(c);
      if (o->destroyed() || !o->activeInHierarchy()) break;
    }
  }
}

// ---- frame loop ----------------------------------------------------------------------------

void Engine::QueueApplicationPause(bool paused) { appEvents_.push_back({true, paused}); }
void Engine::QueueApplicationFocus(bool focused) { appEvents_.push_back({false, focused}); }

void Engine::SendApplicationPause(bool paused) {
  frameObjectCount_ = objects_.size();
  ForEachLiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  frameObjectCount_ = objects_.size();
  ForEachLiveComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Frame(float realSeconds) {
  // A negative time counts as 0 and a long stall is cut to kMaxFrame; the unscaled clock loses the
  // excess too.
  float dt = std::clamp(realSeconds, 0.f, Time::kMaxFrame);
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  frameObjectCount_ = objects_.size();
  audio_->Advance(time_.unscaledTime);

  input_.BeginFrame();
  if (InputModule* m = input_.inputModule()) m->Process();
  // A handler may queue further events, which this loop still delivers. Hence the index and the
  // copied entry: growth could move the vector's storage.
  for (size_t i = 0; i < appEvents_.size(); ++i) {
    AppEvent e = appEvents_[i];
    if (e.isPause)
      SendApplicationPause(e.value);
    else
      SendApplicationFocus(e.value);
  }
  appEvents_.clear();

  RunStarts();

  // Scaled time is collected, so a timeScale of 0 stops the fixed steps. With a 0.02 s step, a
  // 0.05 s frame runs two steps and carries 0.01 s over, if the step limit allows.
  fixedAccumulator_ += time_.deltaTime;
  const double step = Time::kFixedDeltaTime;
  int steps = 0;
  // A tiny tolerance keeps 0.02 s frames from skipping a step to rounding.
  while (fixedAccumulator_ + 1e-9 >= step && steps < Time::kMaxFixedStepsPerFrame) {
    time_.inFixedStep = true;
    const float frameDelta = time_.deltaTime;
    // Code reading deltaTime inside FixedUpdate or a physics callback gets the step length; the
    // frame's value is put back after each step.
    time_.deltaTime = Time::kFixedDeltaTime;
    RunPhase(fixedUpdates_, Component::kPhaseFixed, [](Component* c) { c->FixedUpdate(); });
    physics_->Step(Time::kFixedDeltaTime);
    physics_->DispatchCallbacks();
    time_.deltaTime = frameDelta;
    time_.inFixedStep = false;
    // The tolerance can leave this a hair below zero, which the next frame's time makes up.
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    ++steps;
  }
  // Only whole steps are dropped: 0.07 s left over with a 0.02 s step becomes 0.01 s. Otherwise
  // slow frames would pile up ever more steps.
  if (steps == Time::kMaxFixedStepsPerFrame && fixedAccumulator_ >= step)
    fixedAccumulator_ = std::fmod(fixedAccumulator_, step);  // drop the backlog

  RunPhase(updates_, Component::kPhaseUpdate, [](Component* c) { c->Update(); });
  // Tweens and sequences run between the two update phases, so LateUpdate sees the values they set
  // this frame.
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  sequences_.Update(time_.time);
  RunPhase(lateUpdates_, Component::kPhaseLate, [](Component* c) { c->LateUpdate(); });

  CollectDestroyed();
  if (pendingScene_ >= 0) {
    int idx = pendingScene_;
    // Cleared before loading, so a LoadScene call made by the builder is kept for the next frame.
    pendingScene_ = -1;
    DoLoadScene(idx);
  }
  ++time_.frameCount;
}

// ---- destruction and scenes ----------------------------------------------------------------

void Engine::DestroySubtreeNow(GameObject* obj) {
  // Handles this object's components only; its children carry their own mark and are met by the
  // loop in CollectDestroyed. A component that was never awoken gets no OnDestroy.
  for (auto& c : obj->components_) {
    if (c->enabledCalled_) DisableComponent(c.get());
    if (c->awoken_) c->OnDestroy();
    // Destroy stopped these already, but OnDisable or OnDestroy may have started new ones.
    sequences_.StopAll(c.get());
  }
}

void Engine::CollectDestroyed() {
  if (!anyDestroyed_) return;
  // Reset before the callbacks, so a Destroy made by one of them sets it again and leads to
  // another pass.
  anyDestroyed_ = false;
  // Callbacks first, while every object still exists; then unlink and delete.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i]->destroyed_) DestroySubtreeNow(objects_[i].get());
  // The queue holds plain pointers, so these entries must go before their components are freed.
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) { return c->gameObject()->destroyed(); }),
                      pendingStart_.end());
  // Only a surviving parent needs its child list mended; a destroyed one takes its list along.
  for (auto& o : objects_)
    if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_) o->parent_->RemoveChild(o.get());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                 objects_.end());
  // Destroying may have run OnDestroy code that destroyed more.
  if (anyDestroyed_) CollectDestroyed();
}

void Engine::AddScene(int index, std::unique_ptr<SceneBuilder> builder) {
  for (auto& [i, b] : scenes_)
    if (i == index) {
      b = std::move(builder);
      return;
    }
  scenes_.emplace_back(index, std::move(builder));
}

void Engine::LoadScene(int index) { pendingScene_ = index; }

void Engine::LoadSceneNow(int index) { DoLoadScene(index); }

// An unknown index is logged and leaves the current scene untouched.
void Engine::DoLoadScene(int index) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [index](const auto& s) { return s.first == index; });
  if (it == scenes_.end()) {
    log::Error("no scene with build index {}", index);
    return;
  }
  unloadingScene_ = true;
  // Top-level objects are enough, as Destroy takes the subtree and the keep flag is read from the
  // root.
  for (auto& o : objects_)
    if (!o->parent() && !o->dontDestroyOnLoad()) Destroy(o.get());
  CollectDestroyed();
  ++sceneLoads_;
  // What outlived the scene lets go of it; then the scene's own state goes.
  for (size_t i = 0; i < objects_.size(); ++i)
    for (size_t k = 0; k < objects_[i]->components_.size(); ++k)
      if (Component* c = objects_[i]->components_[k].get(); c->awoken_ && !objects_[i]->destroyed_) c->OnSceneUnloaded();
  CollectDestroyed();
  // Cleared after the unload callbacks, which may still use this state, and before Build, so the
  // new scene starts with fresh entries.
  sceneState_.clear();
  unloadingScene_ = false;
  activeScene_ = index;
  log::Info("loading scene {}", index);
  it->second->Build(*this);
}

// Null and repeated additions are ignored. The order is read only here, so a changed overlayOrder
// takes effect when an overlay is next added.
void Engine::AddOverlay(OverlayDrawable* d) {
  if (!d || std::find(overlays_.begin(), overlays_.end(), d) != overlays_.end()) return;
  overlays_.push_back(d);
  std::stable_sort(overlays_.begin(), overlays_.end(), [](OverlayDrawable* a, OverlayDrawable* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
}

void Engine::RemoveOverlay(OverlayDrawable* d) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), d), overlays_.end());
}

// A null backend is ignored, so audio() always has one to return.
void Engine::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  if (backend) audio_ = std::move(backend);
}

}  // namespace rv
