/*
 * Carries purchases through the wallet, the preference store, analytics and the bar. Paying stores
 * the balance straight away, while Spend and RecordPurchase move the ladder only in memory;
 * MarkOwned then stores the count and flushes. Confirm does all of this in one call. BuyBall
 * stands apart, with a fixed price and its own keys, and leaves the ladder where it is.
 */
#include "shell/CoinPurse.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"
#include "services/ZAnalytics.h"
#include "services/ZPlatformCenterMgr.h"

namespace keys = rv::game::keys;

std::string CoinPurse::OwnedKey(int32_t item) { return keys::kBallOwnedPrefix + std::to_string(item); }

bool CoinPurse::Owns(const rv::PrefStore& prefs, int32_t item) { return prefs.GetInt(OwnedKey(item), 0) > 0; }

void CoinPurse::Earn(rv::PrefStore& prefs, int32_t amount) {
  wallet.Earn(prefs, amount);
  bar.ShowCount(false);
  bar.Chime();
  bar.ShowGain(amount);
}

bool CoinPurse::Spend(rv::PrefStore& prefs, int32_t amount) {
  if (!wallet.Pay(prefs, amount)) return false;
  // Advanced before the redraw so that the counter shows the next price: with prices 50 and 100, a
  // balance of 60 that pays 50 reads "10/100".
  ++wallet.purchases;
  bar.ShowCount(false);
  bar.Chime();
  bar.ShowPayment();
  return true;
}

bool CoinPurse::PayPrice(rv::PrefStore& prefs) {
  const int32_t price = wallet.Price();
  if (!wallet.Pay(prefs, price)) {
    rv::log::Info("purchase of {} refused: the balance is {}", price, wallet.balance);
    return false;
  }
  return true;
}

bool CoinPurse::Select(rv::PrefStore& prefs, int32_t count, int32_t types) {
  if (!Owns(prefs, count)) return false;
  // An owned key can exist for an id outside the ball types; selecting it would store an index
  // that no ball has.
  if (count < 0 || (types > 0 && count >= types)) {
    rv::log::Warn("ball {} is owned but is not one of the {} balls", count, types);
    return false;
  }
  item = count;
  prefs.SetInt(keys::kCurrentBall, count);
  return true;
}

void CoinPurse::MarkOwned(rv::PrefStore& prefs, int32_t count) const {
  prefs.SetInt(OwnedKey(count), 1);
  wallet.StorePurchases(prefs);
  prefs.Flush();
}

void CoinPurse::RecordPurchase(int32_t count) {
  // Reported before the ladder moves, because Price() follows `purchases` and would otherwise give
  // the next price instead of the one paid.
  ZAnalytics::Instance()->SendSpendShopItemEvent(OwnedKey(count), wallet.Price());
  ZAnalytics::Instance()->SendCharComplete("char", wallet.purchases);
  ++wallet.purchases;
}

bool CoinPurse::Confirm(rv::PrefStore& prefs, int32_t count, int32_t items, const std::string& achievementId) {
  // Kept in a local because the increment below changes what Price() returns.
  const int32_t price = wallet.Price();
  if (!wallet.Pay(prefs, price)) {
    rv::log::Info("unlock of ball {} for {} refused: the balance is {}", count, price, wallet.balance);
    return false;
  }
  prefs.SetInt(OwnedKey(count), 1);
  ZAnalytics::Instance()->SendSpendShopItemEvent(OwnedKey(count), price);
  ZAnalytics::Instance()->SendCharComplete("char", wallet.purchases);
  ++wallet.purchases;
  wallet.StorePurchases(prefs);
  prefs.Flush();
  bar.ShowCount(true);

  int32_t owned = 0;
  // Runs after the new key is written, so the ball just bought counts if its id is below `items`.
  // The achievement is posted from 15 owned balls on, again at each later purchase.
  for (int32_t i = 0; i < items; ++i) owned += prefs.GetInt(OwnedKey(i), 0) == 1;
  if (owned > kCollectionItems) ZPlatformCenterMgr::Instance()->PostUnlockAchievement(achievementId);
  return true;
}

bool CoinPurse::BuyBall(rv::PrefStore& prefs, int32_t count) {
  const std::string key = keys::kBallPaidPrefix + std::to_string(count);
  // The paid key is tested first, so a second call for the same ball takes no coins.
  if (prefs.GetInt(key, 0) != 0 || !wallet.Pay(prefs, kBallPrice)) return false;
  prefs.SetInt(key, 1);
  ZAnalytics::Instance()->SendSpendShopItemEvent(key, wallet.Price());
  ZAnalytics::Instance()->SendCharComplete("ball", wallet.purchases);
  bar.ShowCount(true);
  return true;
}

bool CoinPurse::GiftDue(const rv::PrefStore& prefs, int32_t types) const {
  const int32_t stored = prefs.GetInt(keys::kPurchaseCount, 0);
  // With 10 types a gift is still due at 8 stored purchases and no longer at 9.
  return wallet.CanAfford(wallet.Price()) && stored < types - 1;
}

bool CoinPurse::ListMissing(const rv::PrefStore& prefs, int32_t items) {
  missing.clear();
  for (int32_t i = 0; i < items; ++i)
    if (!Owns(prefs, i)) missing.push_back(i);
  return !missing.empty();
}
