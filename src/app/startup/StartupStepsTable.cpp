#include "app/startup/StartupStepsTable.h"

#include <limits>
#include <random>
#include <string_view>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/lib_zn.h"
#include "app/mahjong-zn/zn/base/ZnSmartPlay.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/game/GameModes.h"
#include "app/models/hall/HallManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/login/LoginManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/ComputerPlayers.h"
#include "app/models/seat/ai/SeatZnOldAdapter.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

SeatManager& seatManager() { return gMgr().getSeatManager(); }

void logAiLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) print_ai("%s", line);
}

std::optional<AiKRoom> olderEngineRoom(const StRoom& room) {
  AiKRoom r;
  r.roomId = room.roomId.asInt(0);
  r.hallId = room.hallId.asInt(0);
  r.gameType = room.gameType.asInt(0);
  r.base = room.base.toNumber().value_or(0);
  return r;
}

// The older K engine's services, in place before its manager is first made.
void bindOlderKEngine() {
  AiKServices& k = AiKParamsManager::appServices();
  k.aiMode1 = [] { return gParamsManager().getNormalValue(kConfigAiMode1).toString(); };
  k.reportAiMode1 = [](std::string_view value, int group) {
    gRZSTMgr().stLEAiMode1(Value(std::string(value)), Value(group));
  };
  k.hallGameType = [](std::int64_t hallId) -> std::optional<std::int64_t> {
    auto hall = gMgr().getHallManager().getHallWithId(hallId);
    if (!hall) return std::nullopt;
    return hall->getGameType();
  };
  // The cadence path asks the smart engine for every seat's parameters of the hand.
  k.smartHandParams = [](const Value& players, std::int64_t gameType, const Value& debug) {
    Value seats = players;
    zn::lib_zn::initGameZnParams(seats, gameType, debug);
    Value list = Value::list();
    for (const Value& seat : seats.items()) list.push(seat["znParams"]);
    return list;
  };
  k.log = [](std::string_view line) { print_ai(line); };
  k.seed = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
  };
}

// The table model's questions of the engines that the engines answer themselves.
void bindEngineAnswers() {
  SeatServices seat = seatServices();
  // The smart engine forces no give-up and sets no special-hand threshold; the older engine,
  // installed after this, answers them while it plays.
  seat.aiIsRobotMustGiveup = [](SeatData&, std::int64_t) { return false; };
  seat.qysCount = [](int, std::int64_t, bool) { return std::optional<int>(); };
  seat.qdzCount = [](int, std::int64_t) { return std::optional<int>(); };
  seat.pphCount = [](int, std::int64_t) { return std::optional<int>(); };
  // The engine's debug switches (the automatic game's component turns them on).
  seat.debugZnAuto = [] { return zn::DEBUG_ZN_AUTO(); };
  seat.debugZnStep = [] { return zn::DEBUG_ZN_STEP(); };
  setSeatServices(std::move(seat));

  // A purchase tilts the table in play towards the player: the robots lose their prepared
  // tiles, and the smart engine's weights favour the player for the rest of the hand.
  CommerceServices& c = commerceServices();
  c.chargeProtectTable = [] {
    auto table = seatManager().getSeatData();
    if (!table) return;
    table->ai_chargeProtect();
    if (const auto& play = zn::ZnEngine::shared().smartPlay()) play->chargeProtect(*table);
  };
  c.aiDidCharge = [](std::int64_t goodsId, double rmb) { AiKParamsManager::getInstance().didCharge(goodsId, rmb); };
  c.znDidCharge = [](const Value& charge) { logAiLines(zn::lib_zn::cadenceDidCharge(charge)); };

  liveOpsServices().didRelief = [] { return zn::lib_zn::cadenceDidRelief(Value::map()); };

  // Every finished hand reaches both K engines through the statistics reporter's settlement.
  STManager::Hooks& st = gRZSTMgr().hooks();
  st.oldKDidSettle = [](int winStatus, std::int64_t oldGold, std::int64_t deltaGold, const StRoom& room) {
    AiKParamsManager::getInstance().didSettle(winStatus, static_cast<double>(oldGold), static_cast<double>(deltaGold),
                                              olderEngineRoom(room));
  };
  // The smart engine's settle takes the room's fields as the record of a hand it does not deal
  // (no robot or user deal).
  st.smartDidSettle = [](std::int64_t gold, std::int64_t oldGold, std::int64_t deltaGold, const StRoom& room) {
    return zn::lib_zn::cadenceDidSettleGame(zn::HandSettleNotice{.base = room.base,
                                                                 .deltaGold = Value(deltaGold),
                                                                 .gold = Value(gold),
                                                                 .hallId = room.hallId,
                                                                 .oldGold = Value(oldGold),
                                                                 .roomId = room.roomId,
                                                                 .wfId = room.gameType});
  };
  st.oldKValue = [] { return Value(AiKParamsManager::getInstance().getK()); };
  st.oldTodayGameCount = [] { return Value(AiKParamsManager::getInstance().getTodayGameCount()); };
  st.smartKValue = [] { return Value(zn::lib_zn::engine().k().getK()); };
  st.smartTodayGameCount = [] { return Value(zn::lib_zn::engine().k().getTodayGameCount()); };

  // Both engines hear of each login and of each table left.
  AccountLinks links;
  links.didLogin = [](std::int64_t registerTime) {
    AiKParamsManager::getInstance().didLogin();
    logAiLines(zn::lib_zn::cadenceDidLogin(
        Value::map({{"registerTime", registerTime}, {"loginTime", RZTime::GetCurrentTime()}})));
  };
  links.olderKDailyInit = [] { AiKParamsManager::getInstance().initGame(); };
  setAccountLinks(std::move(links));
  sceneServices().didExitTable = [] {
    AiKParamsManager::getInstance().didExitGame();
    logAiLines(zn::lib_zn::cadenceDidExitTable(Value::map()));
  };
}

