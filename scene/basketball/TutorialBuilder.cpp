/*
 * Assembles a pointing hand and a ripple from plain sprites under one inactive root, then wires
 * them into the HandTutorial it returns.
 */
#include "scene/basketball/TutorialBuilder.h"

#include "basketball/HandTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace rv::scene {

HandTutorial* BuildHandTutorial(GameObject* parent, Vec2 position) {
  RectTransform* root = ui::CreateRect(parent, {"HandTutorial", {0.5f, 0.5f}, position, {160, 220}});
  GameObject* obj = root->gameObject();
  obj->SetActive(false);

  // The ripple grows under the fingertip while the hand presses.
  Image* ripple = ui::CreateImage(obj, {"TouchRipple", {0.5f, 0.5f}, {0, 62}, {120, 120}}, Color(1, 1, 1, 0.7f),
                                  Sprite::RingOf(Color::White(), 0.18f));
  // None of the four images is a raycast target, so the hand does not take the press it
  // demonstrates.
  ripple->raycastTarget = false;
  // A pointing hand: the finger carries the pose sprites, the palm and thumb hang under it.
  const Color skin = Color::White(), edge = Color::Hex(0x30384a);
  // Pass the same w and h as the rect the sprite fills, such as 36 by 96 for the finger; change
  // both together.
  auto part = [&](int w, int h, float corner) {
    Sprite s = Sprite::Rounded(skin, corner, w, h);
    s.outline = 3.f;
    s.outlineColor = edge;
    return s;
  };
  Sprite up = part(36, 96, 0.5f);
  // Copying keeps shape and outline identical, so swapping the sprites changes only the finger's
  // fill.
  Sprite down = up;
  down.colorA = Color::Hex(0xd8dde8);
  Image* hand = ui::CreateImage(obj, {"Hand", {0.5f, 0.5f}, {0, 20}, {36, 96}}, Color::White(), up);
  hand->raycastTarget = false;
  // Offsets are from the finger's centre: its lower edge is at -48 and the palm's top at -62 + 42
  // = -20, so they overlap by 28.
  Image* palm = ui::CreateImage(hand->gameObject(), {"Palm", {0.5f, 0.5f}, {14, -62}, {88, 84}}, Color::White(),
                                part(88, 84, 0.38f));
  Image* thumb = ui::CreateImage(hand->gameObject(), {"Thumb", {0.5f, 0.5f}, {-30, -52}, {30, 62}}, Color::White(),
                                 part(30, 62, 0.5f));
  thumb->transform().SetLocalEulerAngles({0, 0, 35});
  palm->raycastTarget = thumb->raycastTarget = false;

  auto* tut = obj->AddComponent<HandTutorial>();
  // Palm and thumb are children of this object, so they move and hide with it.
  tut->m_objHandTimer = hand->gameObject();
  tut->m_objOnTouchEffect = ripple->gameObject();
  tut->m_spriteOnHold = down;
  tut->m_spriteOnRelease = up;
  return tut;
}

}  // namespace rv::scene
