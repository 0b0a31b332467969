// The in-table UI layer: its layout on the table root, which start-menu buttons and trustee state
// each table gives, the clicked lock of a begin or change request, the money checks before a
// request, the reports it forwards to the root, the coalesced reloads and the guide hand.

#include <gtest/gtest.h>

#include "TableUiTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/utils/RZTime.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/ui/GameMoreMenu.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/game/ui/GameUiZorderConfig.h"

namespace mj::tableuitest {
namespace {

// Each test stands on one fake manager, one fake root and one layer put up by build(). A test
// drives the layer by setting data or answers on manager_ and root_, then reloading or tapping,
// and reads the outcome from the widgets and from the calls the two fakes recorded.
class GameUiLayerTest : public TableUiTest {
 protected:
  // The fixture drops its own references to the layer and the root before the base class takes
  // down what they stand on.
  void TearDown() override {
    layer_.reset();
    root_.reset();
    gMgr().clearManager(ManagerPath::kGameSingleManager);
    TableUiTest::TearDown();
  }

  // May be called several times in one test. It replaces root_ and layer_ but does not take the
  // earlier root off controller_, so looping tests remove that root themselves before the next
  // round. manager_ is kept, so its counters and settings carry over from one build to the next.
  std::shared_ptr<GameUiLayerBase> build(const excel::RoomRow& r, const std::vector<std::int64_t>& uids,
                                         bool autoStart = false) {
    // The mode and the room are set before the layer is created, because which table buttons it
    // offers depends on the room.
    manager_.mode = static_cast<int>(r.modeType);
    manager_.setGameRoomData(gameRoom(r, uids));
    root_ = makeView<FakeRoot>();
    controller_->addChild(root_, 1);
    layer_ = GameUiLayerBase::create(GameUiLayerParams{root_, &manager_, autoStart});
    layer_->setTarget(root_);
    root_->addChild(layer_, 3);
    // The layer finishes entering in here, so with autoStart the begin request has already been
    // made when build() returns.
    settle();
    return layer_;
  }

  // The visible start-menu buttons with their x offsets.
  std::map<std::string, float> startButtons() const {
    std::map<std::string, float> shown;
    const auto& menu = layer_->getStartMenu();
    // A hidden menu gives an empty map even if single buttons are still marked visible, so an
    // empty result means that the player sees no button.
    if (!menu->isVisible()) return shown;
    for (const auto& b : {menu->getBeginBtn(), menu->getChangeBtn(), menu->getChangeBtn2(), menu->getUpRoomBtn()}) {
      if (b->isVisible()) shown[b->getName()] = b->getPositionX();
    }
    return shown;
  }

  std::vector<std::string> toasts() const { return toastTexts(*controller_); }

