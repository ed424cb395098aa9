#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/BallMaterial.h"

// What the shop tells the player about its balls: when each locked ball comes and at what
// price, what the coins are for, and the reveal of a new ball. Pure functions of the lists.
namespace shop_captions {

/// Whether an item is owned already; a gift passes over such items (the roulette may have
/// given them out of order). Empty: none is.
using OwnedTest = std::function<bool(int32_t)>;

/// How many gifts from now `item` is given: 1 for the next gift, 0 when `item` is not ahead
/// of `unlockedPosition` in the unlock order `order`. Owned items ahead bring no gift.
int32_t GiftsUntil(const std::vector<int32_t>& order, int32_t unlockedPosition, int32_t item,
                   const OwnedTest& owned = {});

/// The coins `item` will cost when its gift comes: the ladder entry that many purchases
/// ahead of `purchaseCount` (the last entry past the end), or -1 when no gift brings it.
int32_t GiftPrice(const std::vector<int32_t>& order, const std::vector<int32_t>& prices, int32_t unlockedPosition,
                  int32_t purchaseCount, int32_t item, const OwnedTest& owned = {});

/// The position of the unlock order the next gift gives: the first after `unlockedPosition`
/// whose item is not owned; order.size() when none is left.
int32_t NextGiftPosition(const std::vector<int32_t>& order, int32_t unlockedPosition, const OwnedTest& owned = {});

/// "50 COINS = NEW BALL" below the price; "GIFT READY! FINISH A RUN TO OPEN IT" at or
/// above it; "ALL BALLS COLLECTED!" when nothing is left to win.
std::string HowToCaption(int32_t price, int32_t balance, bool allOwned);

/// "You got STREET!" for the ball named "Street".
std::string RevealCaption(const std::string& ballName);

/// "BOUNCY", "SQUISHY" or "HEAVY".
const char* MaterialCaption(BallMaterial m);

}  // namespace shop_captions
