// The variant and room picker ("ChooseMjModeScene"): which view the arguments open, the hall
// list's places, the room picker's cells and texts, what each control reports and what the
// controller does with it, the back key, the entry room check and the drifting clouds.

#include <gtest/gtest.h>

#include "RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/room/ChooseMjModeController.h"
#include "app/controllers/room/RoomEntry.h"
#include "app/models/goods/GoodsManager.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/choosemjmode/ChooseMjModeRootLayer.h"
#include "app/views/choosemjmode/MjModeListNode.h"
#include "app/views/choosemjmode/RoomPickerNode.h"
#include "app/views/home/HomeHallButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj::roomtest {
namespace {

class ChooseMjModeTest : public RoomScreensTest {
 protected:
  // The tests start logged in with 30000 gold, which lies within the 27000 to 162000 of room
  // 20302. Tests that need another state change it themselves before the step in question.
  void SetUp() override {
    RoomScreensTest::SetUp();
    isLogin_ = true;
    giveProfile(30000);
  }
  std::vector<int> probedIds() const override { return {9, 10, 1035, 1050}; }
  std::shared_ptr<ChooseMjModeRootLayer> root(ChooseMjModeController& c) { return c.getChooseRootLayer(); }
  // The room's face is the button's normal background. The cast is dereferenced at once, so pass
  // only the picker's cell buttons.
  HomeRoomCell& face(RZButton& cell) { return *dynamic_cast<HomeRoomCell*>(cell.getNormalBackground().get()); }
};

// Amounts are shortened without rounding: 9999 stays 9.999千, and 万 takes over at exactly 10000.
// Below 1000 the plain number is shown, zero included.
TEST(HomeRoomCellTextTest, ShortAmountsUseThousandsAndTenThousands) {
  struct Case {
    std::int64_t amount;
    const char* text;
  };
  const Case cases[] = {{999, "999"},   {1000, "1千"},    {1500, "1.5千"},  {9999, "9.999千"},
                        {10000, "1万"}, {25000, "2.5万"}, {300000, "30万"}, {0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(HomeRoomCell::tranferValue(c.amount), c.text) << c.amount;
  RoomData unbounded;
  unbounded.min = 80000;
  // A maximum of -1 means the room has no upper limit, so the text names just the minimum.
  unbounded.max = -1;
  EXPECT_EQ(HomeRoomCell::rangeText(unbounded), "8万以上");
  RoomData bounded;
  bounded.min = 1000;
  bounded.max = 50000;
  EXPECT_EQ(HomeRoomCell::rangeText(bounded), "1千-5万");
}

TEST_F(ChooseMjModeTest, TheArgumentsChooseTheViewAndOnlyTheShownOneIsBuilt) {
  auto list = enter<ChooseMjModeController>("ChooseMjModeScene");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->getisRoomPick());
  EXPECT_NE(root(*list)->getMjModeListView(), nullptr);
  EXPECT_EQ(root(*list)->getRoomByMjMode(), nullptr);

  auto pick = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}}));
  EXPECT_TRUE(pick->getisRoomPick());
  EXPECT_EQ(root(*pick)->getMjModeListView(), nullptr);
  ASSERT_NE(root(*pick)->getRoomByMjMode(), nullptr);
  EXPECT_EQ(root(*pick)->getRoomByMjMode()->getHallData()->getId(), 203) << "no hall id means 203";

  // isPopScene without isRoomPick still leads to the hall list.
  auto popped = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isPopScene", true}}));
  EXPECT_NE(root(*popped)->getMjModeListView(), nullptr);
  EXPECT_EQ(root(*popped)->getRoomByMjMode(), nullptr);
}

