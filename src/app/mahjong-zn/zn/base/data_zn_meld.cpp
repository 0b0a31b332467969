// The meld and ready handlers of data_zn: kong, the ready discard (or ting declaration), pung and
// chow, with the big-hand aims that steer them and the hand-shape tests they use.
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {
namespace {

namespace OS = OPERATE_STATUS;

// Below this many wall tiles the chicken tile of GuiYang ZhuoJi is no longer melded by a hand
// that is not ready, and a ready discard without live winning tiles may be made.
constexpr int kLateWall = 33;
constexpr int kChickenTile = 10;
constexpr double kScoreTolerance = 1e-9;

// A rank outside 1 to 9 counts 0, so the shape tests can ask for neighbours past either end of a
// suit without reading another suit's counts.
int suitCount(const TileCounts& hand, int suit, int num) {
  if (num < 1 || num > 9) return 0;
  return hand[static_cast<std::size_t>(tile::idOf(suit, num))];
}

// An id that is invalid or not held leaves the counts alone, which also keeps an unsigned 0 from
// wrapping.
void takeOne(TileCounts& hand, int id) {
  if (tile::isValid(id) && hand[static_cast<std::size_t>(id)] > 0) --hand[static_cast<std::size_t>(id)];
}

std::string_view chowLabel(StatusSet status) {
  if (status == OS::LEFT_CHI) return "左吃";
  if (status == OS::MIDDLE_CHI) return "中吃";
  return "右吃";
}

}  // namespace

// ---- shape tests ---------------------------------------------------------------------------

bool data_zn::checkZuodapai(const TileCounts& hand, int flushSuit, bool qdz, bool pph) {
  if (flushSuit > 0) {
    int suit = 0;
    for (int id = 1; id <= kMaxTileId; ++id) {
      if (hand[static_cast<std::size_t>(id)] == 0) continue;
      if (suit == 0) suit = tile::typeOf(id);
      if (tile::typeOf(id) != suit) return false;
    }
  }
  // An id held once or three times has one tile without a partner; four copies count as two pairs.
  // Six pairs and a single pass, five pairs and three singles do not.
  if (qdz) {
    int odd = 0;
    for (int id = 1; id <= kMaxTileId; ++id) {
      const int n = hand[static_cast<std::size_t>(id)];
      odd += (n == 1 || n == 3) ? 1 : 0;
    }
    if (odd > 1) return false;
  }
  // Triples are free and a fourth copy rules the shape out. A waiting hand of 3k+1 tiles then
  // passes only with two pairs, as in 3+3+3+2+2, or one single, as in 3+3+3+3+1.
  if (pph) {
    int pairs = 0;
    int singles = 0;
    for (int id = 1; id <= kMaxTileId; ++id) {
      const int n = hand[static_cast<std::size_t>(id)];
      if (n == 4) return false;
      pairs += n == 2 ? 1 : 0;
      singles += n == 1 ? 1 : 0;
    }
    if (pairs > 2 || singles > 1) return false;
  }
  return true;
}

// Tells whether taking n copies of the tile out of the hand would leave its neighbours as an edge
// or gap wait for that same tile.
bool data_zn::checkWillBeBiankan(const TileCounts& hand, int tileId, int n) {
  if (!tile::isOrdinal(tileId)) return false;
  const int suit = tile::typeOf(tileId);
  const int rank = tile::numOf(tileId);
  auto c = [&](int num) { return suitCount(hand, suit, num); };
  if (c(rank) - n > 0) return false;  // a copy of the tile stays in the hand
  // With 1, 2, 3, 3 in hand, a pung of the 3 leaves 1 and 2, which only another 3 completes; 7
  // with 8 and 9 mirrors it.
  if (rank == 3 && c(2) == 1 && c(1) == 1) return true;
  if (rank == 7 && c(8) == 1 && c(9) == 1) return true;
  // The gap case needs single neighbours and two empty ranks beyond each: 4, 5, 5, 6 with a pung
  // of 5 is caught, but a 7 held as well makes c(rank + 2) 1 and the test fails.
  return c(rank - 1) == 1 && c(rank + 1) == 1 && c(rank - 2) == 0 && c(rank - 3) == 0 && c(rank + 2) == 0 &&
         c(rank + 3) == 0;
}

// Tests whether a chow would strand the copy of tileId already held. With 4, 5, 6 in hand, chowing
// a 4 with 5 and 6 leaves a lone 4, so the result is true; a single 3 beside it makes it false.
bool data_zn::checkWillBeAlone(const TileCounts& hand, int tileId, int own1, int own2) {
  if (!tile::isOrdinal(tileId)) return false;
  const int suit = tile::typeOf(tileId);
  TileCounts left{};
  for (int num = 1; num <= 9; ++num)
    left[static_cast<std::size_t>(tile::idOf(suit, num))] = static_cast<std::uint8_t>(suitCount(hand, suit, num));
  takeOne(left, own1);
  takeOne(left, own2);
  const int rank = tile::numOf(tileId);
  if (suitCount(left, suit, rank) != 1) return false;
  for (int d : {-2, -1, 1, 2}) {
    if (suitCount(left, suit, rank + d) == 1) return false;
  }
  return true;
}

bool data_zn::checkEnableWanGang(const ZnOperateRecord& record, int tileId) {
  for (const ZnGangOption& g : record.gangList) {
    if (g.card == tileId && util_operate::containOperate(g.status, OS::WAN_GANG)) return true;
  }
  return false;
}

// Serves a hand that still owes a discard after a pung or chow. No value means that no discard
// leaves it ready; 0 means ready, but with no live winning tile.
std::optional<int> data_zn::bestTingMapCount(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& hand,
                                             bool useWall) const {
  const MjTingDict dict = util_zn_player::getTingMap(player, hand);
  if (dict.empty()) return std::nullopt;
  int best = 0;
  for (const auto& entry : dict.view()) best = std::max(best, getRemainCount(seat, player, entry.waits, useWall));
  return best;
}

// Keeps every discard that ties for the most live winning tiles, for ting to choose among: amounts
// 3, 5, 5 end with the two entries of 5.
ZnTingBest data_zn::getMaxAmountForTingList(SeatData& seat, SeatPlayerCardsData& player,
                                            std::span<const ZnTingOption> tingList, bool useWall) const {
  ZnTingBest out;
  // A player whose row forbids feeding the user never gives up a tile the user waits on.
  const bool guardUser = useWall && isNotBeWin(player);
  for (const ZnTingOption& entry : tingList) {
    if (guardUser && isBeWin(entry.cardAbandon)) continue;
    const ZnTingCandidate c{entry.cardAbandon, getRemainCount(seat, player, entry.winCards, useWall),
                            entry.winCards.count()};
    if (!out.best || c.sumAmount > *out.best) {
      out.best = c.sumAmount;
      out.candidates.clear();
    }
    if (c.sumAmount == *out.best) out.candidates.push(c);
  }
  return out;
}

// The claimed tile is the lowest, middle or highest of the run: a 5 goes with 6 and 7, 4 and 6, or
// 3 and 4. Ranks are not checked here, so the status must only offer runs that fit the suit.
ZnChowOptions data_zn::chowOptionsOf(const ZnOperateRecord& record) {
  ZnChowOptions out;
  const int t = record.card;
  if (util_operate::isLeftChi(record.status)) out.push({OS::LEFT_CHI, t + 1, t + 2});
  if (util_operate::isMiddleChi(record.status)) out.push({OS::MIDDLE_CHI, t - 1, t + 1});
  if (util_operate::isRightChi(record.status)) out.push({OS::RIGHT_CHI, t - 2, t - 1});
  return out;
}

// Scores the hand that each chow would leave; the result has no value only when options is empty.
std::optional<ZnChowOption> data_zn::bestScoredChow(SeatData& seat, SeatPlayerCardsData& player,
                                                    std::span<const ZnChowOption> options) {
  std::optional<ZnChowOption> best;
  double bestScore = 0;
  const TileCounts& hand = util_zn_player::getHandCardCounts(player);
  // Walking from the back scores a right chow before a middle or left one, so it wins a tie
  // against them.
  for (std::size_t i = options.size(); i > 0; --i) {
    const ZnChowOption& option = options[i - 1];
    TileCounts left = hand;
    takeOne(left, option.own1);
    takeOne(left, option.own2);
    std::array<double, kMaxTileId + 1> ev;
    const TileMask judged = handEvaluations(seat, player, left, left, ev);
    double sum = 0;
    double lowest = 100;
    judged.forEach([&](int id) {
      const double e = ev[static_cast<std::size_t>(id)];
      sum += e * left[static_cast<std::size_t>(id)];
      lowest = std::min(lowest, e);
    });
    // The cheapest tile is left out once, as a discard follows the chow. Two tiles of 2 and
    // singles of 1.5 and 0.5 sum to 6 and score 5.5.
    const double score = sum - lowest;
    addOperateLog("=== 吃牌:%s(%s) 后，剩余手牌的总评分：%s（其中低分：%s）", chowLabel(option.status), option.own1,
                  score, lowest);
    // Scores are sums of fractions added in different orders: a difference below kScoreTolerance
    // is a tie, which the option scored first keeps.
    if (!best || score > bestScore + kScoreTolerance) {
      best = option;
      bestScore = score;
    }
  }
  return best;
}

// ---- kong ----------------------------------------------------------------------------------

std::optional<ZnOperate> data_zn::gang(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                       const data_zn_params*) {
  addOperateLog("== 杠牌逻辑");
  // The filters work on the record's own list: a kong dropped here is gone for the ready handler.
  auto& kongs = record.gangList;
  // Set when all pungs is the aim; the ready and shape tests below are then skipped.
  bool anyKong = false;
  if (useZuodapai_) {
    if (getIsDoQdz()) {
      addOperateLog("=== 做七对：不杠");
      return std::nullopt;
    }
    const ZnQysCount aim = getIsDoQys();
    if (aim.type > 0) {
      // Runs from the back because erasing an entry moves those after it; the later filter loops
      // do the same.
      for (std::size_t i = kongs.size(); i > 0; --i) {
        if (tile::typeOf(kongs[i - 1].card) != aim.type) kongs.eraseAt(i - 1);
      }
    }
    anyKong = getIsDoPph();
  }
  if (!anyKong) {
    const TileCounts& hand = util_zn_player::getHandCardCounts(player);
    const int wf = wfId(seat);
    if (util_zn_player::getIsXiajiao(player)) {
      const int before = getRemainWinCardCount(seat, player, record, mingCard_);
      for (std::size_t i = kongs.size(); i > 0; --i) {
        const ZnGangOption& g = kongs[i - 1];
        TileCounts left = hand;
        // Every copy in the hand goes into the kong, be it one, three or four, so clearing the
        // count suits each kind.
        left[static_cast<std::size_t>(g.card)] = 0;
        const TileMask wins = util_zn_player::getWinCardList(player, left);
        const int after = wins.empty() ? 0 : getRemainCount(seat, player, wins, mingCard_);
        bool drop = false;
        // The accepted loss of live winning tiles depends on the game type: none in 1 and 2, at
        // most half in 3, 4 and 6, where 6 to 3 stays and 6 to 2 is dropped.
        switch (wf) {
          case 1:
          case 2: drop = after < before; break;
          case 3:
          case 4:
          case 6: drop = wins.empty() || (before - after) * 2 > before; break;
          case 5:
            // The chicken tile is dropped only when the hand would stop being ready; another tile
            // also when four or more live winning tiles, or all of them, would be lost.
            drop = wins.empty() || (g.card != kChickenTile && (before - after >= 4 || (before > 0 && after == 0)));
            break;
          default: break;
        }
        addOperateLog("=== 杠%s 前可胡：%d，后可胡：%d，%s", g.card, before, after, drop ? "不杠" : "可杠");
        if (drop) kongs.eraseAt(i - 1);
      }
    } else {
      const int wall = util_zn_game::getRemainCount(seat);
      for (std::size_t i = kongs.size(); i > 0; --i) {
        const ZnGangOption& g = kongs[i - 1];
        // Copies that leave the hand: a direct kong takes three and claims the fourth, an added
        // kong takes one, a concealed kong four.
        const int n = util_operate::isZhiGang(g.status) ? 3 : (util_operate::isWanGang(g.status) ? 1 : 4);
        const bool drop =
            (wf == 5 && g.card == kChickenTile && wall <= kLateWall) || checkWillBeBiankan(hand, g.card, n);
        if (drop) kongs.eraseAt(i - 1);
      }
    }
  }
  addOperateLog("=== 最终能杠的数量：%d", kongs.size());
  if (kongs.empty()) return std::nullopt;
  const ZnGangOption& g =
      kongs[static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(kongs.size()) - 1, random()))];
  if (util_operate::isZhiGang(g.status)) {
    addOperateLog("==== 选定：直杠：%s", g.card);
    return decision(player, g.card, OS::ZHI_GANG);
  }
  if (util_operate::isWanGang(g.status)) {
    addOperateLog("==== 选定：弯杠：%s", g.card);
    return decision(player, g.card, OS::WAN_GANG);
  }
  addOperateLog("==== 选定：暗杠：%s", g.card);
  return decision(player, g.card, OS::AN_GANG);
}

