#pragma once
#include <cstdint>

namespace rv {

/// How a world drawable combines with what is under it.
enum class BlendMode : uint8_t {
  Alpha,     ///< ordinary transparency
  Additive,  ///< adds light (glows, sparks)
  Multiply,  ///< darkens (shadows, tints)
};

}  // namespace rv
