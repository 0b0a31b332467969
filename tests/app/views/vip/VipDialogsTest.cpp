// The VIP dialog, its level pages and package panel, and the level-up effect, on the scene
// framework with the real sprite sheets: the top bar's numbers for the player's state, the pages'
// lazy filling and arrows on the clock, the package panel by status, a claim sent once to the
// game server, the get-points alert, closing, and the effect's badges and remembered level.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/vip/VipManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/vip/GoalProgressBar.h"
#include "app/views/vip/VipAlertLayer.h"
#include "app/views/vip/VipUpLevelEffectLayer.h"
#include "app/views/vip/VipViews.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest {
namespace {

// Builds n package rows that share id 101 and differ in count: packageItems(3) gives counts 1000,
// 2000 and 3000. The panel must make one button per row even though the ids repeat.
Value packageItems(int n) {
  Value items = Value::list();
  for (int i = 0; i < n; ++i) items.push(Value::map({{"id", 101}, {"count", 1000 * (i + 1)}}));
  return items;
}

// Shared fixture: the tests set the player's state through vip(), enter a scene, open the dialog
// with open() and move time on with seconds(). The manager is reached through gMgr(), so a test
// that depends on a level sets it itself before opening.
class VipDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerVipViews();
  }
  // The account links are shared state that a test here replaces, so they go back to their
  // defaults before the base fixture is taken down.
  void TearDown() override {
    resetAccountLinks();
    DialogsTest::TearDown();
  }
  VipManager& vip() { return gMgr().getVipManager(); }
  // Returns after the opening has settled, so callers may tap at once. The result is null when the
  // registered dialog is not a VipAlertLayer, hence the ASSERT_NE after each call.
  std::shared_ptr<VipAlertLayer> open(ControllerBase& c) {
    auto d = std::dynamic_pointer_cast<VipAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kVipAlertLayer, Value::map()));
    settleDialogs();
    return d;
  }
  // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame: 0.15 s is
  // 9 frames, even if the product comes out just under 9 and would be cut to 8.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  // Points that `level` asks for, read from the same table the dialog uses, so the expectations
  // follow the configuration. The row is dereferenced unchecked, so the level must exist in the
  // table.
  std::int64_t goalOf(std::int64_t level) { return vip().getVipDataByLevel(level)->getMaxIntegral(); }
  // The package rows the game server answers to the package list request.
  void answerPackages(Value rows) {
    // The rows are captured by value because the responder runs later, when the request arrives,
    // and must not depend on this call's argument.
    gameServer_->respond("user_vip_level_package_get_info", [rows](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"packages", rows}});
    });
    ASSERT_TRUE(vip().requestVipLevelPackageInfo());
    // Waits until level 1's package has reached the manager, so `rows` must hold an entry for
    // level 1 or the wait fails. The game server must be connected beforehand.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return vip().getVipLevelPackageInfo(1).isMap(); }));
  }
};

