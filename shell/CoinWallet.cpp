#include "shell/CoinWallet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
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

namespace {
constexpr float kLargestExactReal = 16777216.f;  // 2^24: every whole real up to it is exact
// A count the game stores as a whole number. Written by another tool it may come back as a
// real or a text ("130"): that is still the player's count, and reading 0 instead would store
// 0 over it at the next save.
int32_t ReadCount(const rv::PrefStore& prefs, const char* key) {
  if (!prefs.HasKey(key)) return 0;
  // Stored as a whole number when no default shows through.
  const int32_t whole = prefs.GetInt(key, 0);
  if (whole != 0 || prefs.GetInt(key, 1) == 0) return whole;
  std::optional<int32_t> n;
  std::string shown;
  const float real = prefs.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  if (!std::isnan(real)) {
    shown = "the real " + std::to_string(real);
    if (std::isfinite(real) && real == std::trunc(real) && std::fabs(real) <= kLargestExactReal)
      n = static_cast<int32_t>(real);
  } else {
    const std::string text = prefs.GetString(key);
    shown = "the text '" + text + "'";
    int32_t parsed = 0;
    const char* end = text.data() + text.size();
    if (auto [ptr, ec] = std::from_chars(text.data(), end, parsed); ec == std::errc() && ptr == end && !text.empty())
      n = parsed;
  }
  if (n) {
    rv::log::Warn("stored '{}' holds {}, not a whole number; read as {}", key, shown, *n);
    return *n;
  }
  rv::log::Error("stored '{}' holds {}, which is no count; using 0", key, shown);
  return 0;
}
}  // namespace

void CoinWallet::Load(const rv::PrefStore& prefs) {
  purchases = ReadCount(prefs, keys::kPurchaseCount);
  balance = ReadCount(prefs, keys::kCoins);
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
