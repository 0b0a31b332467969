// The home menu: the hall column by the number of halls shown, the fly-in, the sweep over the lit
// halls, the side columns, the bottom bar and its red points.

#include <gtest/gtest.h>

#include "HomeTestSupport.h"
#include "app/uikit/Badges.h"
#include "app/utils/RZTime.h"
#include "app/views/home/HomePackageButtons.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/nodes/Label.h"

namespace mj::hometest {
namespace {

// Each test sets the inherited inputs, such as the hall lists, the gold and the unread marks,
// before open() builds the screen from them. Later changes to an input are followed by a bus
// message, a refresh or reset call, or another open() before the result is read.
class HomeMenuTest : public HomeTest {
 protected:
  // Looked up through controller_ on each call, so after a second open() it gives the new screen's
  // menu, while a pointer kept from before still means the old one. Needs a successful open()
  // first.
  std::shared_ptr<HomeMenuNode> menu() { return menuOf(*controller_); }
  // The fatal assertions need a void function, and a failing one ends open() alone, not the test
  // that called it.
  void open() {
    controller_ = enterHome();
    ASSERT_NE(controller_, nullptr);
    ASSERT_NE(menu(), nullptr);
  }
  // A null point, a hidden one and one without a label all read as "(hidden)", so one string
  // comparison checks visibility and text together. A visible point with an empty label gives an
  // empty string instead.
  static std::string pointText(const std::shared_ptr<RedPointNode>& point) {
    return point && point->isVisible() && point->getLabel() ? point->getLabel()->getString() : std::string("(hidden)");
  }
  std::shared_ptr<HomeController> controller_;
};

TEST_F(HomeMenuTest, TheHallColumnFollowsTheNumberOfHallsShown) {
  struct Case {
    std::vector<std::int64_t> home;
    std::vector<std::int64_t> online;
    // The expected heights from the top hall down. Their number is also the number of halls shown,
    // so it must not exceed the size of the home list.
    std::vector<float> slots;
    std::optional<eng::Vec2> quickStart;  // anchor point (centre) in the column, when centred
    bool moreModes;
  };
  // Five halls still fill only three slots; the quick start then moves right from x 0 to 48,
  // beside the more-modes button at -124.
  const std::vector<Case> cases = {
      {{203, 206}, {203, 206}, {100.0f, -25.0f}, eng::Vec2{0, -160}, false},
      {{203, 206, 202}, {203, 206, 202}, {150.0f, 50.0f, -50.0f}, eng::Vec2{0, -160}, false},
      {{203, 206, 202, 201, 204}, {203, 206, 202, 201, 204}, {150.0f, 50.0f, -50.0f}, eng::Vec2{48, -160}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.home.size());
    homeHalls_ = k.home;
    onlineHalls_ = k.online;
    open();
    // The fly-in moves the buttons sideways, so x is 0 only once it has ended.
    settleHome();
    auto m = menu();
    ASSERT_EQ(m->getHallButtons().size(), k.slots.size());
    for (std::size_t i = 0; i < k.slots.size(); ++i) {
      EXPECT_FLOAT_EQ(m->getHallButtons()[i]->getPositionY(), k.slots[i]);
      EXPECT_FLOAT_EQ(m->getHallButtons()[i]->getPositionX(), 0.0f) << "flown in";
      // Tags count from 1, from the top of the column down.
      EXPECT_EQ(m->getHallButtons()[i]->getTag(), static_cast<int>(i + 1));
    }
    // The shown halls are the first of the home list in its order: 203, 206 and 202 out of the
    // five.
    EXPECT_EQ(m->getShowMjModeTypeArr(), std::vector<std::int64_t>(k.home.begin(), k.home.begin() + k.slots.size()));
    ASSERT_NE(m->getQuickStartButton(), nullptr);
    EXPECT_EQ(m->getQuickStartFace()->getFrameName(), HomeQuickStartNode::kFrame2);
    // Dereferenced without a check, so every case must give a quick start position, also one added
    // later.
    EXPECT_EQ(m->getQuickStartButton()->getPosition(), *k.quickStart);
    EXPECT_EQ(m->getMoreModesButton() != nullptr, k.moreModes);
    if (k.moreModes) { EXPECT_EQ(m->getMoreModesButton()->getPosition(), (eng::Vec2{-124, -160})); }
    EXPECT_FALSE(m->isOneHallLayout());
  }
}

TEST_F(HomeMenuTest, OneHallShowsTheBigButtonWithTheQuickStartBelowIt) {
  homeHalls_ = {203};
  // The second online hall, 206, is not on the home list; it is what brings the more-modes button
  // and the quick start's title here, as the second half shows by taking it away.
  onlineHalls_ = {203, 206};
  open();
  settleHome();
  auto m = menu();
  ASSERT_TRUE(m->isOneHallLayout());
  ASSERT_NE(m->getBigButton(), nullptr);
  const eng::Rect big = m->getBigButton()->getBoundingBox();
  EXPECT_FLOAT_EQ(big.size.width, 432.0f) << "the big picture's size";
  auto quick = m->getQuickStartButton();
  EXPECT_EQ(m->getQuickStartFace()->getFrameName(), HomeQuickStartNode::kFrame3);
  EXPECT_FALSE(m->getQuickStartFace()->getNoShowTitle());
  // The quick start hangs under the big button's right end and more modes under its left end, both
  // touching its lower edge with no gap, since y grows upwards.
  EXPECT_FLOAT_EQ(quick->getBoundingBox().getMaxX(), big.getMaxX());
  EXPECT_FLOAT_EQ(quick->getBoundingBox().getMaxY(), big.getMinY());
  ASSERT_NE(m->getMoreModesButton(), nullptr);
  EXPECT_FLOAT_EQ(m->getMoreModesButton()->getBoundingBox().getMinX(), big.getMinX());
  EXPECT_FLOAT_EQ(m->getMoreModesButton()->getBoundingBox().getMaxY(), big.getMinY());
  EXPECT_TRUE(m->getLitHalls().empty()) << "the single face never sweeps";

  // No other online hall: a quick start without hall title, no more-modes button.
  onlineHalls_ = {203};
  open();
  EXPECT_TRUE(menu()->getQuickStartFace()->getNoShowTitle());
  EXPECT_EQ(menu()->getMoreModesButton(), nullptr);
  // With the title switched off, setting one must not create a label.
  menu()->getQuickStartFace()->setHallTitle("血流成河");
  EXPECT_EQ(menu()->getQuickStartFace()->getTitleLabel(), nullptr);
}

TEST_F(HomeMenuTest, AnEmptyHomeListMakesNoHallQuickStartOrMoreModesButton) {
  homeHalls_ = {};
  open();
  EXPECT_TRUE(menu()->getHallButtons().empty());
  EXPECT_EQ(menu()->getQuickStartButton(), nullptr);
  EXPECT_EQ(menu()->getMoreModesButton(), nullptr);
  // There is no quick start button at this point, so the call passes simply by returning without
  // touching one.
  controller_->setQuickStartHall();  // nothing to write on
}

TEST_F(HomeMenuTest, HallButtonsBecomeClickableSixTenthsOfASecondAfterTheEntry) {
  open();
  auto m = menu();
  auto first = m->getFirstMjButton();
  EXPECT_FALSE(first->getEnabled());
  // Frames are counted from the entry at 60 a second, which is why settleHome() is not called
  // here: 30 frames fall short of the 0.6 s, and 37 are just past it.
  frames(30);  // 0.5 s
  tap(centreOf(*first));
  EXPECT_TRUE(requests_.empty()) << "not yet";
  frames(7);  // 0.617 s
  EXPECT_TRUE(first->getEnabled());
  EXPECT_TRUE(m->getThirdMjButton()->getEnabled());
  tap(centreOf(*first));
  // Exactly one request also shows that the early tap was dropped and not kept for later.
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "ChooseMjModeScene");
  EXPECT_EQ(requests_[0].params["hallId"].asInt(), 203);
  EXPECT_TRUE(requests_[0].params["isRoomPick"].asBool());
  EXPECT_EQ(requests_[0].params["gameType"].asInt(), 3);
}

TEST_F(HomeMenuTest, TheMostEnteredHallShowsItsFlag) {
  mostHall_ = 206;
  open();
  const auto& faces = menu()->getHallFaces();
  EXPECT_EQ(faces[0]->getFlag(), nullptr);
  EXPECT_NE(faces[1]->getFlag(), nullptr);
}

TEST_F(HomeMenuTest, LitHallsSweepOneAfterAnotherAndStartOver) {
  // No table row lights a hall; the catalogue's shared records are lit for this test.
  struct Lit {
    // The constructor lights the halls and the destructor darkens them again, even when a fatal
    // assertion leaves the test early. Without that the shared records would stay lit for the
    // tests that follow.
    explicit Lit(std::vector<std::int64_t> ids) : ids_(std::move(ids)) {
      for (auto id : ids_) HomeTest::hall(id)->isShowLight = true;
    }
    ~Lit() {
      for (auto id : ids_) HomeTest::hall(id)->isShowLight = false;
    }
    std::vector<std::int64_t> ids_;
  } lit({203, 206, 202});
  open();
  auto m = menu();
  const auto faces = m->getLitHalls();
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_FALSE(m->getQuickStartFace()->isLightRunning()) << "the quick start sweeps only without lit halls";
  std::vector<int> order;
  // Each pass notes the sweeping faces and then runs 216 frames, 3.6 s at 60 a second. The first
  // look comes straight after the entry, so the first face must already be sweeping. Two faces
  // sweeping together would add an extra number and fail the comparison.
  for (int pass = 0; pass < 4; ++pass) {
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (faces[i]->isSweeping()) order.push_back(static_cast<int>(i + 1));
    frames(216);  // one pass of 3.6 s
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(HomeMenuTest, WithoutLitHallsTheQuickStartRunsItsOwnLight) {
  open();
  EXPECT_TRUE(menu()->getLitHalls().empty());
  EXPECT_TRUE(menu()->getQuickStartFace()->isLightRunning());
}

TEST_F(HomeMenuTest, TheBottomBarHoldsSixButtonsWithoutMiniGamesAndSevenWithThem) {
  open();
  auto m = menu();
  const float width = screenSize().width;
  ASSERT_EQ(m->getBarButtons().size(), 6u);
  // Six buttons have five gaps of one step between their centres, plus 0.618 of a step at each
  // end: 5 + 1.236 = 6.236. A width of 1247.2 would give a step of 200 and the first centre at
  // 123.6. Seven buttons have six gaps, hence 7.236 below.
  const float step = width / 6.236f;
  EXPECT_NEAR(m->getBarButtons()[0]->getPositionX(), 0.618f * step, 0.01f);
  EXPECT_NEAR(m->getBarButtons()[1]->getPositionX() - m->getBarButtons()[0]->getPositionX(), step, 0.01f);
  std::vector<int> tags;
  for (const auto& b : m->getBarButtons()) tags.push_back(b->getTag());
  EXPECT_EQ(tags, (std::vector<int>{9, 10, 20, 30, 40, 50}));
  EXPECT_EQ(m->getMoreButton(), nullptr) << "every row fits";
  miniGames_ = true;
  // The refresh lays out the bar again inside the same menu, so m stays valid.
  controller_->refreshHomeMenu();
  ASSERT_EQ(m->getBarButtons().size(), 7u);
  EXPECT_EQ(m->getBarButtons().back()->getTag(), 60);
  EXPECT_NEAR(m->getBarButtons()[1]->getPositionX() - m->getBarButtons()[0]->getPositionX(), width / 7.236f, 0.01f);
}

TEST_F(HomeMenuTest, RedPointsOfTheBarFollowTheirRules) {
  taskNum_ = 120;
  mailReal_ = true;
  mailHuafei_ = true;
  mailNum_ = 4;
  bagCoupon_ = true;
  bagReal_ = true;
  open();
  auto m = menu();
  // Counts above two digits are cut: 120 reads "99+".
  EXPECT_EQ(pointText(m->getTaskRedPoint()), "99+");
  // One text wins at a time: mailReal_ goes before mailHuafei_, and the number 4 shows only when
  // both are off. For the bag, the coupon goes before bagReal_.
  EXPECT_EQ(pointText(m->getMessageRedPoint()), "有奖品");
  EXPECT_EQ(pointText(m->getBagRedPoint()), "抵用券");
  EXPECT_EQ(pointText(m->getTitleRedPoint()), "(hidden)");
  mailReal_ = false;
  m->reloadMessageUnread();
  EXPECT_EQ(pointText(m->getMessageRedPoint()), "有话费");
  mailHuafei_ = false;
  sendMsg("kDidUpdateMessageIsHasUnread");
  EXPECT_EQ(pointText(m->getMessageRedPoint()), "4") << "the bus refreshes the point";
  taskNum_ = 0;
  sendMsg("kDidUpdateTaskIsHasUnread");
  EXPECT_EQ(pointText(m->getTaskRedPoint()), "(hidden)");
}

TEST_F(HomeMenuTest, TheNativeAdButtonNeedsGoldBelowThreeThousandAndNoRelief) {
  adAllowed_ = {1};
  // The limit itself is excluded: 3000 gives no button, 2999 does.
  gold_ = 3000;
  open();
  EXPECT_EQ(menu()->findColumnButton(HomeMenuNode::kAdNativeButton), nullptr);
  EXPECT_EQ(adStatistics_, 0);
  gold_ = 2999;
  menu()->resetAdNativeNode();
  EXPECT_NE(menu()->findColumnButton(HomeMenuNode::kAdNativeButton), nullptr);
  // The button is already there, so this second call must neither add another nor report again.
  menu()->resetAdNativeNode();
  EXPECT_EQ(adStatistics_, 1) << "reported once, when it was added";
  menu()->resetAdNativeNode(true);
  EXPECT_EQ(menu()->findColumnButton(HomeMenuNode::kAdNativeButton), nullptr) << "force removes it";
  // The gold is still 2999, so the relief alone keeps the button away.
  reliefAvailable_ = true;
  menu()->resetAdNativeNode();
  EXPECT_EQ(menu()->findColumnButton(HomeMenuNode::kAdNativeButton), nullptr);
}

TEST_F(HomeMenuTest, TheLeftColumnStacksRankMatchActivityGoldenEggAndPackagesFromTheTop) {
  activityOpen_ = true;
  rankmatchButton_ = true;
  goldenEggs_ = Value::map({{"status", 1}, {"endTimestamp", server_ + 600}});
  storage_ = {Value::map({{"pid", 23}, {"endTimestamp", server_ + 900}, {"iconUrl", "icon_package_23.png"}})};
  open();
  frames(30);  // removals and additions settle
  auto m = menu();
  const auto& left = m->getLeftColumn();
  ASSERT_EQ(left.size(), 4u);
  std::vector<std::string> names;
  for (const auto& e : left) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"kRankmatchButton", "kActivityButton", "kGoldenEggs", "kPackageButton"}));
  EXPECT_FLOAT_EQ(left[0].node->getPositionY(), 0.0f);
  // Below the first entry comes a gap of 14, below the second none: with heights of 100 and 80 the
  // tops lie at 0, -114 and -194.
  EXPECT_FLOAT_EQ(left[1].node->getPositionY(), -left[0].node->getContentSize().height - 14.0f);
  EXPECT_FLOAT_EQ(left[2].node->getPositionY(), left[1].node->getPositionY() - left[1].node->getContentSize().height);
  auto egg = std::dynamic_pointer_cast<GoldenEggsIconNode>(left[2].node);
  EXPECT_EQ(egg->getEndTimestamp(), server_ + 600);
  EXPECT_FALSE(egg->getRemainLabel()->isVisible());
  // A record with another status removes the icon (it shrinks away in 0.3 s).
  goldenEggs_ = Value::map({{"status", 3}});
  sendMsg("responseGoldenEggsGetInfo");
  // No frame has run since the message, so the entry must leave the column at once, while its
  // picture may still be shrinking.
  EXPECT_EQ(m->findColumnButton(HomeMenuNode::kGoldenEggs), nullptr);
}

