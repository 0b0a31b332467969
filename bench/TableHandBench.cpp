// A whole offline hand through the table manager: created and dealt locally from a seed, then
// played out by scripted robots (the plain computer player) in every seat: each request is
// settled on the device, posted as a push, queued and stepped on the 0.05 s timer. And the deal
// of a new hand with a prepared hand and its held-back winning tiles.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatPlainPlayer.h"
#include "app/models/seat/SeatServices.h"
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

struct LocalTable {
  eng::Scheduler scheduler;
  mj::excel::Random rng{1};
  std::shared_ptr<mj::SeatManager> manager;

  LocalTable() {
    mj::SeatServices s;
    s.stepScheduler = [this]() -> eng::Scheduler& { return scheduler; };
    s.roomWithHallAndRoom = [](std::int64_t, std::int64_t) { return std::optional<mj::excel::RoomRow>(offlineRoom()); };
    s.serverTime = [] { return std::int64_t{1700000000}; };
    s.random = [this]() -> mj::excel::Random& { return rng; };
    s.debugValue = [](const std::string&) { return mj::Value(); };
    s.aiActionWithUid = [](mj::SeatData& seat, std::int64_t uid) { return mj::SeatPlainPlayer::nextAction(seat, uid); };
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
  }
  ~LocalTable() {
    manager->clear();
    mj::resetSeatManagerServices();
    mj::resetSeatServices();
  }

  void step() {
    for (int i = 0; i < 100 && (manager->getIsActioning() || !manager->getTmpActionDataArr().empty()); ++i) {
      scheduler.beginFrame();
      scheduler.update(mj::SeatData::kStepInterval);
    }
  }

  // Deals a new hand from `seed` and plays it to its end; the number of applied actions.
  std::int64_t playHand(std::uint32_t seed) {
    rng.seed(seed);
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
    std::int64_t applied = 0;
    for (int guard = 0; guard < 400 && seat->getIsPlaying(); ++guard) {
      const auto& last = seat->getLastActionData();
      const std::int64_t number = manager->getNumber() + 1;
      for (std::int64_t uid : std::vector<std::int64_t>(last->getNextUids())) {
        auto action = mj::SeatPlainPlayer::nextAction(*seat, uid);
        if (!action) continue;
        manager->requestAction(action, number);
        if (manager->getIsActioning()) break;
      }
      step();
      if (manager->getNumber() != number) break;
      ++applied;
    }
    return applied;
  }
};

void BM_TableWholeLocalHand(benchmark::State& state) {
  LocalTable table;
  // Warm the shared tables (deal models, the decomposition table) outside the measurement.
  table.playHand(1);
  std::uint32_t seed = 100;
  std::int64_t actions = 0;
  bench::AllocReport report(state);
  for (auto _ : state) actions += table.playHand(seed++);
  if (actions == 0) state.SkipWithError("no hand was played");
  state.counters["actions/hand"] =
      benchmark::Counter(static_cast<double>(actions) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TableWholeLocalHand)->Unit(benchmark::kMillisecond);

void BM_TableDealWithPreparedHand(benchmark::State& state) {
  mj::DaZhongDealCardManager dealer;
  benchmark::DoNotOptimize(dealer.getAllModel());
  std::vector<int> ids;
  for (int id = 1; id <= 34; ++id) ids.push_back(id);
  mj::excel::Random rng(7);
  bench::AllocReport report(state);
  for (auto _ : state) {
    auto seats = dealer.newDealCard(ids, 4, 1, 2, std::nullopt, std::nullopt, 21, rng);
    benchmark::DoNotOptimize(seats);
  }
}
BENCHMARK(BM_TableDealWithPreparedHand);

}  // namespace
