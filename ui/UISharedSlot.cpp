#include "ui/UISharedSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void UISharedSlot::Add(rv::GameObject* member, int rank) {
  if (!member) return;
  for (const Member& m : members_)
    if (m.object == member) return;
  auto* group = member->GetComponent<rv::CanvasGroup>();
  if (!group) group = member->AddComponent<rv::CanvasGroup>();
  members_.push_back({member, group, rank, false, group->alpha, group->interactable, group->blocksRaycasts});
}

int UISharedSlot::OwnerRank() const {
  int best = -1;
  for (const Member& m : members_)
    if (!m.object->destroyed() && m.object->activeInHierarchy() && (best < 0 || m.rank < best)) best = m.rank;
  return best;
}

bool UISharedSlot::IsDisplaced(const rv::GameObject* member) const {
  for (const Member& m : members_)
    if (m.object == member) return m.displaced;
  return false;
}

void UISharedSlot::Apply() {
  const int owner = OwnerRank();
  for (Member& m : members_)
    if (!m.object->destroyed()) Displace(m, owner >= 0 && m.rank != owner);
}

void UISharedSlot::Displace(Member& m, bool on) {
  if (m.displaced == on) return;
  m.displaced = on;
  rv::CanvasGroup& g = *m.group;
  if (on) {
    m.alpha = g.alpha;
    m.interactable = g.interactable;
    m.blocksRaycasts = g.blocksRaycasts;
    g.alpha = 0.f;
    g.interactable = false;
    g.blocksRaycasts = false;
  } else {
    g.alpha = m.alpha;
    g.interactable = m.interactable;
    g.blocksRaycasts = m.blocksRaycasts;
  }
}
