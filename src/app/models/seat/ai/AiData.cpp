/*
 * Decides what a computer-played seat does next and hands it back as a table action. getAiAction
 * first asks getIsNeedAIAction whether the seat may be driven, then tries double, win, ready,
 * kong, pung, chow, discard and draw in that order until one gives a result. Discards and chows go
 * by how strongly tiles tie into the hand, lowest first. Draws rate the tiles left in the wall for
 * this seat and its opponents, then pick at random from the slice that the K row's level allows.
 * getAiAction must refresh the list of tiles the opponents win on before the ready and discard
 * steps read it.
 */
#include "app/models/seat/ai/AiData.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiDataLevels.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/utils/Log.h"
#include "app/utils/LogFormat.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

// The GuiYang chicken: the one of bamboo.
constexpr int kChickenId = 10;

// Built on the first call. Callers test a hook before using it and otherwise fall back to the seat
// services, the debug flags, the log or the K-params manager, so an unset hook is a normal state.
OldDecisionServices& services() {
  static OldDecisionServices s;
  return s;
}

bool aiMode2() { return aiModeSwitches().kAiMode2 == 1; }

// Release builds answer before the store is read, so a flag left in the saved settings has no
// effect there.
bool debugFlag(std::string_view key) {
  if (kIsRelease) return false;
  return getValue(key).truthy();
}

std::string format(std::string_view fmt, std::initializer_list<log::Arg> args) {
  return log::formatMessage(fmt, std::span<const log::Arg>(args.begin(), args.size()));
}

// The base relation of two tiles of the same suit whose ranks differ by `apart` (1 or more).
double rankRelation(int numA, int numB) {
  // Neighbours count double unless one is a 1 or 9, which can extend on one side only: 4 and 5
  // give 2.0, 1 and 2 give 1.0. A gap of two (4 and 6) gives 1.0, and 3 and 7 give 0.1. Equal
  // ranks must be handled by the caller, as a difference of 0 would fall through to 0.1.
  const int apart = std::abs(numA - numB);
  if (apart == 1) return (numA == 1 || numA == 9 || numB == 1 || numB == 9) ? 1.0 : 2.0;
  if (apart == 2) return 1.0;
  return 0.1;
}

// A copy of the hand counts with the rated entry taken out.
TileCounts othersOf(const AiHand& hand, const CardData& t, bool inHand) {
  // Works on a copy because the same counts serve for rating the next tile. Without the
  // subtraction a single 5 in the hand would count as its own partner and gain 2.
  TileCounts c = hand.counts;
  auto& own = c[static_cast<std::size_t>(t.getId())];
  if (inHand && own > 0) --own;
  return c;
}

}  // namespace

// Replaces the whole set, so a hook missing from `s` is not kept from the earlier set.
void setOldDecisionServices(OldDecisionServices s) { services() = std::move(s); }
void resetOldDecisionServices() { services() = OldDecisionServices{}; }
const OldDecisionServices& oldDecisionServices() { return services(); }

AiHand AiHand::of(std::span<const CardData> tiles) {
  AiHand h;
  for (const CardData& c : tiles) {
    if (tile::isValid(c.getId())) ++h.counts[static_cast<std::size_t>(c.getId())];
  }
  // The size counts the tiles passed in, including those with an invalid id that were left out of
  // the counts, so it can exceed the sum of the counts.
  h.size = static_cast<int>(tiles.size());
  return h;
}

// ---- construction ------------------------------------------------------------------------------

AiData::Ptr AiData::create(std::optional<KParamsData> data) {
  // Without a K row the seat plays at level 3, while a row with a level outside 1 to 4 gets the
  // plain base class. The level is read before the row is moved away.
  const std::int64_t level = data ? data->aiLevel : 3;
  switch (level) {
    case 1: return std::make_unique<BestAiData>(std::move(data));
    case 2: return std::make_unique<GoodAiData>(std::move(data));
    case 3: return std::make_unique<NormalAiData>(std::move(data));
    case 4: return std::make_unique<BadAiData>(std::move(data));
    default: return std::make_unique<AiData>(std::move(data));
  }
}

AiData::AiData(std::optional<KParamsData> data) : data_(std::move(data)) {}

// Tile picks, doubling odds and draw levels all take their numbers from here, so one hook steers
// them together.
excel::Random& AiData::random() const {
  if (services().random) return services().random();
  return seatServices().random();
}

// `n` must be at least 1, since the range runs from 0 to n - 1. Callers test for an empty list
// first.
std::size_t AiData::pickIndex(std::size_t n) const {
  return static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(n) - 1, random()));
}

// The tile up for a claim is the first card of the last action at the table, so the meld methods
// depend on that action still being the latest. With no last action they are given no tile.
std::optional<CardData> AiData::claimedTile(SeatData& seat) {
  const auto& last = seat.getLastActionData();
  return last ? last->getFirstCard() : std::nullopt;
}

