/*
 * Checks the currency counters, the profile bar that holds them, the menu bar and the scene
 * background. A counter takes its text, sizes its pill to it and reports both a changed position
 * and a press to its target. The profile bar reads player data and money through a set of service
 * functions, places its groups from them and passes button presses on to its own target. Its tests
 * replace those services with functions reading the fixture's fields, so changing a field and
 * calling resetData plays a change of account or balance. The recorded words are compared as whole
 * sequences, which checks order as well as number.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/uikit/Badges.h"
#include "app/uikit/GoldButtonNode.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/ProfileNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/UmengConfig.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// A controller that records the bar's and the counters' reports.
struct Screen : ViewTarget,
                ProfileDidClickedHead,
                ProfileDidClickedKefu,
                ProfileDidClickedSetting,
                ProfileDidClickedSocialCenter,
                ProfileDidClickedCustomized,
                ProfileDidClickedAddGold,
                ProfileDidClickedAddDiamond,
                ProfileDidClickedAddBean,
                SceneMenuDidClickedBack,
                GoldDidClickedAdd,
                GoldDidUpdatePosition {
  // Each report adds one word. A press on a lone counter gives "add", while one that went through
  // the bar gives the currency's own word, so the two paths can be told apart.
  void profileDidClickedHead(ProfileNode&) override { log.push_back("head"); }
  void profileDidClickedKefu(ProfileNode&) override { log.push_back("kefu"); }
  void profileDidClickedSetting(ProfileNode&) override { log.push_back("setting"); }
  void profileDidClickedSocialCenter(ProfileNode&) override { log.push_back("social"); }
  void profileDidClickedCustomized(ProfileNode&) override { log.push_back("customized"); }
  void profileDidClickedAddGold(ProfileNode&) override { log.push_back("addGold"); }
  void profileDidClickedAddDiamond(ProfileNode&) override { log.push_back("addDiamond"); }
  void profileDidClickedAddBean(ProfileNode&) override { log.push_back("addBean"); }
  void sceneMenuDidClickedBack(SceneMenuNode&) override { log.push_back("back"); }
  void goldDidClickedAdd(GoldButtonNode&) override { log.push_back("add"); }
  void goldDidUpdatePosition(GoldButtonNode&) override { log.push_back("moved"); }
  std::vector<std::string> log;
};

class CurrencyTest : public uitest::UiKitTest {};

TEST_F(CurrencyTest, ACounterReadsNeedLoginUntilItHasAValueAndGrowsWithItsText) {
  auto screen = std::make_shared<Screen>();
  auto gold = GoldButtonNode::create();
  // Set before the first text, because that text already moves the counter and the report is
  // checked below.
  gold->setTarget(screen);
  EXPECT_EQ(gold->getLabel()->getString(), GoldButtonNode::kNoValue);
  EXPECT_FLOAT_EQ(gold->getContentSize().height, 0);
  gold->setString(std::string("800"));
  EXPECT_FLOAT_EQ(gold->getPillWidth(), 156) << "a short amount keeps the minimum";
  EXPECT_EQ(screen->log, std::vector<std::string>{"moved"});
  gold->setString(std::string("123456789012345"));
  // Past the minimum, the pill is as wide as label and icon together plus 53 points.
  const float expected = gold->getLabel()->getContentSize().width + gold->getIcon()->getContentSize().width + 53;
  // Makes sure the text really outgrows the minimum; otherwise the width check would say nothing
  // about growth.
  ASSERT_GT(expected, 156);
  EXPECT_FLOAT_EQ(gold->getPillWidth(), expected);
  EXPECT_EQ(gold->getBackgroundNode()->getContentSize(), (eng::Size{expected, 46}));
  // The label is anchored at its right edge, so longer amounts grow to the left, towards the icon,
  // and the right end keeps its distance of 37.
  EXPECT_FLOAT_EQ(gold->getLabel()->getPositionX(), expected - 37);
  EXPECT_EQ(gold->getLabel()->getAnchorPoint(), (eng::Vec2{1, 0.5f}));
  EXPECT_EQ(gold->getLabel()->getTextColor(), (eng::Color4B{255, 255, 229, 255}));
  EXPECT_FLOAT_EQ(gold->getIcon()->getBoundingBox().getMinX(), 0) << "the icon's left edge on the pill's";
  gold->setString(std::string(""));
  EXPECT_EQ(gold->getLabel()->getString(), GoldButtonNode::kNoValue);
}

TEST_F(CurrencyTest, ADelayedTextWaitsAndANewerTextReplacesTheWaitingOne) {
  auto gold = GoldButtonNode::create();
  scene().addChild(gold);
  gold->setString(std::string("500"), 1.0);
  EXPECT_TRUE(gold->isUpdatePending());
  // Has no delay of its own, yet must not jump ahead of the waiting text. It takes that text's
  // place and appears when the first delay ends, so 500 is never shown.
  gold->setString(std::string("800"));
  frames(30);
  EXPECT_EQ(gold->getLabel()->getString(), GoldButtonNode::kNoValue) << "nothing changes for a second";
  // 65 frames in all, just past one second at 60 frames a second.
  frames(35);
  EXPECT_EQ(gold->getLabel()->getString(), "800");
  EXPECT_FALSE(gold->isUpdatePending());

  // No delay this time, and the last argument asks for the pulse. Label and icon grow to 1.2 in 30
  // frames and are back at 1 after about as many again.
  gold->setString(std::string("900"), 0, true);
  frames(30);
  EXPECT_FLOAT_EQ(gold->getLabel()->getScale(), 1.2f) << "the pulse grows for half a second";
  EXPECT_FLOAT_EQ(gold->getIcon()->getScale(), 1.2f);
  frames(31);
  EXPECT_FLOAT_EQ(gold->getLabel()->getScale(), 1.0f);
}

TEST_F(CurrencyTest, PressingThePillAsksTheTargetOncePerPressAndGrowsTheCounter) {
  auto screen = std::make_shared<Screen>();
  auto gold = GoldButtonNode::create();
  gold->setTarget(screen);
  gold->setString(std::string("1000"));
  gold->setPosition(300, 300);
  scene().addChild(gold);
  // Setting the text has already logged "moved"; clearing leaves only the presses to compare.
  screen->log.clear();
  press({340, 305});
  EXPECT_FLOAT_EQ(gold->getScale(), 1.02f);
  release({340, 305});
  EXPECT_FLOAT_EQ(gold->getScale(), 1.0f);
  // Together with the first press this covers points 40 and 140 along the pill and 5 above and
  // below its centre line, all of which must react.
  tap({440, 295});
  EXPECT_EQ(screen->log, (std::vector<std::string>{"add", "add"}));
  tap({340, 330});
  EXPECT_EQ(screen->log.size(), 2u) << "above the 30-point touch strip";
}

TEST_F(CurrencyTest, EachCurrencyShowsItsItemIconAndGlints) {
  EXPECT_EQ(GoldButtonNode::create()->itemId(), 101);
  EXPECT_EQ(DiamondButtonNode::create()->itemId(), 201);
  EXPECT_EQ(BeanButtonNode::create()->itemId(), 901);
  auto diamond = DiamondButtonNode::create();
  // Counted beforehand so that the check holds however many children the icon starts with.
  const std::size_t before = diamond->getIcon()->getChildrenCount();
  diamond->playGrowAnim();
  EXPECT_EQ(diamond->getIcon()->getChildrenCount(), before + 2) << "the flash and the star";
  // One animated child is enough. It is read before the counter joins the scene, so the actions
  // must already have been attached by playGrowAnim.
  bool running = false;
  for (const auto& child : diamond->getIcon()->getChildren())
    running = running || child->getNumberOfRunningActions() > 0;
  scene().addChild(diamond);
  EXPECT_TRUE(running);
}

class ProfileNodeTest : public uitest::UiKitTest {
 protected:
  ProfileParams params() {
    ProfileParams p;
    p.services.isGuest = [this] { return guest; };
    // Long enough that the bar has to cut it.
    p.services.storedNickname = [] { return std::string("一个很长很长很长的昵称名字"); };
    p.services.storedIconUrl = [] { return std::string("http://head.invalid/kolt/res/1.jpg"); };
    p.services.storedSex = [] { return kMale; };
    // Every online switch reads as on except the social centre's, which follows the socialOn
    // field.
    p.services.onlineSwitch = [this](std::string_view key) { return key != kSocialCenterOpen || socialOn; };
    p.services.isTeQuanOpen = [] { return true; };
    p.services.gold = [this] { return gold; };
    p.services.diamond = [this] { return diamond; };
    p.services.beans = [] { return std::int64_t{4321}; };
    // Menu labels, the back action and entered scenes go into one list, so their order relative to
    // each other is checked too.
    p.services.homeMenuClicked = [this](std::string_view label, bool, std::string_view) {
      stats.push_back(std::string(label));
    };
    p.services.backAction = [this] { stats.push_back("back"); };
    // Keeps a copy of the scene's arguments for the test to look into afterwards.
    p.services.enterScene = [this](std::string_view scene, const Value& v) {
      stats.push_back(std::string(scene));
      entered = v;
    };
    p.services.singleHallIds = [] { return std::vector<std::int64_t>{11, 21}; };
    return p;
  }
  bool guest = true;
  bool socialOn = false;
  // Empty means that no balance is known, and the counter then shows its no-value text instead of
  // a zero.
  std::optional<std::int64_t> gold;
  std::optional<std::int64_t> diamond;
  std::vector<std::string> stats;
  Value entered;
};

TEST_F(ProfileNodeTest, TheHomeBarLaysOutItsHeadGroupAndCounters) {
  ProfileParams p = params();
  p.showSettingNode = true;
  p.showSingleBtn = true;
  p.width = 1138;
  auto bar = ProfileNode::create(p);
  EXPECT_EQ(bar->getContentSize(), (eng::Size{1138, 155}));
  EXPECT_FLOAT_EQ(bar->getRightMargin(), 32);
  EXPECT_EQ(bar->getExitButton()->getPosition(), (eng::Vec2{71, 127}));
  EXPECT_EQ(bar->getHeadButton()->getPosition(), (eng::Vec2{117, 155}));
  EXPECT_EQ(bar->getHeadButton()->getContentSize(), (eng::Size{82, 82}));
  EXPECT_EQ(bar->getHeadButton()->getHeadImage()->getDefaultSpriteName(), kDefaultHeadMale);
  // Half of the bar's height of 155 is 77.5, and the labels and buttons of the head group are
  // placed from that middle line.
  EXPECT_EQ(bar->getNicknameLabel()->getPosition(), (eng::Vec2{217, 77.5f + 46}));
  EXPECT_EQ(bar->getLevelLabel()->getString(), "等级: --");
  EXPECT_TRUE(bar->getGuestMark()->isVisible());
  // Placed from the level text's measured right edge, so the gap of 8 holds whatever width the
  // font gives.
  EXPECT_FLOAT_EQ(bar->getGuestMark()->getPositionX(), bar->getLevelLabel()->getBoundingBox().getMaxX() + 8);
  EXPECT_EQ(bar->getKefuButton()->getPosition(), (eng::Vec2{117 + 240, 77.5f + 51}));
  EXPECT_FLOAT_EQ(bar->getCustomizedButton()->getPositionX(), 117 + 240 + 57);
  EXPECT_EQ(bar->getSocialButton(), nullptr) << "the social centre switch is off";
  // The nickname at construction is cut to fit 140 points.
  EXPECT_NE(bar->getNicknameLabel()->getString(), "一个很长很长很长的昵称名字");

  // Right group: settings at its origin, then the offline button, diamonds and gold.
  EXPECT_EQ(bar->getRightGroup()->getPosition(), (eng::Vec2{1138 - 32, 127}));
  EXPECT_FLOAT_EQ(bar->getSettingButton()->getPositionX(), 0);
  // The right group's origin is at its right end and the buttons go leftwards, so positions are
  // negative: the offline button at -66, then the diamonds at -66 - 56 - 13 = -135.
  const float single = -(56 + 10);
  EXPECT_FLOAT_EQ(bar->getSingleButton()->getPositionX(), single);
  const float diamondRight = single - 56 - 13;
  EXPECT_FLOAT_EQ(bar->getDiamondNode()->getPositionX(), diamondRight);
  // Depends on the diamond pill's current width. With a pill of 156 the gold counter would stand
  // at -135 - 156 - 10 = -301.
  EXPECT_FLOAT_EQ(bar->getGoldNode()->getPositionX(), diamondRight - bar->getDiamondNode()->getPillWidth() - 10);
  EXPECT_EQ(bar->getBeanNode(), nullptr);
  EXPECT_EQ(bar->getGoldNode()->getLabel()->getString(), GoldButtonNode::kNoValue);
}

TEST_F(ProfileNodeTest, ResettingShowsMoneyThePlayerAndTheGuestState) {
  ProfileParams p = params();
  p.width = 1138;
  auto bar = ProfileNode::create(p);
  // Changed after the bar was built, so the values appear only because resetData asks the services
  // again.
  gold = 123456789;
  diamond = 150000000000;
  guest = false;
  ProfileRecord record;
  record.iconUrl = "http://head.invalid/kolt/res/9.jpg";
  record.nickname = "雀神";
  record.level = 12;
  record.vipLevel = 3;
  record.vipIcon = "icon_vip_3.png";
  record.vipNicknameColor = "#ffcc00";
  bar->resetData(record);
  // One 亿 is a hundred million. What is left, 23456789, is cut down to two 千万 and the rest is
  // dropped, not rounded.
  EXPECT_EQ(bar->getGoldNode()->getLabel()->getString(), "1亿2千万");
  EXPECT_EQ(bar->getDiamondNode()->getLabel()->getString(), "1500亿");
  EXPECT_EQ(bar->getNicknameLabel()->getString(), "雀神");
  // The hex colour splits into ff, cc and 00, which is 255, 204 and 0.
  EXPECT_EQ(bar->getNicknameLabel()->getTextColor(), (eng::Color4B{255, 204, 0, 255}));
  EXPECT_EQ(bar->getLevelLabel()->getString(), "等级: 12级");
  EXPECT_TRUE(bar->getHeadButton()->getVipIconNode()->isVisible());
  EXPECT_EQ(bar->getHeadButton()->getHeadImage()->getUrl(), "http://head.invalid/kolt/res/9.jpg");
  EXPECT_FALSE(bar->getGuestMark()->isVisible()) << "a guest turned player loses the mark";
  // The diamond counter widened; the gold counter keeps 10 points from it.
  EXPECT_FLOAT_EQ(bar->getGoldNode()->getPositionX(),
                  bar->getDiamondNode()->getPositionX() - bar->getDiamondNode()->getPillWidth() - 10);

  // The VIP icon and colour stay in the record. The level of 0 alone has to hide the icon and turn
  // the nickname white.
  record.vipLevel = 0;
  // The level is still 12, so this shows that the full-level text goes before the number.
  record.isFullLevel = true;
  bar->resetData(record);
  EXPECT_EQ(bar->getNicknameLabel()->getTextColor(), (eng::Color4B{255, 255, 255, 255}));
  EXPECT_FALSE(bar->getHeadButton()->getVipIconNode()->isVisible());
  EXPECT_EQ(bar->getLevelLabel()->getString(), "等级: 已满级");
  // One below a hundred million, the largest amount written out in digits.
  gold = 99999999;
  bar->resetData(std::nullopt);
  EXPECT_EQ(bar->getGoldNode()->getLabel()->getString(), "99999999");
  EXPECT_EQ(bar->getNicknameLabel()->getString(), "雀神") << "without a record only the money changes";
}

TEST_F(ProfileNodeTest, TheGuestMarkStaysBesideTheLevelWhateverItsText) {
  ProfileParams p = params();
  p.width = 1138;
  guest = true;
  auto bar = ProfileNode::create(p);
  ProfileRecord record;
  record.nickname = "游客123";
  // The level text grows from "等级: --" to each of these while the player stays a guest.
  struct Case {
    std::optional<std::int64_t> level;
    bool full;
    const char* text;
  } cases[] = {{1, false, "等级: 1级"},
               {1, true, "等级: 已满级"},
               {123, false, "等级: 123级"},
               {std::nullopt, false, "等级: --"}};
  // The same bar goes through all rows, so the mark has to follow the text both ways: the last row
  // is shorter than the one before it and the mark must come back.
  for (const auto& c : cases) {
    record.level = c.level;
    record.isFullLevel = c.full;
    bar->resetData(record);
    ASSERT_EQ(bar->getLevelLabel()->getString(), c.text);
    EXPECT_TRUE(bar->getGuestMark()->isVisible()) << c.text;
    EXPECT_FLOAT_EQ(bar->getGuestMark()->getPositionX(), bar->getLevelLabel()->getBoundingBox().getMaxX() + 8)
        << c.text;
    // Compares drawn edges rather than positions, so it would catch an overlap caused by the
    // mark's anchor or size.
    EXPECT_GE(bar->getGuestMark()->getBoundingBox().getMinX(), bar->getLevelLabel()->getBoundingBox().getMaxX())
        << c.text;
  }
}

TEST_F(ProfileNodeTest, ButtonsReportToTheTargetAndTheOfflineButtonEntersTheRooms) {
  auto screen = std::make_shared<Screen>();
  ProfileParams p = params();
  p.showSettingNode = true;
  p.showSingleBtn = true;
  p.width = 1138;
  // Has to be set before the bar is created, since the social button is built only when the switch
  // is on.
  socialOn = true;
  auto bar = ProfileNode::create(p);
  bar->setTarget(screen);
  scene().addChild(bar);
  // Listed in the order of the words expected below.
  const std::vector<std::shared_ptr<RZButton>> buttons{bar->getHeadButton(), bar->getKefuButton(),
                                                       bar->getCustomizedButton(), bar->getSocialButton(),
                                                       bar->getSettingButton()};
  for (const auto& b : buttons) {
    // With a switch off a button can be null, and the next line dereferences it.
    ASSERT_NE(b, nullptr);
    tap(centreOf(*b));
  }
  EXPECT_EQ(screen->log, (std::vector<std::string>{"head", "kefu", "customized", "social", "setting"}));
  tap(centreOf(*bar->getExitButton()));
  tap(centreOf(*bar->getSingleButton()));
  // Leaving and offline play go through the services, not the target. Each logs its menu label
  // first and then acts.
  EXPECT_EQ(stats, (std::vector<std::string>{"退出按钮", "back", "单机", "RoomScene"}));
  // The rooms are told that play is offline and get the hall ids that the singleHallIds service
  // supplied.
  EXPECT_TRUE(entered["isSingle"].asBool());
  EXPECT_EQ(entered["hallIdList"], Value::list({11, 21}));
  // Called directly in place of a tap. The bar gets the same report from each counter and must
  // tell them apart by the counter passed in, so the last word is the diamonds' own.
  bar->goldDidClickedAdd(*bar->getGoldNode());
  bar->goldDidClickedAdd(*bar->getDiamondNode());
  EXPECT_EQ(screen->log.back(), "addDiamond");
}

TEST_F(ProfileNodeTest, OtherScreensHideTheHeadGroupAndTheOfflineBarCountsBeans) {
  ProfileParams p = params();
  p.hideHeadNode = true;
  p.isSingle = true;
  auto bar = ProfileNode::create(p);
  // Without a width in the parameters, the bar takes the screen's 1138 less 90 points.
  EXPECT_FLOAT_EQ(bar->getContentSize().width, 1138 - 90);
  EXPECT_EQ(bar->getHeadButton(), nullptr);
  EXPECT_EQ(bar->getExitButton(), nullptr);
  // 1138 by 640 is a ratio of about 1.78, below the limit of 2.
  EXPECT_FLOAT_EQ(bar->getRightMargin(), 0) << "not wider than twice the height";
  // Offline play counts beans, which take the place of gold.
  EXPECT_EQ(bar->getGoldNode(), nullptr);
  ASSERT_NE(bar->getBeanNode(), nullptr);
  EXPECT_FLOAT_EQ(bar->getBeanNode()->getPositionX(), -10);
  bar->resetData(std::nullopt);
  EXPECT_EQ(bar->getBeanNode()->getLabel()->getString(), "4321");
  bar->setNickname("x", {1, 1, 1});  // no head group: nothing to change
}

TEST_F(ProfileNodeTest, AWideScreenKeeps32PointsFreeAtTheRightOfABarWithoutHead) {
  headless().setDrawEveryFrame(false);
  // 1344 by 640 is a ratio of 2.1, just past the limit at which the bar keeps its right margin.
  director().updateFrameSize({1344, 640});
  ProfileParams p = params();
  p.hideHeadNode = true;
  auto bar = ProfileNode::create(p);
  // The margin check means something only on a screen that wide, so the test stops if the resize
  // did not take effect.
  ASSERT_GT(screenSize().width / screenSize().height, 2.0f);
  EXPECT_FLOAT_EQ(bar->getRightMargin(), 32);
  ASSERT_NE(bar->getDiamondNode(), nullptr) << "without a head group the diamonds show";
}

TEST_F(ProfileNodeTest, TheMenuBarBackButtonAndBackground) {
  auto screen = std::make_shared<Screen>();
  auto menu = SceneMenuNode::create({.titleUrl = "#public_topbar_djc.png"});
  menu->setTarget(screen);
  scene().addChild(menu);
  ASSERT_NE(menu->getTopBar(), nullptr);
  EXPECT_EQ(menu->getTopBar()->getContentSize(), (eng::Size{1138, 78}));
  EXPECT_EQ(menu->getTopBar()->getPosition(), (eng::Vec2{0, 640}));
  EXPECT_EQ(menu->getReturnBtn()->getContentSize(), (eng::Size{100, 88}));
  EXPECT_EQ(menu->getReturnBtn()->getPosition(), (eng::Vec2{-5, 658}));
  EXPECT_EQ(menu->getTitle()->getPosition(), (eng::Vec2{136, 625}));
  // The point lies 35 to the right of the button's position and 38 below it, within its 100 by 88
  // points.
  tap({30, 620});
  EXPECT_EQ(screen->log, std::vector<std::string>{"back"});

  // A title picture is still given, so its absence comes from the missing back button and not from
  // a missing name.
  auto bare = SceneMenuNode::create({.hideTopBar = true, .isNotBack = true, .titleUrl = "#x.png"});
  EXPECT_EQ(bare->getTopBar(), nullptr);
  EXPECT_EQ(bare->getReturnBtn(), nullptr);
  EXPECT_EQ(bare->getTitle(), nullptr) << "the title shows only with the back button";

  auto background = SceneBackgroundLayer::create("#alert_bg_gradual_big.png");
  // The picture is 960 wide and is scaled to fill the 1138 of the screen, then centred on half of
  // 1138 by 640.
  EXPECT_FLOAT_EQ(background->getPicture()->getScale(), 1138.0f / 960.0f);
  EXPECT_EQ(background->getPicture()->getPosition(), (eng::Vec2{569, 320}));
}

}  // namespace
}  // namespace mj
