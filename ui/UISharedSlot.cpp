#include "ui/UISharedSlot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void UISharedSlot::Add(rv::GameObject* member, int rank) {
  if (!member) return;
  for (const Member& m : members_)
    if (m.object == member) return;
  auto* group = member->GetComponent<rv::CanvasGroup>();
  if (!group) group = member->AddComponent<rv::CanvasGroup>();
  members_.push_back({member, group, rank, false, group->alpha, group->interactable, group->blocksRaycasts});
  applied_.reset();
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

UISharedSlot::Seen UISharedSlot::Look() const {
  Seen seen;
  const size_t n = std::min<size_t>(members_.size(), 64);
  for (size_t i = 0; i < n; ++i) {
    const rv::GameObject& o = *members_[i].object;
    if (o.destroyed()) continue;
    seen.live |= uint64_t{1} << i;
    if (o.activeInHierarchy()) seen.wanting |= uint64_t{1} << i;
  }
  return seen;
}

void UISharedSlot::Apply() {
  const int owner = OwnerRank();
  for (Member& m : members_)
    if (!m.object->destroyed()) Displace(m, owner >= 0 && m.rank != owner);
  if (members_.size() <= 64) applied_ = Look();
}

void UISharedSlot::LateUpdate() {
  // A member destroyed in this frame is freed at its end: forget it now rather than hold a
  // dangling pointer into the next frame.
  const auto gone = std::remove_if(members_.begin(), members_.end(),
                                   [](const Member& m) { return m.object->destroyed(); });
  if (gone != members_.end()) {
    members_.erase(gone, members_.end());
    applied_.reset();
  }
  // The ranking depends only on which members exist and want the place: while that stays as
  // the last ranking saw it, ranking again would change nothing.
  if (applied_ && *applied_ == Look()) return;
  Apply();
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
