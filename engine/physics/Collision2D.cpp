/*
 * Looks up the tag through gameObject, which must be set.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"

namespace rv {

const std::string& Collision2D::tag() const { return gameObject->tag(); }

}  // namespace rv