TEST_F(ChooseMjModeTest, TheHallListShowsTheOnlineHallsTwoToARow) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene");
  const auto& list = root(*c)->getMjModeListView();
  std::vector<std::int64_t> ids;
  for (const auto& hall : list->getHalls()) ids.push_back(hall->getId());
  // The halls do not come in the order of their ids. Other tests pick buttons by position in this
  // list, such as index 3 for hall 204, so a change of order affects them too.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{203, 206, 202, 204, 201, 205}));
  const eng::Size screen = screenSize();
  // The column stands at 345 on a screen 1138 wide and moves by half of any extra width: at 1238
  // it would be 395.
  const float left = 345 + (screen.width - 1138) / 2;
  const auto& buttons = list->getButtons();
  ASSERT_EQ(buttons.size(), 6u);
  EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), left);
  EXPECT_FLOAT_EQ(buttons[1]->getPositionX(), left + 392);
  EXPECT_FLOAT_EQ(buttons[0]->getPositionY(), screen.height / 2 + 150);
  // With two buttons to a row, index 4 starts the third row, 300 below the first.
  EXPECT_FLOAT_EQ(buttons[4]->getPositionY(), screen.height / 2 - 150);
  // Each button wears the home screen's face of its own hall.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The face may sit at any depth below the button, so the children are searched through a stack
    // until the first one turns up.
    std::shared_ptr<HomeMjHallNode> face;
    std::vector<std::shared_ptr<eng::Node>> open{buttons[i]};
    while (!open.empty() && !face) {
      auto n = open.back();
      open.pop_back();
      face = std::dynamic_pointer_cast<HomeMjHallNode>(n);
      for (const auto& child : n->getChildren()) open.push_back(child);
    }
    ASSERT_NE(face, nullptr) << i;
    EXPECT_EQ(face->getInfo()->getId(), ids[i]);
  }
}

TEST_F(ChooseMjModeTest, AHallOfTheListOpensItsPickerAfterTheConnectionCheck) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene");
  const auto& list = root(*c)->getMjModeListView();
  // Without a login the tap must change nothing: the scene stays on the list and no picker is
  // built.
  isLogin_ = false;
  tap(centreOf(*list->getButtons()[3]));  // 204
  frames(1);
  EXPECT_FALSE(c->getisRoomPick());
  EXPECT_EQ(root(*c)->getRoomByMjMode(), nullptr);
  // What the failed check put up (indicator or dialog) goes before the next try.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  c->getLoadingRootLayer()->hideLoading();
  frames(30);
  isLogin_ = true;
  tap(centreOf(*list->getButtons()[3]));
  frames(1);
  EXPECT_TRUE(c->getisRoomPick());
  // The list is hidden, not removed, when the picker opens.
  EXPECT_FALSE(list->isVisible());
  ASSERT_NE(root(*c)->getRoomByMjMode(), nullptr);
  EXPECT_EQ(root(*c)->getRoomByMjMode()->getHallData()->getId(), 204);
}

TEST_F(ChooseMjModeTest, ThePickerFillsItsCellsWithTheHallsFirstSixRooms) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 205}}));
  const auto& picker = root(*c)->getRoomByMjMode();
  ASSERT_NE(picker, nullptr);
  const auto& cells = picker->getCellButtons();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    HomeRoomCell& cell = face(*cells[i]);
    ASSERT_NE(cell.getData(), nullptr);
    // Room ids are the hall id times 100 plus a number from 1, so hall 205 fills its six cells
    // with 20501 to 20506.
    EXPECT_EQ(cell.getData()->roomId, 20501 + static_cast<std::int64_t>(i));
    EXPECT_TRUE(cell.getBadge()->isVisible());
    // Cells stay enabled whatever the player's gold: the last one asks for 680000 or more, and the
    // player has 30000.
    EXPECT_TRUE(cells[i]->getEnabled());
  }
  EXPECT_NE(face(*cells[0]).getRangeLabel()->getString().find("1千-2.8万"), std::string::npos);
  EXPECT_NE(face(*cells[5]).getRangeLabel()->getString().find("68万以上"), std::string::npos);
  // The base score in digit pictures: 15000 for the top room.
  EXPECT_EQ(face(*cells[5]).getBaseLabel()->getString(),
            "<img src='#font_num_home_difen_1.png'/><img src='#font_num_home_difen_5.png'/>"
            "<img src='#font_num_home_difen_0.png'/><img src='#font_num_home_difen_0.png'/>"
            "<img src='#font_num_home_difen_0.png'/>");
  // Cells stand in two rows of three inside the frame, anchored at their top-centres.
  EXPECT_FLOAT_EQ(cells[0]->getPositionX(), 148.5f);
  // Columns are 267 apart, so the third stands 534 to the right of the first; index 3 below begins
  // the second row, 181 lower.
  EXPECT_FLOAT_EQ(cells[2]->getPositionX(), 682.5f);
  EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 416 - 31);
  EXPECT_FLOAT_EQ(cells[3]->getPositionY(), 416 - 212);
  // A picker opened from the scene arguments dims its description to 199; showing another hall
  // later brings it to 255, as the next test checks.
  EXPECT_EQ(picker->getDescriptionLabel()->getOpacity(), 199);
}

