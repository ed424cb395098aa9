#pragma once

class ZRewardsMgr;

namespace rv::scene {

/// The reward offer records: names, icons, tints, coins and the pace of each offer.
void FillRewardOffers(ZRewardsMgr& rewards);

}  // namespace rv::scene