TEST_F(VipDialogsTest, TheTopBarShowsTheLevelThePointsAndWhatIsMissing) {
  struct Case {
    std::int64_t level;
    std::int64_t points;
    bool noVip;
  };
  // Level 0 stands for no VIP yet, 400 points for an ordinary state, 1 point for the shortest
  // fill, level 10 for a number far past the goal, and 0 points for an empty bar.
  for (const Case& k :
       {Case{0, 12, true}, Case{3, 400, false}, Case{3, 1, false}, Case{10, 999999, false}, Case{2, 0, false}}) {
    // Packs both values into one number for the failure message: level 3 with 400 points reads
    // 3000400.
    SCOPED_TRACE(k.level * 1000000 + k.points);
    vip().updateVipInfo(k.level, k.points);
    auto c = enter("HomeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    const auto& bar = *d->getTopBar();
    const bool top = k.level == VipManager::kMaxVipLevel;
    // Below the top level the bar counts towards the next level, so level 3 is measured against
    // level 4's points. The top level has no next one and uses its own.
    const std::int64_t goal = top ? goalOf(k.level) : goalOf(std::max<std::int64_t>(k.level, 0) + 1);
    const std::string line = k.noVip ? "当前等级：非贵族" : "当前等级：贵族" + std::to_string(k.level);
    EXPECT_EQ(bar.getLevelLine()->getString(), line);
    EXPECT_EQ(isGray(*bar.getBadge()), k.noVip);
    const float full = VipTopBarNode::kBarWidth;
    float fill = k.points >= goal ? full : full * static_cast<float>(k.points) / static_cast<float>(goal);
    // Any points at all give a fill at least 42 wide, so 1 point is still visible, while 0 points
    // leave the bar empty.
    if (k.points > 0 && fill < 42.0f) fill = 42.0f;
    EXPECT_NEAR(bar.getBar()->getFillWidth(), fill, 0.01f);
    // The points are capped at the goal in the text, so 999999 points read as goal/goal.
    EXPECT_EQ(bar.getBar()->getNumber()->getLabel()->getString(),
              std::to_string(std::min(k.points, goal)) + "/" + std::to_string(goal));
    const std::string missing = bar.getMissingLine()->getString();
    if (top) {
      EXPECT_EQ(missing, "您的贵族已达到满级");
    } else {
      // The amount is looked up together with its colour tag, so the same digits elsewhere in the
      // line would not pass.
      EXPECT_NE(missing.find("<div1 fontcolor=#ff0000>" + std::to_string(goal - k.points) + "</div1>"),
                std::string::npos)
          << missing;
    }
    // The badge shows the level's digits (level 1's at level 0).
    EXPECT_NE(bar.getBadge()->getLevelLabel()->getString().find(
                  "font_num_vip_" + std::to_string(std::max<std::int64_t>(k.level, 1) % 10) + ".png"),
              std::string::npos);
    // Each pass enters the scene and opens the dialog anew, so this one is removed first and a few
    // frames let the removal finish.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(5);
  }
}

TEST_F(VipDialogsTest, BeforeTheVipStateIsKnownTheBarKeepsItsFirstTextsAndAPushFillsOnlyTheBar) {
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getTopBar()->getLevelLine()->getString(), "当前等级：贵族0");
  EXPECT_EQ(d->getTopBar()->getMissingLine()->getString(), "距离等级提升需要0贵族积分");
  EXPECT_EQ(d->getTopBar()->getBar()->getFillWidth(), 0.0f);
  // Without a state the pages open on level 1.
  EXPECT_EQ(d->getPages()->getShowingVipLevel(), 1);
  // Lets the delayed filling of the neighbouring pages pass, so that what is checked afterwards
  // comes from the push alone.
  seconds(0.6);
  vip().updateVipInfo(0, 0);
  // The push carries level 4 and ten points more than level 4 asks for. The dialog is already
  // open, so the level line has to change without reopening.
  vip().onPublishVipPointChange(Value::map({{"vipLevel", 4}, {"vipPoint", goalOf(4) + 10}}));
  frames(2);
  EXPECT_EQ(d->getTopBar()->getLevelLine()->getString(), "当前等级：贵族4");
  // The pages stay where they were.
  EXPECT_EQ(d->getPages()->getShowingVipLevel(), 1);
  EXPECT_EQ(d->getPages()->getCurrentPageIndex(), 0);
}

