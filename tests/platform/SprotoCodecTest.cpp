#include <gtest/gtest.h>

#include <random>

#include "platform/sproto/SprotoJson.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"

namespace mj::sproto {
namespace {

constexpr const char* kSchema = R"(
.Meld { kind 0 : integer  tiles 1 : *integer  from 2 : integer }
.Player {
  uid 0 : integer
  name 1 : string
  hand 2 : *integer
  melds 3 : *Meld
  ready 4 : boolean
  gold 6 : integer
  rate 7 : integer(2)
  avatar 9 : binary
  flags 10 : *boolean
  odds 11 : *double
  tags 12 : *string
  best 13 : Meld
  scores 14 : *integer(1)
}
.Table { players 0 : *Player(uid)  round 1 : integer  weight 2 : double }
.Node { value 0 : integer  child 1 : Node  kids 2 : *Node }
)";

std::shared_ptr<const Schema> schema() {
  static auto s = Schema::parse(kSchema).schema;
  return s;
}

const Type& type(const char* name) { return *schema()->findType(name); }

std::string encodeOk(const char* typeName, const Value& v) {
  std::string out;
  const Status s = schema()->encode(type(typeName), v, out);
  EXPECT_TRUE(s.ok()) << s.error;
  return out;
}

// A random player drawn from a seeded generator, covering every kind and the size classes of
// integers (inline, 32-bit data, 64-bit data, negative).
Value randomPlayer(std::mt19937_64& rng) {
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  auto anInt = [&]() -> std::int64_t {
    switch (pick(0, 3)) {
      case 0: return pick(0, 0x7ffe);
      case 1: return pick(INT32_MIN, INT32_MAX);
      case 2: return pick(INT64_MIN, INT64_MAX);
      default: return -pick(1, 100);
    }
  };
  Value p = Value::map({{"uid", pick(1, 1000000)}});
  if (pick(0, 1))
    p.set("name", std::string(static_cast<std::size_t>(pick(0, 40)), static_cast<char>('a' + pick(0, 25))));
  if (pick(0, 1)) {
    Value hand = Value::list();
    for (int i = 0, n = static_cast<int>(pick(0, 14)); i < n; ++i) hand.push(pick(0, 1) ? pick(1, 42) : anInt());
    p.set("hand", std::move(hand));
  }
  if (pick(0, 1)) {
    Value melds = Value::list();
    for (int i = 0, n = static_cast<int>(pick(0, 4)); i < n; ++i)
      melds.push(Value::map({{"kind", pick(6, 10)},
                             {"tiles", Value::list({pick(1, 34), pick(1, 34), pick(1, 34)})},
                             {"from", pick(0, 3)}}));
    p.set("melds", std::move(melds));
  }
  if (pick(0, 1)) p.set("ready", pick(0, 1) == 1);
  if (pick(0, 1)) p.set("gold", anInt());
  if (pick(0, 1)) p.set("rate", static_cast<double>(pick(-100000, 100000)) / 100.0);
  if (pick(0, 1)) {
    std::string bytes;
    for (int i = 0, n = static_cast<int>(pick(0, 20)); i < n; ++i) bytes.push_back(static_cast<char>(pick(0, 255)));
    p.set("avatar", bytes);
  }
  if (pick(0, 1)) p.set("flags", Value::list({pick(0, 1) == 1, pick(0, 1) == 1}));
  if (pick(0, 1)) p.set("odds", Value::list({static_cast<double>(pick(-1000, 1000)) / 8.0, 1e300, -0.1}));
  if (pick(0, 1)) p.set("tags", Value::list({"", "东风", std::string(300, 'x')}));
  if (pick(0, 1)) p.set("best", Value::map({{"kind", 7}}));
  if (pick(0, 1)) p.set("scores", Value::list({1.5, -2.5, 10}));
  return p;
}

TEST(SprotoCodec, RandomValuesSurviveEncodeAndDecode) {
  std::mt19937_64 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    Value table = Value::map({{"round", round}, {"weight", 0.25 * round}});
    Value players = Value::map();
    for (int i = 0; i < 4; ++i) {
      Value p = randomPlayer(rng);
      const std::string key = p["uid"].toString();
      players.set(key, std::move(p));
    }
    table.set("players", players);
    const std::string bytes = encodeOk("Table", table);
    const DecodeResult d = schema()->decode(type("Table"), bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.used, bytes.size());
    ASSERT_EQ(d.value, table) << "round " << round << "\n sent " << table.toJson() << "\n  got " << d.value.toJson();

    // And through the packing step.
    std::string unpacked;
    ASSERT_TRUE(unpack(pack(bytes), unpacked).ok());
    ASSERT_EQ(schema()->decode(type("Table"), unpacked).value, table);
  }
}

