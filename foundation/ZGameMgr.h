#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/AppServices.h"
#include "foundation/LeaderboardData.h"

class ZGameScene;

/// The application-level manager placed in the game scene: game-wide settings, the
/// registered screens, pause and resume with the application, the reminder schedule on
/// going to the background, and the connectivity flag. Reached through `instance`; never
/// created by code. Screens and the pause object are scene objects it does not own.
class ZGameMgr : public rv::Component {
 public:
  static inline rv::InstanceSlot<ZGameMgr> instance;

  // Settings (scene data).
  std::vector<ZGameScene*> m_listGameScenes;
  int32_t NOTIFICATION_ID = 1;
  std::string RATEUS_URL_IOS, RATEUS_URL_ANDROID;
  std::string FOLLOWUS_URL_IOS, FOLLOWUS_URL_ANDROID;
  std::string LIKEUS_URL_IOS, LIKEUS_URL_ANDROID;
  std::string SUBSCRIBE_URL_IOS, SUBSCRIBE_URL_ANDROID;
  std::string FOLLOWINSTAGRAM_URL_IOS, FOLLOWINSTAGRAM_URL_ANDROID;
  std::string FOLLOWTWITCH_URL_IOS, FOLLOWTWITCH_URL_ANDROID;
  std::string MOREGAMES_URL_IOS, MOREGAMES_URL_ANDROID;
  std::string BANNER_URL_IOS, BANNER_URL_ANDROID;
  std::string INTERSTITIAL_URL_IOS, INTERSTITIAL_URL_ANDROID;
  std::string CROSS_PROMO_ADS_ANDROID, CROSS_PROMO_ADS_IOS;
  std::string GAME_HASHTAG;
  std::string INSTANT_NOTIFICATION_MESSAGE;
  std::string NOTIFICATION_MESSAGE;
  int32_t NOTIFICATION_TIME = 60;  ///< minutes
  std::vector<LeaderboardData> m_listLeaderboard;
  int32_t UPDATE_NUMBER = 0;
  rv::GameObject* m_pauseObject = nullptr;
  /// The outside-world managers it switches on at start and asks for reminders; set by the
  /// scene, not owned. Without it the manager only runs its screens and the pause.
  AppServices* m_services = nullptr;

  // State.
  bool isPause = false;
  bool isOnline = false;
  bool m_startInterrupt = false;

  /// Whether a shot is being played now (the game scene's state is SHOOT). Set by the game
  /// scene; without it the application pause never pauses the game.
  std::function<bool()> m_isShooting;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  /// The name that shows the game screen: the basketball's (no registered screen) or a
  /// mini-game's screen while one is up.
  static constexpr std::string_view kGameScreen = "GameScene";

  /// Activates every registered screen whose object is named `name`, deactivates the rest;
  /// kGameScreen keeps a game screen (ZGameScene::IsGameScreen) that is up. Panels
  /// (ZGameScene::IsPanel) are only opened by their own name: opening one leaves every other
  /// screen as it is, and showing a screen leaves the panels as they are.
  void ShowScene(std::string_view name);
  /// Deactivates every registered screen whose object is named `name`.
  void HideScene(std::string_view name);
  /// Whether a registered panel (ZGameScene::IsPanel) is open.
  bool PanelOpen() const;
  /// Appends `scene` (not owned) to the registered screens.
  void AddScene(ZGameScene* scene);
  /// The player paused the run (or the application left during a shot): shows the pause
  /// screen, time scale 0, paused until Resume.
  void Pause();
  /// Hides the pause screen, time scale 1, not paused.
  void Resume();
  /// isOnline = the platform reports any reachability.
  void RefreshInternet();

 private:
  void SetScreenActive(ZGameScene* s, bool on);
  /// A registered screen that is up plays a run of its own game.
  bool ScreenInPlay() const;
};
