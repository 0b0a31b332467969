// Smart play at a four-player table: a robot's discard decision after its draw (its open
// operations, the ready and discard handlers, the evaluation of its hand against the other
// players' views) and a smart draw (the allowed wall tiles, the evaluation of every distinct wall
// tile, the level picked by the K row). The robot plays the good level, which looks at the other
// players for both; the decision logs are off, as in a release build.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "ZnBenchEngine.h"
#include "app/GameApp.h"
#include "app/configs/GameModeConfig.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"

namespace {

using namespace mj;
using namespace mj::zn;

const char* kRow =
    R"({"k":0,"bestDrawWeight":30,"goodDrawWeight":30,"normalDrawWeight":20,"badDrawWeight":10,"randomDrawWeight":10,)"
    R"("notBeChowWin":1,"evSectionList":[{"min":60,"max":100000},{"min":30,"max":60},{"min":0,"max":30},)"
    R"({"min":-100000,"max":0}]})";

std::string params(int level) {
  return std::string(R"("znParams":{"k":0,"level":)") + std::to_string(level) + R"(,"normalKPlayer":)" + kRow +
         R"(,"tingKPlayer":)" + kRow + "}";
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
                           params(4) + R"(},
                   {"uid":-1001,)" +
                           r1 + params(2) + R"(},
                   {"uid":-1002,"handList":[4,10,10,17,18,19,22,22,27,29,29,30,34],)" +
                           params(3) + R"(},
                   {"uid":-1003,"handList":[7,8,14,15,16,24,25,26,27,30,32,33,34],)" +
                           params(2) + R"(}],
    "lastAction":)" + last +
                           "}";
  return *Value::parseJson(text);
}

void installServices() {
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
  setSeatServices(std::move(s));
}

void BM_ZnRobotDiscardDecision(benchmark::State& state) {
  installServices();
  auto engine = makeBenchEngine();
  auto seat = SeatData::create(seatTable(true));
  auto& robot = *seat->getPlayerCardsDataWithUid(-1001);
  auto data = util_zn_game::getZnData(*engine, *seat, robot);
  // The tables, the wall and the hands' waits are read once, as during a hand.
  const auto first = data->getZnOperate(seat.get(), &robot);
  if (!first || first->status != OPERATE_STATUS::POP_CARD) state.SkipWithError("the robot makes no discard");
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(data->getZnOperate(seat.get(), &robot));
}
BENCHMARK(BM_ZnRobotDiscardDecision);

void BM_ZnSmartDraw(benchmark::State& state) {
  installServices();
  auto engine = makeBenchEngine();
  auto seat = SeatData::create(seatTable(false));
  auto& robot = *seat->getPlayerCardsDataWithUid(-1001);
  auto data = util_zn_game::getZnData(*engine, *seat, robot);
  data->updateStatus(*seat, robot);
  if (data->getZnDrawCard(*seat, robot) == 0) state.SkipWithError("the robot draws no tile");
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(data->getZnDrawCard(*seat, robot));
}
BENCHMARK(BM_ZnSmartDraw);

}  // namespace
