#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "tools/drive/ArcadeBots.h"
#include "tools/drive/ArcadePilot.h"
#include "tools/drive/ShotLab.h"
#include "engine/core/Math.h"

namespace rv {
class Engine;
class GameObject;
}  // namespace rv
class MiniGameScene;
class FDGamesceneInstance;

namespace rv::basketball {

/// How the bot plays.
struct AutoplayDef {
  /// 0: plays from the first frame (--autoplay). Otherwise an attract mode: it starts after
  /// this many seconds on the title screen without player input (never over the privacy
  /// panel, which waits for the person), and stops at the next input. Its play is a demo:
  /// the preference store runs a trial, no scores are posted, and when it stops the scene is
  /// loaded afresh from the untouched progress.
  float startAfterIdleSeconds = 0.f;
  /// Frames between a shot's outcome (a ball ready again) and the next press.
  int pauseFrames = 24;
  /// The hold when the table has no window for the line being played (seconds).
  float fallbackHoldSeconds = 1.1f;
};

/// Plays the current basketball mode (or the bundled mini-game on screen, as that game's
/// BotMove says) through the real input path: every frame, before the
/// engine's frame, it queues pointer events into engine.input() as a player's finger would.
/// It accepts the privacy panel, closes advertisements and screens that cover the game,
/// starts runs from the title, restarts after a shoot-out's scoreboard, and throws each ball
/// with the hold the shot checker found best for the line being played: the middle of the
/// widest window of the checker's report (`rimvale --check-shots`, kept as the text resource
/// "shot_windows"). Holds a copy of that table; reaches the game through the scene's
/// RunReport (RunReport::Current()), looked up every frame.
class Autoplay {
 public:
  explicit Autoplay(AutoplayDef def = {});

  /// Reads the checker's report from `engine`'s resources ("shot_windows"). Called by the
  /// first BeforeFrame when not called before; a missing report leaves the fallback hold.
  void LoadHolds(Engine& engine);
  /// Reads the checker's report from its text; returns one message per line that could not
  /// be read (see ParseReport), naming `source`.
  std::vector<std::string> LoadHoldsFromText(std::string_view text, std::string_view source = "shot_windows");
  /// The hold the bot uses for `line`, in frames of 1/60 s; nothing when the report has no
  /// window for it that meets the playability rule.
  std::optional<int> HoldFramesFor(const ShotLine& line) const;

  /// Feeds this frame's input. Call once per frame, before Engine::Frame.
  void BeforeFrame(Engine& engine);
  /// The player touched the game (attract mode): the bot stops and the title comes back.
  void OnPlayerInput();

  bool playing() const { return playing_; }
  /// Playing as the attract mode (not as --autoplay).
  bool attracting() const { return playing_ && def_.startAfterIdleSeconds > 0.f; }
  /// Balls thrown so far.
  int shots() const { return shots_; }

 private:
  bool Dismiss(Engine& engine);
  void BeginAttract(Engine& engine);
  void EndAttract(Engine& engine);
  bool Tap(Engine& engine, const char* name);
  void Press(Engine& engine, Vec2 at, int holdFrames);
  /// The mini-game on screen: its control pressed, tapped or held as the game's BotMove says.
  void PlayMiniGame(Engine& engine, const MiniGameScene& mini);
  /// The pilot of the current mode, made again when the mode changes (nullptr: aim balls).
  ArcadePilot* PilotOf(const FDGamesceneInstance* mode);

  AutoplayDef def_;
  std::map<std::pair<int32_t, int32_t>, int> holds_;
  bool loaded_ = false;
  bool playing_ = false;
  bool stopRequested_ = false;
  double idleSeconds_ = 0;
  int holdLeft_ = -1;       // frames until the release of the press in progress
  bool miniHold_ = false;   // a mini-game's control is held until the game says let go
  bool tapUp_ = false;      // a tap went down last frame
  Vec2 pointer_{};
  int cooldown_ = 0;
  int shots_ = 0;
  bool warnedFallback_ = false;
  LanderBot lander_;
  LevelBot level_;
  std::unique_ptr<ArcadePilot> pilot_;
  const FDGamesceneInstance* pilotMode_ = nullptr;
  bool pilotPress_ = false;  // the press in progress is the pilot's: no pause after it
};

}  // namespace rv::basketball
