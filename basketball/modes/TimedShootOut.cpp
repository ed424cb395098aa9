/*
 * Runs one timed shoot-out from set-up to scoreboard. Each frame first advances the clock, then
 * turns a press and release into a throw whose force grows with the hold. Throws made before the
 * clock runs are kept aside as practice, and the first basket starts the clock, moves the practice
 * balls still flying into the shot count and brings in the timer bar. When the clock runs out the
 * state becomes RESULTS, and a chain of tween callbacks leads from the "TIMES UP!" pulse through a
 * short wait to the scoreboard. m_eState, m_timerVal and m_isGameStarted together decide which of
 * these steps may act.
 */
#include "basketball/modes/TimedShootOut.h"

#include <algorithm>

#include "basketball/BallContainer.h"
#include "basketball/BoardManager.h"
#include "basketball/SBBall.h"
#include "basketball/modes/ModeSupport.h"
#include "basketball/modes/Scoreboard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZObjectMgr.h"
#include "shell/CourtDirector.h"
#include "shell/CourtDirector.h"
#include "shell/RunReport.h"

namespace {
const rv::Color kFillGreen = rv::Color::Hex(0x3ddc57);
const rv::Color kFillRed = rv::Color::Hex(0xff3b30);

// A null object is accepted, and SetActive is called only on a real change of state.
void Show(rv::GameObject* obj, bool on) {
  if (obj && obj->activeSelf() != on) obj->SetActive(on);
}
rv::GameObject* ObjectOf(rv::Component* c) { return c ? c->gameObject() : nullptr; }
}  // namespace

TimedShootOut::TimedShootOut(Kind kind, bool resetPoolOnSetup) : kind_(kind), resetPoolOnSetup_(resetPoolOnSetup) {}

void TimedShootOut::Awake() { Publish(kind_, this); }

void TimedShootOut::OnDestroy() {
  // Withdraws only its own entry: if another instance has been published for this kind since, that
  // one stays live.
  if (Live(kind_) == this) Publish(kind_, nullptr);
}

// ---- set-up and tear-down ----------------------------------------------------------------------

void TimedShootOut::Gamescene_Setuplevel(bool hardreset) {
  (void)hardreset;
  // The name must be settled before GetNewBall below, which spawns by it.
  m_templateBallName = modes::BallTemplateName(report(), m_templateBallName);
  if (resetPoolOnSetup_) ZObjectMgr::Instance()->ResetAll();
  UpdateCamera(CameraStats);
  GetNewBall();
  m_prevBall = m_curBall;
  SetupBallContainer();
  modes::PlaceMainHoop(kHoopPosition, kHoopScale);
  InitializeTimerBar();
  if (m_textTimesUpWarning) {
    Show(m_textTimesUpWarning->gameObject(), false);
    m_textTimesUpWarning->transform().SetLocalScale({kTimesUpScale, kTimesUpScale, kTimesUpScale});
  }
  // The counters are cleared after GetNewBall, which can already have raised m_shotCount if the
  // score was still above 0.
  m_totalShotsMade = 0;
  m_shotCount = 0;
  m_shotsTaken = 0;
  m_pointsCounted = 0;
  // Taken now because ShowScoreboard stores the new score before it compares; by then the stored
  // best may already be this run's.
  m_bestAtStart = GetBestScore();
  std::fill(std::begin(practice_), std::end(practice_), nullptr);
  practiceNext_ = 0;
  m_isGameStarted = false;
  m_scoreIncrementor = 1;
  m_timerVal = kClockSeconds;
  m_eState = FDShootOut_State::IDLE;
}

void TimedShootOut::Gamescene_Unloadlevel() {
  rv::TweenSystem& tweens = engine().tweens();
  // The pulse on the text and the waits on this object end in callbacks to DelayDie,
  // ShowScoreboard or ResetCrowdAnimation, which must not fire once the level is unloaded.
  if (m_textTimesUpWarning) tweens.CancelAll(m_textTimesUpWarning->gameObject());
  tweens.CancelAll(gameObject());
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) {
    audio->StopSFX(m_audioCountdown);
    audio->StopSFX(m_audioBgm);
    audio->StopSFX(m_audioBuzzer);
  }
  Show(ObjectOf(m_textTimesUpWarning), false);
  Show(m_objTimerBar, false);
  Show(ObjectOf(m_scoreBoard), false);
  m_isTimerInDanger = false;
  gameObject()->SetActive(false);
}