TEST_F(ChooseMjModeTest, SwitchingHallsReusesThePickerAtFullOpacity) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 203}}));
  auto picker = root(*c)->getRoomByMjMode();
  root(*c)->showRoomByMjMode(206, 6);
  // The same object is refilled for hall 206, so pointers to the picker taken before the switch
  // still hold.
  EXPECT_EQ(root(*c)->getRoomByMjMode(), picker);
  EXPECT_EQ(picker->getHallData()->getId(), 206);
  EXPECT_EQ(face(*picker->getCellButtons()[0]).getData()->roomId, 20601);
  EXPECT_EQ(picker->getDescriptionLabel()->getOpacity(), 255);
  EXPECT_EQ(ChooseMjModeRootLayer::getModeStyle(6),
            (std::pair<std::string, std::string>{"#room_online_wf_icon_6.png", "#room_online_wf_name_6.png"}));
}

TEST_F(ChooseMjModeTest, APickerCellEntersItsRoomAndQuickStartTheHall) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 203}}));
  auto picker = root(*c)->getRoomByMjMode();
  tap(centreOf(*picker->getCellButtons()[1]));  // 20302, fits 30000
  frames(1);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "SearchScene");
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->roomId, 20302);

  auto again = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 206}}));
  // Cleared after the second scene is entered, so the single entry expected below can only come
  // from the quick start button.
  fades_.clear();
  tap(centreOf(*root(*again)->getRoomByMjMode()->getQuickStartBtn()));
  frames(1);
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "SearchScene");
  // Quick start chooses the room itself, so the check is on the hall and not on a particular room.
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->hallId, 206);
}

TEST_F(ChooseMjModeTest, TheRulesButtonOpensTheRulesOfTheHallsTab) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 205}}));
  tap(centreOf(*root(*c)->getRoomByMjMode()->getRulesButton()));
  frames(1);
  auto rules = openDialog(*c, AlertId::kRulesAlertLayer);
  ASSERT_NE(rules, nullptr);
  // Hall 205 opens tab 5 with sub-tab 1, and the hall id is passed along with them.
  EXPECT_EQ(rules->args["markTabId"], Value(5));
  EXPECT_EQ(rules->args["subId"], Value(1));
  EXPECT_EQ(rules->args["hallId"], Value(205));
  ProfileNode& bar = *c->getSceneRootLayer()->getProfileNode();
  c->profileDidClickedSetting(bar);
  EXPECT_NE(openDialog(*c, AlertId::kSettingAlertLayer), nullptr);
}

