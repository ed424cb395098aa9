/*
 * Carries a mini-game's screen from opening to closing for the games that derive from it. Enabling
 * the screen settles the variant, binds the keeper to it, records the screen in the engine's scene
 * state and only then calls OnOpened, so a derived game starts with a bound keeper. Disabling
 * gives the slot back, lets the game close and flushes the preferences. The run-end card and the
 * hint are optional scene objects, each checked for null before use.
 */
#include "minigames/MiniGameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameMgr.h"
#include "shell/GameState.h"

namespace keys = rv::game::keys;

namespace {
constexpr std::string_view kHomeScreen = "HomeScene";
struct ShownSlot {
  MiniGameScene* scene = nullptr;
};
ShownSlot& Slot(rv::Engine& e) { return e.SceneState<ShownSlot>(); }
}  // namespace

MiniGameScene* MiniGameScene::Shown(rv::Engine& engine) { return Slot(engine).scene; }

void MiniGameScene::Open() {
  // The screen's own object name is what the game manager shows.
  if (ZGameMgr::instance)
    ZGameMgr::instance->ShowScene(gameObject()->name());
  else
    gameObject()->SetActive(true);
}

void MiniGameScene::GoHome() {
  ZGameMgr* mgr = ZGameMgr::instance;
  if (mgr && mgr->isPause) mgr->Resume();
  if (mgr)
    mgr->ShowScene(kHomeScreen);
  else
    gameObject()->SetActive(false);
}

bool MiniGameScene::IsInPlay() const {
  return gameObject()->activeInHierarchy() && m_keeper.bound() && RunGoing();
}

void MiniGameScene::OnEnable() {
  rv::PrefStore& prefs = engine().prefs();
  // Without a SetVariant call the variant stored under this game's name is played; with nothing
  // stored it is the game's own number for choice 0.
  if (!variantSet_) variant_ = prefs.GetInt(keys::kMiniGameVariantPrefix + m_gameName, VariantForChoice(0));
  // Copied before the flag is cleared: OnOpened can still ask OpenedWithVariant, while the next
  // opening falls back to the stored variant unless SetVariant is called again.
  openedWithVariant_ = variantSet_;
  variantSet_ = false;
  m_keeper.Bind(prefs, {m_gameName, variant_, m_levelKey, m_levelBased});
  m_keeper.m_onShowResults = [this] { ShowRunEnd(); };
  Slot(engine()).scene = this;
  HideRunEnd();
  OnOpened();
}

void MiniGameScene::PlayVariant(int32_t variant) {
  variant_ = variant;
  m_keeper.Bind(engine().prefs(), {m_gameName, variant_, m_levelKey, m_levelBased});
}

void MiniGameScene::OnDisable() {
  // Cleared only while it still names this screen. If another mini-game was enabled first, the
  // slot is already that one's and must stay.
  if (Slot(engine()).scene == this) Slot(engine()).scene = nullptr;
  OnClosed();
  // Flushed after OnClosed, so that what a game stores while closing is included.
  engine().prefs().Flush();
}

void MiniGameScene::OnDestroy() {
  if (Slot(engine()).scene == this) Slot(engine()).scene = nullptr;
}

std::vector<MiniGameField> MiniGameScene::DumpFields() const {
  std::vector<MiniGameField> out{
      {"name", m_gameName},
      {"variant", int64_t{m_keeper.GetMode()}},
      {"state", GameStateName()},
      {"run_state", std::string(::GameStateName(m_keeper.State()))},
      {"score", int64_t{m_keeper.GetScore()}},
      {"best", int64_t{m_keeper.GetBestScore()}},
      {"level", int64_t{m_keeper.GetLevel()}},
      {"runs", int64_t{m_keeper.GetTotalAttempts()}},
  };
  AddDumpFields(out);
  return out;
}

std::vector<MiniGameList> MiniGameScene::DumpLists() const {
  std::vector<MiniGameList> out;
  AddDumpLists(out);
  return out;
}

bool MiniGameScene::HandleFrameButtonUp(const ZButton* button) {
  if (IsButton(button, "btn_minigame_home") || IsButton(button, "btn_minigame_end_home")) {
    GoHome();
    return true;
  }
  if (IsButton(button, "btn_minigame_retry")) {
    Retry();
    return true;
  }
  return false;
}

void MiniGameScene::ShowRunEnd() {
  if (m_textRunScore) m_textRunScore->text = "SCORE " + std::to_string(m_keeper.GetScore());
  if (m_textRunBest) m_textRunBest->text = "BEST " + std::to_string(m_keeper.GetBestScore());
  if (m_objectRunNewBest) m_objectRunNewBest->SetActive(m_keeper.IsNewBest());
  if (m_rootRunEnd) m_rootRunEnd->SetActive(true);
}

void MiniGameScene::HideRunEnd() {
  if (m_rootRunEnd) m_rootRunEnd->SetActive(false);
}

void MiniGameScene::ShowHintIfNew() {
  if (!m_rootHint) return;
  m_rootHint->SetActive(engine().prefs().GetInt(keys::kMiniGameHintPrefix + m_gameName, 0) == 0);
}

void MiniGameScene::HintUsed() {
  if (m_rootHint && m_rootHint->activeSelf()) m_rootHint->SetActive(false);
  const std::string key = keys::kMiniGameHintPrefix + m_gameName;
  // Games may call this on every use of their control; the preference is written on the first one
  // only.
  if (engine().prefs().GetInt(key, 0) == 0) engine().prefs().SetInt(key, 1);
}

void MiniGameScene::PlayClip(const rv::AudioClip* clip) {
  if (!clip) return;
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(clip);
}
