#include "tools/drive/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "arcade/FDGamesceneLevel.h"
#include "arcade/FDRocketLander.h"
#include "basketball/modes/ModeShotState.h"
#include "foundation/PrefKeys.h"
#include "tools/drive/ShotChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "minigames/MiniGameScene.h"
#include "shell/RunReport.h"

namespace keys = rv::game::keys;

namespace rv::basketball {

namespace {
// Screens and advertisements that cover the game, by the name of the control that closes
// them, tried in this order.
constexpr const char* kDismissals[] = {
    "btn_ad_close", "btn_video_skip", "btn_services_close", "btn_leaderboard_close", "btn_achievements_close",
    "btn_share_close", "btn_credits_close", "btn_modes_close", "btn_unlock_play", "btn_unlock_close", "btn_restart",
    "btn_continue_skip",  // the continue offer of a lost run is turned down
    // The gift a finished run offers: opened when the coins are there (a player would), else
    // the shop it falls back to is closed.
    "btn_shop_unlock", "btn_shop_close",
};

// The centre of `obj` on screen when the pointer would land on it there (shown, on top and
// interactable); nothing otherwise.
std::optional<Vec2> TapPoint(Engine& engine, const GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return std::nullopt;
  const auto* rt = obj->GetComponent<RectTransform>();
  if (!rt) return std::nullopt;
  if (const auto* sel = obj->GetComponent<Selectable>(); sel && !sel->interactable()) return std::nullopt;
  const Vec2 c = rt->ScreenRect().Center();
  const Raycaster* rc = engine.input().raycaster();
  if (!rc) return std::nullopt;
  for (const GameObject* hit = rc->Raycast(c); hit; hit = hit->parent())
    if (hit == obj) return c;
  return std::nullopt;
}
}  // namespace

Autoplay::Autoplay(AutoplayDef def) : def_(def) { playing_ = def_.startAfterIdleSeconds <= 0.f; }

std::vector<std::string> Autoplay::LoadHoldsFromText(std::string_view text, std::string_view source) {
  holds_.clear();
  std::vector<std::string> errors;
  for (const LineResult& r : ParseReport(text, source, &errors))
    if (std::optional<HoldWindow> w = BestWindow(r.windows)) holds_[{r.line.mode, r.line.level}] = w->centreFrame();
  loaded_ = true;
  return errors;
}

void Autoplay::LoadHolds(Engine& engine) {
  if (std::optional<std::string> text = engine.resources().LoadText("shot_windows")) {
    // A line that cannot be read leaves its shots to the fallback hold; the rest still count.
    for (const std::string& error : LoadHoldsFromText(*text, "shot_windows")) log::Error("autoplay: {}", error);
  } else {
    log::Warn("autoplay: no shot_windows resource; every shot is held {} s", def_.fallbackHoldSeconds);
    loaded_ = true;
  }
}

std::optional<int> Autoplay::HoldFramesFor(const ShotLine& line) const {
  auto it = holds_.find({line.mode, line.level});
  if (it == holds_.end()) return std::nullopt;
  return it->second;
}

void Autoplay::BeginAttract(Engine& engine) {
  if (!engine.prefs().BeginTrial()) {
    idleSeconds_ = 0;  // progress could not be made safe first: no demo now, try later
    log::Warn("autoplay: attract mode skipped, the progress could not be saved first");
    return;
  }
  if (RunReport* game = RunReport::Current()) game->BeginDemo();
  playing_ = true;
  log::Info("autoplay: attract mode starts");
}

void Autoplay::EndAttract(Engine& engine) {
  playing_ = false;
  idleSeconds_ = 0;
  engine.prefs().EndTrial();
  // Every object reads its state from the progress again: nothing of the demo stays.
  engine.LoadScene(engine.activeSceneIndex());
  log::Info("autoplay: attract mode ends");
}

void Autoplay::OnPlayerInput() {
  idleSeconds_ = 0;
  if (def_.startAfterIdleSeconds > 0.f && playing_) stopRequested_ = true;
}

bool Autoplay::Tap(Engine& engine, const char* name) {
  std::optional<Vec2> at = TapPoint(engine, engine.Find(name));
  if (!at) return false;
  engine.input().Queue({InputEvent::Type::PointerDown, *at});
  pointer_ = *at;
  tapUp_ = true;
  return true;
}

void Autoplay::Press(Engine& engine, Vec2 at, int holdFrames) {
  engine.input().Queue({InputEvent::Type::PointerDown, at});
  pointer_ = at;
  // Released `holdFrames` frames after the press, as the checker holds.
  holdLeft_ = std::max(holdFrames, 1) - 1;
  ++shots_;
}

void Autoplay::PlayMiniGame(Engine& engine, const MiniGameScene& mini) {
  const MiniGameBotMove move = mini.BotMove();
  switch (move.kind) {
    case MiniGameBotMove::Kind::Press:
      if (std::optional<Vec2> at = move.at ? move.at : TapPoint(engine, engine.Find(move.control))) {
        engine.input().Queue({InputEvent::Type::PointerDown, *at});
        pointer_ = *at;
        miniHold_ = true;
        ++shots_;
      }
      break;
    case MiniGameBotMove::Kind::Tap: Tap(engine, move.control.c_str()); break;
    case MiniGameBotMove::Kind::Move:
    case MiniGameBotMove::Kind::Release:
    case MiniGameBotMove::Kind::Wait: break;
  }
}

bool Autoplay::Dismiss(Engine& engine) {
  // The privacy panel: tick the box, then confirm.
  if (GameObject* box = engine.Find("toggle_privacy")) {
    const auto* toggle = box->GetComponent<Toggle>();
    if (toggle && !toggle->isOn() && Tap(engine, "toggle_privacy")) return true;
    if (Tap(engine, "btn_privacy_ok")) return true;
  }
  for (const char* name : kDismissals)
    if (Tap(engine, name)) return true;
  return false;
}

void Autoplay::BeforeFrame(Engine& engine) {
  if (!loaded_) LoadHolds(engine);
  Input& in = engine.input();
  // The scene's run: looked up every frame, since the attract mode's end loads the scene again.
  RunReport* game = RunReport::Current();
  if (stopRequested_) {
    // The player took over: let go of the finger and hand back the title screen.
    stopRequested_ = false;
    if (holdLeft_ >= 0 || tapUp_) in.Queue({InputEvent::Type::PointerUp, pointer_});
    holdLeft_ = -1;
    tapUp_ = false;
    EndAttract(engine);
    return;
  }
  // A mini-game's press ends when the game says so (its gauge, its aim).
  if (miniHold_) {
    MiniGameScene* mini = MiniGameScene::Shown(engine);
    // Drag while told to; let go when told to, and when the game still asks for a press
    // (this one did not take).
    const MiniGameBotMove move = mini ? mini->BotMove() : MiniGameBotMove{MiniGameBotMove::Kind::Release, {}, {}};
    if (move.kind == MiniGameBotMove::Kind::Move && move.at) {
      in.Queue({InputEvent::Type::PointerMove, *move.at});
      pointer_ = *move.at;
    } else if (move.kind != MiniGameBotMove::Kind::Wait) {
      in.Queue({InputEvent::Type::PointerUp, pointer_});
      miniHold_ = false;
      cooldown_ = def_.pauseFrames / 2;
    }
    return;
  }
  // A press or a tap in progress ends first, wherever the game is.
  if (holdLeft_ >= 0) {
    if (holdLeft_-- == 0) {
      in.Queue({InputEvent::Type::PointerUp, pointer_});
      holdLeft_ = -1;
      cooldown_ = pilotPress_ ? 0 : def_.pauseFrames;
      pilotPress_ = false;
    }
    return;
  }
  if (tapUp_) {
    in.Queue({InputEvent::Type::PointerUp, pointer_});
    tapUp_ = false;
    cooldown_ = def_.pauseFrames / 2;
    return;
  }
  if (!playing_) {
    // Consent is the person's to give: the privacy panel holds the attract mode back.
    // A mini-game on screen is being played by the person, not idling on the title.
    const bool onTitle = game && game->State() == GAME_STATE::TITLE_SCREEN && !engine.Find("toggle_privacy") &&
                         engine.prefs().HasKey(keys::kPrivacyOk) && !MiniGameScene::Shown(engine);
    idleSeconds_ = onTitle ? idleSeconds_ + engine.time().unscaledDeltaTime : 0;
    if (idleSeconds_ < def_.startAfterIdleSeconds) return;
    BeginAttract(engine);
    if (!playing_) return;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  if (!game) return;
  if (Dismiss(engine)) return;
  if (MiniGameScene* mini = MiniGameScene::Shown(engine)) {
    PlayMiniGame(engine, *mini);
    return;
  }
  if (game->State() == GAME_STATE::TITLE_SCREEN) {
    Tap(engine, "btn_play");
    return;
  }
  const bool inRun = game->State() == GAME_STATE::IDLE || game->State() == GAME_STATE::SHOOT;
  FDGamesceneInstance* mode = game->CurrentModeInstance();
  if (auto* lander = dynamic_cast<FDRocketLander*>(mode)) {
    if (inRun) {
      lander_.BeforeFrame(engine, *lander, in.playAreaPoint());
    } else if (lander_.pressed()) {
      lander_.BeforeFrame(engine, *lander, in.playAreaPoint());  // lets go of a wreck
      lander_.Reset();
    }
    return;
  }
  if (!inRun) return;
  if (auto* level = dynamic_cast<FDGamesceneLevel*>(mode)) {
    if (level_.BeforeFrame(engine, *level, in.playAreaPoint())) ++shots_;
    return;
  }
  // An arcade mode is flown by its pilot, frame by frame.
  if (ArcadePilot* pilot = PilotOf(mode)) {
    if (std::optional<PilotPress> press = pilot->Next(engine, *mode)) {
      Press(engine, press->at.value_or(in.playAreaPoint()), press->holdFrames);
      pilotPress_ = true;
    }
    return;
  }
  if (!ReadyForPress(mode)) return;
  std::optional<ShotLine> line = CurrentShotLine(*game);
  std::optional<int> hold = line ? HoldFramesFor(*line) : std::nullopt;
  if (!hold) {
    if (!warnedFallback_) {
      log::Warn("autoplay: no scoring window known for mode {} level {}; holding {} s", line ? line->mode : -1,
                line ? line->level : -1, def_.fallbackHoldSeconds);
      warnedFallback_ = true;
    }
    hold = static_cast<int>(std::lround(def_.fallbackHoldSeconds * 60.f));
  }
  Press(engine, in.playAreaPoint(), *hold);
}

ArcadePilot* Autoplay::PilotOf(const FDGamesceneInstance* mode) {
  if (mode != pilotMode_) {
    pilotMode_ = mode;
    pilot_ = PilotFor(mode);
  }
  return pilot_.get();
}

}  // namespace rv::basketball
