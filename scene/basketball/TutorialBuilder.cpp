#include "scene/basketball/TutorialBuilder.h"

#include "basketball/HandTutorial.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace rv::scene {

HandTutorial* BuildHandTutorial(Engine& engine, GameObject* parent, Vec2 position) {
  (void)engine;
  RectTransform* root = ui::CreateRect(parent, {"HandTutorial", {0.5f, 0.5f}, position, {160, 200}});
  GameObject* obj = root->gameObject();
  obj->SetActive(false);

  // The ripple grows under the fingertip while the hand presses.
  Image* ripple = ui::CreateImage(obj, {"TouchRipple", {0.5f, 0.5f}, {0, 40}, {120, 120}}, Color(1, 1, 1, 0.7f),
                                  Sprite::RingOf(Color::White(), 0.18f));
  Sprite up = Sprite::Rounded(Color::White(), 0.5f, 64, 96);
  up.outline = 3.f;
  up.outlineColor = Color::Hex(0x30384a);
  Sprite down = up;
  down.colorA = Color::Hex(0xd8dde8);
  Image* hand = ui::CreateImage(obj, {"Hand", {0.5f, 0.5f}, {0, -10}, {64, 96}}, Color::White(), up);

  auto* tut = obj->AddComponent<HandTutorial>();
  tut->m_objHandTimer = hand->gameObject();
  tut->m_objOnTouchEffect = ripple->gameObject();
  tut->m_spriteOnHold = down;
  tut->m_spriteOnRelease = up;
  return tut;
}

}  // namespace rv::scene
