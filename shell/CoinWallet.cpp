#include "shell/CoinWallet.h"

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"

namespace keys = rv::game::keys;

int32_t CoinWallet::Price() const {
  if (prices.empty()) return 0;
  const auto last = static_cast<int32_t>(prices.size()) - 1;
  return prices[static_cast<size_t>(std::clamp(purchases, 0, last))];
}

float CoinWallet::Fill() const {
  const int32_t price = Price();
  return price > 0 ? std::min(1.f, static_cast<float>(balance) / static_cast<float>(price)) : 1.f;
}

void CoinWallet::Load(const rv::PrefStore& prefs) {
  purchases = prefs.GetInt(keys::kPurchaseCount, 0);
  balance = prefs.GetInt(keys::kCoins, 0);
}

void CoinWallet::StoreBalance(rv::PrefStore& prefs) const { prefs.SetInt(keys::kCoins, balance); }

void CoinWallet::StorePurchases(rv::PrefStore& prefs) const { prefs.SetInt(keys::kPurchaseCount, purchases); }

void CoinWallet::Earn(rv::PrefStore& prefs, int32_t amount) {
  balance += amount;
  StoreBalance(prefs);
}

bool CoinWallet::Pay(rv::PrefStore& prefs, int32_t amount) {
  if (balance < amount) return false;
  balance -= amount;
  StoreBalance(prefs);
  return true;
}
