#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/ZGameScene.h"

namespace rv {
struct AudioClip;
class Button;
class GameObject;
class ParticleEmitter;
class Text;
}  // namespace rv

class BallDisplay;
class BallWallet;
class ShopHost;
class ZShopButton;

/// The ball shop. The browse view lists every ball, shows the selected one large with its
/// name and rarity and returns to play through its close button; the gift view shows a gift
/// box whose unlock button pays the current price, unlocks the next ball of the unlock order
/// and plays the box's spin, shake and burst before switching to the browse view, where a
/// banner names the ball just won. Locked balls show the coins their gift will cost; closing
/// the browse view returns to the title.
///
/// Placed in the scene once (on the game scene's m_objectShop) and never created by code; it
/// publishes itself in `instance` when created. Every pointer field is scene data owned by
/// the engine (or its ClipLibrary). Every operation but OnButtonUp / OnButtonDown needs
/// m_wallet and m_host and does nothing without them.
class ShopScene : public ZGameScene {
 public:
  static inline rv::InstanceSlot<ShopScene> instance;

  /// The coins and balls it sells, and the play screen it opens over (the game scene, set by
  /// the scene builder; not owned).
  BallWallet* m_wallet = nullptr;
  ShopHost* m_host = nullptr;

  // ---- scene data, in declaration order --------------------------------------------------
  rv::Color m_colorNotbought = rv::Color::White();  ///< item buttons other than the selected one
  const rv::AudioClip* m_audioButton = nullptr;
  const rv::AudioClip* m_audioReward = nullptr;
  const rv::AudioClip* m_audioCelebrate = nullptr;
  const rv::AudioClip* m_audioPop = nullptr;
  const rv::AudioClip* m_audioCharge = nullptr;
  const rv::AudioClip* m_audioFall = nullptr;
  rv::GameObject* m_objectShopContainer = nullptr;  ///< the item list (slides in)
  rv::GameObject* m_objectButton = nullptr;         ///< the browse view's button group
  rv::GameObject* m_objCloseButton = nullptr;
  rv::GameObject* m_objectButtonUnlock = nullptr;   ///< the gift view's unlock button
  rv::GameObject* m_obj = nullptr;                  ///< not used
  rv::ParticleEmitter* m_particleCelebrate = nullptr;  ///< the burst
  std::vector<std::string> m_listOfShopNames;       ///< not used
  std::vector<ZShopButton*> m_listButtons;          ///< one per item id
  rv::Text* m_textPrice = nullptr;                  ///< not used
  rv::Text* m_textButtonPrice = nullptr;            ///< the price on the unlock button
  rv::Text* m_textRarity = nullptr;
  rv::Sprite m_spriteLocked{};                      ///< button image of a locked item
  rv::Sprite m_spriteUnlocked{};                    ///< not used
  rv::Sprite m_selected{};                          ///< button image of the selected item
  rv::Sprite m_unlocked{};                          ///< button image of an owned item
  rv::Text* m_textName = nullptr;
  rv::GameObject* m_objectFlash = nullptr;
  rv::GameObject* m_objectScroll = nullptr;         ///< the scrolled content of the list
  rv::GameObject* m_objItem = nullptr;              ///< the large ball; carries a BallDisplay
  rv::GameObject* m_ballData = nullptr;             ///< not used
  /// World objects that belong to the shop's look (backdrop, large ball, gift box): shown
  /// while this component is enabled, hidden otherwise. Optional.
  rv::GameObject* m_objectStage = nullptr;
  /// What the shop tells the player (optional): the coin balance, what the coins are for
  /// ("50 COINS = NEW BALL"), the selected ball's material and description, and the banner
  /// that names a ball just won ("You got STREET!") on m_objectReveal.
  rv::Text* m_textCoins = nullptr;
  rv::Text* m_textHowTo = nullptr;
  rv::Text* m_textInfo = nullptr;
  rv::GameObject* m_objectReveal = nullptr;
  /// The browse view's SPIN button that opens the roulette (optional; not owned): it can be
  /// pressed only while the balance reaches the price and some ball is not owned yet.
  rv::Button* m_buttonRoulette = nullptr;
  rv::Text* m_textReveal = nullptr;
  rv::Sprite m_spriteNext{};                        ///< button image of the next gift's ball

  // ---- state -----------------------------------------------------------------------------
  bool m_isUnlocking = false;        ///< true in the browse view: only then does Back act
  int32_t currentUnlockedBird = 0;   ///< position reached in the unlock order
  rv::GameObject* boxObject = nullptr;  ///< the game scene's gift box during the unlock
  int32_t unlockCount = 0;           ///< spins left
  float currentTimer = 0.f;          ///< seconds of pause before the next spin
  float currentTimerUp = 0.f;        ///< growth of that pause per spin, seconds
  int32_t currentShopRarity = 0;     ///< 1: the small burst, 2: the big one

