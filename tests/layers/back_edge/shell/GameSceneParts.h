#pragma once
// The game scene's own files include its façade.
#include "shell/GameScene.h"
