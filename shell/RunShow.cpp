#include "shell/RunShow.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "foundation/ModePosition.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZObjectMgr.h"
#include "platform/interfaces/OutsideRecord.h"
#include "services/ZAnalytics.h"
#include "services/ZCrossPromo.h"
#include "services/ZRewardsMgr.h"
#include "shell/ContinueOffer.h"
#include "shell/CourtDirector.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/InterstitialPacer.h"
#include "shell/ModeCarousel.h"
#include "shell/RunFlow.h"
#include "shell/RunMessage.h"
#include "shell/RunResultsCard.h"
#include "shell/SceneWiring.h"
#include "shell/ScoreBoard.h"
#include "shell/Shown.h"

using shell::IsShown;
using shell::SetShown;

namespace {
constexpr float kCrowdCheer = 0.1f;  // seconds per crowd frame right after a score
constexpr float kCrowdRest = 1.f;
constexpr float kCrowdCalmDelay = 1.f;  // seconds from a score until the crowd calms down
constexpr float kScoreVolume = 0.5f;
constexpr int32_t kTutorialBestLimit = 4;  // the tutorial shows while the best is at most this
// The two timed shoot-outs bring their own background bed: the camera's stays silent there.
constexpr int32_t kShootOutMode = rv::game::kShootOut;
constexpr int32_t kThreePointShootOutMode = rv::game::kThreePointShootOut;
constexpr int32_t kTutorialBannerMode = rv::game::kLevelMode;

std::string ModeName(int32_t position) { return "mode" + std::to_string(position); }

void EnableCameraAudio(bool on) {
  if (!ZCameraMgr::instance) return;
  if (rv::AudioSource* src = ZCameraMgr::instance->audioSource()) src->SetEnabled(on);
}
}  // namespace

// The mode is read again at every hook: what one hook does may change the current mode.
FDGamesceneInstance* RunShow::Mode() const { return p_.modes.current; }

bool RunShow::OnTitle() const { return IsShown(titleGroup); }

void RunShow::Press() {
  if (!p_.flow.TakesPresses()) return;
  p_.card.Hide();
  if (Mode()) Mode()->Gamescene_ButtonDown();
  SetShown(topBar, false);
  ZCrossPromo::Instance()->ShowCrossPromo(false);
  SetShown(tutorialText, false);
  SetShown(tutorialBanner, false);
  if (best && IsShown(best->gameObject())) {
    SetShown(earned, false);
    SetShown(noInternet, false);
  }
  SetShown(p_.offer.watchVideo, false);
  if (!buttons.empty()) SetShown(buttons[0], false);
  // The continued run's first press: the tag under the score is the run's again.
  if (p_.offer.continued && tag) tag->text = "SCORE";
  p_.flow.state = GAME_STATE::SHOOT;
}

void RunShow::Score(int32_t value, bool initial) {
  RunFlow& flow = p_.flow;
  p_.board.Show(flow.Score(value, p_.modes.LevelBased()));
  if (initial && Mode()) Mode()->UpdateScore(flow.score, false);
  if (Mode()) Mode()->Gamescene_Score();
  RefreshBest();
  p_.stage.AddCoins(1, false);

  ZAudioMgr* audio = ZAudioMgr::Instance();
  if (value >= 2) {
    if (audio) audio->PlaySFXVolume(specialScoreSound, kScoreVolume);
    rv::platform::OutsideRecord::Get().Add("device.vibrate");
  } else if (audio) {
    audio->PlaySFXVolume(scoreSound, kScoreVolume);
  }

  CourtDirector* court = p_.wiring.court;
  if (court) court->AnimateCrowd(kCrowdCheer);
  if (p_.board.score) {
    // The calm-down is a timer on the score text, restarted by every score.
    rv::GameObject* t = p_.board.score->gameObject();
    rv::TweenSystem& tweens = t->engine().tweens();
    tweens.CancelAll(t);
    tweens.Scale(t, t->transform().localScale(), kCrowdCalmDelay).SetOnComplete([this] {
      if (p_.wiring.court) p_.wiring.court->AnimateCrowd(kCrowdRest);
    });
  }
  if (p_.modes.LevelBased()) Success();
}