// ---- ready ---------------------------------------------------------------------------------

std::optional<ZnOperate> data_zn::ting(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                       const data_zn_params*) {
  addOperateLog("== 落听逻辑");
  if (!util_zn_player::getEnableControlHandCard(player)) return std::nullopt;
  // A copy, so the aim filter leaves the record's own list unchanged, unlike the kong filters.
  ZnFixedList<ZnTingOption, 14> options = record.tingList;
  const ZnQysCount aim = getIsDoQys();
  if (useZuodapai_ && (aim.type > 0 || getIsDoQdz() || getIsDoPph())) {
    const TileCounts& hand = util_zn_player::getHandCardCounts(player);
    for (std::size_t i = options.size(); i > 0; --i) {
      TileCounts left = hand;
      takeOne(left, options[i - 1].cardAbandon);
      if (!checkZuodapai(left, aim.type, getIsDoQdz(), getIsDoPph())) options.eraseAt(i - 1);
    }
  }
  const ZnTingBest best = getMaxAmountForTingList(seat, player, options.view(), mingCard_);
  if (ISDEBUGZN()) {
    std::string tiles;
    for (const ZnTingCandidate& c : best.candidates)
      tiles += (tiles.empty() ? "" : ", ") + std::to_string(c.cardAbandon);
    addOperateLog(
        "=== 计算可见牌中“每个剩余落听的牌”的可胡牌张数,【最多可胡牌的落听牌】标记为A（牌：%s) ，对应可胡牌数量是%s",
        tiles, best.best.value_or(0));
  }
  if (best.candidates.empty()) return std::nullopt;
  const int wf = wfId(seat);
  const int wall = util_zn_game::getRemainCount(seat);
  const int amount = best.best.value_or(0);
  // A ready hand with no live winning tile is refused in game types 1 and 2 at any wall, and in
  // the others while more than 33 tiles remain.
  if (amount == 0 && (wf == 1 || wf == 2 || wall > kLateWall)) return std::nullopt;
  for (const ZnTingCandidate& c : best.candidates) {
    // The tile leaves the hand either way, so an added kong is preferred to discarding it.
    if (checkEnableWanGang(record, c.cardAbandon)) {
      addOperateLog("=== 选定：弯杠：%s", c.cardAbandon);
      return decision(player, c.cardAbandon, OS::WAN_GANG);
    }
  }
  const ZnTingCandidate* chosen = &best.candidates[0];
  for (const ZnTingCandidate& c : best.candidates) {
    // The candidates tie on live tiles, so the number of different winning tiles decides; on equal
    // counts the earlier one stays.
    if (c.count > chosen->count) chosen = &c;
  }
  StatusSet code = OS::POP_CARD;
  // A declaration needs both the offered status and at least four live winning tiles.
  if (util_operate::isTing(record.status) && amount >= 4) {
    code = OS::TING;
  } else if (wf == 3 && amount <= 2 && wall > kLateWall) {
    // The amount is 1 or 2 here, since 0 with this many wall tiles has already returned.
    return std::nullopt;
  }
  // No declaration while aiming for one suit: the hand may still change.
  if (useZuodapai_ && code == OS::TING && aim.type > 0) code = OS::POP_CARD;
  addOperateLog(code == OS::TING ? "=== 选定：听：%s" : "=== 选定：出：%s", chosen->cardAbandon);
  return decision(player, chosen->cardAbandon, code);
}

