#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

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
      rv::log::Warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                    TypeName());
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
        rv::log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it.");
        return s.instance;
      }
      if (!s.instance) {
        rv::GameObject* obj = engine.CreateObject("(singleton) " + TypeName());
        s.instance = obj->AddComponent<T>();
        obj->SetDontDestroyOnLoad(true);
        rv::log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
                      TypeName(), obj->name());
      } else {
        rv::log::Info("[Singleton] Using instance already created: {}", s.instance->gameObject()->name());
      }
      s.kept = s.instance->gameObject()->dontDestroyOnLoad();
      s.scene = running.sceneLoads();
    }
    return s.instance;
  }

  /// The T this run already has, without searching or creating; nullptr when none.
  static T* Existing() {
    State& s = StateForRun();
    const rv::Engine* running = rv::Engine::TryGet();
    if (s.instance && !s.kept && (!running || s.scene != running->sceneLoads())) s.instance = nullptr;
    return s.instance;
  }

  /// The class-wide flag: true once a T was destroyed in this run.
  static bool applicationIsQuitting() { return StateForRun().applicationIsQuitting; }

  /// The type's name as written in messages.
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
  }

  /// A manager placed in a scene that goes down with the scene leaves the type usable: the
  /// next scene brings its own. Any other end is final for the run.
  void OnDestroy() override {
    State& s = StateForRun();
    if (!engine().unloadingScene() || gameObject()->dontDestroyOnLoad()) s.applicationIsQuitting = true;
    if (s.instance == static_cast<T*>(this)) s.instance = nullptr;
  }

 private:
  struct State {
    uint64_t generation = 0;
    T* instance = nullptr;
    bool applicationIsQuitting = false;
    bool kept = false;    // the instance's object survives scene loads
    uint64_t scene = 0;   // the engine's scene load the instance was found in
  };
  static State& StateForRun() {
    static State s;
    if (s.generation != rv::Engine::Generation()) s = State{rv::Engine::Generation()};
    return s;
  }
  // The lock object is made when the type is first used and lives for the process.
  static std::mutex& Lock() {
    static std::mutex m;
    return m;
  }
};
