/*
 * Reads one player's tiles and derives the counts and tests that the decisions rest on. Hands are
 * handled as counts indexed by tile id, and melds as a span over the player's own list, which is
 * empty when there is none. For a player with prepared tiles, the "remain" methods subtract what
 * has already been melded or drawn, and addDisableDrawCardCounts then subtracts the hand. The
 * pattern counts are split in two: a version on plain counts and melds does the work, and a
 * version taking a player feeds it.
 */
#include "app/mahjong-zn/utils/util_zn_player.h"

#include <algorithm>

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/zn/manager_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {
namespace {

// An id outside the valid range counts as not held, so callers need not check before indexing.
int held(const TileCounts& c, int id) { return tile::isValid(id) ? c[static_cast<std::size_t>(id)] : 0; }

// A suited neighbour of `id` at offset `d` within its suit, or 0.
int neighbour(int id, int d) {
  // Ids run on from one suit to the next, so the number within the suit is checked: id 9 with d =
  // 1 would reach id 10, the first tile of the next suit, and gives 0 instead.
  if (!tile::isOrdinal(id)) return 0;
  const int n = tile::numOf(id) + d;
  return n >= 1 && n <= 9 ? id + d : 0;
}

// The 0 that neighbour returns for "no such tile" is answered with false.
bool holds(const TileCounts& c, int id) { return id != 0 && held(c, id) > 0; }

}  // namespace

std::shared_ptr<const data_zn_params> util_zn_player::getZnParamsData(ZnEngine& engine, SeatData& seat,
                                                                      SeatPlayerCardsData& player) {
  return engine.zn().paramsFor(seat, player);
}

void util_zn_player::setZnParamsData(ZnEngine& engine, SeatData& seat, SeatPlayerCardsData& player,
                                     std::shared_ptr<const data_zn_params> params) {
  engine.zn().setParamsFor(seat, player, std::move(params));
}

int util_zn_player::getZnLackCardType(const SeatPlayerCardsData& player, ZnRandom& rng) {
  // Indexed by suit 1 to 3; slot 0 stays unused.
  std::array<int, 4> counts{};
  const auto deal = getDealCardList(player);
  // A robot with prepared tiles is judged by those, not by the tiles in its hand at the moment, so
  // the suit it gives up fits the hand it is meant to build.
  if (player.getRobot() && !deal.empty()) {
    for (int id : deal) {
      if (tile::isOrdinal(id)) ++counts[static_cast<std::size_t>(tile::typeOf(id))];
    }
  } else {
    const TileCounts& hand = player.getCardCountDict();
    // Ids 1 to 27 are the three suits; honours and flowers cannot be the lacking type.
    for (int id = 1; id <= 27; ++id)
      counts[static_cast<std::size_t>(tile::typeOf(id))] += hand[static_cast<std::size_t>(id)];
  }
  // At least one suit always equals the minimum, so tieCount is 1 or more and the draw below has a
  // valid range. Counts 5, 2, 2 leave suits 2 and 3, each with an equal chance.
  const int fewest = std::min({counts[1], counts[2], counts[3]});
  std::array<int, 3> ties{};
  int tieCount = 0;
  for (int suit = 1; suit <= 3; ++suit) {
    if (counts[static_cast<std::size_t>(suit)] == fewest) ties[static_cast<std::size_t>(tieCount++)] = suit;
  }
  return ties[static_cast<std::size_t>(excel::uniformInt(0, tieCount - 1, rng))];
}

CardCountMap util_zn_player::getDisableDrawCardCountMap(const SeatPlayerCardsData& player) {
  CardCountMap map{};
  addDisableDrawCardCounts(player, map);
  return map;
}

// Adds to the caller's map without clearing it, which lets util_zn_game sum several robots in one
// pass.
void util_zn_player::addDisableDrawCardCounts(const SeatPlayerCardsData& player, CardCountMap& total) {
  const ZnHandList remain = getRemainDealCardList(player);
  if (remain.empty()) return;
  CardCountMap own{};
  // Indexing directly is fine because getRemainDealCardList drops invalid ids.
  for (int id : remain) ++own[static_cast<std::size_t>(id)];
  // Each prepared tile id once (its count is cleared when taken), less the copies in the hand.
  const TileCounts& hand = player.getCardCountDict();
  for (int id : remain) {
    const auto i = static_cast<std::size_t>(id);
    // With three prepared copies and one in hand, 2 is added on the first visit. The count is then
    // cleared, so later visits to the same id compute max(0, 0 - 1) = 0. The max also covers a
    // hand holding more copies than were prepared.
    total[i] += std::max(0, own[i] - static_cast<int>(hand[i]));
    own[i] = 0;
  }
  // Reserved winning tiles are added in full; copies in the hand are not taken off.
  for (int id : getRemainDealWinCardList(player)) ++total[static_cast<std::size_t>(id)];
}

// Subtracts the melds from the prepared tiles copy by copy and keeps the prepared order. Prepared
// {5, 5, 5, 7} with a meld of three 5s leaves {7}. A melded tile that was never prepared changes
// nothing.
ZnHandList util_zn_player::getRemainDealCardList(const SeatPlayerCardsData& player) {
  ZnHandList out;
  const auto deal = getDealCardList(player);
  if (deal.empty()) return out;
  CardCountMap melded{};
  for (const PairData& p : getPairDataList(player)) {
    const PairTiles tiles = p.getAllCardData();
    for (auto id : tiles.view()) ++melded[id];
  }
  for (int id : deal) {
    if (!tile::isValid(id)) continue;
    auto& n = melded[static_cast<std::size_t>(id)];
    if (n > 0) {
      --n;  // this prepared tile is in a meld
      continue;
    }
    out.push(id);
  }
  return out;
}

// The same subtraction for the reserved winning tiles, against those already drawn: reserved {3,
// 3, 8} with 3 drawn once leaves {3, 8}.
ZnHandList util_zn_player::getRemainDealWinCardList(const SeatPlayerCardsData& player) {
  ZnHandList out;
  const auto reserved = getDealWinCardList(player);
  if (reserved.empty()) return out;
  CardCountMap won{};
  if (const auto& drawn = player.getDrawWinCards()) {
    for (int id : *drawn) {
      if (tile::isValid(id)) ++won[static_cast<std::size_t>(id)];
    }
  }
  for (int id : reserved) {
    if (!tile::isValid(id)) continue;
    auto& n = won[static_cast<std::size_t>(id)];
    if (n > 0) {
      // One drawn copy cancels one reserved copy, so duplicates are used up singly.
      --n;
      continue;
    }
    out.push(id);
  }
  return out;
}

bool util_zn_player::isLackCard(const SeatPlayerCardsData& player, int id) {
  return isLackTile(getLackCardType(player), id);
}

bool util_zn_player::isAnGangCard(const SeatPlayerCardsData& player, int id) {
  // This test and the next two compare the copies in hand exactly (3, 2 and 1), so at most one
  // holds for a tile. One more copy would make four, three or two of it.
  return getHandCardAmount(player, id) == 3;
}
bool util_zn_player::isKeCard(const SeatPlayerCardsData& player, int id) { return getHandCardAmount(player, id) == 2; }
bool util_zn_player::isPairCard(const SeatPlayerCardsData& player, int id) {
  return getHandCardAmount(player, id) == 1;
}

bool util_zn_player::isWanGangCard(const SeatPlayerCardsData& player, int id) {
  for (const PairData& p : getPairDataList(player)) {
    // Only a meld of kind kPeng on this very tile can be extended to four; runs and existing kongs
    // do not match.
    if (p.getAction() == MjPairType::kPeng && p.getCardId() == id) return true;
  }
  return false;
}

bool util_zn_player::isChiCard(const SeatPlayerCardsData& player, int id) {
  if (!tile::isOrdinal(id)) return false;
  const TileCounts& c = player.getCardCountDict();
  // The three places the tile can take in a run. For a 5 these need 6 and 7, 4 and 6, or 3 and 4.
  // For a 1 only 2 and 3 can work, as its lower neighbours are 0.
  return (holds(c, neighbour(id, 1)) && holds(c, neighbour(id, 2))) ||
         (holds(c, neighbour(id, -1)) && holds(c, neighbour(id, 1))) ||
         (holds(c, neighbour(id, -2)) && holds(c, neighbour(id, -1)));
}

bool util_zn_player::isKanCard(const SeatPlayerCardsData& player, int id) {
  if (!tile::isOrdinal(id)) return false;
  const TileCounts& c = player.getCardCountDict();
  // Looser than isChiCard: one tile of the suit within two steps is enough. Copies of the tile
  // itself do not count.
  return holds(c, neighbour(id, -2)) || holds(c, neighbour(id, -1)) || holds(c, neighbour(id, 1)) ||
         holds(c, neighbour(id, 2));
}

int util_zn_player::getSameCardTypeCount(const SeatPlayerCardsData& player, int id) {
  const int type = tile::typeOf(id);
  // Type 0 means no type, so no tile is counted for it.
  if (type == 0) return 0;
  const TileCounts& c = player.getCardCountDict();
  int n = 0;
  for (int t = 1; t <= kMaxTileId; ++t) {
    // Only the hand is counted; melds are left out.
    if (tile::typeOf(t) == type) n += c[static_cast<std::size_t>(t)];
  }
  return n;
}

ZnQysCount util_zn_player::countAndTypeForQys(const TileCounts& hand, std::span<const PairData> melds) {
  std::array<int, 5> perType{};
  int firstMeldType = 0;
  for (std::size_t i = 0; i < melds.size(); ++i) {
    const int type = tile::typeOf(melds[i].getCardId());
    if (i == 0) firstMeldType = type;
    if (type != firstMeldType) return {};  // melds of two types: no one-type hand
    // A meld counts 3 even when it is a kong, so four of a kind weighs no more than a pung. The
    // range check keeps other types out of the array.
    if (type >= 1 && type <= 4) perType[static_cast<std::size_t>(type)] += 3;
  }
  // Types 1-4 are the runs of ids 1-9, 10-18, 19-27 and 28-34; the flowers past them count for
  // no type. Summed run by run, without asking each id its type.
  for (int type = 1; type <= 4; ++type) {
    const int last = type == 4 ? 34 : 9 * type;
    int& n = perType[static_cast<std::size_t>(type)];
    for (int id = 9 * (type - 1) + 1; id <= last; ++id) n += hand[static_cast<std::size_t>(id)];
  }
  ZnQysCount best;
  for (int type = 1; type <= 4; ++type) {
    // The comparison is strict, so on a tie the lower type number stays. With no tiles counted the
    // result keeps type 0, which isDoQys reads as "no aim".
    if (perType[static_cast<std::size_t>(type)] > best.count) best = {perType[static_cast<std::size_t>(type)], type};
  }
  return best;
}

int util_zn_player::countForQdz(const TileCounts& hand) {
  int total = 0;
  int pairs = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = hand[static_cast<std::size_t>(id)];
    total += n;
    pairs += n / 2;  // four of a tile are two pairs
  }
  // Melds are not part of these counts, so a hand that has melded falls below 13 tiles and scores
  // 0, however many pairs it holds.
  return total < 13 ? 0 : pairs;
}