  // ---- tuning ----------------------------------------------------------------------------
  /// Local y of the selected button above which the list scrolls to the matching stop
  /// (canvas units), and the content's local y at each stop (one more than thresholds).
  static constexpr float kScrollThresholds[3] = {74.f, -241.f, -556.f};
  static constexpr float kScrollStops[4] = {0.f, 286.f, 577.f, 805.f};
  static constexpr rv::Vec3 kListRest{0.f, -180.f, 20.f};   ///< canvas units
  static constexpr float kListDrop = 60.f;                  ///< canvas units
  static constexpr float kListSlideSeconds = 0.3f;
  static constexpr float kNamePulseScale = 1.1f;
  static constexpr float kNamePulseSeconds = 1.f;
  static constexpr float kBoxScale = 120.f;
  static constexpr int32_t kSpinsCommon = 13;
  static constexpr int32_t kSpinsRare = 14;
  static constexpr int32_t kSlowSpins = 4;                  ///< the last spins take longer
  static constexpr float kSpinDegrees = 90.f;
  static constexpr float kFastSpinSeconds = 0.12f;
  static constexpr float kSlowSpinSeconds = 0.2f;
  static constexpr float kFirstPause = 0.001f;              ///< seconds
  static constexpr float kPauseGrowth = 0.005f;             ///< seconds added per spin
  static constexpr float kBoxGrow = 20.f;                   ///< scale added after the spins
  static constexpr float kBoxGrowSeconds = 0.2f;
  static constexpr float kShakeDelay = 0.15f;               ///< seconds after the growth
  static constexpr float kShakeShrink = 50.f;               ///< y scale lost while shaking
  static constexpr float kShakeSeconds = 2.f;
  static constexpr float kRockDegrees = 10.f;
  static constexpr float kRockStepSeconds = 0.04f;
  static constexpr float kBurstGrow = 200.f;
  static constexpr float kBurstSeconds = 0.2f;
  static constexpr int32_t kBurstExtraSmall = 100;          ///< particles, currentShopRarity 1
  static constexpr int32_t kBurstExtraBig = 200;            ///< particles, currentShopRarity 2
  static constexpr float kRevealDelay = 0.1f;               ///< from the flash to the browse view
  static constexpr float kRevealSeconds = 3.5f;             ///< the "You got ...!" banner stays
  static constexpr float kRevealPulseScale = 1.12f;
  static constexpr float kRevealPulseSeconds = 0.35f;
  static constexpr rv::Color kRareColor{1.f, 0.92f, 0.016f};
  static constexpr rv::Color kEpicColor{1.f, 0.f, 1.f};

  /// The content's local y for a selected button at local y `buttonY`.
  static float ScrollStopFor(float buttonY);
  /// The rarity caption of a ball: "RARE", "EPIC" or empty.
  static const char* RarityCaption(int32_t rarity);

  // ---- operations ------------------------------------------------------------------------
  /// Builds the browse view (true) or the gift view (false).
  void SetupScene(bool p_isUnlock);
  /// Marks the selected item's button and shows the item.
  void SelectBird();
  /// Shows the selected ball large with its name.
  void ShowItem();
  /// The gift view's unlock button: pays the current price and starts the unlock animation.
  void UnlockNow();
  /// The close button and the back key: back to play, in the browse view only.
  void Back();
  void OnButtonUp(ZButton*) override {}
  void OnButtonDown(ZButton*) override {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  BallDisplay* Display() const;
  int32_t SelectedItem() const;
  void ShowRarity(int32_t item);
  void ShowCaptions();
  /// SetupScene's steps: the list scrolled to `item`, the selected ball's name and the
  /// price, every button's look, and the two views.
  void ScrollToItem(int32_t item);
  void ShowNameAndPrice(int32_t selected, int32_t price);
  void ShowButtons(int32_t selected);
  void ShowBrowseView();
  void ShowGiftView(rv::GameObject* box);
  void ShowLockedButton(ZShopButton& b, int32_t item);
  void ShowReveal(int32_t item);
  void HideReveal();
  void PlayClip(const rv::AudioClip* clip) const;
  void StopClip(const rv::AudioClip* clip) const;
  void Spin();
  void OnSpinDone();
  void Shake();
  void Burst();
  void Reveal();
  void FinishUnlock();
};
