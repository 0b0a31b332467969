/*
 * Lets the older computer-player engine answer the table's questions. installOlderDecisionEngine
 * wraps members of the seat services, and each wrapper checks the mode switch when called, then
 * goes either here or to the function installed before it. At a deal, initAi obtains the players'
 * parameters, stores them as aiParams in the seat table and calls redeal, which reads them back to
 * choose the prepared hand. Later questions about a player's action or flags rebuild the
 * parameters from the aiParams held by the seat, so that stored map is the state they share.
 */
#include "app/models/seat/ai/SeatZnOldAdapter.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/models/UserData.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiData.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// The literal debug key that hands the deal to the dealer's debug hands.
constexpr std::string_view kDebugDealCardsOpenKey = "debugDealCardsOpen";
// A dealt hand of at least this many tiles already contains its first draw.
constexpr std::size_t kBankerHandSize = 14;

// One set of overrides for the whole process, built on first use. The helpers below try a member
// here first and turn to the running game's own source when it is empty.
OldAdapterServices& adapterServices() {
  static OldAdapterServices s;
  return s;
}

bool releaseBuild() { return adapterServices().releaseBuild.value_or(kIsRelease); }

// The banker, the deal and the ties between suits draw from here, so a seeded generator decides
// all three.
excel::Random& rng() {
  if (adapterServices().random) return adapterServices().random();
  return seatServices().random();
}

Value settingValue(std::string_view key) {
  if (adapterServices().settingValue) return adapterServices().settingValue(key);
  return seatServices().debugValue(std::string(key));
}

// A debug setting read as a number; nothing in release builds or for anything but a number.
std::optional<double> debugNumber(std::string_view key) {
  if (releaseBuild()) return std::nullopt;
  return settingValue(key).toNumber();
}

// Gives 0 when no hook is installed, and selfSeatIndex then compares no seat with an account.
std::int64_t loggedInUid() {
  if (adapterServices().loggedInUid) return adapterServices().loggedInUid();
  const auto& hook = UserData::services().loggedInUid;
  return hook ? hook() : 0;
}

HandAiParams newAiParams(std::int64_t gameId, std::int64_t hallId, int n) {
  if (adapterServices().newAiParams) return adapterServices().newAiParams(gameId, hallId, n);
  return AiKParamsManager::getInstance().newAiParams(gameId, hallId, n);
}

HandAiParams newAiParamsEx(std::int64_t gameId, std::int64_t hallId, int n, const Value& players, const Value& debug) {
  if (adapterServices().newAiParamsEx) return adapterServices().newAiParamsEx(gameId, hallId, n, players, debug);
  return AiKParamsManager::getInstance().newAiParamsEx(gameId, hallId, n, players, debug);
}

// Gives a pointer to the engine's live record, not a copy, so what redeal writes through it
// changes that record. An override may return null, which redeal checks for.
Value* lastZnParams() {
  if (adapterServices().lastZnParams) return adapterServices().lastZnParams();
  return &zn::lib_zn::engine().k().mutableLastZnParams();
}

Value intList(const std::vector<int>& ids) {
  Value list = Value::list();
  for (int id : ids) list.push(id);
  return list;
}

std::string joined(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) {
    if (!text.empty()) text += ", ";
    text += std::to_string(id);
  }
  return text;
}

// The room's own row decides when it can be found; otherwise the hall id does. Hall 102 gives 2,
// while an id ending in 7 gives nothing.
std::optional<int> gameTypeOf(const Value& seatTable) {
  const Value& room = seatTable["room"];
  if (!room["hall"].isInt()) return std::nullopt;
  const std::int64_t hall = room["hall"].asInt();
  if (room["room"].isInt() && seatServices().roomWithHallAndRoom) {
    if (auto row = seatServices().roomWithHallAndRoom(hall, room["room"].asInt()))
      return static_cast<int>(row->gameType);
  }
  // A hall id's last digit is its game type.
  const int type = static_cast<int>(hall % 10);
  if (type >= 1 && type <= 6) return type;
  return std::nullopt;
}

