// The network debug panels against the real network clients: the dump of requests and answers,
// the prepared message lists, the answer dialog of a message sent to a loopback game server, the
// timing records of the settings store, and the login steps on the socket.

#include <gtest/gtest.h>

#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/models/login/LoginManager.h"
#include "app/network/SocketClient.h"
#include "app/network/SocketRequestTimes.h"
#include "app/utils/Stores.h"
#include "app/views/test/network/TestNetworkPanels.h"

namespace mj::debugtest {
namespace {

using NetworkPanelsTest = DebugPanelTest;

// Whole texts are compared, so the leading line break, the four spaces of each level and the
// filling all belong to the expected form. Text keys are quoted and list positions are bare. An
// entry that opens a nested table is not filled: "c" = { stands unfilled beside "bb".
TEST(TableDump, WritesKeysInOrderQuotedAndFilled) {
  // Ten entries are the fewest that bring a position of two digits, which is what makes the order
  // and the filling of list keys visible.
  Value many = Value::list();
  for (int i = 1; i <= 10; ++i) many.push(i * 10);
  struct Case {
    const char* what;
    Value value;
    std::string_view name;
    std::string text;
  };
  // Filling goes by the longest key of the same table: beside "gids", the shorter "pid" gets one
  // extra space before its equals sign. Text keys are ordered as text, which puts "10" before "9".
  // An empty name is printed as <var>.
  const Case cases[] = {
      {"an empty answer", Value::map(), "response", "\n\"response\" = {\n}"},
      {"no name", Value::map(), "", "\n\"<var>\" = {\n}"},
      {"a plain value", Value(5), "n", "\n\"n\" = 5"},
      {"a text value", Value("ab"), "s", "\n\"s\" = \"ab\""},
      {"the keys of one table filled to the longest",
       Value::map({{"uid", 7}, {"gids", Value::list({434, 435})}, {"pid", 33}}), "request",
       "\n\"request\" = {\n    \"gids\" = {\n        1 = 434\n        2 = 435\n    }\n    \"pid\"  = 33\n    \"uid\"  "
       "= 7\n}"},
      {"texts, booleans and nothing", Value::map({{"a", true}, {"bb", "x"}, {"c", Value::map()}}), "r",
       "\n\"r\" = {\n    \"a\"  = true\n    \"bb\" = \"x\"\n    \"c\" = {\n    }\n}"},
      {"text keys 10 and 9 by their text", Value::map({{"9", 1}, {"10", 2}}), "m",
       "\n\"m\" = {\n    \"10\" = 2\n    \"9\"  = 1\n}"},
  };
  for (const Case& c : cases) EXPECT_EQ(tableToString(c.value, c.name), c.text) << c.what;
  // List keys 1, 2 and 10 by their value, filled to the width of "10".
  const std::string listed = tableToString(many, "l");
  // In text order 10 would stand between 1 and 2, so finding 2 directly after 1 rules that order
  // out.
  EXPECT_NE(listed.find("\n    1  = 10\n    2  = 20\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("\n    9  = 90\n    10 = 100\n}"), std::string::npos) << listed;
}

// The list loaded from the file is the measure for the panel: getList must equal it, and each
// entry needs a button called "message_" plus its name. The other socket tests find their buttons
// by that name.
TEST_F(NetworkPanelsTest, MessageListsAreTheShippedOnesAndAMissingListIsEmpty) {
  EXPECT_TRUE(TestProtocalLayerBase::loadList("configs/test/NoSuchList.json").empty());
  const Value socket = TestProtocalLayerBase::loadList(TestProtocalSocketLayer::kListFile);
  ASSERT_FALSE(socket.empty());
  for (const Value& entry : socket.items()) {
    EXPECT_TRUE(entry["name"].isString());
    EXPECT_TRUE(entry["request"].isMap());
  }
  EXPECT_FALSE(TestProtocalLayerBase::loadList(TestProtocalHttpLayer::kListFile).empty());
  auto panel = openPanel<TestProtocalSocketLayer>("Socket协议测试");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getList(), socket);
  for (const Value& entry : socket.items()) {
    EXPECT_NE(named<RZButton>(panel->getGrid(), "message_" + entry["name"].str()), nullptr) << entry["name"].str();
  }
}

// Follows one message all the way: the tap sends the request, the loopback server receives it and
// answers, and the answer opens a dialog that prints both.
TEST_F(NetworkPanelsTest, AnAnsweredSocketMessageOpensItsDump) {
  connectGameServer();
  // The answer is set up before the tap, because the server needs it as soon as the request
  // arrives.
  gameServer_->respond("backpack_get_info", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  auto panel = openPanel<TestProtocalSocketLayer>("Socket协议测试");
  ASSERT_NE(panel, nullptr);
  settleDialogs();
  ASSERT_NE(named<RZButton>(panel->getGrid(), "message_backpack_get_info"), nullptr);
  tapNode(*named<RZButton>(panel->getGrid(), "message_backpack_get_info"));
  ASSERT_TRUE(received("backpack_get_info"));
  // The answer comes over a real socket after an unknown time, so the client is kept running until
  // the dialog exists instead of for a fixed number of frames.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return panel->getLastDialog() != nullptr; }));
  const AlertData& data = panel->getLastDialog()->getData();
  EXPECT_EQ(data.title, "backpack_get_info");
  EXPECT_EQ(data.alignment, "左对齐");
  EXPECT_EQ(data.rightBtnTitle, "确    定");
  EXPECT_EQ(data.rightBtnType, 1);
  EXPECT_TRUE(data.needCloseBtn);
  EXPECT_TRUE(data.enableBack);
  EXPECT_FALSE(data.enableOutside);
  // rfind with position 0 matches only at the start of the text. The request has to come first,
  // but its fields are not compared.
  EXPECT_EQ(data.msg.rfind("\n\"request\" = {", 0), 0u) << data.msg;
  // The dump of a table already begins with a line break, so the second one in the search is the
  // empty line between request and response.
  EXPECT_NE(data.msg.find("\n\n\"response\" = {\n    \"code\" = 200\n}"), std::string::npos) << data.msg;
  const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
  EXPECT_EQ(alerts.back(), panel->getLastDialog());
}

// requestTest reports by its result whether the message went out. For a message that did not, no
// dialog may appear, neither at once nor later.
TEST_F(NetworkPanelsTest, AMessageThatCannotBeSentShowsNothing) {
  auto socket = openPanel<TestProtocalSocketLayer>("Socket协议测试");
  ASSERT_NE(socket, nullptr);
  // This test never calls connectGameServer, and that is what keeps the socket closed.
  EXPECT_FALSE(socket->requestTest("backpack_get_info", Value::map({{"uid", 1}}))) << "the socket is closed";
  // No HTTP address is known before a login.
  EXPECT_FALSE(socket->getLastDialog());
  auto http = openPanel<TestProtocalHttpLayer>("HTTP协议测试");
  ASSERT_NE(http, nullptr);
  EXPECT_FALSE(http->requestTest("user_self_info", Value::map({{"uid", 1}})));
  // A dialog that opened late would show up during these frames.
  frames(10);
  EXPECT_FALSE(http->getLastDialog());
}

// The first record is complete. The second has only a name and a count of 0, so its row has to be
// drawn although times are missing and there is nothing to divide by.
TEST_F(NetworkPanelsTest, TimingRecordsAreListedAndEmptiedToAnEmptyMap) {
  setValue(TestSocketRequestTimeLayer::kStoreKey,
           Value::map({{"a", Value::map({{"name", "user_self_info"},
                                         {"clock", 0.25},
                                         {"count", 4},
                                         {"maxClock", 0.5},
                                         {"minClock", 0.125},
                                         {"totalClock", 1.0}})},
                       {"b", Value::map({{"name", "seat_enter_new"}, {"count", 0}})}}));
  auto panel = openPanel<TestSocketRequestTimeLayer>("Socket请求耗时");
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getRecords().size(), 2u);
  std::vector<std::string> names, times;
  for (const auto& label : findAll<eng::Label>(panel->getGrid())) {
    if (label->getName() == "timeName") names.push_back(label->getString());
    if (label->getName() == "timeValues") times.push_back(label->getString());
  }
  // The labels come in the order of the node tree, which is not what this test is about, so the
  // names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"[ seat_enter_new ]", "[ user_self_info ]"}));
  // The average is not stored but worked out as totalClock / count, here 1.0 / 4 = 0.25.
  EXPECT_NE(std::find(times.begin(), times.end(),
                      "耗时:0.250000    最大耗时: 0.500000    平均耗时: 0.250000    最小耗时: 0.125000"),
            times.end());
  // A count of 0 prints 无 where a division would have no result, and the missing times print as
  // zero.
  EXPECT_EQ(TestSocketRequestTimeLayer::timesLine(Value::map({{"name", "x"}, {"count", 0}})),
            "耗时:0.000000    最大耗时: 0.000000    平均耗时: 无    最小耗时: 0.000000");
  ASSERT_NE(named<RZButton>(panel, "清空数据"), nullptr);
  tapNode(*named<RZButton>(panel, "清空数据"));
  EXPECT_EQ(getValue(TestSocketRequestTimeLayer::kStoreKey), Value::map()) << "an empty map, not nothing";
  EXPECT_TRUE(panel->getRecords().empty());
  // The rows have to be gone from the open panel, without opening it again.
  EXPECT_TRUE(findAll<eng::Label>(panel->getGrid()).empty());
  // Opened again (and with nothing stored at all) there are no rows.
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(20);
  // Storing an absent value leaves the key without any content, which is a different case from the
  // empty map that the button stores.
  setValue(TestSocketRequestTimeLayer::kStoreKey, Value());
  ASSERT_TRUE(getValue(TestSocketRequestTimeLayer::kStoreKey).isAbsent());
  auto again = openPanel<TestSocketRequestTimeLayer>("Socket请求耗时");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->getRecords().empty());
}

// A record keeps the last time, the count, the largest, the smallest and the total for one name.
// The first answer sets the smallest time to itself, since starting from 0 would leave it at 0 for
// good.
TEST(SocketRequestTimes, EachAnswerUpdatesTheRecordOfItsName) {
  struct Step {
    const char* name;
    double seconds;
  };
  struct Case {
    const char* what;
    Value before;
    std::vector<Step> steps;
    const char* name;  // the record looked at afterwards
    std::int64_t count;
    double clock, maxClock, minClock, totalClock;
    std::size_t records;
  };
  // In "three answers" the times 0.5, 0.25 and 1.0 give last 1.0, largest 1.0, smallest 0.25 and
  // total 1.75. In the stored record 0.05 lowers the smallest from 0.1, leaves the largest at 0.5
  // and brings the total to 0.65. Content of the wrong type is dropped without an error, and a
  // negative time is counted as an answer that took 0.
  const Case cases[] = {
      {"nothing stored", Value(), {{"a", 0.5}}, "a", 1, 0.5, 0.5, 0.5, 0.5, 1},
      {"three answers", Value::map(), {{"a", 0.5}, {"a", 0.25}, {"a", 1.0}}, "a", 3, 1.0, 1.0, 0.25, 1.75, 1},
      {"names kept apart", Value::map(), {{"a", 0.5}, {"b", 2.0}, {"a", 0.75}}, "b", 1, 2.0, 2.0, 2.0, 2.0, 2},
      {"a stored record carries on",
       Value::map({{"a", Value::map({{"name", "a"},
                                     {"clock", 0.5},
                                     {"count", 2},
                                     {"maxClock", 0.5},
                                     {"minClock", 0.1},
                                     {"totalClock", 0.6}})}}),
       {{"a", 0.05}},
       "a",
       3,
       0.05,
       0.5,
       0.05,
       0.65,
       1},
      {"a broken record starts afresh", Value::map({{"a", 7}}), {{"a", 0.5}}, "a", 1, 0.5, 0.5, 0.5, 0.5, 1},
      {"a stored value that is no map", Value("x"), {{"a", 0.5}}, "a", 1, 0.5, 0.5, 0.5, 0.5, 1},
      {"a negative time counts as nothing", Value::map(), {{"a", -1.0}}, "a", 1, 0.0, 0.0, 0.0, 0.0, 1},
  };
  for (const Case& c : cases) {
    Value records = c.before;
    // The function returns the updated records, so each step has to start from the result of the
    // one before.
    for (const Step& step : c.steps) records = addSocketRequestTime(records, step.name, step.seconds);
    ASSERT_TRUE(records.isMap()) << c.what;
    EXPECT_EQ(records.size(), c.records) << c.what;
    const Value& r = records[c.name];
    EXPECT_EQ(r["name"].str(), c.name) << c.what;
    EXPECT_EQ(r["count"].asInt(-1), c.count) << c.what;
    // The fallback of -1 makes a missing field fail even in the case that expects 0.0.
    EXPECT_DOUBLE_EQ(r["clock"].asDouble(-1), c.clock) << c.what;
    EXPECT_DOUBLE_EQ(r["maxClock"].asDouble(-1), c.maxClock) << c.what;
    EXPECT_DOUBLE_EQ(r["minClock"].asDouble(-1), c.minClock) << c.what;
    EXPECT_DOUBLE_EQ(r["totalClock"].asDouble(-1), c.totalClock) << c.what;
  }
}

// The game socket of the running client measures its answers into the store, and the timing
// panel lists what it measured.
TEST_F(NetworkPanelsTest, AnsweredSocketMessagesAreTimedIntoTheStoreAndListed) {
  // With nothing stored, the count has to match the number of the pass, 1 and then 2.
  setValue(TestSocketRequestTimeLayer::kStoreKey, Value());
  connectGameServer();
  gameServer_->respond("backpack_get_info", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  auto panel = openPanel<TestProtocalSocketLayer>("Socket协议测试");
  ASSERT_NE(panel, nullptr);
  settleDialogs();
  for (int n = 1; n <= 2; ++n) {
    // The dialog of the pass before is remembered, because getLastDialog goes on returning it
    // until a new one opens. In the first pass it is null.
    const std::shared_ptr<NormalAlertLayer> last = panel->getLastDialog();
    ASSERT_NE(named<RZButton>(panel->getGrid(), "message_backpack_get_info"), nullptr);
    tapNode(*named<RZButton>(panel->getGrid(), "message_backpack_get_info"));
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return panel->getLastDialog() != last; })) << n;
    // The record is read as soon as the dialog appears, so the time has to be stored by then.
    const Value record = getValue(TestSocketRequestTimeLayer::kStoreKey)["backpack_get_info"];
    ASSERT_TRUE(record.isMap()) << n;
    EXPECT_EQ(record["count"].asInt(), n);
    EXPECT_GE(record["clock"].asDouble(-1), 0.0);
    EXPECT_LT(record["clock"].asDouble(99), 5.0) << "a loopback answer";
    // After one answer the smallest, the largest and the total are the same number, so equality
    // must be allowed. The fallbacks lie on the wrong side of each comparison, so a missing field
    // fails.
    EXPECT_LE(record["minClock"].asDouble(99), record["maxClock"].asDouble(-1));
    EXPECT_GE(record["totalClock"].asDouble(-1), record["maxClock"].asDouble(99));
    // The answer's dialog covers the list: closed, the next message can be tapped.
    panel->getLastDialog()->close();
    frames(20);
  }
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(20);
  auto timing = openPanel<TestSocketRequestTimeLayer>("Socket请求耗时");
  ASSERT_NE(timing, nullptr);
  std::vector<std::string> names;
  for (const auto& label : findAll<eng::Label>(timing->getGrid())) {
    if (label->getName() == "timeName") names.push_back(label->getString());
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "[ backpack_get_info ]"), names.end());
}