void RunShow::Success() {
  RunFlow& flow = p_.flow;
  if (flow.InResults()) return;
  p_.pacer.CountRun();
  p_.stage.PostToLeaderboard(p_.modes.Best());
  // The win message reads the attempts, so it comes before they go back to 0.
  p_.message.Win(p_.stage.Holder().engine(), p_.modes.Attempts());
  if (Mode()) Mode()->UpdateAttempts(0);
  flow.After(p_.stage.Holder(), kSuccessPause, TransitionStep::SetupLevel);
  flow.state = GAME_STATE::RESULTS;
  if (Mode() && p_.modes.Best() < flow.score) {
    Mode()->UpdateScore(flow.score, false);
    flow.level = flow.score;
    p_.stage.PostToLeaderboard(p_.modes.Best());
  }
}

void RunShow::Die() {
  RunFlow& flow = p_.flow;
  if (!flow.CanDie()) return;
  SetShown(miss, true);
  SetShown(p_.offer.watchVideo, false);
  const std::string modeName = ModeName(p_.modes.position);
  ZAnalytics::Instance()->SendLevelFail(modeName, flow.level, flow.score);
  p_.message.Miss(p_.stage.Holder().engine());
  p_.message.Show(true);
  if (Mode()) Mode()->Gamescene_Die();
  if (ZCameraMgr::instance) ZCameraMgr::instance->DoShake();
  flow.Died();
  p_.stage.BankCoins();
  ZAnalytics::Instance()->SendEarnCoinsEvent(modeName, flow.level - flow.score);
  p_.pacer.CountRun();
  if (Mode()) Mode()->UpdateAttempts(1);
  // A lost run of an endless mode shows its card.
  if (!p_.modes.LevelBased()) p_.card.Show(flow.score, p_.modes.Best());
  // An offered continue waits for the player's answer (or its time) before the results step.
  const bool offered = p_.offer.Offer(p_.modes.LevelBased(), flow.score, flow.demo);
  flow.After(p_.stage.Holder(), offered ? kContinueOfferSeconds : kDeathPause, TransitionStep::ShowResults);
}

void RunShow::SetUp() {
  RunFlow& flow = p_.flow;
  const int32_t position = p_.modes.position;
  p_.stage.FreeBalls();

  FDGamesceneInstance* mode = Mode();
  if (mode) mode->gameObject()->SetActive(true);
  if (p_.wiring.court) p_.wiring.court->SetupCourt(position);
  if (modeName && mode) modeName->text = mode->GameName;
  RefreshMode();

  flow.unlocking = false;
  p_.card.NewRun(p_.modes.Best());
  p_.offer.NewRun();
  p_.offer.Hide();
  p_.card.KeepWayHome();
  p_.message.Show(false);
  if (!buttons.empty()) SetShown(buttons[0], false);
  SetShown(miss, false);
  SetShown(readyUnlock, false);
  SetShown(box, false);
  p_.stage.ShowCoinCounter();
  SetShown(p_.board.group, true);
  SetShown(topBar, true);
  PlayButtonSound();

  const int32_t attempts = p_.modes.Attempts();
  if (tries) tries->text = "TRIES " + std::to_string(attempts);
  ZAnalytics::Instance()->SendLevelStart(ModeName(position), flow.level, flow.attempts);
  p_.stage.Holder().engine().prefs().Flush();

  flow.state = GAME_STATE::IDLE;
  if (mode) mode->Gamescene_Setuplevel(true);
  if (p_.board.shadow) SetShown(p_.board.shadow->gameObject(), true);

  rv::GameObject* triesShown = tries ? tries->gameObject() : nullptr;
  if (OnTitle()) {
    SetShown(tutorialText, false);
    SetShown(tutorialBanner, false);
    SetShown(creditsButton, true);
    ShowRunButtons(false);
    // A mode changed on the title keeps the title's framing, not the one its set-up chose.
    p_.stage.PlaceCamera(p_.wiring.titleCamera);
    SetShown(triesShown, false);
  } else {
    const int32_t bestScore = p_.modes.Best();
    SetShown(tutorialText, bestScore <= kTutorialBestLimit && (!mode || mode->UsesShotTutorial()));
    SetShown(tutorialBanner, bestScore <= kTutorialBestLimit && position == kTutorialBannerMode);
    SetShown(creditsButton, false);
    SetShown(triesShown, attempts >= 1);
    ShowRunButtons(true);
  }
  RefreshBest();
  p_.board.Show(flow.level);
  rv::log::Debug("run set up: mode {} level {} attempts {}", position, flow.level, attempts);
  EnableCameraAudio(position != kShootOutMode && position != kThreePointShootOutMode);
}

