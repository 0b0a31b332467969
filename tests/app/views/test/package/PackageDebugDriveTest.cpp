// The gift package and network debug panels in the real client against the loopback game
// service (`mahjong --headless --drive --server ...`): a guest logged in, the tester opens the
// panels through the "调试" button and the menu, presses their buttons and sees what the service
// receives and what the panels show.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../../road/RoadSteps.h"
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
using testing::debugdrive::topNamed;
using testing::debugdrive::topText;

bool textStartsWith(const DriveTree& tree, std::string_view head) {
  for (const auto& node : tree.nodes()) {
    if (node.text && node.text->rfind(head, 0) == 0) return true;
  }
  return false;
}

class PackagePanelDriver {
 public:
  explicit PackagePanelDriver(DriverSession& client) : client_(client) {}
  bool tapText(std::string_view text) {
    std::optional<DriveNode> node;
    if (!testing::paced(
            client_, [&] { return (node = topText(client_.tree(), text)).has_value(); }, 3))
      return false;
    const bool ok = client_.tap(*node);
    testing::paced(
        client_, [] { return false; }, 0.3);
    return ok;
  }
  bool tapNamed(std::string_view name) {
    auto node = topNamed(client_.tree(), name);
    if (!node) return false;
    const bool ok = client_.tap(*node);
    testing::paced(
        client_, [] { return false; }, 0.3);
    return ok;
  }
  bool shown(std::string_view text, double seconds = 3) {
    return testing::paced(
        client_, [&] { return topText(client_.tree(), text).has_value(); }, seconds);
  }
  bool open(std::string_view submenu, std::string_view panel) {
    return tapText("调试") && tapText(std::string(submenu) + " 》") && tapText(panel);
  }
  void closeAll() {
    while (topNamed(client_.tree(), "testClose")) tapNamed("testClose");
  }

 private:
  DriverSession& client_;
};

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
  DriverSession client({"--skip-launch", "--debug-entry", "--server", server.address()});
  ASSERT_TRUE(testing::pacedScene(client, "HomeScene", 30)) << client.stderrText();
  ASSERT_TRUE(testing::paced(
      client, [&] { return server.game().count("user_self_info") >= 1; }, 20));
  testing::clearHomeDialogs(client);
  PackagePanelDriver t(client);

  // ---- the gift package test panel: the gold sale trigger reaches the service.
  ASSERT_TRUE(t.open("物品与礼包", "礼包测试"));
  EXPECT_TRUE(textStartsWith(client.tree(), "最近活跃标志(最近32天): "));
  const std::size_t before = server.game().count("package_trigger");
  ASSERT_TRUE(t.tapText("金币特卖"));
  ASSERT_TRUE(testing::paced(
      client, [&] { return server.game().count("package_trigger") > before; }, 5));
  const Value sale = lastOf(server.game(), "package_trigger");
  EXPECT_EQ(sale["pid"], Value(36));
  EXPECT_EQ(sale["uid"], Value(server.lastUid()));
  EXPECT_EQ(sale["gids"], Value::list({444, 445, 446}));
  EXPECT_TRUE(t.shown("向服务器触发充值金币特卖，请在收纳中查看"));
  ASSERT_TRUE(t.tapText("清除特价金币"));
  ASSERT_TRUE(testing::paced(
      client, [&] { return server.game().count("package_clear") >= 1; }, 5));
  EXPECT_EQ(lastOf(server.game(), "package_clear")["pid"], Value(33));
  EXPECT_TRUE(t.shown("清除成功"));
  // The activity figures open over it, titled as the button.
  ASSERT_TRUE(t.tapText("活跃详情"));
  EXPECT_TRUE(t.shown("活跃详情"));
  EXPECT_TRUE(textStartsWith(client.tree(), "当天付费次数(最近30天): "));
  t.closeAll();

  // ---- the check panel steps to the next package and shows its report.
  ASSERT_TRUE(t.open("物品与礼包", "礼包条件检查"));
  EXPECT_TRUE(t.shown("基类返回")) << "the first package has no check of its own";
  ASSERT_TRUE(t.tapText("上一个"));
  {
    // Before the first comes the last: its number stands in the picker.
    const DriveTree tree = client.tree();
    const auto picker = topNamed(tree, "packagePicker");
    ASSERT_TRUE(picker);
    std::optional<std::string> shown;
    for (const auto& node : tree.subtree(picker->id)) {
      if (node.name == "input" && node.text) shown = *node.text;
    }
    EXPECT_EQ(shown, std::optional<std::string>("39"));
  }
  // Nine steps on, past the first, the looped package 23 shows its own check.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(t.tapText("下一个"));
  EXPECT_TRUE(testing::paced(
      client, [&] { return textStartsWith(client.tree(), "开始：检查礼包（23）"); }, 3));
  t.closeAll();

  // ---- the trigger panel sends the shown package with its first parameter set.
  ASSERT_TRUE(t.open("物品与礼包", "触发礼包"));
  const std::size_t triggers = server.game().count("package_trigger");
  ASSERT_TRUE(t.tapText("触发"));
  ASSERT_TRUE(testing::paced(
      client, [&] { return server.game().count("package_trigger") > triggers; }, 5));
  EXPECT_TRUE(lastOf(server.game(), "package_trigger")["gids"].isList());
  t.closeAll();

  // ---- the overview.
  ASSERT_TRUE(t.open("物品与礼包", "礼包总览"));
  EXPECT_TRUE(t.shown("是否支付过: "));
  EXPECT_TRUE(t.shown("前29个活跃天: "));
  t.closeAll();
}

TEST(PackageDebugDrive, TheSocketMessagePanelShowsTheServiceAnswer) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--debug-entry", "--server", server.address()});
  ASSERT_TRUE(testing::pacedScene(client, "HomeScene", 30)) << client.stderrText();
  ASSERT_TRUE(testing::paced(
      client, [&] { return server.game().count("user_self_info") >= 1; }, 20));
  testing::clearHomeDialogs(client);
  PackagePanelDriver t(client);
  ASSERT_TRUE(t.open("网络", "Socket协议测试"));
  const std::size_t asked = server.game().count("backpack_get_info");
  ASSERT_TRUE(t.tapText("backpack_get_info"));
  ASSERT_TRUE(testing::paced(
      client, [&] { return server.game().count("backpack_get_info") > asked; }, 5));
  // The answer's dialog: the message name as its title, the dump below.
  EXPECT_TRUE(testing::paced(
      client, [&] { return client.tree().byType("NormalAlertLayer").has_value(); }, 5));
  EXPECT_TRUE(t.shown("确    定"));
}

}  // namespace
}  // namespace mj::package_debug_drive_test