std::optional<int> optionalCount(const std::optional<std::int64_t>& v) {
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

void setOldAdapterServices(OldAdapterServices services) { adapterServices() = std::move(services); }
void resetOldAdapterServices() { adapterServices() = OldAdapterServices{}; }

// ---- the deal ----------------------------------------------------------------------------------

std::optional<std::size_t> SeatZnOldAdapter::selfSeatIndex(const Value& playerCards) {
  const std::int64_t account = loggedInUid();
  for (std::size_t i = 0; i < playerCards.size(); ++i) {
    const Value& uid = playerCards[i]["uid"];
    if (!uid.isInt()) continue;
    // The first seat with either the self robot's id or the logged-in account wins. Without the
    // test against 0, a seat of uid 0 would pass for the user while no account is known.
    if (uid.asInt() == kSelfRobotId || (account != 0 && uid.asInt() == account)) return i;
  }
  return std::nullopt;
}

Value SeatZnOldAdapter::debugOptions() {
  Value debug = Value::map();
  if (releaseBuild()) return debug;
  if (auto k = debugNumber(kAkTestK)) debug.set("k", *k);
  if (auto count = debugNumber(kAkTestDealCardCount)) debug.set("dealCount", *count);
  if (auto pro = debugNumber(kAkTestDealCardDrawPro)) debug.set("robotDrawPro", *pro);
  if (auto pro = debugNumber(kAkTestDealCardDrawwinPro)) debug.set("robotDrawWinPro", *pro);
  const auto robotDeal = debugNumber(kAkDebugRobotDealId);
  const auto playerDeal = debugNumber(kAkDebugPlayerDealId);
  // A robot's deal id goes before the player's, and neither counts unless it is above 0.
  if (robotDeal && *robotDeal > 0) debug.set("dealId", *robotDeal);
  else if (playerDeal && *playerDeal > 0) debug.set("dealId", *playerDeal);
  // Comes after the deal ids so that it overrides them: id 0 stands for no prepared hand.
  if (settingValue(kDebugDealCardsOpenKey).truthy()) debug.set("dealId", 0);
  if (auto level = debugNumber(kDebugAutoZnLevel)) debug.set("debugAutoZnLevel", *level);
  return debug;
}

bool SeatZnOldAdapter::initAi(const SeatData& tableClass, Value& seatTable) {
  const std::int64_t gameId = seatTable["gameId"].asInt();
  const std::int64_t hallId = seatTable["room"]["hall"].asInt();
  // This is the seat table's own list, not a copy, so the aiParams set below land in the caller's
  // table.
  Value::List& cards = seatTable.slot("playerCards").mutableItems();
  const int n = static_cast<int>(cards.size());
  if (n == 0) {
    print_ai("Warning: SeatZnOldAdapter:initAi a seat table without players");
    return false;
  }
  HandAiParams params;
  // Only this mode tells the parameter source who sits where and passes the debug options; the
  // other passes just the number of players.
  if (aiModeSwitches().kAiMode2 == 1) {
    Value players = Value::list();
    for (const Value& entry : cards) {
      const std::int64_t uid = entry["uid"].asInt();
      // Pushed in seat order, because the answer is matched to the seats by position below.
      players.push(Value::map({{"uid", uid}, {"robot", SeatData::isRobotUid(uid)}}));
    }
    params = newAiParamsEx(gameId, hallId, n, players, debugOptions());
  } else {
    params = newAiParams(gameId, hallId, n);
  }
  // A seat past the end of the list loses the aiParams of an earlier hand; otherwise redeal could
  // choose a prepared hand from old values.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i < params.aiParamsList.size()) cards[i].set("aiParams", params.aiParamsList[i]);
    else cards[i].erase("aiParams");
  }
  DealCounts counts{optionalCount(params.robotDealCount), optionalCount(params.robotDealWinCount),
                    optionalCount(params.playerDealCount)};
  // A forced count replaces the robot's and the player's deal counts but leaves robotDealWinCount
  // as it was drawn.
  if (auto forced = debugNumber(kAkTestDealCardCount)) {
    counts.robotDealCount = static_cast<int>(*forced);
    counts.playerDealCount = static_cast<int>(*forced);
  }
  // redeal reads dealId and level out of the aiParams stored above, so it has to run after them.
  return redeal(tableClass, seatTable, counts);
}