  // The layer is handed the plain address of this manager. Members are destroyed in reverse order,
  // so declaring it first makes it outlive root_ and layer_.
  FakeGameManager manager_;
  std::shared_ptr<FakeRoot> root_;
  std::shared_ptr<GameUiLayerBase> layer_;
};

TEST_F(GameUiLayerTest, TheLayoutPutsItsSubLayersOnTheRootAndItsWidgetsAtTheirPlaces) {
  build(catalogueRoom(10302), {RobotManager::kSelfRobotId, -1001, -1002, -1003});
  // The sub-layers hang on the root, not on the layer itself, so their z orders compete directly
  // with those of the seats and the border.
  ASSERT_EQ(layer_->getBottomLayer()->getParent(), root_.get());
  EXPECT_EQ(layer_->getBottomLayer()->getLocalZOrder(), kGameUiZorderBottom);
  EXPECT_EQ(layer_->getMiddleLayer()->getLocalZOrder(), kGameUiZorderMiddle);
  EXPECT_EQ(layer_->getTopLayer()->getLocalZOrder(), kGameUiZorderTop);
  // These three comparisons fix the stacking: bottom widgets lie under the seats' middle layer,
  // middle widgets over it, and even the top layer stays below the border.
  EXPECT_LT(kGameUiZorderBottom, kGameSeatZorderMiddle);
  EXPECT_LT(kGameSeatZorderMiddle, kGameUiZorderMiddle);
  EXPECT_LT(kGameUiZorderTop, kGameBorderZorder);

  const auto& more = layer_->getMoreMenu();
  EXPECT_EQ(more->getParent(), layer_->getTopLayer().get());
  EXPECT_EQ(more->getLocalZOrder(), 2);
  // Positions are measured from the right and top edges of a 1138 x 640 view, so this button sits
  // at 1102, 605. The start menu further down is centred at 569, half the width.
  EXPECT_FLOAT_EQ(more->getPositionX(), 1138 - 36);
  EXPECT_FLOAT_EQ(more->getPositionY(), 640 - 35);
  const auto& table = layer_->getTableMenu();
  EXPECT_FLOAT_EQ(table->getPositionX(), 1138 - 35);
  EXPECT_FLOAT_EQ(table->getPositionY(), 640 - 75);
  EXPECT_EQ(table->getLocalZOrder(), 1);
  // A RaVarav table also offers the real-time settlement list.
  EXPECT_TRUE(table->hasItemButton(GameUiLayerBase::kBiaoQianBtn));
  EXPECT_TRUE(table->hasItemButton(GameUiLayerBase::kJieShuanBtn));

  const auto& start = layer_->getStartMenu();
  EXPECT_EQ(start->getParent(), layer_->getMiddleLayer().get());
  EXPECT_FLOAT_EQ(start->getPositionX(), 569);
  EXPECT_FLOAT_EQ(start->getPositionY(), 152);
  const auto& heads = layer_->getManagerLayer();
  EXPECT_EQ(heads->getParent(), layer_->getBottomLayer().get());
  EXPECT_EQ(heads->getLocalZOrder(), 100);
  // The heads layer reports to the UI layer, not to the root.
  EXPECT_EQ(heads->getTarget().get(), layer_.get());
}

TEST_F(GameUiLayerTest, AGuoBiaoTableHasOnlyTheChatButton) {
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId, -1001, -1002, -1003});
  const auto& items = layer_->getTableMenu()->getItemBtns();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->btnType, GameUiLayerBase::kBiaoQianBtn);
}

// Begin shows in each row, change only with waitReady, and move-up only with a higher room. On
// register day 1 move-up also needs kAiMode2 to be 1. The offsets spread the visible buttons
// around the centre: one at 0, two at -150 and 150, three at -195, 0 and 195.
TEST_F(GameUiLayerTest, BetweenHandsTheStartMenuShowsWhatTheTableAllows) {
  struct Case {
    const char* what;
    bool waitReady;
    int aiMode2;
    int registerDay;
    bool upRoom;
    std::map<std::string, float> expected;
  };
  const Case cases[] = {
      {"others at the table", true, 0, 3, false, {{"changeBtn", -150}, {"beginBtn", 150}}},
      {"alone", false, 0, 3, false, {{"beginBtn", 0}}},
      {"others and a higher room", true, 0, 3, true, {{"upRoomBtn", -195}, {"changeBtn", 0}, {"beginBtn", 195}}},
      {"alone and a higher room", false, 0, 3, true, {{"upRoomBtn", -150}, {"beginBtn", 150}}},
      {"a new player's first day", false, 0, 1, true, {{"beginBtn", 0}}},
      {"first day, the engine group 1", false, 1, 1, true, {{"upRoomBtn", -150}, {"beginBtn", 150}}},
  };
  const auto r = catalogueRoom(20202);
  const auto higher = gMgr().getRoomManager().getRoomWithRoomId(20203);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build(r, {kOwnUid, 2, 3});
    // manager_ is shared by the rows, so each row sets every input again. Passing nullptr clears
    // the higher room that an earlier row left behind.
    manager_.waitReady = c.waitReady;
    manager_.setCanUpRoomData(c.upRoom ? higher : nullptr);
    aiModeSwitches().kAiMode2 = c.aiMode2;
    // The register day is the older K manager's: day 1 is the day of registration.
    gMgr().getAiKParamsManager().setRegisterTime(RZTime::GetCurrentTime() -
                                                 (c.registerDay - 1) * RZTime::kSecondsPerDay);
    // Guards the arithmetic above: day 3 sets the registration two days back, day 1 sets it to
    // now. If the manager counted differently, the row would test another case than its name says.
    ASSERT_EQ(gMgr().getAiKParamsManager().getRegisterDay(), c.registerDay);
    // Changing the manager does not redraw the menu; the reload makes the layer read the new
    // values.
    layer_->immediateReloadData(false);
    EXPECT_EQ(startButtons(), c.expected);
    // Where the move-up button shows, it must also carry the room it leads to, since a tap on it
    // takes the target from there.
    if (c.expected.count("upRoomBtn")) {
      EXPECT_EQ(GameStartMenuNode::upRoomDataOf(*layer_->getStartMenu()->getUpRoomBtn()), higher);
    }
    root_->removeFromParent();
  }
}

