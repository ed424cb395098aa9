#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/ZGameScene.h"
#include "minigames/MiniGameKeeper.h"

namespace rv {
struct AudioClip;
class Engine;
class GameObject;
class Text;
}  // namespace rv

/// One field of a mini-game's state as the state dump shows it.
using MiniGameField = std::pair<std::string, std::variant<int64_t, double, bool, std::string>>;
/// A list of things in the state dump (the live birds, the arrows in flight), each its own
/// fields, under the list's name.
using MiniGameList = std::pair<std::string, std::vector<std::vector<MiniGameField>>>;

/// What the bot should do with a mini-game this frame, through the real input path.
struct MiniGameBotMove {
  /// Move: while pressed, the pointer goes to `at` and stays down (a drag).
  enum class Kind { Wait, Press, Move, Release, Tap };
  MiniGameBotMove() = default;
  MiniGameBotMove(Kind k, std::string controlName = {}, std::optional<rv::Vec2> point = std::nullopt)
      : kind(k), control(std::move(controlName)), at(point) {}
  Kind kind = Kind::Wait;
  std::string control;  ///< Press and Tap: the interface element's name
  /// Press: where, in screen pixels, instead of the control's middle; Move: where to.
  std::optional<rv::Vec2> at;
};

/// The frame every bundled mini-game's screen shares: a screen of the game manager that is a
/// game of its own (shown through ZGameMgr::ShowScene by the sibling-games panel or
/// --minigame), its keeper (own score, best, level and variant; coins to the shared balance),
/// the way home (the home button and the back key), the run-end card with score, best, retry
/// and home, the first-run hint, the pause rules of the application, and what the state dump
/// and the bot read. A game derives from it, sets m_gameName and reports to m_keeper.
///
/// Placed in the scene once per game, on the root of its screen; never created by code. The
/// interface objects are scene data owned by the engine, not owned here.
class MiniGameScene : public ZGameScene {
 public:
  // ---- scene data -------------------------------------------------------------------------
  std::string m_gameName;                        ///< "battery": --minigame's name and the keys'
  std::string m_levelKey;                        ///< the keeper's level key; empty: its own default
  bool m_levelBased = false;                     ///< the game counts levels
  rv::GameObject* m_rootRunEnd = nullptr;        ///< the run-end card
  rv::Text* m_textRunScore = nullptr;
  rv::Text* m_textRunBest = nullptr;
  rv::GameObject* m_objectRunNewBest = nullptr;
  rv::GameObject* m_rootHint = nullptr;          ///< the first-run hint, until its first use

  MiniGameKeeper m_keeper;

  /// The mini-game on screen in `engine`'s loaded scene, or nullptr.
  static MiniGameScene* Shown(rv::Engine& engine);

  /// The variant the next opening plays (stored as the last played by the keeper): the
  /// game's own number for `--variant`'s index 0 .. variants − 1 (VariantForChoice).
  void SetVariant(int32_t choice) { variant_ = VariantForChoice(choice); variantSet_ = true; }
  /// Shows this screen in place of the title's, through the game manager.
  void Open();
  /// Back to the title: the title's screen is shown again and this one hidden.
  void GoHome();

  bool IsGameScreen() const override { return true; }
  /// Shown, a run going and not over.
  bool IsInPlay() const override;

  /// The dump's fields: name, variant, state, score, best, level, then the game's own.
  std::vector<MiniGameField> DumpFields() const;
  /// The dump's lists of the game's own things (none by default).
  std::vector<MiniGameList> DumpLists() const;
  /// What the bot does now.
  virtual MiniGameBotMove BotMove() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// A game whose variants carry numbers of their own maps `--variant`'s index to them.
  virtual int32_t VariantForChoice(int32_t choice) const { return choice; }
  /// Whether this opening was asked for a variant (SetVariant), not the last one played.
  bool OpenedWithVariant() const { return openedWithVariant_; }
  /// The screen was shown (the keeper is bound for the variant) / hidden.
  virtual void OnOpened() {}
  virtual void OnClosed() {}
  /// The game's own state name for the dump ("HOLD") and its own fields.
  virtual std::string GameStateName() const = 0;
  virtual void AddDumpFields(std::vector<MiniGameField>& out) const { (void)out; }
  virtual void AddDumpLists(std::vector<MiniGameList>& out) const { (void)out; }
  /// Whether the game's own rules have a run going (between a start and its end).
  virtual bool RunGoing() const { return !m_keeper.IsResults(); }

  /// The frame's own buttons: the home buttons go home, "btn_minigame_retry" calls Retry.
  /// True when `button` was one of them.
  bool HandleFrameButtonUp(const ZButton* button);
  /// The run-end card's retry.
  virtual void Retry() = 0;
  /// A game's own variant chooser: from now on the screen plays `variant` (the keeper is bound
  /// for its best, runs and level, and it is stored as the last played). A new run starts.
  void PlayVariant(int32_t variant);
  /// The run-end card with the keeper's score and best.
  void ShowRunEnd();
  void HideRunEnd();
  /// The first-run hint: shown until the player first uses the game's control.
  void ShowHintIfNew();
  void HintUsed();
  /// Plays `clip` through the sound pool (nothing without one).
  static void PlayClip(const rv::AudioClip* clip);

 private:
  int32_t variant_ = 0;
  bool variantSet_ = false;
  bool openedWithVariant_ = false;
};
