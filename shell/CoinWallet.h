#pragma once
#include <cstdint>
#include <vector>

namespace rv {
class PrefStore;
}

/// The coin balance and the price ladder: what the player holds, how many ladder purchases
/// were made and what the next one costs. Only the balance's arithmetic and its stored keys
/// ("Hit", "currentPurchaseCount") live here; the counters and the bar that show it belong to
/// the game scene. Owned by the game scene, which names its fields m_currentHits,
/// m_currentPurchaseCount and m_listPrices.
class CoinWallet {
 public:
  int32_t balance = 0;          ///< coins
  int32_t purchases = 0;        ///< ladder purchases made: the index of the next price
  std::vector<int32_t> prices;  ///< the price ladder (scene data)

  /// The ladder entry of the next purchase: the last entry past the end, 0 without a ladder.
  int32_t Price() const;
  /// How full the bar towards the next price is, in [0, 1]; full when the price is 0.
  float Fill() const;
  bool CanAfford(int32_t amount) const { return balance >= amount; }

  /// Reads the balance and the purchase count as stored (0 when missing).
  void Load(const rv::PrefStore& prefs);
  /// Writes the balance ("Hit"), not flushed.
  void StoreBalance(rv::PrefStore& prefs) const;
  /// Writes the purchase count ("currentPurchaseCount"), not flushed.
  void StorePurchases(rv::PrefStore& prefs) const;
  /// Adds `amount` coins and stores the balance.
  void Earn(rv::PrefStore& prefs, int32_t amount);
  /// Takes `amount` coins and stores the balance; refused (false, nothing changes) when the
  /// balance is lower.
  bool Pay(rv::PrefStore& prefs, int32_t amount);
};
