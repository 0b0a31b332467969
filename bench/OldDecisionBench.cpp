// The older decision engine at a four-player table: a robot's discard decision after its draw
// (the ready map, the hand rating with the aims) and a draw decision (every wall tile rated for
// the drawer against the other three players, the slice of the drawn level), each on a fresh
// decision object as the adapter makes one per question; and the adapter's whole answer, which
// adds the table's intent builder.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/GameApp.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiData.h"
#include "app/models/seat/ai/SeatZnOldAdapter.h"

namespace {

using namespace mj;

const char* kRow =
    R"({"k":0,"bestDrawWeight":30,"goodDrawWeight":30,"normalDrawWeight":20,"badDrawWeight":10,"randomDrawWeight":10,)"
    R"("notBeChowWin":1,"maxPointDouble":20,"minPointWin":60,"doublePro":50,"cardWeightList":[25,25,25,25]})";

std::string params(int level) {
  return std::string(R"("aiParams":{"k":0,"level":)") + std::to_string(level) + R"(,"beforeTing":)" + kRow +
         R"(,"afterTing":)" + kRow + "}";
}

// Robot -1001 has drawn the 9 of characters (its turn), or the user has just discarded the 34
// and robot -1001 may draw (the draw).
Value seatTable(bool robotsTurn) {
  const std::string r1 = robotsTurn ? R"("handList":[1,2,3,5,6,9,11,12,13,20,21,23,31,31],"draw":9,)"
                                    : R"("handList":[1,2,3,5,6,11,12,13,20,21,23,31,31],)";
  const std::string last = robotsTurn ? R"({"uid":-1001,"action":2,"cards":[9],"number":9,"nextUids":[-1001]})"
                                      : R"({"uid":-1000,"action":4,"cards":[34],"number":9,"nextUids":[-1001]})";
  const std::string text = R"({"bid":-1000,"status":2,"gameId":3,"room":{"hall":102,"room":10201},
    "players":[{"uid":-1000,"gold":1000,"online":true},{"uid":-1001,"gold":1000},{"uid":-1002,"gold":1000},
               {"uid":-1003,"gold":1000}],
    "playerCards":[{"uid":-1000,"handList":[4,7,8,14,15,16,24,25,26,28,28,32,33],)" +
                           params(0) + R"(},
                   {"uid":-1001,"isRobot":true,)" +
                           r1 + params(2) + R"(},
                   {"uid":-1002,"isRobot":true,"handList":[4,10,10,17,18,19,22,22,27,29,29,30,34],)" +
                           params(3) + R"(},
                   {"uid":-1003,"isRobot":true,"handList":[7,8,14,15,16,24,25,26,27,30,32,33,34],)" +
                           params(2) + R"(}],
    "lastAction":)" + last +
                           "}";
  return *Value::parseJson(text);
}

excel::Random& benchRandom() {
  static excel::Random rng{7};
  return rng;
}

void installServices() {
  aiModeSwitches() = AiModeSwitches{1, 0, 0};
  SeatServices s;
  s.roomWithHallAndRoom = [](std::int64_t hall, std::int64_t room) {
    excel::RoomRow r;
    r.hallId = hall;
    r.roomId = room;
    r.modeType = kGameSingleMode;
    r.gameType = 2;
    r.isSingle = true;
    return std::optional<excel::RoomRow>(r);
  };
  s.debugFlowOpen = [] { return false; };
  s.random = []() -> excel::Random& { return benchRandom(); };
  // Thresholds that keep the aims in play.
  s.qysCount = [](int, std::int64_t, bool) { return std::optional<int>(7); };
  s.qdzCount = [](int, std::int64_t) { return std::optional<int>(5); };
  s.pphCount = [](int, std::int64_t) { return std::optional<int>(4); };
  setSeatServices(std::move(s));
  OldDecisionServices d;
  d.random = []() -> excel::Random& { return benchRandom(); };
  d.showDrawLevelToast = [] { return false; };
  d.showDiscardLevelToast = [] { return false; };
  setOldDecisionServices(std::move(d));
}

KParamsData benchRow() { return *KParamsData::create(*Value::parseJson(kRow)); }

void BM_OldDecisionDiscard(benchmark::State& state) {
  installServices();
  auto seat = SeatData::create(seatTable(true));
  auto robot = seat->getPlayerCardsDataWithUid(-1001);
  KParamsData row = benchRow();
  row.aiLevel = 2;
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      const AiData::Ptr d = AiData::create(row);
      benchmark::DoNotOptimize(d->getDiscardCardData(*seat, robot, &row));
    }
  }
  resetOldDecisionServices();
  resetSeatServices();
}
BENCHMARK(BM_OldDecisionDiscard);

void BM_OldDecisionDraw(benchmark::State& state) {
  installServices();
  auto seat = SeatData::create(seatTable(false));
  auto robot = seat->getPlayerCardsDataWithUid(-1001);
  KParamsData row = benchRow();
  row.aiLevel = 2;
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) {
      const AiData::Ptr d = AiData::create(row);
      benchmark::DoNotOptimize(d->getDrawCardData(*seat, robot, &row));
    }
  }
  resetOldDecisionServices();
  resetSeatServices();
}
BENCHMARK(BM_OldDecisionDraw);

void BM_OldAdapterRobotTurn(benchmark::State& state) {
  installServices();
  auto seat = SeatData::create(seatTable(true));
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) benchmark::DoNotOptimize(SeatZnOldAdapter::getAiActionWithUid(*seat, -1001));
  }
  resetOldDecisionServices();
  resetSeatServices();
}
BENCHMARK(BM_OldAdapterRobotTurn);

}  // namespace
