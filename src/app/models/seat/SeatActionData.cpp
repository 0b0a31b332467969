#include "app/models/seat/SeatActionData.h"

#include <algorithm>

#include "app/configs/BuildConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

bool isMeldCode(MjAction a) { return a == MjAction::kChow || a == MjAction::kPeng || isGangAction(a); }

// A meld action's tiles: a run of three for a chow (the claimed tile first), one id (or its
// copies) for a pung or kong.
bool meldTilesFit(MjAction a, const std::vector<int>& cards) {
  if (cards.empty()) return true;
  if (std::any_of(cards.begin(), cards.end(), [](int id) { return id == 0; })) return false;
  if (a == MjAction::kChow) {
    if (cards.size() != 3) return false;
    std::vector<int> s = cards;
    std::sort(s.begin(), s.end());
    return tile::isOrdinal(s[1]) && tile::numOf(s[1]) >= 2 && tile::numOf(s[1]) <= 8 && s[0] == s[1] - 1 &&
           s[2] == s[1] + 1;
  }
  return cards.size() <= 4 && std::all_of(cards.begin(), cards.end(), [&](int id) { return id == cards[0]; });
}

// Why create refuses fields whose kinds were read well, for their values: the key and the
// reason, nothing when they are accepted.
struct FieldRefusal {
  std::string_view key;
  std::string_view why;
};

std::optional<FieldRefusal> refusedField(int code, const std::optional<std::vector<int>>& cards, std::int64_t number) {
  if (!isKnownAction(code)) return FieldRefusal{"action", "is not an action code"};
  if (number < 0) return FieldRefusal{"number", "is negative"};
  const auto action = static_cast<MjAction>(code);
  if (cards && isMeldCode(action) && !meldTilesFit(action, *cards)) {
    return FieldRefusal{"cards", "do not make the meld of the action"};
  }
  return std::nullopt;
}

// Tile ids as the tables carry them: 1-42, and 0 for a tile this client may not see.
bool tilesReadBack(const std::vector<int>& cards) {
  return std::all_of(cards.begin(), cards.end(), [](int id) { return id == 0 || tile::isValid(id); });
}

// An entry of a claim won by several belongs to its action: the action's giver and code.
void belongToAction(SeatWinData& win, const SeatActionData& action) {
  win.setFromUid(action.getFromUid());
  win.setAction(action.getActionCode());
}

// The win records of an action: those of its list when it is not empty, else its one win. Filled
// into the new record's own list: most actions win nothing, and a list made to be moved in and
// dropped cost more than the action's other fields.
void fillWinRecords(std::vector<SeatWinData>& into, const std::optional<SeatWinData>& hu,
                    const std::optional<std::vector<SeatWinData>>& list) {
  if (list && !list->empty()) {
    into = *list;
  } else if (hu) {
    into.assign(1, *hu);
  } else {
    into.clear();
  }
}

std::optional<SeatWinData> readWin(const Value& t, SeatTableReader& r, std::string_view key) {
  if (t.isAbsent()) return std::nullopt;
  auto win = SeatWinData::create(t);
  if (!win) r.refuse(key, "is not a win table");
  return win;
}

}  // namespace

SeatActionData::SeatActionData() = default;

SeatActionData::Ptr SeatActionData::create(const Value& t) {
  if (t.isAbsent()) return nullptr;
  SeatTableReader r(t, "SeatActionData");
  auto a = std::make_shared<SeatActionData>();
  if (auto uid = r.optInteger("uid")) a->uid_ = *uid;
  const int code = r.integerIn("action", 0, 0, toInt(MjAction::kWin));
  a->action_ = static_cast<MjAction>(code);
  a->cards_ = r.tileList("cards", true);
  if (auto from = r.optInteger("fromUid")) a->fromUid_ = *from;
  a->nextUids_ = r.integerList("nextUids");
  a->competeUids_ = r.integerList("competeUids");
  if (auto number = r.optInteger("number")) a->number_ = *number;
  if (auto done = r.optBoolean("doneTask")) a->doneTask_ = *done;
  a->isWaitWin_ = r.optBoolean("isWaitWin");
  if (r.ok()) {
    if (const auto refused = refusedField(code, a->cards_, a->getNumber())) r.refuse(refused->key, refused->why);
  }
  if (r.ok()) a->hu_ = readWin(t["hu"], r, "hu");
  const Value& huList = t["huList"];
  if (r.ok() && !huList.isAbsent()) {
    if (!huList.isList() && !(huList.isMap() && huList.empty())) {
      r.refuse("huList", "is not a list");
    } else {
      a->huList_.emplace();
      for (const Value& entry : huList.items()) {
        // Each entry belongs to this action, and its uid defaults to the action's.
        auto win = readWin(entry, r, "huList");
        if (!win) break;
        if (entry["uid"].isAbsent()) win->setUid(a->getUid());
        belongToAction(*win, *a);
        a->huList_->push_back(*win);
      }
    }
  }
  if (!r.ok()) return nullptr;
  fillWinRecords(a->winDataArr_, a->hu_, a->huList_);
  return a;
}

