#pragma once
#include <cstdint>
#include <vector>

struct CameraStats;
class ContinueOffer;
class FDGamesceneInstance;
class InterstitialPacer;
class ModeCarousel;
class RunFlow;
class RunMessage;
class RunResultsCard;
class ScoreBoard;
struct SceneWiring;

namespace rv {
struct AudioClip;
class GameObject;
class Text;
}  // namespace rv

/// The run's show: for each run event (the first press, a score, a level passed, a death, a
/// new run, the start from the title, the way back to it, a continue after a video) the mode
/// hooks, the sounds, the message and the screen objects, in the order the mode contract
/// gives; the modes rely on that order. It drives RunFlow's events and the other parts'
/// steps, and asks the game scene (its Stage) for what belongs to neither.
///
/// Owned by the game scene, which names its screen objects m_objectMiss, m_objectTopBar, ...
/// (see the fields) and its sounds m_audioButton, m_audioScore and m_audioSpecialScore. All
/// are scene data, not owned; any may be missing. The parts it is handed are the game
/// scene's, which outlive it.
class RunShow {
 public:
  /// What the show asks of the game scene: its object (the pending step's holder and the
  /// engine), the coins and their counter, the leaderboard, the pools and the camera.
  class Stage {
   public:
    virtual rv::GameObject& Holder() = 0;
    /// `index` coins, with the coin sound when `playSound`.
    virtual void AddCoins(int32_t index, bool playSound) = 0;
    /// Stores the balance and redraws the coin counter (a run ended).
    virtual void BankCoins() = 0;
    /// Shows the coin counter (a run set up or continued).
    virtual void ShowCoinCounter() = 0;
    virtual void PostToLeaderboard(int32_t score) = 0;
    /// Every pooled object back in its pool, every pooled ball free.
    virtual void FreeBalls() = 0;
    virtual void PlaceCamera(const CameraStats& pose) = 0;

   protected:
    ~Stage() = default;
  };

  /// The game scene's parts the show plays with (not owned).
  struct Parts {
    RunFlow& flow;
    ModeCarousel& modes;
    ScoreBoard& board;
    RunResultsCard& card;
    ContinueOffer& offer;
    InterstitialPacer& pacer;
    RunMessage& message;
    const SceneWiring& wiring;
    Stage& stage;
  };

  static constexpr float kDeathPause = 1.f;            ///< seconds from a death to the results
  static constexpr float kSuccessPause = 3.f;          ///< seconds from a success to the next run
  static constexpr float kContinueOfferSeconds = 5.f;  ///< the continue offer waits this long for an answer

  explicit RunShow(const Parts& parts) : p_(parts) {}

  rv::GameObject* miss = nullptr;            ///< m_objectMiss: the miss marker
  rv::GameObject* topBar = nullptr;          ///< m_objectTopBar
  rv::GameObject* earned = nullptr;          ///< m_objectEarned
  rv::GameObject* noInternet = nullptr;      ///< m_objectNoInternet
  rv::GameObject* tutorialText = nullptr;    ///< m_objectTextTutorial
  rv::GameObject* tutorialBanner = nullptr;  ///< m_objectTutorialBanner
  rv::GameObject* readyUnlock = nullptr;     ///< m_objectReadyUnlock: the gift's announcement
  rv::GameObject* box = nullptr;             ///< m_objectBox: the gift box
  rv::GameObject* creditsButton = nullptr;   ///< m_objCreditsBtn
  rv::GameObject* homeButton = nullptr;      ///< m_objHomeBtn
  rv::GameObject* pauseButton = nullptr;     ///< shown with the home button
  rv::GameObject* demoBanner = nullptr;      ///< "DEMO — press any key", shown while it plays
  rv::GameObject* titleGroup = nullptr;      ///< m_objTitleGroup
  rv::GameObject* titleButtons = nullptr;    ///< m_objTitleButtons
  std::vector<rv::GameObject*> buttons;      ///< m_listButtons: entry 0 is shown on continue
  rv::Text* tag = nullptr;                   ///< m_textLevel: the tag under the score
  rv::Text* modeName = nullptr;              ///< m_textModes
  rv::Text* tries = nullptr;                 ///< m_textTries2: the attempt counter
  rv::Text* best = nullptr;                  ///< m_textBest: the best beside the score board

  const rv::AudioClip* buttonSound = nullptr;
  const rv::AudioClip* scoreSound = nullptr;
  const rv::AudioClip* specialScoreSound = nullptr;

  // ---- the run's events (GameScene's operations of the same names) ----------------------
  /// ButtonDown: the play area was pressed (not on the title nor on the results).
  void Press();
  /// Score: a basket worth `value`; `initial` lets the mode's best follow.
  void Score(int32_t value, bool initial);
  /// Success: a level mode's level was passed (ignored once the results are pending).
  void Success();
  /// Die: the run is lost (ignored during the gift unlock and once the results are pending).
  void Die();
  /// SetupLevel: a new run of the current mode.
  void SetUp();
  /// StartGame, once the privacy question is answered: the title goes and a run is set up.
  void Start();
  /// ShowTitleScreen: back to the title, nothing of the run left on it.
  void Title();
  /// ContinueLevel: a watched video continues the lost run.
  void Continue();

  // ---- the pieces other operations share ------------------------------------------------
  /// The attract demo takes over: the banner says so and the run's buttons stay hidden.
  void BeginDemo();
  /// The level and score of a new run from the mode's best, and the tag.
  void RefreshMode();
  /// "LEVEL" for a level mode, "BEST" otherwise.
  const char* Tag() const;
  /// The tag under the score board shows the mode's tag.
  void ResetTag() const;
  /// The best beside the score board: "BEST 12" in a run, hidden on the title.
  void RefreshBest() const;
  void PlayButtonSound() const { PlayClip(buttonSound); }
  /// Plays `clip` through the sound pool (nothing for a missing clip).
  static void PlayClip(const rv::AudioClip* clip);

 private:
  FDGamesceneInstance* Mode() const;
  bool OnTitle() const;
  // The run's home and pause buttons (never in a demo).
  void ShowRunButtons(bool on) const;
  void HideResults() const;

  Parts p_;
};
