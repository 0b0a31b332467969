/*
 * Reads the stored delay afresh on each call, so a changed setting counts from the next call.
 */
#include "app/network/NetDelay.h"

#include <cmath>

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Stores.h"

namespace mj {

double storedNetDelay() {
  if constexpr (kIsRelease) return 0.0;
  const auto seconds = getValue(kTestNetDelay).toNumber();
  // Negative, NaN or infinite values give 0.
  return seconds && std::isfinite(*seconds) && *seconds > 0.0 ? *seconds : 0.0;
}

}  // namespace mj
