/*
 * Builds a screen for each entry of the mini-game catalogue and later opens one by name.
 * BuildMiniGames walks kMiniGames; Build registers the entry's icon and calls the matching
 * builder, and the finished screen goes to the game manager and to the list of bundled games.
 * OpenMiniGame goes from the name to the entry, from its screenName to the object, and from there
 * to the screen.
 */
#include "scene/minigames/MiniGamesScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/ZGameMgr.h"
#include "minigames/MiniGameScene.h"
#include "minigames/arrows/ArrowGameScene.h"
#include "minigames/battery/RVGameScene.h"
#include "minigames/bottle/BottleFlipGame.h"
#include "minigames/crowd/CrowdGameScene.h"
#include "scene/minigames/ArrowsBuilder.h"
#include "scene/minigames/BatteryBuilder.h"
#include "scene/minigames/BottleBuilder.h"
#include "scene/minigames/CrowdBuilder.h"
#include "scene/minigames/MiniGameCatalogue.h"
#include "services/BundledGames.h"
#include "services/PromoMedia.h"

namespace rv::scene::minigames {
namespace {

// A game's icon in the panel: a pattern in its two colours.
void RegisterIcon(const MiniGameEntry& entry, Sprite::Shape shape, Color a, Color b, int count) {
  Sprite s;
  s.shape = shape;
  s.colorA = a;
  s.colorB = b;
  s.count = count;
  s.texWidth = 128;
  s.texHeight = 128;
  // The key ends in the panel name, not the command-line name: the entry "bottle" registers
  // "TuvoCade/Icons/Bottle Flip".
  PromoMedia::RegisterIcon("TuvoCade/Icons/" + std::string(entry.gameName), s);
}

// The screen built for a catalogue entry.
MiniGameScene* Build(Engine& engine, const MiniGameEntry& entry) {
  if (entry.name == "battery") {
    RegisterIcon(entry, Sprite::Shape::Stripes, Color::Hex(0x7CF25A), Color::Hex(0x16233F), 5);
    return BuildBatteryGame(engine);
  }
  if (entry.name == "crowd") {
    RegisterIcon(entry, Sprite::Shape::Crowd, Color::Hex(0xFFD166), Color::Hex(0x1D3557), 5);
    return BuildCrowdGame(engine);
  }
  if (entry.name == "arrows") {
    RegisterIcon(entry, Sprite::Shape::Burst, Color::Hex(0xFFB347), Color::Hex(0x60A5FA), 12);
    return BuildArrowGame(engine);
  }
  if (entry.name == "bottle") {
    RegisterIcon(entry, Sprite::Shape::Gradient, Color::Hex(0x8FD3FF), Color::Hex(0x1E6FD9), 2);
    return BuildBottleGame(engine);
  }
  // A new catalogue entry needs its own branch above; without one, BuildMiniGames logs an error
  // and leaves it out of both lists.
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
  // Screens are built hidden, so a search of active objects alone would miss them.
  GameObject* obj = entry ? engine.FindIncludingInactive(entry->screenName) : nullptr;
  auto* screen = obj ? obj->GetComponent<MiniGameScene>() : nullptr;
  if (!screen) return false;
  // Set before Open, so the screen already has its variant when it opens; an empty optional leaves
  // the screen's own choice.
  if (variant) screen->SetVariant(*variant);
  screen->Open();
  return true;
}

}  // namespace rv::scene::minigames