bool SeatZnOldAdapter::redeal(const SeatData& tableClass, Value& seatTable, const DealCounts& counts) {
  Value::List& cards = seatTable.slot("playerCards").mutableItems();
  const int n = static_cast<int>(cards.size());
  if (n == 0) return false;
  excel::Random& random = rng();
  // The banker and the dealt seat count from 1, while cards is indexed from 0. The draw is made
  // even when a debug index then replaces it, so the generator advances by the same step either
  // way.
  int banker = static_cast<int>(excel::uniformInt(1, n, random));
  if (auto forced = debugNumber(kDebugBankerIndex); forced && *forced >= 1 && *forced <= n)
    banker = static_cast<int>(*forced);

  // At most one prepared hand: a level-1 robot's wins over the user's.
  const auto self = selfSeatIndex(seatTable["playerCards"]);
  std::optional<int> dealtSeat;
  std::optional<int> dealCount;
  std::optional<int> reserved;
  std::optional<std::int64_t> dealId;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Value& params = cards[i]["aiParams"];
    if (!params.isMap()) continue;
    const std::int64_t id = params["dealId"].asInt();
    if (id <= 0) continue;
    const bool own = self && *self == i;
    // A robot of another level is passed over even when it carries a deal id.
    if (!own && params["level"].asInt() == 1) {
      dealtSeat = static_cast<int>(i) + 1;
      dealCount = counts.robotDealCount;
      reserved = counts.robotDealWinCount;
      dealId = id;
      // Stops at the first level-1 robot, overwriting a choice already made for the user. The
      // user's branch goes on searching, since such a robot may still follow: with the user in
      // seat 1 holding id 21 and a level-1 robot in seat 3 holding id 12, seat 3 and id 12 are
      // used.
      break;
    }
    if (own) {
      dealtSeat = static_cast<int>(i) + 1;
      dealCount = counts.playerDealCount;
      // The reserved count belongs to a robot's prepared hand, so the user's goes to the dealer
      // without one.
      reserved.reset();
      dealId = id;
    }
  }

  auto dealer = tableClass.newDealCardManager(gameTypeOf(seatTable));
  // Leaves before any hand is written: the table keeps its earlier hands, bid and lastAction,
  // although initAi may already have replaced the aiParams.
  if (!dealer) {
    print_ai("Warning: SeatZnOldAdapter:redeal the variant has no dealer");
    return false;
  }
  const std::vector<DealSeat> seats =
      dealer->newDealCard(tableClass.getAllCardId(), n, banker, dealtSeat, dealCount, reserved, dealId, random);

  Value* last = nullptr;
  for (std::size_t i = 0; i < cards.size() && i < seats.size(); ++i) {
    const DealSeat& seat = seats[i];
    Value& entry = cards[i];
    std::vector<int> hand = seat.handList;
    std::sort(hand.begin(), hand.end());
    entry.set("handList", intList(hand));
    // After the sort this is the 14th tile in ascending order, so in a hand of 14 it is the
    // highest id, not the tile dealt last. It stays in handList as well. A shorter hand loses any
    // draw left from before.
    if (hand.size() >= kBankerHandSize) entry.set("draw", hand[kBankerHandSize - 1]);
    else entry.erase("draw");
    // Cleared ahead of the check below, so a seat without a prepared hand this time keeps nothing
    // of an earlier one.
    entry.erase("dealModelId");
    entry.erase("dealCards");
    entry.erase("dealWinCards");
    if (!seat.dealModelId) continue;
    const std::vector<int> dealCards = seat.dealCards.value_or(std::vector<int>{});
    const std::vector<int> dealWinCards = seat.dealWinCards.value_or(std::vector<int>{});
    entry.set("dealModelId", *seat.dealModelId);
    entry.set("dealCards", intList(dealCards));
    entry.set("dealWinCards", intList(dealWinCards));
    // The AI debug panels show the prepared hand beside the last per-hand parameters.
    if (!last) last = lastZnParams();
    // Only entries already in the record are filled in, matched by seat position; a record of
    // another shape is skipped. The tile ids are written there as joined text, while the seat
    // table keeps them as lists.
    if (last && last->isMap() && last->get("znParamsList").isList()) {
      auto& listed = last->slot("znParamsList").mutableItems();
      if (i < listed.size() && listed[i].isMap()) {
        listed[i].set("dealModelId", *seat.dealModelId);
        listed[i].set("dealCards", joined(dealCards));
        listed[i].set("dealWinCards", joined(dealWinCards));
      }
    }
  }
  // Copied out before seatTable is written to below, so the writes cannot change them.
  const Value bankerUid = cards[static_cast<std::size_t>(banker - 1)]["uid"];
  const Value bankerDraw = cards[static_cast<std::size_t>(banker - 1)]["draw"];
  seatTable.set("bid", bankerUid);
  // The hand opens with action number 1, made by the banker, who is also the one to act next. Its
  // cards hold the banker's draw, or are an empty list when the banker's hand had fewer than 14
  // tiles.
  Value start = Value::map({{"number", 1}, {"uid", bankerUid}, {"action", toInt(MjAction::kGameStart)}});
  start.set("cards", bankerDraw.isAbsent() ? Value::list() : Value::list({bankerDraw}));
  start.set("nextUids", Value::list({bankerUid}));
  seatTable.set("lastAction", std::move(start));
  return true;
}

