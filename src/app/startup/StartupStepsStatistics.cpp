#include "app/startup/StartupStepsStatistics.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/MiniGameCommon.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/models/st/STManager.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

void install(StartupSequence& sequence, std::string_view step, std::function<void()> body) {
  sequence.install(step, [step, body = std::move(body)] { guardedCall("start-up step " + std::string(step), body); });
}

Value optionalInt(const std::optional<int>& value) { return value ? Value(*value) : Value(); }
template <class T>
Value optionalValue(const std::optional<T>& value) {
  return value ? Value(*value) : Value();
}

// The fields of a player's parameter record the reports print, taken in one pass over its
// dozen entries: a search of the map for each costs more than the pass.
void readAiParams(StAiParams& ai, const Value& params, bool dealParams) {
  for (const auto& [key, value] : params.entries()) {
    // Compared as views: their lengths tell most names apart before any byte is compared.
    const std::string_view name = key;
    if (name == "level") {
      ai.level = value;
    } else if (name == "zhuojiPro") {
      ai.zhuojiPro = value;
    } else if (name == "isZhuoji") {
      ai.isZhuoji = value;
    } else if (!dealParams) {
      continue;
    } else if (name == "dealId") {
      ai.dealId = value;
    } else if (name == "dealCount") {
      ai.dealCount = value;
    } else if (name == "dealControlType") {
      ai.dealControlType = value;
    }
  }
}

void fillSettlePlayer(StSettlePlayer& p, const SeatLocalSettlePlayerData& row) {
  p.uid = Value(row.getUid());
  p.winStatus = Value(row.getWinStatus());
  p.allPoint = Value(row.getAllPoint());
  p.doubleCount = optionalValue(row.getDoubleCount());
  p.taskTimes = optionalValue(row.getTaskTimes());
  p.deltaGold = Value(row.getDeltaGold());
  p.beClear = Value(row.getBeClear());
  p.points = intListValue(row.getPoints());
  for (const PointDataBase& point : row.getPointDataArr()) {
    if (point.isBestShow) {
      p.bestPointName = Value(point.name);
      break;
    }
  }
}

}  // namespace

// What of the table a report reads beyond its game, room and players.
struct StTableParts {
  // The table's getters build their records on first use and keep them: the own uid changes
  // nothing the hand shows, but the settlement read before the hand is settled would be kept and
  // shown at its end. So only the reports of the settlement itself read it.
  bool settlement = false;
  // The players' engine parameters (six fields of each player's parameter record), which the
  // reports that print none of them (the real-time payments, many a hand) go without; of those
  // the three of the deal (deal id, deal count, deal control type) only the start prints.
  bool aiParams = true;
  bool dealParams = true;
  // The players at all, and beyond their uid and gold their robot flag, deal model and vip level,
  // and apart from those their ready hand: the end-of-hand counters read only the room and the
  // own uid, a real-time payment only each seat's uid and gold, the local settlement of the seats
  // only the ready hand, and they come often enough that the rest is not fetched for them.
  bool seats = true;
  bool seatDetails = true;
  bool xiaJiao = true;
  // The table's shown-card count and charge protection, which only the local settlement prints.
  // The count lays out the wall when it is not yet laid out, so the start of a hand keeps asking
  // for it: the wall is laid out from the tiles dealt, as it always was.
  bool tableDetails = true;
};

namespace {

// The table of one hand as the reports read it, filled where the report takes it (its records
// are a few hundred values; moved about they cost as much as their filling).
void fillStatisticsTable(StSeatTable& t, const SeatData& constSeat, const StTableParts& parts) {
  SeatData& seat = const_cast<SeatData&>(constSeat);
  t.gameId = Value(seat.getGameId());
  t.selfUid = Value(seat.getSelfUid());
  if (const excel::RoomRow* room = seat.getRoomData()) {
    t.room = StRoom{Value(room->roomId), Value(room->base), Value(room->hallId), Value(room->gameType), room->isSingle};
  }
  for (int d = 0; parts.seats && d < 4; ++d) {
    auto cards = seat.getPlayerCardsDataWithDirection(d);
    if (!cards) continue;
    StSeatPlayer& p = t.seats[static_cast<std::size_t>(d)].emplace();
    p.uid = Value(cards->getUid());
    auto player = seat.getPlayerDataWithDirection(d);
    if (player) p.gold = Value(player->getGold());
    if (parts.seatDetails) {
      p.isRobot = Value(cards->getRobot());
      p.dealModelId = optionalValue(cards->getDealModelId());
      if (player) p.vipLevel = Value(player->getVipLevel());
    }
    if (parts.xiaJiao) p.isXiaJiao = Value(cards->getIsXiaJiao());
    if (parts.aiParams) {
      const AiParamsRecord record(seat, cards->getUid());
      if (const Value* params = record.get(); params && params->isMap()) {
        readAiParams(p.ai.emplace(), *params, parts.dealParams);
      }
    }
  }
  if (auto settle = parts.settlement ? seat.getLocalSettleData() : nullptr) {
    StLocalSettle& local = t.localSettle.emplace();
    for (int d = 0; d < 4; ++d) {
      if (auto row = settle->getSettlePlayerDataWithDirection(d)) {
        fillSettlePlayer(local.byDirection[static_cast<std::size_t>(d)].emplace(), *row);
      }
    }
  }
  if (parts.tableDetails) {
    t.showCardCount = Value(seat.getShowCardCount());
    t.isChargeProtect = Value(seat.getIsChargeProtect());
  }
}

}  // namespace

