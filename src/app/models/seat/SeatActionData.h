#pragma once
// SeatActionData: one numbered action of a hand (a draw, a discard, a claim, a kong, a win, a
// double, a pass or the start). It is the unit of the table's action sequence: what
// "seat_action" sends, what "on_seat_last_action" brings and what a saved table keeps.
//
// Beside the record stand the builders (createWillAction and one per kind): they turn an
// intention (a tile dropped, a menu button, a robot's choice) into a complete action after
// checking that the player may do it now, with the tiles, the players who answer next, the
// players who compete for the same tile and, for a win, the scored result.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/MjActionConfig.h"
#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;
class SeatPlayerCardsData;

class SeatActionData {
 public:
  using Ptr = std::shared_ptr<SeatActionData>;
  using UidList = std::vector<std::int64_t>;

  // Defined out of line: with a defaulted one, make_shared would zero-fill the whole record
  // before the members' own initialisers run, and every action of a hand makes two records.
  SeatActionData();

  // From a sent or saved table; nothing for no table, and (logged) for a table that is not a
  // valid action (unknown code, tiles that are not tile ids, malformed wins or uid lists).
  static Ptr create(const Value& t);
  // An action of `code` by `uid` with the given tiles (the builders' start).
  static Ptr make(MjAction code, std::int64_t uid, std::vector<int> cards = {});
  // An action made from a meld: its uid, kind and tiles, fromUid the given player's (0 without
  // one), nextUids {uid}. Nothing without a meld.
  static Ptr createWithPair(const std::optional<PairData>& pair, std::int64_t uid, const SeatPlayerCardsData* player);

  // Fields. `uid` is absent in the merged action of several winners (read as 0 by getUid).
  std::int64_t getUid() const { return uid_.value_or(0); }
  bool hasUid() const { return uid_.has_value(); }
  void setUid(std::optional<std::int64_t> uid) { uid_ = uid; }
  MjAction getAction() const { return action_; }
  int getActionCode() const { return toInt(action_); }
  void setAction(MjAction action) { action_ = action; }
  const std::optional<std::vector<int>>& getCards() const { return cards_; }
  void setCards(std::optional<std::vector<int>> cards) {
    cards_ = std::move(cards);
    firstCard_.reset();
  }
  std::int64_t getFromUid() const { return fromUid_.value_or(0); }
  void setFromUid(std::int64_t uid) { fromUid_ = uid; }
  // The stored list; when absent it becomes {uid} for the start, draws, claims, kongs and
  // double and an empty list for the other codes, and is stored.
  const UidList& getNextUids() const {
    if (!nextUids_) storeDefaultNextUids();
    return *nextUids_;
  }
  void setNextUids(std::optional<UidList> uids) { nextUids_ = std::move(uids); }
  const std::optional<UidList>& getCompeteUids() const { return competeUids_; }
  void setCompeteUids(std::optional<UidList> uids) { competeUids_ = std::move(uids); }
  std::int64_t getNumber() const { return number_.value_or(0); }
  void setNumber(std::int64_t number) { number_ = number; }
  bool getDoneTask() const { return doneTask_.value_or(false); }
  void setDoneTask(bool done) { doneTask_ = done; }
  const std::optional<bool>& getIsWaitWin() const { return isWaitWin_; }
  void setIsWaitWin(std::optional<bool> v) { isWaitWin_ = v; }

  // The win of this action (`hu`), and every win of a claim won by several players.
  const std::optional<SeatWinData>& getHu() const { return hu_; }
  void setHu(std::optional<SeatWinData> hu) { hu_ = std::move(hu); }
  const std::optional<std::vector<SeatWinData>>& getHuList() const { return huList_; }
  void setHuList(std::optional<std::vector<SeatWinData>> list) { huList_ = std::move(list); }
  // The win records: those of `huList` when it is not empty, else the one of `hu`, else none.
  const std::vector<SeatWinData>& getWinDataArr() const { return winDataArr_; }
  void setWinDataArr(std::vector<SeatWinData> list) { winDataArr_ = std::move(list); }
  bool isWinnerUid(std::int64_t uid) const;

  // Kinds.
  bool isWinAction() const { return mj::isWinAction(action_); }
  bool isGangAction() const { return mj::isGangAction(action_); }
  bool isDrawAction() const { return action_ == MjAction::kDraw || action_ == MjAction::kGangDraw; }
  bool isGangDrawAction() const { return action_ == MjAction::kGangDraw; }

