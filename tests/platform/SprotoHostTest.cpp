#include <gtest/gtest.h>

#include "platform/sproto/SprotoHost.h"
#include "platform/sproto/SprotoJson.h"
#include "platform/sproto/SprotoPack.h"

namespace mj::sproto {
namespace {

constexpr const char* kHostSchema = R"(
.package { type 0 : integer  session 1 : integer }
login 1 {
  request { uid 0 : integer  token 1 : string }
  response { code 0 : integer  msg 1 : string }
}
keepalive 2 {}
on_chat 3 { request { text 0 : string } }
)";

std::shared_ptr<const Schema> parse(const char* text) {
  auto r = Schema::parse(text);
  EXPECT_TRUE(r.schema) << r.error;
  return r.schema;
}

TEST(SprotoHost, RequestAndResponseMakeTheRoundTrip) {
  auto schema = parse(kHostSchema);
  Host client(schema);
  Host server(schema);

  std::string wire;
  ASSERT_TRUE(client.request("login", Value::map({{"uid", 42}, {"token", "t0k"}}), 5, wire).ok());
  const Message req = server.dispatch(wire);
  ASSERT_EQ(req.kind, Message::Kind::Request) << req.error;
  EXPECT_EQ(req.name, "login");
  EXPECT_EQ(req.session, 5);
  EXPECT_EQ(req.body, Value::map({{"uid", 42}, {"token", "t0k"}}));

  std::string answer;
  ASSERT_TRUE(server.response("login", 5, Value::map({{"code", 200}, {"msg", "好"}}), answer).ok());
  const Message resp = client.dispatch(answer);
  ASSERT_EQ(resp.kind, Message::Kind::Response) << resp.error;
  EXPECT_EQ(resp.name, "login");
  EXPECT_EQ(resp.session, 5);
  EXPECT_EQ(resp.body, Value::map({{"code", 200}, {"msg", "好"}}));

  // The session is spent: the same answer again is refused.
  const Message again = client.dispatch(answer);
  EXPECT_EQ(again.kind, Message::Kind::Error);
  EXPECT_NE(again.error.find("unknown session 5"), std::string::npos) << again.error;
}

TEST(SprotoHost, PushesHaveNoSessionAndRequestsWithoutFieldsDecodeEmpty) {
  auto schema = parse(kHostSchema);
  Host client(schema);
  Host server(schema);
  std::string push;
  ASSERT_TRUE(server.request("on_chat", Value::map({{"text", "hi"}}), std::nullopt, push).ok());
  EXPECT_EQ(server.waitingSessions(), 0u);
  Message m = client.dispatch(push);
  ASSERT_EQ(m.kind, Message::Kind::Request) << m.error;
  EXPECT_EQ(m.name, "on_chat");
  EXPECT_FALSE(m.session);
  EXPECT_EQ(m.body["text"], Value("hi"));

  // A request whose fields were not given sends the header alone and reads as no fields.
  std::string bare;
  ASSERT_TRUE(server.request("on_chat", Value(), std::nullopt, bare).ok());
  m = client.dispatch(bare);
  ASSERT_EQ(m.kind, Message::Kind::Request) << m.error;
  EXPECT_TRUE(m.body.isMap());
  EXPECT_TRUE(m.body.empty());
}

std::string packedHex(std::string rawHex) {
  std::erase(rawHex, ' ');
  std::string raw;
  EXPECT_TRUE(hexDecode(rawHex, raw)) << rawHex;
  return pack(raw);
}

TEST(SprotoHost, BadMessagesAreErrorsNotCrashes) {
  auto schema = parse(kHostSchema);
  const struct {
    std::string packed;
    const char* expected;
  } cases[] = {
      {std::string("\xff\x05\x01", 3), "truncated packed run"},
      {packedHex("01"), "header: package.type: integer of 0 bytes"},
      {packedHex("01001e00"), "unknown protocol tag 14"},
      {packedHex("0100 0100"), "neither a type nor a session"},
      {packedHex("02000100 1400"), "response to unknown session 9"},
      {packedHex("02000400 0400 0300 0000 0000 0500 0000 01"), "login.request: data part longer than the message"},
  };
  for (const auto& c : cases) {
    Host host(schema);
    const Message m = host.dispatch(c.packed);
    EXPECT_EQ(m.kind, Message::Kind::Error) << c.expected;
    EXPECT_NE(m.error.find(c.expected), std::string::npos) << c.expected << "\n  error: " << m.error;
  }
}

TEST(SprotoHost, ABrokenResponseStillReportsAndSpendsItsSession) {
  auto schema = parse(kHostSchema);
  Host client(schema);
  std::string wire;
  ASSERT_TRUE(client.request("login", Value::map({{"uid", 1}}), 9, wire).ok());
  // Header {session 9}, then a body whose msg claims more bytes than there are.
  const Message m = client.dispatch(packedHex("0200 0100 1400 0200 0000 0000 ff00 0000 6f6b"));
  EXPECT_EQ(m.kind, Message::Kind::Error);
  EXPECT_EQ(m.session, 9);
  EXPECT_NE(m.error.find("login.response: data part longer"), std::string::npos) << m.error;
  EXPECT_EQ(client.waitingSessions(), 0u);
}

TEST(SprotoHost, SessionsAreNotReusedWhileWaiting) {
  auto schema = parse(kHostSchema);
  Host client(schema);
  std::string first;
  ASSERT_TRUE(client.request("login", Value::map(), 3, first).ok());
  std::string second = "untouched";
  const Status s = client.request("keepalive", Value::map(), 3, second);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(second, "untouched");
  EXPECT_TRUE(client.forgetSession(3));
  EXPECT_TRUE(client.request("keepalive", Value::map(), 3, second).ok());
  EXPECT_FALSE(client.request("no_such", Value::map(), 4, second).ok());
}

TEST(SprotoHost, AResponseIsReadWithTheSchemaItsRequestWasSentWith) {
  auto v1 = parse(kHostSchema);
  auto v2 = parse(R"(
.package { type 0 : integer  session 1 : integer }
login 1 { request { uid 0 : integer } response { other 0 : string } }
)");
  Host client(v1);
  Host server(v1);
  std::string wire;
  ASSERT_TRUE(client.request("login", Value::map({{"uid", 1}}), 1, wire).ok());
  client.setLocalSchema(v2);  // the remote schema follows the local one
  std::string answer;
  ASSERT_TRUE(server.response("login", 1, Value::map({{"code", 200}}), answer).ok());
  const Message m = client.dispatch(answer);
  ASSERT_EQ(m.kind, Message::Kind::Response) << m.error;
  EXPECT_EQ(m.body, Value::map({{"code", 200}}));
}

TEST(SprotoHost, AHostNeedsTheHeaderType) {
  const struct {
    const char* schema;
    const char* expected;
  } cases[] = {
      {"login 1 {}", "no header type 'package'"},
      {".package { type 0 : string  session 1 : integer }", "integer field 'type'"},
      {".package { type 0 : integer }", "integer field 'session'"},
  };
  for (const auto& c : cases) {
    Host host(parse(c.schema));
    EXPECT_FALSE(host.valid());
    EXPECT_NE(host.error().find(c.expected), std::string::npos) << host.error();
    std::string out;
    EXPECT_FALSE(host.request("login", Value::map(), 1, out).ok());
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(host.dispatch(packedHex("01000400")).kind, Message::Kind::Error);
  }
}

}  // namespace
}  // namespace mj::sproto
