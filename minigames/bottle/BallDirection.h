#pragma once
#include <cstdint>

/// Which way the bottle course's drone flies.
enum class BallDirection : int32_t { LEFT = 0, RIGHT = 1, STOP = 2 };