// ---- the table's questions ---------------------------------------------------------------------

std::optional<int> SeatZnOldAdapter::getBestLackCardType(SeatData&, const SeatPlayerCardsData& player) {
  // A robot with deal cards is judged by those; a user, or a robot without them, is judged by the
  // hand held now.
  std::vector<CardData> tiles = player.getDealCardDataArr();
  if (!(player.getRobot() && !tiles.empty())) {
    const auto& hand = player.getHandCardDataArr();
    tiles = hand ? *hand : std::vector<CardData>{};
  }
  if (tiles.empty()) return std::nullopt;
  // Characters, dots and bamboo start at 0; another suit counts only when held.
  constexpr std::array<int, 4> kOrder = {CardIdConfig::kWanType, CardIdConfig::kTongType, CardIdConfig::kSuoType,
                                         CardIdConfig::kZiType};
  std::array<int, 6> count{};
  for (const CardData& c : tiles) {
    // Types outside the array are left uncounted, which keeps the index in range.
    if (c.getType() >= 1 && c.getType() < static_cast<int>(count.size()))
      ++count[static_cast<std::size_t>(c.getType())];
  }
  std::optional<int> best;
  // Finds the suit with the fewest tiles; a suit not held at all counts 0 and so wins over one
  // that is held, honours excepted. A random number is drawn only on a tie, and the later suit
  // then takes over half the time: counts 4, 4, 5 split evenly between the first two suits, while
  // 4, 4, 4 gives the third one half and the others a quarter each.
  for (int suit : kOrder) {
    if (suit == CardIdConfig::kZiType && count[static_cast<std::size_t>(suit)] == 0) continue;
    const int n = count[static_cast<std::size_t>(suit)];
    if (!best) {
      best = suit;
    } else if (n < count[static_cast<std::size_t>(*best)]) {
      best = suit;
    } else if (n == count[static_cast<std::size_t>(*best)] && excel::uniformInt(1, 100, rng()) <= 50) {
      best = suit;
    }
  }
  return best;
}

// Parses the stored map anew at each call, so changing the result does not change the seat. An
// empty result can mean an unseated uid, which is logged here, or a stored value that create did
// not accept.
std::optional<AiParamsData> SeatZnOldAdapter::getAiParamsDataWithUid(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player) {
    print_ai("Warning: SeatZnOldAdapter:getAiParamsDataWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  return AiParamsData::create(player->getAiParams());
}

SeatActionData::Ptr SeatZnOldAdapter::getAiActionWithUid(SeatData& seat, std::int64_t uid) {
  const auto params = getAiParamsDataWithUid(seat, uid);
  std::optional<KParamsData> row;
  if (params) {
    // Which row is in force depends on the seat's getIsXiaJiaoWithUid answer at this moment, so it
    // is looked up for each action. The row is copied because the pointer may be null.
    const KParamsData* inForce = params->kParamsFor(seat.getIsXiaJiaoWithUid(uid));
    if (inForce) row = *inForce;
  } else {
    print_ai("Error: SeatZnOldAdapter:getAiActionWithUid uid %d has no AI parameters", uid);
  }
  // Runs even without a row: missing parameters are logged, but the decision is still asked for,
  // with an empty row.
  const AiData::Ptr decision = AiData::create(std::move(row));
  auto action = decision->getAiAction(&seat, uid);
  if constexpr (!kIsRelease) {
    if (action) print_ai("SeatZnOldAdapter:getAiActionWithUid %s %s", decision->getName(), action->tostring());
  }
  return action;
}

// An unseated uid, unusable parameters and an unset flag all give false. Unlike
// getAiParamsDataWithUid, this logs nothing for an unseated uid.
bool SeatZnOldAdapter::getAiIsRobotMustGiveup(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player) return false;
  const auto params = AiParamsData::create(player->getAiParams());
  return params && params->isRobotMustGiveup.value_or(false);
}

// The first flagged player in the order given wins; null entries are skipped.
std::optional<std::int64_t> SeatZnOldAdapter::getAiZhuojiUid(std::span<const SeatPlayerCardsData::Ptr> players) {
  for (const auto& player : players) {
    if (!player) continue;
    const auto params = AiParamsData::create(player->getAiParams());
    if (params && params->isZhuoji.value_or(false)) return player->getUid();
  }
  return std::nullopt;
}

