// The settlement views as the seat layer opens them: by path through the alert stack's view
// registry, with the running table's record; each variant's settlement screen drawn and checked
// by pixels at known places; and every picture the views ask for found in the generated art.

#include <gtest/gtest.h>

#include <filesystem>

#include "SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/game/seat/settlenew/ModeSettleCells.h"
#include "app/views/game/seat/settlenew/MultipleGainTipNode.h"
#include "app/views/game/seat/settlenew/RealTimeSettleLayer.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

// Opens the settlement views on a headless engine and checks their types, their pixels and the
// frames their sprites resolve to. Each case puts a settled table in seat_, which the fixture's
// services hand to the views, so seat_ has to be set before a view is opened. The first two tests
// go through the alert stack of a bare controller. The picture test builds its views with the
// factory functions and adds most of them to the scene itself.
class ScreenController : public ControllerBase {
 public:
  using ControllerBase::ControllerBase;
};

class SettleScreensTest : public settletest::SettleViewFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first: it starts the engine, creates the scene and installs the
    // services that the lines below rely on.
    SettleViewFixture::SetUp();
    registerSettleViews();
    controller_ = ControllerBase::create<ScreenController>();
    scene().addChild(controller_);
    frames(1);
  }
  void TearDown() override {
    // Lets go of the controller while the engine still runs, because the base teardown clears the
    // services and shuts the director down.
    controller_.reset();
    SettleViewFixture::TearDown();
  }
  AlertRootLayer& alerts() { return *controller_->getAlertRootLayer(); }
  // The settlement of the running table, opened as the seat layer opens it.
  std::shared_ptr<SettleLayer> openSettlement(const Value& args = Value::map({{"settleCellName",
                                                                               kSingleSettleCellView}})) {
    // The path comes from the game type of seat_, so a null seat_ must not get here. A view of
    // another type makes the cast yield null, which callers assert on.
    auto layer = std::dynamic_pointer_cast<SettleLayer>(
        alerts().showRegisteredView(settleLayerPathForGameType(seat_->getGameType()), args, false));
    frames(1);
    return layer;
  }
  std::shared_ptr<ScreenController> controller_;
};

TEST_F(SettleScreensTest, TheSeatLayerOpensEveryViewByPathWithTheRunningTablesRecord) {
  // Tables are kept as functions and built one per pass, since some builders play a hand and
  // assign seat_ themselves while doing so.
  struct Case {
    std::function<SeatData::Ptr()> table;
    const char* screen;
  } cases[] = {
      {[this] { return erRenDoubled(); }, "ErRenSettleLayer"},
      {[this] { return daZhongSelfDrawn(); }, "DaZhongSettleLayer"},
      {[this] { return raVaravEmptyWall(kRaVaravXueLiuGame); }, "XueLiuChengHeSettleLayer"},
      {[this] { return raVaravEmptyWall(kRaVaravFengKuangGame); }, "FengKuangXueZhanSettleLayer"},
      {[this] {
         // Four empty tile entries and no win record make this a drawn hand.
         return guiYangTable({"", "", "", ""}, "");
       },
       "GuiYangZhuoJiSettleLayer"},
      {[this] { return xueZhanThreeWinners(); }, "XueZhanDaoDiSettleLayer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    seat_ = c.table();
    ASSERT_TRUE(seat_);
    // Every variant receives zhuoJiId, which shows that the game panel checked below depends on
    // the screen and not merely on the argument.
    auto layer = openSettlement(Value::map({{"settleCellName", kOnlineSettleCellView}, {"zhuoJiId", 21}}));
    ASSERT_TRUE(layer);
    EXPECT_STREQ(layer->getDescription(), c.screen);
    // The layer must hold the table's own record, not another one with equal figures.
    EXPECT_EQ(layer->getSettleData(), seat_->getLocalSettleData());
    EXPECT_EQ(layer->getArgs().settleCellName, kOnlineSettleCellView);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnlineSettleCell>(layer->getCellGroups().at(0)->getSettleCell()));
    EXPECT_EQ(layer->getGameUINode() != nullptr, std::string(c.screen) == "GuiYangZhuoJiSettleLayer");
    EXPECT_EQ(alerts().getAlertArr().back(), layer) << "pushed on the stack";
    EXPECT_TRUE(layer->getIsLayerShow());
    layer->hide(false);
    frames(2);
  }
  // The result alerts carry the bottom player's row; the real-time list its mode.
  seat_ = daZhongSelfDrawn();
  // The table was rebuilt just above because the loop left seat_ on its last case. The row is read
  // once and must come back from all three alerts.
  const auto bottom = seat_->getLocalSettleData()->getSettlePlayerDataWithDirection(kBottomIndex);
  for (int status : {kWinStatus, kTieStatus, kLoseStatus}) {
    auto alert = std::dynamic_pointer_cast<SeatEndAlertLayerBase>(
        alerts().showRegisteredView(settleEndAlertPathForStatus(status), Value::map(), false));
    ASSERT_TRUE(alert) << status;
    EXPECT_EQ(alert->getSelfSettleData(), bottom);
    alert->hide(false);
  }
  auto list = std::dynamic_pointer_cast<RealTimeSettleLayer>(
      alerts().showRegisteredView(SettleViewPath::kRealTimeSettle, Value::map({{"modeType", kGameSingleMode}})));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->getModeType(), std::optional<int>(kGameSingleMode));
  // No table: the screen opens with no cards rather than failing.
  seat_ = nullptr;
  // Uses the plain settlement path directly, because openSettlement would dereference the null
  // seat_ to choose one.
  auto empty =
      std::dynamic_pointer_cast<SettleLayer>(alerts().showRegisteredView(SettleViewPath::kSettleLayer, Value(), false));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->getCellGroups().empty());
}