TEST_F(GameUiLayerTest, DuringAHandTheMenuHidesUnlessTheOwnPlayerWonAndLeft) {
  const auto r = catalogueRoom(20302);
  build(r, {kOwnUid, 2, 3, 4});
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying));
  layer_->immediateReloadData(false);
  EXPECT_TRUE(startButtons().empty());

  // A RaVarav winner leaves the hand: the change-opponents button comes 2 s later.
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {"\"chargeStatus\":3"}));
  // The extra "chargeStatus" field is what marks the own player as having won and left. This is
  // asserted first, so that a change in the seat data fails here and not in the timing below.
  ASSERT_TRUE(manager_.getSeatData()->getIsWinEndWithUid(kOwnUid));
  layer_->immediateReloadData(false);
  EXPECT_TRUE(startButtons().empty());
  // The waits close in on the delay: nothing yet at 1.9 s, the button there at 2.1 s.
  wait(1.9);
  EXPECT_TRUE(startButtons().empty());
  wait(0.2);
  EXPECT_EQ(startButtons(), (std::map<std::string, float>{{"changeBtn2", 0}}));

  // Once the hand has ended the menu is hidden again, although the change-opponents button was
  // showing a moment before.
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatEnd));
  layer_->immediateReloadData(false);
  EXPECT_FALSE(layer_->getStartMenu()->isVisible());
}

// Each of the last three rows breaks one condition: the own player is already in trustee, no hand
// is being played, or the table is offline.
TEST_F(GameUiLayerTest, TheTrusteeButtonIsEnabledOnlyForAPlayerPlayingOnlineAndNotInTrustee) {
  struct Case {
    const char* what;
    int roomId;
    std::vector<std::int64_t> uids;
    int status;
    std::string ownCards;
    bool enabled;
  };
  const Case cases[] = {
      {"online, playing", 20202, {kOwnUid, 2, 3, 4}, kSeatPlaying, "", true},
      {"online, already in trustee", 20202, {kOwnUid, 2, 3, 4}, kSeatPlaying, "\"host\":true", false},
      {"online, between hands", 20202, {kOwnUid, 2, 3, 4}, kSeatInit, "", false},
      {"offline, playing", 10202, {RobotManager::kSelfRobotId, -1001, -1002, -1003}, kSeatPlaying, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = catalogueRoom(c.roomId);
    build(r, c.uids);
    // ownCards is an extra piece of JSON for the own player, the first uid, as with "host":true in
    // the second row.
    manager_.setSeatData(seat(r, c.uids, c.status, {c.ownCards}));
    layer_->immediateReloadData(false);
    EXPECT_EQ(layer_->getMoreMenu()->getTuoguanBtn()->getEnabled(), c.enabled);
    root_->removeFromParent();
  }
  // Without a table the button is disabled too.
  build(catalogueRoom(20202), {kOwnUid});
  layer_->immediateReloadData(false);
  EXPECT_FALSE(layer_->getMoreMenu()->getTuoguanBtn()->getEnabled());
}

TEST_F(GameUiLayerTest, TheFeeLabelShowsExactlyWithTheVisibleBeginButton) {
  const auto r = catalogueRoom(20202);
  build(r, {kOwnUid});
  // No seat data has been set yet, so the table is between hands and the begin button shows; the
  // fee label has to come with it.
  layer_->immediateReloadData(false);
  EXPECT_EQ(root_->feeVisible, true);
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying));
  layer_->immediateReloadData(false);
  EXPECT_EQ(root_->feeVisible, false);
}

