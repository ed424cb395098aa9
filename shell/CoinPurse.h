#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/CoinBar.h"
#include "shell/CoinWallet.h"

namespace rv {
class PrefStore;
}

/// The coins and the balls they buy: the balance and the price ladder (CoinWallet), the
/// counters and the bar that show them (CoinBar), which balls are owned ("birdbought" + N),
/// which one is selected ("currentBird"), the unlock order and what each purchase pays,
/// stores, reports to analytics and redraws. It knows no screen: what a purchase shows
/// elsewhere (the title ball, the shop, the game state) is the game scene's, which owns the
/// purse and names its fields m_currentHits, m_currentPurchaseCount, m_listPrices,
/// m_currentItem, m_listToRandomUnlock and m_listItemsToUnlock (and the bar's). Every
/// operation that stores takes the preference store it writes; nothing is flushed unless said.
class CoinPurse {
 public:
  static constexpr int32_t kBallPrice = 250;  ///< coins, the fixed-price ball (BuyBall)
  /// The collection achievement is unlocked when more balls than this are owned.
  static constexpr int32_t kCollectionItems = 14;

  CoinWallet wallet;
  CoinBar bar{wallet};
  int32_t item = 0;                 ///< the selected ball, as stored (may be no ball)
  std::vector<int32_t> unlockOrder; ///< entry k: the item the k-th gift gives (scene data)
  std::vector<int32_t> missing;     ///< the balls not owned, as the random unlock last listed them

  /// The preference key that marks `item` owned.
  static std::string OwnedKey(int32_t item);
  static bool Owns(const rv::PrefStore& prefs, int32_t item);

  /// Adds `amount` coins (stored), redraws the counter and shows the gain on the bar.
  void Earn(rv::PrefStore& prefs, int32_t amount);
  /// Pays `amount` and advances the ladder (in memory: stored by the next MarkOwned), redraws
  /// and shows the payment; refused (false, nothing changes) above the balance.
  bool Spend(rv::PrefStore& prefs, int32_t amount);
  /// Pays the current price without advancing the ladder or redrawing; refused (false) above
  /// the balance.
  bool PayPrice(rv::PrefStore& prefs);
  /// Selects `count` and stores it; false (nothing changes) when it is not owned or no ball
  /// of the `types` ball types (any, with no types known).
  bool Select(rv::PrefStore& prefs, int32_t count, int32_t types);
  /// Marks `count` owned and stores the ladder; flushed.
  void MarkOwned(rv::PrefStore& prefs, int32_t count) const;
  /// A purchase paid with PayPrice is recorded (analytics) and the ladder moves on; the
  /// caller marks the ball owned.
  void RecordPurchase(int32_t count);
  /// Pays the current price for `count` and makes it owned, the ladder advanced and stored
  /// (flushed), both counters redrawn; posts the collection achievement `achievementId` once
  /// more than kCollectionItems of `items` are owned. Refused (false, nothing changes) above
  /// the balance.
  bool Confirm(rv::PrefStore& prefs, int32_t count, int32_t items, const std::string& achievementId);
  /// The fixed-price ball `count` ("ballbought" + count): paid once, when the balance has
  /// kBallPrice; both counters redrawn. False when nothing was paid.
  bool BuyBall(rv::PrefStore& prefs, int32_t count);
  /// The end of a run gives a gift: the price is reached and, as stored, fewer than `types` - 1
  /// purchases were made (the first ball is free).
  bool GiftDue(const rv::PrefStore& prefs, int32_t types) const;
  /// Lists in `missing` the balls of `items` not owned; false when every one is.
  bool ListMissing(const rv::PrefStore& prefs, int32_t items);
};
