#pragma once
// A screen of the shell reaching into the game scene's façade instead of an interface.
#include "shell/GameScene.h"
#include "shell/RunReport.h"
