#pragma once
// Everything below the scene may be wired by it, the game scene's façade too.
#include "basketball/Plant.h"
#include "arcade/Peer.h"
#include "foundation/Plant.h"
#include "shell/GameScene.h"
