// A hand of every offline hall played through the real client as a person plays it: by looking
// at the screen and tapping it (select and discard a tile, claim through the action menu, pick
// the lack suit where the variant asks), until the hand's result shows. A mid-hand screenshot is
// checked by pixels where the seat layout puts the tiles.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/views/game/TableDriveSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

using testing::ownHand;
using testing::PlayedHand;
using testing::tileFaces;

bool near(SDL_Color c, int r, int g, int b, int tolerance = 24) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string rgb(SDL_Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

class TablePlayTest : public ::testing::TestWithParam<int> {};

TEST_P(TablePlayTest, TheOwnSeatIsPlayedByTapsToTheEndOfTheHand) {
  const int hall = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", std::to_string(hall)});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 5));
  const PlayedHand played = testing::playHandByTaps(client);
  EXPECT_TRUE(played.ended) << "hall " << hall;
  EXPECT_GE(played.discards, 3) << "hall " << hall;
  EXPECT_GE(played.claims, 1) << "the action menu was used";
  const bool lackHall = hall == 103 || hall == 106;
  EXPECT_EQ(played.pickedLack, lackHall) << "only the RaVarav hands ask for the lack suit";
  // A hand the own seat won by its win button ends with the win alert (the RaVarav hands go on
  // after a win, so there the alert tells the whole hand).
  if (played.claimedWin && !lackHall) { EXPECT_EQ(played.endType, "SeatEndWinAlertLayer") << "hall " << hall; }

  // Every picture the table shows during a hand, its end and its settlement is in the art.
  std::string missing;
  for (const auto& line : played.missingArt) missing += line + "\n";
  EXPECT_TRUE(played.missingArt.empty()) << "hall " << hall << ":\n" << missing;

  ASSERT_FALSE(played.midHand.empty());
  auto image = PngImage::load(played.midHand);
  ASSERT_TRUE(image);
  const DriveTree& tree = played.midTree;
  // The own standing tiles along the bottom edge: their cream front just above the bottom.
  const auto hand = ownHand(tree);
  ASSERT_GE(hand.size(), 4u);
  for (const auto& tile : {hand.front(), hand.back()}) {
    const SDL_Color front = image->at(tile.x + 4, tile.y + 6);
    EXPECT_TRUE(near(front, 0xF7, 0xF1, 0xDF)) << "hall " << hall << " own tile at " << tile.x << ": " << rgb(front);
    EXPECT_LT(tile.y, 10.0f);
  }
  // A tile of the own discard area, above the hand, lies where the area put it.
  std::optional<DriveNode> discard;
  for (const auto& node : tree.nodes()) {
    if (!DriveTree::isKind(node.type, "CardNode") || !tileFaces(tree).count(node.id)) continue;
    if (tree.ancestorOfKind(node, "BottomOutCardsNode")) discard = node;
  }
  ASSERT_TRUE(discard) << "hall " << hall;
  EXPECT_GT(discard->y, 120.0f);
  // Mostly the cream front (the face's strokes and the green edge take the rest).
  const SDL_Color lying = image->mean(discard->x + 2, discard->y + 2, discard->width - 4, discard->height - 4);
  EXPECT_GT(lying.r + lying.g + lying.b, 3 * 170) << "hall " << hall << ": " << rgb(lying);
  // The centre panel in the middle of the table, raised by 60 points.
  auto centre = tree.byType("SeatCenterNode");
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->centreX(), 569, 1);
  EXPECT_NEAR(centre->centreY(), 380, 1);
  const SDL_Color panel = image->at(centre->x + 40, centre->y + 115);
  EXPECT_TRUE(near(panel, 0x16, 0x32, 0x4A, 30)) << rgb(panel);
  // The table cloth around it.
  EXPECT_TRUE(near(image->at(300, 300), 0x1F, 0x6B, 0x45)) << rgb(image->at(300, 300));
}

// The result alert names the hand's real winner: in the two-player hall the own seat plays hands
// of a few seeds (the first of them gives it a win today) until it wins one by its win button;
// that hand ends with the win alert.
TEST(TablePlayWinTest, AHandWonByTheWinButtonEndsWithTheWinAlert) {
  bool won = false;
  for (int seed = 8; seed <= 12 && !won; ++seed) {
    SCOPED_TRACE(seed);
    DriverSession client({"--skip-launch", "--seed", std::to_string(seed), "--enter-table", "101"});
    ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
    const PlayedHand played = testing::playHandByTaps(client);
    ASSERT_TRUE(played.ended);
    if (!played.claimedWin) continue;
    won = true;
    EXPECT_EQ(played.endType, "SeatEndWinAlertLayer");
  }
  EXPECT_TRUE(won) << "no seed gave the own seat a win to claim";
}

