// The ranked-match panel ("赢话费") against the loopback game service, in the real client
// (`mahjong --headless --drive`): a new player signs up from the invitation the home screen
// shows and the panel that opens lists the event's match with its page; the home screen's
// ranked-match button opens the same panel, whose enter button seats the player at a table of
// the match's hall. No picture is asked for without a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::rankmatch_panel_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

constexpr std::string_view kModelTitle = "血战争霸";

// The model tabs of the open panel.
std::vector<DriveNode> modelTabs(DriverSession& client) { return client.tree().allNamed("rankmatchModelTab"); }

bool tabShows(const DriveTree& tree, const DriveNode& tab, std::string_view text) {
  for (const auto& n : tree.subtree(tab.id)) {
    if (n.text == text) return true;
  }
  return false;
}

// The GETs the service's picture server was asked for.
std::vector<std::string> pictureRequests(fakes::LoopbackGame& service) {
  std::vector<std::string> paths;
  for (const auto& seen : service.http().seen()) {
    if (seen.method == "GET" && seen.path.find("/kolt/res/") != std::string::npos) paths.push_back(seen.path);
  }
  return paths;
}

std::string joined(const std::vector<std::string>& paths) {
  std::string all;
  for (const auto& p : paths) all += p + " ";
  return all;
}

// No picture address ends in a folder: every picture asked for is named.
void expectEveryPictureNamed(fakes::LoopbackGame& service) {
  for (const auto& path : pictureRequests(service)) EXPECT_NE(path.back(), '/') << "a picture without a name: " << path;
}

TEST(RankmatchPanelDrive, TheNoticesSignUpOpensThePanelWithTheEventsMatchAndItsPage) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  DriverSession client(argsFor(service));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  ASSERT_TRUE(untilRankmatchNotice(client)) << texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.shows("免费报名")) << texts(client);
  ASSERT_TRUE(client.tapNamed("rankNoticeMain"));
  ASSERT_TRUE(client.untilShows("报名成功", 5)) << texts(client);
  EXPECT_GT(service.account(service.lastUid())->rankmatchRound, 0);
  ASSERT_TRUE(client.until([&] { return client.findByType("RankmatchAlertLayer").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.until([&] { return !modelTabs(client).empty(); }, 5)) << "the panel lists no match\n"
                                                                           << texts(client);
  client.wait(1.0);

  const DriveTree tree = client.tree();
  const std::vector<DriveNode> tabs = tree.allNamed("rankmatchModelTab");
  ASSERT_EQ(tabs.size(), 1u) << texts(client);
  EXPECT_TRUE(tabShows(tree, tabs.front(), std::string(kModelTitle))) << texts(client);
  // The signed-up tab says its round runs; the page below it is the match's own.
  EXPECT_TRUE(tabShows(tree, tabs.front(), "比赛进行中")) << texts(client);
  EXPECT_TRUE(tree.byType("RankmatchContentNode")) << texts(client);
  EXPECT_TRUE(client.shows("血流成河、血战到底对局赢奖杯")) << texts(client);

  // The title and the prizes are the event's own pictures, fetched from the icon server.
  const std::vector<std::string> pictures = pictureRequests(service);
  for (const char* picture : {"icon_img/icon_yhf_event_title.png", "icon_img/icon_item_b_101.png"}) {
    EXPECT_NE(joined(pictures).find(picture), std::string::npos) << picture << " not among " << joined(pictures);
  }
  expectEveryPictureNamed(service);
  client.quit();
}

TEST(RankmatchPanelDrive, TheHomeButtonOpensThePanelAndItsEnterSeatsThePlayerInTheMatchsHall) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  std::optional<DriveNode> button;
  ASSERT_TRUE(client.until([&] { return (button = client.findByType("HomeRankmatchNode")).has_value(); }, 5))
      << "no ranked-match button on the home screen\n"
      << texts(client);
  EXPECT_TRUE(button->touchable);
  EXPECT_NE(joined(pictureRequests(drive.service)).find("icon_img/icon_yhf_event_home.png"), std::string::npos)
      << joined(pictureRequests(drive.service));
  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return !modelTabs(client).empty(); }, 5)) << "the panel lists no match\n"
                                                                           << texts(client);
  // A first opening shows the rules by themselves; closed, the page is there to use. Not signed
  // up yet: the running round offers sign-up; signed up, it offers the way in.
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  EXPECT_GT(drive.service.account(drive.service.lastUid())->rankmatchRound, 0);
  std::optional<DriveNode> enter;
  ASSERT_TRUE(client.until([&] { return (enter = client.findByName("rankmatchSelfEnter")).has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.tap(*enter));
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 30)) << client.scene() << "\n"
                                                                                     << texts(client);
  expectEveryPictureNamed(drive.service);
  client.quit();
}

// The first opening is the guide form: its hand points at the way in, over the button's right
// part. A press on the button where the hand lies is the button's, and seats the player.
TEST(RankmatchPanelDrive, TheGuideHandOverTheEnterButtonLetsItsPressThrough) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  std::optional<DriveNode> button;
  ASSERT_TRUE(client.until([&] { return (button = client.findByType("HomeRankmatchNode")).has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return !modelTabs(client).empty(); }, 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  std::optional<DriveNode> enter, hand;
  ASSERT_TRUE(client.until(
      [&] {
        const DriveTree tree = client.tree();
        enter = tree.byName("rankmatchSelfEnter");
        hand = tree.byName("guideHand");
        return enter && hand && hand->sharesAreaWith(*enter);
      },
      5))
      << "the guide hand does not point at the enter button\n"
      << texts(client);
  // A point of the button that the hand covers.
  const float left = std::max(enter->x, hand->x), right = std::min(enter->x + enter->width, hand->x + hand->width);
  const float bottom = std::max(enter->y, hand->y), top = std::min(enter->y + enter->height, hand->y + hand->height);
  ASSERT_LT(left, right);
  ASSERT_LT(bottom, top);
  ASSERT_TRUE(client.tapAt((left + right) / 2, (bottom + top) / 2));
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 30)) << client.scene() << "\n"
                                                                                     << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj::rankmatch_panel_test