TEST_F(GameUiLayerTest, ASuccessfulBeginShowsTheOwnReadyMarkAndLocksTheMenuForTenSeconds) {
  // 20000 beans lie within the 10000 to 120000 that room 10202 takes, so the money checks let the
  // request through. The other tests that need a request to go out use the same amount.
  gMgr().getRobotManager().setBean(20000);
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId, -1001, -1002, -1003});
  layer_->immediateReloadData(false);
  tap(centreOf(*layer_->getStartMenu()->getBeginBtn()));
  EXPECT_EQ(manager_.starts, 1);
  EXPECT_TRUE(controller_->getLoadingRootLayer()->getLoadingLayer()) << "the network loading shows";
  // Index 0 is the own seat; its ready mark shows without waiting for new seat data.
  EXPECT_TRUE(layer_->getManagerLayer()->getReadyNode(0)->isShowing());
  // didClicked_ is the lock: while it is set, a reload does not bring the menu back, and so a
  // second request cannot be tapped.
  EXPECT_TRUE(layer_->getStartMenu()->didClicked_);
  EXPECT_FALSE(layer_->getStartMenu()->isVisible());
  // A reload while the request is pending leaves the menu hidden.
  layer_->immediateReloadData(false);
  EXPECT_FALSE(layer_->getStartMenu()->isVisible());
  // Just past the ten seconds. The expiry is checked on the flag, and the menu is looked for after
  // a further reload, which the lock no longer holds back.
  wait(10.1);
  EXPECT_FALSE(layer_->getStartMenu()->didClicked_);
  layer_->immediateReloadData(false);
  EXPECT_TRUE(layer_->getStartMenu()->isVisible());
}

TEST_F(GameUiLayerTest, TheDealOfANewHandReleasesTheLockAtOnce) {
  gMgr().getRobotManager().setBean(20000);
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId, -1001, -1002, -1003});
  layer_->begin();
  ASSERT_TRUE(layer_->getStartMenu()->didClicked_);
  // The argument true marks this reload as a deal. It clears the lock without any time passing,
  // unlike the plain reload in the test before.
  layer_->immediateReloadData(true);
  EXPECT_FALSE(layer_->getStartMenu()->didClicked_);
  // The old lock's release timer no longer matters: a new lock lasts its own 10 s.
  layer_->begin();
  wait(9.0);
  EXPECT_TRUE(layer_->getStartMenu()->didClicked_);
}

TEST_F(GameUiLayerTest, AFailedBeginShowsTheMenuAgainWithAToast) {
  gMgr().getRobotManager().setBean(20000);
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId, -1001, -1002, -1003});
  layer_->immediateReloadData(false);
  // The fake still counts the call but reports failure, so starts is 1 below: the request was
  // tried and not stopped by an earlier check.
  manager_.startWorks = false;
  layer_->begin();
  EXPECT_EQ(manager_.starts, 1);
  EXPECT_TRUE(layer_->getStartMenu()->isVisible());
  // A failure releases the lock at once, not after ten seconds, so the player can try again from
  // the menu.
  EXPECT_FALSE(layer_->getStartMenu()->didClicked_);
  EXPECT_EQ(toasts(), std::vector<std::string>{"请求开始失败"});
  wait(0.3);
  EXPECT_FALSE(controller_->getLoadingRootLayer()->getLoadingLayer());
}

TEST_F(GameUiLayerTest, WithoutARoomTheRequestStopsWithAToast) {
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId});
  // The room is taken away after the layer was built, since build() itself needs one.
  manager_.setGameRoomData(nullptr);
  layer_->begin();
  layer_->startMenuNodeDidClickedChange(*layer_->getStartMenu());
  EXPECT_EQ(manager_.starts + manager_.changes, 0);
  // Begin and change each stop with their own toast, so the same text stands twice.
  EXPECT_EQ(toasts(), (std::vector<std::string>{"未知当前所在房间", "未知当前所在房间"}));
}

