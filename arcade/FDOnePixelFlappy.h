#pragma once
#include "arcade/FDGamesceneFlappy.h"

/// The one-pixel mode: the flappy run's rules with a character of a single square pixel,
/// flown through blocky pipes on a flat four-colour screen. Its scene gives it templates and
/// looks of its own; the rules, the tuning of the poles and the hooks are the flappy run's.
class FDOnePixelFlappy : public FDGamesceneFlappy {};