void TimedShootOut::SetupBallContainer() {
  if (!m_ballContainer) return;
  RunReport* scene = report();
  m_ballContainer->Initialize(scene ? scene->SafeItem() : 0);
  m_ballContainer->UpdateBall(m_shotCount % kRackPeriod);
}

void TimedShootOut::InitializeTimerBar() {
  if (!m_objTimerBar) return;
  Show(m_objTimerBar, true);
  m_objTimerBar->transform().SetLocalScale({1, 1, 1});
  // Only y is reset; x keeps the place given in the scene. The first basket later slides the bar
  // to kBarShownY.
  if (auto* rt = m_objTimerBar->GetComponent<rv::RectTransform>()) rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
  SetFillColor(kFillGreen);
}

void TimedShootOut::SetFillColor(rv::Color c) {
  if (m_objBar) m_objBar->color = c;
}

// ---- balls -----------------------------------------------------------------------------------

void TimedShootOut::GetNewBall() {
  // The rack is refreshed before the spawn, so it is up to date even when no ball is free. The
  // index wraps at kRackPeriod: with 5 balls counted it is 5 % 4 = 1.
  if (m_ballContainer) m_ballContainer->UpdateBall(m_shotCount % kRackPeriod);
  rv::GameObject* obj = ZObjectMgr::Instance()->Spawn(m_templateBallName);
  auto* ball = obj ? obj->GetComponent<SBBall>() : nullptr;
  // The next ball in the rotation is still flying: no ball for now.
  if (!ball || ball->m_IsStillAlive) {
    m_curBall = nullptr;
    return;
  }
  obj->SetActive(true);
  if (m_spawnPoint) obj->transform().SetPosition(m_spawnPoint->transform().position());
  if (ball->m_rigidbody) {
    // The ball comes from a rotation and may have flown before, so its motion is cleared before it
    // is held at the spawn point.
    ball->m_rigidbody->SetVelocity({0, 0});
    ball->m_rigidbody->SetAngularVelocity(0);
  }
  ball->ResetBall();
  ball->EnableBall(modes::SelectedLook(report(), *ball));
  m_curBall = ball;
  RunReport* scene = report();
  if (scene && scene->GetScore() > 0) ++m_shotCount;
}

void TimedShootOut::CountThrow(SBBall* ball) {
  if (m_isGameStarted) {
    ++m_shotsTaken;
    return;
  }
  // A ring: after kPracticeSlots throws the oldest entry is overwritten, so the 17th practice
  // throw lands in slot 0 again.
  practice_[practiceNext_] = ball;
  practiceNext_ = (practiceNext_ + 1) % kPracticeSlots;
}

int32_t TimedShootOut::PracticeBallsInPlay() const {
  int32_t n = 0;
  for (int32_t i = 0; i < kPracticeSlots; ++i) {
    SBBall* b = practice_[i];
    // Skips empty slots, balls that have finished their flight, and a ball that was thrown earlier
    // but is now back in the hand.
    if (!b || b == m_curBall || !b->m_IsStillAlive) continue;
    // The search covers only the slots before i and returns practice_ + i when the ball is not
    // among them. With slots A, B, A the A in slot 2 is found in slot 0 and skipped, giving 2
    // balls.
    if (std::find(practice_, practice_ + i, b) != practice_ + i) continue;  // thrown again: one ball
    ++n;
  }
  return n;
}

bool TimedShootOut::CanGenerateNewBall() const { return !m_curBall && m_timerVal > 0; }

bool TimedShootOut::DidGameJustStarted() const {
  RunReport* scene = report();
  // Relies on the basket's points being in the score already when Gamescene_Score asks.
  return scene && scene->GetScore() > 0 && !m_isGameStarted && m_timerVal > 0;
}

bool TimedShootOut::IsTimerInDanger() const { return m_timerVal < kDangerSeconds && !m_isTimerInDanger; }

// ---- every frame -----------------------------------------------------------------------------

void TimedShootOut::Gamescene_Update() {
  // The clock goes first: on the frame that ends the run the state is already RESULTS when
  // Controls looks, so a release then no longer throws the held ball.
  CountdownUpdate();
  Controls();
}