TEST_F(SettleScreensTest, EachVariantsSettlementIsDrawnWithItsCardsResultsAndButtons) {
  struct Case {
    const char* name;
    std::function<SeatData::Ptr()> table;
  } cases[] = {
      {"erren", [this] { return erRenDoubled(); }},
      {"dazhong", [this] { return daZhongSelfDrawn(); }},
      {"xueliu", [this] { return raVaravEmptyWall(kRaVaravXueLiuGame); }},
      {"fengkuang", [this] { return raVaravEmptyWall(kRaVaravFengKuangGame); }},
      {"guiyang",
       [this] {
         // Entries go by seat, with uids counting down from -1000. The first two seats are given
         // isJiaoZui, the first also holds tile 10, and the win record names uid -1000, the first
         // seat.
         return guiYangTable(
             {R"("isJiaoZui":true,"handList":[10])", R"("isJiaoZui":true)", "", ""},
             R"({"uid":-1000,"action":12,"cards":[5],"hu":{"uid":-1000,"action":12,"allPoint":3,"points":[2005,2002]}})");
       }},
      {"xuezhan", [this] { return xueZhanThreeWinners(); }},
  };
  const auto shots = testing::screenshotFolder(tempDir_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seat_ = c.table();
    ASSERT_TRUE(seat_);
    Value args = Value::map({{"settleCellName", kSingleSettleCellView}});
    if (std::string(c.name) == "guiyang") args.set("zhuoJiId", 21);
    auto layer = openSettlement(args);
    ASSERT_TRUE(layer);
    // Lets the cards finish coming in; the frame rendered next is the one that the screenshot and
    // the pixel reads see.
    screenProbe().wait(2.5);
    headless().renderFrame();
    EXPECT_TRUE(headless().saveScreenshot((shots / (std::string(c.name) + ".png")).string()));
    for (const auto& group : layer->getCellGroups()) {
      const auto& cell = group->getSettleCell();
      // The card: its own colour, dimmed by nothing (it stands above the dimmer).
      const auto card = headless().readDesignPixel(cell->convertToWorldSpace({12.0f, 150.0f}));
      EXPECT_TRUE(settletest::near(card, 0x3B, 0x2A, 0x6E, 24))
          << int(card.r) << "," << int(card.g) << "," << int(card.b);
      // The result background by the model's win status.
      const int status = group->getData()->getWinStatus();
      const auto bg = headless().readDesignPixel(cell->getSettleResultBg()->convertToWorldSpace({14.0f, 42.0f}));
      // Any status other than win or lose expects the tie colour. Lose and tie are separated by
      // green, 56 against 94, which is well beyond the default tolerance of 14; their reds, 35 and
      // 46, would both pass.
      const eng::Color3B want = status == kWinStatus    ? eng::Color3B{0x8A, 0x4B, 0x00}
                                : status == kLoseStatus ? eng::Color3B{0x23, 0x38, 0x4F}
                                                        : eng::Color3B{0x2E, 0x5E, 0x3A};
      EXPECT_TRUE(settletest::near(bg, want.r, want.g, want.b))
          << "status " << status << ": " << int(bg.r) << "," << int(bg.g) << "," << int(bg.b);
    }
    // Between and below the cards the table is dimmed to 30 %.
    // (Right of the top centre, where debug builds show their "调试" button.)
    const auto dimmed = headless().readDesignPixel({760.0f, 600.0f});
    EXPECT_TRUE(settletest::near(dimmed, 0, 0, 0, 6));
    // "继续游戏" in the middle of the bar, yellow.
    const auto button = headless().readDesignPixel(layer->getContinueButton()->convertToWorldSpace({12.0f, 44.0f}));
    EXPECT_TRUE(settletest::near(button, 0xFF, 0xD4, 0x3B, 30))
        << int(button.r) << "," << int(button.g) << "," << int(button.b);
    if (std::string(c.name) == "guiyang") {
      // The chicken panel above the cards: its tile drawn as a tile front below the face, and
      // nothing of it in the bottom-left corner, where the own hand lies.
      const auto& panel = layer->getGameUINode();
      ASSERT_TRUE(panel);
      std::shared_ptr<eng::Node> tileBack;
      // The tile is found by its frame name among the panel's direct children; if several matched,
      // the last would be kept.
      for (const auto& child : panel->getChildren())
        if (settletest::frameOf(child.get()) == "table_settle_icon_mj.png") tileBack = child;
      ASSERT_TRUE(tileBack);
      const eng::Vec2 inTile = tileBack->convertToWorldSpace({25.0f, 6.0f});
      EXPECT_GT(inTile.y, 565.0f) << "above the cards";
      const auto front = headless().readDesignPixel(inTile);
      EXPECT_TRUE(settletest::near(front, 0xF8, 0xF3, 0xE6, 20))
          << int(front.r) << "," << int(front.g) << "," << int(front.b);
      // The wide tolerance makes this negative check stricter: a pixel within 40 of the tile
      // colour on all three channels counts as a stray tile.
      const auto corner = headless().readDesignPixel({68.0f, 8.0f});
      EXPECT_FALSE(settletest::near(corner, 0xF8, 0xF3, 0xE6, 40))
          << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
    }
    layer->hide(false);
    frames(2);
  }
}