// Page indexes start at 0 and levels at 1: level 5 is page 4, and its neighbours, levels 4 and 6,
// are pages 3 and 5.
TEST_F(VipDialogsTest, ThePagesOpenOnTheLevelAndFillTheirNeighboursLater) {
  vip().updateVipInfo(5, goalOf(5));
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto& pages = *d->getPages();
  ASSERT_EQ(pages.getPageCount(), static_cast<int>(vip().getAllVipData().size()));
  EXPECT_EQ(pages.getShowingVipLevel(), 5);
  EXPECT_TRUE(hasText(d, "贵族5福利一览") || pages.getTitle()->getString() == "贵族5福利一览");
  EXPECT_TRUE(pages.isPageFilled(4));
  // Right after the opening just the page in view is filled; the two beside it follow within 0.6
  // s, and page 6, two away, stays empty.
  EXPECT_FALSE(pages.isPageFilled(3));
  EXPECT_FALSE(pages.isPageFilled(5));
  seconds(0.6);
  EXPECT_TRUE(pages.isPageFilled(3));
  EXPECT_TRUE(pages.isPageFilled(5));
  EXPECT_FALSE(pages.isPageFilled(6));
  EXPECT_EQ(pages.getCurrentPageIndex(), 4);
  EXPECT_TRUE(pages.getPreviousTips()->isVisible());
  EXPECT_EQ(pages.getPreviousTips()->getString(), " 查看\n贵族4");
  EXPECT_EQ(pages.getNextTips()->getString(), " 查看\n贵族6");
  EXPECT_TRUE(pages.getPreviousButton()->getEnabled());

  // The next arrow: the title changes at the press, the page after it is filled 0.1 s later.
  tapNode(*pages.getNextButton());
  // The shown level moves to 6 at the press, ahead of the scroll; the page index is checked later,
  // once the scroll has had 0.55 s.
  EXPECT_EQ(pages.getShowingVipLevel(), 6);
  EXPECT_EQ(pages.getTitle()->getString(), "贵族6福利一览");
  EXPECT_FALSE(pages.isPageFilled(6));
  seconds(0.15);
  EXPECT_TRUE(pages.isPageFilled(6));
  seconds(0.4);
  EXPECT_EQ(pages.getCurrentPageIndex(), 5);
  EXPECT_EQ(pages.getNextTips()->getString(), " 查看\n贵族7");
  // A short description stands 10 points below its area's top and does not bounce.
  auto area = pages.pageScrollArea(5);
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->isBounceable());
}

TEST_F(VipDialogsTest, TheArrowsAreGreyedAtTheEnds) {
  struct Case {
    std::int64_t level;
    bool previous;
    bool next;
  };
  // Levels 0 and 1 both open on the first page, so they expect the same arrows and the same tip
  // for level 2. The top level opens on the last page.
  for (const Case& k : {Case{0, false, true}, Case{1, false, true}, Case{VipManager::kMaxVipLevel, true, false}}) {
    SCOPED_TRACE(k.level);
    vip().updateVipInfo(k.level, 0);
    auto c = enter("HomeScene");
    auto d = open(*c);
    ASSERT_NE(d, nullptr);
    auto& pages = *d->getPages();
    seconds(0.5);
    EXPECT_EQ(pages.getPreviousButton()->getEnabled(), k.previous);
    // Disabled and grey are checked separately, because a button could refuse touches and still
    // look active.
    EXPECT_EQ(isGray(*pages.getPreviousButton()), !k.previous);
    EXPECT_EQ(pages.getPreviousTips()->isVisible(), k.previous);
    EXPECT_EQ(pages.getNextButton()->getEnabled(), k.next);
    EXPECT_EQ(isGray(*pages.getNextButton()), !k.next);
    EXPECT_EQ(pages.getNextTips()->isVisible(), k.next);
    if (k.next) { EXPECT_EQ(pages.getNextTips()->getString(), " 查看\n贵族2"); }
    if (k.previous) {
      EXPECT_EQ(pages.getPreviousTips()->getString(), " 查看\n贵族" + std::to_string(k.level - 1));
      // Back one page: the title follows at once.
      tapNode(*pages.getPreviousButton());
      EXPECT_EQ(pages.getShowingVipLevel(), k.level - 1);
    }
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(5);
  }
}