std::optional<AiTingMap> AiData::tingMap(SeatData& seat, std::int64_t uid, bool real) {
  return seat.getPlayerCardsTingDictWithUid(uid, real);
}

// ---- whether the computer acts -----------------------------------------------------------------

bool AiData::getIsNeedAIAction(SeatData* seat, std::int64_t uid) {
  // Two questions are settled in turn: whether this device may act for the seat at all, and then,
  // at the last return, whether the table has anything open for it.
  if (!seat) return false;
  auto player = seat->getPlayerCardsDataWithUid(uid);
  if (!player) return false;
  // A player who is paying, has given up or has left after winning plays no more.
  if (player->getChargeStatus() != 0) return false;
  const bool openChoice = player->getEnableChow() || player->getEnablePeng() || player->getEnableGang() ||
                          player->getEnableTing() || player->getEnableDouble() || player->getEnableWin();
  const std::int64_t self = seat->getSelfUid();
  if (uid == self) {
    // This has to come before the test on open choices below, which would leave the win to the
    // user. An open kong beside the win is a real choice, so that case is not automated here.
    if (player->getLack().value_or(0) > 0 && !player->getEnableControlHandCard() && player->getEnableWin() &&
        !player->getEnableGang()) {
      return true;  // he wins on by himself
    }
    const bool stepDebug = !kIsRelease && seatServices().debugZnStep && seatServices().debugZnStep();
    // A user who is not hosted keeps his own choices: any open chow, pung, kong, ready, double or
    // win ends it here. What is left to automate is a draw, a kong draw or a forced discard. Debug
    // stepping skips this and treats his seat as a driven one.
    if (!stepDebug && !player->getHost()) {
      if (openChoice) return false;
      if (!player->getEnableDraw() && !player->getEnableGangDraw() && !player->getNeedAutoDiscard()) return false;
    }
  } else if (!player->getRobot()) {
    return false;
  } else {
    // The robots are driven on one device only.
    const auto helper = seat->getHelpRobotUid();
    if (!helper || *helper != self) return false;
  }
  // A pending pass counts too, otherwise a seat with nothing else open would never reach the pass
  // step of getAiAction.
  return player->getEnableDraw() || player->getEnableGangDraw() || player->getEnableDiscard() || openChoice ||
         player->getNeedSendPass();
}

// ---- the action ----------------------------------------------------------------------------------

SeatActionData::Ptr AiData::getAiAction(SeatData* seat, std::int64_t uid) {
  if (!seat) {
    print_ai("Warning: AiData:getAiAction no table");
    return nullptr;
  }
  if (!getIsNeedAIAction(seat, uid)) return nullptr;
  auto player = seat->getPlayerCardsDataWithUid(uid);
  if (!player) {
    print_ai("Warning: AiData:getAiAction uid %d is not seated", uid);
    return nullptr;
  }
  // Points into this object's own data. Null means there is no K row, and the steps that read it
  // then take their default.
  const KParamsData* row = data_ ? &*data_ : nullptr;
  // Must be filled before the ready and discard steps, which use it to spot tiles an opponent
  // would win on. Outside a discard it is emptied, so the list of an earlier turn cannot affect
  // this one.
  beChowCardIdList_ = player->getEnableDiscard() ? seat->ai_beChowWinCardIdList(player) : std::vector<int>{};

  // Comes first because the doubling step also weighs an open win and may return that instead.
  if (player->getEnableDouble()) return getDoubleAction(*seat, player, row);

  std::optional<MjAction> code;
  std::optional<CardData> card;
  std::optional<PairData> pair;
  // A step that is open but finds nothing leaves its code set and `decided` false, so a later open
  // step overwrites the code. If none follows, the code goes to the table without a tile or pair,
  // and a refusal there becomes a pass.
  bool decided = false;
  if (player->getEnableWin()) {
    code = getWinAction(*seat, player, row);
    decided = code.has_value();
  }
  if (!decided && player->getEnableTing()) {
    AiTingChoice ting = getTingAction(*seat, player, row);
    code = ting.action;
    card = ting.card;
    pair = ting.pair;
    decided = card.has_value() || pair.has_value();
  }
  auto tryMeld = [&](bool enabled, MjAction meldCode, auto&& ask) {
    if (decided || !enabled) return;
    code = meldCode;
    pair = ask();
    decided = pair.has_value();
  };
  // The order is the priority: a pung is asked for only when no kong was found, and a chow only
  // when neither was. Swapping these lines changes how the seat plays.
  tryMeld(player->getEnableGang(), MjAction::kGang, [&] { return getGangPairData(*seat, player, row); });
  tryMeld(player->getEnablePeng(), MjAction::kPeng, [&] { return getPengPairData(*seat, player, row); });
  tryMeld(player->getEnableChow(), MjAction::kChow, [&] { return getChowPairData(*seat, player, row); });
  auto tryTile = [&](bool enabled, MjAction tileCode, auto&& ask) {
    if (decided || !enabled) return;
    code = tileCode;
    card = ask();
    decided = card.has_value();
  };
  tryTile(player->getEnableDiscard(), MjAction::kDiscard, [&] { return getDiscardCardData(*seat, player, row); });
  tryTile(player->getEnableDraw(), MjAction::kDraw, [&] { return getDrawCardData(*seat, player, row); });
  tryTile(player->getEnableGangDraw(), MjAction::kGangDraw, [&] { return getDrawCardData(*seat, player, row); });
  // Replaces a code left behind by a step that found nothing. For example, with a pung open but no
  // pair returned, kPeng becomes kPass here.
  if (!decided && player->getNeedSendPass()) code = MjAction::kPass;

  if (!code) return nullptr;
  // A tile that matches an exposed pung is added to it rather than thrown.
  if ((*code == MjAction::kDiscard || *code == MjAction::kTing) && player->getEnableGang() && card) {
    if (auto added = player->getMingGang(card)) {
      code = MjAction::kGang;
      pair = added;
    }
  }
  auto intent = SeatActionData::createWillAction(seat, uid, toInt(*code), card, pair);
  if (!intent) {
    print_ai("AiData:getAiAction the table refused action %d of uid %d, passing", toInt(*code), uid);
    // The pass can be refused as well, so the result may still be null.
    intent = SeatActionData::createWillAction(seat, uid, toInt(MjAction::kPass), std::nullopt, std::nullopt);
  }
  return intent;
}

