// The debug panels that act on the account, in the real client against the loopback game
// service (`mahjong --headless --drive --server ...`): a guest logged in, the tester opens the
// panels through the "调试" button and the menu as a person does, types into their inputs and
// presses their buttons; the service sees the debug messages, and the client follows its answers
// (the clock moves with the server's time, a server switch registers on the new login server).

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::debugdrive;

std::size_t posts(fakes::FakeHttpServer& http, const std::string& name) {
  std::size_t n = 0;
  for (const auto& seen : http.seen()) n += seen.name == name ? 1 : 0;
  return n;
}

Value lastOf(fakes::FakeGameServer& game, const std::string& name) {
  Value out;
  for (const auto& r : game.received()) {
    if (r.name == name) out = r.body;
  }
  return out;
}

TEST(DebugPanelsDrive, TimeItemsAndRobotPanelsSendTheirDebugMessagesAndFollowTheAnswers) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  // The server moves the account's time two days ahead.
  const std::int64_t moved = static_cast<std::int64_t>(std::time(nullptr)) + 2 * 86400;
  server.game().respond("package_test_system_time", [moved](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"sysTime", moved}});
  });
  server.game().respond("rankmatch_bind_robot", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  Value binds = Value::list();
  for (int i = 1; i <= 12; ++i) binds.push(Value::map({{"roundId", 100 + i}, {"rank", i}, {"robotUid", 9000 + i}}));
  server.game().respond("rankmatch_get_bind", [binds](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"binds", binds}});
  });

  DriverSession client(debugArgs(&server));
  ASSERT_TRUE(reachHome(client, &server)) << client.stderrText();

  // ---- time offset: the system time confirmed is sent, and the clock follows the answer.
  ASSERT_TRUE(openFromMenu(client, {"服务器与账号", "修改时间"}));
  ASSERT_TRUE(client.tapNamed("timeConfirm0"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("package_test_system_time") >= 1; }, 5));
  const Value sent = lastOf(server.game(), "package_test_system_time");
  EXPECT_EQ(sent["reset"], Value(1));
  EXPECT_EQ(sent["uid"], Value(server.lastUid()));
  EXPECT_NEAR(static_cast<double>(sent["time"].asInt()), static_cast<double>(std::time(nullptr)), 120.0);
  EXPECT_TRUE(client.untilTextShown("服务器修改成功", 3));
  closeAll(client);
  ASSERT_TRUE(openFromMenu(client, {"服务器与账号", "修改时间"}));
  {
    // Opened again, the system time field reads the moved clock.
    char day[16];
    const std::time_t shown = static_cast<std::time_t>(moved + 8 * 3600);
    std::strftime(day, sizeof day, "%Y-%m-%d", std::gmtime(&shown));
    auto field = namedIn(client.tree(), "timeField0", "input");
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->text);
    EXPECT_EQ(field->text->substr(0, 10), day);
  }
  // An exit time a day ahead of the clock is refused, without a message to the server.
  ASSERT_TRUE(client.tapNamed("timeStep1+1天"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapNamed("timeStep1+1天"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapNamed("timeStep1+1天"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.tapNamed("timeConfirm1"));
  client.wait(kTapLands);
  EXPECT_TRUE(client.untilTextShown("退出时间不能大于系统时间！", 3));
  EXPECT_EQ(server.game().count("package_test_system_time"), 1u);
  closeAll(client);

  // ---- items: the grant of the typed item and count goes to the server, its code is toasted.
  ASSERT_TRUE(openFromMenu(client, {"服务器与账号", "增减物品"}));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "itemCount", "input"), "777"));
  ASSERT_TRUE(client.tapTextOnceShown("确 定", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("backpack_add_items") >= 1; }, 5));
  const Value grant = lastOf(server.game(), "backpack_add_items");
  ASSERT_TRUE(grant["items"].isList());
  ASSERT_EQ(grant["items"].size(), 1u);
  EXPECT_EQ(grant["items"][0]["id"], Value(101));
  EXPECT_EQ(grant["items"][0]["count"], Value(777));
  EXPECT_TRUE(client.untilTextShown("增减物品 Code=200", 3));
  // A count of 0 sends nothing.
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "itemCount", "input"), "0"));
  ASSERT_TRUE(client.tapTextOnceShown("确 定", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  EXPECT_EQ(server.game().count("backpack_add_items"), 1u);
  closeAll(client);

  // ---- ranked-match robots: the inputs are checked in order, then the binding is sent.
  ASSERT_TRUE(openFromMenu(client, {"服务器与账号", "排位赛机器人"}));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "robotCity", "input"), ""));
  ASSERT_TRUE(client.tapTextOnceShown("确认绑定", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(client.untilTextShown("场次ID不能为空", 3));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "robotRound", "input"), "305"));
  ASSERT_TRUE(client.tapTextOnceShown("确认绑定", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(client.untilTextShown("城市不能为空", 3));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "robotCity", "input"), "成都"));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "robotRank", "input"), "3"));
  ASSERT_TRUE(client.tapTextOnceShown("确认绑定", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("rankmatch_bind_robot") >= 1; }, 5));
  const Value bind = lastOf(server.game(), "rankmatch_bind_robot");
  EXPECT_EQ(bind["roundId"], Value("305"));
  EXPECT_EQ(bind["city"], Value("成都"));
  EXPECT_EQ(bind["rank"], Value("3"));
  EXPECT_TRUE(client.untilTextShown("绑定成功，请获取绑定去查看", 3));
  // The binding list above the panel: twelve rows, the last reached by scrolling.
  ASSERT_TRUE(client.tapTextOnceShown("获取绑定", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return newestNamed(client.tree(), "bindList").has_value(); }, 5));
  const DriveTree listed = client.tree();
  std::size_t rows = 0;
  for (const auto& node : listed.nodes()) rows += node.name == "bindRow" ? 1 : 0;
  EXPECT_EQ(rows, 12u);
  auto list = newestNamed(listed, "bindList");
  ASSERT_TRUE(list);
  EXPECT_NEAR(list->height, 540.0f, 1.0f) << "nine rows of 60 in view";
  const std::string lastRow = "场次ID = 112    排名 = 12    机器人UID = 9012";
  auto last = newestWithText(listed, lastRow);
  ASSERT_TRUE(last);
  EXPECT_LT(last->centreY(), list->y) << "the last rows lie below the view until it scrolls";
  ASSERT_TRUE(client.drag(list->centreX(), list->y + 60, list->centreX(), list->y + list->height - 20, 0.5));
  client.wait(1.0);
  last = newestWithText(client.tree(), lastRow);
  ASSERT_TRUE(last);
  EXPECT_GT(last->centreY(), list->y) << "scrolled into the view";
  EXPECT_LT(last->centreY(), list->y + list->height);
}

