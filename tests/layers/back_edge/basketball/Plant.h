#pragma once
// Peers: one play subsystem reaching into another.
#include "shell/GameScene.h"
#include "arcade/Peer.h"
