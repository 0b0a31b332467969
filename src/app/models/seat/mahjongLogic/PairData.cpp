/*
 * Builds one meld from a kind and its tile ids and works out in advance what sorting and scoring
 * later ask of it. The factories and fromTable check their input and return nothing for a bad one;
 * the constructor and setCards take what they are given. Whenever kind or ids change, updateCardId
 * derives the representative tile, then the number bits, and hands over to updateFacts for the
 * fact word and sort key. The tile lists are rebuilt on demand from the kind and that
 * representative tile, so a pung or kong needs only one recorded id.
 */
#include "app/models/seat/mahjongLogic/PairData.h"

#include <algorithm>

#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"

namespace mj {

namespace {

// Ranks 2 to 8 keep both neighbours, centre-1 and centre+1, inside the same suit.
bool validCentre(int centreId) {
  return tile::isOrdinal(centreId) && tile::numOf(centreId) >= 2 && tile::numOf(centreId) <= 8;
}

std::optional<PairData> single(MjPairType kind, int id) {
  if (!tile::isValid(id)) return std::nullopt;
  const int cards[1] = {id};
  return PairData(kind, cards);
}

void repeat(PairTiles& out, int id, int times) {
  for (int i = 0; i < times; ++i) out.push(id);
}

}  // namespace

// The kind is set in the initialiser list because setCards ends in updateCardId, which reads it.
PairData::PairData(MjPairType action, std::span<const int> cards, std::int64_t uid, std::int64_t fromUid)
    : action_(action), uid_(uid), fromUid_(fromUid) {
  setCards(cards);
}

void PairData::setCards(std::span<const int> cards) {
  cards_ = {};
  for (int id : cards) {
    // PairTiles::push does not check its bound, so this stop keeps a longer list from writing past
    // the array; ids after the ninth are dropped.
    if (cards_.size >= kMaxCards) break;
    cards_.push(id);
  }
  updateCardId();
}

// The order matters: cardId_ must be set before getAllCardData, which repeats it for pungs, kongs
// and pairs, and numbers_ must be set before updateFacts, which asks containTerminal and the
// number questions. A knitted straight or an empty meld skips the block and keeps zeros.
void PairData::updateCardId() {
  cardId_ = 0;
  numbers_ = 0;
  std::uint32_t own = 0;  // the facts of the tiles themselves
  if (action_ != MjPairType::kKnittedStraight && !cards_.empty()) {
    int sum = 0;
    for (auto id : cards_.view()) sum += id;
    // The mean is the middle of a run in any order (26 + 24 + 25 = 75, and 75 / 3 = 25) and the
    // tile itself when the ids are all equal.
    cardId_ = static_cast<std::uint8_t>(sum / cards_.size);

    // Numbers are asked only of a meld whose representative tile is suited; the tiles are those
    // the meld stands for (a pung's three, a kong's four), not the ids it was recorded with.
    const PairTiles all = getAllCardData();
    if (tile::isOrdinal(cardId_)) {
      for (auto id : all.view()) {
        const int n = tile::numOf(id);
        if (n >= 1 && n <= 9) numbers_ = static_cast<std::uint16_t>(numbers_ | (1u << (n - 1)));
      }
    }
    // Starting from false for an empty list keeps a kind that expands to no tiles from counting as
    // green.
    bool green = !all.empty();
    for (auto id : all.view()) green = green && tile::isGreen(id);
    const bool reversible =
        isSequence() ? tile::isReversible(cardId_ - 1) && tile::isReversible(cardId_) && tile::isReversible(cardId_ + 1)
                     : tile::isReversible(cardId_);
    own = (green ? meld_fact::kGreen : 0) | (reversible ? meld_fact::kReversible : 0);
  }
  updateFacts(own);
}

// Reads cardId_, numbers_ and action_ through the question methods, so it must run last, after all
// three are settled.
void PairData::updateFacts(std::uint32_t own) {
  using namespace meld_fact;
  std::uint32_t f = own;
  f |= containTerminal() ? kTerminal : 0;
  f |= containHonor() ? kHonour : 0;
  // Tests the two bits set just above, so exactly one of outside and simple is set.
  f |= (f & (kTerminal | kHonour)) ? kOutside : kSimple;
  f |= isUpper() ? kUpper : 0;
  f |= isMiddle() ? kMiddle : 0;
  f |= isLower() ? kLower : 0;
  f |= isUpperFour() ? kUpperFour : 0;
  f |= isLowerFour() ? kLowerFour : 0;
  f |= containOrdinalNum(5) ? kFive : 0;
  const int id = cardId_;
  f |= tile::typeOf(id) != CardIdConfig::kZiType ? kNotHonourType : 0;
  const int kind = tile::isOrdinal(id) ? tile::typeOf(id) : (tile::isWind(id) ? 4 : (tile::isDragon(id) ? 5 : 0));
  // One bit per kind rather than a number: ANDing the words of several melds leaves a kind bit
  // only when they all share it.
  f |= 1u << (kKindShift + kind);
  f |= 1u << (kTypeShift + tile::typeOf(id));
  flippedFacts_ = f ^ kOfNoTile;
  const unsigned notPair = action_ == MjPairType::kJiang ? 0u : kNotPairKey;
  // A pair of number 9 gives 9 << 8 = 2304 plus its kind code, still below any other meld, which
  // starts at 4096. The mask keeps the kind code from spilling into the number bits.
  const unsigned key =
      notPair | static_cast<unsigned>(tile::numOf(id)) << 8 | (static_cast<unsigned>(toInt(action_)) & 0xffu);
  flippedSortKey_ = static_cast<std::uint16_t>(key ^ kNotPairKey);
}

std::optional<PairData> PairData::createChow(int centreId, int claimedId) {
  if (!validCentre(centreId)) return std::nullopt;
  int cards[3] = {centreId - 1, centreId, centreId + 1};
  // With centre 5, claiming 6 gives 6, 4, 5. Claiming 4, or the default 0, leaves the ascending
  // order. getAllSelfCardData relies on the claimed tile being first.
  if (claimedId == centreId) {
    cards[0] = centreId;
    cards[1] = centreId - 1;
    cards[2] = centreId + 1;
  } else if (claimedId == centreId + 1) {
    cards[0] = centreId + 1;
    cards[1] = centreId - 1;
    cards[2] = centreId;
  }
  return PairData(MjPairType::kChow, cards);
}

std::optional<PairData> PairData::createPeng(int id) { return single(MjPairType::kPeng, id); }
std::optional<PairData> PairData::createChowGang(int id) { return single(MjPairType::kChowGang, id); }
std::optional<PairData> PairData::createMingGang(int id) { return single(MjPairType::kMingGang, id); }
std::optional<PairData> PairData::createAnGang(int id) { return single(MjPairType::kAnGang, id); }
std::optional<PairData> PairData::createAnKe(int id) { return single(MjPairType::kAnKe, id); }
std::optional<PairData> PairData::createJiang(int id) { return single(MjPairType::kJiang, id); }

std::optional<PairData> PairData::createShunzi(int centreId) {
  if (!validCentre(centreId)) return std::nullopt;
  const int cards[3] = {centreId - 1, centreId, centreId + 1};
  return PairData(MjPairType::kShunzi, cards);
}

std::optional<PairData> PairData::createKnittedStraight(std::span<const int> ids) {
  if (ids.size() != 9) return std::nullopt;
  return PairData(MjPairType::kKnittedStraight, ids);
}

std::optional<PairData> PairData::fromTable(const Value& v) {
  const int code = v["action"].asInt32(-1);
  const Value& cards = v["cards"];
  std::array<int, kMaxCards> ids{};
  std::size_t n = 0;
  // The size limit guards the fixed ids array; once ok is false the loop below does not run.
  bool ok = v["action"].isInt() && isKnownPairType(code) && cards.isList() && cards.size() <= kMaxCards;
  for (std::size_t i = 0; ok && i < cards.size(); ++i) {
    ok = cards[i].isInt() && tile::isValid(cards[i].asInt32());
    if (ok) ids[n++] = cards[i].asInt32();
  }
  if (ok) {
    const auto kind = static_cast<MjPairType>(code);
    if (kind == MjPairType::kChow || kind == MjPairType::kShunzi) {
      // Three tiles of one suit that form a run, in any order (a chow keeps its action's order).
      std::array<int, 3> s{};
      ok = n == 3;
      if (ok) {
        std::copy_n(ids.begin(), 3, s.begin());
        std::sort(s.begin(), s.end());
        // Sorted, 6, 4, 5 passes as 4, 5, 6, while 4, 4, 5 fails because 4 is not 4 - 1.
        // validCentre also rejects a run that would cross from one suit into the next.
        ok = validCentre(s[1]) && s[0] == s[1] - 1 && s[2] == s[1] + 1;
      }
    } else if (kind == MjPairType::kKnittedStraight) {
      ok = n == 9;
    } else {
      // The remaining kinds are recorded by a single id, as their factories store them; a pung
      // listed as three ids is refused.
      ok = n == 1;
    }
  }
  if (!ok) {
    logicLog("Warning: PairData.fromTable refused %s", v.toJson().c_str());
    return std::nullopt;
  }
  PairData p(static_cast<MjPairType>(code), std::span<const int>(ids.data(), n), v["uid"].asInt(0),
             v["fromUid"].asInt(0));
  return p;
}

Value PairData::toTable() const {
  Value cards = Value::list();
  for (auto id : cards_.view()) cards.push(Value(static_cast<int>(id)));
  return Value::map(
      {{"action", Value(toInt(action_))}, {"cards", cards}, {"uid", Value(uid_)}, {"fromUid", Value(fromUid_)}});
}

// The views point at string literals, so they stay valid after the meld is gone.
std::string_view PairData::getName() const {
  switch (action_) {
    case MjPairType::kChow: return "吃";
    case MjPairType::kPeng: return "碰";
    case MjPairType::kChowGang: return "吃杠";
    case MjPairType::kMingGang: return "明杠";
    case MjPairType::kAnGang: return "暗杠";
    case MjPairType::kShunzi: return "顺子";
    case MjPairType::kAnKe: return "暗刻";
    case MjPairType::kJiang: return "将";
    case MjPairType::kKnittedStraight: return "组合龙";
    default: return "未知组合";
  }
}

bool PairData::isKe() const {
  switch (action_) {
    case MjPairType::kPeng:
    case MjPairType::kChowGang:
    case MjPairType::kMingGang:
    case MjPairType::kAnGang:
    case MjPairType::kAnKe: return true;
    default: return false;
  }
}

bool PairData::isGang() const {
  return action_ == MjPairType::kChowGang || action_ == MjPairType::kMingGang || action_ == MjPairType::kAnGang;
}

// Uses only the kind, the recorded ids and cardId_, which lets updateCardId call it before the
// numbers and facts exist. An unknown kind yields an empty list.
PairTiles PairData::getAllCardData() const {
  PairTiles out;
  switch (action_) {
    case MjPairType::kChow:
    case MjPairType::kShunzi:
    case MjPairType::kKnittedStraight: {
      // At most nine ids: an insertion sort, without the general sort's set-up.
      out = cards_;
      for (std::size_t i = 1; i < out.size; ++i) {
        const std::uint8_t v = out.ids[i];
        std::size_t j = i;
        for (; j > 0 && out.ids[j - 1] > v; --j) out.ids[j] = out.ids[j - 1];
        out.ids[j] = v;
      }
      break;
    }
    case MjPairType::kPeng:
    case MjPairType::kAnKe: repeat(out, cardId_, 3); break;
    case MjPairType::kChowGang:
    case MjPairType::kMingGang:
    case MjPairType::kAnGang: repeat(out, cardId_, 4); break;
    case MjPairType::kJiang: repeat(out, cardId_, 2); break;
    default: break;
  }
  return out;
}

// Leaves out the claimed tile: a chow skips its first id, a claimed pung gives two tiles and a
// claimed kong three, while concealed pungs and kongs give all of theirs.
PairTiles PairData::getAllSelfCardData() const {
  PairTiles out;
  switch (action_) {
    case MjPairType::kChow:
      for (std::size_t i = 1; i < cards_.size; ++i) out.push(cards_.ids[i]);
      break;
    case MjPairType::kPeng:
    case MjPairType::kJiang: repeat(out, cardId_, 2); break;
    case MjPairType::kChowGang:
    case MjPairType::kMingGang:
    case MjPairType::kAnKe: repeat(out, cardId_, 3); break;
    case MjPairType::kAnGang: repeat(out, cardId_, 4); break;
    case MjPairType::kShunzi:
    case MjPairType::kKnittedStraight: return getAllCardData();
    default: break;
  }
  return out;
}

// Differs from getAllSelfCardData for kMingGang, which removes one tile here but lists three
// there.
PairTiles PairData::getAllNeedRemoveCardData() const {
  PairTiles out;
  switch (action_) {
    case MjPairType::kMingGang: repeat(out, cardId_, 1); break;
    case MjPairType::kChowGang: repeat(out, cardId_, 3); break;
    default: return getAllSelfCardData();
  }
  return out;
}

// Searches the ids as recorded, not the expanded tiles.
bool PairData::containCardId(int id) const {
  for (auto c : cards_.view())
    if (c == id) return true;
  return false;
}

// Zero means the number questions do not apply. The callers test for it first, since a plain n < 5
// would otherwise hold for honours.
int PairData::questionNum() const {
  if (action_ == MjPairType::kKnittedStraight || !tile::isOrdinal(cardId_)) return 0;
  return tile::numOf(cardId_);
}

// A sequence is judged by its middle: 3 stands for 2-3-4 and fits within 1 to 4, while 4 would
// bring in a 5.
bool PairData::isLowerFour() const {
  const int n = questionNum();
  return n != 0 && (isSequence() ? n < 4 : n < 5);
}

// Mirror of isLowerFour: middle 7 is 6-7-8, the lowest run that stays within 6 to 9.
bool PairData::isUpperFour() const {
  const int n = questionNum();
  return n != 0 && (isSequence() ? n > 6 : n > 5);
}

// Only middle 2, the run 1-2-3, lies wholly within 1 to 3.
bool PairData::isLower() const {
  const int n = questionNum();
  return n != 0 && (isSequence() ? n <= 2 : n <= 3);
}

// Only the run 4-5-6 fits, so the middle must be 5.
bool PairData::isMiddle() const {
  const int n = questionNum();
  return n != 0 && (isSequence() ? n == 5 : (n >= 4 && n <= 6));
}

bool PairData::isUpper() const {
  const int n = questionNum();
  return n != 0 && (isSequence() ? n >= 8 : n >= 7);
}

// Sequences and knitted straights list their tiles in ascending id order, whatever order they were
// recorded in; other kinds name the representative tile once.
std::string PairData::tostring() const {
  std::string text(getName());
  text += ": ";
  if (isSequence() || action_ == MjPairType::kKnittedStraight) {
    const PairTiles all = getAllCardData();
    for (std::size_t i = 0; i < all.size; ++i) {
      if (i) text += " | ";
      if (auto c = CardData::create(all.ids[i])) text += c->getName();
    }
  } else if (auto c = CardData::create(cardId_)) {
    text += c->getName();
  }
  return text;
}

}  // namespace mj