TEST_F(SettleScreensTest, EveryPictureTheViewsAskForIsInTheGeneratedArt) {
  std::vector<std::shared_ptr<eng::Node>> views;
  // Each screen with its details open, online cards with every line and buff.
  for (auto table : {erRenDoubled(), daZhongSelfDrawn(), SeatData::Ptr(raVaravEmptyWall(kRaVaravXueLiuGame)),
                     SeatData::Ptr(xueZhanThreeWinners()),
                     SeatData::Ptr(guiYangTable({R"("isJiaoZui":true,"handList":[10,10])", "", "", ""}, ""))}) {
    seat_ = table;
    for (const char* cell : {kSingleSettleCellView, kOnlineSettleCellView}) {
      // A table that has no stored record yet gets a new one made from its current state.
      auto record = table->getLocalSettleData() ? table->getLocalSettleData() : table->newLocalSettleData();
      for (const auto& row : record->getSettlePlayerDataArr()) {
        row->setBeClear(true);
        row->setAddGold(10);
        // Buffs 102 and 103 have status 1 and 104 has status 0, so both states are drawn; 102 also
        // carries an added item.
        row->setBuffList(test::json(
            R"([{"id":102,"status":1,"value":100,"addItems":[{"id":101,"count":5}]},{"id":103,"status":1},{"id":104,"status":0}])"));
      }
      record->getSettlePlayerDataArr()[0]->setLevel(48);
      record->getSettlePlayerDataArr()[0]->setMaxLevel(48);
      // The share switch is on for online cells and the win video for single ones, so each table
      // is drawn once with either. These answers, and the account uid of the first row, are set
      // before the layer is created.
      switches_[std::string("shareOpenWX")] = std::string(cell) == kOnlineSettleCellView;
      adsAllowed_[SettleAdPosition::kWinVideo] = std::string(cell) == kSingleSettleCellView;
      accountUid_ = record->getSettlePlayerDataArr()[0]->getUid();
      SettleLayerArgs args{record, cell, 21};
      auto layer = newSettleLayerView(settleLayerPathForGameType(table->getGameType()), args);
      scene().addChild(layer, 100);
      screenProbe().wait(2.5);
      // Details are opened only after the cards have come in, and the second wait lets the opened
      // panels settle before the pictures are checked.
      for (const auto& group : layer->getCellGroups()) group->showDetail();
      layer->addDetialOnClicked(*layer->getCellGroups()[0]->getSettleCell(),
                                AddResourceInfo{"金币加成详情", {{"装备加成", 5}}});
      screenProbe().wait(3.0);
      views.push_back(layer);
    }
  }
  seat_ = raVaravEmptyWall(kRaVaravFengKuangGame);
  views.push_back(makeView<RealTimeSettleLayer>(kGameSingleMode));
  for (int status : {kWinStatus, kTieStatus, kLoseStatus}) {
    // Built without a player row, so the alert's pictures are checked with no settlement data
    // behind them.
    auto alert = newSettleEndAlertLayer(status, nullptr);
    scene().addChild(alert, 100);
    alert->play();
    screenProbe().wait(0.6);
    views.push_back(alert);
  }
  for (std::int64_t buff : {102, 103}) views.push_back(makeView<OnlineMultipleGainTipNode>(buff));
  for (const auto& view : views) {
    // Comparing with an empty list makes a failure print the names of the missing frames. A sprite
    // with no frame at all is not counted, only one showing the engine's placeholder.
    EXPECT_EQ(settletest::missingPictures(*view), std::vector<std::string>{}) << view->getDescription();
  }
}

}  // namespace
}  // namespace mj
