/*
 * Reduces a hoop zone to a level line and tests a ball's straight path against it.
 */
#include "basketball/BasketLine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

std::optional<BasketLine> BasketLine::Of(const rv::GameObject* zone) {
  if (!zone || !zone->activeInHierarchy()) return std::nullopt;
  const rv::Collider2D* c = zone->GetComponent<rv::Collider2D>();
  if (!c || !c->enabled() || !c->inSimulation()) return std::nullopt;
  const rv::Bounds2D b = c->Bounds();
  return BasketLine{b.center().y, b.min.x, b.max.x};
}

bool BasketLine::InSpanAt(rv::Vec2 from, rv::Vec2 to) const {
  // Both callers compare the heights first, so to.y and from.y differ here and the division is
  // sound; from y 12 to 8 with the line at 10, t is 0.5.
  const float t = (y - from.y) / (to.y - from.y);
  const float x = from.x + (to.x - from.x) * t;
  return x >= left && x <= right;
}

bool BasketLine::CrossedDown(rv::Vec2 from, rv::Vec2 to) const {
  return from.y > y && to.y <= y && InSpanAt(from, to);
}

bool BasketLine::CrossedUp(rv::Vec2 from, rv::Vec2 to) const {
  return from.y < y && to.y >= y && InSpanAt(from, to);
}
