// Every case of the reference byte vectors, both ways: our encoder must produce the published
// bytes, and our decoder must read them back to the same value.

#include <gtest/gtest.h>

#include "platform/TestData.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoJson.h"
#include "platform/sproto/SprotoPack.h"
#include "platform/sproto/SprotoSchema.h"

namespace mj::sproto {
namespace {

// The vectors were written from a language whose empty table is both an empty list and an
// empty map, so an empty map in the expectation matches an empty list.
bool sameValue(const Value& expected, const Value& actual) {
  if (expected.isMap() && expected.empty() && actual.isList() && actual.empty()) return true;
  if (expected.isMap()) {
    if (!actual.isMap() || actual.size() != expected.size()) return false;
    for (const auto& [k, v] : expected.entries())
      if (!actual.has(k) || !sameValue(v, actual[k])) return false;
    return true;
  }
  if (expected.isList()) {
    if (!actual.isList() || actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!sameValue(expected[i], actual[i])) return false;
    return true;
  }
  return expected == actual;
}

std::string unhex(const std::string& hex) {
  std::string out;
  EXPECT_TRUE(hexDecode(hex, out)) << hex;
  return out;
}

class SprotoWire : public ::testing::Test {
 protected:
  void SetUp() override {
    auto parsed = Value::parseJson(testdata::readFile(testdata::dataDir() / "sproto-wire.json"));
    ASSERT_TRUE(parsed) << "vectors file missing or not JSON";
    vectors_ = *parsed;
    auto schema = Schema::parse(vectors_["schema"].str());
    ASSERT_TRUE(schema.schema) << schema.error;
    schema_ = schema.schema;
  }

  Value vectors_;
  std::shared_ptr<const Schema> schema_;
};

TEST_F(SprotoWire, EveryStructCaseEncodesAndDecodesByteForByte) {
  ASSERT_GE(vectors_["structs"].size(), 20u);
  for (const Value& c : vectors_["structs"].items()) {
    SCOPED_TRACE(c["name"].str());
    const Type* type = schema_->findType(c["type"].str());
    ASSERT_NE(type, nullptr);
    Value input;
    ASSERT_TRUE(fromJsonForm(*schema_, *type, c["value"], input).ok());

    std::string encoded;
    const Status s = schema_->encode(*type, input, encoded);
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(hexEncode(encoded), c["encoded"].str());
    EXPECT_EQ(hexEncode(pack(encoded)), c["packed"].str());

    // Reading the reference bytes, unpacked and straight.
    std::string unpacked;
    ASSERT_TRUE(unpack(unhex(c["packed"].str()), unpacked).ok());
    const std::string reference = unhex(c["encoded"].str());
    ASSERT_GE(unpacked.size(), reference.size());
    EXPECT_EQ(unpacked.substr(0, reference.size()), reference);
    EXPECT_EQ(unpacked.find_first_not_of('\0', reference.size()), std::string::npos) << "padding must be zeros";

    for (const std::string& bytes : {reference, unpacked}) {
      DecodeResult d = schema_->decode(*type, bytes);
      ASSERT_TRUE(d.ok()) << d.error;
      EXPECT_EQ(d.used, reference.size());
      const Value json = toJsonForm(*schema_, *type, d.value);
      EXPECT_TRUE(sameValue(c["value"], json)) << "expected " << c["value"].toJson() << "\n     got " << json.toJson();
    }
  }
}

TEST_F(SprotoWire, EveryPackCaseMatchesBothWays) {
  ASSERT_GE(vectors_["pack"].size(), 7u);
  for (const Value& c : vectors_["pack"].items()) {
    SCOPED_TRACE(c["name"].str());
    const std::string raw = unhex(c["raw"].str());
    EXPECT_EQ(hexEncode(pack(raw)), c["packed"].str());
    std::string back;
    ASSERT_TRUE(unpack(unhex(c["packed"].str()), back).ok());
    std::string padded = raw;
    padded.resize((raw.size() + 7) / 8 * 8, '\0');
    EXPECT_EQ(hexEncode(back), hexEncode(padded));
  }
}

TEST_F(SprotoWire, EveryRpcCaseMatchesSenderAndReceiver) {
  ASSERT_GE(vectors_["rpc"].size(), 5u);
  for (const Value& c : vectors_["rpc"].items()) {
    SCOPED_TRACE(c["name"].str());
    const std::string proto = c["proto"].str();
    const std::optional<std::int64_t> session =
        c["session"].isInt() ? std::optional<std::int64_t>(c["session"].asInt()) : std::nullopt;
    Host client(schema_);
    Host server(schema_);
    ASSERT_TRUE(client.valid()) << client.error();

    if (c.has("request")) {
      std::string wire;
      const Status s = client.request(proto, c["request"], session, wire);
      ASSERT_TRUE(s.ok()) << s.error;
      EXPECT_EQ(hexEncode(wire), c["wire"].str());
      EXPECT_EQ(client.waitingSessions(), session ? 1u : 0u);

      const Message m = server.dispatch(unhex(c["wire"].str()));
      ASSERT_EQ(m.kind, Message::Kind::Request) << m.error;
      EXPECT_EQ(m.name, proto);
      EXPECT_EQ(m.session, session);
      EXPECT_TRUE(sameValue(c["request"], m.body)) << m.body.toJson();
    } else {
      ASSERT_TRUE(session);
      std::string wire;
      const Status s = server.response(proto, *session, c["response"], wire);
      ASSERT_TRUE(s.ok()) << s.error;
      EXPECT_EQ(hexEncode(wire), c["wire"].str());

      std::string requestWire;
      ASSERT_TRUE(client.request(proto, Value::map(), session, requestWire).ok());
      const Message m = client.dispatch(unhex(c["wire"].str()));
      ASSERT_EQ(m.kind, Message::Kind::Response) << m.error;
      EXPECT_EQ(m.name, proto);
      EXPECT_EQ(m.session, session);
      EXPECT_TRUE(sameValue(c["response"], m.body)) << m.body.toJson();
      EXPECT_EQ(client.waitingSessions(), 0u) << "a response consumes its session";
    }
  }
}

}  // namespace
}  // namespace mj::sproto
