#pragma once
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zsingleton {
// The messages and the name lookup live in ZSingleton.cpp so that this header, included by
// every manager, pulls in neither the logger nor the ABI's demangler.
void WarnQuitting(const std::string& type);
void ErrorSeveral();
void InfoCreated(const std::string& type, const std::string& object);
void InfoFound(const std::string& object);
/// The readable name of a mangled type name; the mangled one when it cannot be demangled.
std::string Demangle(const char* mangled);
}  // namespace zsingleton

/// Base of the managers that exist once per run and are found or created on demand.
/// T derives from ZSingleton<T>. The class-wide state belongs to the current Engine: a new
/// Engine (a new run, or a new test) starts it afresh. One placed in a scene belongs to that
/// scene: after a scene load the new scene's one is found.
template <class T>
class ZSingleton : public rv::Component {
 public:
  /// The one T of the scene, found on first use or created on an object named
  /// "(singleton) " + T's name that survives scene loads. nullptr once a T was destroyed in
  /// this run. Not owned by the caller: the manager belongs to its object, which the engine owns.
  static T* Instance() {
    State& s = StateForRun();
    if (s.applicationIsQuitting) {
      zsingleton::WarnQuitting(TypeName());
      return nullptr;
    }
    std::lock_guard<std::mutex> lock(Lock());
    rv::Engine& running = rv::Engine::Get();
    // One placed in a scene went with it (destroyed or not yet told): the next scene's counts.
    if (s.instance && !s.kept && s.scene != running.sceneLoads()) s.instance = nullptr;
    if (!s.instance) {
      rv::Engine& engine = rv::Engine::Get();
      s.instance = engine.template FindObjectOfType<T>();
      std::vector<T*> all;
      engine.template FindObjectsOfType<T>(all);
      if (all.size() > 1) {
        zsingleton::ErrorSeveral();
        return s.instance;
      }
      if (!s.instance) {
        rv::GameObject* obj = engine.CreateObject("(singleton) " + TypeName());
        s.instance = obj->AddComponent<T>();
        obj->SetDontDestroyOnLoad(true);
        zsingleton::InfoCreated(TypeName(), obj->name());
      } else {
        zsingleton::InfoFound(s.instance->gameObject()->name());
      }
      s.kept = s.instance->gameObject()->dontDestroyOnLoad();
      s.scene = running.sceneLoads();
    }
    return s.instance;
  }

  /// The T this run already has, without searching or creating; nullptr when none.
  static T* Existing() {
    rv::Engine* running = rv::Engine::TryGet();
    if (!running) return nullptr;
    State& s = running->RunState<State>();
    if (s.instance && !s.kept && s.scene != running->sceneLoads()) s.instance = nullptr;
    return s.instance;
  }

  /// The class-wide flag: true once a T was destroyed in this run (false with no run).
  static bool applicationIsQuitting() {
    rv::Engine* running = rv::Engine::TryGet();
    return running && running->RunState<State>().applicationIsQuitting;
  }

  /// The type's name as written in messages.
  static std::string TypeName() { return zsingleton::Demangle(typeid(T).name()); }

  /// A manager placed in a scene that goes down with the scene leaves the type usable: the
  /// next scene brings its own. Any other end is final for the run.
  void OnDestroy() override {
    State& s = engine().template RunState<State>();
    if (!engine().unloadingScene() || gameObject()->dontDestroyOnLoad()) s.applicationIsQuitting = true;
    if (s.instance == static_cast<T*>(this)) s.instance = nullptr;
  }

 private:
  // The class-wide state belongs to the running Engine's run.
  struct State {
    T* instance = nullptr;
    bool applicationIsQuitting = false;
    bool kept = false;    // the instance's object survives scene loads
    uint64_t scene = 0;   // the engine's scene load the instance was found in
  };
  static State& StateForRun() { return rv::Engine::Get().RunState<State>(); }
  // The lock object is made when the type is first used and lives for the process.
  static std::mutex& Lock() {
    static std::mutex m;
    return m;
  }
};
