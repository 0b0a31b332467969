// The store editors, the purchase panels and the previews in the real client against the
// loopback game service (`mahjong --headless --drive --server ...`): a guest logged in, the
// tester opens them through the "调试" button and the menu as a person does. The account editor
// shows the account the service made; the goods panel's purchase runs the game's own payment
// (the debug pay type that succeeds) to the paid dialog and the service's settlement, and its
// diamond grant reaches the service; the weighted draw counts a batch on screen; the alert
// browser shows the table's dialogs and keeps them whatever is tapped.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../../stores/StoreDriveSteps.h"
#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UserDataPath.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/PlayerStoreFile.h"

namespace mj::debug_ui_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::debugdrive;

// The earlier runs' parameters: Alipay and WeChat are sold on every channel; a payment is
// confirmed before it starts and guests (the loopback service's accounts) may pay.
void writeEarlierParameters(const std::filesystem::path& writable) {
  setUserDataSavePath(writable.string() + "/");
  const Value everyChannel = Value::map({{"0", "2,4"}});
  const Value everyVersion = Value::map({{"0", "0"}});
  EXPECT_TRUE(
      createUserDataState(store::kOnlineConfigFileName)
          ->save(Value::map({{"time", 1},
                             {"params", Value::map({{std::string(kConfigPayTypeList), everyChannel},
                                                    {std::string(kConfigPayTypeListSupport), everyChannel},
                                                    {std::string(kConfigSmsIsNeedConfirm), everyVersion},
                                                    {std::string(kConfigAuthorizeYoukeEnablePay), everyVersion}})}})));
  setUserDataSavePath("");
}

