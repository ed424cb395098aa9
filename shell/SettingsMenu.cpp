/*
 * Edits settings that live in the prefs, not in this component: a volume step or a full screen
 * toggle stores the new value, redraws the texts from the store or the window, and then clicks.
 * The one state kept here is the window mode last seen. Start records it, Update compares it with
 * the window, and ToggleFullscreen renews it after its own switch. A reset passes from AskReset
 * through AnswerReset to the eraser the scene supplies.
 */
#include "shell/SettingsMenu.h"

#include <string>

#include "engine/core/DisplayControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "foundation/PanelScene.h"
#include "foundation/ZAudioMgr.h"
#include "shell/PlayerSettings.h"

namespace {
std::string Percent(int p) { return std::to_string(p) + "%"; }
}  // namespace

void SettingsMenu::Start() {
  // The baseline for Update. Without it, a window that starts in full screen would differ from the
  // field's initial false and be stored as if the player had chosen it.
  seenFullscreen_ = Fullscreen();
  Refresh();
}

void SettingsMenu::Update() {
  // F11 is the same switch: what the player chose there is kept for the next start too. A
  // start forced by --windowed or --fullscreen is not a choice and changes nothing stored.
  rv::DisplayControl* display = engine().display();
  if (!display || display->fullscreen() == seenFullscreen_) return;
  seenFullscreen_ = display->fullscreen();
  PlayerSettings::SetFullscreen(engine().prefs(), seenFullscreen_);
  Refresh();
}

bool SettingsMenu::Fullscreen() const {
  // The window's real state wins over the stored choice, which can differ after a forced start;
  // the stored one answers only when there is no display.
  if (rv::DisplayControl* display = engine().display()) return display->fullscreen();
  return PlayerSettings::StoredFullscreen(engine().prefs());
}

void SettingsMenu::Open() {
  if (!m_objPanel) return;
  if (m_objAsk) m_objAsk->SetActive(false);
  Refresh();
  PanelScene::Show(m_objPanel, true);
}

void SettingsMenu::Close() {
  if (m_objAsk) m_objAsk->SetActive(false);
  PanelScene::Show(m_objPanel, false);
}

bool SettingsMenu::isOpen() const { return m_objPanel && m_objPanel->activeInHierarchy(); }
bool SettingsMenu::isAsking() const { return m_objAsk && m_objAsk->activeInHierarchy(); }

void SettingsMenu::StepEffects(int direction) {
  rv::PrefStore& prefs = engine().prefs();
  // The step is added to the stored level, so repeated presses build on each other.
  PlayerSettings::SetEffectsVolume(prefs, engine().audio(),
                                   PlayerSettings::StoredEffectsVolume(prefs) + direction * PlayerSettings::kVolumeStep);
  Refresh();
  Click();  // heard at the new level
}

void SettingsMenu::StepMusic(int direction) {
  rv::PrefStore& prefs = engine().prefs();
  PlayerSettings::SetMusicVolume(prefs, engine().audio(),
                                 PlayerSettings::StoredMusicVolume(prefs) + direction * PlayerSettings::kVolumeStep);
  Refresh();
  Click();
}

void SettingsMenu::ToggleFullscreen() {
  const bool on = !Fullscreen();
  PlayerSettings::SetFullscreen(engine().prefs(), on);
  if (rv::DisplayControl* display = engine().display()) {
    display->SetFullscreen(on);
    // Reads the window back instead of trusting `on`, so Update does not take this switch for an
    // F11 press and store it again.
    seenFullscreen_ = display->fullscreen();
  }
  Refresh();
  Click();
}

void SettingsMenu::AskReset() {
  if (m_objAsk) m_objAsk->SetActive(true);
  Click();
}

void SettingsMenu::AnswerReset(bool erase) {
  if (m_objAsk) m_objAsk->SetActive(false);
  Click();
  // NO leaves only after the question is hidden and the click has played, which both answers
  // share.
  if (!erase) return;
  if (!m_eraseProgress) {
    rv::log::Error("settings: the progress cannot be erased from here");
    return;
  }
  // The eraser reloads the scene; this panel goes with it.
  if (!m_eraseProgress()) rv::log::Error("settings: the progress could not be erased completely (see the log)");
}

void SettingsMenu::Back() {
  // Goes back one layer at a time: with the question up only the question closes, and a second
  // press closes the panel.
  if (isAsking())
    AnswerReset(false);
  else
    Close();
}

void SettingsMenu::Refresh() {
  const rv::PrefStore& prefs = engine().prefs();
  if (m_textEffects) m_textEffects->text = Percent(PlayerSettings::StoredEffectsVolume(prefs));
  if (m_textMusic) m_textMusic->text = Percent(PlayerSettings::StoredMusicVolume(prefs));
  if (m_textFullscreen) m_textFullscreen->text = Fullscreen() ? "ON" : "OFF";
}

void SettingsMenu::Click() {
  if (ZAudioMgr* audio = ZAudioMgr::Instance(); audio && m_audioButton) audio->PlaySFX(m_audioButton);
}
