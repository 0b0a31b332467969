// The catalogue's dialogs in the real client, through the driver: each opened on the home screen
// (`--open-dialog`) after the real start-up, looked at, and its buttons tapped as a player taps
// them; what the screen does then is checked on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "support/DriverSession.h"

namespace mj::testing {
namespace {

struct TapCase {
  const char* spec;    // what --open-dialog opens
  const char* shown;   // a text the dialog shows
  const char* button;  // the text of the button tapped
  const char* scene;   // the scene entered, or nullptr
  const char* text;    // else a text that appears (nullptr: the dialog's text goes)
};

void PrintTo(const TapCase& k, std::ostream* os) { *os << k.spec << " tapping " << k.button; }

class DialogDriverTest : public ::testing::TestWithParam<TapCase> {};

std::string describe(const ::testing::TestParamInfo<TapCase>& info) {
  std::string name = std::to_string(info.index) + "_";
  for (char c : std::string(info.param.spec)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

bool hasLine(const std::vector<std::string>& lines, std::string_view part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The dialog opens once the home screen's own login attempt has failed: the session's server
// refuses the connection, which the driver takes in before the next frame.
bool untilOpened(DriverSession& client, std::string_view text) { return client.untilText(text, 30); }

TEST_P(DialogDriverTest, TheButtonDoesWhatItSays) {
  const TapCase& k = GetParam();
  DriverSession client({"--skip-launch", "--open-dialog", k.spec});
  ASSERT_TRUE(client.running());
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(untilOpened(client, k.shown)) << k.spec << " did not open";
  client.wait(0.5);  // the show animation
  // The button's title is drawn after a title of the same words ("重新登录" over "重新登录").
  std::optional<DriveNode> button;
  const DriveTree shown = client.tree();
  for (const DriveNode& n : shown.nodes()) {
    if (n.text && *n.text == k.button) button = n;
  }
  ASSERT_TRUE(button) << "no button " << k.button;
  ASSERT_TRUE(client.tap(*button));
  if (k.scene) {
    EXPECT_TRUE(client.untilScene(k.scene, 10)) << "still in " << client.scene();
  } else if (k.text) {
    EXPECT_TRUE(client.untilText(k.text, 5)) << k.text << " did not appear";
  } else {
    client.wait(1.0);
    EXPECT_FALSE(client.findByText(k.shown)) << k.spec << " did not close";
  }
  const auto lines = client.log();
  EXPECT_FALSE(hasLine(lines, "no dialog registered")) << "a dialog was asked for that nobody registered";
  EXPECT_FALSE(hasLine(lines, "no view registered"));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogDriverTest,
    ::testing::Values(
        // the network failure: offline play leaves for the offline room list
        TapCase{"networkError", "网络出现了一点小故障，请主人检查您的网络连接状态是否正常。", "挑战单机", "RoomScene",
                nullptr},
        // VIP points: the store; the item's level: the variant picker
        TapCase{"alert:44", "贵族积分", "确   定", "StoreScene", nullptr},
        TapCase{"alert:107", "等级不足", "确   定", "ChooseMjModeScene", nullptr},
        // the lost login: offline play, or the authorization screen
        TapCase{"alert:42", "您的登录已失效，请重新登录。", "单机游戏", "RoomScene", nullptr},
        TapCase{"alert:42", "您的登录已失效，请重新登录。", "重新登录", "AuthorizeScene", nullptr},
        TapCase{"alert:109", "温馨提示", "立即登录", "AuthorizeScene", nullptr},
        // the last exit dialog's right button only closes it
        TapCase{"alert:5", "明天签到还可获得大量金币和钻石噢，别忘了再来看看人家~", "再玩一会", nullptr, nullptr},
        // the feedback form's service line opens the service dialog
        TapCase{"view:FeedbackAlertLayer", "联系我们", "客服热线", nullptr, "联系客服"},
        // the service line: the desktop cannot dial, says so and keeps the dialog
        TapCase{"alert:27", "联系客服", "拨打电话", nullptr, "不能拨打电话"},
        // the area picker's cancel closes it
        TapCase{"view:AreaSelectAlertLayer", "取 消", "取 消", nullptr, nullptr},
        // the first exit dialog needs the connection: without one the network failure comes up
        TapCase{"alert:1", "您本次登录还没打牌呢，去牌桌上试试手气吧~", "试试手气", nullptr, "重新连接"},
        // the privacy consent: disagreeing says why it is needed; agreeing closes it
        TapCase{"view:PrivacyPolicyAlertLayer", "隐私政策说明", "不同意", nullptr,
                "您需要同意隐私政策才能继续使用本游戏。"},
        TapCase{"view:PrivacyPolicyAlertLayer", "隐私政策说明", "同  意", nullptr, nullptr},
        // the account switch: an empty form names what is missing; cancelling closes it
        TapCase{"dialog:1005", "切换账号", "确  定", nullptr, "账号不能为空!"},
        TapCase{"dialog:1005", "切换账号", "取  消", nullptr, nullptr}),
    describe);

TEST(DialogDriverReconnectTest, ReconnectAsksTheLoginServerAgainAndTheFailureStaysAnswerable) {
  DriverSession client({"--skip-launch", "--open-dialog", "networkError"});
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(untilOpened(client, "重新连接"));
  client.wait(0.5);
  // The dialog is drawn over the home screen: its frame in the middle is not the home's blue.
  const auto shotPath = client.folder() / "network_error.png";
  ASSERT_TRUE(client.screenshot(shotPath));
  auto shot = PngImage::load(shotPath);
  ASSERT_TRUE(shot);
  // The dialog's frame in the middle against the dimmed home background at the left.
  const SDL_Color middle = shot->mean(519, 300, 100, 40);
  const SDL_Color outside = shot->mean(30, 250, 100, 40);
  const int difference =
      std::abs(middle.r - outside.r) + std::abs(middle.g - outside.g) + std::abs(middle.b - outside.b);
  EXPECT_GT(difference, 60) << "the middle of the screen shows no dialog";
  client.log();  // what came before the tap
  auto reconnect = client.findByText("重新连接");
  ASSERT_TRUE(reconnect);
  ASSERT_TRUE(client.tap(*reconnect));
  client.wait(2.0);
  const auto lines = client.log();
  // The login is asked again (this build's login host is not reachable from the test).
  EXPECT_TRUE(hasLine(lines, "usr_register") || hasLine(lines, "usr_login") || hasLine(lines, "usr_uuid_banding"))
      << "no login request after 重新连接";
  EXPECT_EQ(client.scene(), "HomeScene");
  client.quit();
}

}  // namespace
}  // namespace mj::testing