// After the hand the settlement's "继续游戏" runs the flow between hands with the player's real
// beans: the drive's new player, short of the room's stake after losing this hand, is offered
// the recharge or a lower room; "去低倍场" moves down a room; "开始" there, still short, brings
// the day's first relief, and its "马上打牌" takes the beans and deals the hand.
TEST(TablePlayNextTest, AfterTheHandTheShortPlayerMovesDownARoomAndStartsAgain) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  ASSERT_TRUE(testing::playHandByTaps(client).ended);
  // The variant's own settlement ("ErRenSettleLayer" at this hall) takes the result alert's place
  // at once: the alert is gone three frames later, with no scale-out.
  ASSERT_TRUE(client.untilType("ErRenSettleLayer", 20));
  client.wait(0.05);
  for (const char* end : {"SeatEndWinAlertLayer", "SeatEndTieAlertLayer", "SeatEndLoseAlertLayer"})
    EXPECT_FALSE(client.tree().byType(end)) << end;
  ASSERT_TRUE(client.tree().byKind("SettleLayer"));
  client.wait(1.0);
  auto next = client.tree().byText("继续游戏");
  ASSERT_TRUE(next);
  client.tap(*next);
  client.wait(1.0);
  EXPECT_FALSE(client.tree().byKind("SettleLayer"));
  ASSERT_TRUE(client.tree().byText("金豆不足")) << "the down-room recharge";
  auto down = client.tree().byText("去低倍场");
  ASSERT_TRUE(down);
  client.tap(*down);
  client.wait(3.0);  // the room change plays
  EXPECT_FALSE(client.tree().byText("金豆不足"));
  auto begin = client.findByName("beginBtn");
  ASSERT_TRUE(begin && begin->touchable) << "the start menu of the lower room";
  client.tap(*begin);
  client.wait(1.0);
  ASSERT_TRUE(client.tree().byText("救济金")) << "broke in the lowest room: the relief first";
  auto play = client.tree().byText("马上打牌");
  ASSERT_TRUE(play);
  ASSERT_FALSE(testing::ownHandDealt(client.tree())) << "the relief stands before the next deal";
  client.tap(*play);
  EXPECT_TRUE(client.until([&] { return testing::ownHandDealt(client.tree()); }, 10, 0.5))
      << "a hand is dealt in the lower room";
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, TablePlayTest, ::testing::Values(101, 102, 103, 105, 106),
                         [](const ::testing::TestParamInfo<int>& info) { return "Hall" + std::to_string(info.param); });

}  // namespace
}  // namespace mj

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The table's own buttons at an offline RaVarav table, tapped as a player taps them: each opens
// what it names, the back key closes it again, and the hand goes on.
class TableButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client_.untilType("BottomPlayerCardsNode", 10)) << client_.stderrText();
    ASSERT_TRUE(client_.untilName("lackButton", 20));
    client_.wait(0.5);
    auto lack = testing::touchableNamed(client_.tree(), "lackButton");
    ASSERT_TRUE(lack);
    client_.tap(*lack);
    client_.wait(1.5);
    ASSERT_FALSE(client_.tree().byType("SeatLackPickerLayer"));
  }
  // Taps the named button; true when a node of `opens` is on screen a second later.
  bool tapOpens(std::string_view name, std::string_view opens) {
    auto button = testing::touchableNamed(client_.tree(), name);
    if (!button) {
      ADD_FAILURE() << "no button " << name;
      return false;
    }
    client_.tap(*button);
    client_.wait(1.0);
    return client_.tree().byType(opens).has_value();
  }
  bool closesByBack(std::string_view type) {
    client_.key("back");
    client_.wait(1.0);
    return !client_.tree().byType(type);
  }

  DriverSession client_{{"--skip-launch", "--enter-table", "103"}};
};

