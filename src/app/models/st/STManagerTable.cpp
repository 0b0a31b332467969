// Reports of the mahjong table: the start of a table with every seat's dealing parameters, the
// local and real-time settlements, restores, trustee play, exits, props offers, rules and
// move-up hints and the settlement screen; and stSeatSettle, which keeps the win and loss
// streaks and tells both K engines of every finished hand.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {

using st::fields;
using st::orElse;
using st::Raw;
using st::subFields;

namespace {

const Value kZero(0);
// Used for a missing best point name, where the place stays blank and does not read "nil".
const Value kEmptyText("");

Value gameIdOf(const StSeatTable& table) { return orElse(table.gameId, kZero); }

// A table without a room and a room without an id both give 0.
Value roomIdOf(const StSeatTable& table) { return table.room ? orElse(table.room->roomId, kZero) : kZero; }

// "B" for a switch at 1, else "A": the three engine switches of computer play.
std::string engineSwitches() {
  // Only the value 1 selects "B". Switches of 1, 0 and 2 give "B,A,A".
  const AiModeSwitches& s = aiModeSwitches();
  auto letter = [](int v) { return v == 1 ? "B" : "A"; };
  return subFields(letter(s.kAiMode2), letter(s.kAiMode3), letter(s.kAiMode4));
}

// The seat parts of a table's labels write their sub-fields straight into the label; a
// missing seat or player leaves its field empty.
const StAiParams kNoAiParams;

// Returns a writer that appendJoined or addFields calls with the label. It holds the seat by
// reference, so the table must outlive it. The second value is isRobot negated: false for a robot,
// true for a person.
auto startSeat(const std::optional<StSeatPlayer>& seat) {
  return [&seat](std::string& out) {
    if (!seat) return;
    // A seat without AI parameters uses the shared default set, so it writes the same eight places
    // as a seat that has them.
    const StAiParams& ai = seat->ai ? *seat->ai : kNoAiParams;
    st::appendJoined(out, ",", seat->uid, Value(!seat->isRobot.truthy()), ai.level, ai.dealId, seat->dealModelId,
                     seat->gold, ai.dealCount, ai.dealControlType);
  };
}

auto localSettleSeat(const StSeatTable& table, const std::optional<StSettlePlayer>& player) {
  return [&table, &player](std::string& out) {
    if (!player) return;
    // The AI parameters and isXiaJiao belong to the seat, not to the settlement entry. They are
    // found by player id, so the order of byDirection need not match the order of the seats.
    const StSeatPlayer* seat = table.seatWithUid(player->uid);
    const StAiParams& ai = seat && seat->ai ? *seat->ai : kNoAiParams;
    const Value& xiaJiao = seat ? seat->isXiaJiao : Value::absent();
    // The points are themselves a list inside a comma-separated part, so they need another
    // separator: 2 and 4 are written as "2$4" and stay one sub-field.
    st::appendJoined(out, ",", player->uid, player->winStatus, player->allPoint, player->doubleCount, player->taskTimes,
                     xiaJiao, player->deltaGold, player->beClear, st::ListField{player->points, "$"}, ai.level,
                     ai.zhuojiPro, ai.isZhuoji);
  };
}

auto realSettleSeat(const std::optional<StSeatPlayer>& seat, const StRealSettlement& settlement) {
  return [&seat, &settlement](std::string& out) {
    if (!seat) return;
    // The gold change comes from the settlement and the gold from the seat. If the settlement has
    // no entry for this player, the whole field stays empty, but its place remains, so the other
    // seats can still be told apart.
    const StSettlePlayer* player = settlement.playerWithUid(seat->uid);
    if (!player) return;
    st::appendJoined(out, ",", seat->uid, player->status, player->deltaGold, seat->gold);
  };
}

auto bestPointSeat(const std::optional<StSettlePlayer>& player) {
  return [&player](std::string& out) {
    if (!player) return;
    st::appendJoined(out, ",", player->uid, orElse(player->bestPointName, kEmptyText));
  };
}

// A report's input kept for the label written later.
template <typename T>
std::shared_ptr<const T> kept(T&& input) {
  // Moves the input into shared storage, so a copy of the closure holding it copies a pointer and
  // not the settlement. It takes only a temporary or a std::move'd value; a plain variable does
  // not compile.
  return std::make_shared<const T>(std::move(input));
}

// Single play has one pair of keys without a player id. Otherwise the id follows the prefix, or
// "0" when there is none, so each account has its own streaks.
std::string winsKey(bool single, const Value& uid, bool wins) {
  if (single) return std::string(wins ? StStoreKey::kSingleWins : StStoreKey::kSingleLoses);
  std::string key(wins ? StStoreKey::kWins : StStoreKey::kLoses);
  key += uid.isAbsent() ? std::string("0") : uid.toString();
  return key;
}

std::string twoDecimals(double value) {
  // The buffer is ample for the ratios written here; snprintf would cut a longer text short and
  // not overrun it.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

}  // namespace

// Moves streaks stored under earlier keys to the present ones. True means that at least one
// earlier key was found, even if its value was dropped because the present key already had one;
// false means the store was not changed.
bool migrateStoredStreakKeys(Value& store) {
  if (!store.isMap()) return false;
  // {key of earlier versions, its key now}; the per-account ones carry the player id after it.
  static constexpr std::pair<std::string_view, std::string_view> kSingle[] = {
      {"kSingleWins", StStoreKey::kSingleWins}, {"kSingleLoses", StStoreKey::kSingleLoses}};
  static constexpr std::pair<std::string_view, std::string_view> kPerAccount[] = {{"kWins", StStoreKey::kWins},
                                                                                  {"kLoses", StStoreKey::kLoses}};
  // The moves are collected first and applied afterwards, because set and erase would change the
  // store while its entries are being walked.
  std::vector<std::pair<std::string, std::string>> moves;
  for (const auto& [key, value] : store.entries()) {
    const std::string_view k = key;
    // These keys must match in full, since nothing follows them in single play.
    for (const auto& [old, now] : kSingle) {
      if (k == old) moves.emplace_back(key, std::string(now));
    }
    for (const auto& [old, now] : kPerAccount) {
      if (!k.starts_with(old)) continue;
      const std::string_view uid = k.substr(old.size());
      // Only a non-empty run of digits counts as a player id. "kWins1024" is moved, while "kWins"
      // alone and "kWinsToday" are left as they are.
      if (!uid.empty() && std::all_of(uid.begin(), uid.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        moves.emplace_back(key, std::string(now) + std::string(uid));
      }
    }
  }
  for (const auto& [old, now] : moves) {
    // A value already under the present key is kept, as it is the newer one in use. The earlier
    // key is erased in either case, so a second run finds nothing to move.
    if (!store.has(now)) store.set(now, store[old]);
    store.erase(old);
  }
  return !moves.empty();
}

void STManager::stSeatSettle(std::span<const StSettleLine> settles, const std::optional<StSeatTable>& table) {
  // This guard is what lets seatSettleCounters dereference the room. Without a table or a room
  // neither the streaks nor the hooks see the hand.
  if (!table || !table->room) return;
  seatSettleCounters(settles, *table);
}

void STManager::seatSettleCounters(std::span<const StSettleLine> settles, const StSeatTable& table) {
  const StRoom& room = *table.room;
  // Stays null when the table has no own player id or no line carries it. The first matching line
  // is taken.
  const StSettleLine* own = nullptr;
  if (!table.selfUid.isAbsent()) {
    for (const StSettleLine& line : settles) {
      if (Value(line.uid) == table.selfUid) {
        own = &line;
        break;
      }
    }
  }
  // Without an own line the three values are 0, and the streaks, the hooks and the save below
  // still run with them.
  const std::int64_t gold = own ? own->gold : 0;
  const std::int64_t deltaGold = own ? own->deltaGold : 0;
  const int winStatus = own ? own->winStatus : 0;

  // Without stored data the streaks are skipped, but both engines are still told of the hand.
  if (const std::shared_ptr<Value>& data = RZData()) {
    const Value uid = (*data)[kUid];
    const std::string winKey = winsKey(room.isSingle, uid, true);
    const std::string loseKey = winsKey(room.isSingle, uid, false);
    // Each streak is found once and rewritten in place; a tie breaks both.
    Value& wins = data->slot(winKey);
    // A run of 3 wins becomes 4 on a win and 0 on any other outcome. The reference is used up
    // before slot() is called for the losing streak, so it does not matter whether that call adds
    // a key.
    wins = Value(winStatus == kWinStatus ? wins.asInt(0) + 1 : 0);
    Value& losses = data->slot(loseKey);
    losses = Value(winStatus == kLoseStatus ? losses.asInt(0) + 1 : 0);
  }

  // The line's gold is the balance after the hand. With 1200 and a change of +200 the balance
  // before it was 1000, and this is the value both hooks receive.
  const std::int64_t oldGold = gold - deltaGold;
  // The hooks run after the streaks are written, so an engine that reads them finds this hand
  // already counted.
  if (hooks_.oldKDidSettle) hooks_.oldKDidSettle(winStatus, oldGold, deltaGold, room);
  if (hooks_.smartDidSettle) {
    // The lines returned are joined with line breaks and printed in one call; an empty list prints
    // nothing.
    const std::vector<std::string> lines = hooks_.smartDidSettle(gold, oldGold, deltaGold, room);
    if (!lines.empty()) {
      std::string text;
      for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
      }
      print_ai(text);
    }
  }
  // The save is requested last, after the hooks, so whatever they have stored by then is already
  // in the data.
  if (const std::shared_ptr<GameState>& state = RZDataState()) state->delaySave(RZData(), kSettleSaveDelay);
}

void STManager::stLESeatStart(std::shared_ptr<const StSeatTable> table) {
  if (!table) return;
  // Later reports of restores and of the settlement screen fall back on this table's game id.
  Value gameId = table->gameId;
  // The K and the engine switches are read now; the rest is the table's, kept with the record.
  addDeferredFields(kLESeatStart,
                    [t = std::move(table), k = getAiKValue(), switches = engineSwitches()](std::string& out) {
                      const auto& s = t->seats;
                      st::appendJoined(out, ";", gameIdOf(*t), roomIdOf(*t), startSeat(s[0]), startSeat(s[1]),
                                       startSeat(s[2]), startSeat(s[3]), k, Raw{"nil"}, switches);
                    });
  // Uses the copy of the game id made before the table was moved into the closure, because the
  // pointer is empty by now.
  stSetStartGameId(gameId);
}

void STManager::stLESeatLocalSettle(std::shared_ptr<const StSeatTable> table) {
  // The closure dereferences localSettle without another check, so this test has to come before
  // the report is deferred.
  if (!table || !table->localSettle) return;
  addDeferredFields(kLESeatLocalSettle, [t = std::move(table)](std::string& out) {
    const auto& d = t->localSettle->byDirection;
    // Semicolons separate the directions and commas the values within one. A direction without a
    // player leaves an empty field, so the others keep their places.
    st::appendJoined(out, ";", gameIdOf(*t), roomIdOf(*t), localSettleSeat(*t, d[0]), localSettleSeat(*t, d[1]),
                     localSettleSeat(*t, d[2]), localSettleSeat(*t, d[3]), Raw{"nil"}, t->showCardCount,
                     t->isChargeProtect);
  });
}

void STManager::stLESeatRealSettle(std::shared_ptr<const StSeatTable> table,
                                   std::optional<StRealSettlement> settlement) {
  if (!table || !settlement) return;
  // The settlement is moved out of the parameter only after the checks. The closure then owns both
  // inputs, as the seat writers refer to them when the label is written, after this call's own
  // variables may be gone.
  addDeferredFields(kLESeatRealSettle, [t = std::move(table), p = kept(std::move(*settlement))](std::string& out) {
    const auto& s = t->seats;
    // An absent action or total is written as 0. The points share one field, separated by "$",
    // ahead of the four seats.
    st::appendJoined(out, ";", gameIdOf(*t), roomIdOf(*t), orElse(p->action, kZero), orElse(p->allPoint, kZero),
                     st::ListField{p->points, "$"}, realSettleSeat(s[0], *p), realSettleSeat(s[1], *p),
                     realSettleSeat(s[2], *p), realSettleSeat(s[3], *p), Raw{"nil"});
  });
}

void STManager::stLESeatEndBestPointShowed(const std::optional<StSeatTable>& table) {
  if (!table || !table->localSettle) return;
  const auto& d = table->localSettle->byDirection;
  // The table is only borrowed from the caller here, and the seat writers refer into it, so the
  // report goes through addFields and not the deferred form.
  addFields(kLESeatEndBestPointShowed, gameIdOf(*table), roomIdOf(*table), bestPointSeat(d[0]), bestPointSeat(d[1]),
            bestPointSeat(d[2]), bestPointSeat(d[3]));
}

void STManager::stLESeatRestore(const Value& gameId, const Value& detail) {
  // The caller's game id takes precedence; the one kept by stLESeatStart serves only when it is
  // absent.
  addFields(kLESeatRestore, orElse(gameId, startGameId_), detail, getIsGoodNet());
}

void STManager::stLESeatSettleShareClicked(const Value& gameId) {
  addFields(kLESeatSettleShareClicked, orElse(gameId, startGameId_));
}

void STManager::stLESeatSettlePlayerClicked(const Value& uid, const Value& deltaGold, const Value& gameId) {
  addFields(kLESeatSettlePlayerClicked, orElse(gameId, startGameId_), uid, deltaGold);
}

void STManager::stLESettleAlertButtonClicked(const Value& button) { addFields(kLESettleAlertButtonClicked, button); }

void STManager::stLESeatAutoClicked(const Value& roomId) {
  // An absent room id is replaced by the manager's current room. The two trustee reports below and
  // the two menu reports follow the same rule.
  addFields(kLESeatAutoClicked, getApnTypeName(), orElse(roomId, getRoomId()));
}

void STManager::stLESeatBeAuto(const Value& roomId) {
  addFields(kLESeatBeAuto, getApnTypeName(), orElse(roomId, getRoomId()));
}

void STManager::stLESeatCancelAutoClicked(const Value& roomId) {
  addFields(kLESeatCancelAutoClicked, getApnTypeName(), orElse(roomId, getRoomId()));
}

void STManager::stLESeatForceExitMenuClicked(const Value& button, const Value& roomId, const Value& todayCount) {
  // The count of today's games has the same kind of fallback as the room, so callers may leave out
  // either.
  addFields(kLESeatForceExitMenuClicked, getApnTypeName(), orElse(roomId, getRoomId()), button,
            orElse(todayCount, getTodayGameCount()));
}

void STManager::stLESeatRestoreMenuClicked(const Value& button, const Value& roomId) {
  addFields(kLESeatRestoreMenuClicked, getApnTypeName(), orElse(roomId, getRoomId()), button);
}

void STManager::stLEDidDraftedCard(const Value& gameId, const Value& roomId, const Value& dragged) {
  // Without the dragged value nothing is recorded at all, not even a label with "nil".
  if (dragged.isAbsent()) return;
  addFields(kLEDidDraftedCard, gameId, roomId, dragged);
}

void STManager::stLERobotConfirmLoseGold(const std::optional<StSeatTable>& table, const Value& uid, const Value& type,
                                         const Value& gold, const Value& mustGiveUp) {
  if (!table) return;
  // Without a room or a seat of that robot the missing values print as "nil".
  const Value& roomId = table->room ? table->room->roomId : Value::absent();
  // Null when this player has no seat at the table, which is why the level is read through a check
  // below.
  const StSeatPlayer* robot = table->seatWithUid(uid);
  addFields(kLERobotConfirmLoseGold, gameIdOf(*table), roomId, uid, type, gold,
            robot ? robot->vipLevel : Value::absent(), mustGiveUp);
}

void STManager::stLEGameRuleClicked(const Value& roomId) { addFields(kLEGameRuleClicked, roomId); }

void STManager::stLEClickedHintUpRoomBtn(const Value& roomId, const Value& higherRoomId, const Value& button) {
  addFields(kLEClickedHintUpRoomBtn, roomId, higherRoomId, button);
}

void STManager::stLESeatPropsUseNodeShowed(const Value& roomId, const std::vector<StPropOffer>& offer,
                                           const Value& moment) {
  // The label has exactly three prop fields. With two offers the third is empty, and offers beyond
  // the third are not reported.
  auto prop = [&offer](std::size_t i) {
    return i < offer.size() ? subFields(offer[i].itemId, offer[i].status) : std::string();
  };
  addFields(kLESeatPropsUseNodeShowed, roomId, prop(0), prop(1), prop(2), moment);
}

void STManager::stLESeatPropsUseNodeClicked(const Value& roomId, const Value& what, const Value& itemId) {
  // Without an item the action stands alone; with item 15 and "use" the field is "15,use".
  const std::string action = itemId.isAbsent() ? st::fieldText(what) : subFields(itemId, what);
  addFields(kLESeatPropsUseNodeClicked, roomId, action);
}

void STManager::stLERecommendDiscardRate(const Value& first, const Value& second, const Value& total,
                                         const Value& count1, const Value& count2) {
  // All five values are needed, and the last three must be numbers. If one is unfit the event is
  // skipped, not recorded in part.
  if (first.isAbsent() || second.isAbsent() || !total.isNumber() || !count1.isNumber() || !count2.isNumber()) return;
  const double all = total.asDouble();
  // A total of 0 gives "0.00" and avoids dividing by zero. The rates are fractions, not
  // percentages: 1 of 4 is "0.25".
  const std::string rate1 = all == 0 ? std::string("0.00") : twoDecimals(count1.asDouble() / all);
  const std::string rate2 = all == 0 ? std::string("0.00") : twoDecimals(count2.asDouble() / all);
  addFields(kRecommendDiscardRate, rate1, rate2, first, second);
}

void STManager::stLERecommendDiscardClicked(const Value& wasOn) {
  // The field names the action and not the earlier state: a switch that was on is being turned off
  // ("关闭"), otherwise it is being turned on ("开启").
  addFields(kRecommendDiscardClicked, wasOn.truthy() ? "关闭" : "开启");
}

// The caller passes a finished label, so no field formatting takes place here.
void STManager::stLECadenceDoAction(const Value& label) { addEvent(kLECadenceDoAction, label); }

}  // namespace mj