void TimedShootOut::Controls() {
  if (!PointerActsOnPlay()) return;
  const rv::Input& in = engine().input();
  if (in.GetPointerDown() && m_eState == FDShootOut_State::IDLE) {
    // The hand can be empty after a throw or when the rotation had no free ball. If there is still
    // none, the state stays IDLE and a later press tries again.
    if (CanGenerateNewBall()) GetNewBall();
    if (!m_curBall) return;
    m_curBall->AnimateBall(1.f);
    m_currentDeltaTime = modes::Now();
    m_eState = FDShootOut_State::CHARGE;
  }
  // A release in the press's own frame (a quick click) throws at once, with no hold.
  if (in.GetPointerUp() && m_eState == FDShootOut_State::CHARGE) {
    const float hold = static_cast<float>(modes::Now() - m_currentDeltaTime);
    if (m_curBall) {
      // Force is linear in the hold: 0.5 s gives (28000, 84000).
      m_curBall->ShootBall(kForcePerSecond * hold);
      CountThrow(m_curBall);
    }
    // An empty hand is what lets CanGenerateNewBall allow a new ball at the next press, while time
    // remains.
    m_curBall = nullptr;
    m_eState = FDShootOut_State::IDLE;
  }
}

void TimedShootOut::CountdownUpdate() {
  if (!m_isGameStarted) return;
  // Tested before the subtraction below, so time-up comes one frame after the clock reaches zero.
  // With 0.01 s left and a 1/60 s frame the clock falls to about -0.007, the bar is drawn empty,
  // and the next frame calls ResetGame. A basket in between still counts.
  if (m_timerVal <= 0) {
    ResetGame();
    return;
  }
  // The flag lets this block run once per run; without it the sound and the pulse would be started
  // again on every frame of the danger phase.
  if (m_timerVal < kDangerSeconds && !m_isTimerInDanger) {
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioCountdown, true);
    if (m_objTimerBar) {
      const rv::Vec3 s = m_objTimerBar->transform().localScale();
      engine()
          .tweens()
          .Scale(m_objTimerBar, s + rv::Vec3{kDangerPulse, kDangerPulse, kDangerPulse}, kDangerLeg)
          .SetEase(rv::Ease::OutExpo)
          .SetLoopPingPong();
    }
    SetFillColor(kFillRed);
    m_isTimerInDanger = true;
  }
  m_timerVal -= engine().time().deltaTime;
  // The last frame before time-up would go below zero; an empty bar is drawn instead.
  if (m_objBar)
    m_objBar->transform().SetLocalScale({std::clamp(m_timerVal / kClockSeconds, 0.f, 1.f), kFillHeightScale, 1});
}

// ---- baskets and time-up ---------------------------------------------------------------------

void TimedShootOut::Gamescene_Score() {
  // A buzzer basket: the points stand, nothing else happens.
  if (m_eState == FDShootOut_State::RESULTS) return;
  if (BoardManager* hoop = BoardManager::Instance()) hoop->AnimateNet();
  ++m_totalShotsMade;
  RunReport* scene = report();
  rv::TweenSystem& tweens = engine().tweens();
  if (DidGameJustStarted()) {
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFXVolume(m_audioBgm, kBgmVolume, true);
    // Set only after DidGameJustStarted was asked, since that test needs it false. From here
    // CountdownUpdate runs the clock and CountThrow counts throws directly.
    m_isGameStarted = true;
    if (m_objTimerBar) {
      tweens.CancelAll(m_objTimerBar);
      m_objTimerBar->transform().SetLocalScale({1, 1, 1});
      tweens.MoveLocalY(m_objTimerBar, kBarShownY, kBarSlideSeconds).SetEase(rv::Ease::InExpo);
    }
    if (scene) scene->RestartScore(scene->LastScoreAdded());
    if (m_textScoreBanner) m_textScoreBanner->text = "SCORE";
    // Practice throws still flying (this basket's ball among them) belong to the clocked run.
    m_shotsTaken = PracticeBallsInPlay();
    std::fill(std::begin(practice_), std::end(practice_), nullptr);
  }
  if (scene) m_pointsCounted += scene->LastScoreAdded();
  if (CourtDirector* court = scene ? scene->Court() : nullptr) court->AnimateCrowd(kCrowdCheerSpeed);
  rv::GameObject* self = gameObject();
  // Each basket cancels the pending wait and starts it anew, so the crowd calms down
  // kCrowdCalmWait after the last one. The RESULTS check at the top keeps a late basket from
  // cancelling DelayDie's wait, which runs on this same object.
  tweens.CancelAll(self);
  // Scaling to the current scale changes nothing visible; the tween serves as a timer.
  tweens.Scale(self, self->transform().localScale(), kCrowdCalmWait).SetOnComplete([this] { ResetCrowdAnimation(); });
}

