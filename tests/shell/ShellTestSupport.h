#pragma once
// A game scene built from the real shell scene data around small test modes, driven one
// headless frame at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/ZGameMgr.h"
#include "platform/desktop/DesktopAdsSdk.h"
#include "platform/interfaces/OutsideRecord.h"
#include "scene/shell/ShellScene.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "services/OutsideServices.h"

namespace shelltest {

/// A mode that records which hooks ran, in order, and deactivates itself on unload;
/// `onHook`, when set, is told each hook's name as it runs (the continue's too).
struct TestMode : FDGamesceneInstance {
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onHook;
  int updates = 0;
  void Gamescene_Update() override { ++updates; }
  void Gamescene_ButtonDown() override { Note("down"); }
  void Gamescene_ButtonUp() override { Note("up"); }
  void Gamescene_Die() override { Note("die"); }
  void Gamescene_Score() override { Note("score"); }
  void Gamescene_Setuplevel(bool hard) override { Note(hard ? "setup" : "setup-soft"); }
  void Gamescene_Unloadlevel() override {
    Note("unload");
    gameObject()->SetActive(false);
  }
  void Gamescene_Continue() override {
    if (onHook) onHook("continue");
  }
  void Note(const std::string& hook) {
    calls.push_back(hook);
    if (onHook) onHook(hook);
  }
  int Count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

struct ModeSpec {
  std::string name;
  GAME_TYPE type = GAME_TYPE::ENDLESS;
};

/// One run of the game: an engine whose preference store lives in `dir` (a fresh in-memory
/// store without one), the game manager and the shell around the given modes.
struct Game {
  rv::Engine engine;
  ZGameMgr* mgr = nullptr;
  GameScene* game = nullptr;
  std::vector<TestMode*> modes;

  /// `consent`: the privacy panel was accepted before (it would cover the screen otherwise).
  explicit Game(const std::vector<ModeSpec>& specs, const std::filesystem::path& dir = {}, bool consent = true) {
    rv::platform::OutsideRecord::Get().Clear();
    if (!dir.empty()) engine.prefs().Open(dir);
    if (consent && !engine.prefs().HasKey("PrivacyOk")) engine.prefs().SetInt("PrivacyOk", 1);
    mgr = engine.CreateObject("GameMgr")->AddComponent<ZGameMgr>();
    mgr->m_services = &OutsideServices::Get();
    rv::scene::ShellDef def;
    for (const ModeSpec& s : specs) {
      rv::GameObject* g = engine.CreateObject(s.name);
      auto* m = g->AddComponent<TestMode>();
      m->GameName = s.name;
      m->GameType = s.type;
      modes.push_back(m);
      def.modes.push_back(m);
    }
    game = rv::scene::BuildShell(engine, def).game;
  }

  void Frame() { engine.Frame(1.f / 60); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Frames until `seconds` of game time have passed.
  void Run(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }
  void BackKey() {
    engine.input().Queue({rv::InputEvent::Type::BackKey, {}});
    Frame();
  }
  /// Title -> a run of the current mode, ready for the first press.
  void StartRun() {
    Frame();
    game->StartGame();
    Frame();
  }
  rv::PrefStore& prefs() { return engine.prefs(); }
  TestMode& mode() { return *static_cast<TestMode*>(game->m_scriptGamesceneInstance); }

  static int CountCalls(const std::string& prefix) {
    int n = 0;
    for (const auto& e : rv::platform::OutsideRecord::Get().entries()) n += e.call.rfind(prefix, 0) == 0;
    return n;
  }
};

/// Marks the debug log; LogSince then reads only what came after the mark.
struct LogMark {
  std::string mark;
  LogMark() {
    static int marks = 0;
    mark = "shell test mark " + std::to_string(++marks);
    rv::log::Info("{}", mark);
  }
  /// Lines after the mark that contain `text`.
  int Count(const std::string& text) const {
    int n = 0;
    bool after = false;
    for (const auto& l : rv::log::Recent(200)) {
      if (l.text == mark) after = true;
      else if (after && l.text.find(text) != std::string::npos) ++n;
    }
    return n;
  }
};

}  // namespace shelltest