// ---- pung ----------------------------------------------------------------------------------

std::optional<ZnOperate> data_zn::peng(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                       const data_zn_params*) {
  addOperateLog("== 碰牌逻辑");
  const int t = record.card;
  bool take = false;
  if (useZuodapai_) {
    if (getIsDoQdz()) return std::nullopt;
    const ZnQysCount aim = getIsDoQys();
    if (aim.type > 0 && tile::typeOf(t) != aim.type) return std::nullopt;
    take = getIsDoPph();
  }
  if (!take) {
    const TileCounts& hand = util_zn_player::getHandCardCounts(player);
    const int wf = wfId(seat);
    if (util_zn_player::getIsXiajiao(player)) {
      const int before = getRemainWinCardCount(seat, player, record, mingCard_);
      TileCounts left = hand;
      // Two held copies join the claimed tile and a discard is still due, hence bestTingMapCount
      // for the count afterwards.
      takeOne(left, t);
      takeOne(left, t);
      const std::optional<int> after = bestTingMapCount(seat, player, left, mingCard_);
      addOperateLog("=== 碰%s 前可胡：%d，后可胡：%d", t, before, after.value_or(-1));
      if (wf == 5 && t == kChickenTile) {
        // The chicken tile may cost up to three live tiles if the hand stays ready with one left:
        // 5 to 2 is taken, 5 to 1 is refused.
        if (!after || before - *after >= 4 || (before > 0 && *after == 0)) return std::nullopt;
      } else if (after.value_or(0) < before) {
        // Another tile may cost nothing; a hand no longer ready counts as 0 live tiles.
        return std::nullopt;
      }
    } else {
      if (wf == 5 && t == kChickenTile && util_zn_game::getRemainCount(seat) <= kLateWall) return std::nullopt;
      if (checkWillBeBiankan(hand, t, 2)) return std::nullopt;
    }
  }
  addOperateLog("=== 选定：碰：%s", t);
  return decision(player, t, OS::PENG);
}

