#include <gtest/gtest.h>

#include "shell/shop/ShopCaptions.h"

namespace {

using namespace shop_captions;

// Unlock order 0, 4, 2, 3 (item 1 is not in it); ladder 50, 65, 80.
TEST(ShopCaptions, GiftPriceFollowsTheUnlockOrderAndTheLadder) {
  const std::vector<int32_t> order = {0, 4, 2, 3}, prices = {50, 65, 80};
  struct Case {
    int32_t unlocked, purchases, item, gifts, price;
  };
  const Case cases[] = {
      {0, 0, 4, 1, 50},  {0, 0, 2, 2, 65}, {0, 0, 3, 3, 80},   // ahead: one ladder step per gift
      {1, 1, 2, 1, 65},  {1, 1, 4, 0, -1},                     // already given
      {0, 2, 3, 3, 80},                                        // past the ladder's end: its last price
      {0, 0, 1, 0, -1},  {0, 0, 0, 0, -1}, {0, 0, 9, 0, -1},   // no gift brings it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << " unlocked " << c.unlocked);
    EXPECT_EQ(GiftsUntil(order, c.unlocked, c.item), c.gifts);
    EXPECT_EQ(GiftPrice(order, prices, c.unlocked, c.purchases, c.item), c.price);
  }
  EXPECT_EQ(GiftPrice(order, {}, 0, 0, 4), -1);
}

// Items the roulette gave out of order bring no gift: the ones after them come sooner.
TEST(ShopCaptions, OwnedItemsAheadArePassedOver) {
  const std::vector<int32_t> order = {0, 4, 2, 3}, prices = {50, 65, 80};
  const OwnedTest fourOwned = [](int32_t i) { return i == 4; };
  EXPECT_EQ(GiftsUntil(order, 0, 2, fourOwned), 1);
  EXPECT_EQ(GiftsUntil(order, 0, 3, fourOwned), 2);
  EXPECT_EQ(GiftPrice(order, prices, 0, 1, 3, fourOwned), 80);
  EXPECT_EQ(NextGiftPosition(order, 0, fourOwned), 2);
  EXPECT_EQ(NextGiftPosition(order, 0), 1);
  EXPECT_EQ(NextGiftPosition(order, 2, [](int32_t i) { return i == 3; }), 4) << "nothing left";
  EXPECT_EQ(NextGiftPosition(order, 3), 4);
}

TEST(ShopCaptions, Texts) {
  EXPECT_EQ(HowToCaption(50, 12, false), "50 COINS = NEW BALL");
  EXPECT_EQ(HowToCaption(50, 50, false), "GIFT READY! FINISH A RUN TO OPEN IT");
  EXPECT_EQ(HowToCaption(50, 999, true), "ALL BALLS COLLECTED!");
  EXPECT_EQ(RevealCaption("Street"), "You got STREET!");
  EXPECT_EQ(RevealCaption("Yin Yang"), "You got YIN YANG!");
  EXPECT_STREQ(MaterialCaption(BallMaterial::HEAVY), "HEAVY");
  EXPECT_STREQ(MaterialCaption(BallMaterial::SQUISHY), "SQUISHY");
  EXPECT_STREQ(MaterialCaption(BallMaterial::BOUNCY), "BOUNCY");
}

}  // namespace
