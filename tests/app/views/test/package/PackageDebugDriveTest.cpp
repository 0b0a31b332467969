// The gift package and network debug panels in the real client against the loopback game
// service (`mahjong --headless --drive --server ...`): a guest logged in, the tester opens the
// panels through the "调试" button and the menu, presses their buttons and sees what the service
// receives and what the panels show.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj::package_debug_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::debugdrive;

bool textStartsWith(const DriveTree& tree, std::string_view head) {
  for (const auto& node : tree.nodes()) {
    if (node.text && node.text->rfind(head, 0) == 0) return true;
  }
  return false;
}

Value lastOf(fakes::FakeGameServer& game, const std::string& name) {
  Value out;
  for (const auto& r : game.received()) {
    if (r.name == name) out = r.body;
  }
  return out;
}

TEST(PackageDebugDrive, ThePackagePanelsTriggerClearAndShowThroughTheMenu) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  server.game().respond("package_clear", [](const Value& request) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"pid", request["pid"]}});
  });
  DriverSession client(debugArgs(&server));
  ASSERT_TRUE(reachHome(client, &server)) << client.stderrText();

  // ---- the gift package test panel: the gold sale trigger reaches the service.
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包测试"}));
  EXPECT_TRUE(textStartsWith(client.tree(), "最近活跃标志(最近32天): "));
  const std::size_t before = server.game().count("package_trigger");
  ASSERT_TRUE(client.tapTextOnceShown("金币特卖", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("package_trigger") > before; }, 5));
  const Value sale = lastOf(server.game(), "package_trigger");
  EXPECT_EQ(sale["pid"], Value(36));
  EXPECT_EQ(sale["uid"], Value(server.lastUid()));
  EXPECT_EQ(sale["gids"], Value::list({444, 445, 446}));
  EXPECT_TRUE(client.untilTextShown("向服务器触发充值金币特卖，请在收纳中查看", 3));
  ASSERT_TRUE(client.tapTextOnceShown("清除特价金币", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("package_clear") >= 1; }, 5));
  EXPECT_EQ(lastOf(server.game(), "package_clear")["pid"], Value(33));
  EXPECT_TRUE(client.untilTextShown("清除成功", 3));
  // The activity figures open over it, titled as the button.
  ASSERT_TRUE(client.tapTextOnceShown("活跃详情", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(client.untilTextShown("活跃详情", 3));
  EXPECT_TRUE(textStartsWith(client.tree(), "当天付费次数(最近30天): "));
  closeAll(client);

  // ---- the check panel steps to the next package and shows its report.
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包条件检查"}));
  EXPECT_TRUE(client.untilTextShown("基类返回", 3)) << "the first package has no check of its own";
  ASSERT_TRUE(client.tapTextOnceShown("上一个", 3));
  client.wait(kTapLands);
  {
    // Before the first comes the last: its number stands in the picker.
    const DriveTree tree = client.tree();
    const auto picker = newestNamed(tree, "packagePicker");
    ASSERT_TRUE(picker);
    std::optional<std::string> shown;
    for (const auto& node : tree.subtree(picker->id)) {
      if (node.name == "input" && node.text) shown = *node.text;
    }
    EXPECT_EQ(shown, std::optional<std::string>("39"));
  }
  // Nine steps on, past the first, the looped package 23 shows its own check.
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(client.tapTextOnceShown("下一个", 3));
    client.wait(kTapLands);
  }
  EXPECT_TRUE(client.until([&] { return textStartsWith(client.tree(), "开始：检查礼包（23）"); }, 3));
  closeAll(client);

  // ---- the trigger panel sends the shown package with its first parameter set.
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "触发礼包"}));
  const std::size_t triggers = server.game().count("package_trigger");
  ASSERT_TRUE(client.tapTextOnceShown("触发", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("package_trigger") > triggers; }, 5));
  EXPECT_TRUE(lastOf(server.game(), "package_trigger")["gids"].isList());
  closeAll(client);

  // ---- the overview.
  ASSERT_TRUE(openFromMenu(client, {"物品与礼包", "礼包总览"}));
  EXPECT_TRUE(client.untilTextShown("是否支付过: ", 3));
  EXPECT_TRUE(client.untilTextShown("前29个活跃天: ", 3));
  closeAll(client);
}

TEST(PackageDebugDrive, TheSocketMessagePanelShowsTheServiceAnswer) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  DriverSession client(debugArgs(&server));
  ASSERT_TRUE(reachHome(client, &server)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"网络", "Socket协议测试"}));
  const std::size_t asked = server.game().count("backpack_get_info");
  ASSERT_TRUE(client.tapTextOnceShown("backpack_get_info", 3));
  client.wait(kTapLands);
  ASSERT_TRUE(client.until([&] { return server.game().count("backpack_get_info") > asked; }, 5));
  // The answer's dialog: the message name as its title, the dump below.
  EXPECT_TRUE(client.until([&] { return client.tree().byType("NormalAlertLayer").has_value(); }, 5));
  EXPECT_TRUE(client.untilTextShown("确    定", 3));
}

}  // namespace
}  // namespace mj::package_debug_drive_test