TEST_F(NetworkPanelsTest, TheLoginStepsStandInAColumnAndTheCloseStepClosesTheSocket) {
  connectGameServer();
  auto panel = openPanel<TestLoginLayer>("登录测试");
  ASSERT_NE(panel, nullptr);
  // Positions grow upwards, so each button must lie lower than the one before it. The start value
  // is far above the screen to let the first button pass.
  float last = 1e9f;
  for (const char* title : {"注册", "登录", "长连接", "断开连接", "重新连接"}) {
    auto button = named<RZButton>(panel, title);
    ASSERT_NE(button, nullptr) << title;
    EXPECT_LT(button->getPositionY(), last) << title;
    last = button->getPositionY();
  }
  // The socket must be open before the tap, or the wait for it to close would succeed without the
  // button doing anything.
  ASSERT_TRUE(gSocketClient().isConnected());
  ASSERT_NE(named<RZButton>(panel, "断开连接"), nullptr);
  tapNode(*named<RZButton>(panel, "断开连接"));
  // The login state is checked straight after the tap, while the socket gets time to close.
  EXPECT_FALSE(gMgr().getLoginManager().getIsLogin());
  EXPECT_TRUE(nettest::pumpUntil(headless(), [] { return !gSocketClient().isConnected(); }));
}

}  // namespace
}  // namespace mj::debugtest

