#pragma once
#include <cstdint>
#include <vector>

/// The coins, the price ladder and the balls the player owns, as the screens that sell balls
/// use them (the ball shop, the roulette, the random unlock screen). The game scene
/// implements it; the scene builder hands it to each of those screens, which do not own it
/// and use it while their scene is loaded. Item ids index the ball types.
class BallWallet {
 public:
  /// The coin balance.
  virtual int32_t GetCurrentCoins() const = 0;
  /// The ladder entry of the next purchase.
  virtual int32_t GetCurrentShopPrice() const = 0;
  /// The price ladder and the purchases made so far (the index of the next price).
  virtual const std::vector<int32_t>& Prices() const = 0;
  virtual int32_t PurchaseCount() const = 0;
  /// The unlock order: entry k is the item the k-th gift gives (entry 0: the starting item).
  virtual const std::vector<int32_t>& UnlockOrder() const = 0;
  /// Number of item ids.
  virtual int32_t ItemCount() const = 0;
  /// Whether item `count` is owned.
  virtual bool IsBirdBought(int32_t count) const = 0;
  /// The selected item as shown and played (0 when the stored one is no ball).
  virtual int32_t SafeItem() const = 0;

  /// Selects an owned item (nothing for one not owned).
  virtual void UseBird(int32_t count) = 0;
  /// Pays `index` coins and advances the ladder; refused when the balance is lower.
  virtual void SpendCoins(int32_t index) = 0;
  /// Marks `count` owned, stores the ladder and selects it.
  virtual void BuyBird(int32_t count) = 0;
  /// Pays the current price without advancing the ladder; refused (false) above the balance.
  virtual bool PurchaseItem() = 0;
  /// Completes a purchase paid with PurchaseItem: the ladder moves on and `count` is owned
  /// and selected.
  virtual void CompletePurchase(int32_t count) = 0;
  /// Pays the current price for `count` (the random unlock screen); refused (false) above the
  /// balance.
  virtual bool ConfirmBirdPurchase(int32_t count) = 0;

 protected:
  ~BallWallet() = default;
};
