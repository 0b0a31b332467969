/*
 * Connects the table's seat data with the zn engine, for dealing a hand and for choosing a robot's
 * moves. initAi checks the table, gets each seat's znParams, picks the banker, lets the engine
 * deal and writes hands, banker and opening action back into the same table. During play
 * getAiActionWithUid asks the engine for an operation and turns it into a table action, while the
 * other queries read the znParams kept with the player or ask the engine. The engine numbers seats
 * from 1, the lists here from 0, so the code converts between them at each crossing.
 */
#include "app/mahjong-zn/SeatZnAdapter.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/deal/data_deal_model.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/ai/AiParamsData.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

namespace OS = zn::OPERATE_STATUS;
namespace Key = ZnDebugSettingKey;

// A hand of this size includes a drawn tile; with 13 tiles there is none.
constexpr int kHandTiles = 14;

// Accepts a number only if it has no fraction: 12.0 gives 12, while 12.5 or a text gives nothing.
std::optional<std::int64_t> wholeNumberOf(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  const double d = v.asDouble();
  if (d != static_cast<double>(static_cast<std::int64_t>(d))) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

std::string joined(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
  return text;
}

// A forced debug hand: tile ids 1-34 separated by blanks; anything else is ignored.
std::vector<int> parseDebugHand(const std::string& text) {
  std::vector<int> ids;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // stoi throws on a word that is no number or is too large, and `used` exposes trailing
    // characters. "5 12x 40 7" therefore gives 5 and 7: 12x is not read to its end and 40 is out
    // of range.
    try {
      std::size_t used = 0;
      const int id = std::stoi(word, &used);
      if (used == word.size() && id >= 1 && id <= 34) ids.push_back(id);
    } catch (const std::exception&) {}
  }
  return ids;
}

// Unlike wholeNumberOf this drops a fraction instead of refusing it, so 2.7 counts as 2. A setting
// without a number gives nothing, which callers take as not set.
std::optional<std::int64_t> settingNumber(std::string_view key) {
  const Value v = getValue(key);
  if (auto n = v.toNumber()) return static_cast<std::int64_t>(*n);
  return std::nullopt;
}

std::string_view debugModelKey(int gameType) {
  switch (gameType) {
    case 1: return Key::kDebugErRenDealModelId;
    case 2: return Key::kDebugDaZhongDealModelId;
    case 5: return Key::kDebugGuiYangZhuoJiDealModelId;
    default: return Key::kDebugRaVaravDealModelId;
  }
}

}  // namespace

const std::vector<int>& SeatZnAdapter::wallOfGameType(int gameType) {
  // A game type's wall is fixed: the three walls are made once, on first use.
  static const std::array<std::vector<int>, 3> walls = [] {
    auto wall = [](std::initializer_list<std::pair<int, int>> ranges) {
      std::vector<int> ids;
      for (const auto& [from, to] : ranges) {
        for (int id = from; id <= to; ++id) ids.insert(ids.end(), 4, id);
      }
      return ids;
    };
    // Each id goes in four times, so the walls hold 64, 136 and 108 tiles. Game types other than 1
    // and 2 share the last one.
    return std::array<std::vector<int>, 3>{wall({{1, 9}, {28, 34}}), wall({{1, 34}}), wall({{1, 27}})};
  }();
  if (gameType == 1) return walls[0];
  if (gameType == 2) return walls[1];
  return walls[2];
}

// Collects the debug settings that replace seat parameters, leaving out those that are not set so
// that their keys stay absent. A release build gets an empty map.
Value SeatZnAdapter::debugOverrides() {
  Value debug = Value::map();
  if constexpr (kIsRelease) return debug;
  if (auto k = settingNumber(Key::kAkTestK)) debug.set("k", *k);
  if (auto n = settingNumber(Key::kAkTestDealCardCount)) debug.set("dealCount", *n);
  if (auto n = settingNumber(Key::kAkTestDealCardDrawPro)) debug.set("robotDrawPro", *n);
  if (auto n = settingNumber(Key::kAkTestDealCardDrawwinPro)) debug.set("robotDrawWinPro", *n);
  // The robot's deal id comes first; the player's is looked at only when the robot's is missing or
  // not above 0.
  if (auto id = settingNumber(Key::kAkDebugRobotDealId); id && *id > 0) {
    debug.set("dealId", *id);
  } else if (auto pid = settingNumber(Key::kAkDebugPlayerDealId); pid && *pid > 0) {
    debug.set("dealId", *pid);
  }
  // Must come after the deal ids above: open debug hands overwrite either of them with 0, which
  // initAi treats as no prepared hand.
  if (getValue(Key::kDebugDealCardsOpen).truthy()) debug.set("dealId", 0);
  if (auto level = settingNumber(kDebugAutoZnLevel)) debug.set("debugAutoZnLevel", *level);
  return debug;
}