int util_zn_player::countForPph(const TileCounts& hand, std::span<const PairData> melds) {
  for (const PairData& p : melds) {
    // A run rules this pattern out. 100 lies far beyond the 9 that a hand without any pungs or
    // pairs gets, so a small threshold rejects it.
    if (p.isSequence()) return 100;
  }
  int pungs = static_cast<int>(melds.size());
  int pairs = 0;
  int total = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = hand[static_cast<std::size_t>(id)];
    total += n;
    // Exactly two make a pair; three or four of a tile count once as a pung and add no pair.
    if (n == 2) ++pairs;
    if (n >= 3) ++pungs;
  }
  if (total == 0) return 100;
  // Steps to a complete hand of four pungs and a pair, plus 1. A missing pung costs 2 and a pair
  // saves 1, up to the number of groups still missing. Two pungs and two pairs give 4 - 2 + 1 = 3,
  // three pungs and two pairs give 1 (ready), four pungs and a pair give 0.
  return (4 - pungs) * 2 - std::min(pairs, 5 - pungs) + 1;
}

ZnQysCount util_zn_player::getCountAndTypeForQys(const SeatPlayerCardsData& player) {
  return countAndTypeForQys(player.getCardCountDict(), getPairDataList(player));
}

int util_zn_player::getCountForQdz(const SeatPlayerCardsData& player) { return countForQdz(player.getCardCountDict()); }