// Feeds the panel directly through reloadView(), so no game server is needed and the states can
// follow one another on the same panel.
TEST_F(VipDialogsTest, ThePackagePanelShowsTheTipTheButtonOrTheMarkByStatus) {
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto& panel = *d->getRewardNode();
  struct Case {
    std::int64_t status;
    bool tip, button, mark;
  };
  // Status 0 shows the tip, 1 the claim button and 2 the claimed mark. Status 7 has no meaning to
  // the panel and must leave all three hidden.
  for (const Case& k : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                        Case{7, false, false, false}}) {
    SCOPED_TRACE(k.status);
    panel.reloadView(3, k.status, packageItems(2));
    EXPECT_EQ(panel.getTip()->isVisible(), k.tip);
    EXPECT_EQ(panel.getRewardButton()->isVisible(), k.button);
    EXPECT_EQ(panel.getRewardButton()->getEnabled(), k.button);
    EXPECT_EQ(panel.getClaimedMark()->isVisible(), k.mark);
    // The tip's text and the level digits are set for each status, even when the tip itself is
    // hidden.
    EXPECT_EQ(panel.getTip()->getString(), "达到贵族3可领取");
    EXPECT_NE(panel.getLevelLabel()->getString().find("font_num_cqg_3.png"), std::string::npos);
  }
  // The title stands centred under the gift: the words meet the digits on either side.
  const float gift = panel.getGiftIcon()->getPositionX();
  EXPECT_LT(panel.getGuizuWord()->getPositionX(), gift);
  EXPECT_GT(panel.getLibaoWord()->getPositionX(), gift);
  EXPECT_NEAR(gift - panel.getGuizuWord()->getPositionX(), panel.getLibaoWord()->getPositionX() - gift, 1.0f);
  // Six items (6 x 92 = 552) fit the row's window without bouncing; seven do not.
  panel.reloadView(1, 1, packageItems(6));
  EXPECT_EQ(panel.getItemButtons().size(), 6u);
  EXPECT_NEAR(panel.getRowWidth(), 552.0f, 0.5f);
  EXPECT_FALSE(panel.getItemRow()->isBounceable());
  panel.reloadView(1, 1, packageItems(7));
  EXPECT_TRUE(panel.getItemRow()->isBounceable());
}

// The order matters: the server is connected and the package rows have arrived before the dialog
// opens, so the panel starts on level 1 with its claim button showing.
TEST_F(VipDialogsTest, AClaimIsSentOnceAndTheAnswerTurnsThePanelToTheClaimedMark) {
  ASSERT_NO_FATAL_FAILURE(connectGameServer());
  gameServer_->respond("user_vip_level_package_award", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 5000}})})}});
  });
  ASSERT_NO_FATAL_FAILURE(
      answerPackages(Value::list({Value::map({{"level", 1}, {"status", 1}, {"items", packageItems(3)}}),
                                  Value::map({{"level", 2}, {"status", 0}, {"items", packageItems(2)}})})));
  vip().updateVipInfo(1, 40);
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto& panel = *d->getRewardNode();
  EXPECT_EQ(panel.getVipLevel(), 1);
  ASSERT_TRUE(panel.getRewardButton()->isVisible());
  EXPECT_EQ(panel.getItemButtons().size(), 3u);
  const auto button = panel.getRewardButton();
  tapNode(*button);
  // The press itself disables the button, before any answer is back. The second tap below
  // therefore sends nothing, which the count of 1 confirms at the end.
  EXPECT_FALSE(button->getEnabled());
  tapNode(*button);
  ASSERT_TRUE(received("user_vip_level_package_award"));
  EXPECT_EQ(lastReceived("user_vip_level_package_award")["level"].asInt(), 1);
  EXPECT_EQ(lastReceived("user_vip_level_package_award")["uid"].asInt(), kUidValue);
  // The mark waits for the server's answer, so the network has to be pumped here; running frames
  // alone is not what this step relies on.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return panel.getClaimedMark()->isVisible(); }));
  EXPECT_FALSE(panel.getRewardButton()->isVisible());
  EXPECT_EQ(gameServer_->count("user_vip_level_package_award"), 1u);
  // The award is shown by the controller, above the dialog.
  settleDialogs();
  auto award = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward);
  ASSERT_NE(award, nullptr);
  // The award lies above the dialog and is hidden first, so the tap on the next arrow reaches the
  // pages.
  award->hide(false);
  frames(5);
  // The next page shows level 2's package: not reached yet.
  tapNode(*d->getPages()->getNextButton());
  EXPECT_EQ(panel.getVipLevel(), 2);
  EXPECT_TRUE(panel.getTip()->isVisible());
}

