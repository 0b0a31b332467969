/*
 * Turns the saved uid setting, number or text, into one optional integer.
 */
#include "app/utils/StoredUid.h"

#include <string>

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Stores.h"

namespace mj {

std::optional<std::int64_t> storedUid() {
  const Value uid = getValue(kUid);
  if (uid.isNumber()) return uid.asInt();
  if (uid.isString() && !uid.str().empty()) {
    try {
      // stoll throws when no number can be read or it overflows; both give nullopt.
      return std::stoll(uid.str());
    } catch (...) { return std::nullopt; }
  }
  return std::nullopt;
}

}  // namespace mj
