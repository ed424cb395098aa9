#include "scene/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZCameraMgr.h"
#include "foundation/ZGameMgr.h"
#include "foundation/ZSplash.h"
#include "scene/GameSettings.h"

namespace rv::scene {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(kSplashScene, BuildSplashScene);
  engine.RegisterScene(kGameScene, BuildGameScene);
}

void BuildSplashScene(Engine& engine) {
  GameObject* splash = engine.CreateObject("Splash");
  splash->AddComponent<ZSplash>();
}

void BuildGameScene(Engine& engine) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<ZCameraMgr>();
  camera->AddComponent<AudioSource>();

  GameObject* audio = engine.CreateObject("AudioMgr");
  audio->AddComponent<ZAudioMgr>();

  GameObject* pause = engine.CreateObject("PauseScreen");
  pause->SetActive(false);

  GameObject* mgrObj = engine.CreateObject("GameMgr");
  ZGameMgr* mgr = mgrObj->AddComponent<ZGameMgr>();
  ApplyGameSettings(*mgr);
  mgr->m_pauseObject = pause;
}

}  // namespace rv::scene