// ---- doubling and winning ----------------------------------------------------------------------

SeatActionData::Ptr AiData::getDoubleAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) {
  return doubleWith(seat, player, row, true, false);
}

SeatActionData::Ptr AiData::doubleWith(SeatData& seat, const PlayerPtr& player, const KParamsData* row, bool earlyWin,
                                       bool firstAlways) {
  const std::int64_t uid = player->getUid();
  auto doubling = [&] {
    return SeatActionData::createWillAction(&seat, uid, toInt(MjAction::kDouble), std::nullopt, std::nullopt);
  };
  // With no win at stake there is nothing to weigh, so the seat doubles.
  if (!player->getEnableWin()) return doubling();
  // Built even when the seat ends up doubling, because its win data holds the points needed below.
  // If it cannot be built the seat does nothing, not even double.
  auto win = SeatActionData::createWillAction(&seat, uid, toInt(MjAction::kWin), std::nullopt, std::nullopt);
  if (!win) return nullptr;
  // None of the tiles this hand waits for is left, so playing on after a double could bring no
  // further win.
  if (earlyWin && getRemainWinCardCount(seat, uid) == 0) return win;

  const auto& wins = win->getWinDataArr();
  const double allPoint = wins.empty() ? 0.0 : static_cast<double>(wins.front().getAllPoint());
  // The task multiplier applies when the player has already done the task or when this very win
  // would complete it.
  double task = 1;
  if (const auto& t = seat.getTaskData(); t && (player->getDoneTask() || win->getDoneTask())) {
    task = static_cast<double>(t->getDouble());
  }
  // Each earlier double doubles the points again: 4 points after 2 doubles with a task factor of 3
  // give 4 * 4 * 3 = 48.
  const double points = allPoint * std::pow(2.0, player->getDouble()) * task;
  // Leaving `room` null without `earlyWin` skips the stake test, and the odds alone decide.
  const excel::RoomRow* room = earlyWin ? seat.getRoomData() : nullptr;
  if (room) {
    // Worked case: 48 points at a base of 100 make a loss of 4800. An opponent holding 5000 would
    // keep 200, and with a room minimum of 500 the win is taken at once.
    const double loss = points * static_cast<double>(room->base);
    std::int64_t gold = 0;
    for (const auto& p : seat.getPlayerDataArr()) {
      if (p->getUid() != uid) {
        gold = p->getGold();
        break;
      }
    }
    // The opponent could not pay a doubled stake: take the win now.
    if (static_cast<double>(gold) - loss < static_cast<double>(room->min)) return win;
  }
  // Without a K row the win is taken.
  const bool wantsDouble = (firstAlways && player->getDouble() == 0) || (row && row->getDoubleRandom(points, random()));
  // With `firstAlways` the first double is settled before the row is asked, so no random number is
  // used up for it.
  return wantsDouble ? doubling() : win;
}

// An open win is always taken here. Returning nothing instead would let getAiAction go on to the
// ready and meld steps.
std::optional<MjAction> AiData::getWinAction(SeatData&, const PlayerPtr&, const KParamsData*) { return MjAction::kWin; }

// Adds up the copies left over all waits, so waits with 2 and 1 copies give 3. No wait list gives
// 0, the same as a hand whose waits are used up.
int AiData::getRemainWinCardCount(SeatData& seat, std::int64_t uid) {
  const auto waits = seat.getPlayerCardsWaitWinArrWithUid(uid);
  int n = 0;
  if (waits) {
    for (const auto& w : *waits) n += w.getCount();
  }
  return n;
}

