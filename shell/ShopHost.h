#pragma once

namespace rv {
class GameObject;
}

/// What the screens that sell balls (the ball shop, the roulette, the random unlock screen)
/// ask of the play screen they open over: opening the shop, covering and uncovering the play
/// screen's panels, and the game state while they are up. The game scene implements it; the
/// scene builder hands it to each of those screens, which do not own it and use it while
/// their scene is loaded.
class ShopHost {
 public:
  /// Opens the ball shop: browse view (true) or gift view (false).
  virtual void ShowShop(bool p_isUnlock) = 0;
  /// The gift box the gift view spins (a scene object, not owned), or nullptr.
  virtual rv::GameObject* GiftBox() const = 0;
  /// The shop's view is built: the mode caption names it ("SHOP" browsing, "UNLOCK" in the
  /// gift view) and the best score and the main panel are hidden under it.
  virtual void CoverForShop(bool p_isUnlock) = 0;
  /// The shop's browse view was closed: the best score and the main panel come back, a new
  /// run of the current mode is set up and the title shows.
  virtual void LeaveShopToTitle() = 0;
  /// The random unlock screen's play button: the score, the best score, the main panel and
  /// the change-mode button come back and the next press plays (state IDLE).
  virtual void LeaveUnlockScreen() = 0;
  /// The roulette closed, back to the ball shop (state SHOP) or, with no shop, to play (IDLE).
  virtual void MarkInShop(bool inShop) = 0;

 protected:
  ~ShopHost() = default;
};
