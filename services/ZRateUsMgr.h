#pragma once
#include "foundation/ZSingleton.h"

/// Opens the store page where the game can be rated. Holds no state.
class ZRateUsMgr : public ZSingleton<ZRateUsMgr> {
 public:
  /// Opens the game manager's RATEUS_URL_ANDROID.
  void RateUs();
};