// ---- ready ---------------------------------------------------------------------------------------

AiBestTing AiData::getMaxCountWaitWinTingCardData(const AiTingMap& map) const {
  AiBestTing best;
  bool found = false;
  int bestId = 0;
  for (const auto& [discard, records] : map) {
    const bool feeds = isNotBeChowWin() && isBeChowWin(discard);
    const bool candidate = aiMode2() ? !feeds : feeds;
    if (!candidate) continue;
    int count = 0;
    for (const auto& r : records) count += r.getCount();
    // The flag lets a first candidate with a count of 0 be taken. On equal counts the one met
    // earlier stays.
    if (!found || count > best.count) {
      found = true;
      best.count = count;
      bestId = discard;
    }
  }
  if (found) best.card = CardData::create(bestId);
  return best;
}

AiTingChoice AiData::tingFromMap(const PlayerPtr& player, const std::optional<AiTingMap>& map) const {
  if (!map) return {};
  const AiBestTing best = getMaxCountWaitWinTingCardData(*map);
  if (!best.card) return {};
  // A tile that would go onto an exposed pung becomes a kong, and the choice then carries a pair
  // and no card. Callers therefore have to test both.
  if (player->getEnableGang()) {
    if (auto added = player->getMingGang(best.card)) return {MjAction::kGang, std::nullopt, added};
  }
  // Ready is declared from 4 winning copies up. With waits of 1 and 2 copies, 3 in all, the same
  // tile is thrown without declaring, which keeps the hand open to change.
  return {best.count >= 4 ? MjAction::kTing : MjAction::kDiscard, best.card, std::nullopt};
}

AiTingChoice AiData::getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  return tingFromMap(player, tingMap(seat, player->getUid(), false));
}

// ---- melds ---------------------------------------------------------------------------------------

std::optional<PairData> AiData::getChowPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  // Once this is set the seat takes no more chows, and getPengPairData has the same bar. Kongs are
  // still allowed.
  if (player->getIsXiaJiao()) return std::nullopt;
  const auto chows = player->getChowArr(claimedTile(seat));
  if (!chows || chows->empty()) return std::nullopt;
  // A single choice needs no rating.
  if (chows->size() == 1) return chows->front();
  const auto& hand = player->getHandCardDataArr();
  const AiHand rated = AiHand::of(hand ? std::span<const CardData>(*hand) : std::span<const CardData>{});
  const int lack = player->getLack().value_or(0);
  std::optional<std::size_t> best;
  double bestSum = 0;
  for (std::size_t i = 0; i < chows->size(); ++i) {
    const PairTiles tiles = (*chows)[i].getAllCardData();
    if (tiles.size != 3) continue;
    // The chow's tiles are new tiles: none of them is an entry of the hand.
    const auto tileAt = [&](std::size_t k) { return *CardData::create(tiles.ids[k]); };
    const std::array<CardData, 3> three{tileAt(0), tileAt(1), tileAt(2)};
    const std::size_t n = three.size();
    // Rates the three tiles against the present hand, and the chow with the lowest total wins
    // because its tiles tie in least with the rest. Totals of 7.0 and 5.1 pick the second, and on
    // a tie the earlier chow stays.
    const auto evs =
        getHandCardEvaluation(seat, player, std::span<const CardData>(three.data(), n), lack, rated, false);
    double sum = 0;
    if (evs) {
      for (double v : evs->view()) sum += v;
    }
    if (!best || sum < bestSum) {
      best = i;
      bestSum = sum;
    }
  }
  if (!best) return std::nullopt;
  return (*chows)[*best];
}

std::optional<PairData> AiData::getPengPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  if (player->getIsXiaJiao()) return std::nullopt;
  return player->getPeng(claimedTile(seat));
}

std::optional<PairData> AiData::getGangPairData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  const auto kongs = player->getGangArr(claimedTile(seat));
  if (!kongs || kongs->empty()) return std::nullopt;
  // Kongs are not rated against each other: any of those on offer is equally likely.
  return (*kongs)[pickIndex(kongs->size())];
}

// ---- discarding ----------------------------------------------------------------------------------

std::optional<std::vector<CardData>> AiData::getLackCardData(SeatData&, const PlayerPtr& player) {
  const int lack = player->getLack().value_or(0);
  // Nothing returned means no lack suit is set, while an empty list means the suit is set but
  // already gone from the hand. getDiscardCardData goes on to the later rules in both cases.
  if (lack <= 0) return std::nullopt;
  std::vector<CardData> out;
  if (const auto& hand = player->getHandCardDataArr()) {
    for (const CardData& c : *hand) {
      if (c.getType() == lack) out.push_back(c);
    }
  }
  return out;
}

