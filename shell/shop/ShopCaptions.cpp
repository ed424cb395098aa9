/*
 * Works out how far off a ball's gift is and what it will cost, and words the shop's captions.
 * GiftsUntil walks the unlock order, and GiftPrice turns its count into an index into the price
 * list. NextGiftPosition applies the same ownership test to find the next gift. Nothing is kept
 * between calls.
 */
#include "shell/shop/ShopCaptions.h"

#include <algorithm>
#include <cctype>

namespace shop_captions {

int32_t GiftsUntil(const std::vector<int32_t>& order, int32_t unlockedPosition, int32_t item, const OwnedTest& owned) {
  int32_t gifts = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const bool ahead = static_cast<int32_t>(k) > unlockedPosition;
    // The item itself counts even when owned. With order {0, 3, 1}, position 0 and ball 3 owned,
    // item 1 is 1 gift away.
    if (ahead && (order[k] == item || !owned || !owned(order[k]))) ++gifts;
    if (order[k] == item) return ahead ? gifts : 0;
  }
  return 0;
}

int32_t GiftPrice(const std::vector<int32_t>& order, const std::vector<int32_t>& prices, int32_t unlockedPosition,
                  int32_t purchaseCount, int32_t item, const OwnedTest& owned) {
  const int32_t gifts = GiftsUntil(order, unlockedPosition, item, owned);
  if (gifts == 0 || prices.empty()) return -1;
  const auto last = static_cast<int32_t>(prices.size()) - 1;
  // After 1 purchase the next gift reads index 1 + 1 - 1 = 1.
  return prices[static_cast<size_t>(std::clamp(purchaseCount + gifts - 1, 0, last))];
}

int32_t NextGiftPosition(const std::vector<int32_t>& order, int32_t unlockedPosition, const OwnedTest& owned) {
  // The search starts at 1 at the earliest, so entry 0 is passed over.
  auto k = static_cast<size_t>(std::max(unlockedPosition + 1, 1));
  while (k < order.size() && owned && owned(order[k])) ++k;
  return static_cast<int32_t>(std::min(k, order.size()));
}

std::string HowToCaption(int32_t price, int32_t balance, bool allOwned) {
  if (allOwned) return "ALL BALLS COLLECTED!";
  if (balance >= price) return "GIFT READY! FINISH A RUN TO OPEN IT";
  return std::to_string(price) + " COINS = NEW BALL";
}

std::string RevealCaption(const std::string& ballName) {
  std::string upper = ballName;
  // toupper is undefined for negative char values, hence the unsigned char.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return "You got " + upper + "!";
}

const char* MaterialCaption(BallMaterial m) {
  switch (m) {
    case BallMaterial::SQUISHY: return "SQUISHY";
    case BallMaterial::HEAVY: return "HEAVY";
    case BallMaterial::BOUNCY: break;
  }
  return "BOUNCY";
}

}  // namespace shop_captions
