#pragma once

class ZGameMgr;

namespace rv::scene {
/// The game-wide settings of the game manager: links, ad units, reminder texts, leaderboards.
void ApplyGameSettings(ZGameMgr& mgr);
}  // namespace rv::scene