void AiData::discardToast(const SeatPlayerCardsData& player) const {
  // A set hook overrules the stored debug flag, even when it says no.
  const bool on =
      services().showDiscardLevelToast ? services().showDiscardLevelToast() : debugFlag(kShowDiscardLevelToast);
  if (!on) return;
  const std::string text = format("%s %s 出牌", {player.getFromName().value_or(""), name_});
  if (services().toast) services().toast(text, 2.0);
  else print_ai(text);
}

std::optional<CardData> AiData::getDiscardCardData(SeatData& seat, const PlayerPtr& player, const KParamsData*) {
  // The table allows nothing but the tile just drawn, so no rule below may choose another.
  if (player->getOnlyEnableDiscardDrawCard()) {
    discardToast(*player);
    return player->getDrawCardData();
  }
  // Tiles of the lack suit go before everything else, even before a discard that would make the
  // hand ready. They would all rate 0, so one is picked at random.
  if (const auto lackTiles = getLackCardData(seat, player); lackTiles && !lackTiles->empty()) {
    discardToast(*player);
    return (*lackTiles)[pickIndex(lackTiles->size())];
  }
  // Asked even when declaring ready is not open, so the seat still throws the tile that leaves the
  // best wait. Only the card is used: a kong choice has none and falls through to the ratings.
  if (const AiTingChoice ting = getTingAction(seat, player, nullptr); ting.card) return ting.card;

  const auto& hand = player->getHandCardDataArr();
  if (!hand || hand->empty()) return std::nullopt;
  const AiHand rated = AiHand::of(*hand);
  const auto evs = getHandCardEvaluation(seat, player, *hand, player->getLack().value_or(0), rated, true);
  if (!evs || evs->size == 0) return std::nullopt;
  double lowest = evs->values[0];
  for (double v : evs->view()) lowest = std::min(lowest, v);
  // Holds the hand positions that share the lowest rating. Ratings are stored in hand order, so
  // position i means the same tile in both lists, and a non-empty rating list leaves at least one
  // entry to pick from.
  std::array<std::uint8_t, AiEvaluations::kCapacity> at{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < evs->size; ++i) {
    // Exact comparison works here because `lowest` was copied from these same values.
    if (evs->values[i] == lowest) at[n++] = static_cast<std::uint8_t>(i);
  }
  discardToast(*player);
  return (*hand)[at[pickIndex(n)]];
}

// ---- hand ratings --------------------------------------------------------------------------------

std::optional<AiEvaluations> AiData::getHandCardEvaluation(SeatData& seat, const PlayerPtr& player,
                                                           std::span<const CardData> tiles, int lack,
                                                           const AiHand& hand, bool tilesAreHand) {
  if (tiles.empty()) return std::nullopt;
  AiEvaluations out;
  for (const CardData& t : tiles) {
    // Tiles past the capacity stay unrated, so they can't be chosen for a discard.
    if (out.size >= AiEvaluations::kCapacity) break;
    out.values[out.size++] = getEvaluation(seat, player, hand, lack, t, tilesAreHand);
  }
  return out;
}

// Settles the cases that need no sum, and returns nothing when the caller has to rate the tile. A
// lack tile gets 0 so that it goes first. The 100 for a protected tile lies far above normal sums,
// as thirteen other tiles at 2 each make only 26.
std::optional<double> AiData::evaluationPreamble(const AiHand& hand, int lack,
                                                 const std::optional<CardData>& tile) const {
  if (!tile || hand.size == 0) return 0.0;
  if (lack > 0 && tile->getType() == lack) return 0.0;
  // A tile the user wins on is never the lowest.
  if (isNotBeChowWin() && isBeChowWin(tile->getId())) return 100.0;
  return std::nullopt;
}

// Adds the ties to the other tiles of the same type, once per copy. For the hand 3, 4, 5, 5 of one
// suit, a 5 gets 1.0 + 2.0 + 2 = 5.0, while a 9 added to it gets 0.1 for each of the four, 0.4 in
// all, and would go first.
double AiData::baseRelationSum(const AiHand& hand, const CardData& t, bool inHand) {
  const TileCounts others = othersOf(hand, t, inHand);
  const int type = t.getType();
  double sum = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = others[static_cast<std::size_t>(id)];
    if (n == 0 || tile::typeOf(id) != type) continue;
    const int num = tile::numOf(id);
    double v = 0;
    if (num == t.getNum()) v = 2;
    else if (type == CardIdConfig::kZiType) v = 0;
    else v = rankRelation(num, t.getNum());
    sum += v * n;
  }
  return sum;
}

double AiData::getEvaluation(SeatData& seat, const PlayerPtr&, const AiHand& hand, int lack,
                             const std::optional<CardData>& tile, bool inHand) {
  if (auto early = evaluationPreamble(hand, lack, tile)) return *early;
  double sum = baseRelationSum(hand, *tile, inHand);
  // The bonus is added after the early results, so a chicken of the lack suit still rates 0.
  if (seat.getIsGuiYangZhuoJiGame() && tile->getId() == kChickenId) sum += 2;
  return sum;
}