// Both checks that answer false come before the first write, so a refused table keeps its
// contents. After them the table is filled in place and the result is true.
bool SeatZnAdapter::initAi(const SeatData& tableClass, Value& seatTable) {
  const auto hall = wholeNumberOf(seatTable["room"]["hall"]);
  const Value& cards = seatTable["playerCards"];
  if (!hall || !cards.isList() || cards.empty() || cards.size() > 4) {
    print_ai("Warning: SeatZnAdapter:initAi the table has no hall or no seats");
    return false;
  }
  // The last digit of the hall is the game type: hall 32 gives 2. getDealModelData uses the same
  // rule, so the two must stay in step.
  const int gameType = static_cast<int>(*hall % 10);
  std::vector<zn::manager_k::HandSeat> seats;
  std::vector<std::int64_t> uids;
  for (const Value& entry : cards.items()) {
    const auto uid = wholeNumberOf(entry["uid"]);
    // A uid that appears twice is refused, because later calls find a player by uid alone.
    if (!entry.isMap() || !uid || std::find(uids.begin(), uids.end(), *uid) != uids.end()) {
      print_ai("Warning: SeatZnAdapter:initAi a seat without a uid of its own");
      return false;
    }
    uids.push_back(*uid);
    seats.push_back({Value(*uid), SeatData::isRobotUid(*uid)});
  }
  const int n = static_cast<int>(uids.size());
  const bool debugBuild = !kIsRelease;
  std::vector<Value> made =
      zn::lib_zn::engine().k().initGameZnParams(seats, gameType, debugBuild ? debugOverrides() : Value::map());

  // Filled in place: nothing below gives up on the table, and each seat's parameters move into it.
  Value& table = seatTable;
  auto& entries = table.slot("playerCards").mutableItems();
  // Bounded by both counts, so a shorter answer from the engine leaves the remaining seats without
  // new parameters.
  for (int i = 0; i < n && static_cast<std::size_t>(i) < made.size(); ++i) {
    entries[static_cast<std::size_t>(i)].set("znParams", std::move(made[static_cast<std::size_t>(i)]));
  }

  zn::ZnRandom& rng = zn::lib_zn::engine().random();
  // Banker numbers run from 1 to n. The draw is made even when a debug setting then replaces it,
  // so forcing the banker does not shift the random numbers drawn afterwards.
  int banker = static_cast<int>(excel::uniformInt(1, n, rng));
  if (debugBuild) {
    if (auto forced = settingNumber(kDebugBankerIndex); forced && *forced >= 1 && *forced <= n)
      banker = static_cast<int>(*forced);
  }

  zn::DealInput input;
  input.wfId = gameType;
  input.allCard = wallOfGameType(gameType);
  for (int seat = 1; seat <= n; ++seat) input.seatIdList.push_back(seat);
  input.bankerSeatId = banker;
  for (int i = 0; i < n; ++i) {
    Value& params = entries[static_cast<std::size_t>(i)].slot("znParams");
    // The first seat with a dealId above 0 gets the control and the loop ends there, so a deal
    // steers at most one seat.
    if (params["dealId"].asInt() <= 0) continue;
    // The hand analysis of the variant's player tiles, made only for the prepared hand's seat
    // (most hands have none).
    const auto probe = tableClass.newPlayerCardsData(Value::map({{"uid", 1}}));
    if (!probe) break;
    zn::DealControl control;
    control.seatId = i + 1;
    control.dealId = params["dealId"].asInt();
    if (auto c = wholeNumberOf(params["dealCount"])) control.dealCardCount = *c;
    if (auto c = wholeNumberOf(params["robotDealWinCount"])) control.dealWinCardCount = *c;
    // One win ends the hand at a table of four: one reserved tile is enough to steer it.
    if (n == 4 && !tableClass.getEnableWinMore()) {
      control.dealWinCardCount = 1;
      // Written back as well, so the seat's parameters show the same count as the control.
      params.set("robotDealWinCount", 1);
    }
    // This is the flag by which getAiZhuojiUid finds the steered seat later.
    params.set("isZhuoji", true);
    // Turns a list of ids into counts per id, as the hand analysis expects, and answers the ids
    // that would win. Ids that are not valid are skipped because the id is used as an index. The
    // function holds its own copy of probe, since it is passed on in `input` and outlives this
    // block.
    control.winFun = [probe](std::span<const int> hand) {
      TileCounts counts{};
      for (int id : hand) {
        if (tile::isValid(id)) ++counts[static_cast<std::size_t>(id)];
      }
      std::vector<int> wins;
      probe->newHandData(counts).getEnableWinMask().forEach([&](int id) { wins.push_back(id); });
      return wins;
    };
    // Same counting, but the answer maps each discard to the tiles then waited for: if throwing 9
    // leaves a wait on 2 and 5, the map holds 9 with the list 2, 5.
    control.tingFun = [probe](std::span<const int> hand) {
      TileCounts counts{};
      for (int id : hand) {
        if (tile::isValid(id)) ++counts[static_cast<std::size_t>(id)];
      }
      std::map<int, std::vector<int>> out;
      const MjTingDict dict = probe->newHandData(counts).getTingDictEx();
      for (const auto& entry : dict.view()) {
        auto& wins = out[entry.discard];
        entry.waits.forEach([&](int id) { wins.push_back(id); });
      }
      return out;
    };
    input.controlTbl = std::move(control);
    break;
  }
  if (debugBuild && getValue(Key::kDebugDealCardsOpen).truthy()) {
    for (int i = 0; i < n; ++i) {
      std::vector<int> hand =
          parseDebugHand(getValue(std::string(Key::kDebugDealCards) + std::to_string(i)).toString());
      if (!hand.empty()) input.debugCardListMap[i + 1] = std::move(hand);
    }
    // Open hands and a steered deal exclude each other, so any control built above is dropped.
    input.controlTbl.reset();
  }
  if (debugBuild) {
    if (auto model = settingNumber(debugModelKey(gameType)); model && *model > 0) input.debugDealModelId = *model;
  }

  const zn::DealResult dealt = zn::lib_zn::getDealCard(input);
  Value& lastParams = zn::lib_zn::engine().k().mutableLastZnParams();
  std::optional<int> bankerDraw;
  for (int i = 0; i < n; ++i) {
    auto it = dealt.find(i + 1);
    if (it == dealt.end()) continue;
    const zn::SeatDeal& deal = it->second;
    std::vector<int> hand = deal.handCardList;
    // Sorting comes before the draw is taken, so the draw is the tile with the highest id, and the
    // same tile also stays in handList. A hand of 14 that ends in 33 after sorting gets the draw
    // 33.
    std::sort(hand.begin(), hand.end());
    Value& entry = entries[static_cast<std::size_t>(i)];
    entry.set("handList", intListValue(hand));
    if (hand.size() >= static_cast<std::size_t>(kHandTiles)) {
      entry.set("draw", hand[kHandTiles - 1]);
      // Kept for the opening action below, which shows the banker's draw.
      if (i + 1 == banker) bankerDraw = hand[kHandTiles - 1];
    }
    if (deal.dealModelId) {
      entry.set("dealModelId", *deal.dealModelId);
      entry.set("dealCards", intListValue(deal.dealCardList));
      entry.set("dealWinCards", intListValue(deal.dealWinCardList));
      auto& listed = lastParams.slot("znParamsList").mutableItems();
      // The engine's own list of last parameters gets the same deal details, with the tiles as
      // text such as "3, 5, 9" instead of lists. The seat is skipped when that list is shorter or
      // its entry is not a map.
      if (static_cast<std::size_t>(i) < listed.size() && listed[static_cast<std::size_t>(i)].isMap()) {
        Value& annotated = listed[static_cast<std::size_t>(i)];
        annotated.set("dealModelId", *deal.dealModelId);
        annotated.set("dealCards", joined(deal.dealCardList));
        annotated.set("dealWinCards", joined(deal.dealWinCardList));
      }
    }
  }
  const std::int64_t bankerUid = uids[static_cast<std::size_t>(banker - 1)];
  table.set("bid", bankerUid);
  // Each entry is put at the map's end in key order: no search, no copy of a list of entries.
  Value::Map start;
  start.emplace_hint(start.end(), "action", toInt(MjAction::kGameStart));
  // Without a draw for the banker the key is still written, with an empty list.
  start.emplace_hint(start.end(), "cards", bankerDraw ? Value::list({Value(*bankerDraw)}) : Value::list());
  start.emplace_hint(start.end(), "nextUids", Value::list({Value(bankerUid)}));
  start.emplace_hint(start.end(), "number", 1);
  start.emplace_hint(start.end(), "uid", bankerUid);
  table.set("lastAction", Value(std::move(start)));
  return true;
}