TEST_F(HomeMenuTest, NoGoldenEggWhileTheHomeGuideIsPending) {
  goldenEggs_ = Value::map({{"status", 1}, {"endTimestamp", server_ + 600}});
  mainLineFinished_ = false;  // the scene framework's guide state: step 1 pending
  // Step 1 needs a registered presentation to start; an empty node is enough, as only the pending
  // guide matters here.
  registerGuidePresentation(1, [](const GuideStepRequest&) { return eng::Node::create(); });
  open();
  EXPECT_EQ(menu()->findColumnButton(HomeMenuNode::kGoldenEggs), nullptr);
  // Registrations are not tied to this screen, so they are cleared before another test can meet
  // them.
  clearGuidePresentations();
}

TEST_F(HomeMenuTest, TheActivityButtonShowsItsRedPointOrItsBubble) {
  activityOpen_ = true;
  activityUnread_ = true;
  activityTitle_ = Value("有金币");
  activityBubble_ = Value("有新活动");
  open();
  auto button =
      std::dynamic_pointer_cast<HomeActivityAnimNode>(menu()->findColumnButton(HomeMenuNode::kActivityButton));
  ASSERT_NE(button, nullptr);
  // The point and the bubble never show together. "有金币" takes the point even though a bubble text
  // is set; "有优惠" yields to the bubble and returns to the point once the bubble text is empty.
  EXPECT_EQ(pointText(button->getRedPoint()), "有金币");
  EXPECT_FALSE(button->getBubble()->isVisible());
  activityTitle_ = Value("有优惠");
  sendMsg("responseActivityList");
  EXPECT_FALSE(button->getRedPoint()->isVisible());
  EXPECT_EQ(pointText(button->getBubble()), "有新活动");
  activityBubble_ = Value();
  sendMsg("responseActivityList");
  EXPECT_EQ(pointText(button->getRedPoint()), "有优惠");
}

TEST_F(HomeMenuTest, TheFirstRechargeButtonComesAndGoesWithItsOffer) {
  registerTime_ = server_;
  packageData_[20] = Value::map({{"showHomeEndDays", 8}});
  open();
  auto button = std::dynamic_pointer_cast<HomePackage20Node>(menu()->findColumnButton(HomeMenuNode::kPackage20Button));
  ASSERT_NE(button, nullptr);
  // Eight days in the record mean six whole days on top of what getOneDayRemainTime returns: if
  // that is 43200, the end lies 43200 + 518400 = 561600 s after server_.
  EXPECT_EQ(button->getEndTimestamp(), server_ + RZTime::getOneDayRemainTime(server_) + 6 * 86400);
  // The day count is unchanged, so isInActivity alone withdraws the offer, and the message makes
  // the open menu drop the button.
  packageData_[20] = Value::map({{"showHomeEndDays", 8}, {"isInActivity", true}});
  sendMsg("reset_first_recharge_info");
  EXPECT_EQ(menu()->findColumnButton(HomeMenuNode::kPackage20Button), nullptr);
}

}  // namespace
}  // namespace mj::hometest
