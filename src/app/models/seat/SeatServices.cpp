#include "app/models/seat/SeatServices.h"

#include <charconv>
#include <cmath>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/mahjong-zn/SeatZnAdapter.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/models/seat/DealCardManager.h"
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

// Spreadsheet tables by their bare name; the engine's modules (ZN_ROOT_PATH + folder + file) from
// the engine's configuration. The engine's deal tables are copies of the spreadsheet tables with
// the same rows, so those are read from the spreadsheet tables without making the engine.
const Value& dealTableOfPath(const std::string& path) {
  const std::string_view p = path;
  if (p.starts_with(zn::ZN_ROOT_PATH)) {
    const std::string_view rest = p.substr(zn::ZN_ROOT_PATH.size());
    for (std::string_view folder : {zn::kConfigFolderA, zn::kConfigFolderB, zn::kConfigFolderOld}) {
      if (!rest.starts_with(folder)) continue;
      const std::string_view file = rest.substr(folder.size());
      if (auto excelModule = zn::ZnConfig::excelModuleOf(folder, file)) return excel::table(*excelModule);
      // The older configuration's copies of the spreadsheet tables keep the spreadsheet names.
      if (folder == zn::kConfigFolderOld && file.starts_with("DealCardModel")) return excel::table(std::string(file));
      return zn::ZnEngine::shared().config().module(folder, file);
    }
  }
  if (path.find_first_of("/.") != std::string::npos) {
    print_manager("Warning: no deal table at %s", path);
    return Value::absent();
  }
  return excel::table(path);
}

// The smart engine deals, plays and names the deal models while kAiMode3 is 1; otherwise the
// table's own dealer deals and the older engine's seams (or nobody) play.
bool smartEngineOn() { return aiModeSwitches().kAiMode3 == 1; }

// The player's parameters in the older engine's record form: the smart engine's per-hand
// parameters mapped by its adapter while it plays, else the older engine's record kept with the
// player.
std::optional<Value> recordParams(SeatData& seat, std::int64_t uid) {
  if (smartEngineOn()) return SeatZnAdapter::getAiParamsDataWithUid(seat, uid);
  auto cards = seat.getPlayerCardsDataWithUid(uid);
  if (!cards) return std::nullopt;
  return cards->getAiParams();
}

// The smart engine's own per-hand record, lent as it stands: the fields the reports read keep
// their names in the mapped form (recordParams), so they need no copy.
const Value* lentParams(SeatData& seat, std::int64_t uid) {
  if (!smartEngineOn()) return nullptr;
  auto cards = seat.getPlayerCardsDataWithUid(uid);
  return cards ? &cards->getZnParams() : nullptr;
}

SeatServices defaultServices() {
  SeatServices s;
  s.roomWithHallAndRoom = shippedRoom;
  s.serverTime = [] { return RZTime::GetCurrentTime(); };
  s.stepScheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
  s.dealModelData = [](const SeatData& seat, std::int64_t id) -> std::optional<DealCardModelData> {
    if (smartEngineOn()) return SeatZnAdapter::getDealModelData(seat, id);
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
  s.singleGamePlayerGold = [](std::int64_t uid) -> std::optional<std::int64_t> {
    const auto table = seatServices().singleGamePlayerTable(uid);
    if (!table) return std::nullopt;
    return (*table)["gold"].asInt(0);
  };
  s.storeBalances = [](std::span<const RobotBalance> balances) {
    Value beans = Value::map();
    for (const RobotBalance& b : balances) {
      beans.set(std::to_string(b.uid), Value::map({{"gold", b.gold}, {"wins", b.wins}, {"curWins", b.curWins}}));
    }
    seatServices().setBeanWithDict(beans);
  };
  s.random = []() -> excel::Random& { return globalRandom(); };
  s.debugValue = [](const std::string& key) { return getValue(key); };
  s.dealTable = dealTableOfPath;
  s.znConfigPath = [] { return std::string(zn::ZN_ROOT_PATH).append(zn::GetZnConfigPath()); };
  s.znOldConfigPath = [] { return std::string(zn::ZN_ROOT_PATH).append(zn::kConfigFolderOld); };
  s.engineInitAi = [](SeatData& tableClass, Value& seatTable) {
    return smartEngineOn() && SeatZnAdapter::initAi(tableClass, seatTable);
  };
  s.aiActionWithUid = [](SeatData& seat, std::int64_t uid) {
    return smartEngineOn() ? SeatZnAdapter::getAiActionWithUid(seat, uid) : std::shared_ptr<SeatActionData>();
  };
  s.aiParamsDataWithUid = recordParams;
  s.aiParamsRecordWithUid = lentParams;
  s.giveUpRechargeGoodsId = [](std::int64_t roomId) {
    static const excel::GiveUpRechargeTable table = excel::GiveUpRechargeTable::load();
    return table.goodsForRoom(roomId);
  };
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
             &S::debugDeltaGold, &S::didDraftedCard, &S::singleGamePlayerTable, &S::singleGamePlayerGold,
             &S::installedEquipment, &S::buffShowPriority, &S::reportClientError, &S::reportDidDraftedCard,
             &S::reportSeatSettle, &S::requestWeakSettle, &S::addMarqueeWithSettleData, &S::resetToastData, &S::random,
             &S::debugValue, &S::debugZnAuto, &S::debugZnStep, &S::dealTable, &S::znConfigPath, &S::znOldConfigPath,
             &S::tutorialPreparedHands, &S::engineInitAi, &S::dealPlan, &S::aiActionWithUid, &S::aiParamsDataWithUid,
             &S::aiParamsRecordWithUid, &S::aiIsRobotMustGiveup, &S::qysCount, &S::qdzCount, &S::pphCount, &S::vipBonus,
             &S::goodsGain, &S::giveUpRechargeGoodsId, &S::setBeanWithDict, &S::storeBalances,
             &S::reportRobotConfirmLoseGold);
  installed() = std::move(s);
}

void resetSeatServices() { installed() = defaultServices(); }

const SeatServices& seatServices() { return installed(); }

AiParamsRecord::AiParamsRecord(SeatData& seat, std::int64_t uid) {
  const SeatServices& s = seatServices();
  lent_ = s.aiParamsRecordWithUid(seat, uid);
  if (!lent_) copy_ = s.aiParamsDataWithUid(seat, uid);
}

std::int64_t debugSettingNumber(std::string_view key) {
  if constexpr (kIsRelease) return 0;
  const Value v = seatServices().debugValue(std::string(key));
  if (v.isInt()) return v.asInt();
  if (v.isNumber()) {
    const double d = v.asDouble();
    return std::isfinite(d) && std::fabs(d) < 9.0e18 ? static_cast<std::int64_t>(d) : 0;
  }
  if (v.isString()) {
    const std::string& text = v.str();
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size()) return n;
  }
  return 0;
}

}  // namespace mj