void TimedShootOut::ResetCrowdAnimation() {
  if (CourtDirector* court = report() ? report()->Court() : nullptr) court->AnimateCrowd(1.f);
}

void TimedShootOut::ResetGame() {
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) {
    audio->StopSFX(m_audioCountdown);
    audio->StopSFX(m_audioBgm);
    audio->PlaySFX(m_audioBuzzer);
  }
  ShowTimesUpText();
  HideTimerBar();
  // Stops CountdownUpdate, which would otherwise call ResetGame again on the next frame.
  m_isGameStarted = false;
  m_isTimerInDanger = false;
  // Only a ball still in the hand is put away; balls in flight go on and may yet score.
  if (m_curBall) {
    m_curBall->ResetBall();
    m_curBall->gameObject()->SetActive(false);
  }
  m_eState = FDShootOut_State::RESULTS;
  if (RunReport* scene = report()) scene->StopPlay();
}

void TimedShootOut::ShowTimesUpText() {
  if (!m_textTimesUpWarning) {
    // Without the text there is no pulse to wait for, so the chain to the scoreboard continues
    // directly.
    DelayDie();
    return;
  }
  rv::GameObject* t = m_textTimesUpWarning->gameObject();
  m_textTimesUpWarning->color = m_colorEnd;
  m_textTimesUpWarning->text = "TIMES UP!";
  Show(t, true);
  t->transform().SetLocalScale({kTimesUpScale, kTimesUpScale, kTimesUpScale});
  const rv::Vec3 s = t->transform().localScale();
  engine()
      .tweens()
      .Scale(t, s + rv::Vec3{kTimesUpPulse, kTimesUpPulse, kTimesUpPulse}, kTimesUpLeg)
      .SetLoopPingPong(2)
      .SetEase(rv::Ease::OutExpo)
      .SetOnComplete([this] { DelayDie(); });
}

void TimedShootOut::HideTimerBar() {
  if (!m_objTimerBar) return;
  rv::TweenSystem& tweens = engine().tweens();
  // The danger pulse loops with no count given, so it has to be cancelled before the bar slides
  // away.
  tweens.CancelAll(m_objTimerBar);
  tweens.MoveLocalY(m_objTimerBar, kBarHiddenY, kBarSlideSeconds).SetEase(rv::Ease::InExpo);
}

void TimedShootOut::DelayDie() {
  rv::GameObject* self = gameObject();
  rv::TweenSystem& tweens = engine().tweens();
  tweens.CancelAll(self);
  tweens.Scale(self, self->transform().localScale(), kScoreboardWait).SetOnComplete([this] { ShowScoreboard(); });
}

void TimedShootOut::ShowScoreboard() {
  RunReport* scene = report();
  // The best is stored first, so that the board's best line already counts this run.
  if (scene) scene->PostScoreToLeaderboards();
  if (!m_scoreBoard) return;
  Show(m_scoreBoard->gameObject(), true);
  // Adding half the divisor rounds to the nearest whole number: 21 points from 8 baskets give (21
  // + 4) / 8 = 3, where plain division would give 2. No baskets give 0 and avoid dividing by zero.
  const int32_t average =
      m_totalShotsMade > 0 ? (m_pointsCounted + m_totalShotsMade / 2) / m_totalShotsMade : 0;
  m_scoreBoard->Initialize(m_totalShotsMade, m_shotsTaken, 1, average);
  const int32_t score = scene ? scene->GetScore() : 0;
  // Equalling the old best is not a new best, and neither is a score of 0.
  m_scoreBoard->ShowNewBest(score > 0 && score > m_bestAtStart);
}

void TimedShootOut::ButtonCall_EnableRestartScreen() {
  Show(ObjectOf(m_scoreBoard), false);
  Show(ObjectOf(m_textTimesUpWarning), false);
  if (RunReport* scene = report()) scene->ShowResultsScreen();
  // Leaves RESULTS, but the clock stays run out, so CanGenerateNewBall refuses a new ball until
  // the next set-up refills it.
  m_eState = FDShootOut_State::IDLE;
}
