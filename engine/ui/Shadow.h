#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {

/// Drop shadow of the graphic (image or text) on the same object: the graphic is drawn once
/// more, behind itself, offset and in the shadow colour. Disable the component to hide it.
class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};  ///< alpha is multiplied by the graphic's
  Vec2 effectDistance{1, -1};        ///< own units, y up (the default falls right and down)
};

}  // namespace rv