namespace mj::debugtest {
namespace {

// Checks the drawn pixels and not the nodes, so text or a button that exists but does not reach
// the screen fails.
TEST_F(NetworkPanelsTest, TheTimingAndMessagePanelsDrawTheirRows) {
  // A single record gives a single row, so the label found by the name timeValues is the one whose
  // pixels are counted.
  setValue(TestSocketRequestTimeLayer::kStoreKey,
           Value::map(
               {{"a", Value::map({{"name", "user_self_info"}, {"clock", 0.25}, {"count", 1}, {"totalClock", 0.25}})}}));
  auto timing = openPanel<TestSocketRequestTimeLayer>("Socket请求耗时");
  ASSERT_NE(timing, nullptr);
  settleDialogs();
  {
    auto shot = screenshot("network_timing_panel");
    ASSERT_TRUE(shot->ok());
    const eng::Rect clear = worldBox(*named<RZButton>(timing, "清空数据"));
    // A pixel counts as green when its green is above 120 and leads both red and blue by more than
    // 30. A quarter of the button's area is enough, which leaves room for the caption and the
    // edges.
    EXPECT_GT(shot->count(clear, [](eng::Color4B c) { return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30; }),
              static_cast<int>(clear.size.width * clear.size.height / 4))
        << "the green button";
    const eng::Rect values = worldBox(*named<eng::Label>(timing->getGrid(), "timeValues"));
    // More than 60 nearly white pixels show that the text was drawn, without tying the test to its
    // exact shape.
    EXPECT_GT(shot->count(values, [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 60);
  }
  ASSERT_NE(timing->getCloseButton(), nullptr);
  tapNode(*timing->getCloseButton());
  frames(20);
  auto socket = openPanel<TestProtocalSocketLayer>("Socket协议测试");
  ASSERT_NE(socket, nullptr);
  settleDialogs();
  auto shot = screenshot("network_socket_panel");
  ASSERT_TRUE(shot->ok());
  // The first entry of the list names the button that should stand in the top row.
  const auto first = named<RZButton>(socket->getGrid(), "message_" + socket->getList()[0]["name"].str());
  ASSERT_NE(first, nullptr);
  const eng::Rect row = worldBox(*first);
  // With y growing upwards, the top edge of the row has to lie above 640 - 90 = 550.
  EXPECT_GT(row.getMaxY(), 640.0f - 90.0f) << "the first row stands just below the title band";
  EXPECT_GT(shot->count(row, [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 60);
}

}  // namespace
}  // namespace mj::debugtest
