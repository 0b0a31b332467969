#pragma once
// What the statistics reports read of the table, its room and its settlements, and of a few
// other features' records. The owning subsystems fill these from their own records when they
// report; every value is a Value so that a missing one prints as "nil" in its place.
//
// Seats are indexed by direction: 0 bottom (the player), 1 right, 2 top, 3 left. A direction
// without a player (two-player tables) is left empty.
//
// The larger records have a constructor of their own: made in place (in an optional, as the
// reports take them), a record whose constructor is only implied is first filled with zeros,
// some kilobytes for a table; their members start as their initialisers say either way.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

// The AI parameters of one uid (the older K engine's per-player record).
struct StAiParams {
  Value level{};
  Value dealId{};
  Value dealCount{};
  Value dealControlType{};
  Value zhuojiPro{};
  Value isZhuoji{};
};

// One seat of the table: its tiles record, its player record and what the table keeps per uid.
struct StSeatPlayer {
  Value uid{};
  Value isRobot{};               // tiles record: true for a robot
  Value dealModelId{};           // tiles record
  Value gold{};                  // the player's gold as the table holds it
  Value vipLevel{};              // player record
  Value isXiaJiao{};             // the table's answer for this uid (GuiYang ZhuoJi)
  std::optional<StAiParams> ai;  // none when the uid has no AI parameters
};

// One player's record in a settlement.
struct StSettlePlayer {
  Value uid{};
  Value winStatus{};  // 1 win, 0 tie, -1 loss
  Value status{};     // the real-time settlement's status of the player
  Value allPoint{};
  Value doubleCount{};
  Value taskTimes{};
  Value deltaGold{};
  Value beClear{};
  Value points{};         // list of fan ids
  Value bestPointName{};  // name of the best fan shown at the table; absent when none
};

// One player's result of a finished hand: his gold after it, what it moved and how it ended.
struct StSettleLine {
  std::int64_t uid = 0;
  std::int64_t gold = 0;
  std::int64_t deltaGold = 0;
  int winStatus = 0;  // 1 win, 0 tie, -1 loss
};

// The hand's local settlement, by direction.
struct StLocalSettle {
  StLocalSettle() {}
  std::array<std::optional<StSettlePlayer>, 4> byDirection;
};

// The room of the table.
struct StRoom {
  Value roomId{};
  Value base{};
  Value hallId{};
  Value gameType{};       // the room's variant (1 to 6)
  bool isSingle = false;  // an offline room
};

// The table of one hand as the reports read it.
struct StSeatTable {
  StSeatTable() {}
  Value gameId{};
  Value selfUid{};
  std::optional<StRoom> room;
  std::array<std::optional<StSeatPlayer>, 4> seats;
  std::optional<StLocalSettle> localSettle;
  Value showCardCount{};
  Value isChargeProtect{};

  // The seat whose player has `uid`, or null.
  const StSeatPlayer* seatWithUid(const Value& uid) const {
    if (uid.isAbsent()) return nullptr;
    for (const auto& seat : seats) {
      if (seat && seat->uid == uid) return &*seat;
    }
    return nullptr;
  }
};

// One payment during a hand (a gang or a win paid at once), with the players it moved.
struct StRealSettlement {
  StRealSettlement() {}
  Value action{};
  Value allPoint{};
  Value points{};  // list of fan ids
  std::vector<StSettlePlayer> players;

  const StSettlePlayer* playerWithUid(const Value& uid) const {
    if (uid.isAbsent()) return nullptr;
    for (const auto& p : players) {
      if (p.uid == uid) return &p;
    }
    return nullptr;
  }
};

// One entry of the table's props offer.
struct StPropOffer {
  Value itemId{};
  Value status{};
};

// One row of the voting activity's how-to-earn-points list.
struct StVotePointRow {
  Value totalPoints{};
  Value todayPoints{};
};

}  // namespace mj