TEST_F(TableButtonsTest, TheRightColumnOpensChatTheRunningSettlementAndTogglesTheRecommendation) {
  EXPECT_TRUE(tapOpens("kBiaoQianBtn", "ChatAlertLayer")) << "聊天: the quick phrases";
  EXPECT_TRUE(closesByBack("ChatAlertLayer"));
  EXPECT_TRUE(tapOpens("kJieShuanBtn", "RealTimeSettleLayer")) << "结算: the payments of the running hand";
  EXPECT_TRUE(closesByBack("RealTimeSettleLayer"));

  // 推荐 switches the recommended discard off (its panel goes, a toast says how to get it back)
  // and on again.
  ASSERT_TRUE(client_.untilType("SeatRecommendDiscardNode", 30)) << "the own turn shows the recommendation";
  EXPECT_TRUE(tapOpens("kRecommendDiscardBtn", "ToastNode"));
  EXPECT_TRUE(client_.tree().byText("推荐出牌功能已关闭，点击右侧按钮可重新打开"));
  EXPECT_FALSE(client_.tree().byType("SeatRecommendDiscardNode"));
  client_.wait(3.0);
  EXPECT_TRUE(tapOpens("kRecommendDiscardBtn", "SeatRecommendDiscardNode"));
}

TEST_F(TableButtonsTest, TheMoreMenuOpensSettingsAndRulesAndKeepsTrusteeshipForOnlineTables) {
  auto plus = testing::touchableNamed(client_.tree(), "jiahaoBtn");
  ASSERT_TRUE(plus);
  client_.tap(*plus);
  client_.wait(0.5);
  const DriveTree open = client_.tree();
  for (const char* name : {"exitBtn", "questionBtn", "settingBtn"}) {
    auto button = open.byName(name);
    ASSERT_TRUE(button) << name;
    EXPECT_TRUE(button->touchable) << name;
    EXPECT_GT(button->x, 700.0f) << name << " slid in at the top right";
  }
  // The trustee button is disabled at an offline table.
  bool hostDisabled = false;
  for (const auto& n : open.nodes())
    hostDisabled |= n.image == std::optional<std::string>("table_public_more_menu_host_disable.png");
  EXPECT_TRUE(hostDisabled);

  // The settings stand at full size from their first frame: no scale-in.
  auto setting = testing::touchableNamed(client_.tree(), "settingBtn");
  ASSERT_TRUE(setting);
  client_.tap(*setting);
  client_.wait(0.05);
  const DriveTree shown = client_.tree();
  const auto dialog = shown.byType("GameSettingLayer");
  ASSERT_TRUE(dialog);
  std::optional<DriveNode> frame;
  for (const DriveNode& n : shown.subtree(dialog->id))
    if (n.type == "AlertFrameNode") frame = n;
  ASSERT_TRUE(frame);
  EXPECT_NEAR(frame->width, 720.0f, 1.0f);
  EXPECT_NEAR(frame->height, 400.0f, 1.0f);
  EXPECT_TRUE(closesByBack("GameSettingLayer"));
  client_.tap(*testing::touchableNamed(client_.tree(), "jiahaoBtn"));
  client_.wait(0.5);
  EXPECT_TRUE(tapOpens("questionBtn", "RulesAlertLayer"));
  EXPECT_TRUE(closesByBack("RulesAlertLayer"));
  EXPECT_EQ(client_.scene(), "GameSingleScene");
}

TEST_F(TableButtonsTest, LeavingDuringAHandAsksFirstAndTheConfirmationLeavesTheTable) {
  auto openExit = [this] {
    client_.tap(*testing::touchableNamed(client_.tree(), "jiahaoBtn"));
    client_.wait(0.5);
    return tapOpens("exitBtn", "NormalAlertLayer");
  };
  ASSERT_TRUE(openExit());
  EXPECT_TRUE(client_.tree().byText("继续游戏"));
  // "继续游戏" closes the question and the hand goes on.
  client_.tap(*client_.tree().byText("继续游戏"));
  client_.wait(1.0);
  EXPECT_FALSE(client_.tree().byType("NormalAlertLayer"));
  EXPECT_EQ(client_.scene(), "GameSingleScene");
  // "确定退出" gives the hand up and leaves the table.
  ASSERT_TRUE(openExit());
  auto leave = client_.tree().byText("确定退出");
  ASSERT_TRUE(leave);
  client_.tap(*leave);
  client_.wait(3.0);
  EXPECT_NE(client_.scene(), "GameSingleScene");
}

}  // namespace
}  // namespace mj
