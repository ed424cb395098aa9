/*
 * Keeps the current GameLink in a scene slot, as a plain pointer.
 */
#include "services/GameLink.h"

#include "engine/core/SceneSlot.h"

GameLink* GameLink::Current() { return rv::SceneSlot<GameLink>::Get(); }

void GameLink::Register(GameLink* game) { rv::SceneSlot<GameLink>::Set(game); }
