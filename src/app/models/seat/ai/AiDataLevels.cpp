/*
 * Gives each of four play levels its own answers where it departs from the base decision rules.
 * Level 1 measures every move against the prepared hand from ai_getRemainDealHandCardDataArr:
 * surplus tiles are discarded, missing ones drawn, and pungs and kongs tried on a copy of that
 * list before they are claimed. Level 2 filters claims by the seat's big-pattern aims, while
 * levels 3 and 4 replace mainly the ready choice and the tile rating. The classes add no fields,
 * so each answer is worked out afresh from the seat, the player and the row passed in. An empty
 * result declines the operation, and shared steps such as doubleWith, tingMap and
 * evaluationPreamble stay in the base.
 */
#include "app/models/seat/ai/AiDataLevels.h"

#include <algorithm>
#include <cstdlib>

#include "app/GameApp.h"
#include "app/configs/CardIdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/utils/Log.h"
#include "app/utils/LogFormat.h"

namespace mj {

namespace {

// The one tile id that gets a bonus in the level 4 rating, and only in the game that
// getIsGuiYangZhuoJiGame reports.
constexpr int kChickenId = 10;

bool aiMode2() { return aiModeSwitches().kAiMode2 == 1; }

// "随机牌 " followed by the chance that failed.
std::string randomLabel(double percent) {
  const log::Arg args[] = {log::Arg(percent)};
  return log::formatMessage("随机牌 %g", args);
}

// Invalid ids are skipped because the id is used directly as an array index, so the counts can add
// up to fewer than the list's size.
TileCounts countsOf(const std::vector<CardData>& tiles) {
  TileCounts c{};
  for (const CardData& t : tiles) {
    if (tile::isValid(t.getId())) ++c[static_cast<std::size_t>(t.getId())];
  }
  return c;
}

}  // namespace

// ---- level 1 -----------------------------------------------------------------------------------

BestAiData::BestAiData(std::optional<KParamsData> data) : AiData(std::move(data)) { setName("极好"); }

// Both flags are on here, while level 4 calls the same rule with both off.
SeatActionData::Ptr BestAiData::getDoubleAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) {
  return doubleWith(seat, player, row, true, true);
}

std::optional<MjAction> BestAiData::getWinAction(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  // A discard is won on only where the hand goes on after a win.
  if (seat.getEnableWinMore() || player->getDrawCardData()) return MjAction::kWin;
  return std::nullopt;
}

AiTingChoice BestAiData::getTingAction(SeatData&, const PlayerPtr&, const KParamsData*) { return {}; }

std::optional<PairData> BestAiData::getChowPairData(SeatData&, const PlayerPtr&, const KParamsData*) {
  return std::nullopt;
}

bool BestAiData::removeCardData(std::vector<CardData>& list, int id, int n) const {
  // Counting before erasing is what leaves the list untouched on failure.
  const auto held = std::count_if(list.begin(), list.end(), [&](const CardData& c) { return c.getId() == id; });
  if (held < n) return false;
  int left = n;
  // Going backwards, an erase shifts only entries already visited, so no copy is skipped.
  for (auto i = list.size(); i-- > 0 && left > 0;) {
    if (list[i].getId() == id) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      --left;
    }
  }
  return true;
}

bool BestAiData::keepsReservedWaits(const SeatPlayerCardsData& player, const std::vector<CardData>& rest) const {
  const TileMask waits = player.newHandData(countsOf(rest)).getEnableWinMask();
  // This test must come before the loop: with no reserved tiles the loop rejects nothing, and a
  // hand that waits on nothing would pass.
  if (waits.empty()) return false;
  for (const CardData& reserved : player.getDealWinCardDataArr()) {
    if (!waits.test(reserved.getId())) return false;
  }
  return true;
}

std::optional<PairData> BestAiData::getPengPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  const auto c = claimedTile(seat);
  if (!c) return std::nullopt;
  // A copy, so the trial removal does not touch the player's prepared hand.
  std::vector<CardData> rest = player->ai_getRemainDealHandCardDataArr();
  // The prepared hand itself must contain three of the claimed tile. If it plans only a pair, the
  // pung is declined even when the player could make it.
  if (!removeCardData(rest, c->getId(), 3)) return std::nullopt;
  if (!player->getDealEnableShang()) return std::nullopt;
  if (!keepsReservedWaits(*player, rest)) return std::nullopt;
  return player->getPeng(c);
}

