#pragma once
// The decision record of smart play: who acts, on which tile, with which operation codes
// (OPERATE_STATUS), and the number the answer carries when it answers an open operation.

#include <cstdint>
#include <optional>

#include "app/mahjong-zn/configs/game_status.h"
#include "platform/value/Value.h"

namespace mj::zn {

struct ZnOperate {
  Value uid;
  int card = 0;
  StatusSet status = 0;
  std::optional<std::int64_t> order;

  // {uid, card, status, order}.
  Value toValue() const {
    Value v = Value::map({{"uid", uid}, {"card", card}, {"status", status}});
    if (order) v.set("order", *order);
    return v;
  }
};

}  // namespace mj::zn
