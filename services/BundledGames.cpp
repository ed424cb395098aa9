/*
 * Keeps the games in a list held as engine scene state, searched from the front by bundle
 * identifier.
 */
#include "services/BundledGames.h"

#include "engine/core/Engine.h"

namespace {
struct List {
  std::vector<BundledGames::Game> games;
};
List& Games() { return rv::Engine::Get().SceneState<List>(); }
}  // namespace

void BundledGames::Register(Game game) {
  for (Game& g : Games().games)
    if (g.bundleId == game.bundleId) {
      g = std::move(game);
      return;
    }
  Games().games.push_back(std::move(game));
}

const std::vector<BundledGames::Game>& BundledGames::All() { return Games().games; }

// The pointer holds until Register next adds a game, which may move the vector's storage.
const BundledGames::Game* BundledGames::Find(std::string_view bundleId) {
  for (const Game& g : Games().games)
    if (g.bundleId == bundleId) return &g;
  return nullptr;
}