std::optional<PairData> BestAiData::getGangPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  if (!player->getDealEnableShang()) return std::nullopt;
  const auto c = claimedTile(seat);
  const auto kongs = player->getGangArr(c);
  if (!kongs) return std::nullopt;
  const std::vector<CardData> remain = player->ai_getRemainDealHandCardDataArr();
  for (const PairData& kong : *kongs) {
    const int id = aiMode2() ? kong.getCardId() : (c ? c->getId() : 0);
    std::vector<CardData> rest = remain;
    switch (kong.getAction()) {
      // This kong and the concealed one need three copies in the prepared hand; with fewer,
      // continue moves on to the next kong option.
      case MjPairType::kChowGang:
        if (!removeCardData(rest, id, 3)) continue;
        break;
      // The result is ignored on purpose of the test: a tile the prepared hand does not hold
      // leaves rest as it was, and the waits alone decide.
      case MjPairType::kMingGang: removeCardData(rest, id, 1); break;
      case MjPairType::kAnGang:
        if (!removeCardData(rest, id, 3)) continue;
        // The fourth copy goes too if the prepared hand has one, so a plan with three copies and a
        // plan with four both end with none.
        removeCardData(rest, id, 1);
        break;
      default: continue;
    }
    // The first kong in list order that keeps the waits is taken; unlike level 2, nothing is
    // random here.
    if (keepsReservedWaits(*player, rest)) return kong;
  }
  return std::nullopt;
}

std::optional<CardData> BestAiData::getDiscardCardData(SeatData& seat, const PlayerPtr& player,
                                                       const KParamsData* row) {
  // This restriction comes before any planning, since no other tile may be discarded.
  if (player->getOnlyEnableDiscardDrawCard()) return player->getDrawCardData();
  const std::vector<CardData> remain = player->ai_getRemainDealHandCardDataArr();
  if (!remain.empty()) {
    // The tiles the prepared hand does not use go first.
    TileCounts prepared = countsOf(remain);
    const auto& hand = player->getHandCardDataArr();
    std::array<std::size_t, AiEvaluations::kCapacity> extra{};
    std::size_t n = 0;
    if (hand) {
      for (std::size_t i = 0; i < hand->size(); ++i) {
        auto& left = prepared[static_cast<std::size_t>((*hand)[i].getId())];
        // Each hand tile uses up one prepared copy and the rest are surplus. With id 5 prepared
        // once and held twice, the first copy lowers the count to 0 and the second one's index
        // goes into extra.
        if (left > 0) --left;
        else if (n < extra.size()) extra[n++] = i;
      }
    }
    if (n > 0) {
      // A count above zero implies that the hand is present, so the dereference holds, and it
      // meets pickIndex's need for a non-empty range.
      const CardData chosen = (*hand)[extra[pickIndex(n)]];
      discardToast(*player);
      return chosen;
    }
    // The hand is the prepared hand: the ready discard with most unseen waiting copies, unless
    // its tile would rather be added to an exposed pung.
    if (const auto map = tingMap(seat, player->getUid(), false)) {
      const AiBestTing best = getMaxCountWaitWinTingCardData(*map);
      // A tile that fits an exposed pung is not returned here; the choice then falls through to
      // the base rule.
      if (best.card && !(player->getEnableGang() && player->getMingGang(best.card))) {
        discardToast(*player);
        return best.card;
      }
    }
  }
  // Reached without a prepared hand, or when the ready step above gives no usable tile.
  return AiData::getDiscardCardData(seat, player, row);
}