TEST_F(ChooseMjModeTest, BackReturnsFromThePickerToTheListAndFromTheListHome) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 204}}));
  // Drops whatever entering the scene asked for, so the list holds only what the back key causes.
  requests_.clear();
  c->backOnClicked();  // six online halls: back to the list
  EXPECT_TRUE(requests_.empty());
  EXPECT_FALSE(c->getisRoomPick());
  // The scene was opened straight on the picker, which builds no list, so going back has to create
  // it. The picker is kept but hidden, and the second back then leaves for the home scene.
  ASSERT_NE(root(*c)->getMjModeListView(), nullptr);
  EXPECT_TRUE(root(*c)->getMjModeListView()->isVisible());
  EXPECT_FALSE(root(*c)->getRoomByMjMode()->isVisible());
  c->backOnClicked();
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "HomeScene");
}

TEST_F(ChooseMjModeTest, BackDoesNothingWhileAGuideOverlayShows) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene");
  // An empty node is enough to count as a guide. The scene shows the hall list, where back would
  // otherwise ask for HomeScene.
  c->getGuideRootLayer()->setGuideLayer(eng::Node::create());
  requests_.clear();
  c->backOnClicked();
  EXPECT_TRUE(requests_.empty());
}

TEST_F(ChooseMjModeTest, AnEntryRoomIsCheckedOnceAgainstTheGold) {
  struct Case {
    std::int64_t gold;
    std::optional<int> dialog;
  };
  // 20302 holds 27000 to 162000.
  const Case cases[] = {{25000, AlertId::kGoldNotEnough}, {200000, AlertId::kUpRoom}, {30000, std::nullopt}};
  // 25000 is below the room's minimum and opens the gold dialog, 200000 is above its maximum and
  // opens the other one, and 30000 fits and opens neither.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.gold);
    giveProfile(k.gold);
    auto c = enter<ChooseMjModeController>(
        "ChooseMjModeScene", Value::map({{"isRoomPick", true},
                                         {"hallId", 203},
                                         {"enterRoomData", roomArgument(*rooms().getRoomWithRoomId(20302))}}));
    EXPECT_EQ(root(*c)->getEnterRoomData(), nullptr) << "the room is forgotten once checked";
    for (int id : {AlertId::kGoldNotEnough, AlertId::kUpRoom}) {
      const bool open = c->getAlertRootLayer()->getAlertLayerWithId(id) != nullptr;
      // An empty optional equals no id, so in the fitting case both dialogs are expected to be
      // closed.
      EXPECT_EQ(open, k.dialog == id) << id;
    }
    if (k.dialog == AlertId::kGoldNotEnough) {
      // The shortfall is 27000 - 25000 = 2000, and the dialog must offer the goods chosen for that
      // amount.
      const auto goods = gMgr().getGoodsManager().getGoodsWithDeltaGold(2000);
      ASSERT_NE(goods, nullptr);
      EXPECT_EQ(openDialog(*c, AlertId::kGoldNotEnough)->args["goodsId"], Value(goods->getId()));
    }
  }
}

TEST_F(ChooseMjModeTest, CloudsDriftLeftAndComeBackAtTheRightEdge) {
  auto layer = ChooseMjModeBackgroundLayer::create();
  scene().addChild(layer);
  settle();
  // The first cloud begins at x -200 and one step takes it 30 to 50 to the left, so it is expected
  // between -250 and -230.
  const float start = layer->getRecordedPosition(0).x;
  EXPECT_LE(start, -200 - 30) << "the first step ran at once";
  EXPECT_GE(start, -200 - 50);
  // Over many steps every cloud passes its limit and comes back at the right edge.
  bool wrapped = false;
  for (int step = 0; step < 20 && !wrapped; ++step) {
    frames(120);
    // The cloud starts at a negative x and drifts left, so a positive x can only mean it has come
    // back at the right. The loop stops at that moment, with 2400 frames as the limit, and the
    // height is checked there: from the screen's top edge to 27 above it.
    wrapped = layer->getRecordedPosition(0).x > 0;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(layer->getRecordedPosition(0).y, screenSize().height);
  EXPECT_LE(layer->getRecordedPosition(0).y, screenSize().height + 27);
}

}  // namespace
}  // namespace mj::roomtest
