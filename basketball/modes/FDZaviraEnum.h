#pragma once
#include <cstdint>

/// State of the step-back and table modes; IDLE, CHARGE and SHOOT are entered.
enum class FDZaviraEnum : int32_t { IDLE = 0, CHARGE = 1, SHOOT = 2, RESULTS = 3, SCORE = 4 };
