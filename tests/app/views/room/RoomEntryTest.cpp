// Room entry on every controller: a hand in progress refuses, online rooms go through the search
// scene and the connection gate, balances that do not fit open the offers, level-1 rooms go to
// the table whatever the balance, quick entry and entry by levels choose the room, and a first
// visit of a hall goes to its tutorial.

#include <gtest/gtest.h>

#include "RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/room/RoomEntry.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/seat/SeatData.h"

namespace mj::roomtest {
namespace {

class RoomEntryTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    isLogin_ = true;
    controller_ = enter("StoreScene");
  }
  void TearDown() override {
    controller_.reset();
    RoomScreensTest::TearDown();
  }
  RoomDataPtr room(std::int64_t id) { return rooms().getRoomWithRoomId(id); }
  std::shared_ptr<const HallData> hall(std::int64_t id) { return halls().getHallWithId(id); }
  // A table of the seat manager in that state.
  void holdTable(int status) {
    auto seat = std::make_shared<SeatData>();
    seat->setStatus(status);
    gMgr().getSeatManager().setSeatData(seat);
  }
  std::shared_ptr<ControllerBase> controller_;
};

TEST_F(RoomEntryTest, AHandInProgressOffersTheWayBackAndEntersNothing) {
  giveProfile(100000);
  for (int status : {kSeatLack, kSeatPlaying}) {
    SCOPED_TRACE(status);
    holdTable(status);
    controller_->enterRoom(room(20302), false);
    controller_->quickEnterRoom(hall(203));
    EXPECT_TRUE(fades_.empty());
    EXPECT_NE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kExistGame), nullptr);
    EXPECT_TRUE(controller_->isExistGame(true));
    EXPECT_NE(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kMiniGameReturnToSeat), nullptr);
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(30);
  }
  // A finished hand, or a logged-out player, does not hold the entry.
  holdTable(3);
  EXPECT_FALSE(controller_->isExistGame(false));
  holdTable(kSeatPlaying);
  isLogin_ = false;
  EXPECT_FALSE(controller_->isExistGame(false));
}

TEST_F(RoomEntryTest, AnOnlineRoomThatFitsGoesThroughTheSearchScene) {
  giveProfile(30000);
  controller_->enterRoom(room(20302), false);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "SearchScene");
  EXPECT_DOUBLE_EQ(fades_[0].fade, 0.01);
  EXPECT_TRUE(controller_->getWillEnterTable());
  ASSERT_NE(gMgr().getGameOnlineManager().getRoomData(), nullptr);
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->roomId, 20302);
}

TEST_F(RoomEntryTest, OnlineEntryNeedsTheConnectionAndTheProfile) {
  // Not connected: the connection check says so and nothing is entered.
  isLogin_ = false;
  controller_->enterRoom(room(20302), false);
  EXPECT_TRUE(fades_.empty());
  // Connected, but the profile has not come yet: the toast, and the profile is asked for.
  isLogin_ = true;
  controller_->enterRoom(room(20302), false);
  EXPECT_TRUE(fades_.empty());
  EXPECT_EQ(toastTexts(*controller_), std::vector<std::string>{"正在获取个人信息..."});
}

TEST_F(RoomEntryTest, ShortOfGoldOffersGoldForTheShortfallWithTheFittingRoomOnRequest) {
  giveProfile(25000);
  controller_->enterRoom(room(20302), false);  // from 27000
  EXPECT_TRUE(fades_.empty());
  auto offer = openDialog(*controller_, AlertId::kGoldNotEnough);
  ASSERT_NE(offer, nullptr);
  const auto goods = gMgr().getGoodsManager().getGoodsWithDeltaGold(2000);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(offer->args["goodsId"], Value(goods->getId()));
  EXPECT_EQ(offer->args["reason"], Value("金币不足"));
  EXPECT_FALSE(offer->args.has("fitRoomId"));
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(30);
  controller_->enterRoom(room(20302), true);
  offer = openDialog(*controller_, AlertId::kGoldNotEnough);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->args["fitRoomId"], Value(20301));
}

