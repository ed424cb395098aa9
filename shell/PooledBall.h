#pragma once

/// A playing ball kept in the object pool. At every run set-up the game scene marks all of
/// them free (no shot of theirs is still in play).
class PooledBall {
 public:
  virtual ~PooledBall() = default;
  /// Clears the in-play flag.
  virtual void MarkFree() = 0;
};
