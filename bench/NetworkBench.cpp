// The game socket's per-message work on the shipped schemas: encoding and framing, and reading a
// frame and decoding it, for the start of a four-player hand (the largest push of a hand) and for
// one action (the most frequent message).

#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "app/network/Framing.h"
#include "app/network/MessageSchemas.h"
#include "platform/sproto/SprotoHost.h"

namespace {

using mj::Value;

// Loaded on the first call and shared by the benchmarks here; the helpers below ask for it before
// their timed loops, so loading is never measured.
const std::shared_ptr<mj::MessageSchemas>& schemas() {
  static const auto s = mj::MessageSchemas::loadShipped();
  return s;
}

// Serves both as a message body of its own and as the two last actions inside the seat table. For
// uid 1000001 the next uids are 1000002 and 1000003.
Value action(std::int64_t uid, int number) {
  return Value::map({{"uid", uid},
                     {"action", 4},
                     {"cards", Value::list({17})},
                     {"fromUid", 0},
                     {"nextUids", Value::list({uid + 1, uid + 2})},
                     {"number", number},
                     {"isWaitWin", false}});
}

// A seat table of four players in the middle of a hand.
Value seatTable() {
  Value players = Value::list();
  Value cards = Value::list();
  for (int p = 0; p < 4; ++p) {
    const std::int64_t uid = 1000001 + p;
    players.push(Value::map({{"uid", uid},
                             {"nickname", "玩家" + std::to_string(p)},
                             {"icon", "head/" + std::to_string(p) + ".png"},
                             {"gold", 1234567 * (p + 1)},
                             {"lv", 12},
                             {"vipLevel", p},
                             {"ready", true},
                             {"isRobot", p == 3},
                             {"position", p + 1}}));
    Value hand = Value::list();
    // Tiles stay within 1 to 34: player 1's i = 10 gives 37 % 34 + 1 = 4. The step of 3 shares no
    // factor with 34, so the 13 tiles of one hand all differ.
    for (int i = 0; i < 13; ++i) hand.push(1 + (p * 7 + i * 3) % 34);
    Value out = Value::list();
    // Twelve discards per player, of which only the fourth (i == 3) has status 8 and the others 0.
    for (int i = 0; i < 12; ++i)
      out.push(Value::map({{"card", 1 + (p * 5 + i * 11) % 34}, {"status", i == 3 ? 8 : 0}}));
    Value pairs = Value::list();
    for (int m = 0; m < 2; ++m) {
      // Triplets of 3 and of 4, the same for every player: the table has the shape and size of a
      // real message but is not a possible deal.
      pairs.push(Value::map(
          {{"action", 7}, {"cards", Value::list({3 + m, 3 + m, 3 + m})}, {"uid", uid}, {"fromUid", uid + 1}}));
    }
    cards.push(Value::map({{"uid", uid},
                           {"ready", true},
                           {"handList", hand},
                           {"outList", out},
                           {"pairList", pairs},
                           {"chargeStatus", 0},
                           {"double", 0},
                           {"maxDouble", -1}}));
  }
  return Value::map(
      {{"bid", 1000001},
       {"status", 2},
       {"room", Value::map({{"hall", 102}, {"room", 10201}, {"base", 1000}, {"fee", 360}, {"actionTime", 15}})},
       {"gameId", 1700000123},
       {"players", players},
       {"playerCards", cards},
       {"lastAction", action(1000002, 41)},
       {"exLastAction", action(1000001, 40)},
       {"lastTime", 1700000456},
       {"needDeal", true}});
}

// The caller builds the body before this runs, so neither the time nor the allocation count
// includes making it.
void encodeAndFrame(benchmark::State& state, const char* name, const Value& body) {
  mj::sproto::Host host(schemas()->schema());
  std::string packed;
  std::string framed;
  bench::AllocReport report(state);
  for (auto _ : state) {
    // The frame is appended to its buffer, so without clearing it would grow each pass and spoil
    // the "bytes" figure. Keeping both strings outside the loop lets later passes reuse their
    // storage.
    packed.clear();
    framed.clear();
    const auto s = host.request(name, body, std::nullopt, packed);
    mj::net::appendFrame(packed, framed);
    benchmark::DoNotOptimize(s.ok());
    benchmark::DoNotOptimize(framed.data());
  }
  state.counters["bytes"] = static_cast<double>(framed.size());
}

// One host plays the server and encodes a single frame before the report starts; a second host,
// the client, then decodes that same frame again and again.
void readAndDecode(benchmark::State& state, const char* name, const Value& body) {
  mj::sproto::Host server(schemas()->schema());
  std::string packed;
  std::string framed;
  server.request(name, body, std::nullopt, packed);
  mj::net::appendFrame(packed, framed);
  mj::sproto::Host client(schemas()->schema());
  bench::AllocReport report(state);
  for (auto _ : state) {
    // Every pass reads from the start of the same buffer, so the loop relies on it still holding
    // its one whole frame.
    const mj::net::Frame frame = mj::net::nextFrame(framed);
    mj::sproto::Message m = client.dispatch(frame.body);
    benchmark::DoNotOptimize(m.body);
  }
  // The size of the whole frame as framed for the socket, not of the packed message alone.
  state.counters["bytes"] = static_cast<double>(framed.size());
}

void BM_Network_EncodeFrame_SeatStart4(benchmark::State& state) { encodeAndFrame(state, "on_seat_start", seatTable()); }
void BM_Network_ReadDecode_SeatStart4(benchmark::State& state) { readAndDecode(state, "on_seat_start", seatTable()); }
void BM_Network_EncodeFrame_Action(benchmark::State& state) {
  encodeAndFrame(state, "seat_action", action(1000001, 42));
}
void BM_Network_ReadDecode_Action(benchmark::State& state) {
  // The same body as in the encoding benchmark, but under the name of the message the client
  // receives.
  readAndDecode(state, "on_seat_last_action", action(1000001, 42));
}

BENCHMARK(BM_Network_EncodeFrame_SeatStart4);
BENCHMARK(BM_Network_ReadDecode_SeatStart4);
BENCHMARK(BM_Network_EncodeFrame_Action);
BENCHMARK(BM_Network_ReadDecode_Action);

}  // namespace