TEST_F(RoomEntryTest, ALevelOneOnlineRoomGoesToTheTableWithoutTheSearch) {
  giveProfile(100);
  controller_->enterRoom(room(20301), false);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameOnlineScene");
  EXPECT_DOUBLE_EQ(fades_[0].fade, 0.1);
  EXPECT_EQ(openDialog(*controller_, AlertId::kGoldNotEnough), nullptr);
}

TEST_F(RoomEntryTest, QuickEntryOfAnOnlineHallSearchesWhenARoomFitsAndGoesToTheTableOtherwise) {
  giveProfile(100000);
  controller_->quickEnterRoom(hall(203));
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "SearchScene");
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->roomId, 20303);
  fades_.clear();
  // A minimum level raises the choice.
  controller_->quickEnterRoom(hall(203), 4);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameOnlineScene");
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->roomId, 20304);
}

TEST_F(RoomEntryTest, EntryByLevelsTakesTheHighestFittingLevelOrOpensThePickerOfTheHall) {
  giveProfile(30000);
  const std::int64_t quickHall = halls().getHomeQuickStartHallId();
  controller_->quickEnterOnlineRoomByLevels({3, 1, 2});
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "SearchScene");
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->roomLevel, 2);
  // Too little gold for every level: the picker of the hall with the lowest room to check.
  fades_.clear();
  giveProfile(500);
  controller_->quickEnterOnlineRoomByLevels({3, 2});
  EXPECT_TRUE(fades_.empty());
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "ChooseMjModeScene");
  EXPECT_EQ(requests_.back().params["hallId"], Value(quickHall));
  EXPECT_EQ(requests_.back().params["enterRoomData"]["roomId"].asInt() % 100, 2);
  // Too much for every level: the highest one.
  giveProfile(10000000);
  controller_->quickEnterOnlineRoomByLevels({1, 2});
  EXPECT_EQ(requests_.back().params["enterRoomData"]["roomId"].asInt() % 100, 2);
}

TEST_F(RoomEntryTest, AFirstVisitOfAHallWithATutorialGoesToTheTutorialOnly) {
  giveProfile(8000);
  EXPECT_FALSE(controller_->checkGameTutorial(*hall(203))) << "the tutorial switch is off";
  switches_["tutorialOpen"] = true;
  EXPECT_FALSE(controller_->checkGameTutorial(*hall(201))) << "no tutorial for this hall";
  ASSERT_TRUE(controller_->checkGameTutorial(*hall(203)));
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameTutorialScene");
  EXPECT_EQ(fades_[0].params["needConfirm"], Value(true));
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData(), nullptr);
}

TEST_F(RoomEntryTest, EnterTableKnowsTheOfflineAndOnlineTablesOnly) {
  controller_->enterTable(1, true);
  controller_->enterTable(2);
  controller_->enterTable(9);
  ASSERT_EQ(fades_.size(), 2u);
  EXPECT_EQ(fades_[0].name, "GameSingleScene");
  EXPECT_EQ(fades_[0].params["autoStart"], Value(true));
  EXPECT_EQ(fades_[1].name, "GameOnlineScene");
  EXPECT_TRUE(controller_->getWillEnterTable());
}

TEST_F(RoomEntryTest, ARoomArgumentNamesTheCataloguesRecord) {
  auto r = room(20303);
  EXPECT_EQ(roomFromArgument(roomArgument(*r)), r);
  EXPECT_EQ(roomFromArgument(Value::map({{"roomId", 20303}})), r);
  EXPECT_EQ(roomFromArgument(Value("20303")), nullptr);
  EXPECT_EQ(roomFromArgument(Value::map({{"roomId", 99999}})), nullptr);
}

}  // namespace
}  // namespace mj::roomtest