std::optional<CardData> BestAiData::getDrawCardData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) {
  const std::vector<CardData> remain = player->ai_getRemainDealHandCardDataArr();
  std::string label;
  int wanted = 0;
  if (!remain.empty()) {
    TileCounts held = player->getCardCountDict();
    std::array<int, 18> missing{};
    std::size_t n = 0;
    // The reverse of the discard matching: prepared copies not covered by held tiles are missing.
    // With id 7 prepared three times and held once, 7 is entered twice, so the later pick favours
    // it in proportion.
    for (const CardData& c : remain) {
      auto& left = held[static_cast<std::size_t>(c.getId())];
      if (left > 0) --left;
      else if (n < missing.size()) missing[n++] = c.getId();
    }
    if (n > 0) {
      const double pro = row ? row->getBestDrawPro() : 0;
      if (randomWithPro(pro, random())) {
        wanted = missing[pickIndex(n)];
        label = "牌型牌";
      } else {
        label = randomLabel(pro);
      }
    } else {
      // Winning tiles are sought only once no prepared tile is missing, with a separate chance
      // from the row.
      const double pro = row ? row->getBestDrawWinPro() : 0;
      if (randomWithPro(pro, random())) {
        const TileMask waits = player->getEnableWinMask();
        std::array<int, kMaxTileId + 1> unseen{};
        std::size_t m = 0;
        waits.forEach([&](int id) {
          // Waits without a remaining copy by the seat's count are left out, so the pick is
          // uniform over tile ids, not over copies.
          if (seat.getRemainShowCountWithCardId(player->getUid(), id) > 0) unseen[m++] = id;
        });
        // Tested before m, because an empty wait mask also leaves m at 0 and the two cases have
        // different labels.
        if (waits.empty()) {
          label = "随机牌（未下叫）";
        } else if (m == 0) {
          label = "随机牌（没自摸牌）";
        } else {
          wanted = unseen[pickIndex(m)];
          label = "自摸牌";
        }
      } else {
        label = randomLabel(pro);
      }
    }
  }
  // wanted is still 0 without a prepared hand, after a failed chance or with no winning tile left;
  // the seat is then asked without naming a tile.
  const auto drawn = seat.getOneRemainCardId(wanted > 0 ? std::optional<int>(wanted) : std::nullopt);
  if (!drawn) return std::nullopt;
  drawToast(*player, label);
  return CardData::create(*drawn);
}

double BestAiData::getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                                 const std::optional<CardData>& tile, bool inHand) {
  return aimsEvaluation(seat, player, hand, lack, tile, inHand);
}

double BestAiData::getCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile) {
  return aimsCardEvaluationForSelf(seat, player, tile);
}

// ---- level 2 -----------------------------------------------------------------------------------

GoodAiData::GoodAiData(std::optional<KParamsData> data) : AiData(std::move(data)) { setName("较好"); }

AiTingChoice GoodAiData::getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  // A hand aiming for one suit does not settle for a ready hand yet.
  if (seat.ai_isDoQingyise(player).type > 0) return {};
  return tingFromMap(player, tingMap(seat, player->getUid(), true));
}

std::optional<PairData> GoodAiData::getChowPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  if (seat.ai_isDoQiduizi(player) || seat.ai_isDoPengpenghu(player)) return std::nullopt;
  if (player->getIsXiaJiao()) return std::nullopt;
  const auto chows = player->getChowArr(claimedTile(seat));
  if (!chows || chows->empty()) return std::nullopt;
  // One option is picked first and checked against the aimed suit afterwards; a mismatch declines
  // the chow without a second pick.
  const PairData chosen = (*chows)[pickIndex(chows->size())];
  const int suit = seat.ai_isDoQingyise(player).type;
  if (suit > 0 && tile::typeOf(chosen.getCardId()) != suit) return std::nullopt;
  return chosen;
}

std::optional<PairData> GoodAiData::getPengPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  if (seat.ai_isDoQiduizi(player)) return std::nullopt;
  if (player->getIsXiaJiao()) return std::nullopt;
  auto pung = player->getPeng(claimedTile(seat));
  // A type above 0 names the suit aimed for; otherwise there is no such aim and any suit passes.
  const int suit = seat.ai_isDoQingyise(player).type;
  if (pung && suit > 0 && tile::typeOf(pung->getCardId()) != suit) return std::nullopt;
  return pung;
}

