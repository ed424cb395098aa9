/*
 * Collects its sprites once, then switches them together when a turn crosses the edge-on limit.
 */
#include "basketball/FlatCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void FlatCard::Awake() { gameObject()->GetComponentsInChildren<rv::SpriteRenderer>(sprites_, true); }

void FlatCard::LateUpdate() {
  if (!watch_.Changed(*gameObject())) return;
  const rv::Quat turn = watch_.pose().rotation;
  if (turn == turn_) return;  // moved, not turned
  turn_ = turn;
  const rv::Vec3 x = turn.Rotate({1, 0, 0});
  // Squared lengths save the root: 80° about y leaves 0.17, under 0.2, so hidden.
  const bool show = x.x * x.x + x.y * x.y >= kEdgeOn * kEdgeOn;
  if (show == shown_) return;
  shown_ = show;
  for (rv::SpriteRenderer* s : sprites_) s->SetEnabled(show);
}
