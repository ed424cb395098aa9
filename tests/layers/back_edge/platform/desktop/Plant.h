#pragma once
// A desktop service drawing with the engine's interface layer: only overlays may.
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
