/*
 * Turns the raw columns of a sign-in day into item lists and an optional backdrop name for
 * display.
 */
#include "app/models/hongbao/HongBaoData.h"

#include "app/configs/ItemIdConfig.h"

namespace mj {

Value HongBaoData::getItemDataArr() const {
  Value out = Value::list();
  if (hasRed.truthy()) out.push(Value::map({{"id", ItemId::kHongBao}}));
  for (const Value& item : items.items()) out.push(item);
  return out;
}

std::optional<std::string> HongBaoData::getBgName() const {
  // The column may hold any value type; anything but a non-empty text means the default backdrop.
  if (!bgName.isString() || bgName.str().empty()) return std::nullopt;
  return bgName.str();
}

Value HongBaoData::getVipItemDataArr() const {
  Value out = Value::list();
  for (const Value& item : vipItems.items()) out.push(item);
  return out;
}

}  // namespace mj