void RunShow::Start() {
  SetShown(titleGroup, false);
  shell::SwitchScreen("GameScene", titleButtons, false);
  ShowRunButtons(true);
  SetShown(creditsButton, false);
  p_.flow.state = GAME_STATE::IDLE;
  SetUp();
}

void RunShow::Title() {
  p_.flow.Cancel(p_.stage.Holder());
  // Leaving the run ends its pause: the title never sits frozen under the pause panel.
  if (ZGameMgr* mgr = ZGameMgr::instance; mgr && mgr->isPause) mgr->Resume();
  // The whole title pose, not its size alone: a run's framing left in place moves the hoop
  // under the mode arrows and the banners over the logo.
  p_.stage.PlaceCamera(p_.wiring.titleCamera);
  PlayButtonSound();
  SetShown(titleGroup, true);
  shell::SwitchScreen("HomeScene", titleButtons, true);
  ZObjectMgr::Instance()->ResetAll();
  SetShown(tutorialBanner, false);
  ShowRunButtons(false);
  SetShown(topBar, true);
  SetShown(creditsButton, true);
  SetShown(tutorialText, false);
  p_.flow.state = GAME_STATE::TITLE_SCREEN;
  if (Mode()) Mode()->Gamescene_Unloadlevel();
  p_.message.Show(false);
  // Nothing of the last run stays on the title: its miss, its tries, its results and offer.
  SetShown(miss, false);
  if (tries) SetShown(tries->gameObject(), false);
  HideResults();
  RefreshBest();
  // The board shows the mode's best under its tag, as at start, not the last run's score.
  p_.board.Show(p_.modes.Best());
  ResetTag();
  ZCrossPromo::Instance()->ShowCrossPromo(false);
  if (ZRewardsMgr::instance) SetShown(ZRewardsMgr::instance->m_objectButtons, false);
}

void RunShow::Continue() {
  ZObjectMgr::Instance()->ResetAll();
  p_.offer.continued = true;
  HideResults();
  p_.message.Show(false);
  if (!buttons.empty()) SetShown(buttons[0], true);
  if (tag) tag->text = "Continue";
  p_.board.Show(p_.flow.level);
  SetShown(miss, false);
  p_.stage.ShowCoinCounter();
  PlayButtonSound();
  ZAnalytics::Instance()->SendSkipComplete();
  p_.flow.state = GAME_STATE::START;
  if (Mode()) Mode()->Gamescene_Continue();
}

void RunShow::BeginDemo() {
  p_.flow.demo = true;
  SetShown(demoBanner, true);
  ShowRunButtons(false);
}

void RunShow::RefreshMode() {
  p_.flow.SetUp(p_.modes.Best());
  ResetTag();
}

const char* RunShow::Tag() const { return p_.modes.LevelBased() ? "LEVEL" : "BEST"; }

void RunShow::ResetTag() const {
  if (tag) tag->text = Tag();
}

void RunShow::RefreshBest() const {
  if (!best) return;
  const bool shown = !OnTitle() && p_.flow.state != GAME_STATE::TITLE_SCREEN;
  SetShown(best->gameObject(), shown);
  if (shown) best->text = std::string(Tag()) + " " + std::to_string(p_.modes.Best());
}

void RunShow::PlayClip(const rv::AudioClip* clip) {
  if (!clip) return;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}

void RunShow::ShowRunButtons(bool on) const {
  // A demo is not the player's run: nothing in it to go home from or to pause.
  SetShown(homeButton, on && !p_.flow.demo);
  SetShown(pauseButton, on && !p_.flow.demo);
}

void RunShow::HideResults() const {
  p_.card.Hide();
  p_.offer.Hide();
}
