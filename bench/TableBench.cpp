// The table model's hot road: one discard applied to a four-player table (every player's
// options recomputed, waits and ting tests included), then its claims settled and the winning
// claim applied.

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatServices.h"

namespace {

// The last action has number 4, so the discard that follows is number 5 and the answer to it
// number 6. The banker holds 14 tiles and the others 13, as the banker is the one about to
// discard.
mj::Value seatTable() {
  // A (banker) discards the 5 of characters: B may draw or chow, C may pung, D waits on 5 and 8.
  return *mj::Value::parseJson(R"({"bid":-1000,"status":2,"gameId":3,"room":{"hall":102,"room":10201},
    "players":[{"uid":-1000,"gold":1000},{"uid":-1001,"gold":1000},{"uid":-1002,"gold":1000},{"uid":-1003,"gold":1000}],
    "playerCards":[{"uid":-1000,"handList":[1,2,3,5,11,12,13,20,21,22,28,29,30,31]},
                   {"uid":-1001,"handList":[4,6,14,15,16,23,24,25,32,32,33,33,34]},
                   {"uid":-1002,"handList":[5,5,10,10,17,18,26,27,30,31,34,34,19]},
                   {"uid":-1003,"handList":[6,7,14,15,16,23,24,25,28,28,28,9,9]}],
    "lastAction":{"uid":-1000,"action":2,"cards":[5],"fromUid":-1003,"number":4}})");
}

// The room row repeats whatever ids it is asked for, so the lookup cannot fail. The services are
// global: each benchmark installs them before its first SeatData::create and resets them after its
// loop.
void installServices() {
  mj::SeatServices s;
  s.roomWithHallAndRoom = [](std::int64_t hall, std::int64_t room) {
    mj::excel::RoomRow r;
    r.hallId = hall;
    r.roomId = room;
    r.modeType = mj::kGameSingleMode;
    r.gameType = 2;
    r.isSingle = true;
    return std::optional<mj::excel::RoomRow>(r);
  };
  s.debugFlowOpen = [] { return false; };
  mj::setSeatServices(std::move(s));
}

void BM_TableDiscardAndClaims(benchmark::State& state) {
  installServices();
  const mj::Value table = seatTable();
  // Warm the shared tables (tile catalogue, decomposition) outside the measurement.
  benchmark::DoNotOptimize(mj::SeatData::create(table));
  const auto five = *mj::CardData::create(5);
  std::int64_t applied = 0;
  bench::AllocReport report(state);
  for (auto _ : state) {
    // Applying actions changes the seat, so each round needs a fresh one. Building it, and
    // destroying it at the end of the round, happen with the clock stopped.
    state.PauseTiming();
    auto seat = mj::SeatData::create(table);
    state.ResumeTiming();
    auto discard = mj::SeatActionData::createWillDiscard(*seat, -1000, five);
    discard->setNumber(5);
    applied += seat->immediateActionData(discard);
    // The three other players answer in turn: -1001 wants to draw, -1002 to pung, and -1003 passes
    // up its win. Only the result of the last call is used, since the claims can be settled once
    // all three have answered.
    seat->competeAction(mj::SeatActionData::createWillDraw(*seat, -1001, std::nullopt));
    auto pung = mj::SeatActionData::createWillPeng(*seat, -1002, seat->getPlayerCardsDataWithUid(-1002)->getPeng(five));
    seat->competeAction(pung);
    auto answer = seat->competeAction(mj::SeatActionData::createWillPass(*seat, -1003));
    if (answer) {
      answer->setNumber(6);
      applied += seat->immediateActionData(answer);
    }
    benchmark::DoNotOptimize(seat->getPlayerCardsDataWithUid(-1002)->getEnableDiscard());
    state.PauseTiming();
    seat.reset();
    state.ResumeTiming();
  }
  // Each round should add 2, one for the discard and one for the winning claim, so 1000 rounds
  // must give 2000. A refused action or a missing answer leaves the sum short.
  if (applied != 2 * static_cast<std::int64_t>(state.iterations())) state.SkipWithError("an action was refused");
  mj::resetSeatServices();
}
BENCHMARK(BM_TableDiscardAndClaims);

void BM_TableBuildFromSeatTable(benchmark::State& state) {
  installServices();
  const mj::Value table = seatTable();
  benchmark::DoNotOptimize(mj::SeatData::create(table));
  bench::AllocReport report(state);
  // The temporary seat dies at the end of the statement, so this time covers destroying the table
  // as well as building it.
  for (auto _ : state) benchmark::DoNotOptimize(mj::SeatData::create(table));
  mj::resetSeatServices();
}
BENCHMARK(BM_TableBuildFromSeatTable);

}  // namespace
