/*
 * Compares object names; a null button or one without an object never matches.
 */
#include "foundation/ZGameScene.h"

#include "engine/core/GameObject.h"
#include "foundation/ZButton.h"

bool ZGameScene::IsButton(const ZButton* button, std::string_view name) {
  return button && button->gameObject() && button->gameObject()->name() == name;
}