double AiData::aimsEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                              const std::optional<CardData>& tile, bool inHand) {
  if (auto early = evaluationPreamble(hand, lack, tile)) return *early;
  // A type of 0 or less means no single-suit aim, and then no tile is marked down for its suit.
  const int suit = seat.ai_isDoQingyise(player).type;
  const bool pattern = seat.ai_isDoQiduizi(player) || seat.ai_isDoPengpenghu(player);
  const CardData& t = *tile;
  const double offSuit = (suit > 0 && t.getType() != suit) ? 0.1 : 1.0;
  const TileCounts others = othersOf(hand, t, inHand);
  // Neighbours shrink to a tenth under a pattern aim, where copies matter and runs don't. A 5
  // beside another 5, a 4 and a 6 rates 2 + 2 + 2 = 6.0 normally and 2 + 0.2 + 0.2 = 2.4 with the
  // pattern. Outside the wanted suit the whole sum is cut to a tenth again.
  double sum = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = others[static_cast<std::size_t>(id)];
    if (n == 0 || tile::typeOf(id) != t.getType()) continue;
    const int num = tile::numOf(id);
    double v = 0;
    if (num == t.getNum()) v = 2;
    else if (t.getType() == CardIdConfig::kZiType) v = suit > 0 ? (pattern ? 0.01 : 0.1) : 0;
    else v = rankRelation(num, t.getNum()) * (pattern ? 0.1 : 1.0);
    sum += v * offSuit * n;
  }
  // Added after the scaling, so the chicken keeps its full 2 even outside the wanted suit.
  if (seat.getIsGuiYangZhuoJiGame() && t.getId() == kChickenId) sum += 2;
  return sum;
}

// ---- drawing -------------------------------------------------------------------------------------

const char* AiData::drawLevelLabel(int level) {
  // Level 0, used when there is no K row, has no label, and the toast then shows empty brackets.
  switch (level) {
    case 1: return "极好牌";
    case 2: return "好牌";
    case 3: return "中牌";
    case 4: return "差牌";
    case 5: return "随机牌";
    default: return "";
  }
}

void AiData::drawToast(const SeatPlayerCardsData& player, const std::string& label) const {
  const bool on = services().showDrawLevelToast ? services().showDrawLevelToast() : debugFlag(kShowDrawLevelToast);
  if (!on) return;
  const std::string text = format("%s %s 摸[%s]", {player.getFromName().value_or(""), name_, label});
  if (services().toast) services().toast(text, 4.0);
  else print_ai(text);
}

int AiData::wantedIdForLevel(SeatData& seat, const PlayerPtr& player, const KParamsData* row, int level) {
  // Declared ahead of the branches because `slice` can point into it and is read after them.
  AiWallIdList ids;
  std::span<const int> slice;
  if (level >= 1 && level <= 4) {
    AiRemainEvList evs;
    getRemainCardEvaluation(seat, player, evs);
    // The level slices depend on this order, best first. Equal ratings go by id, so the same wall
    // always gives the same order.
    std::sort(evs.items.begin(), evs.items.begin() + evs.size,
              [](const AiCardEv& a, const AiCardEv& b) { return a.ev != b.ev ? a.ev > b.ev : a.id < b.id; });
    for (const AiCardEv& e : evs.view()) ids.push(e.id);
    // The row's own slice comes first, then the hook, then the shared manager. An id stands in the
    // list once per copy it can draw, so a pick favours tiles with more copies.
    std::optional<std::span<const int>> own = row ? row->getCardListWithLevel(ids.view(), level) : std::nullopt;
    if (own) {
      slice = *own;
    } else if (services().hallCardListWithLevel) {
      slice = services().hallCardListWithLevel(ids.view(), level);
    } else {
      slice = AiKParamsManager::getInstance().getCardListWithLevel(ids.view(), level);
    }
  } else {
    // Levels outside 1 to 4 skip the ratings and pick from all drawable tiles.
    getEnableDrawCardIdList(seat, player, ids);
    slice = ids.view();
  }
  // 0 is no tile id. It tells getDrawCardData that there is no wish.
  if (slice.empty()) return 0;
  return slice[pickIndex(slice.size())];
}

std::optional<CardData> AiData::getDrawCardData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) {
  const int level = row ? row->getDrawLevel(random()) : 0;
  const int wanted = wantedIdForLevel(seat, player, row, level);
  // The tile the table hands out is the one used from here on, not the wish. If it hands out none,
  // the draw fails and no toast is shown.
  const auto drawn = seat.getOneRemainCardId(wanted > 0 ? std::optional<int>(wanted) : std::nullopt);
  if (!drawn) return std::nullopt;
  drawToast(*player, drawLevelLabel(level));
  return CardData::create(*drawn);
}

