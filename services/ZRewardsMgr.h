#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "services/ZRewardData.h"

namespace rv {
struct AudioClip;
class GameObject;
class Image;
class Text;
}  // namespace rv

/// Decides which reward offer is shown between games and carries out the player's press.
/// Each offer kind has a countdown on scaled time, so offers come back at a set pace and
/// rotate; social offers the player completed are remembered in the preference store and
/// not offered again until the game's update number rises. Coins go through the game
/// scene's coin counter.
///
/// Placed in the scene once and never created by code; publishes itself in `instance`
/// before the first frame. Every pointer field is scene data owned by the engine (or its
/// ClipLibrary), referenced here without ownership.
class ZRewardsMgr : public rv::Component {
 public:
  static inline rv::InstanceSlot<ZRewardsMgr> instance;

  static constexpr float kUnstartedTimer = 30.f;        ///< seconds, every timer before Start
  static constexpr int32_t kTimerBonus = 120;           ///< seconds added to the shown offer's timer
  static constexpr int32_t kWatchVideoCoins = 50;
  static constexpr float kTintStep = 0.5f;              ///< seconds between the two tints
  static constexpr float kGrantDelay = 0.5f;            ///< seconds from a completed offer to the coins
  static constexpr float kShopUnlockDelay = 2.5f;       ///< seconds
  static constexpr float kPulseFrom = 0.65f, kPulseTo = 0.75f, kPulseSeconds = 0.2f;
  static constexpr float kCashPulseGrowth = 0.2f;
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  // ---- offer records (scene data) -------------------------------------------------------
  ZRewardData m_rewardWatchVideo, m_rewardShare, m_rewardLikeUs, m_rewardFollowUs, m_rewardSubscribe,
      m_rewardFollowTwitch, m_rewardFollowInstagram, m_rewardMoreGames, m_rewardRateUs, m_rewardLeaderboard,
      m_rewardShop, m_rewardChangeMode, m_rewardCrossPromo, m_rewardDaily;

  // ---- interface objects (scene data) ---------------------------------------------------
  rv::GameObject* m_objectButtons = nullptr;  ///< the offer button group
  rv::Image* m_imageButton = nullptr;         ///< the button's background, tinted
  rv::Image* m_imageIcon = nullptr;
  rv::Text* m_text = nullptr;                 ///< main label
  rv::Text* m_textDisplay = nullptr;          ///< second label
  rv::GameObject* m_objectGetCash = nullptr;  ///< the earned-coins popup
  rv::Text* m_textEarned = nullptr;
  rv::GameObject* m_objectShop = nullptr;
  const rv::AudioClip* m_audioButton = nullptr;

  // ---- state ------------------------------------------------------------------------------
  REWARD_TYPES m_currentRewardType = REWARD_TYPES::SHOP;
  ZRewardData m_currentRewardData;
  int32_t m_currentRewardValue = 0;
  float m_currentIncentifiedAdsTime = kUnstartedTimer, m_currentRateUsTime = kUnstartedTimer,
        m_currentLikeUsTime = kUnstartedTimer, m_currentMoreGamesTime = kUnstartedTimer,
        m_currentFollowUsTime = kUnstartedTimer, m_currentSubscribeTime = kUnstartedTimer,
        m_currentFollowTwitchTime = kUnstartedTimer, m_currentFollowInstagramTime = kUnstartedTimer,
        m_currentShareTime = kUnstartedTimer, m_currentLeaderboardTime = kUnstartedTimer,
        m_currentShopTime = kUnstartedTimer, m_currentChangeModeTime = kUnstartedTimer,
        m_currentFreeCoinsTime = kUnstartedTimer, m_currentCrossPromoTime = kUnstartedTimer;
  std::time_t m_currentDate = 0;  ///< local time
  std::time_t m_loadedDate = 0;   ///< read from "rewardDaily"
  rv::Color m_colorBase = rv::Color::White();
  rv::Color m_colorHighlight = rv::Color::White();
  bool m_startInterrupt = false;  ///< the player left the game for an offer's page

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

  // ---- called by the game ------------------------------------------------------------------
  /// Whether ShowRewardSuccess would show something now.
  bool WillShowRewardSuccess() const;
  /// Shows the first due success offer (the cross-promotion panel first, when it may show).
  void ShowRewardSuccess();
  /// The offer's close button: hides the offer without acting on it.
  void CloseOffer();
  /// Shows the first due of watch video, leaderboard and change mode.
  void ShowReward();
  /// When the shop timer is due (or `force`): 2.5 s later the random unlock screen opens,
  /// unless the shop is on screen then.
  void ShowShopButton(bool force);
  /// The minutes part (-59..59) of the time from now to one day after the first launch.
  int32_t GetTimeDifference();

  // ---- bound to the interface ---------------------------------------------------------------
  /// The press of the offer button.
  void ActionButton();
  void ShowShop();
  /// Shows the photo-page offer regardless of timers and completion.
  void ForcedShowRewardSuccess();
  bool WillShowShopButton() const { return m_currentShopTime <= 0.f; }
  bool WillShowReward() const;
  void NextDailyReward() {}

  /// "rewardDaily"'s text form: local "YYYY-MM-DDTHH:MM:SS", the same in every locale.
  static std::string FormatDate(std::time_t localTime);
  static std::optional<std::time_t> ParseDate(std::string_view text);

  /// The success offers in the order they are tried (cross-promotion aside).
  static constexpr int kSuccessOffers = 8;

 private:
  struct Offer;
  static const Offer& SuccessOffer(int i);
  const Offer* FirstDueSuccessOffer() const;
  bool CrossPromoDue() const;
  void ShowOffer(const ZRewardData& data, REWARD_TYPES type);
  void Pulse();
  void StartRewardedVideo();
  /// With the online test: the coins follow kGrantDelay later.
  void GrantReward();
  void GrantNow();
  rv::Sequence TintCycle(uint32_t cycle);
  void PlayButton() const;
  void ShowNoInternet() const;

  uint32_t tintCycle_ = 0;
  std::optional<rv::Vec3> cashRestScale_;
};
