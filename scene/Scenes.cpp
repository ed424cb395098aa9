#include "scene/Scenes.h"

#include "scene/services/ServicesScene.h"

#include "basketball/CourtManager.h"
#include "basketball/modes/FD3ptShootOut.h"
#include "basketball/modes/FDShootOut.h"
#include "basketball/modes/Scoreboard.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/MenuMusic.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/HomeScene.h"
#include "foundation/PanelScene.h"
#include "foundation/PauseScene.h"
#include "foundation/ResultsScene.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZSplash.h"
#include "scene/GameSettings.h"
#include "scene/arcade/ArcadeScene.h"
#include "scene/basketball/CourtBuilder.h"
#include "scene/basketball/EffectsBuilder.h"
#include "scene/basketball/PlayView.h"
#include "scene/basketball/modes/ModeLayout.h"
#include "scene/basketball/modes/ModeScene.h"
#include "scene/looks/CourtLook.h"
#include "scene/looks/CourtStyle.h"
#include "scene/looks/TitleLook.h"
#include "scene/shell/HintStrip.h"
#include "scene/minigames/MiniGamesScene.h"
#include "scene/shell/ShellScene.h"
#include "minigames/roulette/CasinoShop.h"
#include "scene/minigames/RouletteBuilder.h"
#include "scene/shell/shop/ShopBuilder.h"
#include "shell/shop/ShopScene.h"
#include "shell/GameScene.h"
#include "shell/SettingsMenu.h"
#include "shell/ZUnlockManager.h"
#include "services/ZTuvoCade.h"
#include "ui/ShowWhileShown.h"
#include "shell/RunReport.h"
#include "services/OutsideServices.h"

namespace rv::scene {
namespace {

constexpr float kArenaBedVolume = 0.7f;  ///< of the effects level

}  // namespace

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(kSplashScene, BuildSplashScene);
  engine.RegisterScene(kGameScene, BuildGameScene);
}

void BuildSplashScene(Engine& engine) {
  const looks::CourtStyle& style = looks::CourtStyleAt(0);
  looks::BuildCamera(engine, style);
  looks::BuildTitleBackdrop(engine, style);
  GameObject* splash = engine.CreateObject("Splash");
  splash->AddComponent<ZSplash>();
}

void BuildGameScene(Engine& engine) {
  Camera* cam = looks::BuildCamera(engine, looks::CourtStyleAt(0));
  GameObject* camera = cam->gameObject();
  camera->transform().SetPosition(play::kCameraPosition);
  cam->orthographicSize = play::kCameraSize;
  camera->AddComponent<ZCameraMgr>();
  // The arena's murmur: the run set-up enables it (outside the timed modes, which have
  // their own bed), and enabling starts it.
  AudioSource* arena = camera->AddComponent<AudioSource>();
  arena->SetClip(engine.clips().Get("arena_bed"));
  arena->SetLoop(true);
  arena->SetVolume(kArenaBedVolume);
  arena->SetPlayOnEnable(true);
  arena->SetEnabled(false);

  GameObject* audio = engine.CreateObject("AudioMgr");
  ZAudioMgr* effects = audio->AddComponent<ZAudioMgr>();
  MenuMusic* music = audio->AddComponent<MenuMusic>();
  music->m_clip = engine.clips().Get("menu_theme");
  music->m_effects = effects;
  music->m_wanted = [] {
    const RunReport* run = RunReport::Current();
    if (!run) return false;
    const GAME_STATE s = run->State();
    return s == GAME_STATE::TITLE_SCREEN || s == GAME_STATE::SHOP || s == GAME_STATE::UNLOCK;
  };

  GameObject* mgrObj = engine.CreateObject("GameMgr");
  ZGameMgr* mgr = mgrObj->AddComponent<ZGameMgr>();
  ApplyGameSettings(*mgr);
  mgr->m_services = &OutsideServices::Get();

  // The basketball play: the court, its modes in mode-position order and the shot effects.
  BasketballPlayParts play = BuildBasketballPlay(engine);
  CourtManager* court = BuildCourtAndCrowd(engine, modes::kModeCount);
  BuildShotEffects(engine, camera);

  ShellDef shell;
  ArcadePlayParts arcadePlay = BuildArcadePlay(engine);
  shell.modes = play.modes;
  shell.modes.insert(shell.modes.end(), arcadePlay.modes.begin(), arcadePlay.modes.end());
  shell.onModeChanged = play.onModeChanged;
  shell.court = court;
  shell.titleCamera = modes::kReferenceCamera;
  shell.shopCamera = modes::kReferenceCamera;
  shell.unlockCamera = modes::kReferenceCamera;
  shell.prefabBall = play.anchors.ball;
  shell.prefabShadow = play.anchors.shadow;
  shell.prefabHitParticle = play.anchors.spark;
  ShellParts parts = BuildShell(engine, shell);
  court->m_textModeIndicator = parts.game->m_textModes;
  // The arena's championship banners dress the title only.
  auto* banners = engine.CreateObject("TitleBanners")->AddComponent<ShowWhileShown>();
  banners->m_watched = parts.game->m_objTitleGroup;
  banners->m_target = engine.Find("Banners");
  AttachBasketballPlay(engine, play, parts.game, parts.canvas);
  AttachArcadePlay(engine, arcadePlay, parts.game, parts.canvas);
  ShopParts shop = BuildShop(engine, parts.game);
  RouletteParts roulette = BuildRoulette(engine, shop.shop);
  // After the shell (it fills the reward manager) and the shop (it needs the shop object);
  // its panels open over the title's buttons.
  ServicesParts services = BuildServices(engine, {parts.panels, parts.game, nullptr});
  BuildHintStrip(engine, {parts.game, services.rewards, services.crossPromo, play.accuracy, parts.wide});
  mgr->m_pauseObject = parts.pauseScreen;
  // The screens the game manager switches: the home screen (the title's buttons), the shop
  // and the pause screen. The game screen itself is no registered screen: showing it hides
  // them all.
  mgr->AddScene(parts.home->GetComponent<HomeScene>());
  mgr->AddScene(shop.shop);
  mgr->AddScene(roulette.casino);
  mgr->AddScene(parts.pauseScreen->GetComponent<PauseScene>());
  // The panels that open over them: the mode list, the credits, the privacy question, the
  // settings, the gift unlock and the sibling-games panel.
  for (GameObject* panel : {parts.game->m_objectModeSelect, parts.game->m_objCreditsScreen, parts.game->m_objPrivacyPolicy,
                            parts.settings->m_objPanel, ZUnlockManager::Instance()->m_rootUnlock,
                            services.tuvoCade->m_objScreen})
    if (panel) mgr->AddScene(panel->GetComponent<PanelScene>());
  // The bundled mini-games' screens, opened from the sibling-games panel.
  minigames::BuildMiniGames(engine);
  // And the end-of-run cards: the one-miss modes' and the timed modes'.
  mgr->AddScene(parts.game->resultsCard().card->GetComponent<ResultsScene>());
  for (TimedShootOut* timed : {static_cast<TimedShootOut*>(play.shootOut), static_cast<TimedShootOut*>(play.threePoint)})
    if (timed && timed->m_scoreBoard) mgr->AddScene(timed->m_scoreBoard->gameObject()->GetComponent<ResultsScene>());
}

}  // namespace rv::scene