SeatPlayerCardsData::DrawCountMap AiData::getDisableDrawCardCountMap(SeatData& seat, const PlayerPtr& player) {
  return seat.ai_disabelDrawCardCountMap(player);
}

void AiData::getEnableDrawCardIdList(SeatData& seat, const PlayerPtr& player, AiWallIdList& out) {
  out.size = 0;
  const auto withheld = getDisableDrawCardCountMap(seat, player);
  // The wall keeps its tiles in the order of the tile set; the first copies met are withheld.
  for (int id : seat.getAllCardId()) {
    if (!tile::isValid(id)) continue;
    // With 3 copies left and 1 withheld the id is pushed twice. If as many or more are withheld
    // than are left, nothing is pushed.
    const int left = seat.getRemainCountWithCardId(id) - withheld[static_cast<std::size_t>(id)];
    for (int i = 0; i < left; ++i) out.push(id);
  }
}

void AiData::getCardListEvaluation(SeatData& seat, const PlayerPtr& player, AiCardEvMap& out) {
  out = AiCardEvMap{};
  for (int id : seat.getAllCardId()) {
    // A kind is rated once, and only while a copy is left. The bit is what tells a rating of 0
    // from a kind that was not rated.
    if (!tile::isValid(id) || out.rated.test(id) || seat.getRemainCountWithCardId(id) <= 0) continue;
    out.ev[static_cast<std::size_t>(id)] = getCardEvaluation(seat, player, *CardData::create(id));
    out.rated.set(id);
  }
}

// Kinds are rated first and the result is then repeated per drawable copy, because one rating asks
// about all the seats and would be costly to redo for each copy.
void AiData::getRemainCardEvaluation(SeatData& seat, const PlayerPtr& player, AiRemainEvList& out) {
  AiCardEvMap map;
  getCardListEvaluation(seat, player, map);
  AiWallIdList ids;
  getEnableDrawCardIdList(seat, player, ids);
  out.size = 0;
  for (int id : ids.view()) out.push({id, map.find(id).value_or(0.0)});
}

std::vector<int> AiData::getGoodCardIdList(SeatData& seat, const PlayerPtr& player) {
  AiCardEvMap map;
  getCardListEvaluation(seat, player, map);
  std::vector<int> out;
  map.rated.forEach([&](int id) {
    // Strictly above 2: a tile that only makes a pair for this seat rates 2 and is left out.
    // getBadCardIdList includes its own limit of -2.
    if (map.ev[static_cast<std::size_t>(id)] > 2) out.push_back(id);
  });
  return out;
}

std::vector<int> AiData::getBadCardIdList(SeatData& seat, const PlayerPtr& player) {
  AiCardEvMap map;
  getCardListEvaluation(seat, player, map);
  std::vector<int> out;
  map.rated.forEach([&](int id) {
    if (map.ev[static_cast<std::size_t>(id)] <= -2) out.push_back(id);
  });
  return out;
}

// Adds the tile's worth to this seat, the largest worth it would have for one opponent drawing it,
// and all the opponents' claims if it were thrown. With 4 for itself, 5 and 2 for two opponents'
// draws, and -10 and -4 for their claims, the result is 4 + 5 - 14 = -5.
double AiData::getCardEvaluation(SeatData& seat, const PlayerPtr& player, const CardData& tile) {
  const double self = getCardEvaluationForSelf(seat, player, tile);
  double bestOtherDraw = 0;
  double otherClaims = 0;
  for (const auto& other : seat.getPlayerCardsDataArr()) {
    if (other == player || other->getUid() == player->getUid()) continue;
    bestOtherDraw = std::max(bestOtherDraw, getCardEvaluationForOtherDraw(seat, other, tile));
    otherClaims += getCardEvaluationForOtherChow(seat, other, tile, player->getUid());
  }
  return self + bestOtherDraw + otherClaims;
}

// The first match decides, so a tile that both wins and makes a run rates 10, not 14. A loose tile
// gets 0.2 per tile of its type, so five give 1.0. The chicken bonus comes on top even for a lack
// tile.
double AiData::getCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile) {
  const std::optional<CardData> t = tile;
  double v = 0;
  if (player->ai_isLack(t)) v = aiMode2() ? -5 : -2;
  else if (player->ai_canWin(t)) v = 10;
  else if (player->ai_canAnGang(t)) v = 8;
  else if (player->ai_canMingGang(t)) v = 6;
  else if (player->ai_canBeKe(t)) v = 4;
  else if (player->ai_canBeShunzi(t)) v = 4;
  else if (player->ai_canBePair(t)) v = 2;
  else if (player->ai_canBeKang(t)) v = 2;
  else v = 0.2 * player->ai_sameTypeCount(t);
  if (seat.getIsGuiYangZhuoJiGame() && tile.getId() == kChickenId) v += player->getIsXiaJiao() ? 3 : 2;
  return v;
}