int util_zn_player::getCountForPph(const SeatPlayerCardsData& player) {
  return countForPph(player.getCardCountDict(), getPairDataList(player));
}

std::span<const int> util_zn_player::getDealCardList(const SeatPlayerCardsData& player) {
  const auto& list = player.getDealCards();
  // The span looks into the player's list without copying it, so it must not be kept across a
  // change to that list.
  return list ? std::span<const int>(*list) : std::span<const int>();
}

std::span<const int> util_zn_player::getDealWinCardList(const SeatPlayerCardsData& player) {
  const auto& list = player.getDealWinCards();
  return list ? std::span<const int>(*list) : std::span<const int>();
}

std::vector<int> util_zn_player::getDrawWinCardList(const SeatPlayerCardsData& player) {
  // Unlike the two spans above this is a copy, which the caller may keep or change.
  return player.getDrawWinCards().value_or(std::vector<int>{});
}

std::optional<int> util_zn_player::getDraw(const SeatPlayerCardsData& player) {
  const int draw = player.getDraw();
  // A value of 0 or less means no drawn tile and becomes an empty optional.
  return draw > 0 ? std::optional<int>(draw) : std::nullopt;
}

ZnHandList util_zn_player::getHandCardList(const SeatPlayerCardsData& player) {
  ZnHandList out;
  const TileCounts& c = player.getCardCountDict();
  for (int id = 1; id <= kMaxTileId; ++id) {
    // Expands the counts into single tiles, ascending by id: two of id 3 and one of id 7 give {3,
    // 3, 7}.
    for (int i = 0; i < c[static_cast<std::size_t>(id)]; ++i) out.push(id);
  }
  return out;
}