SeatActionData::Ptr SeatActionData::make(MjAction code, std::int64_t uid, std::vector<int> cards) {
  auto a = std::make_shared<SeatActionData>();
  a->action_ = code;
  a->uid_ = uid;
  if (!cards.empty()) a->cards_ = std::move(cards);
  return a;
}

SeatActionData::Ptr SeatActionData::createWithPair(const std::optional<PairData>& pair, std::int64_t uid,
                                                   const SeatPlayerCardsData* player) {
  if (!pair) return nullptr;
  std::vector<int> cards;
  for (auto id : pair->getCards()) cards.push_back(id);
  auto a = make(static_cast<MjAction>(toInt(pair->getAction())), uid, std::move(cards));
  a->fromUid_ = player ? player->getUid() : 0;
  a->nextUids_ = UidList{uid};
  return a;
}

void SeatActionData::storeDefaultNextUids() const {
  switch (action_) {
    case MjAction::kGameStart:
    case MjAction::kDraw:
    case MjAction::kGangDraw:
    case MjAction::kChow:
    case MjAction::kPeng:
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang:
    case MjAction::kDouble: nextUids_ = UidList{getUid()}; break;
    default: nextUids_ = UidList{}; break;
  }
}

bool SeatActionData::isWinnerUid(std::int64_t uid) const {
  return std::any_of(winDataArr_.begin(), winDataArr_.end(), [&](const SeatWinData& w) { return w.getUid() == uid; });
}

std::vector<CardData> SeatActionData::getCardDataArr() const {
  std::vector<CardData> out;
  if (!cards_) return out;
  for (int id : *cards_) {
    if (auto c = CardData::create(id)) out.push_back(*c);
  }
  return out;
}

std::optional<CardData> SeatActionData::makeFirstCard() const {
  const int id = getFirstCardId();
  return id != 0 ? CardData::create(id) : std::nullopt;
}

int SeatActionData::getFirstCardId() const {
  // Asked for its id alone, the tile is not built: a tile reads its row of the card table.
  if (!cards_) return 0;
  for (int id : *cards_) {
    if (tile::isValid(id)) return id;
  }
  return 0;
}

void SeatActionData::setFirstCardId(std::optional<int> id) {
  // Written in place: every requested draw has its tile replaced by one from the wall, and its
  // list already has the room for it.
  const int tile = id.value_or(0);
  if (cards_) {
    cards_->assign(1, tile);
  } else {
    cards_.emplace(1, tile);
  }
  firstCard_.reset();
}

std::optional<PairData> SeatActionData::getPairData() const {
  if (!isMeldCode(action_) || !cards_ || cards_->empty()) return std::nullopt;
  return PairData(static_cast<MjPairType>(toInt(action_)), *cards_, getUid(), getFromUid());
}

std::string_view SeatActionData::actionName(MjAction code) {
  switch (code) {
    case MjAction::kGameStart: return "开局";
    case MjAction::kDraw: return "摸";
    case MjAction::kGangDraw: return "杠摸";
    case MjAction::kDiscard: return "出";
    case MjAction::kTing: return "听";
    case MjAction::kChow: return "吃";
    case MjAction::kPeng: return "碰";
    case MjAction::kChowGang: return "吃杠";
    case MjAction::kMingGang: return "明杠";
    case MjAction::kAnGang: return "暗杠";
    case MjAction::kChowWin: return "吃胡";
    case MjAction::kDrawWin: return "自摸";
    case MjAction::kQiangGangWin: return "抢杠胡";
    case MjAction::kDouble: return "加倍";
    case MjAction::kPass: return "PASS";
    case MjAction::kDiscardGangWin: return "杠上炮";
    case MjAction::kGangDrawWin: return "杠上花";
    default: return "UNKNOWN";
  }
}