// Only the seven pairs aim rules out a kong. Unlike chow and pung, a player for whom getIsXiaJiao
// holds may still make one.
std::optional<PairData> GoodAiData::getGangPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  if (seat.ai_isDoQiduizi(player)) return std::nullopt;
  const auto kongs = player->getGangArr(claimedTile(seat));
  if (!kongs) return std::nullopt;
  const int suit = seat.ai_isDoQingyise(player).type;
  std::array<std::size_t, 16> kept{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kongs->size() && n < kept.size(); ++i) {
    // The suit filter runs before the random pick, unlike in the chow rule. With suit 2 and kongs
    // of types 1, 2, 2, kept holds indexes 1 and 2, each equally likely.
    if (suit <= 0 || tile::typeOf((*kongs)[i].getCardId()) == suit) kept[n++] = i;
  }
  if (n == 0) return std::nullopt;
  return (*kongs)[kept[pickIndex(n)]];
}

double GoodAiData::getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                                 const std::optional<CardData>& tile, bool inHand) {
  return aimsEvaluation(seat, player, hand, lack, tile, inHand);
}

double GoodAiData::getCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile) {
  return aimsCardEvaluationForSelf(seat, player, tile);
}

// ---- level 3 -----------------------------------------------------------------------------------

NormalAiData::NormalAiData(std::optional<KParamsData> data) : AiData(std::move(data)) { setName("普通"); }

// The same rule as level 2, but without stepping back for a one-suit aim.
AiTingChoice NormalAiData::getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  return tingFromMap(player, tingMap(seat, player->getUid(), true));
}

double NormalAiData::getEvaluation(SeatData&, const PlayerPtr&, const AiHand& hand, int lack,
                                   const std::optional<CardData>& tile, bool inHand) {
  // The tile is dereferenced right after this, so an absent one has to be settled by the preamble.
  if (auto early = evaluationPreamble(hand, lack, tile)) return *early;
  return baseRelationSum(hand, *tile, inHand);
}

// ---- level 4 -----------------------------------------------------------------------------------

BadAiData::BadAiData(std::optional<KParamsData> data) : AiData(std::move(data)) { setName("笨笨"); }

SeatActionData::Ptr BadAiData::getDoubleAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) {
  return doubleWith(seat, player, row, false, false);
}

// Answers kTing in every case, without a tile when the map is absent or empty. The map is ordered
// by discard id, so the tile chosen is the lowest id, whatever its number of waiting copies.
AiTingChoice BadAiData::getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  const auto map = tingMap(seat, player->getUid(), true);
  if (!map || map->empty()) return {MjAction::kTing, std::nullopt, std::nullopt};
  return {MjAction::kTing, CardData::create(map->begin()->first), std::nullopt};
}

double BadAiData::getEvaluation(SeatData& seat, const PlayerPtr&, const AiHand& hand, int lack,
                                const std::optional<CardData>& tile, bool inHand) {
  if (auto early = evaluationPreamble(hand, lack, tile)) return *early;
  const CardData& t = *tile;
  TileCounts others = hand.counts;
  // A tile from the hand must not count itself as its own partner. Rating a 4 in a suited 3, 4, 4,
  // 6 leaves 3, 4, 6: the 3 and the other 4 add 2 each, the 6 is two apart and adds nothing,
  // giving 4. Rated as an outside tile, the 4 would get 6.
  if (inHand && others[static_cast<std::size_t>(t.getId())] > 0) --others[static_cast<std::size_t>(t.getId())];
  double sum = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = others[static_cast<std::size_t>(id)];
    if (n == 0 || tile::typeOf(id) != t.getType()) continue;
    // Only tiles of the same type get this far, so the distance compares numbers within one suit.
    // For kZiType, equal tiles count but neighbours do not.
    const int apart = std::abs(tile::numOf(id) - t.getNum());
    if (apart == 0) sum += 2.0 * n;
    else if (apart == 1 && t.getType() != CardIdConfig::kZiType) sum += 2.0 * n;
  }
  // Worth as much as one more matching copy.
  if (seat.getIsGuiYangZhuoJiGame() && t.getId() == kChickenId) sum += 2;
  return sum;
}

}  // namespace mj