TEST(DebugPanelsDrive, ASwitchToACustomServerRegistersOnTheNewLoginServer) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame first(schemas->schema());
  fakes::LoopbackGame second(schemas->schema());
  ASSERT_TRUE(first.ok() && second.ok());
  DriverSession client(debugArgs(&first));
  ASSERT_TRUE(reachHome(client, &first)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"服务器与账号", "切换服务器"}));
  // The build's servers are the first service: preset 1 shows, read-only.
  auto login = namedIn(client.tree(), "slot1", "input");
  ASSERT_TRUE(login && login->text);
  EXPECT_EQ(*login->text, first.address());
  // The custom preset starts as the build's servers: pressing it applies those and registers a
  // fresh account there. Its login and log servers typed, it is applied by pressing it again.
  ASSERT_TRUE(client.tapNamed("preset5"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return posts(first.http(), "usr_register") >= 2; }, 10));
  const std::size_t firstRegisters = posts(first.http(), "usr_register");
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "slot1", "input"), second.address()));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "slot2", "input"), second.address()));
  ASSERT_TRUE(client.tapNamed("preset5"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return posts(second.http(), "usr_register") >= 1; }, 15))
      << "the stored account is gone and a registration goes to the new login server";
  EXPECT_EQ(posts(first.http(), "usr_register"), firstRegisters);
  EXPECT_TRUE(newestWithText(client.tree(), "正在切入127.0.0.1:" + std::to_string(second.httpPort())) ||
              client.until(
                  [&] {
                    const auto info = newestNamed(client.tree(), "serverInfo");
                    return info && info->text && info->text->find(second.address()) != std::string::npos;
                  },
                  10));
  // The new account logs in on the second service's game server.
  EXPECT_TRUE(client.until([&] { return second.game().count("user_self_info") >= 1; }, 20));
}

// Before any login the store holds no socket address: the server switch shows it as absent.
TEST(DebugPanelsDrive, TheServerSwitchShowsAnAbsentSocketAddressAsNil) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"服务器与账号", "切换服务器"}));
  const auto info = newestNamed(client.tree(), "serverInfo");
  ASSERT_TRUE(info && info->text);
  EXPECT_NE(info->text->find("长链游戏服：nil:nil"), std::string::npos) << *info->text;
}

// The challenge simulator's day count: a typed number is sent as the count, a text that is no
// number sends the request without one (the server keeps its own).
TEST(DebugPanelsDrive, TheChallengeSimulatorSendsTheTypedDayCountAndNoneForANonNumber) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  const auto service = shippedService();
  ASSERT_TRUE(service) << "the shipped messages load and the service listens";
  fakes::LoopbackGame& server = *service;
  DriverSession client(debugArgs(&server));
  ASSERT_TRUE(reachHome(client, &server)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"活动与挑战", "超越赛模拟"}));
  ASSERT_TRUE(typeInto(client, newestNamed(client.tree(), "txtNewSevenPlayCnt"), "12"));
  ASSERT_TRUE(client.tapNamed("btnSetDayInfo"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("surpass_set_activie_day") >= 1; }, 5));
  EXPECT_EQ(lastOf(server.game(), "surpass_set_activie_day")["count"], Value(12));
  ASSERT_TRUE(typeInto(client, newestNamed(client.tree(), "txtNewSevenPlayCnt"), "abc"));
  ASSERT_TRUE(client.tapNamed("btnSetDayInfo"));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("surpass_set_activie_day") >= 2; }, 5));
  EXPECT_FALSE(lastOf(server.game(), "surpass_set_activie_day").has("count"));
}

}  // namespace
}  // namespace mj
