/*
 * Takes the app's sproto schemas and its socket frames through real encoding and decoding, with no
 * network involved. Sample bodies such as the seat table are packed by one sproto host and read by
 * another, and what comes out has to equal what went in. Other tests look up the message names the
 * app uses, load schema text from a folder and add to it at run time, where text that fails to
 * parse leaves the earlier schema in force. The last test covers the length prefix that cuts a
 * byte stream into messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/configs/ProtoConfig.h"
#include "app/network/Framing.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/Requests.h"
#include "app/utils/UtilsTestSupport.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {
namespace {

// A seat table of four players in the form the table model saves and the server sends.
Value seatTable() {
  // Players and cards are two lists in the same seat order, joined by uid. With i from 0 to 3 the
  // uids run from 1000001 to 1000004. Some fields vary by seat so that both values of a flag are
  // sent: only i = 3 is a robot, only i = 2 has ting set, and only i = 0 has a nonzero draw, 5.
  Value players = Value::list();
  Value cards = Value::list();
  for (int i = 0; i < 4; ++i) {
    const std::int64_t uid = 1000001 + i;
    players.push(Value::map(
        {{"uid", uid},
         {"nickname", "玩家" + std::to_string(i)},
         {"icon", "head/" + std::to_string(i) + ".png"},
         {"sex", i % 2},
         {"gold", 12000 + i},
         {"lv", 3},
         {"curWins", 1},
         {"vipLevel", 2},
         {"ready", true},
         {"host", false},
         {"isRobot", i == 3},
         {"position", i + 1},
         {"direction", i},
         {"equips", Value::list({Value::map({{"partId", 1}, {"item", Value::map({{"id", 30001}, {"count", 1}})}})})}}));
    cards.push(Value::map(
        {{"uid", uid},
         {"host", false},
         {"ready", true},
         {"ting", i == 2},
         {"draw", i == 0 ? 5 : 0},
         {"handList", Value::list({1, 2, 3, 5, 5, 11, 12, 13, 21, 22, 23, 31, 31})},
         {"outList",
          Value::list({Value::map({{"card", 9}, {"status", 0}}), Value::map({{"card", 28}, {"status", 8}})})},
         {"pairList", Value::list({Value::map(
                          {{"action", 7}, {"cards", Value::list({33, 33, 33})}, {"uid", uid}, {"fromUid", 1000001}})})},
         {"chargeStatus", 0},
         {"double", 1},
         {"maxDouble", -1},
         {"lack", 2},
         {"doneTask", false}}));
  }
  // This record goes into lastAction twice, as the field hu and as the element of huList, so it is
  // covered both as a nested value and as a list element.
  const Value hu = Value::map(
      {{"action", 11}, {"uid", 1000002}, {"fromUid", 1000001}, {"points", Value::list({1, 48, 76})}, {"allPoint", 24}});
  // nextUids is empty while competeUids has an entry, so the comparison after the trip also covers
  // a list without elements.
  const Value lastAction = Value::map({{"uid", 1000002},
                                       {"action", 11},
                                       {"cards", Value::list({5})},
                                       {"fromUid", 1000001},
                                       {"nextUids", Value::list()},
                                       {"competeUids", Value::list({1000003})},
                                       {"hu", hu},
                                       {"huList", Value::list({hu})},
                                       {"number", 57},
                                       {"doneTask", true},
                                       {"isWaitWin", false}});
  // Negative numbers are part of the sample: maxDouble is -1 in the cards, and the real time
  // settlement has deltaGold 300 for 1000002 against -300 for 1000001.
  return Value::map(
      {{"bid", 1000001},
       {"status", 2},
       {"room", Value::map({{"hall", 102}, {"room", 10201}, {"base", 1000}, {"fee", 360}, {"actionTime", 15}})},
       {"gameId", 1700000123},
       {"players", players},
       {"playerCards", cards},
       {"lastAction", lastAction},
       {"lastTime", 1700000456},
       {"beClearUids", Value::list({1000004})},
       {"minGold", 2000},
       {"task", Value::map({{"id", 2}, {"value", 33}, {"double", 2}})},
       {"isChargeProtect", false},
       {"realTimeSettles",
        Value::list({Value::map(
            {{"uid", 1000002},
             {"action", 9},
             {"allPoint", 1},
             {"settles", Value::list({Value::map({{"uid", 1000002}, {"status", 1}, {"deltaGold", 300}}),
                                      Value::map({{"uid", 1000001}, {"status", -1}, {"deltaGold", -300}})})},
             {"isWinAction", false}})})}});
}

// Sends `body` as the push `name` from one host and reads it with another.
Value throughTheWire(const std::shared_ptr<const sproto::Schema>& schema, const std::string& name, const Value& body) {
  // Two hosts on one schema stand for the two ends, so nothing the sender remembers can help the
  // reader.
  sproto::Host server(schema);
  sproto::Host client(schema);
  std::string packed;
  // No session is given, which makes this a push: it arrives as a Request that expects no answer.
  const sproto::Status s = server.request(name, body, std::nullopt, packed);
  // EXPECT is used throughout because gtest's ASSERT macros return without a value, which does not
  // compile in a function that returns one.
  EXPECT_TRUE(s) << s.error;
  // A larger body would be refused by appendFrame, so this also shows that a full table fits in
  // one frame.
  EXPECT_LE(packed.size(), net::kMaxFrameBody);
  const sproto::Message m = client.dispatch(packed);
  EXPECT_EQ(m.kind, sproto::Message::Kind::Request) << m.error;
  EXPECT_EQ(m.name, name);
  return m.body;
}

TEST(MessageSchemas, TheShippedSchemasParseWithEveryTableAndLoginMessage) {
  const auto schemas = nettest::shippedSchemas();
  // The lines below dereference the schema, so a failed parse has to end the test here, with the
  // parser's message.
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  const sproto::Schema& schema = *schemas->schema();
  ASSERT_TRUE(sproto::Host(schemas->schema()).valid());

  const std::string_view requests[] = {REQUEST_SEAT_ACTION,
                                       REQUEST_SEAT_HOST,
                                       REQUEST_SEAT_NOHOST,
                                       REQUEST_SEAT_LACK,
                                       REQUEST_SEAT_CONFIRM_LOSE,
                                       REQUEST_SEAT_RESTORE,
                                       REQUEST_SEAT_ENTER,
                                       REQUEST_SEAT_CHANGE,
                                       REQUEST_SEAT_READY,
                                       REQUEST_SEAT_LEAVE,
                                       REQUEST_SEAT_FORCE_LEAVE,
                                       REQUEST_SEAT_CHAT,
                                       REQUEST_SEAT_SETTLE,
                                       REQUEST_SEAT_GET_CONFIG,
                                       EVENT_RESPONSE_HALL_ONLINE_NUM,
                                       REQUEST_BAG_EQUIP_INFO,
                                       REQUEST_USER_LOGIN,
                                       REQUEST_USER_REGISER,
                                       REQUEST_USER_UUID_BANDING,
                                       REQUEST_CONNECT_ENTRY,
                                       REQUEST_USER_SELF_INFO,
                                       REQUEST_USER_INFO,
                                       REQUEST_EVENT,
                                       REQUEST_EVENT_COUNT};
  // Types are referred to by index, and a negative index means the message has no such part. The
  // ASSERT on responseType keeps a negative value from reaching schema.type.
  for (std::string_view name : requests) {
    const sproto::Protocol* p = schema.findProtocol(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_GE(p->requestType, 0) << name;
    ASSERT_GE(p->responseType, 0) << name << " is answered";
    // RequestBase takes its result from the answer's code and reports 0 without one, so an answer
    // type that lacks the field could not report success.
    EXPECT_NE(schema.type(p->responseType).findField("code"), nullptr) << name << " answers a code";
  }
  const std::string_view pushes[] = {
      ON_SEAT_LAST_ACTION,      ON_SEAT_START,  ON_SEAT_HOST, ON_SEAT_NOHOST, ON_SEAT_LACK,  ON_SEAT_CONFIRM_LOSE,
      ON_SEAT_REAL_TIME_SETTLE, ON_SEAT_FLOW,   ON_USER_GOLD, ON_SEAT_ENTER,  ON_SEAT_READY, ON_SEAT_LEAVE,
      ON_SEAT_FORCE_LEAVE,      ON_SEAT_SETTLE, ON_SEAT_CHAT, "heartbeat"};
  for (std::string_view name : pushes) {
    const sproto::Protocol* p = schema.findProtocol(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_LT(p->responseType, 0) << name << " is a push";
  }
  ASSERT_NE(schema.findProtocol("keepalive"), nullptr);

  // Every message of the catalogue has its schema; pushes and the keepalive are never answered.
  for (std::string_view name : kProtoRequestNames) {
    const sproto::Protocol* p = schema.findProtocol(name);
    ASSERT_NE(p, nullptr) << name;
    if (name != REQUEST_NET_HEADBEAT) { EXPECT_GE(p->responseType, 0) << name << " is answered"; }
  }
  for (std::string_view name : kProtoPushNames) {
    const sproto::Protocol* p = schema.findProtocol(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_LT(p->responseType, 0) << name;
  }
  // Tags never repeat.
  std::set<std::int64_t> tags;
  // insert gives false in second when the value is already in the set, so the protocol named by a
  // failure is the later of the two that share a tag.
  for (const sproto::Protocol& p : schema.protocols()) EXPECT_TRUE(tags.insert(p.tag).second) << p.name;
}

TEST(MessageSchemas, AFourPlayerSeatTableCrossesTheWireIntact) {
  const auto schemas = nettest::shippedSchemas();
  const Value seat = seatTable();
  // The whole body is compared, so a field lost or changed anywhere in the table fails the test.
  EXPECT_EQ(throughTheWire(schemas->schema(), "on_seat_start", seat), seat);
  // lastAction also travels alone, as the whole body of its own push, and must survive there as it
  // does inside the table.
  EXPECT_EQ(throughTheWire(schemas->schema(), "on_seat_last_action", seat["lastAction"]), seat["lastAction"]);
}

TEST(MessageSchemas, SettlementsAndRestoresCrossTheWireIntact) {
  const auto schemas = nettest::shippedSchemas();
  // Lists are nested three deep here: settles holds buffList, which holds addItems. The addItems
  // of equipAddGoldList is empty, and deltaGold is negative.
  const Value settle = Value::map(
      {{"gameId", 5},
       {"roomId", 10201},
       {"settles",
        Value::list({Value::map(
            {{"uid", 1000001},
             {"gold", 5000},
             {"deltaGold", -300},
             {"items", Value::list({Value::map({{"id", 1001}, {"count", 12}})})},
             {"equipAddGold", 30},
             {"buffList",
              Value::list({Value::map(
                  {{"id", 7}, {"status", 1}, {"addItems", Value::list({Value::map({{"id", 101}, {"count", 50}})})}})})},
             {"equipAddGoldList", Value::list({Value::map({{"id", 301}, {"addItems", Value::list()}})})}})})}});
  EXPECT_EQ(throughTheWire(schemas->schema(), "on_seat_settle", settle), settle);

  // This trip has an answer, so each host keeps its part throughout. A sproto response carries its
  // session but not its message name, so the client that asked with session 7 is the one that can
  // decode the answer.
  sproto::Host client(schemas->schema());
  sproto::Host server(schemas->schema());
  std::string packed;
  ASSERT_TRUE(client.request("seat_restore", Value::map({{"uid", 1000001}}), 7, packed));
  const sproto::Message asked = server.dispatch(packed);
  ASSERT_EQ(asked.name, "seat_restore");
  const Value answer = Value::map({{"code", 200}, {"seat", seatTable()}});
  // The buffer still holds the request's bytes; it is emptied so that the client reads the answer
  // alone.
  packed.clear();
  ASSERT_TRUE(server.response("seat_restore", 7, answer, packed));
  const sproto::Message answered = client.dispatch(packed);
  ASSERT_EQ(answered.kind, sproto::Message::Kind::Response) << answered.error;
  EXPECT_EQ(answered.body, answer);
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// following loadFolder opens it. Existing content is replaced.
void writeText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(MessageSchemas, AFolderIsReadInNameOrderAsOneText) {
  testing::TempDir dir;
  // Written first although it sorts last: it uses the type Shared, which 10_a.sproto declares, so
  // the two files have to be parsed together.
  writeText(std::filesystem::path(dir.path()) / "20_b.sproto", "uses 2 { request Shared }\n");
  writeText(std::filesystem::path(dir.path()) / "10_a.sproto",
            ".package { type 0 : integer session 1 : integer }\n"
            ".Shared { n 0 : integer }\n");
  // This text would break the parse if it were read, so the successful load shows that files other
  // than .sproto are left out.
  writeText(std::filesystem::path(dir.path()) / "notes.txt", "not a schema {");
  const auto schemas = MessageSchemas::loadFolder(dir.path());
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  EXPECT_TRUE(schemas->hasMessage("uses"));
  EXPECT_EQ(schemas->version(), 1u);

  // One undeclared type spoils the whole folder: there is no schema at all, and even "uses", which
  // loaded a moment ago, is not found.
  writeText(std::filesystem::path(dir.path()) / "30_broken.sproto", "broken 3 { request Missing }\n");
  const auto broken = MessageSchemas::loadFolder(dir.path());
  EXPECT_FALSE(broken->schema());
  EXPECT_FALSE(broken->error().empty());
  EXPECT_FALSE(broken->hasMessage("uses"));
}

TEST(MessageSchemas, AddingTextThatDoesNotParseChangesNothing) {
  MessageSchemas schemas(".package { type 0 : integer session 1 : integer }\nold 1 { }\n");
  ASSERT_TRUE(schemas.schema());
  // Kept to compare shared pointers later: after the failed additions schema() must return this
  // very object, not an equal copy.
  const auto before = schemas.schema();
  EXPECT_FALSE(schemas.addProtoText("old 2 { }"));         // a name twice
  EXPECT_FALSE(schemas.addProto({{"new", "new 1 { }"}}));  // a tag twice
  EXPECT_EQ(schemas.schema(), before);
  EXPECT_EQ(schemas.version(), 1u);
  // A refused addition is reported by its return value alone; error() stays empty because the
  // schema in force is still good.
  EXPECT_TRUE(schemas.error().empty());
  // Here a known name is skipped rather than refused: "old" keeps tag 1 although the text gives 9,
  // and "new" is added with tag 2. The call raises the version by one, not by one for each entry.
  EXPECT_TRUE(schemas.addProto({{"old", "old 9 { }"}, {"new", "new 2 { }"}}));
  EXPECT_EQ(schemas.version(), 2u);
  EXPECT_EQ(schemas.schema()->findProtocol("old")->tag, 1);
  EXPECT_EQ(schemas.schema()->findProtocol("new")->tag, 2);
}

TEST(Framing, FramesCarryATwoByteBigEndianLength) {
  std::string out;
  // 0x0123 is 291 = 1 * 256 + 35, so the high byte 0x01 comes first, then 0x23, and the frame is
  // 293 bytes long.
  ASSERT_TRUE(net::appendFrame(std::string(0x0123, 'x'), out));
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x01);
  EXPECT_EQ(static_cast<unsigned char>(out[1]), 0x23);
  EXPECT_EQ(out.size(), 0x0123u + 2u);
  std::string max;
  EXPECT_TRUE(net::appendFrame(std::string(net::kMaxFrameBody, 'y'), max));
  // A refused body must leave the output as it was, since frames already queued there would
  // otherwise be followed by a stray length or half a message.
  std::string tooLong = "keep";
  EXPECT_FALSE(net::appendFrame(std::string(net::kMaxFrameBody + 1, 'y'), tooLong));
  EXPECT_EQ(tooLong, "keep");

  struct Case {
    const char* what;
    std::string buffer;
    std::size_t limit;
    net::FrameStatus status;
    std::string body;
  };
  // The buffers contain zero bytes, so their lengths are passed explicitly; a plain C string would
  // end at the first one. The literals are split after the length because a hex escape takes in
  // every hex digit that follows, and "\x03ab" would be read as one character. In "above the
  // limit" the length is 0x0100 = 256 against a limit of 255, and it is refused from the two
  // length bytes alone, before a body arrives.
  const Case cases[] = {
      {"empty", "", 100, net::FrameStatus::NeedMore, ""},
      {"half a length", std::string("\x00", 1), 100, net::FrameStatus::NeedMore, ""},
      {"part of the body",
       std::string("\x00\x03"
                   "ab",
                   4),
       100, net::FrameStatus::NeedMore, ""},
      {"a whole frame and more",
       std::string("\x00\x03"
                   "abcde",
                   7),
       100, net::FrameStatus::Complete, "abc"},
      {"an empty message", std::string("\x00\x00", 2), 100, net::FrameStatus::Complete, ""},
      {"above the limit", std::string("\x01\x00", 2), 255, net::FrameStatus::TooLong, ""},
      {"at the limit",
       std::string("\x00\x02"
                   "ok",
                   4),
       2, net::FrameStatus::Complete, "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const net::Frame f = net::nextFrame(c.buffer, c.limit);
    EXPECT_EQ(f.status, c.status);
    EXPECT_EQ(f.body, c.body);
    // used counts the length bytes too and tells the reader where the next frame starts: "a whole
    // frame and more" uses 5 of its 7 bytes and leaves "de".
    if (f.status == net::FrameStatus::Complete) { EXPECT_EQ(f.used, c.body.size() + 2); }
  }
}

}  // namespace
}  // namespace mj