// Asks the engine for the player's operation and wraps it as an action that has not been carried
// out yet. The result is null for a uid that is not seated, when the engine offers no move, and
// for an operation outside the switch.
SeatActionData::Ptr SeatZnAdapter::getAiActionWithUid(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player) {
    print_ai("Warning: SeatZnAdapter:getAiActionWithUid uid %d is not seated", uid);
    return nullptr;
  }
  const auto move = zn::lib_zn::znGetOperateEx(seat, *player);
  if (!move) return nullptr;
  const int t = move->card;
  // A card of 0 or less means the operation names no tile, so the action carries none.
  std::optional<CardData> tile = t > 0 ? CardData::create(t) : std::nullopt;
  std::optional<PairData> pair;
  MjAction code = MjAction::kUnkown;
  // A chow's meld is made from its middle tile and the claimed tile.
  switch (move->status) {
    case OS::POP_CARD: code = MjAction::kDiscard; break;
    // The claimed tile is the lowest of the run, so the middle is one higher: t = 3 gives middle 4
    // and the run 3, 4, 5. For RIGHT_CHI it is the highest, so t = 5 gives the same middle 4.
    case OS::LEFT_CHI:
      code = MjAction::kChow;
      pair = PairData::createChow(t + 1, t);
      break;
    case OS::MIDDLE_CHI:
      code = MjAction::kChow;
      pair = PairData::createChow(t, t);
      break;
    case OS::RIGHT_CHI:
      code = MjAction::kChow;
      pair = PairData::createChow(t - 1, t);
      break;
    case OS::PENG:
      code = MjAction::kPeng;
      pair = PairData::createPeng(t);
      break;
    case OS::ZHI_GANG:
      code = MjAction::kGang;
      pair = PairData::createChowGang(t);
      break;
    case OS::WAN_GANG:
      code = MjAction::kGang;
      pair = PairData::createMingGang(t);
      break;
    case OS::AN_GANG:
      code = MjAction::kGang;
      pair = PairData::createAnGang(t);
      break;
    case OS::HU:
    case OS::ZI_MO: code = MjAction::kWin; break;
    case OS::TING: code = MjAction::kTing; break;
    case OS::PASS: code = MjAction::kPass; break;
    // The engine has one draw operation but the table has two, so the player's state decides
    // between them.
    case OS::DRAW: code = player->getEnableGangDraw() ? MjAction::kGangDraw : MjAction::kDraw; break;
    case OS::DOUBLE: code = MjAction::kDouble; break;
    default:
      print_ai("Warning: SeatZnAdapter:getAiActionWithUid an operation the table has no action for");
      return nullptr;
  }
  return SeatActionData::createWillAction(&seat, uid, toInt(code), tile, pair);
}