TEST(DebugUiDrive, TheGoodsPanelPaysThroughTheGamesOwnPurchaseAndGrantsDiamondsOnTheService) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema());
  ASSERT_TRUE(server.ok());
  server.game().respond("backpack_add_items", [&server](const Value& body) -> std::optional<Value> {
    server.grant(body["uid"].asInt(), body["items"]);
    return Value::map({{"code", 200}});
  });
  // The player paid with the debug pay type that succeeds last time.
  DriverSession client(debugArgs(&server), [](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [] { setValue(kDefaultPayType, 32); });
    writeEarlierParameters(writable);
  });
  ASSERT_TRUE(reachHome(client, &server)) << client.stderrText();
  const std::int64_t uid = server.lastUid();

  // ---- the account editor shows the account in use
  ASSERT_TRUE(openFromMenu(client, {"存储与开关", "账号键值"}));
  const auto uidBox = namedIn(client.tree(), "key_uid", "keyEdit");
  ASSERT_TRUE(uidBox);
  EXPECT_EQ(uidBox->text.value_or(""), std::to_string(uid));
  closeAll(client);

  // ---- a purchase of the goods typed in
  ASSERT_TRUE(openFromMenu(client, {"支付", "商品支付"}));
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "goodsPicker", "input"), "501"));
  ASSERT_TRUE(client.untilShows("财神降临_501", 3)) << testing::shownTexts(client.tree());
  ASSERT_TRUE(client.tapTextOnceShown("购买", 3));
  client.wait(kTapLands);
  ASSERT_NO_FATAL_FAILURE(testing::passTheRealNameForm(client));
  ASSERT_TRUE(client.untilShows("确认支付", 5)) << testing::shownTexts(client.tree());
  ASSERT_TRUE(client.tapText("确认支付")) << testing::shownTexts(client.tree());
  ASSERT_TRUE(client.untilShows("支付成功", 10)) << testing::shownTexts(client.tree());
  EXPECT_TRUE(client.until([&] { return server.testPaymentsSettled() == 1; }, 5));
  for (int i = 0; i < 3 && client.shows("支付成功"); ++i) {
    if (auto ok = newestWithText(client.tree(), "确   定")) client.tap(*ok);
    client.wait(0.5);
  }
  // The payment's noble points raise the noble level: its celebration comes a second after
  // their push and takes the touches until it has played.
  client.wait(1.5);
  EXPECT_TRUE(client.until([&] { return !client.findByType("VipUpLevelEffectLayer"); }, 5));

  // ---- diamonds granted and taken away on the service
  const std::int64_t before = server.itemCount(uid, 201);
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "diamondAmount", "input"), "750"))
      << testing::shownTexts(client.tree());
  ASSERT_TRUE(client.tapTextOnceShown("补充钻石", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(client.untilShows("增减物品 Code=200", 5)) << testing::shownTexts(client.tree());
  EXPECT_TRUE(client.until([&] { return server.itemCount(uid, 201) == before + 750; }, 5));
  EXPECT_TRUE(client.until([&] { return server.game().count("backpack_get_info") >= 1; }, 5));
  client.wait(2.0);  // the toast goes and the profile catches up with the push
  ASSERT_TRUE(client.tapTextOnceShown("清空钻石", 3));
  client.wait(kTapLands);
  EXPECT_TRUE(client.until([&] { return server.itemCount(uid, 201) == 0; }, 5)) << server.itemCount(uid, 201);
  closeAll(client);
  ASSERT_EQ(client.quit(), 0);
}

TEST(DebugUiDrive, TheWeightedDrawAndTheAlertBrowserWorkOnScreen) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();

  ASSERT_TRUE(openFromMenu(client, {"界面预览", "权重随机"}));
  ASSERT_TRUE(client.tapTextOnceShown("选择1000次", 3));
  client.wait(kTapLands);
  const DriveTree tree = client.tree();
  int sum = 0;
  for (int i = 1; i <= 5; ++i) {
    const auto label = newestNamed(tree, "count" + std::to_string(i));
    ASSERT_TRUE(label);
    const std::string text = label->text.value_or("");
    ASSERT_EQ(text.rfind("x ", 0), 0u) << text;
    const int n = std::stoi(text.substr(2));
    if (i >= 4) { EXPECT_EQ(n, 0) << "weights of 0 are never drawn"; }
    if (i == 2) { EXPECT_GT(n, 700); }
    sum += n;
  }
  EXPECT_EQ(sum, 1000);
  // The weight boxes lie on their grey boxes, the counts in white to their right.
  ASSERT_TRUE(client.screenshot(client.folder() / "weights.png"));
  auto shot = testing::PngImage::load(client.folder() / "weights.png");
  ASSERT_TRUE(shot);
  const auto box = newestNamed(tree, "weight1");
  ASSERT_TRUE(box);
  const SDL_Color grey = shot->at(box->x + box->width - 8.0f, box->centreY());
  EXPECT_NEAR(grey.r, 200, 12);
  EXPECT_NEAR(grey.g, 200, 12);
  EXPECT_NEAR(grey.b, 200, 12);
  const auto count = newestNamed(tree, "count2");
  ASSERT_TRUE(count);
  int white = 0;
  for (float x = count->x; x < count->x + count->width; x += 2.0f) {
    const SDL_Color c = shot->at(x, count->centreY());
    white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
  }
  EXPECT_GT(white, 2) << "the count is drawn";
  closeAll(client);

  ASSERT_TRUE(openFromMenu(client, {"界面预览", "弹框浏览"}));
  ASSERT_TRUE(newestNamed(client.tree(), "alertPreview"));
  ASSERT_TRUE(client.tapTextOnceShown("下一个", 3));
  client.wait(kTapLands);
  const auto preview = newestNamed(client.tree(), "alertPreview");
  ASSERT_TRUE(preview);
  // The toolbar is grey across the screen above the dialog.
  ASSERT_TRUE(client.screenshot(client.folder() / "alerts.png"));
  auto alerts = testing::PngImage::load(client.folder() / "alerts.png");
  ASSERT_TRUE(alerts);
  const auto bar = newestNamed(client.tree(), "alertToolbar");
  ASSERT_TRUE(bar);
  const SDL_Color toolbar = alerts->at(bar->x + bar->width - 20.0f, bar->centreY());
  EXPECT_NEAR(toolbar.r, 128, 16);
  EXPECT_NEAR(toolbar.g, 128, 16);
  EXPECT_NEAR(toolbar.b, 128, 16);
  closeAll(client);
  ASSERT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj::debug_ui_drive_test
