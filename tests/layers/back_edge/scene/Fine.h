#pragma once
// Everything below the scene may be wired by it.
#include "basketball/Plant.h"
#include "arcade/Peer.h"
#include "foundation/Plant.h"