// forceUpShows and downChargeShows are the fake root's answers to whether a dialog opened. For a
// player who is too rich, an open dialog stops the request and no dialog lets it go on. For one
// who is too poor the request stops either way, and without a dialog he is moved down to room
// 10201.
TEST_F(GameUiLayerTest, TheMoneyChecksStopTheRequestWhereTheRoomDoesNotFit) {
  struct Case {
    const char* what;
    std::int64_t beans;
    bool forceUpShows;
    bool downChargeShows;
    std::vector<std::string> rootCalls;
    int starts;
  };
  // Room 10202 takes 10000 to 120000 beans.
  const Case cases[] = {
      {"fits", 20000, false, false, {}, 1},
      {"too rich, forced up", 200000, true, false, {"showForceUpRoom:10202"}, 0},
      {"too rich, no dialog", 200000, false, false, {"showForceUpRoom:10202"}, 1},
      {"too poor, recharge offered", 5000, false, true, {"showDownRoomCharge:10202"}, 0},
      {"too poor, moved down", 5000, false, false, {"showDownRoomCharge:10202", "downRoom:10201"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gMgr().getRobotManager().setBean(c.beans);
    build(catalogueRoom(10202), {RobotManager::kSelfRobotId});
    root_->forceUpShows = c.forceUpShows;
    root_->downChargeShows = c.downChargeShows;
    // The root is new in each row and starts with no calls, but manager_ is not, so its counter
    // has to be reset by hand.
    manager_.starts = 0;
    layer_->begin();
    // The whole list is compared, so a dialog asked for needlessly or in another order also fails
    // the row.
    EXPECT_EQ(root_->calls, c.rootCalls);
    EXPECT_EQ(manager_.starts, c.starts);
    root_->removeFromParent();
  }
}

TEST_F(GameUiLayerTest, ABrokePlayerWithReliefLeftGetsTheReliefDialogAndNoRequest) {
  gMgr().getRobotManager().setBean(100);
  build(catalogueRoom(10201), {RobotManager::kSelfRobotId});
  // The case depends on relief still being available; without it the player would get the broke
  // offer instead, as in the next test.
  ASSERT_TRUE(gMgr().getReliefManager().checkSingleRelief());
  // The relief dialog is already open: nothing more happens.
  auto open = probe(*controller_, AlertId::kBeanRelief);
  layer_->begin();
  EXPECT_EQ(manager_.starts, 0);
  EXPECT_TRUE(root_->calls.empty());
  // The single alert is the one opened above, so begin() has not stacked a second relief dialog on
  // it.
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertArr().size(), 1u);
}

// The hall's lowest room has no room below it: a player short of it with the day's relief used up
// gets the broke offer, never the move down (whose "去低倍场" would leave him in the hall list),
// on begin and on change alike.
TEST_F(GameUiLayerTest, ShortInTheLowestRoomWithoutReliefGetsTheBrokeOfferNotAMoveDown) {
  auto& relief = gMgr().getReliefManager();
  // Uses up the reliefs one by one. The limit of eight keeps a relief that never runs out from
  // hanging the test; the assertion after the loop then reports it.
  for (int i = 0; i < 8 && relief.checkSingleRelief(); ++i) relief.doGetSingleRelief();
  ASSERT_FALSE(relief.checkSingleRelief());
  // Set after the loop, so that whatever the reliefs paid out does not count.
  gMgr().getRobotManager().setBean(0);
  build(catalogueRoom(10201), {RobotManager::kSelfRobotId});
  // With this answer a wrong turn into the move down would go all the way to downRoom, so both of
  // its calls would be seen.
  root_->downChargeShows = false;
  layer_->begin();
  EXPECT_EQ(root_->calls, std::vector<std::string>{"showBrokeCharge:10201"});
  EXPECT_EQ(manager_.starts, 0);
  // Cleared so that the checks below judge the change request alone.
  root_->calls.clear();
  layer_->startMenuNodeDidClickedChange(*layer_->getStartMenu());
  // A change sends its request one second late, so only after this wait does a count of zero
  // changes mean anything. Leaving the table also records other calls on the root, which is why
  // has() is used here and not the whole list.
  wait(1.1);
  EXPECT_FALSE(root_->has("showDownRoomCharge:10201"));
  EXPECT_FALSE(root_->has("downRoom:10201"));
  EXPECT_TRUE(root_->has("showBrokeCharge:10201"));
  EXPECT_EQ(manager_.changes, 0);
}

TEST_F(GameUiLayerTest, AChangeLeavesTheTableAndSendsTheRequestOneSecondLater) {
  gMgr().getRobotManager().setBean(20000);
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId, -1001});
  layer_->startMenuNodeDidClickedChange(*layer_->getStartMenu());
  // The table is left exactly once and straight away, before the delayed request goes out.
  EXPECT_EQ(manager_.exits, std::vector<bool>{true});
  EXPECT_TRUE(root_->has("reload"));
  EXPECT_TRUE(layer_->getStartMenu()->didClicked_) << "locked as soon as the change begins";
  EXPECT_EQ(manager_.changes, 0);
  // Still nothing at 0.9 s, and exactly one request at 1.1 s.
  wait(0.9);
  EXPECT_EQ(manager_.changes, 0);
  wait(0.2);
  EXPECT_EQ(manager_.changes, 1);
}