std::string SeatActionData::getCardsString() const {
  if constexpr (kIsRelease) return {};
  std::string out;
  for (const CardData& c : getCardDataArr()) {
    if (!out.empty()) out += ", ";
    out += c.getName();
  }
  return out;
}

Value SeatActionData::toTable() const {
  // Two of these are made for every action of a hand. The members go in in key order, each
  // at the end of the map, so none needs a search.
  Value::Map t;
  auto put = [&t](std::string_view key, Value v) { t.emplace_hint(t.end(), std::string(key), std::move(v)); };
  put("action", getActionCode());
  if (cards_) put("cards", intListValue(*cards_));
  if (competeUids_) put("competeUids", intListValue(*competeUids_));
  if (doneTask_) put("doneTask", *doneTask_);
  if (fromUid_) put("fromUid", *fromUid_);
  if (hu_) put("hu", hu_->toTable());
  if (huList_) {
    Value list = Value::list();
    for (const SeatWinData& w : *huList_) list.push(w.toTable());
    put("huList", std::move(list));
  }
  if (isWaitWin_) put("isWaitWin", *isWaitWin_);
  if (nextUids_) put("nextUids", intListValue(*nextUids_));
  if (number_) put("number", *number_);
  if (uid_) put("uid", *uid_);
  return Value(std::move(t));
}

bool SeatActionData::fieldsReadBack() const {
  if (cards_ && !tilesReadBack(*cards_)) return false;
  return !refusedField(getActionCode(), cards_, getNumber());
}

bool SeatActionData::readsBackAsItIs() const {
  // Only the merged record of several winners leaves its uid out, and the fields create reads
  // as defaults when their keys are missing are never emptied otherwise: without wins, the
  // table form carries every field as it stands.
  return !isWinAction() && !hu_ && !huList_ && winDataArr_.empty() && uid_ && fromUid_ && number_ && doneTask_ &&
         fieldsReadBack();
}

SeatActionData::Ptr SeatActionData::pushedCopy() const {
  if (!fieldsReadBack()) return nullptr;
  // A field the table form leaves out is read back as its default.
  auto a = std::make_shared<SeatActionData>();
  a->uid_ = getUid();
  a->action_ = action_;
  a->cards_ = cards_;
  // The tile kept from `cards` is the one the copy would build from the same ids.
  a->firstCard_ = firstCard_;
  a->fromUid_ = getFromUid();
  a->nextUids_ = nextUids_;
  a->competeUids_ = competeUids_;
  a->number_ = getNumber();
  a->doneTask_ = getDoneTask();
  a->isWaitWin_ = isWaitWin_;
  // Each win is read back by the win table's rules, as an entry of the whole action's table
  // would be.
  if (hu_) {
    a->hu_ = hu_->readBack();
    if (!a->hu_) return nullptr;
  }
  if (huList_) {
    a->huList_.emplace();
    a->huList_->reserve(huList_->size());
    for (const SeatWinData& win : *huList_) {
      auto readBack = win.readBack();
      if (!readBack) return nullptr;
      belongToAction(*readBack, *a);
      a->huList_->push_back(std::move(*readBack));
    }
  }
  fillWinRecords(a->winDataArr_, a->hu_, a->huList_);
  return a;
}

std::string SeatActionData::tostring() const {
  std::string winText = hu_ ? hu_->tostring() : std::string();
  std::string listText;
  for (const SeatWinData& w : winDataArr_) {
    if (!listText.empty()) listText += "; ";
    listText += w.tostring();
  }
  const std::string next = intListValue(getNextUids()).toJson();
  const std::string compete = intListValue(competeUids_.value_or(UidList{})).toJson();
  return log::formatMessage(
      "[uid:%d][fromUid:%d][%s:%d][cards:%s][next:%s][compete:%s][hu:%s][huList:%s][number:%d]",
      std::initializer_list<log::Arg>{getUid(), getFromUid(), getActionName(), getActionCode(), getCardsString(), next,
                                      compete, winText, listText, getNumber()});
}

}  // namespace mj