TEST(SprotoCodec, DecimalsRoundHalfAwayFromZero) {
  const struct {
    double in;
    std::int64_t sent;
  } cases[] = {{1.82, 182}, {-1.82, -182}, {0.005, 1}, {-0.005, -1}, {2.675, 268}, {0, 0}, {123456.78, 12345678}};
  for (const auto& c : cases) {
    const std::string scaled = encodeOk("Player", Value::map({{"rate", c.in}}));
    // Same bytes as the plain integer field would carry at tag 7, so compare through decode
    // of an integer(0) view: the raw value decoded from an identical schema without decimals.
    auto plain = Schema::parse(".P { rate 7 : integer }").schema;
    const DecodeResult d = plain->decode(*plain->findType("P"), scaled);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.value["rate"].asInt(), c.sent) << c.in;
  }
}

TEST(SprotoCodec, EncodeErrorsNameTheFieldAndLeaveTheOutputAlone) {
  const struct {
    const char* type;
    const char* json;
    const char* expected;
  } cases[] = {
      {"Player", R"({"uid": "12"})", "Player.uid: expects a number"},
      {"Player", R"({"uid": 1.5})", "Player.uid: expects an integer"},
      {"Player", R"({"uid": 1e30})", "Player.uid: value out of the integer range"},
      {"Player", R"({"name": 5})", "Player.name: expects a string"},
      {"Player", R"({"ready": 1})", "Player.ready: expects a boolean"},
      {"Player", R"({"hand": [1, 2, "x"]})", "Player.hand[2]: expects a number"},
      {"Player", R"({"hand": {"a": 1}})", "Player.hand: expects a list"},
      {"Player", R"({"melds": [{"kind": 1}, {"tiles": [1, true]}]})", "Player.melds[1].tiles[1]: expects a number"},
      {"Player", R"({"best": 3})", "Player.best: expects a map"},
      {"Player", R"({"rate": 1e17})", "Player.rate: value too large for integer(2)"},
      {"Player", R"({"rate": 1.5e300})", "Player.rate: value out of the integer range"},
      {"Table", R"({"players": {"9": {"name": "no uid"}}})",
       "Table.players[9]: map element without its key field 'uid'"},
      {"Table", R"({"players": [{"uid": 1}, {"name": "x"}]})",
       "Table.players[1]: map element without its key field 'uid'"},
      {"Table", R"([1, 2])", "Table: expects a map"},
  };
  for (const auto& c : cases) {
    std::string out = "prefix";
    const Status s = schema()->encode(type(c.type), *Value::parseJson(c.json), out);
    EXPECT_FALSE(s.ok()) << c.json;
    EXPECT_EQ(s.error, c.expected) << c.json;
    EXPECT_EQ(out, "prefix") << "a failed encode must not leave bytes behind";
  }
}

TEST(SprotoCodec, MapsEncodeFromListsAndDecodeKeyedByTheKeyField) {
  const Value asList = *Value::parseJson(R"({"players": [{"uid": 7, "name": "a"}, {"uid": 3}]})");
  const DecodeResult d = schema()->decode(type("Table"), encodeOk("Table", asList));
  ASSERT_TRUE(d.ok()) << d.error;
  EXPECT_EQ(d.value, *Value::parseJson(R"({"players": {"7": {"uid": 7, "name": "a"}, "3": {"uid": 3}}})"));
}