// The table manager's answers to the other subsystems.
void bindSeatManagerAnswers() {
  liveOpsServices().addSelfSeatGold = [](std::int64_t amount) {
    auto table = seatManager().getSeatData();
    if (!table) return false;
    auto own = table->getPlayerDataWithUid(UserData::kSelfRobotId);
    if (!own) return false;
    own->setGold(own->getGold() + amount);
    return true;
  };

  gRZSTMgr().hooks().seatRoomId = [] {
    const auto& room = seatManager().getRoomData();
    return room ? Value(room->roomId) : Value(0);
  };

  VariantServices variants = variantServices();
  variants.isRestoringForWeakGame = [] { return seatManager().getIsRestoringForWeakGame(); };
  variants.olderEngineLackCardType = [](const SeatData& seat, const SeatPlayerCardsData& player) {
    // The older engine reads the player's tiles only; it changes neither.
    return SeatZnOldAdapter::getBestLackCardType(const_cast<SeatData&>(seat), player);
  };
  setVariantServices(std::move(variants));

  // What the online game manager asks of the variant tables.
  GameModeLinks modes;
  modes.userSettleFlag = [](SeatData& seat, std::int64_t uid) {
    auto* family = dynamic_cast<RaVaravSeatData*>(&seat);
    return family && family->getUserSettleFlagByUid(uid);
  };
  modes.didUserSettle = [](SeatData& seat, std::int64_t uid) {
    if (auto* family = dynamic_cast<RaVaravSeatData*>(&seat)) family->didUserSettle(uid);
  };
  modes.chargingChickenFromUid = [](const SeatPlayerCardsData& cards) {
    const auto* guiYang = dynamic_cast<const GuiYangZhuoJiSeatPlayerCardsData*>(&cards);
    return guiYang ? guiYang->getCFJFromUid() : std::int64_t{0};
  };
  setGameModeLinks(std::move(modes));
}

// The fixed winning pattern of each family's scorer (debug builds; the table's key editor):
// asked whenever a win is scored, so a value typed in the panel counts from the next win on.
int storedWinPoint(std::string_view key) {
  const std::int64_t id = debugSettingNumber(key);
  return id > 0 && id <= std::numeric_limits<int>::max() ? static_cast<int>(id) : 0;
}
int guoBiaoTestWinPoint() { return storedWinPoint(kTestGuoBiaoWinPoint); }
int raVaravTestWinPoint() { return storedWinPoint(kTestRaVaravWinPoint); }
int guiYangTestWinPoint() { return storedWinPoint(kTestGuiYangZhuoJiWinPoint); }

void installScoringDebugOverrides() {
  if constexpr (kIsRelease) return;
  GuoBiaoMjData::setTestWinPointSource(&guoBiaoTestWinPoint);
  RaVaravMjData::setTestWinPointSource(&raVaravTestWinPoint);
  GuiYangZhuoJiMjData::setTestWinPointSource(&guiYangTestWinPoint);
}

// The state of the table when the app comes back from the background.
ForegroundTableState tableState() {
  SeatManager& manager = seatManager();
  ForegroundTableState state;
  state.isSingle = manager.getIsSingle();
  const auto& table = manager.getSeatData();
  state.hasSeatData = table != nullptr;
  if (table) {
    state.seatStatus = table->getStatus();
    if (const excel::RoomRow* room = table->getRoomData()) state.roomModeType = static_cast<int>(room->modeType);
  }
  state.isLogin = gMgr().getLoginManager().getIsLogin();
  return state;
}

void bindApplicationHooks(GameAppHooks& hooks) {
  bindComputerPlayerHooks(hooks);
  hooks.tableState = tableState;
  // The table is asked for again through the game manager of its room's mode.
  hooks.restoreSeatData = [] {
    const auto& room = seatManager().getRoomData();
    if (!room) return;
    if (GameManagerBase* manager = gameManagerOfMode(static_cast<int>(room->modeType))) manager->restoreSeatData();
  };
}

}  // namespace

void installTableStartupSteps(StartupSequence& sequence) {
  sequence.install(StartupStep::kSmartDealing, [] {
    bindOlderKEngine();
    // The smart engine is made here, once for the run (its tables are read on first use).
    zn::lib_zn::engine();
    registerVariantTables();
    installScoringDebugOverrides();
    // The game modes answer the table's questions of halls, rooms, robots and the kept table.
    installGameModes();
    installRankLinks();
    bindEngineAnswers();
    // The older decision engine answers while the smart engine is switched off; it wraps the
    // members bound so far, so it comes after every other binding of the table's services.
    installOlderDecisionEngine();
    bindSeatManagerAnswers();
    // After the dealing engines: the computer players wrap whichever engine is bound.
    installComputerPlayers();
  });
}

void installTableStartupSteps(StartupSequence& sequence, GameAppHooks& appHooks) {
  installTableStartupSteps(sequence);
  sequence.append(StartupStep::kSmartDealing, [&appHooks] { bindApplicationHooks(appHooks); });
}

void bindComputerPlayerHooks(GameAppHooks& hooks) {
  hooks.startGameAi = [] { AiManager::getInstance().startGameAi(); };
  hooks.stopGameAi = [] { AiManager::getInstance().stopGameAi(); };
}

}  // namespace mj