TEST_F(GameUiLayerTest, AFailedChangeReleasesTheLock) {
  gMgr().getRobotManager().setBean(20000);
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId, -1001});
  manager_.changeWorks = false;
  layer_->startMenuNodeDidClickedChange(*layer_->getStartMenu());
  // The lock is taken at once, but the failure comes only with the delayed request, so the release
  // can be seen only after more than a second.
  wait(1.1);
  EXPECT_FALSE(layer_->getStartMenu()->didClicked_);
  EXPECT_TRUE(layer_->getStartMenu()->isVisible());
  EXPECT_EQ(toasts(), std::vector<std::string>{"请求开始失败"});
}

TEST_F(GameUiLayerTest, TheMoveUpButtonMovesToItsRoomWithAutomaticBeginAndForgetsIt) {
  // Five days back makes this register day 6, so the rule for a new player's first day does not
  // hide the move-up button.
  gMgr().getAiKParamsManager().setRegisterTime(RZTime::GetCurrentTime() - 5 * RZTime::kSecondsPerDay);
  build(catalogueRoom(20202), {kOwnUid});
  manager_.setCanUpRoomData(gMgr().getRoomManager().getRoomWithRoomId(20203));
  layer_->immediateReloadData(false);
  const auto& up = layer_->getStartMenu()->getUpRoomBtn();
  ASSERT_TRUE(up->isVisible());
  tap(centreOf(*up));
  EXPECT_EQ(root_->calls, std::vector<std::string>{"upRoom:20203:auto"});
  // The button drops its room once used, so the same offer is not left on it after the move.
  EXPECT_FALSE(GameStartMenuNode::upRoomDataOf(*up));
}

TEST_F(GameUiLayerTest, TableButtonsReportToTheRoot) {
  build(catalogueRoom(10302), {RobotManager::kSelfRobotId});
  auto& table = *layer_->getTableMenu();
  // The button starts switched on, so a single tap reports "recommend:off" and leaves it
  // unselected.
  table.addItemButton(GameUiLayerBase::kRecommendDiscardBtn, true);
  wait(0.4);
  tap(centreOf(*table.getItemByBtnType(GameUiLayerBase::kBiaoQianBtn)));
  tap(centreOf(*table.getItemByBtnType(GameUiLayerBase::kJieShuanBtn)));
  tap(centreOf(*table.getItemByBtnType(GameUiLayerBase::kRecommendDiscardBtn)));
  // One entry for each tap in tap order shows that each button reached its own report and no
  // other.
  EXPECT_EQ(root_->calls, (std::vector<std::string>{"biaoqing", "jiesuan", "recommend:off"}));
  EXPECT_FALSE(table.getItemByBtnType(GameUiLayerBase::kRecommendDiscardBtn)->getSelected());
}

TEST_F(GameUiLayerTest, TheMoreStripReportsEachButtonAfterClosing) {
  build(catalogueRoom(20202), {kOwnUid, 2, 3, 4});
  auto& more = *layer_->getMoreMenu();
  const std::pair<std::shared_ptr<RZButton>, const char*> buttons[] = {
      {more.getExitBtn(), "exit"}, {more.getQuestionBtn(), "question"}, {more.getSettingBtn(), "setting"}};
  for (const auto& [button, call] : buttons) {
    // Each tap on a button closes the strip, so it has to be opened again in every round, with
    // time to finish opening before the next tap.
    tap(centreOf(*more.getJiahaoBtn()));
    wait(0.35);
    ASSERT_TRUE(more.getIsShow());
    tap(centreOf(*button));
    EXPECT_FALSE(more.getIsShow());
    EXPECT_EQ(root_->calls.back(), call);
  }
  // The trustee button reports only while enabled.
  manager_.setSeatData(seat(catalogueRoom(20202), {kOwnUid, 2, 3, 4}, kSeatPlaying));
  layer_->immediateReloadData(false);
  tap(centreOf(*more.getJiahaoBtn()));
  wait(0.35);
  tap(centreOf(*more.getTuoguanBtn()));
  EXPECT_EQ(root_->calls.back(), "host");
}

