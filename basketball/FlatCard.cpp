#include "basketball/FlatCard.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void FlatCard::Awake() { gameObject()->GetComponentsInChildren<rv::SpriteRenderer>(sprites_, true); }

void FlatCard::LateUpdate() {
  if (!watch_.Changed(*gameObject())) return;
  const rv::Vec3 x = watch_.pose().rotation.Rotate({1, 0, 0});
  const bool show = x.x * x.x + x.y * x.y >= kEdgeOn * kEdgeOn;
  if (show == shown_) return;
  shown_ = show;
  for (rv::SpriteRenderer* s : sprites_) s->SetEnabled(show);
}