// The table for a report that reads it at once.
std::optional<StSeatTable> statisticsTableOf(const SeatData& seat, StTableParts parts = {}) {
  std::optional<StSeatTable> table(std::in_place);
  fillStatisticsTable(*table, seat, parts);
  return table;
}

namespace {

// The table for a report whose record keeps it, made in its shared place.
std::shared_ptr<const StSeatTable> keptStatisticsTableOf(const SeatData& seat, StTableParts parts = {}) {
  auto table = std::make_shared<StSeatTable>();
  fillStatisticsTable(*table, seat, parts);
  return table;
}

// One payment of the hand with the players it moved, as its record holds them (a payment
// without points has none in its record).
std::optional<StRealSettlement> realSettlementOf(const RaVaravRealTimeSettleData& payment) {
  std::optional<StRealSettlement> settlement(std::in_place);
  StRealSettlement& r = *settlement;
  r.action = Value(payment.getAction());
  r.allPoint = Value(payment.getAllPoint());
  if (const auto& points = payment.getPoints()) r.points = intListValue(*points);
  const auto& rows = payment.getSettles();
  r.players.reserve(rows.size());
  for (const RaVaravSettleRow& row : rows) {
    StSettlePlayer& p = r.players.emplace_back();
    p.uid = Value(row.uid);
    p.status = Value(row.status);
    p.deltaGold = Value(row.deltaGold);
  }
  return settlement;
}

STManager::OrderReport orderReportOf(const Value& fields) {
  return STManager::OrderReport{fields["reason"],  fields["goodsId"],    fields["price"],  fields["orderId"],
                                fields["status"],  fields["payType"],    fields["errMsg"], fields["payname"],
                                fields["errcode"], fields["isFirstGift"]};
}

// The commerce managers report by event name with named fields.
void reportCommerceEvent(std::string_view event, const Value& fields) {
  STManager& st = gRZSTMgr();
  if (event == "stLEEnterPay") {
    st.stLEEnterPay(fields["reason"], fields["goodsId"], fields["payType"], fields["orderId"], fields["message"]);
  } else if (event == "stLEPayOrderStatus") {
    st.stLEPayOrderStatus(orderReportOf(fields));
  } else if (event == "stLEPayResult") {
    st.stLEPayResult(orderReportOf(fields));
  } else if (event == "stLEExchangeRealResult") {
    st.stLEExchangeRealResult(fields["itemId"], Value(), Value(), Value(), fields["code"]);
  } else {
    print_st("Warning: no statistics event %s; %s not recorded", event, fields.toJson());
  }
}

void bindSceneServices() {
  SceneServices& s = sceneServices();
  s.reportSceneDuration = [](std::string_view label, std::int64_t seconds) {
    gRZSTMgr().stLESceneDuration(Value(std::string(label)), Value(seconds));
  };
  s.reportNetworkError = [](std::string_view reason) { gRZSTMgr().stLENetworkError(Value(std::string(reason))); };
  s.reportGuideShowed = [](std::int64_t step) { gRZSTMgr().stLEGuideShowed(Value(step)); };
  s.reportRankmatchAlertClicked = [](std::string_view what) {
    gRZSTMgr().stLERankmatchAlertClicked(Value(std::string(what)));
  };
}

void bindTableReports() {
  SeatServices seat = seatServices();
  seat.reportClientError = [](const std::string& text) { gRZSTMgr().stLEClientError(Value(text)); };
  seat.reportDidDraftedCard = [](std::int64_t gameId, std::int64_t roomId, const Value& dragged) {
    gRZSTMgr().stLEDidDraftedCard(Value(gameId), Value(roomId), dragged);
  };
  seat.reportSeatSettle = [](const SeatSettleSummary& settle, const SeatData& table) {
    std::vector<StSettleLine> lines;
    lines.reserve(settle.lines.size());
    for (const SeatSettleLine& line : settle.lines) {
      lines.push_back(StSettleLine{line.uid, line.gold.value_or(0), line.deltaGold, line.winStatus});
    }
    gRZSTMgr().stSeatSettle(lines,
                            statisticsTableOf(table, {.aiParams = false, .seats = false, .tableDetails = false}));
  };
  seat.reportRobotConfirmLoseGold = [](const SeatData& table, std::int64_t uid, std::int64_t type, std::int64_t gold,
                                       bool mustGiveUp) {
    gRZSTMgr().stLERobotConfirmLoseGold(statisticsTableOf(table, {.aiParams = false, .tableDetails = false}),
                                        Value(uid), Value(type), Value(gold), Value(mustGiveUp));
  };
  setSeatServices(std::move(seat));

  SeatManagerServices manager = seatManagerServices();
  manager.reportSeatStart = [](const SeatData& table) { gRZSTMgr().stLESeatStart(keptStatisticsTableOf(table)); };
  manager.reportSeatRestore = [](const std::string& first, const std::string& second) {
    gRZSTMgr().stLESeatRestore(Value(first), Value(second));
  };
  manager.reportSeatBeAuto = [] { gRZSTMgr().stLESeatBeAuto(); };
  setSeatManagerServices(std::move(manager));

  VariantServices variants = variantServices();
  variants.reportRealTimeSettle = [](const SeatData& table, const RaVaravRealTimeSettleData& payment) {
    const StTableParts parts{.aiParams = false, .seatDetails = false, .xiaJiao = false, .tableDetails = false};
    gRZSTMgr().stLESeatRealSettle(keptStatisticsTableOf(table, parts), realSettlementOf(payment));
  };
  variants.reportLocalSettle = [](const SeatData& table) {
    const StTableParts parts{.settlement = true, .dealParams = false, .seatDetails = false};
    gRZSTMgr().stLESeatLocalSettle(keptStatisticsTableOf(table, parts));
  };
  setVariantServices(std::move(variants));

  GameModeLinks modes;
  modes.reportSeatRestore = [](std::int64_t gameId, std::int64_t roomId) {
    gRZSTMgr().stLESeatRestore(Value(gameId), Value(std::to_string(roomId)));
  };
  modes.reportEnterTutorial = [](std::int64_t hallId, const std::string& reason) {
    gRZSTMgr().stLEEnterTutorial(Value(hallId), Value(reason));
  };
  modes.reportHomeShowHallId = [](std::int64_t hallId) { gRZSTMgr().stLEHomeShowHallId(Value(hallId)); };
  modes.reportRankmatchSignup = [](std::int64_t roundId, int code) {
    gRZSTMgr().stLERankmatchSignupResult(Value(roundId), Value(code));
  };
  setGameModeLinks(std::move(modes));
}

void bindFeatureReports() {
  AccountLinks account;
  account.reportAiMode = [](const Value& aiTbl) {
    gRZSTMgr().stLEAiMode2(aiTbl["paramAb2"], aiTbl["newAb2"], aiTbl["oldAb2"], aiTbl["paramAb3"], aiTbl["newAb3"],
                           aiTbl["oldAb3"], aiTbl["paramAb4"], aiTbl["newAb4"]);
  };
  account.stEvent = [](int eventId, const std::string& label) { gRZSTMgr().addEvent(Value(eventId), Value(label)); };
  setAccountLinks(std::move(account));

  commerceServices().report = reportCommerceEvent;

  AiKParamsManager::appServices().reportAiMode1 = [](std::string_view value, int group) {
    gRZSTMgr().stLEAiMode1(Value(std::string(value)), Value(group));
  };

  profileServicesInForce().homeMenuClicked = [](std::string_view label, bool flag, std::string_view text) {
    gRZSTMgr().stLEHomeMenuClicked(Value(std::string(label)), Value(flag), Value(std::string(text)));
  };

  MiniGameCommon::setStatisticsHook([](std::string_view id, std::string_view label) {
    gRZSTMgr().addEvent(Value(std::string(id)), Value(std::string(label)));
  });

  // The smart engine records its own cadence events (358) through its adapter.
  zn::ZnEngine::shared().adapter().setStatSink([](std::int64_t eventId, std::string_view text) {
    gRZSTMgr().addEvent(Value(eventId), Value(std::string(text)));
  });
}

}  // namespace

