#pragma once

/// The keys of the preference store, in one place: what a stored progress file holds depends
/// on these texts, so they never change. Keys built from a prefix are the prefix followed by a
/// decimal number or a mode's name, without separator ("birdbought" + 7, "Score_" + name).
namespace rv::game::keys {

// The game scene: balance, selection, ladder and counters.
inline constexpr char kCoins[] = "Hit";
inline constexpr char kMode[] = "Mode";                        ///< the current mode's position
inline constexpr char kCurrentBall[] = "currentBird";          ///< the selected ball item
inline constexpr char kPurchaseCount[] = "currentPurchaseCount";  ///< index into the price ladder
inline constexpr char kUnlockedBall[] = "currentUnlockedBird";
inline constexpr char kBallOwnedPrefix[] = "birdbought";       ///< + item: 1 when owned
inline constexpr char kBallPaidPrefix[] = "ballbought";        ///< + item: bought in the shop
inline constexpr char kAttempts[] = "attempts";
inline constexpr char kAttemptsPrefix[] = "Attempts";          ///< + i
inline constexpr char kAchievementOneTries[] = "achievement_onetries";
inline constexpr char kAchievementLevel[] = "achievement_level";
inline constexpr char kAchievementLevelCount[] = "achievement_level_count";
inline constexpr char kPrivacyPolicy[] = "PrivacyPolicy";
// Per mode.
inline constexpr char kScorePrefix[] = "Score_";               ///< + the mode's name: its best
inline constexpr char kModeAttemptsPrefix[] = "Attempts_";     ///< + the mode's name
// Privacy consent.
inline constexpr char kPrivacyOk[] = "PrivacyOk";
// Reward offers: the social offers already taken, the daily date and the update marker.
inline constexpr char kRewardRateUs[] = "rewardRateUs";
inline constexpr char kRewardLikeUs[] = "rewardLikeUs";
inline constexpr char kRewardFollowUs[] = "rewardFollowUs";
inline constexpr char kRewardMoreGames[] = "rewardMoreGames";
inline constexpr char kRewardSubscribe[] = "rewardSubscribe";
inline constexpr char kRewardFollowTwitch[] = "rewardFollowTwitch";
inline constexpr char kRewardFollowInstagram[] = "rewardFollowInstagram";
inline constexpr char kRewardDaily[] = "rewardDaily";
inline constexpr char kUpdateVersion[] = "updateVersion3";
// The settings panel's (whole percent, 0..100; 1 for full screen).
inline constexpr char kEffectsVolume[] = "EffectsVolume";
inline constexpr char kMusicVolume[] = "MusicVolume";
inline constexpr char kFullscreen[] = "FullScreen";
// The bundled mini-games: each keeps its own, under prefix + the game's name + the variant
// ("MiniBest_bottle7"), never a basketball mode's keys.
inline constexpr char kMiniGameBestPrefix[] = "MiniBest_";      ///< + name + variant: the best score
inline constexpr char kMiniGameRunsPrefix[] = "MiniRuns_";      ///< + name + variant: runs ended
inline constexpr char kMiniGameLevelPrefix[] = "MiniLevel_";    ///< + name + variant: the level reached
inline constexpr char kMiniGameVariantPrefix[] = "MiniVariant_";  ///< + name: the variant played last
inline constexpr char kMiniGameHintPrefix[] = "MiniHint_";      ///< + name: 1 once the first-run hint was used
// The battery game's own counters (its level index and the failed tries on that level). The
// game scene creates "Level" with 1 when it is missing.
inline constexpr char kBatteryLevel[] = "Level";
inline constexpr char kBatteryTries[] = "Tries";

}  // namespace rv::game::keys
