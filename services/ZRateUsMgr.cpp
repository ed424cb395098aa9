/*
 * Opens the rating page if a ZGameMgr exists to supply its address.
 */
#include "services/ZRateUsMgr.h"

#include "foundation/ZGameMgr.h"
#include "platform/interfaces/AddressOpener.h"

void ZRateUsMgr::RateUs() {
  if (ZGameMgr::instance) rv::platform::AddressOpener::Get().Open(ZGameMgr::instance->RATEUS_URL_ANDROID);
}
