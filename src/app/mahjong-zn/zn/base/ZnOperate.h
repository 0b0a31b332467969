#pragma once
// The records of smart play: the decision (who acts, on which tile, with which operation code of
// OPERATE_STATUS, and the number the answer carries when it answers an open operation) and the
// open operations of a player (what he may do now, with his possible kongs, the discards that
// leave him ready and the points of an open win).

#include <cstdint>
#include <optional>

#include "app/mahjong-zn/configs/game_status.h"
#include "app/mahjong-zn/zn/base/ZnFixedList.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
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

// One possible kong: its tile and one of ZHI_GANG, WAN_GANG, AN_GANG.
struct ZnGangOption {
  int card = 0;
  StatusSet status = 0;
};

// One discard that leaves the hand ready, with the tiles it then wins on.
struct ZnTingOption {
  int cardAbandon = 0;
  TileMask winCards{};
};

// The open operations of a player at the current action.
struct ZnOperateRecord {
  // Provided, so that a record made in place is not first cleared whole: the lists' slots past
  // their counts are never read, and the operations of every decision are read into one.
  ZnOperateRecord() {}

  int card = 0;            // the last action's first tile, 0 when it has none
  std::int64_t order = 0;  // the last action's number plus 1
  StatusSet status = 0;    // everything the player may do now
  ZnFixedList<ZnGangOption, 8> gangList;
  ZnFixedList<ZnTingOption, 14> tingList;
  std::optional<std::int64_t> allPoint;  // the points of the open win, when it scores

  // {card, order, status, gangList, tingList, point} as the debug panels show it.
  Value toValue() const {
    Value gangs = Value::list();
    for (const auto& g : gangList) gangs.push(Value::map({{"card", g.card}, {"status", g.status}}));
    Value tings = Value::list();
    for (const auto& t : tingList) {
      Value wins = Value::list();
      t.winCards.forEach([&](int id) { wins.push(Value::map({{"card", id}})); });
      tings.push(Value::map({{"cardAbandon", t.cardAbandon}, {"winCardInfoList", std::move(wins)}}));
    }
    Value v = Value::map({{"card", card},
                          {"order", order},
                          {"status", status},
                          {"gangList", std::move(gangs)},
                          {"tingList", std::move(tings)}});
    if (allPoint) v.set("point", Value::map({{"points", Value::list()}, {"allPoint", *allPoint}}));
    return v;
  }
};

// What get_operates gives: whether the player already acted on the current action (a claim of
// his is pending), and his open operations (none when he may do nothing).
struct ZnOperates {
  bool acted = false;
  std::optional<ZnOperateRecord> record;
};

}  // namespace mj::zn
