// A whole offline hand with the computer players in every seat (the user's in trusteeship): the
// robot and trustee driver takes every step with its operate times on the 0.05 s timer, asking
// the engine seam (the plain moves behind it), and the table manager settles each request on the
// device. Per hand: the time, the heap allocations and the simulated seconds the hand took.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/models/seat/ai/ComputerMoves.h"
#include "app/utils/MsgBus.h"
#include "engine/base/Scheduler.h"

namespace {

mj::excel::RoomRow offlineRoom() {
  mj::excel::RoomRow r;
  r.hallId = 102;
  r.roomId = 10201;
  r.modeType = mj::kGameSingleMode;
  r.gameType = 2;
  r.isSingle = true;
  r.base = 10;
  return r;
}

struct RobotTable {
  eng::Scheduler scheduler;
  mj::excel::Random rng{1};
  std::shared_ptr<mj::SeatManager> manager;
  std::shared_ptr<mj::AiManager> driver;

  RobotTable() {
    mj::SeatServices s;
    s.stepScheduler = [this]() -> eng::Scheduler& { return scheduler; };
    s.roomWithHallAndRoom = [](std::int64_t, std::int64_t) { return std::optional<mj::excel::RoomRow>(offlineRoom()); };
    s.serverTime = [] { return std::int64_t{1700000000}; };
    s.random = [this]() -> mj::excel::Random& { return rng; };
    s.debugValue = [](const std::string&) { return mj::Value(); };
    s.aiActionWithUid = [](mj::SeatData& seat, std::int64_t uid) { return mj::plainComputerMove(seat, uid); };
    mj::setSeatServices(std::move(s));
    mj::SeatManagerServices m;
    m.hallIsSingle = [](std::int64_t) { return std::optional<bool>(true); };
    m.roomWithRoomId = [](std::int64_t) { return std::optional<mj::excel::RoomRow>(offlineRoom()); };
    m.recommendDiscardOpen = [] { return false; };
    m.storeValue = [](std::string_view, const mj::Value& def) { return def; };
    mj::setSeatManagerServices(std::move(m));
    manager = std::make_shared<mj::SeatManager>();
    manager->init();
    manager->initPublishListener();
    mj::AiServices a;
    a.seatManager = [this] { return manager; };
    a.isLogin = [] { return false; };
    a.addBean = [](std::int64_t, std::int64_t) {};
    a.processorSeconds = [] { return 0.0; };
    a.debugZnStep = [] { return false; };
    mj::setAiServices(std::move(a));
    driver = std::make_shared<mj::AiManager>();
    driver->init();
  }
  ~RobotTable() {
    driver->clear();
    manager->clear();
    mj::resetAiServices();
    mj::resetSeatManagerServices();
    mj::resetSeatServices();
  }

  // Deals a new hand from `seed` and lets the driver play it to its end; the simulated seconds.
  double playHand(std::uint32_t seed) {
    rng.seed(seed);
    mj::SeatData::resetRobotMemory();
    mj::SeatGameRoomData room;
    room.room = offlineRoom();
    for (std::int64_t uid = -1000; uid >= -1003; --uid) {
      mj::Value player = mj::Value::map();
      player.set("uid", uid);
      player.set("gold", 5000);
      player.set("isRobot", uid != -1000);
      room.players.push_back(std::move(player));
    }
    manager->setRoomData(room.room);
    const mj::Value table = manager->createSingleGame(-1000, room);
    mj::sendMsg(mj::ON_SEAT_START, mj::Value::map({{"data", table}}));
    auto seat = manager->getSeatData();
    if (!seat) return 0;
    manager->requestHost(-1000);
    mj::sendMsg(mj::EVENT_START_GAMEAI);
    double seconds = 0;
    for (; seconds < 3600 && seat->getIsPlaying(); seconds += mj::SeatData::kStepInterval) {
      scheduler.beginFrame();
      scheduler.update(mj::SeatData::kStepInterval);
    }
    mj::sendMsg(mj::EVENT_STOP_GAMEAI);
    return seat->getIsPlaying() ? 0 : seconds;
  }
};

void BM_RobotWholeOfflineHand(benchmark::State& state) {
  RobotTable table;
  // Warm the shared tables (deal models, timing tables, the decomposition table) outside the
  // measurement.
  table.playHand(1);
  std::uint32_t seed = 100;
  double simulated = 0;
  bench::AllocReport report(state);
  for (auto _ : state) {
    const double seconds = table.playHand(seed++);
    if (seconds == 0) {
      state.SkipWithError("a hand did not end");
      break;
    }
    simulated += seconds;
  }
  state.counters["simulated s/hand"] =
      benchmark::Counter(simulated / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())));
}
BENCHMARK(BM_RobotWholeOfflineHand)->Unit(benchmark::kMillisecond);

}  // namespace
