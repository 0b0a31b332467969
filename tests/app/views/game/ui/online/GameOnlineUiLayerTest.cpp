// The online and single-player UI layers: the table menu items they keep, the waiting tiles they
// show, the online widgets' places, the coupon button's coming and going, the props panel and
// the reactions to the end of a hand.

#include <gtest/gtest.h>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuffIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/online/GameOnlineUiLayer.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/online/SeatPropsUseNode.h"
#include "app/views/game/seat/settlenew/MultipleGainTipNode.h"
#include "app/views/game/ui/GameSingleUiLayer.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "app/views/home/HomeSideButtons.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"

namespace mj::tableuitest {
namespace {

// A ready own hand: it waits on 4 and 7 of characters.
constexpr const char* kReadyHand = R"("handList":[5,6,14,15,16,23,24,25,29,29,29,31,31])";
// Thirteen different tiles that wait on nothing, the counterpart of the ready hand wherever a test
// needs the winnable tiles item absent or without effect.
constexpr const char* kOpenHand = R"("handList":[1,5,9,14,18,22,26,28,29,30,31,32,33])";

// Holds one table at a time: a fake game manager, a fake root that records the calls it gets, and
// the layer under test. The layer works through a plain pointer to manager_, so manager_ is
// declared first and outlives the two handles below it.
class TableUiLayersTest : public TableUiTest {
 protected:
  // The fixture's handles on the layer and the root go first, then the managers that the tests and
  // layers use are cleared, so that one test's coupon, activity or props setting is not left for
  // the next. The base teardown comes last.
  void TearDown() override {
    layer_.reset();
    root_.reset();
    for (std::string_view path :
         {ManagerPath::kGameSingleManager, ManagerPath::kBagManager, ManagerPath::kActivityManager,
          ManagerPath::kSeatPropsManager, ManagerPath::kRankmatchManager, ManagerPath::kRankManager,
          ManagerPath::kPackageManager}) {
      gMgr().clearManager(path);
    }
    TableUiTest::TearDown();
  }
  // Builds a table of either layer type for one room. The mode and room data are set before the
  // layer is created, because it receives the manager at creation. A second call in the same test
  // replaces root_ and layer_, so calls recorded by the earlier root are no longer seen through
  // root_. The typed pointer is returned for the test, while layer_ keeps the base type for
  // items().
  template <class Layer>
  std::shared_ptr<Layer> build(const excel::RoomRow& r, const std::vector<std::int64_t>& uids) {
    manager_.mode = static_cast<int>(r.modeType);
    manager_.setGameRoomData(gameRoom(r, uids));
    root_ = makeView<FakeRoot>();
    controller_->addChild(root_, 1);
    auto layer = Layer::create(GameUiLayerParams{root_, &manager_, false});
    layer->setTarget(root_);
    root_->addChild(layer, 3);
    layer_ = layer;
    settle();
    return layer;
  }
  // Gives the button types in menu order, so comparing with a list checks the order and the
  // absence of extra items as well as their presence.
  std::vector<std::string> items() const {
    std::vector<std::string> out;
    for (const auto& item : layer_->getTableMenu()->getItemBtns()) out.push_back(item->btnType);
    return out;
  }