TEST_F(GameUiLayerTest, ReloadsAreCoalescedUnlessTheyDealOrLackATable) {
  const auto r = catalogueRoom(20202);
  build(r, {kOwnUid, 2, 3, 4});
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying));
  // Brings the heads up to date first, so that the breathing seen later can only come from the
  // reloads that follow.
  layer_->immediateReloadData(false);
  auto& head = *layer_->getManagerLayer()->getHeadNode(1);
  // The turn moves to the right player: the reload waits 1/30 s.
  manager_.setSeatData(seat(r, {kOwnUid, 2, 3, 4}, kSeatPlaying, {},
                            "\"lastAction\":{\"number\":3,\"uid\":2,\"action\":2,\"nextUids\":[2],\"cards\":[5]}"));
  // Two requests in a row leave one pending reload, and the head is unchanged until it runs. The
  // wait of 0.05 s is longer than the 1/30 s, about 0.033 s, that it is held back.
  layer_->reloadData(false);
  layer_->reloadData(false);
  EXPECT_TRUE(layer_->isReloadPending());
  EXPECT_FALSE(head.isBreathing());
  wait(0.05);
  EXPECT_FALSE(layer_->isReloadPending());
  EXPECT_TRUE(head.isBreathing());
  // A dealing reload runs at once and marks the heads layer dealing.
  layer_->reloadData(true);
  EXPECT_TRUE(layer_->getManagerLayer()->getIsDealing());
  EXPECT_FALSE(layer_->isReloadPending());
}

TEST_F(GameUiLayerTest, AfterLeavingTheScreenReloadsDoNothing) {
  build(catalogueRoom(20202), {kOwnUid});
  layer_->immediateReloadData(false);
  ASSERT_TRUE(layer_->getStartMenu()->isVisible());
  // The exit step is called directly, so the layer is still on the root and only its own state can
  // hold the reloads back.
  layer_->onExitTransitionStart();
  // The menu was visible in this same state, so a reload that still worked would show it again
  // after this hiding.
  layer_->getStartMenu()->hideItem();
  layer_->reloadData(false);
  layer_->immediateReloadData(false);
  EXPECT_FALSE(layer_->getStartMenu()->isVisible());
}

TEST_F(GameUiLayerTest, TheAutoStartBeginsOnceWhenTheLayerHasEntered) {
  gMgr().getRobotManager().setBean(20000);
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId}, true);
  EXPECT_EQ(manager_.starts, 1);
  // The flag is cleared when it is used; entering a second time therefore makes no second request.
  EXPECT_FALSE(layer_->getAutoStart());
  layer_->onEnterTransitionFinish();
  EXPECT_EQ(manager_.starts, 1);
}

TEST_F(GameUiLayerTest, TheGuideHandDragsFromTheDrawnTileAndCountsItsShowings) {
  build(catalogueRoom(10202), {RobotManager::kSelfRobotId});
  layer_->doDraftDiscardAnim();
  // The test keeps its own copy of the pointer, so the node can still be examined after the layer
  // has let it go.
  const auto hand = layer_->getDraftDiscardAnim();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->getParent(), layer_->getMiddleLayer().get());
  EXPECT_EQ(frameOf(hand.get()), "anim_guide_click_sz_1.png");
  EXPECT_FLOAT_EQ(hand->getScale(), 0.8f);
  EXPECT_EQ(hand->getPosition(), (eng::Vec2{1118, 30}));
  wait(0.25);
  EXPECT_EQ(frameOf(hand.get()), "anim_guide_click_sz_2.png");
  // By now 0.75 s have passed and the hand is on its way, left and up from the drawn tile. At 1.35
  // s it rests at 838, 250, which is 280 to the left and 220 up from its start.
  wait(0.5);
  EXPECT_LT(hand->getPositionX(), 1118.0f);
  EXPECT_GT(hand->getPositionY(), 30.0f);
  wait(0.6);
  EXPECT_EQ(hand->getPosition(), (eng::Vec2{838, 250}));
  layer_->doDraftDiscardAnim();
  // Both calls count, though the first hand was never hidden in between, and by then the guide is
  // also marked as shown.
  EXPECT_EQ(getValue(kShowedDraftDiscardGuideNum).asInt(), 2);
  EXPECT_TRUE(getValue(kDidShowDraftDiscardGuide).asBool());
  layer_->hideDraftDiscardAnim();
  EXPECT_FALSE(layer_->getDraftDiscardAnim());
  // Hiding takes the hand off the middle layer and also clears the layer's reference to it.
  EXPECT_EQ(hand->getParent(), nullptr);
}

}  // namespace
}  // namespace mj::tableuitest