const TileCounts& util_zn_player::getHandCardCounts(const SeatPlayerCardsData& player) {
  return player.getCardCountDict();
}

std::span<const PairData> util_zn_player::getPairDataList(const SeatPlayerCardsData& player) {
  const auto& pairs = player.getPairDataArr();
  // An absent list and an empty one look the same to callers, so they can loop without a check.
  return pairs ? std::span<const PairData>(*pairs) : std::span<const PairData>();
}

std::vector<PairRecord> util_zn_player::getPairList(const SeatPlayerCardsData& player) {
  std::vector<PairRecord> out;
  for (const PairData& p : getPairDataList(player)) out.push_back(util_pair::createWithPairData(p));
  return out;
}

std::vector<int> util_zn_player::getDidWinCardList(const SeatPlayerCardsData& player) {
  std::vector<int> out;
  if (const auto& won = player.getDidWinCardDataArr()) {
    for (const CardData& c : *won) out.push_back(c.getId());
  }
  return out;
}

bool util_zn_player::getIsXiajiao(SeatPlayerCardsData& player) { return player.getIsXiaJiao(); }
bool util_zn_player::getEnableControlHandCard(const SeatPlayerCardsData& player) {
  return player.getEnableControlHandCard();
}
std::int64_t util_zn_player::getUid(const SeatPlayerCardsData& player) { return player.getUid(); }
int util_zn_player::getDirection(const SeatPlayerCardsData& player) { return player.getDirection(); }
bool util_zn_player::getIsRobot(const SeatPlayerCardsData& player) { return player.getRobot(); }
bool util_zn_player::getEnableRequestChow(const SeatPlayerCardsData& player) { return player.getEnableRequestChow(); }
bool util_zn_player::getIsPlaying(const SeatPlayerCardsData& player) { return player.getIsPlaying(); }
// 0 stands for no lacking type chosen.
int util_zn_player::getLackCardType(const SeatPlayerCardsData& player) { return player.getLack().value_or(0); }
int util_zn_player::getDoubleCount(const SeatPlayerCardsData& player) { return player.getDouble(); }
bool util_zn_player::getDealEnableShang(const SeatPlayerCardsData& player) { return player.getDealEnableShang(); }
int util_zn_player::getHandCardAmount(const SeatPlayerCardsData& player, int id) {
  return player.getCardCountWithId(id);
}
// Answers for the hand as it stands; getWinCardList below answers for counts the caller supplies.
TileMask util_zn_player::getEnableWinCardList(SeatPlayerCardsData& player) { return player.getEnableWinMask(); }

MjTingDict util_zn_player::getTingMap(const SeatPlayerCardsData& player, const TileCounts& hand) {
  // A separate analysis object is built from the given counts, so a trial hand can be examined
  // while the player's own counts stay as they are. getWinCardList works the same way.
  return player.newHandData(hand).getTingDictEx();
}

TileMask util_zn_player::getWinCardList(const SeatPlayerCardsData& player, const TileCounts& hand) {
  return player.newHandData(hand).getEnableWinMask();
}

}  // namespace mj::zn