TEST_F(VipDialogsTest, WithoutLevelPackagesThereIsNoPanel) {
  AccountLinks links;
  // Answers false to whatever switch is asked for. It has to be in place before the dialog opens,
  // since the dialog is then built without the panel.
  links.paramSwitch = [](std::string_view) { return false; };
  setAccountLinks(std::move(links));
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getRewardNode(), nullptr);
  EXPECT_TRUE(findAll<VipRewardNode>(d).empty());
  // Turning a page must also work with no panel to update.
  tapNode(*d->getPages()->getNextButton());
  EXPECT_EQ(d->getPages()->getShowingVipLevel(), 2);
}

TEST_F(VipDialogsTest, GetPointsOpensItsAlertAboveAndTheDialogClosesByItsButtonAndTheBackKeyOnly) {
  vip().updateVipInfo(2, 100);
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->getTopBar()->getPointsButton(), nullptr);
  tapNode(*d->getTopBar()->getPointsButton());
  settleDialogs();
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGetVipPoint) != nullptr);
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kVipAlertLayer) != nullptr);
  // The upper alert goes first, so that the touch outside meets the VIP dialog and not the alert.
  c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGetVipPoint)->hide(false);
  frames(5);
  // A touch outside does nothing.
  tap({5.0f, 5.0f});
  settleDialogs();
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kVipAlertLayer) != nullptr);
  pressBack();
  settleDialogs();
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kVipAlertLayer) == nullptr);
  // rfind with position 0 is a prefix test: the first recorded alert duration must begin with
  // "vip;".
  EXPECT_EQ(tails(stLabels(kLEAlertDuration)).front().rfind("vip;", 0), 0u);

  // The back key has closed the first dialog, so a second one is opened to try the close button.
  auto again = open(*c);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again->getFrame()->getCloseButton(), nullptr);
  tapNode(*again->getFrame()->getCloseButton());
  settleDialogs();
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kVipAlertLayer) == nullptr);
}

TEST_F(VipDialogsTest, TheDialogIsDrawnWithItsBarsAndPanels) {
  vip().updateVipInfo(3, 400);
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  seconds(0.7);
  auto shot = screenshot("vip_dialog");
  ASSERT_TRUE(shot->ok());
  // The points bar: its fill is green at its left end and the dark track shows past the fill.
  const auto& bar = *d->getTopBar()->getBar();
  const eng::Rect box = worldBox(bar);
  // With points above zero the fill is at least 42 wide, so a sample 20 from the left end lies on
  // it. Green must lead red by more than 40.
  const eng::Color4B fill = shot->at(box.getMinX() + 20.0f, box.getMidY() - 8.0f);
  EXPECT_GT(fill.g, fill.r + 40) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
  const eng::Color4B track = shot->at(box.getMaxX() - 20.0f, box.getMidY() - 8.0f);
  // The channels are added as ints, so the sum can reach 765 without wrapping; below 300 counts as
  // dark here, and above 600 as light for the panel further down.
  EXPECT_LT(track.r + track.g + track.b, 300);
  // The top bar's light panel and the pages' panel are drawn where they stand.
  const eng::Rect pages = worldBox(*d->getPages());
  const eng::Color4B panel = shot->at(pages.getMidX(), pages.getMinY() + 140.0f);
  EXPECT_GT(panel.r + panel.g + panel.b, 600);
  // A count of several colours shows that text and icons were drawn on the panel, not just a flat
  // background.
  EXPECT_GE(shot->colours(pages), 6);
}

// ---- the level-up effect