// ---- chow ----------------------------------------------------------------------------------

std::optional<ZnOperate> data_zn::chi(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                      const data_zn_params*) {
  addOperateLog("== 吃牌逻辑");
  const int t = record.card;
  if (useZuodapai_) {
    if (getIsDoQdz() || getIsDoPph()) return std::nullopt;
    const ZnQysCount aim = getIsDoQys();
    if (aim.type > 0 && tile::typeOf(t) != aim.type) return std::nullopt;
  }
  ZnChowOptions options = chowOptionsOf(record);
  const TileCounts& hand = util_zn_player::getHandCardCounts(player);
  if (util_zn_player::getIsXiajiao(player)) {
    // A ready player chows only to gain at least four live winning tiles.
    const int before = getRemainWinCardCount(seat, player, record, mingCard_);
    for (std::size_t i = options.size(); i > 0; --i) {
      TileCounts left = hand;
      takeOne(left, options[i - 1].own1);
      takeOne(left, options[i - 1].own2);
      const int after = bestTingMapCount(seat, player, left, mingCard_).value_or(0);
      // With 2 live tiles before, an option needs 6 after it; one that leaves no ready discard
      // counts as 0.
      if (after - before < 4) options.eraseAt(i - 1);
    }
  } else {
    for (std::size_t i = options.size(); i > 0; --i) {
      if (checkWillBeAlone(hand, t, options[i - 1].own1, options[i - 1].own2)) options.eraseAt(i - 1);
    }
  }
  if (options.empty()) return std::nullopt;
  // The options are not empty here, so bestScoredChow has a value to dereference; a lone option is
  // taken unscored.
  const ZnChowOption chosen = options.size() == 1 ? options[0] : *bestScoredChow(seat, player, options.view());
  addOperateLog("=== 选定：%s：%s", chowLabel(chosen.status), t);
  return decision(player, t, chosen.status);
}

}  // namespace mj::zn
