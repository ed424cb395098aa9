#pragma once
#include "engine/core/Component.h"

/// Marks the object that stands for the bottle game among the unlockable items; it carries
/// no behaviour, only its presence is read.
class WaterBottleUnlock : public rv::Component {};
