#include "app/models/seat/SeatServices.h"

#include "app/GameApp.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/DealCardManager.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/models/seat/SeatData.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "engine/Director.h"

namespace mj {
namespace {

// The shipped rooms of both A/B sets, until the room manager installs its catalogue.
std::optional<excel::RoomRow> shippedRoom(std::int64_t hallId, std::int64_t roomId) {
  static const excel::RoomCatalogue sets[] = {excel::RoomCatalogue::load(0), excel::RoomCatalogue::load(1)};
  for (const auto& set : sets) {
    if (const excel::RoomRow* row = set.find(hallId, roomId)) return *row;
  }
  return std::nullopt;
}

// Spreadsheet tables by their bare name; any other path belongs to the dealing engine, which
// binds its own reader.
const Value& spreadsheetDealTable(const std::string& path) {
  if (path.find('/') != std::string::npos) {
    print_manager("Warning: no deal table at %s until the dealing engine is bound", path);
    return Value::absent();
  }
  return excel::table(path);
}

std::optional<Value> recordParams(SeatData& seat, std::int64_t uid) {
  auto cards = seat.getPlayerCardsDataWithUid(uid);
  if (!cards) return std::nullopt;
  return aiModeSwitches().kAiMode3 == 1 ? cards->getZnParams() : cards->getAiParams();
}

SeatServices defaultServices() {
  SeatServices s;
  s.roomWithHallAndRoom = shippedRoom;
  s.serverTime = [] { return RZTime::GetCurrentTime(); };
  s.stepScheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
  s.dealModelData = [](const SeatData& seat, std::int64_t id) -> std::optional<DealCardModelData> {
    auto dealer = seat.getDealCardManager();
    const DealCardModelData* model = dealer ? dealer->getDealCardModelDataWithId(id) : nullptr;
    if (!model) return std::nullopt;
    return *model;
  };
  s.debugFlowOpen = [] { return getValue("debugFlowOpen").truthy(); };
  s.debugDeltaGold = []() -> std::optional<std::int64_t> {
    const Value v = getValue(kDebugDeltaGold);
    if (const auto n = v.toNumber()) return static_cast<std::int64_t>(*n);
    return std::nullopt;
  };
  s.didDraftedCard = [] { return getValue(kDidDraftedCard, Value(0)); };
  s.singleGamePlayerTable = [](std::int64_t) { return std::optional<Value>(); };
  s.installedEquipment = [] { return std::optional<std::vector<std::shared_ptr<ModelBase>>>(); };
  s.buffShowPriority = [](std::int64_t) { return 9999; };
  s.reportClientError = [](const std::string&) {};
  s.reportDidDraftedCard = [](std::int64_t, std::int64_t, const Value&) {};
  s.reportSeatSettle = [](const Value&, const SeatData&) {};
  s.requestWeakSettle = [](const Value&, bool) {};
  s.addMarqueeWithSettleData = [](const SeatLocalSettleData&) {};
  s.resetToastData = [] {};
  s.random = []() -> excel::Random& { return globalRandom(); };
  s.debugValue = [](const std::string& key) { return getValue(key); };
  s.debugZnAuto = [] { return false; };
  s.debugZnStep = [] { return false; };
  s.dealTable = spreadsheetDealTable;
  s.znConfigPath = [] { return std::string("app/mahjong-zn/config/"); };
  s.znOldConfigPath = [] { return std::string("app/mahjong-zn/configOld/"); };
  s.tutorialPreparedHands = [] { return std::optional<std::vector<std::vector<int>>>(); };
  s.engineInitAi = [](SeatData&, Value&) { return false; };
  s.dealPlan = [](const Value&) { return std::optional<SeatDealPlan>(); };
  s.aiActionWithUid = [](SeatData&, std::int64_t) { return std::shared_ptr<SeatActionData>(); };
  s.aiParamsDataWithUid = recordParams;
  s.aiIsRobotMustGiveup = [](SeatData&, std::int64_t) { return false; };
  s.qysCount = [](int, std::int64_t, bool) { return std::optional<int>(); };
  s.qdzCount = [](int, std::int64_t) { return std::optional<int>(); };
  s.pphCount = [](int, std::int64_t) { return std::optional<int>(); };
  s.vipBonus = [](std::int64_t) { return std::optional<SeatVipBonus>(); };
  s.goodsGain = [](std::int64_t) { return std::optional<SeatGoodsGain>(); };
  s.giveUpRechargeGoodsId = [](std::int64_t roomId) {
    static const excel::GiveUpRechargeTable table = excel::GiveUpRechargeTable::load();
    return table.goodsForRoom(roomId);
  };
  s.setBeanWithDict = [](const Value&) {};
  s.reportRobotConfirmLoseGold = [](const SeatData&, std::int64_t, std::int64_t, std::int64_t, bool) {};
  return s;
}

SeatServices& installed() {
  static SeatServices s = defaultServices();
  return s;
}

template <class... Members>
void mergeGiven(SeatServices& into, SeatServices& given, Members... members) {
  // An empty member keeps the default.
  ((given.*members ? void(into.*members = std::move(given.*members)) : void()), ...);
}

}  // namespace

void setSeatServices(SeatServices given) {
  SeatServices s = defaultServices();
  using S = SeatServices;
  mergeGiven(s, given, &S::roomWithHallAndRoom, &S::serverTime, &S::stepScheduler, &S::dealModelData, &S::debugFlowOpen,
             &S::debugDeltaGold, &S::didDraftedCard, &S::singleGamePlayerTable, &S::installedEquipment,
             &S::buffShowPriority, &S::reportClientError, &S::reportDidDraftedCard, &S::reportSeatSettle,
             &S::requestWeakSettle, &S::addMarqueeWithSettleData, &S::resetToastData, &S::random, &S::debugValue,
             &S::debugZnAuto, &S::debugZnStep, &S::dealTable, &S::znConfigPath, &S::znOldConfigPath,
             &S::tutorialPreparedHands, &S::engineInitAi, &S::dealPlan, &S::aiActionWithUid, &S::aiParamsDataWithUid,
             &S::aiIsRobotMustGiveup, &S::qysCount, &S::qdzCount, &S::pphCount, &S::vipBonus, &S::goodsGain,
             &S::giveUpRechargeGoodsId, &S::setBeanWithDict, &S::reportRobotConfirmLoseGold);
  installed() = std::move(s);
}

void resetSeatServices() { installed() = defaultServices(); }

const SeatServices& seatServices() { return installed(); }

}  // namespace mj