class VipUpLevelEffectTest : public VipDialogsTest {
 protected:
  // Plays the effect through the view registry at z-order 1000. The "addlevel" of 9 matches no
  // level in the tests: the badges are expected to follow the manager's old and current levels
  // instead.
  std::shared_ptr<VipUpLevelEffectLayer> play(ControllerBase& c) {
    return std::dynamic_pointer_cast<VipUpLevelEffectLayer>(
        c.getAlertRootLayer()->showRegisteredView(kVipUpLevelEffectView, Value::map({{"addlevel", 9}}), true, 1000));
  }
  // Looks for the digit's image name in the label's text. The name is built from the whole number,
  // so this serves levels of one digit.
  static bool badgeShows(const VipIconNode& badge, std::int64_t level) {
    return badge.getLevelLabel()->getString().find("font_num_vip_" + std::to_string(level) + ".png") !=
           std::string::npos;
  }
};

TEST_F(VipUpLevelEffectTest, TheOldBadgeTurnsIntoTheNewOneAndTheNewLevelIsRemembered) {
  struct Case {
    std::optional<std::int64_t> old;
    std::int64_t current;
    std::int64_t shownFirst;
    std::int64_t shownAfter;
  };
  // An old level of 0 or none at all is drawn with level 1's badge. From 0 to 1 the badge
  // therefore looks the same before and after.
  for (const Case& k : {Case{2, 4, 2, 4}, Case{0, 1, 1, 1}, Case{std::nullopt, 3, 1, 3}}) {
    SCOPED_TRACE(k.current);
    vip().updateVipInfo(k.current, 0);
    vip().setOldLevel(k.old);
    auto c = enter("HomeScene");
    auto e = play(*c);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(badgeShows(*e->getBadge(), k.shownFirst));
    EXPECT_FALSE(e->getGlow()->isVisible());
    ASSERT_NE(e->getParticles(), nullptr) << "the sparks' file is shipped";
    EXPECT_FALSE(e->getParticles()->isVisible());
    seconds(0.3);
    // At 0.3 s the old badge is still shrinking; by 0.55 s it has been swapped for the new one,
    // and the glow and sparks have come on.
    EXPECT_LT(e->getBadge()->getScale(), 0.6f);
    seconds(0.25);
    EXPECT_TRUE(badgeShows(*e->getBadge(), k.shownAfter));
    EXPECT_TRUE(e->getGlow()->isVisible());
    EXPECT_TRUE(e->getParticles()->isVisible()) << "the sparks come with the new badge";
    // The old level is still the one set above while the effect runs; it is overwritten with the
    // current level by the time the effect has ended, about 2.45 s in.
    EXPECT_EQ(vip().getOldLevel(), k.old);
    seconds(0.5);
    EXPECT_NEAR(e->getBadge()->getScale(), 1.0f, 0.01f);
    EXPECT_NEAR(e->getGlow()->getScale(), 1.0f, 0.01f);
    seconds(1.4);
    EXPECT_EQ(vip().getOldLevel(), k.current);
    // The layer leaves the alert list first and its parent some frames later. The pointer `e`
    // keeps it alive, so its parent can still be asked for.
    EXPECT_EQ(c->getAlertRootLayer()->getAlertArr().size(), 0u);
    frames(10);
    EXPECT_EQ(e->getParent(), nullptr);
  }
}

TEST_F(VipUpLevelEffectTest, TouchesReachNothingUnderneathAndTheBackKeyEndsIt) {
  vip().updateVipInfo(3, 0);
  vip().setOldLevel(2);
  auto c = enter("HomeScene");
  auto e = play(*c);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->getBlockLayer(), nullptr);
  EXPECT_EQ(e->getLocalZOrder(), 1000);
  tap({screenSize().width / 2.0f, screenSize().height / 2.0f});
  seconds(0.5);
  EXPECT_NE(e->getParent(), nullptr) << "a touch ended the effect";
  // The key comes about half a second in, well before the effect would end by itself. Ending it
  // early must still store level 3 as the old level.
  pressBack();
  seconds(0.3);
  EXPECT_EQ(e->getParent(), nullptr);
  EXPECT_EQ(vip().getOldLevel(), 3);
}

}  // namespace
}  // namespace mj::dialogtest
