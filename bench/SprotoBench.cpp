// Encode and decode, packing included, of a table-sized message: a seat of four players, each
// with 14 hand tiles, melds and discards.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"

namespace {

using namespace mj::sproto;

// The number after a field name is its wire tag, a star marks an array, and integer(2) is a
// decimal carried as an integer with two places, so a rate of 1.5 travels as 150. The field names
// must match the keys that seatValue() sets, since a value's fields are found by name.
// seat_restore answers with the same Seat type that the encode and decode benchmarks use directly.
constexpr const char* kSeatSchema = R"(
.package { type 0 : integer  session 1 : integer }
.Meld { kind 0 : integer  tiles 1 : *integer  fromSeat 2 : integer  tile 3 : integer }
.SeatPlayer {
  uid 0 : integer  seat 1 : integer  nickname 2 : string  gold 3 : integer
  hand 4 : *integer  melds 5 : *Meld  discards 6 : *integer  flowers 7 : *integer
  ting 8 : boolean  score 9 : integer  rate 10 : integer(2)
}
.Seat {
  tableId 0 : integer  round 1 : integer  banker 2 : integer  wall 3 : integer
  players 4 : *SeatPlayer  lastAction 5 : integer  actions 6 : *integer
}
seat_restore 30 { request { tableId 0 : integer } response Seat }
)";

// The text is parsed on the first call and the result is kept until the program ends, so parsing
// stays out of the loops and the Type references taken from the schema remain valid.
const std::shared_ptr<const Schema>& seatSchema() {
  static const auto schema = Schema::parse(kSeatSchema).schema;
  return schema;
}

mj::Value seatValue() {
  mj::Value players = mj::Value::list();
  for (int p = 0; p < 4; ++p) {
    mj::Value hand = mj::Value::list();
    // The remainder keeps tile numbers within 1 to 34: p = 1 and i = 9 give 34 % 34 = 0, so tile
    // 1. As 3 and 34 share no factor, the 14 tiles of one hand all differ.
    for (int i = 0; i < 14; ++i) hand.push(1 + (p * 7 + i * 3) % 34);
    mj::Value discards = mj::Value::list();
    for (int i = 0; i < 18; ++i) discards.push(1 + (p * 5 + i * 11) % 34);
    mj::Value melds = mj::Value::list();
    // For m = 1 this is a meld of kind 8 with three tiles 4. The giver is the next seat, and seat
    // 3 wraps round to seat 0.
    for (int m = 0; m < 2; ++m)
      melds.push(mj::Value::map({{"kind", 7 + m},
                                 {"tiles", mj::Value::list({3 + m, 3 + m, 3 + m})},
                                 {"fromSeat", (p + 1) % 4},
                                 {"tile", 3 + m}}));
    // Scores run -12, -4, 4, 12 and rates 0, 1.5, 3, 4.5, so negative and fractional numbers are
    // encoded too.
    players.push(mj::Value::map({{"uid", 10086 + p},
                                 {"seat", p},
                                 {"nickname", "玩家" + std::to_string(p)},
                                 {"gold", 1234567 * (p + 1)},
                                 {"hand", hand},
                                 {"melds", melds},
                                 {"discards", discards},
                                 {"flowers", mj::Value::list({35 + p})},
                                 {"ting", p % 2 == 0},
                                 {"score", -12 + p * 8},
                                 {"rate", 1.5 * p}}));
  }
  return mj::Value::map({{"tableId", 900001},
                         {"round", 3},
                         {"banker", 2},
                         {"wall", 57},
                         {"players", players},
                         {"lastAction", 4},
                         {"actions", mj::Value::list({4, 6, 7, 15})}});
}

void BM_SprotoEncodeSeat(benchmark::State& state) {
  const Schema& schema = *seatSchema();
  const Type& seat = *schema.findType("Seat");
  const mj::Value value = seatValue();
  // Both buffers outlive the rounds, so their storage can be reused and the allocation count is
  // not dominated by growing them anew.
  std::string raw;
  std::string packed;
  bench::AllocReport allocs(state);
  for (auto _ : state) {
    raw.clear();
    packed.clear();
    if (!schema.encode(seat, value, raw).ok()) state.SkipWithError("encode failed");
    pack(raw, packed);
    benchmark::DoNotOptimize(packed.data());
  }
  // Each round encodes the same value, so the last raw size stands for all of them. Throughput
  // counts the bytes before packing.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * raw.size()));
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
  state.counters["raw_bytes"] = static_cast<double>(raw.size());
}
BENCHMARK(BM_SprotoEncodeSeat);

void BM_SprotoDecodeSeat(benchmark::State& state) {
  const Schema& schema = *seatSchema();
  const Type& seat = *schema.findType("Seat");
  std::string raw;
  (void)schema.encode(seat, seatValue(), raw);
  // The packed input is made once, ahead of the loop; a round pays for unpacking, decoding and
  // destroying the decoded value.
  const std::string packed = pack(raw);
  std::string unpacked;
  bench::AllocReport allocs(state);
  for (auto _ : state) {
    unpacked.clear();
    if (!unpack(packed, unpacked).ok()) state.SkipWithError("unpack failed");
    DecodeResult d = schema.decode(seat, unpacked);
    if (!d.ok()) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(d.value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * raw.size()));
}
BENCHMARK(BM_SprotoDecodeSeat);

// The whole road of a seat restore: request out, response in through the host.
void BM_SprotoHostSeatRestore(benchmark::State& state) {
  Host client(seatSchema());
  // The server host only prepares the answer, before the timing. The request bytes in the loop are
  // never handed to it, so a round costs the client's side alone.
  Host server(seatSchema());
  std::string answer;
  (void)server.response("seat_restore", 1, seatValue(), answer);
  const mj::Value request = mj::Value::map({{"tableId", 900001}});
  std::string wire;
  std::int64_t session = 1;
  bench::AllocReport allocs(state);
  for (auto _ : state) {
    wire.clear();
    (void)client.request("seat_restore", request, session, wire);
    // The answer was packed for session 1; give every round that session.
    mj::sproto::Message m = client.dispatch(answer);
    if (m.kind != mj::sproto::Message::Kind::Response) state.SkipWithError(m.error.c_str());
    benchmark::DoNotOptimize(m.body);
  }
}
BENCHMARK(BM_SprotoHostSeatRestore);

}  // namespace