TEST(SprotoCodec, UnknownKeysAreIgnoredAndUnknownTagsSkipped) {
  auto newer =
      Schema::parse(".P { a 0 : integer  extra 1 : *string  deep 2 : P  b 5 : string  far 900 : integer }").schema;
  auto older = Schema::parse(".P { a 0 : integer  b 5 : string }").schema;
  const Value sent = *Value::parseJson(
      R"({"a": 1, "extra": ["x", "y"], "deep": {"a": 2}, "b": "kept", "far": 99999, "notInSchema": 1})");
  std::string bytes;
  ASSERT_TRUE(newer->encode(*newer->findType("P"), sent, bytes).ok());
  const DecodeResult d = older->decode(*older->findType("P"), bytes);
  ASSERT_TRUE(d.ok()) << d.error;
  EXPECT_EQ(d.value, *Value::parseJson(R"({"a": 1, "b": "kept"})"));
  EXPECT_EQ(d.used, bytes.size());
}

TEST(SprotoCodec, EveryTruncationOfAMessageIsRefused) {
  std::mt19937_64 rng(7);
  Value p = randomPlayer(rng);
  p.set("name", "long enough name");
  p.set("melds", Value::list({Value::map({{"kind", 6}, {"tiles", Value::list({1, 2, 3})}})}));
  const std::string bytes = encodeOk("Player", p);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const DecodeResult d = schema()->decode(type("Player"), std::string_view(bytes).substr(0, n));
    EXPECT_FALSE(d.ok()) << "prefix of " << n << " of " << bytes.size() << " bytes";
  }
}

std::string hexBytes(const char* hex) {
  std::string out;
  EXPECT_TRUE(hexDecode(hex, out)) << hex;
  return out;
}

TEST(SprotoCodec, HostileBytesGiveErrorsNotReads) {
  // Tags of Player: uid 0, name 1, hand 2, melds 3, ready 4, gold 6, rate 7, odds 11, best 13.
  const struct {
    const char* hex;
    const char* expected;
  } cases[] = {
      {"01", "truncated struct header"},
      {"ffff0000", "truncated field list"},
      {"0100", "truncated field list"},
      {"0100 0000", "truncated data part"},
      {"0100 0000 0500 0000 0102", "data part longer than the message"},
      {"0100 0000 ffffffff", "data part longer than the message"},
      {"0100 0000 0300 0000 010203", "uid: integer of 3 bytes"},
      {"0200 0100 0400", "name: inline value for a field that needs a data part"},
      {"0200 0700 0000 0100 0000 01", "ready: boolean sent as a data part"},
      {"0200 0300 0200", "hand: array sent as an inline value"},
      {"0200 0300 0000 0500 0000 0501020304", "hand: integer array element of 5 bytes"},
      {"0200 0300 0000 0600 0000 040102030405", "hand: integer array length is not a whole number"},
      {"0200 0500 0000 0300 0000 010000", "melds[0]: truncated length"},
      {"0200 0500 0000 0800 0000 ff00000000000000", "melds[0]: element longer than the array"},
      {"0200 0500 0000 0400 0000 00000000", "melds[0]: truncated struct header"},
      {"0200 1500 0000 0400 0000 01020304", "odds: double array element of 1 bytes"},
      {"0200 1500 0000 0800 0000 0801020304050607", "odds: double array length is not a whole number"},
      {"0200 1900 0000 0300 0000 010000", "best: truncated field list"},
  };
  for (const auto& c : cases) {
    std::string hex = c.hex;
    std::erase(hex, ' ');
    const DecodeResult d = schema()->decode(type("Player"), hexBytes(hex.c_str()));
    EXPECT_FALSE(d.ok()) << c.hex;
    EXPECT_NE(d.error.find(c.expected), std::string::npos) << c.hex << "\n  error: " << d.error;
    EXPECT_TRUE(d.value.isAbsent()) << "no half-decoded value";
  }
}

// Node nested `depth` times through its `child` field.
std::string nestedNodes(int depth) {
  std::string bytes = hexBytes("01000400");  // { value = 1 }
  for (int i = 0; i < depth; ++i) {
    std::string outer = hexBytes("02000400") + std::string("\0\0", 2);  // value = 1, child in data
    const auto n = static_cast<std::uint32_t>(bytes.size());
    outer += std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                         static_cast<char>(n >> 24)};
    bytes = outer + bytes;
  }
  return bytes;
}

