// The mode switching and level skipping of the game scene.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/PrefKeys.h"
#include "services/ZAnalytics.h"
#include "shell/CourtDirector.h"
#include "shell/FDGamesceneInstance.h"
#include "shell/GameScene.h"
#include "shell/ModeSelectManager.h"

namespace keys = rv::game::keys;

void GameScene::ChangeMode(bool p_changeByReverse) {
  // With no modes the call has no effect at all, and a pending transition is left running.
  if (modes_.Count() == 0) return;
  CancelTransition();
  ChangeModeTo(modes_.Neighbour(p_changeByReverse));
}

// A position outside the list is refused before anything changes. Otherwise the order matters: the
// old mode is unloaded while it is still the current one, and only then does MakeCurrent replace
// it. A null entry leaves no current mode, hence the check before setup.
void GameScene::ChangeModeTo(int32_t next) {
  if (!modes_.Holds(next)) return;
  CancelTransition();
  modes_.ActivateOnly(next);
  if (wiring_.court) wiring_.court->SetupCourt(next);
  ZAnalytics::Instance()->SendModesButton();
  engine().prefs().SetInt(keys::kMode, next);

  FDGamesceneInstance* old = m_scriptGamesceneInstance;
  if (old) old->Gamescene_Unloadlevel();
  modes_.MakeCurrent(next);
  // The old mode may have deactivated its own object while unloading, which must not hide
  // the new one when a list names one mode twice.
  if (m_scriptGamesceneInstance) {
    m_scriptGamesceneInstance->gameObject()->SetActive(true);
    m_scriptGamesceneInstance->Gamescene_Setuplevel(false);
    if (m_textModes) m_textModes->text = m_scriptGamesceneInstance->GameName;
  }
  if (wiring_.onModeChanged) wiring_.onModeChanged();
  PlayButtonSound();
  SetupLevel();
  // The open list's highlight follows the mode.
  if (IsShown(m_objectModeSelect))
    if (auto* list = m_objectModeSelect->GetComponent<ModeSelectManager>()) list->Refresh();
}

void GameScene::PickMode(int32_t position) {
  // Picking the mode already in use only closes the list, without unloading it or storing the
  // choice again.
  if (position != ModeIndex()) ChangeModeTo(position);
  CloseModeSelect();
}

void GameScene::ShowModeSelect() {
  if (IsShown(m_objectShop)) SetShown(m_objectShop, false);
  PanelScene::Show(m_objectModeSelect, true);
  // Leaving IDLE while the list is open also hides the level step buttons, which LevelStepper
  // shows only in that state.
  m_eState = GAME_STATE::START;
  PlayButtonSound();
}

void GameScene::CloseModeSelect() {
  PanelScene::Show(m_objectModeSelect, false);
  SetShown(m_rootUIBestScore, true);
  SetShown(m_rootMain, true);
  SetupLevel();
  PlayButtonSound();
}

void GameScene::NextLevel() {
  if (!m_scriptGamesceneInstance) return;
  // The stored best doubles as the level here, so a best of 4 becomes 5. No upper limit is
  // checked; LevelStepper::Next does that before it calls its step.
  m_scriptGamesceneInstance->UpdateScore(m_scriptGamesceneInstance->GetBestScore() + 1, false);
  SetupLevel();
}

void GameScene::PrevLevel() {
  if (!m_scriptGamesceneInstance) return;
  const int32_t prev = m_scriptGamesceneInstance->GetBestScore() - 1;
  // Level 1 is the lowest: from 2 the step goes to 1, while from 1 it would give 0 and is dropped.
  if (prev <= 0) return;
  m_scriptGamesceneInstance->UpdateScore(prev, true);
  SetupLevel();
}

void GameScene::RefreshMode() { show_.RefreshMode(); }

void GameScene::ResetModeText() { show_.ResetTag(); }

void GameScene::ResetAllScores() {
  modes_.ResetScores();
}
