/*
 * Writes the fixed data of the reward offers into the rewards manager it is given. Icon makes a
 * one-colour sprite, Offer packs it with a name, two tints, a coin value and two times, and
 * FillRewardOffers puts each finished record into its field of the manager. Records are assigned
 * whole, so a later call puts the values written here back over changes made since.
 */
#include "scene/services/RewardOffers.h"

#include "engine/render/Sprite.h"
#include "services/ZRewardsMgr.h"

namespace rv::scene {
namespace {

// Both colours are the same, so an icon has one flat tint. The count is stored whatever the shape;
// an offer that passes none gets 5, so the RATE RIMVALE star has 5 where the FOLLOW US star asks
// for 4.
Sprite Icon(Sprite::Shape shape, Color c, int count = 5) {
  Sprite s;
  s.shape = shape;
  s.colorA = c;
  s.colorB = c;
  s.count = count;
  s.texWidth = s.texHeight = 128;
  return s;
}

// Times in seconds. The watch-video offer is the first of a session; the social offers
// follow one after the other a few minutes apart.
ZRewardData Offer(REWARD_TYPES type, const char* name, Sprite icon, uint32_t base, uint32_t highlight, int32_t coins,
                  int32_t initial, int32_t recurring) {
  ZRewardData d;
  d.types = type;
  d.displayName = name;
  d.icon = icon;
  d.baseColor = Color::Hex(base);
  d.highlightColor = Color::Hex(highlight);
  d.rewardValue = coins;
  d.timeInitial = initial;
  d.timeReccuring = recurring;
  return d;
}
}  // namespace

void FillRewardOffers(ZRewardsMgr& r) {
  const Color white = Color::White();
  r.m_rewardWatchVideo = Offer(REWARD_TYPES::WATCHVIDEO, "WATCH A VIDEO", Icon(Sprite::Shape::Triangle, white),
                               0xEA580C, 0xF59E0B, 50, 0, 90);
  r.m_rewardRateUs = Offer(REWARD_TYPES::RATEUS, "RATE RIMVALE", Icon(Sprite::Shape::Star, white), 0xCA8A04, 0xFACC15,
                           25, 90, 300);
  // From here the initial times of the social offers step by 60 seconds: 150, 210, 270, then 330.
  // To move one and keep the gaps, move those after it too.
  r.m_rewardLikeUs = Offer(REWARD_TYPES::LIKEUS, "LIKE US", Icon(Sprite::Shape::Circle, white), 0x1D4ED8, 0x3B82F6,
                           20, 150, 300);
  r.m_rewardSubscribe = Offer(REWARD_TYPES::SUBSCRIBE, "SUBSCRIBE", Icon(Sprite::Shape::Triangle, white), 0xB91C1C,
                              0xEF4444, 20, 210, 300);
  r.m_rewardFollowTwitch = Offer(REWARD_TYPES::FOLLOW_TWITCH, "WATCH US LIVE", Icon(Sprite::Shape::RoundedRect, white),
                                 0x6D28D9, 0x8B5CF6, 20, 270, 300);
  r.m_rewardFollowInstagram = Offer(REWARD_TYPES::FOLLOW_INSTAGRAM, "FOLLOW OUR PHOTOS",
                                    Icon(Sprite::Shape::Ring, white), 0xBE185D, 0xEC4899, 20, 330, 300);
  r.m_rewardMoreGames = Offer(REWARD_TYPES::MOREGAMES, "MORE GAMES", Icon(Sprite::Shape::Burst, white, 8), 0x15803D,
                              0x22C55E, 15, 390, 360);
  r.m_rewardFollowUs = Offer(REWARD_TYPES::FOLLOWUS, "FOLLOW US", Icon(Sprite::Shape::Star, white, 4), 0x0E7490,
                             0x06B6D4, 20, 450, 360);
  // From here down the coin value is 0: these records carry no amount of their own.
  r.m_rewardShare = Offer(REWARD_TYPES::SHARE, "SHARE YOUR SHOT", Icon(Sprite::Shape::Circle, white), 0x0369A1,
                          0x0EA5E9, 0, 120, 240);
  r.m_rewardLeaderboard = Offer(REWARD_TYPES::LEADERBOARD, "SEE THE RANKS", Icon(Sprite::Shape::Stripes, white, 3),
                                0x334155, 0x64748B, 0, 60, 180);
  r.m_rewardShop = Offer(REWARD_TYPES::SHOP, "NEW BALLS", Icon(Sprite::Shape::Ball, white), 0x9333EA, 0xC084FC, 0,
                         60, 180);
  r.m_rewardChangeMode = Offer(REWARD_TYPES::CHANGEMODE, "TRY ANOTHER MODE", Icon(Sprite::Shape::Arc, white),
                               0x0F766E, 0x14B8A6, 0, 45, 150);
  r.m_rewardCrossPromo = Offer(REWARD_TYPES::CROSS_PROMO, "OUR OTHER GAMES", Icon(Sprite::Shape::Burst, white, 6),
                               0x1E293B, 0x475569, 0, 180, 300);
  // The FREECOINS type goes into m_rewardDaily. Its times, 600 and 900, are the longest of the
  // set.
  r.m_rewardDaily = Offer(REWARD_TYPES::FREECOINS, "FREE COINS", Icon(Sprite::Shape::Circle, Color::Hex(0xFFC928)),
                          0xB45309, 0xF59E0B, 0, 600, 900);
}

}  // namespace rv::scene