TEST(SprotoCodec, NestingIsBoundedOnBothSides) {
  Limits limits;
  limits.maxDepth = 10;
  EXPECT_TRUE(schema()->decode(type("Node"), nestedNodes(10), limits).ok());
  const DecodeResult deep = schema()->decode(type("Node"), nestedNodes(11), limits);
  EXPECT_FALSE(deep.ok());
  EXPECT_NE(deep.error.find("nested deeper than 10"), std::string::npos) << deep.error;
  // The default limit stops a hostile stack of thousands of levels.
  EXPECT_FALSE(schema()->decode(type("Node"), nestedNodes(5000)).ok());

  Value v = Value::map({{"value", 1}});
  for (int i = 0; i < 11; ++i) v = Value::map({{"child", v}});
  std::string out;
  EXPECT_FALSE(schema()->encode(type("Node"), v, out, limits).ok());
  EXPECT_TRUE(out.empty());
}

TEST(SprotoCodec, MessageSizeIsBounded) {
  Limits limits;
  limits.maxMessageSize = 64;
  const Value big = Value::map({{"name", std::string(100, 'x')}});
  std::string out;
  const Status s = schema()->encode(type("Player"), big, out, limits);
  EXPECT_FALSE(s.ok());
  EXPECT_TRUE(out.empty());
  const std::string bytes = encodeOk("Player", big);
  EXPECT_FALSE(schema()->decode(type("Player"), bytes, limits).ok());
  EXPECT_TRUE(schema()->decode(type("Player"), bytes).ok());
}

TEST(SprotoCodec, AbsentTopLevelValueIsAnEmptyStruct) {
  EXPECT_EQ(hexEncode(encodeOk("Player", Value())), "0000");
  const DecodeResult d = schema()->decode(type("Player"), hexBytes("0000"));
  ASSERT_TRUE(d.ok());
  EXPECT_TRUE(d.value.isMap());
  EXPECT_TRUE(d.value.empty());
}

TEST(SprotoPack, RandomBytesSurvivePackAndUnpack) {
  std::mt19937 rng(99);
  for (int round = 0; round < 500; ++round) {
    std::string raw(static_cast<std::size_t>(rng() % 3000), '\0');
    const unsigned density = rng() % 9;  // how many bytes in 8 are non-zero, roughly
    for (auto& c : raw) c = (rng() % 8 < density) ? static_cast<char>(1 + rng() % 255) : '\0';
    std::string back;
    ASSERT_TRUE(unpack(pack(raw), back).ok());
    ASSERT_EQ(back.size(), (raw.size() + 7) / 8 * 8);
    ASSERT_EQ(back.substr(0, raw.size()), raw) << "round " << round;
  }
}

TEST(SprotoPack, TruncatedOrOversizedInputIsRefused) {
  std::string raw(4000, '\x11');
  raw[17] = 0;
  const std::string packed = pack(raw);
  for (std::size_t n = 1; n < packed.size(); n += 37) {
    std::string out = "keep";
    const Status s = unpack(std::string_view(packed).substr(0, n), out);
    // A cut that falls exactly between groups unpacks to a shorter message; any other is refused.
    if (s.ok()) {
      EXPECT_EQ(out.substr(4), raw.substr(0, out.size() - 4)) << n;
    } else {
      EXPECT_EQ(out, "keep") << n;
    }
  }
  std::string out = "keep";
  EXPECT_FALSE(unpack(packed.substr(0, 5), out).ok());
  EXPECT_EQ(out, "keep");
  EXPECT_FALSE(unpack(hexBytes("ff"), out).ok());
  EXPECT_FALSE(unpack(hexBytes("ff00010203"), out).ok());
  EXPECT_FALSE(unpack(hexBytes("0f0102"), out).ok());
  const Status tooBig = unpack(packed, out, 1000);
  EXPECT_FALSE(tooBig.ok());
  EXPECT_NE(tooBig.error.find("larger than 1000"), std::string::npos);
  EXPECT_EQ(out, "keep");
  // Zero groups are the cheapest way to blow up a message: 1000 mask bytes, 8000 bytes out.
  EXPECT_FALSE(unpack(std::string(1000, '\0'), out, 4096).ok());
}

}  // namespace
}  // namespace mj::sproto