  FakeGameManager manager_;
  std::shared_ptr<FakeRoot> root_;
  std::shared_ptr<GameUiLayerBase> layer_;
};

TEST_F(TableUiLayersTest, TheWinnableTilesItemShowsForAReadyHandButNeverWhileDealing) {
  setOnlineSwitch(kConfigRecommendDiscardOpen, true);
  const auto r = catalogueRoom(10202);
  const std::vector<std::int64_t> uids{RobotManager::kSelfRobotId, -1001, -1002, -1003};
  auto layer = build<GameSingleUiLayer>(r, uids);
  struct Case {
    const char* what;
    const char* hand;
    bool needDeal;
    std::vector<std::string> items;
  };
  // The first two cases differ in the deal flag alone, which swaps the winnable tiles item for the
  // recommended discard. The third reaches the same menu as the second because its hand is not
  // ready.
  const Case cases[] = {
      {"ready", kReadyHand, false, {"kBiaoQianBtn", "kKeHuPaiBtn"}},
      {"ready, being dealt", kReadyHand, true, {"kBiaoQianBtn", "kRecommendDiscardBtn"}},
      {"not ready", kOpenHand, false, {"kBiaoQianBtn", "kRecommendDiscardBtn"}},
  };
  // One layer serves all the cases, so each reload must also take away what the case before it
  // left in the menu. The 0.4 s wait lets the menu finish changing before it is read.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager_.setSeatData(seat(r, uids, kSeatPlaying, {c.hand}));
    layer->reloadData(c.needDeal);
    wait(0.4);
    EXPECT_EQ(items(), c.items);
  }
  // Without the hand's table neither.
  manager_.setSeatData(nullptr);
  // Null seat data must be survived by the reload: both hand-dependent items go and the first item
  // stays.
  layer->reloadData(false);
  wait(0.4);
  EXPECT_EQ(items(), std::vector<std::string>{"kBiaoQianBtn"});
}

TEST_F(TableUiLayersTest, TheRecommendedDiscardItemFollowsItsSettings) {
  const auto r = catalogueRoom(10202);
  const std::vector<std::int64_t> uids{RobotManager::kSelfRobotId, -1001, -1002, -1003};
  auto layer = build<GameSingleUiLayer>(r, uids);
  manager_.setSeatData(seat(r, uids, kSeatPlaying, {kOpenHand}));
  // The online parameter off: no item.
  setOnlineSwitch(kConfigRecommendDiscardOpen, false);
  layer->reloadData(true);
  EXPECT_FALSE(layer->getTableMenu()->hasItemButton("kRecommendDiscardBtn"));
  setOnlineSwitch(kConfigRecommendDiscardOpen, true);
  // Two settings act differently here: the selected one set to false keeps the item but shows it
  // unselected, while the state one set to false, further down, takes the item out of the menu.
  setValue(kRecommendDiscardSelected, Value(false));
  layer->reloadData(true);
  ASSERT_TRUE(layer->getTableMenu()->hasItemButton("kRecommendDiscardBtn"));
  EXPECT_FALSE(layer->getTableMenu()->getItemByBtnType("kRecommendDiscardBtn")->getSelected());
  setValue(kRecommendDiscardState, Value(false));
  layer->reloadData(true);
  // The removal is read after a wait, whereas the item's arrival above is read straight after the
  // reload.
  wait(0.4);
  EXPECT_FALSE(layer->getTableMenu()->hasItemButton("kRecommendDiscardBtn"));
}

TEST_F(TableUiLayersTest, TheWinnableTilesItemShowsTheOwnWaitsOnTheSeatLayer) {
  const auto r = catalogueRoom(10202);
  const std::vector<std::int64_t> uids{RobotManager::kSelfRobotId, -1001, -1002, -1003};
  auto single = build<GameSingleUiLayer>(r, uids);
  manager_.setSeatData(seat(r, uids, kSeatPlaying, {kReadyHand}));
  single->reloadData(false);
  wait(0.4);
  tap(centreOf(*single->getTableMenu()->getItemByBtnType("kKeHuPaiBtn")));
  EXPECT_EQ(root_->calls, std::vector<std::string>{"showTingGroup:2:nopoints:nomark"});
  // Nothing to show for a hand that waits on nothing.
  manager_.setSeatData(seat(r, uids, kSeatPlaying, {kOpenHand}));
  // No reload follows the new seat data, so the item from the ready hand is still in the menu.
  // Calling the handler directly shows that it works out the waits from the current hand: the
  // number of recorded calls stays at one.
  single->kehupaiOnClicked(*single->getTableMenu()->getItemByBtnType("kKeHuPaiBtn"));
  EXPECT_EQ(root_->calls.size(), 1u);

  const auto online = catalogueRoom(20202);
  // This build brings a new root with its own empty call list, so the last entry checked below
  // comes from the online layer.
  auto layer = build<GameOnlineUiLayer>(online, {kOwnUid, 2, 3, 4});
  manager_.setSeatData(seat(online, {kOwnUid, 2, 3, 4}, kSeatPlaying, {kReadyHand}));
  layer->reloadData(false);
  wait(0.4);
  tap(centreOf(*layer->getTableMenu()->getItemByBtnType("kKeHuPaiBtn")));
  EXPECT_EQ(root_->calls.back(), "showTingGroup:2:nopoints") << "no fan values without the equipment that shows them";
}

TEST_F(TableUiLayersTest, TheOnlineLayerPlacesItsBadgeAndPropsPanel) {
  auto layer = build<GameOnlineUiLayer>(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  EXPECT_TRUE(dynamic_cast<GameOnlineStartMenuNode*>(layer->getStartMenu().get()));
  const auto& badge = layer->getRankmatchInfoNode();
  EXPECT_EQ(badge->getParent(), layer->getTopLayer().get());
  EXPECT_EQ(badge->getAnchorPoint(), (eng::Vec2{0, 1}));
  EXPECT_EQ(badge->getPosition(), (eng::Vec2{0, 640})) << "the screen's left edge at the top";
  EXPECT_EQ(badge->getHallId(), 202);
  EXPECT_FALSE(badge->isVisible()) << "no ranked match is shown at this table";
  // It fills the corner clear of the west head and of the top of the west column, where the
  // west seat's first meld lies.
  const eng::Rect box = badge->getBoundingBox();
  // Two boxes are apart when one lies wholly to a side of the other. Sharing an edge counts as
  // apart: a box ending at x = 100 and one starting at x = 100 pass.
  const auto apart = [](const eng::Rect& a, const eng::Rect& b) {
    return a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
           b.getMaxY() <= a.getMinY();
  };
  EXPECT_TRUE(apart(box, GameManagerPlayerLayer::getHeadNodeRect(kLeftIndex)));
  EXPECT_TRUE(apart(box, LeftPlayerCardsNode::getFirstMeldRect()))
      << "the badge reaches down to " << box.getMinY() << ", the first meld up to "
      << LeftPlayerCardsNode::getFirstMeldRect().getMaxY();
  // Without a lower bound on the scale, a badge shrunk to almost nothing would pass both of the
  // overlap checks above.
  EXPECT_GT(badge->getScale(), 0.6f) << "and stays large enough to read";
  const auto& props = layer->getSeatPropsUseNode();
  EXPECT_EQ(props->getParent(), layer->getTopLayer().get());
  EXPECT_EQ(props->getLocalZOrder(), 102);
  EXPECT_FALSE(props->isVisible());
  EXPECT_FLOAT_EQ(props->getPositionX(), 569);
  // The daily features' widgets come from factories start-up binds; unbound here, the table has none.
  EXPECT_FALSE(layer->getTreasureChestNode());
  EXPECT_FALSE(layer->getSurpassNode());
}

TEST_F(TableUiLayersTest, TheCouponButtonComesWithATableCouponAndGoesWhenClaimed) {
  setOnlineSwitch(kConfigBagCouponOpen, true);
  auto layer = build<GameOnlineUiLayer>(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  auto& bag = gMgr().getBagManager();
  // The button depends on showWayTypes containing 2: the lists {1, 2} and {2} in this test bring
  // it, and {1} takes it away. The end time lies 600 ahead, so expiry plays no part until the last
  // step.
  bag.setCouponInfo(
      Value::map({{"id", 77}, {"couponTime", env_->deviceNow + 600}, {"showWayTypes", Value::list({1, 2})}}));
  layer->reloadCouponInfo();
  // This copy keeps the node alive after the layer lets go of it, so its parent can still be
  // checked for null below.
  const auto button = layer->getCouponPackageNode();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->getParent(), layer->getBottomLayer().get());
  EXPECT_EQ(button->getPosition(), (eng::Vec2{300, 135}));
  EXPECT_EQ(button->getAnchorPoint(), (eng::Vec2{0, 0})) << "the place is the button's lower left corner";
  EXPECT_EQ(button->couponId, 77);
  // A coupon shown elsewhere only: the button goes.
  bag.setCouponInfo(
      Value::map({{"id", 77}, {"couponTime", env_->deviceNow + 600}, {"showWayTypes", Value::list({1})}}));
  layer->reloadCouponInfo();
  EXPECT_FALSE(layer->getCouponPackageNode());
  EXPECT_EQ(button->getParent(), nullptr);
  // Shown again, then claimed by a tap.
  bag.setCouponInfo(
      Value::map({{"id", 78}, {"couponTime", env_->deviceNow + 600}, {"showWayTypes", Value::list({2})}}));
  layer->reloadCouponInfo();
  ASSERT_TRUE(layer->getCouponPackageNode());
  // The tap goes through the button's place on screen, and the layer must have dropped the button
  // by the time the tap returns.
  tap(centreOf(*layer->getCouponPackageNode()));
  EXPECT_FALSE(layer->getCouponPackageNode());
  // A package whose time ran out takes its button away at the next check.
  bag.setCouponInfo(Value::map({{"id", 79}, {"couponTime", env_->deviceNow + 1}, {"showWayTypes", Value::list({2})}}));
  layer->reloadCouponInfo();
  ASSERT_TRUE(layer->getCouponPackageNode());
  // The end was set 1 ahead, so moving the clock by 5 puts it clearly in the past. Nothing reloads
  // the coupon here: the button's own watch has to notice and reach the layer.
  env_->deviceNow += 5;
  wait(0.05);
  EXPECT_FALSE(layer->getCouponPackageNode());
}

// Follows one hand from the settlement answer to the reset. The answer marks the hand as settled,
// the mark silences the later result event, and the start of the next hand lifts it.
TEST_F(TableUiLayersTest, ThePerPlayerSettlementCountsTheBuffGoldOnTheOwnHeadOnceAHand) {
  auto layer = build<GameOnlineUiLayer>(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  layer->resetGameRoomData(manager_.getGameRoomData());
  // Of the three buffs, 102 alone is active and carries added items, so its 3000 is the figure
  // expected on the head. 104 is active but comes first with a value and no items, and 103 has
  // status 0; neither may be picked instead.
  const Value buffs = Value::list(
      {Value::map({{"id", 104}, {"status", 1}, {"value", 10}}),
       Value::map(
           {{"id", 102}, {"status", 1}, {"addItems", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}}),
       Value::map({{"id", 103}, {"status", 0}})});
  // Here the buff list sits under data and settle, while the result event below carries it under
  // selfSettleData.
  sendMsg(GameOnlineUiLayer::kResponseUserSettle,
          Value::map({{"code", 200}, {"data", Value::map({{"settle", Value::map({{"buffList", buffs}})}})}}));
  EXPECT_TRUE(layer->getIsSettled());
  const auto& count = layer->getManagerLayer()->getHeadNode(0)->getBuffInfoNode();
  ASSERT_TRUE(count->isVisible());
  EXPECT_EQ(frameOf(count->getIcon().get()), "table_settle_buff_icon_102.png");
  // The figure takes about half a second to climb, so 0.7 s is enough to read the exact total
  // while the count is still showing.
  wait(0.7);
  EXPECT_EQ(count->getShownText(), "+3000");
  // The result dialog's event of the same hand is ignored: no buff tip.
  sendMsg(GameOnlineUiLayer::kSettleEndAnimShowing,
          Value::map({{"winStatus", kWinStatus}, {"selfSettleData", Value::map({{"buffList", buffs}})}}));
  for (const auto& child : controller_->getToastRootLayer()->getChildren()) {
    EXPECT_FALSE(dynamic_cast<OnlineMultipleGainTipNode*>(child.get()));
  }
  // The next hand starts: the mark clears; a failed answer changes nothing.
  sendMsg(EVENT_PUBLISH_START, Value::map());
  EXPECT_FALSE(layer->getIsSettled());
  // The mark was just cleared, so a layer that ignored the code would be caught setting it again.
  sendMsg(GameOnlineUiLayer::kResponseUserSettle, Value::map({{"code", 500}, {"data", Value::map()}}));
  EXPECT_FALSE(layer->getIsSettled());
  // The settled table is reset: the head's count empties.
  layer->clear();
  // Just 0.7 s has been waited, well within the count's 2 s stay, so its own timer cannot be what
  // hid it.
  EXPECT_FALSE(count->isVisible());
}

TEST_F(TableUiLayersTest, AWinWithDoubleGoldShowsTheBuffTipBelowTheCentre) {
  auto layer = build<GameOnlineUiLayer>(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  const Value buffs = Value::list({Value::map({{"id", 102}, {"status", 1}})});
  struct Case {
    int winStatus;
    Value buffList;
    bool tip;
  };
  // The tip depends on buff and result together: 102 brings it on a win but not on a tie or a
  // loss, while 103 brings it on a loss.
  const Case cases[] = {{kWinStatus, buffs, true},
                        {kTieStatus, buffs, false},
                        {kLoseStatus, buffs, false},
                        {kLoseStatus, Value::list({Value::map({{"id", 103}, {"status", 1}})}), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winStatus);
    // Starting a new hand clears the settled mark, so no pass can have its tip held back by an
    // earlier one.
    sendMsg(EVENT_PUBLISH_START, Value::map());
    // Tips from earlier passes may still be on the toast layer, so they are counted first and the
    // check below uses the difference.
    std::size_t before = 0;
    for (const auto& child : controller_->getToastRootLayer()->getChildren()) {
      before += dynamic_cast<OnlineMultipleGainTipNode*>(child.get()) ? 1 : 0;
    }
    sendMsg(GameOnlineUiLayer::kSettleEndAnimShowing,
            Value::map({{"winStatus", c.winStatus}, {"selfSettleData", Value::map({{"buffList", c.buffList}})}}));
    std::vector<OnlineMultipleGainTipNode*> tips;
    for (const auto& child : controller_->getToastRootLayer()->getChildren()) {
      if (auto* tip = dynamic_cast<OnlineMultipleGainTipNode*>(child.get())) tips.push_back(tip);
    }
    EXPECT_EQ(tips.size() - before, c.tip ? 1u : 0u);
    if (c.tip) {
      // The newest tip is the last child found. Its height works out at 320 - 170 = 150, on the
      // same middle x of 569 as the props panel.
      EXPECT_EQ(tips.back()->getPosition(), (eng::Vec2{569, 320 - 170}));
      EXPECT_EQ(tips.back()->getLocalZOrder(), 100);
    }
  }
}

TEST_F(TableUiLayersTest, ThePropsPanelOpensForAHandAndClosesAtItsEnd) {
  auto layer = build<GameOnlineUiLayer>(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  auto& props = gMgr().getSeatPropsManager();
  const auto& panel = layer->getSeatPropsUseNode();
  props.setSeatPropsOpen(true);
  layer->reloadSeatProps();
  // Compared with the manager's own answer rather than a fixed value, because the panel after a
  // reload must follow that rule whichever way it falls.
  EXPECT_EQ(panel->isVisible(), props.isNeedShowUseNode());
  // Opened explicitly so that the panel is certain to be showing; otherwise the check after the
  // end of the hand could pass on a panel that had never opened.
  panel->open(SeatPropsUseNode::kOpenAtStart);
  ASSERT_TRUE(panel->isVisible());
  layer->handleSeatEnd();
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(TableUiLayersTest, TheOfflineTableOffersItsBeanPackages) {
  // The pay dialogs are registered before the layer is built and before the click below asks for
  // one by its alert id.
  registerPayDialogs();
  auto layer = build<GameSingleUiLayer>(catalogueRoom(10202), {RobotManager::kSelfRobotId});
  const auto& beans = layer->getBeanPackageNode();
  ASSERT_TRUE(beans) << "the shipped bean packages are on sale";
  EXPECT_EQ(beans->getParent(), layer->getTopLayer().get());
  EXPECT_EQ(beans->getPosition(), (eng::Vec2{50, 600}));
  // The click handler is called directly, so this checks what a click leads to, not whether the
  // node receives touches.
  layer->beanPackageNodeDidClicked(*beans);
  EXPECT_TRUE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kBeanPackage));
}

TEST_F(TableUiLayersTest, TheGoldenEggIconFollowsTheActivity) {
  auto layer = build<GameOnlineUiLayer>(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  auto& activity = gMgr().getActivityManager();
  // Status 1 counts down to endTimestamp and status 2, later on, to startTimestamp. Both are read
  // back through the icon's getEndTimestamp, giving 600 and then 90 ahead.
  activity.setGoldenEggsInfo(Value::map({{"status", 1}, {"endTimestamp", env_->deviceNow + 600}}));
  layer->refreshGoldenEggsIconNode();
  const auto icon = layer->getGoldenEggsIconNode();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->getParent(), layer->getMiddleLayer().get());
  EXPECT_EQ(icon->getLocalZOrder(), 100);
  EXPECT_FLOAT_EQ(icon->getScale(), 0.85f);
  EXPECT_EQ(icon->getPosition(), (eng::Vec2{100, 176}));
  EXPECT_EQ(icon->getEndTimestamp(), env_->deviceNow + 600);
  // The table's bubble stands 30 points left of and above where the icon keeps it, once.
  const auto plain = GoldenEggsIconNode::create();
  // A fresh icon supplies the bubble's normal place, so the check holds if that place changes.
  // Were the offset added on each refresh, the second one would leave the bubble at {-60, 60} from
  // it.
  EXPECT_EQ(icon->getTalkTip()->getPosition(), (plain->getTalkTip()->getPosition() + eng::Vec2{-30, 30}));
  layer->refreshGoldenEggsIconNode();
  EXPECT_EQ(icon->getTalkTip()->getPosition(), (plain->getTalkTip()->getPosition() + eng::Vec2{-30, 30}))
      << "a refresh moves the bubble again";
  // The hen is eating: the countdown to the start, no bubble.
  activity.setGoldenEggsInfo(Value::map({{"status", 2}, {"startTimestamp", env_->deviceNow + 90}}));
  layer->refreshGoldenEggsIconNode();
  // A change of status updates the existing icon instead of building another, so the handle taken
  // above stays valid for the checks that follow.
  EXPECT_EQ(layer->getGoldenEggsIconNode(), icon);
  EXPECT_EQ(icon->getEndTimestamp(), env_->deviceNow + 90);
  // An expired icon: the toast, and the icon goes.
  layer->goldenEggsIconNodeOnClick(*icon, true);
  EXPECT_EQ(toastTexts(*controller_), std::vector<std::string>{"金蛋活动已过期"});
  EXPECT_FALSE(layer->getGoldenEggsIconNode());
  // Any other status, or no record: no icon.
  activity.setGoldenEggsInfo(Value::map({{"status", 3}}));
  // The icon is already gone at this point, so this shows that a refresh with status 3 does not
  // create a new one.
  layer->refreshGoldenEggsIconNode();
  EXPECT_FALSE(layer->getGoldenEggsIconNode());
}

}  // namespace
}  // namespace mj::tableuitest