std::optional<DealCardModelData> SeatZnOldAdapter::getDealModelData(const SeatData& seat,
                                                                    std::optional<std::int64_t> modelId) {
  if (!modelId) return std::nullopt;
  auto dealer = seat.getDealCardManager();
  const DealCardModelData* model = dealer ? dealer->getDealCardModelDataWithId(*modelId) : nullptr;
  if (!model) return std::nullopt;
  // Copied out, because the pointer comes from the dealer, which this function holds only for the
  // length of the call.
  return *model;
}

// ---- installation ------------------------------------------------------------------------------

bool olderDecisionEngineAnswers() { return aiModeSwitches().kAiMode3 != 1; }

void installOlderDecisionEngine() {
  // Starts from a copy of the installed set, so members not wrapped here stay as they are. Each
  // wrapper captures the function it replaces, so whatever is to answer in the other mode must be
  // installed before this runs.
  SeatServices s = seatServices();
  s.engineInitAi = [previous = s.engineInitAi](SeatData& tableClass, Value& seatTable) {
    // The switch is read at each call, so a change of mode takes effect without installing again.
    if (olderDecisionEngineAnswers()) return SeatZnOldAdapter::initAi(tableClass, seatTable);
    return previous ? previous(tableClass, seatTable) : false;
  };
  s.aiActionWithUid = [previous = s.aiActionWithUid](SeatData& seat, std::int64_t uid) -> SeatActionData::Ptr {
    if (olderDecisionEngineAnswers()) return SeatZnOldAdapter::getAiActionWithUid(seat, uid);
    return previous ? previous(seat, uid) : nullptr;
  };
  s.aiParamsDataWithUid = [previous = s.aiParamsDataWithUid](SeatData& seat, std::int64_t uid) -> std::optional<Value> {
    if (!olderDecisionEngineAnswers()) return previous ? previous(seat, uid) : std::nullopt;
    // The parse only tests that the player is seated with usable parameters; what is returned is
    // the stored map itself. The dereference below relies on this, since a successful parse means
    // the player was found.
    const auto params = SeatZnOldAdapter::getAiParamsDataWithUid(seat, uid);
    if (!params) return std::nullopt;
    return seat.getPlayerCardsDataWithUid(uid)->getAiParams();
  };
  s.aiIsRobotMustGiveup = [previous = s.aiIsRobotMustGiveup](SeatData& seat, std::int64_t uid) {
    if (olderDecisionEngineAnswers()) return SeatZnOldAdapter::getAiIsRobotMustGiveup(seat, uid);
    return previous ? previous(seat, uid) : false;
  };
  s.dealModelData = [previous = s.dealModelData](const SeatData& seat,
                                                 std::int64_t id) -> std::optional<DealCardModelData> {
    if (olderDecisionEngineAnswers()) return SeatZnOldAdapter::getDealModelData(seat, id);
    return previous ? previous(seat, id) : std::nullopt;
  };
  // The aims of the older levels read their thresholds from the older K manager.
  s.qysCount = [previous = s.qysCount](int remain, std::int64_t hallId, bool honours) -> std::optional<int> {
    if (!olderDecisionEngineAnswers()) return previous ? previous(remain, hallId, honours) : std::nullopt;
    const auto v = AiKParamsManager::getInstance().getQysCount(remain, hallId, honours);
    if (!v) return std::nullopt;
    // The cast drops any fraction, so a threshold of 7.5 becomes 7; the other two counts do the
    // same.
    return static_cast<int>(*v);
  };
  s.qdzCount = [previous = s.qdzCount](int remain, std::int64_t hallId) -> std::optional<int> {
    if (!olderDecisionEngineAnswers()) return previous ? previous(remain, hallId) : std::nullopt;
    const auto v = AiKParamsManager::getInstance().getQdzCount(remain, hallId);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
  };
  s.pphCount = [previous = s.pphCount](int remain, std::int64_t hallId) -> std::optional<int> {
    if (!olderDecisionEngineAnswers()) return previous ? previous(remain, hallId) : std::nullopt;
    const auto v = AiKParamsManager::getInstance().getPphCount(remain, hallId);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
  };
  // The wrappers take effect only here, when the whole set is put back at once.
  setSeatServices(std::move(s));
}

}  // namespace mj
