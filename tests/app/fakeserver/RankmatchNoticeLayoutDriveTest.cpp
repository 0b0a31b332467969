// The ranked-match notice of a signed-up player, in the real client (`mahjong --headless --drive`)
// against the loopback game service: a new player signs up from the invitation the home screen
// shows, and at the next start the notice says the round has begun. Its four lines stand whole
// between the title band and the "立即前往" button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::rankmatch_notice_layout_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

TEST(RankmatchNoticeLayoutDrive, TheStartFormsLinesStandBetweenTheTitleBandAndTheButton) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  DriverSession first({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(first)) << first.stderrText();
  ASSERT_TRUE(untilRankmatchNotice(first)) << texts(first);
  first.wait(1.0);
  ASSERT_TRUE(first.tapNamed("rankNoticeMain"));
  ASSERT_TRUE(first.untilShows("报名成功", 5)) << texts(first);
  EXPECT_GT(service.account(service.lastUid())->rankmatchRound, 0);
  EXPECT_EQ(first.quit(), 0);

  DriverSession again({"--skip-launch", "--server", service.address()}, first.writableFolder());
  ASSERT_TRUE(untilHome(again)) << again.stderrText();
  ASSERT_TRUE(untilRankmatchNotice(again)) << texts(again);
  again.wait(1.0);
  const DriveTree tree = again.tree();
  ASSERT_TRUE(again.shows("您报名的比赛已经开始")) << texts(again);
  std::optional<DriveNode> message, band, title, button;
  for (const auto& n : tree.nodes()) {
    if (n.type == "UiRichLabel" && n.text && n.text->find("您报名的比赛已经开始") != std::string::npos) message = n;
    if (n.image == "yhf_notice_titlebar.png") band = n;
    if (n.type == "Sprite" && n.image && tree.ancestorOfType(n, "NetImage")) title = n;
    if (n.name == "rankNoticeMain") button = n;
  }
  ASSERT_TRUE(message && band && title && button) << texts(again);
  EXPECT_TRUE(again.shows("立即前往"));
  // The title band carries the event's own title picture, not the built-in one.
  EXPECT_NE(*title->image, "icon_yhf_subpage_fonts_v2.png") << title->describe();
  // The tree's rects count y upwards: the message's top stays under the band's lower edge and
  // its bottom above the button.
  EXPECT_LE(message->y + message->height, band->y) << message->describe() << " runs under " << band->describe();
  EXPECT_GE(message->y, button->y + button->height) << message->describe() << " runs onto " << button->describe();
  EXPECT_GE(message->height, 4 * 23.0f) << "four lines";
  again.quit();
}

}  // namespace
}  // namespace mj::rankmatch_notice_layout_test