// Follows the same ladder but raises what serves the hand's aim: a pair goes from 2 to 8 under the
// Qiduizi aim, and ai_canBeKe from 4 to 8 under Pengpenghu.
double AiData::aimsCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile) {
  const std::optional<CardData> t = tile;
  const int suit = seat.ai_isDoQingyise(player).type;
  const bool offSuit = suit > 0 && tile.getType() != suit;
  double v = 0;
  if (player->ai_isLack(t)) v = aiMode2() ? -5 : -2;
  else if (player->ai_canWin(t)) v = 10;
  else if (player->ai_canAnGang(t)) v = offSuit ? 0 : (seat.ai_isDoQiduizi(player) ? 12 : 8);
  else if (player->ai_canMingGang(t)) v = 6;
  else if (player->ai_canBeKe(t)) v = offSuit ? 0 : (seat.ai_isDoPengpenghu(player) ? 8 : 4);
  else if (player->ai_canBeShunzi(t)) v = 4;
  else if (player->ai_canBePair(t)) {
    if (offSuit) v = 0;
    else if (seat.ai_isDoQiduizi(player)) v = 8;
    else if (seat.ai_isDoPengpenghu(player)) v = 4;
    else v = 2;
  } else if (player->ai_canBeKang(t)) v = 2;
  else {
    const int n = player->ai_sameTypeCount(t);
    // In the wanted suit a loose tile gets 1.0 per tile of its type, so with five of them it rates
    // 5 and beats a run at 4.
    v = (suit > 0 && tile.getType() == suit) ? n * 1.0 : n * 0.2;
  }
  if (seat.getIsGuiYangZhuoJiGame() && tile.getId() == kChickenId) v += player->getIsXiaJiao() ? 3 : 2;
  return v;
}

// Measures what this seat denies an opponent by taking the tile. Most steps are worth half of what
// they are for oneself, such as 5 for a win instead of 10. A lack tile is of no use to the
// opponent and gives 0.
double AiData::getCardEvaluationForOtherDraw(SeatData& seat, const PlayerPtr& other, const CardData& tile) {
  const std::optional<CardData> t = tile;
  double v = 0;
  if (other->ai_isLack(t)) v = 0;
  else if (other->ai_canWin(t)) v = 5;
  else if (other->ai_canAnGang(t)) v = 4;
  else if (other->ai_canMingGang(t)) v = 3;
  else if (other->ai_canBeKe(t)) v = 2;
  else if (other->ai_canBeShunzi(t)) v = 2;
  else if (other->ai_canBePair(t)) v = 1;
  else if (other->ai_canBeKang(t)) v = 0.5;
  else v = 0.1 * other->ai_sameTypeCount(t);
  if (seat.getIsGuiYangZhuoJiGame() && tile.getId() == kChickenId) v += 1;
  return v;
}

// Results are zero or negative, since they stand for the tile being thrown later and claimed. A
// run costs 2 only if the drawer sits to the left of that opponent, because a chow can be claimed
// only from the left neighbour.
double AiData::getCardEvaluationForOtherChow(SeatData& seat, const PlayerPtr& other, const CardData& tile,
                                             std::int64_t drawerUid) {
  const std::optional<CardData> t = tile;
  double v = 0;
  if (other->ai_isLack(t)) v = 0;
  else if (other->ai_canWin(t)) v = -10;
  else if (other->ai_canAnGang(t)) v = -6;
  else if (other->ai_canBeKe(t)) v = -4;
  else if (other->ai_canBeShunzi(t)) v = other->getLeftUid() == drawerUid ? -2 : 0;
  if (seat.getIsGuiYangZhuoJiGame() && tile.getId() == kChickenId) v -= 6;
  return v;
}

// ---- small operations ----------------------------------------------------------------------------

bool AiData::isBeChowWin(int id) const {
  // The list is filled only while a discard is open, so at other times nothing matches.
  return std::find(beChowCardIdList_.begin(), beChowCardIdList_.end(), id) != beChowCardIdList_.end();
}

// Without a K row the seat does not hold back tiles that others win on.
bool AiData::isNotBeChowWin() const { return data_ && data_->notBeChowWin == 1; }

// An id with no rating in `evs` prints as 0, the same as a true 0, and an id that makes no tile
// prints as its number.
std::string AiData::toPrintString(std::span<const int> ids, std::span<const AiCardEv> evs) const {
  std::string out;
  for (int id : ids) {
    double ev = 0;
    for (const AiCardEv& e : evs) {
      if (e.id == id) {
        ev = e.ev;
        break;
      }
    }
    const auto c = CardData::create(id);
    if (!out.empty()) out += "，";
    out += format("%s(%g)", {c ? c->getName() : std::to_string(id), ev});
  }
  return out;
}

}  // namespace mj