  // Tile objects of `cards` (ids of 0 or below give none).
  std::vector<CardData> getCardDataArr() const;
  std::optional<CardData> getFirstCard() const {
    if (!firstCard_) firstCard_.emplace(makeFirstCard());
    return *firstCard_;
  }
  int getFirstCardId() const;
  // Replaces `cards` by {id} (the table swaps a drawn tile for one still in the wall).
  void setFirstCardId(std::optional<int> id);
  // For a chow, pung or kong with at least one tile: its meld; nothing for other codes.
  std::optional<PairData> getPairData() const;
  std::string_view getActionName() const { return actionName(action_); }
  static std::string_view actionName(MjAction code);
  // The tiles' names joined by ", " (empty in release builds).
  std::string getCardsString() const;

  // The sent and saved form: uid, action, cards, fromUid, nextUids, competeUids, number, hu,
  // huList, doneTask, isWaitWin, each only when present.
  Value toTable() const;
  std::string tostring() const;
  // What create(toTable()) gives, made without the whole table: the record a listener of the
  // push of this action receives, a copy of its own (later changes of this action do not reach
  // it). Its wins are read back from their own tables, by the rules of the win table. Nothing
  // for an action whose table create would refuse.
  Ptr pushedCopy() const;
  // Whether create(toTable()) gives this very record back, field for field: an action that wins
  // nothing (a win's records are read back by the win table's rules, which may change them) and
  // whose table create accepts. Such a record may be handed to the listener of its push as it
  // is, once nobody else changes it.
  bool readsBackAsItIs() const;

  // ---- builders ------------------------------------------------------------------------------
  static Ptr createWillAction(SeatData* seat, std::int64_t uid, int code, std::optional<CardData> tile,
                              std::optional<PairData> pair);
  static Ptr createWillDiscard(SeatData& seat, std::int64_t uid, std::optional<CardData> tile);
  static Ptr createWillTing(SeatData& seat, std::int64_t uid, std::optional<CardData> tile);
  static Ptr createWillDraw(SeatData& seat, std::int64_t uid, std::optional<CardData> tile);
  static Ptr createWillGangDraw(SeatData& seat, std::int64_t uid, std::optional<CardData> tile);
  static Ptr createWillChow(SeatData& seat, std::int64_t uid, std::optional<PairData> pair);
  static Ptr createWillPeng(SeatData& seat, std::int64_t uid, std::optional<PairData> pair);
  static Ptr createWillChowGang(SeatData& seat, std::int64_t uid, std::optional<PairData> pair);
  static Ptr createWillMingGang(SeatData& seat, std::int64_t uid, std::optional<PairData> pair);
  static Ptr createWillAnGang(SeatData& seat, std::int64_t uid, std::optional<PairData> pair);
  static Ptr createWillDouble(SeatData& seat, std::int64_t uid);
  static Ptr createWillChowWin(SeatData& seat, std::int64_t uid);
  static Ptr createWillDrawWin(SeatData& seat, std::int64_t uid);
  static Ptr createWillQiangGangWin(SeatData& seat, std::int64_t uid);
  static Ptr createWillDiscardGangWin(SeatData& seat, std::int64_t uid);
  static Ptr createWillGangDrawWin(SeatData& seat, std::int64_t uid);
  static Ptr createWillPass(SeatData& seat, std::int64_t uid);

 private:
  // The read paths above are asked several times an action by every player of the table; what
  // they do once is kept out of line.
  void storeDefaultNextUids() const;
  // Whether create accepts the fields of this record's table (its tiles and the values of its
  // code, tiles and number); the wins are asked apart.
  bool fieldsReadBack() const;
  std::optional<CardData> makeFirstCard() const;

  static Ptr claimWin(SeatData& seat, std::int64_t uid, MjAction code, const char* name);
  static Ptr selfWin(SeatData& seat, std::int64_t uid, MjAction code, const char* name);
  static Ptr claimMeld(SeatData& seat, std::int64_t uid, const std::optional<PairData>& pair, MjAction code,
                       const char* name, bool (SeatPlayerCardsData::*enabled)() const, const char* flagText);

  std::optional<std::int64_t> uid_ = 0;
  MjAction action_ = MjAction::kUnkown;
  std::optional<std::vector<int>> cards_{};
  // The first tile of `cards` once it has been asked for (the tile, or none), until `cards`
  // changes: every player of the table reads it, several times an action.
  mutable std::optional<std::optional<CardData>> firstCard_{};
  std::optional<std::int64_t> fromUid_ = 0;
  mutable std::optional<UidList> nextUids_{};
  std::optional<UidList> competeUids_{};
  std::optional<SeatWinData> hu_{};
  std::optional<std::vector<SeatWinData>> huList_{};
  std::optional<std::int64_t> number_ = 0;
  std::optional<bool> doneTask_ = false;
  std::optional<bool> isWaitWin_{};
  std::vector<SeatWinData> winDataArr_{};
};

}  // namespace mj
