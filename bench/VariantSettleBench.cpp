// The settlement of a hand in each rule family: a GuoBiao win with its fans, doubles and
// capped payers; a RaVarav self-drawn win paid at once and the hand's end settlement over its
// payments; a GuiYang win with chickens, beans and merged rows.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatLocalSettleData.h"
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatLocalSettleData.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"

namespace {

// Replaces the shared seat services with stubs, so no room table has to be loaded. Each room
// lookup succeeds and echoes the ids it was asked for; the rule family comes from gameType alone,
// not from the hall. The argument must therefore fit the seat class the caller builds next.
// Callers install before creating the seat and reset after the loop.
void installServices(int gameType) {
  mj::SeatServices s;
  // gameType is captured by value because the stored callback runs after this function has
  // returned.
  s.roomWithHallAndRoom = [gameType](std::int64_t hall, std::int64_t room) {
    mj::excel::RoomRow r;
    r.hallId = hall;
    r.roomId = room;
    r.modeType = mj::kGameSingleMode;
    r.gameType = gameType;
    r.isSingle = true;
    r.base = 10;
    return std::optional<mj::excel::RoomRow>(r);
  };
  s.debugFlowOpen = [] { return false; };
  s.debugDeltaGold = [] { return std::optional<std::int64_t>(); };
  mj::setSeatServices(std::move(s));
}

// The text must be valid JSON: the parse result is dereferenced without a check, which suits the
// fixed literals here.
mj::Value json(const char* text) { return *mj::Value::parseJson(text); }

// The seat is built once, outside the loop, so only the settlement is timed. Both winners stand in
// huList, with 16 and 8 points, and both name the same payer, -1000, who holds 120 gold against
// 1000 at the other seats.
void BM_GuoBiaoWinSettlement(benchmark::State& state) {
  installServices(2);
  // Two winners on one discard, the discarder short of gold.
  auto seat = mj::SeatData::createAs<mj::DaZhongSeatData>(
      json(R"({"bid":-1000,"status":3,"gameId":3,"room":{"hall":102,"room":10201},
    "players":[{"uid":-1000,"gold":120},{"uid":-1001,"gold":1000},{"uid":-1002,"gold":1000},{"uid":-1003,"gold":1000}],
    "playerCards":[{"uid":-1000,"handList":[4,5,6,14,15,16,23,24,25,30,30,31,31],"double":1},
                   {"uid":-1001,"handList":[1,2,3,11,12,13,20,21,22,28,28,29,29]},
                   {"uid":-1002,"handList":[7,8,9,17,18,10,26,27,19,32,32,33,33]},
                   {"uid":-1003,"handList":[1,2,3,4,5,6,7,8,9,34,34,34,28]}],
    "lastAction":{"action":11,"cards":[5],"fromUid":-1000,"number":9,
                  "huList":[{"uid":-1001,"allPoint":16,"points":[37,72]},{"uid":-1003,"allPoint":8,"points":[52]}]}})"));
  if (!seat) {
    // SkipWithError only marks the run as failed; the return is what keeps the null seat from
    // being used below.
    state.SkipWithError("table refused");
    return;
  }
  // One settlement ahead of the report and the loop keeps any first-use cost out of the
  // measurement.
  benchmark::DoNotOptimize(mj::GuoBiaoSeatLocalSettleData::createWithSeatData(seat.get()));
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(mj::GuoBiaoSeatLocalSettleData::createWithSeatData(seat.get()));
  mj::resetSeatServices();
}
BENCHMARK(BM_GuoBiaoWinSettlement);

// The seat already records one payment: three players give 20 each and -1002 receives 60, so the
// deltas sum to zero. The new win belongs to -1001 and is passed separately.
void BM_RaVaravWinPaymentsAndEndSettlement(benchmark::State& state) {
  installServices(3);
  auto seat = mj::SeatData::createAs<mj::XueLiuChengHeSeatData>(
      json(R"({"bid":-1000,"status":2,"gameId":3,"room":{"hall":103,"room":10301},
    "players":[{"uid":-1000,"gold":150},{"uid":-1001,"gold":1000},{"uid":-1002,"gold":1000},{"uid":-1003,"gold":1000}],
    "playerCards":[{"uid":-1000,"lack":3},{"uid":-1001,"lack":3},{"uid":-1002,"lack":3},{"uid":-1003,"lack":3}],
    "realTimeSettles":[{"uid":-1002,"action":10,"allPoint":2,"settles":[{"uid":-1000,"status":-1,"deltaGold":-20},
       {"uid":-1001,"status":-1,"deltaGold":-20},{"uid":-1003,"status":-1,"deltaGold":-20},{"uid":-1002,"status":1,"deltaGold":60}]}]})"));
  // Point 1105 is listed twice, so the input includes a repeated point.
  auto win = mj::SeatActionData::create(json(
      R"({"uid":-1001,"action":12,"cards":[5],"hu":{"uid":-1001,"action":12,"allPoint":16,"points":[1012,1101,1105,1105]}})"));
  // Both objects are dereferenced in the loop, so either one missing ends the run.
  if (!seat || !win) {
    state.SkipWithError("table refused");
    return;
  }
  bench::AllocReport report(state);
  // The reported time is the sum of both settlements. The new payments are not handed to the
  // second call, which receives only the seat.
  for (auto _ : state) {
    auto payments = mj::RaVaravRealTimeSettleData::createWinWithSeatData(*seat, *win);
    // This needs at least one payment, with an entry for -1000, who is not the winner; the name
    // lookup is timed too.
    benchmark::DoNotOptimize(payments.front()->getSettlePlayerDataWithUid(-1000)->getPointName());
    benchmark::DoNotOptimize(mj::RaVaravSeatLocalSettleData::createWithSeatData(seat.get()));
  }
  mj::resetSeatServices();
}
BENCHMARK(BM_RaVaravWinPaymentsAndEndSettlement);

// Player -1002 wins on the 5 from -1001: it fills 4 and 6 to a run beside 7-8-9, three 17s, three
// 26s and a pair of 18s, 14 tiles in all. The same 5 is also zhuoJiCardId.
void BM_GuiYangWinSettlement(benchmark::State& state) {
  installServices(5);
  auto seat = mj::SeatData::createAs<mj::GuiYangZhuoJiSeatData>(
      json(R"({"bid":-1000,"status":3,"gameId":3,"room":{"hall":105,"room":10501},
    "zhuoJiCardId":5,"isDiscardCFJ":true,
    "players":[{"uid":-1000,"gold":1000},{"uid":-1001,"gold":1000},{"uid":-1002,"gold":1000},{"uid":-1003,"gold":1000}],
    "playerCards":[{"uid":-1000,"isJiaoZui":true,"outList":[{"card":10,"status":72}],"handList":[1,1,1,2,2,2,3,3,3,19,19,20,21]},
                   {"uid":-1001,"isJiaoZui":true,"isHasCFJ":true,"cfjFromUid":-1000,"pairList":[{"action":7,"cards":[10]}],
                    "outList":[{"card":5,"status":32}],"handList":[11,12,13,14,15,16,23,24,25,27],
                    "gangPairArr":[{"action":10,"cards":[4]}]},
                   {"uid":-1002,"isJiaoZui":true,"handList":[4,6,7,8,9,17,17,17,26,26,26,18,18]},
                   {"uid":-1003,"isJiaoZui":true,"handList":[1,7,8,9,12,13,14,20,21,22,24,25,26]}],
    "lastAction":{"uid":-1002,"action":11,"cards":[5],"fromUid":-1001,"number":6,
                  "hu":{"uid":-1002,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}}})"));
  if (!seat) {
    state.SkipWithError("table refused");
    return;
  }
  bench::AllocReport report(state);
  for (auto _ : state) benchmark::DoNotOptimize(mj::GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(seat.get()));
  mj::resetSeatServices();
}
BENCHMARK(BM_GuiYangWinSettlement);

}  // namespace
