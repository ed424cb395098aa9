#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "foundation/ZGameScene.h"

class BallWallet;
class ShopHost;

namespace rv {
struct AudioClip;
class Button;
class GameObject;
class Text;
}  // namespace rv

/// The roulette: a shop screen that sells a random ball. The player pays the current ladder
/// price to start; a highlight runs over the balls not yet owned at one step per kFreeStep
/// seconds until the player stops it, then takes 20 to 29 further steps, slowing down, and
/// lands on one ball, which is shown large. Accepting makes that ball owned and selected (a
/// ladder purchase, as a gift is); spinning again resumes the free spin without a second
/// payment. The spin is driven by delayed calls on the screen's object, never per frame.
///
/// Placed in the scene once (on its screen's root, a canvas) and never created by code; it
/// publishes itself in `instance` when created. Every pointer field is scene data owned by
/// the engine (or its ClipLibrary); the lists hold one entry per item id, in item order.
/// Every operation but OnButtonUp / OnButtonDown needs m_wallet and m_host; without them it
/// cannot be opened and pays nothing.
class CasinoShop : public ZGameScene {
 public:
  static inline rv::InstanceSlot<CasinoShop> instance;

  /// The coins and balls it sells, and the play screen under the shop (the game scene, set
  /// by the scene builder; not owned).
  BallWallet* m_wallet = nullptr;
  ShopHost* m_host = nullptr;

  static constexpr float kFreeStep = 0.1f;      ///< seconds between steps while spinning freely
  static constexpr int32_t kMinTarget = 20;     ///< further steps after a stop: from this
  static constexpr int32_t kMaxTarget = 29;     ///< up to this, both included
  static constexpr float kPulseGrowth = 1.f;    ///< added to each axis of a won ball's scale
  static constexpr float kPulseSeconds = 0.2f;  ///< per leg

  /// The pause after step `iterator` of `target` further steps, given the pause so far. The
  /// fractions are compared in single precision: with 25 steps, 0.6 × 25 lies just above 15.
  static float StepSeconds(int32_t iterator, int32_t target, float current);

  // ---- scene data ------------------------------------------------------------------------
  rv::GameObject* m_casinoCam = nullptr;      ///< the large view of the won ball
  rv::GameObject* m_casinoButtons = nullptr;  ///< accept and spin-again
  rv::GameObject* m_casinoBottles = nullptr;  ///< one child per item, named like the items
  rv::GameObject* m_particleSuccess = nullptr;  ///< burst on a win (restarts when enabled)
  rv::GameObject* m_objectUnlockButton = nullptr;  ///< start
  rv::GameObject* m_objectStopButton = nullptr;
  rv::GameObject* m_objectBackButton = nullptr;  ///< shown only while no round is paid
  rv::Color m_colorNotSelected = rv::Color::White();
  rv::Color m_colorSelected = rv::Color::White();
  const rv::AudioClip* m_audioButton = nullptr;
  const rv::AudioClip* m_audioSuccess = nullptr;
  const rv::AudioClip* m_audioOvation = nullptr;
  const rv::AudioClip* m_audioIterate = nullptr;
  rv::Text* m_textPrice = nullptr;   ///< "<price> COINS"
  rv::Text* m_textCoins = nullptr;   ///< the balance (optional)
  std::vector<rv::Button*> m_listOfButtons;      ///< one tile per item
  /// One ball per item, each with a colour target (the look: white, or black while not
  /// owned) and a ZRotator (turning while owned or won).
  std::vector<rv::GameObject*> m_objectBottles;

  // ---- state -----------------------------------------------------------------------------
  std::vector<rv::GameObject*> m_listOfBottlesToIterate;  ///< the balls in the spin (not owned)
  std::vector<rv::Button*> m_listOfButtonsToIterate;      ///< their tiles, same positions
  int32_t m_currentIndex = 0;     ///< highlighted position in the spin lists
  int32_t m_itemToPurchase = -1;  ///< the won ball's item id; -1 when none waits
  int32_t TARGET_INDEX = 0;       ///< further steps after the stop; 0 while spinning freely
  int32_t m_iterator = 0;         ///< steps taken since the stop
  float m_speed = kFreeStep;      ///< seconds until the next step

  // ---- operations ------------------------------------------------------------------------
  /// Prepares the screen (`isNormal` is not used): unless `p_isInitialOpen`, the owned balls
  /// show in colour and turn, the others black and still, and the spin lists hold the balls
  /// not owned (no start button when none is left). The price label always shows the price.
  void SetupScene(bool isNormal, bool p_isInitialOpen);
  /// The shop's SPIN button: shows this screen instead of the ball shop and prepares it.
  /// Refused (false, nothing shown) while the balance is below the price or every ball is
  /// owned.
  bool Open();
  /// Whether the player may open the roulette now (the rule of Open).
  bool CanOpen() const;
  /// Pays the current price and starts the free spin; refused (false, nothing paid) when the
  /// balance is lower, no ball is left or a round is already running.
  bool StartRoullete();
  /// Starts the slow-down: 20–29 further steps.
  void StopRoullete();
  /// One step of the spin (see StepSeconds); schedules the next.
  void Iterate();
  /// Moves the highlight one position on, wrapping to the first.
  void IndexIterator();
  /// The spin landed on position `p_currentIndex`: the ball is shown large and waits.
  void HighlightCharacter(int32_t p_currentIndex);
  /// Gives the won ball back and resumes the free spin (nothing more is paid).
  void Reroll();
  /// The won ball becomes owned and selected; the screen closes.
  void Accept();
  /// Closes the screen back to the ball shop. While a round is paid it never drops it: during
  /// the spin it is refused, with a ball won it accepts the ball.
  void Back();

  bool IsOpen() const;
  bool IsSpinning() const { return spinning_; }
  /// A round is paid and its ball not yet accepted.
  bool IsPaid() const { return paid_; }

  void OnButtonUp(ZButton*) override {}
  void OnButtonDown(ZButton*) override {}
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowBall(rv::GameObject* ball, bool inColour) const;
  void Paint(int32_t position, rv::Color c) const;
  void PlayClip(const rv::AudioClip* clip) const;
  void ShowBalance() const;

  rv::Tween step_;        // the pending Iterate
  bool spinning_ = false;
  bool paid_ = false;
  rv::Vec3 pulseRest_{1.f, 1.f, 1.f};  // a won ball's scale before its pulse
};
