/*
 * Fills the game manager's public settings with fixed values, overwriting what was there; running
 * it again gives the same result.
 */
#include "scene/GameSettings.h"

#include "foundation/ZGameMgr.h"

namespace rv::scene {

void ApplyGameSettings(ZGameMgr& m) {
  m.NOTIFICATION_ID = 1;  // reminders are scheduled under id 1, so clearing must use it too
  m.RATEUS_URL_ANDROID = "https://store.rimvale.example/app/rimvale";
  m.RATEUS_URL_IOS = "https://store.rimvale.example/ios/rimvale";
  m.FOLLOWUS_URL_ANDROID = "https://social.rimvale.example/rimvalegame";
  // Where both platforms share a value, the iOS field is copied from the Android one, so the
  // Android line must come first and a change there reaches both. The store and more-games links
  // differ and are set separately.
  m.FOLLOWUS_URL_IOS = m.FOLLOWUS_URL_ANDROID;
  m.LIKEUS_URL_ANDROID = "https://friends.rimvale.example/rimvalegame";
  m.LIKEUS_URL_IOS = m.LIKEUS_URL_ANDROID;
  m.SUBSCRIBE_URL_ANDROID = "https://video.rimvale.example/c/rimvale";
  m.SUBSCRIBE_URL_IOS = m.SUBSCRIBE_URL_ANDROID;
  m.FOLLOWINSTAGRAM_URL_ANDROID = "https://photos.rimvale.example/rimvalegame";
  m.FOLLOWINSTAGRAM_URL_IOS = m.FOLLOWINSTAGRAM_URL_ANDROID;
  m.FOLLOWTWITCH_URL_ANDROID = "https://live.rimvale.example/rimvale";
  m.FOLLOWTWITCH_URL_IOS = m.FOLLOWTWITCH_URL_ANDROID;
  m.MOREGAMES_URL_ANDROID = "https://store.rimvale.example/dev/rimvale-studio";
  m.MOREGAMES_URL_IOS = "https://store.rimvale.example/ios/dev/rimvale-studio";
  // Despite the field names, the banner and interstitial values are plain identifiers, not web
  // addresses.
  m.BANNER_URL_ANDROID = "desktop-banner-rimvale-01";
  m.BANNER_URL_IOS = m.BANNER_URL_ANDROID;
  m.INTERSTITIAL_URL_ANDROID = "desktop-interstitial-rimvale-01";
  m.INTERSTITIAL_URL_IOS = m.INTERSTITIAL_URL_ANDROID;
  m.GAME_HASHTAG = "#Rimvale";
  m.INSTANT_NOTIFICATION_MESSAGE = "The court is open! Come back and shoot a few hoops.";
  m.NOTIFICATION_MESSAGE = "Your streak is waiting. Can you beat your best score today?";
  // 360 minutes is six hours.
  m.NOTIFICATION_TIME = 360;  // minutes
  m.UPDATE_NUMBER = 3;
}

}  // namespace rv::scene