void bindStatisticsSeams() {
  bindSceneServices();
  bindTableReports();
  bindFeatureReports();
}

void installStatisticsSteps(StartupSequence& sequence) {
  install(sequence, StartupStep::kStatisticsManager, [] {
    gRZSTMgr();
    // The streaks of an earlier version's store under the keys kept now, before a hand counts.
    if (const std::shared_ptr<Value>& data = RZData(); data && migrateStoredStreakKeys(*data)) {
      if (const std::shared_ptr<GameState>& state = RZDataState()) state->delaySave(data, 0.1);
    }
    bindStatisticsSeams();
    debugTraceServices().reportClientError = [](std::string_view errorAndTraceback) {
      // A report that fails itself goes through the error handler again; one level is enough.
      static bool reporting = false;
      if (reporting) return;
      reporting = true;
      guardedCall("client-error statistic", [errorAndTraceback] { gRZSTMgr().stLEClientError(errorAndTraceback); });
      reporting = false;
    };
  });
  install(sequence, StartupStep::kStatisticsTimer, [] { gRZSTMgr().startSendEventScheduler(); });
}

void reportAiModeDecision(const AiModeDecision& d) {
  gRZSTMgr().stLEAiMode2(d.paramAb2, d.kAiMode2, optionalInt(d.oldAb2), d.paramAb3, d.kAiMode3, optionalInt(d.oldAb3),
                         d.paramAb4, d.kAiMode4);
}

}  // namespace mj
