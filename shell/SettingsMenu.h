#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace rv {
struct AudioClip;
class Text;
}  // namespace rv

/// The settings panel, opened from the title and from the pause screen: the sound effects'
/// and the music's levels in steps (PlayerSettings), full screen on or off (the window's
/// switch, the same as F11) and a reset of all progress that asks first.
///
/// Placed on an object that stays active; the panel (a panel screen, opened and closed through
/// the game manager) and the question are scene objects it shows and hides (not owned). While the scene lives it also keeps a change of
/// full screen made with F11 for the next start.
class SettingsMenu : public rv::Component {
 public:
  rv::GameObject* m_objPanel = nullptr;  ///< the panel screen (a PanelScene), closed while hidden
  rv::GameObject* m_objAsk = nullptr;    ///< the "erase all progress?" question, over the panel
  rv::Text* m_textEffects = nullptr;
  rv::Text* m_textMusic = nullptr;
  rv::Text* m_textFullscreen = nullptr;
  const rv::AudioClip* m_audioButton = nullptr;  ///< played at the new level after a step
  /// Erases everything --reset-progress erases and brings the game back to a fresh title;
  /// false when something could not be erased. Set by the scene.
  std::function<bool()> m_eraseProgress;

  void Open();
  void Close();
  bool isOpen() const;
  bool isAsking() const;
  /// −1 or +1 step of PlayerSettings::kVolumeStep.
  void StepEffects(int direction);
  void StepMusic(int direction);
  void ToggleFullscreen();
  /// The reset button: shows the question; nothing is erased yet.
  void AskReset();
  /// The question's YES (erase) or NO (keep everything).
  void AnswerReset(bool erase);
  /// The back key: answers NO while asking, else closes the panel.
  void Back();

  void Start() override;
  void Update() override;

 private:
  bool Fullscreen() const;
  void Refresh();
  void Click();
  bool seenFullscreen_ = false;  ///< the window's state last seen, to notice F11
};
