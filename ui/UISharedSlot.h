#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace rv {
class CanvasGroup;
class GameObject;
}  // namespace rv

/// One place on screen that several elements take turns at, so that none is ever drawn over
/// another: each member shows and hides itself as before (it wants the place while it is
/// active in the hierarchy); of the members that want it, those of the best rank (the lowest
/// number) own the place, and the others stay active but unseen and out of the pointer's way
/// until the place is theirs again. Decided once a frame, after every update, tween and timed
/// sequence, so a member shown in any step of a frame is ranked before that frame is drawn.
///
/// Members are scene objects held without ownership; one destroyed while the slot updates is
/// dropped before it is freed. The slot keeps them out of sight through a CanvasGroup it adds
/// to each (a member's own group is borrowed: its values are put back when the member owns the
/// place again).
class UISharedSlot : public rv::Component {
 public:
  /// `member` takes its turns at `rank` (0 first); several members may share a rank and are
  /// then shown together. A member added twice keeps its first rank.
  void Add(rv::GameObject* member, int rank);
  /// The rank that owns the place now, or -1 while no member wants it.
  int OwnerRank() const;
  /// Whether `member` is kept out of sight by a better-ranked one.
  bool IsDisplaced(const rv::GameObject* member) const;
  /// Ranks the members now (also done every frame in which a member was shown, hidden,
  /// added or destroyed).
  void Apply();

  void LateUpdate() override;

 private:
  // Which members exist and which want the place, one bit per member (the first 64).
  struct Seen {
    uint64_t live = 0, wanting = 0;
    bool operator==(const Seen&) const = default;
  };
  Seen Look() const;
  struct Member {
    rv::GameObject* object;
    rv::CanvasGroup* group;
    int rank;
    bool displaced;
    // The group's own values while the slot has it hidden.
    float alpha;
    bool interactable, blocksRaycasts;
  };
  void Displace(Member& m, bool on);
  std::vector<Member> members_;
  std::optional<Seen> applied_;  // what the last ranking saw; none: rank at the next frame
};
