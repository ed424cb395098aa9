#include "scene/minigames/MiniGamesScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/ZGameMgr.h"
#include "minigames/MiniGameScene.h"
#include "minigames/battery/RVGameScene.h"
#include "scene/minigames/BatteryBuilder.h"
#include "minigames/crowd/CrowdGameScene.h"
#include "scene/minigames/CrowdBuilder.h"
#include "scene/minigames/MiniGameCatalogue.h"
#include "services/BundledGames.h"
#include "services/PromoMedia.h"

namespace rv::scene::minigames {
namespace {

Sprite BatteryIcon() {
  Sprite s;
  s.shape = Sprite::Shape::Stripes;
  s.colorA = Color::Hex(0x7CF25A);
  s.colorB = Color::Hex(0x16233F);
  s.count = 5;
  s.texWidth = 128;
  s.texHeight = 128;
  return s;
}

Sprite CrowdIcon() {
  Sprite s;
  s.shape = Sprite::Shape::Crowd;
  s.colorA = Color::Hex(0xFFD166);
  s.colorB = Color::Hex(0x1D3557);
  s.count = 5;
  s.texWidth = 128;
  s.texHeight = 128;
  return s;
}

// The screen built for a catalogue entry.
MiniGameScene* Build(Engine& engine, const MiniGameEntry& entry) {
  if (entry.name == "battery") {
    PromoMedia::RegisterIcon("TuvoCade/Icons/" + std::string(entry.gameName), BatteryIcon());
    return BuildBatteryGame(engine);
  }
  if (entry.name == "crowd") {
    PromoMedia::RegisterIcon("TuvoCade/Icons/" + std::string(entry.gameName), CrowdIcon());
    return BuildCrowdGame(engine);
  }
  return nullptr;
}

}  // namespace

void BuildMiniGames(Engine& engine) {
  for (const MiniGameEntry& entry : kMiniGames) {
    MiniGameScene* screen = Build(engine, entry);
    if (!screen) {
      log::Error("mini-games: '{}' is listed but has no builder", entry.name);
      continue;
    }
    if (ZGameMgr::instance) ZGameMgr::instance->AddScene(screen);
    BundledGames::Register({std::string(entry.bundleId), std::string(entry.gameName), std::string(entry.screenName)});
  }
}

bool OpenMiniGame(Engine& engine, std::string_view name, std::optional<int32_t> variant) {
  const MiniGameEntry* entry = FindMiniGame(name);
  GameObject* obj = entry ? engine.FindIncludingInactive(entry->screenName) : nullptr;
  auto* screen = obj ? obj->GetComponent<MiniGameScene>() : nullptr;
  if (!screen) return false;
  if (variant) screen->SetVariant(*variant);
  screen->Open();
  return true;
}

}  // namespace rv::scene::minigames