std::optional<int> SeatZnAdapter::getBestLackCardType(SeatData& seat, SeatPlayerCardsData& player) {
  return zn::lib_zn::znGetLackCardType(seat, player);
}

std::optional<Value> SeatZnAdapter::getAiParamsDataWithUid(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player) {
    print_ai("Warning: SeatZnAdapter:getAiParamsDataWithUid uid %d is not seated", uid);
    return std::nullopt;
  }
  return aiParamsSourceFromZnParams(player->getZnParams());
}

// Nothing means the uid is not seated; a seated player without the flag gives false.
std::optional<bool> SeatZnAdapter::getAiIsRobotMustGiveup(SeatData& seat, std::int64_t uid) {
  auto player = seat.getPlayerCardsDataWithUid(uid);
  if (!player) {
    print_ai("Warning: SeatZnAdapter:getAiIsRobotMustGiveup uid %d is not seated", uid);
    return std::nullopt;
  }
  return player->getZnParams()["isRobotMustGiveup"].truthy();
}

// Answers the first flagged player in the order given and passes over null entries. Nothing means
// no seat was given a prepared hand.
std::optional<std::int64_t> SeatZnAdapter::getAiZhuojiUid(std::span<const SeatPlayerCardsData::Ptr> players) {
  for (const auto& p : players) {
    // Read in place: the engine's parsed params would copy the draw rows to answer one flag.
    if (p && p->getZnParams()["isZhuoji"].truthy()) return p->getUid();
  }
  return std::nullopt;
}

// Looks the model up by game type and id, and copies its id, name and flag out, so the result does
// not depend on the engine's object.
std::optional<DealCardModelData> SeatZnAdapter::getDealModelData(const SeatData& seat, std::int64_t modelId) {
  const auto& room = seat.getRoom();
  if (!room) return std::nullopt;
  const zn::data_deal_model* model = zn::lib_zn::getDealModelDataWithModelId(room->hall % 10, modelId);
  if (!model) return std::nullopt;
  return DealCardModelData{model->getId(), model->getName(), model->getEnableShang()};
}

}  // namespace mj
