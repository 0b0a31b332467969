// The variant seat layers on a running table screen (the root layer with a game manager the test
// controls, tables made by the model from seat tables): the layer, overlay and ting unit of each
// game type; the RaVarav lack picker, lack flags, payment batches and XueZhanDaoDi fire; the
// two-player task panel and double counts; the GuiYang reveal holding back the end of the hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/ai/SeatZnOldAdapter.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/game/seat/SeatLack.h"
#include "app/views/game/seat/SeatStatusFlags.h"
#include "app/views/game/seat/SeatTingGroupNode.h"
#include "app/views/game/seat/mjErRen/ErRenSeatTaskNode.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/GYZJSeatManagerPlayerLayer.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/ZhuoJiAlertLayer.h"
#include "app/views/game/seat/mjGuoBiao/GuoBiaoSeatLayers.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSeatLayers.h"
#include "app/views/game/seat/mjRaVarav/RaVaravSeatManagerPlayerLayer.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/game/seat/settlenew/VariantSeatLayers.h"
#include "app/views/game/settle/SettleTestSupport.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "app/views/seat/PlayerCardsNodeBase.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::TableUiTest;

const std::vector<std::int64_t> kFour = {kSelfRobotId, 2, 3, 4};

using settletest::BusLog;

class VariantSeatLayersTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    registerVariantTables();
    // The lack suggestion of the older engine, as the start-up binds it.
    VariantServices variants;
    variants.olderEngineLackCardType = [](const SeatData& seat, const SeatPlayerCardsData& player) {
      return SeatZnOldAdapter::getBestLackCardType(const_cast<SeatData&>(seat), player);
    };
    setVariantServices(std::move(variants));
    registerVariantSeatLayers();
    registerSettleViews();
    for (const char* sheet : {"texture/majiang.plist", "texture/font_num_table.plist", "texture/ravarav_marks.plist"}) {
      addPVRSpriteFrames(sheet);
    }
  }
  void TearDown() override {
    for (int type = 1; type <= 6; ++type) registerSeatLayerClass(type, nullptr);
    root_.reset();
    resetVariantServices();
    TableUiTest::TearDown();
  }

  // The root of an offline table of `gameType` with `uids` seated and `table` as its seat data.
  void makeRoot(int gameType, const std::vector<std::int64_t>& uids) {
    room_ = room(1, gameType);
    manager_.setGameRoomData(gameRoom(room_, uids));
    GameRootLayerParams params;
    params.root = RootLayerParams{controller_, Value::map()};
    params.gameManager = &manager_;
    root_ = GameRootLayerBase::create(params);
    controller_->setSceneRootLayer(root_);
    settle();
  }
  SeatData::Ptr show(int status, const std::vector<std::string>& cards = {}, const std::string& extra = {},
                     const std::vector<std::int64_t>& uids = kFour) {
    auto table = variantSeat(uids, status, cards, extra);
    manager_.setSeatData(table);
    root_->immediateReloadData(false);
    wait(0.1);
    return table;
  }
  // The variant's own table, as the seat manager makes it from the server's seat table.
  SeatData::Ptr variantSeat(const std::vector<std::int64_t>& uids, int status,
                            const std::vector<std::string>& cards = {}, const std::string& extra = {}) {
    const Value text = seatTable(room_, uids, status, cards, extra);
    auto made = createSeatDataForGameType(room_.gameType, text);
    EXPECT_TRUE(made) << text.toJson();
    return made;
  }
  std::shared_ptr<GameSeatLayerBase> layer() const { return root_->getSeatLayer(); }
  template <class T>
  std::shared_ptr<T> overlay() const {
    return std::dynamic_pointer_cast<T>(layer()->getManagerPlayerLayer());
  }
  std::shared_ptr<AlertRootLayer> alerts() const { return controller_->getAlertRootLayer(); }
  template <class T>
  std::shared_ptr<T> topAlertOf() const {
    for (auto it = alerts()->getAlertArr().rbegin(); it != alerts()->getAlertArr().rend(); ++it) {
      if (auto found = std::dynamic_pointer_cast<T>(*it)) return found;
    }
    return nullptr;
  }
  static Value payment(MjAction action, std::vector<RaVaravSettleRow> rows) {
    RaVaravRealTimeSettleData record;
    record.setUid(rows.empty() ? 0 : rows.front().uid);
    record.setAction(toInt(action));
    record.setSettles(std::move(rows));
    return record.toTable();
  }

  FakeGameManager manager_;
  excel::RoomRow room_;
  std::shared_ptr<GameRootLayerBase> root_;
};

TEST_F(VariantSeatLayersTest, EachGameTypeGetsItsSeatLayerOverlayTingUnitAndSettlement) {
  struct Case {
    int type;
    const char* layer;
    const char* overlay;
    const char* unit;
    const char* settle;
  } cases[] = {
      {kGuoBiaoErRenGame, "ErRenSeatLayer", "ERSeatManagerPlayerLayer", "番", SettleViewPath::kErRenSettleLayer},
      {kGuoBiaoDaZhongGame, "DaZhongSeatLayer", "SeatManagerPlayerLayer", "番", SettleViewPath::kDaZhongSettleLayer},
      {kRaVaravXueLiuGame, "XueLiuChengHeSeatLayer", "XLCHSeatManagerPlayerLayer", "倍",
       SettleViewPath::kXueLiuChengHeSettleLayer},
      {kRaVaravFengKuangGame, "FengKuangXueZhanSeatLayer", "FKXZSeatManagerPlayerLayer", "倍",
       SettleViewPath::kFengKuangXueZhanSettleLayer},
      {kGuiYangZhuoJiGame, "GuiYangZhuoJiSeatLayer", "GYZJSeatManagerPlayerLayer", "番",
       SettleViewPath::kGuiYangZhuoJiSettleLayer},
      {kRaVaravXueZhanGame, "XueZhanDaoDiSeatLayer", "XZDDSeatManagerPlayerLayer", "倍",
       SettleViewPath::kXueZhanDaoDiSettleLayer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    makeRoot(c.type, c.type == kGuoBiaoErRenGame ? std::vector<std::int64_t>{kSelfRobotId, 2} : kFour);
    root_->immediateReloadData(false);
    ASSERT_TRUE(layer());
    EXPECT_STREQ(layer()->getDescription(), c.layer);
    EXPECT_EQ(layer()->getGameType(), c.type);
    EXPECT_STREQ(layer()->getManagerPlayerLayer()->getDescription(), c.overlay);
    EXPECT_EQ(layer()->getManagerPlayerLayer()->getGameType(), c.type) << "the kong voices follow the type";
    EXPECT_EQ(layer()->getTingGroupNode()->getPointUnit(), c.unit);
    // The settlement screen of the variant opens by its own path.
    auto screen = layer()->newSettleLayer(Value::map({{"settleCellName", "SettleCell"}}));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen, alerts()->getAlertArr().back());
    alerts()->popAllAlertLayer(false, false);
    EXPECT_EQ(settleLayerPathForGameType(c.type), std::string(c.settle));
  }
}

TEST_F(VariantSeatLayersTest, TheRaVaravPickerIsOpenExactlyWhileTheOwnLackIsMissing) {
  makeRoot(kRaVaravXueLiuGame, kFour);
  const std::string hand = "\"handList\":[1,2,3,4,5,10,11,19,20,21,22,23,24]";
  show(kSeatLack, {hand});
  auto picker = std::dynamic_pointer_cast<SeatLackPickerLayer>(alerts()->getAlertLayerWithId(AlertId::kLacking));
  ASSERT_TRUE(picker) << "the lack phase without the own choice";
  auto table = manager_.getSeatData();
  EXPECT_EQ(picker->getParams().bestLack, table->getPlayerCardsDataWithUid(kSelfRobotId)->getBestLackCardType(*table));
  EXPECT_TRUE(picker->getParams().bestLack.has_value());
  EXPECT_FALSE(picker->getParams().isNeedAutoLack) << "opened from a refresh it never picks by itself";

  show(kSeatLack, {hand + ",\"lack\":2"});
  EXPECT_FALSE(alerts()->getAlertLayerWithId(AlertId::kLacking)) << "closed once the own lack is known";
  show(kSeatLack, {hand});
  EXPECT_TRUE(alerts()->getAlertLayerWithId(AlertId::kLacking));
  show(kSeatPlaying, {hand});
  EXPECT_FALSE(alerts()->getAlertLayerWithId(AlertId::kLacking)) << "not in play";
  // An onlooker never gets it.
  show(kSeatLack, {}, {}, {2, 3, 4, 5});
  EXPECT_FALSE(alerts()->getAlertLayerWithId(AlertId::kLacking));
}

TEST_F(VariantSeatLayersTest, OtherPlayersLacksStayHiddenUntilPlayStartsThenFlyInTogether) {
  makeRoot(kRaVaravXueZhanGame, kFour);
  const std::vector<std::string> chosen = {"\"lack\":1", "\"lack\":2", "\"lack\":3", "\"lack\":2"};
  show(kSeatLack, chosen);
  auto marks = overlay<RaVaravSeatManagerPlayerLayer>();
  ASSERT_TRUE(marks);
  wait(1.0);
  EXPECT_EQ(marks->getLackNode(kBottomIndex)->getLack(), 1) << "the own choice shows at once";
  for (int d : {kRightIndex, kTopIndex, kLeftIndex}) {
    EXPECT_FALSE(marks->getLackNode(d)->getLack().has_value()) << d;
    EXPECT_TRUE(marks->getLackingNode(d)->isShown()) << "choosing above " << d;
  }
  EXPECT_FALSE(marks->getLackingNode(kBottomIndex)->isShown());

  show(kSeatPlaying, chosen);
  // The suits are on their way: the flags fill when the fly-in lands (0.5 s + 0.2 s).
  EXPECT_FALSE(marks->getLackNode(kRightIndex)->getLack().has_value());
  wait(0.8);
  EXPECT_EQ(marks->getLackNode(kRightIndex)->getLack(), 2);
  EXPECT_EQ(marks->getLackNode(kTopIndex)->getLack(), 3);
  EXPECT_EQ(marks->getLackNode(kLeftIndex)->getLack(), 2);
  for (int d : {kRightIndex, kTopIndex, kLeftIndex}) EXPECT_FALSE(marks->getLackingNode(d)->isShown()) << d;
}

TEST_F(VariantSeatLayersTest, PaymentsWaitForTheKongWordAndRecordsArrivingTogetherPlayAsOneStep) {
  makeRoot(kRaVaravXueLiuGame, kFour);
  show(kSeatPlaying);
  auto seatLayer = std::dynamic_pointer_cast<RaVaravSeatLayerBase>(layer());
  auto marks = overlay<RaVaravSeatManagerPlayerLayer>();
  ASSERT_TRUE(seatLayer && marks);
  auto plate = [&](int d) { return marks->getRealTimeSettleAnimateNode(d); };

  // A concealed kong of the player, and a second payment 0.05 s later: one batch.
  root_->handleRealTimeSettle(
      payment(MjAction::kAnGang,
              {{kSelfRobotId, kWinStatus, 60}, {2, kLoseStatus, -20}, {3, kLoseStatus, -20}, {4, kLoseStatus, -20}}));
  wait(0.05);
  root_->handleRealTimeSettle(payment(MjAction::kMingGang, {{kSelfRobotId, kWinStatus, 10}, {3, kLoseStatus, -10}}));
  EXPECT_EQ(seatLayer->getPendingRealTimeSettles().size(), 2u);
  wait(0.9);
  EXPECT_FALSE(plate(kBottomIndex)->getPanel()->isVisible()) << "the kong's word plays first";
  EXPECT_EQ(seatLayer->getPendingRealTimeSettles().size(), 2u);
  wait(0.2);
  EXPECT_TRUE(seatLayer->getPendingRealTimeSettles().empty());
  ASSERT_TRUE(plate(kBottomIndex)->getPanel()->isVisible()) << "1.1 s after the first record";
  EXPECT_EQ(plate(kBottomIndex)->getAmountText(), "+70") << "the player's lines summed";
  EXPECT_EQ(plate(kTopIndex)->getAmountText(), "-30");
  EXPECT_EQ(plate(kRightIndex)->getAmountText(), "-20");
  EXPECT_TRUE(marks->getShowRealTimeSettling());

  // A pig check alone comes up after 0.1 s, queued behind the step that plays.
  root_->handleRealTimeSettle(payment(MjAction::kChaHuaZhu, {{2, kLoseStatus, -480}, {kSelfRobotId, kWinStatus, 480}}));
  wait(0.15);
  EXPECT_TRUE(seatLayer->getPendingRealTimeSettles().empty());
  EXPECT_EQ(marks->getQueuedSteps(), 1u);
  EXPECT_DOUBLE_EQ(marks->getSettleDelayTime(), 2 * RaVaravSeatManagerPlayerLayer::kStepSeconds);
  wait(1.4);
  EXPECT_EQ(plate(kBottomIndex)->getAmountText(), "+480");
  EXPECT_EQ(plate(kRightIndex)->getAmountText(), "-480");
  bool headline = false;
  marks->visitInDrawOrder([&](eng::Node& n) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(std::addressof(n));
    headline = headline || tableuitest::frameOf(sprite) == "table_public_settle_word_chz.png";
  });
  EXPECT_TRUE(headline) << "the pig check's headline word";
  wait(1.5);
  EXPECT_FALSE(marks->getShowRealTimeSettling());
  EXPECT_DOUBLE_EQ(marks->getSettleDelayTime(), 0.0);
}

// A payment line about a player this table does not seat (one who left, a stale record) has no
// plate: it is not shown, least of all on the own plate, and the steps behind it still play.
TEST_F(VariantSeatLayersTest, APaymentLineAboutAnUnknownPlayerNeitherShowsNorStallsTheSteps) {
  makeRoot(kRaVaravXueLiuGame, kFour);
  show(kSeatPlaying);
  auto marks = overlay<RaVaravSeatManagerPlayerLayer>();
  ASSERT_TRUE(marks);
  auto plate = [&](int d) { return marks->getRealTimeSettleAnimateNode(d); };
  struct Case {
    const char* what;
    std::vector<RaVaravSettleRow> lines;
  };
  const Case cases[] = {
      {"the stranger after the own line", {{kSelfRobotId, kWinStatus, 40}, {999, kLoseStatus, -40}}},
      {"the stranger before the own line", {{999, kLoseStatus, -40}, {kSelfRobotId, kWinStatus, 40}}},
      {"only the stranger", {{999, kWinStatus, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    root_->handleRealTimeSettle(payment(MjAction::kChaHuaZhu, c.lines));
    wait(0.15);
    root_->handleRealTimeSettle(
        payment(MjAction::kChaHuaZhu, {{2, kLoseStatus, -480}, {kSelfRobotId, kWinStatus, 480}}));
    wait(0.15);
    if (c.lines.size() > 1) { EXPECT_EQ(plate(kBottomIndex)->getAmountText(), "+40") << "the own line alone"; }
    wait(3.0);
    EXPECT_EQ(plate(kBottomIndex)->getAmountText(), "+480") << "the step behind it played";
    EXPECT_EQ(plate(kRightIndex)->getAmountText(), "-480");
    wait(1.5);
    EXPECT_FALSE(marks->getShowRealTimeSettling());
  }
}

TEST_F(VariantSeatLayersTest, XueZhanDaoDiPutsTheFireOnTheLastTwoOnceAndTakesItOffAtTheEndAndTheDeal) {
  makeRoot(kRaVaravXueZhanGame, kFour);
  BusLog bus({"show_head_fire_effect", "hide_head_fire_effect"});
  // Two players won and left: the two others burn, from the first refresh that finds them.
  const std::vector<std::string> twoLeft = {"\"lack\":1", "\"lack\":2,\"didWinCards\":[5],\"chargeStatus\":3",
                                            "\"lack\":3", "\"lack\":1,\"didWinCards\":[7],\"chargeStatus\":3"};
  show(kSeatPlaying, twoLeft);
  auto fire = bus.of("show_head_fire_effect");
  ASSERT_EQ(fire.size(), 1u);
  EXPECT_EQ(fire[0]["directions"], Value::list({0, 2}));
  auto marks = overlay<XZDDSeatManagerPlayerLayer>();
  EXPECT_TRUE(marks->getRestoreFireHead());
  wait(2.5);
  EXPECT_TRUE(marks->getWinEndFlagNode(kRightIndex)->hasWord()) << "the won-out flag";
  EXPECT_FALSE(marks->getWinEndFlagNode(kTopIndex)->hasWord());
  // The word is centred on the seat's point (where the give-up word of that seat stands), not
  // hung up and right of it over the seat's discards.
  for (int direction : {kRightIndex, kLeftIndex}) {
    const auto& word = marks->getWinEndFlagNode(direction)->getWord();
    ASSERT_TRUE(word) << direction;
    const eng::Vec2 centre = word->convertToWorldSpaceAR({0, 0});
    const eng::Vec2 seat = XZDDSeatManagerPlayerLayer::getSeatPoint(direction).point;
    const eng::Vec2 giveUp = marks->getGiveUpFlagNode(direction)->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(centre.x, seat.x, 0.5f) << direction;
    EXPECT_NEAR(centre.y, seat.y, 0.5f) << direction;
    EXPECT_NEAR(centre.x, giveUp.x, 0.5f) << direction;
    EXPECT_NEAR(centre.y, giveUp.y, 0.5f) << direction;
  }
  show(kSeatPlaying, twoLeft);
  EXPECT_EQ(bus.of("show_head_fire_effect").size(), 1u) << "put back once in the layer's life";

  layer()->handleSeatEnd();
  ASSERT_EQ(bus.of("hide_head_fire_effect").size(), 1u);
  EXPECT_EQ(bus.of("hide_head_fire_effect")[0]["directions"], Value::list({0, 1, 2, 3}));
  auto next = variantSeat(kFour, kSeatPlaying);
  next->setNeedDeal(true);
  manager_.setSeatData(next);
  root_->reloadData();
  EXPECT_EQ(bus.of("hide_head_fire_effect").size(), 2u) << "a new deal starts without fire";
}

TEST_F(VariantSeatLayersTest, TheLackPushThatStartsPlayRestartsTheCountdown) {
  makeRoot(kRaVaravFengKuangGame, kFour);
  // The hand's start as the dealing leaves it: the dealer (the player) is to discard first.
  const std::string start = "\"lastAction\":{\"number\":1,\"uid\":-1000,\"action\":1,\"nextUids\":[-1000]}";
  auto table = show(kSeatLack, {"\"lack\":1"}, start);
  auto centre = layer()->getCenterNode();
  layer()->stopActionTick();
  root_->handleOnLack(2, 2);
  EXPECT_FALSE(centre->isTicking()) << "another player's choice in the lack phase";
  table->setStatus(kSeatPlaying);
  layer()->handleOnLack(3, 3);
  EXPECT_TRUE(centre->isTicking()) << "the push that ends the lack phase";
}

// ---- GuoBiao

TEST_F(VariantSeatLayersTest, TheTwoPlayerTableShowsItsTaskDoneMarksAndDoubleCounts) {
  makeRoot(kGuoBiaoErRenGame, {kSelfRobotId, 2});
  auto erRen = std::dynamic_pointer_cast<ErRenSeatLayer>(layer());
  root_->immediateReloadData(false);
  erRen = std::dynamic_pointer_cast<ErRenSeatLayer>(layer());
  ASSERT_TRUE(erRen);
  auto task = erRen->getTaskNode();
  EXPECT_FALSE(task->isVisible()) << "created hidden";
  EXPECT_EQ(task->getParent(), erRen->getBottomLayer().get());
  EXPECT_EQ(task->getLocalZOrder(), 2);
  EXPECT_EQ(task->getPosition(), eng::Vec2(269, 400));

  const std::string doubleTask = "\"task\":{\"id\":6,\"value\":2,\"double\":3}";
  show(kSeatPlaying, {"\"double\":1,\"doneTask\":true", "\"double\":2"}, doubleTask, {kSelfRobotId, 2});
  EXPECT_TRUE(task->isVisible());
  EXPECT_TRUE(task->getBDoneFlag()->isVisible()) << "the player's mark";
  EXPECT_FALSE(task->getADoneFlag()->isVisible());
  auto marks = overlay<ERSeatManagerPlayerLayer>();
  ASSERT_TRUE(marks);
  auto own = marks->getDoubleNode(kBottomIndex);
  auto other = marks->getDoubleNode(kTopIndex);
  ASSERT_TRUE(own && other);
  EXPECT_TRUE(own->isVisible());
  EXPECT_NE(own->getLabel()->getString().find("font_num_table_word_y_1"), std::string::npos)
      << own->getLabel()->getString();
  EXPECT_NE(other->getLabel()->getString().find("font_num_table_word_y_2"), std::string::npos);
  EXPECT_EQ(own->getPosition(), eng::Vec2(225, 207));
  // The opponent's hangs 2 points under the gold strip under his head (its foot 22 points under
  // the box, at the head's scale 0.85), not over it.
  EXPECT_FLOAT_EQ(other->getPosition().x, 823.0f);
  EXPECT_FLOAT_EQ(other->getPosition().y, 501.75f - 22 * 0.85f - 2);
  EXPECT_EQ(other->getAnchorPoint(), eng::Vec2(0.5f, 1.0f)) << "hanging by its top";
  EXPECT_FLOAT_EQ(other->getScale(), 0.85f);

  // The opponent fulfils it too; nobody has doubled in the next hand's first refresh.
  show(kSeatPlaying, {"\"doneTask\":true", "\"doneTask\":true"}, doubleTask, {kSelfRobotId, 2});
  EXPECT_TRUE(task->getADoneFlag()->isVisible());
  EXPECT_TRUE(task->getBDoneFlag()->isVisible());
  EXPECT_FALSE(own->isVisible());
  EXPECT_FALSE(other->isVisible());
  // A hand without a task hides the panel.
  show(kSeatPlaying, {}, {}, {kSelfRobotId, 2});
  EXPECT_FALSE(task->isVisible());
}

TEST_F(VariantSeatLayersTest, TheFourPlayerGuoBiaoTableHasNoTaskPanelAndNoDoubleCounts) {
  makeRoot(kGuoBiaoDaZhongGame, kFour);
  show(kSeatPlaying, {"\"double\":2"}, "\"task\":{\"id\":6,\"value\":2,\"double\":3}");
  int tasks = 0, doubles = 0;
  root_->visitInDrawOrder([&](eng::Node& n) {
    tasks += dynamic_cast<ErRenSeatTaskNode*>(&n) != nullptr;
    doubles += dynamic_cast<SeatDoubleNode*>(&n) != nullptr;
  });
  EXPECT_EQ(tasks, 0);
  EXPECT_EQ(doubles, 0);
}

// ---- GuiYang

TEST_F(VariantSeatLayersTest, TheChickenRevealHoldsTheEndOfTheHandUntilItsFinish) {
  makeRoot(kGuiYangZhuoJiGame, kFour);
  // Four hands a wall can hold (no tile more than four times).
  auto hand = [](int a, int b) {
    return "\"handList\":[1,2,3,4,5,6,7,8,9," + std::to_string(a) + "," + std::to_string(a) + "," + std::to_string(b) +
           "," + std::to_string(b) + "]";
  };
  show(kSeatPlaying, {hand(11, 12), hand(13, 14), hand(15, 16), hand(17, 18)});
  auto guiYang = std::dynamic_pointer_cast<GuiYangZhuoJiSeatLayer>(layer());
  ASSERT_TRUE(guiYang);
  root_->handleZhuoJi(Value::map({{"zhuoJiCard", 9}, {"zhuoJiArr", Value::map({{"0", 2}, {"2", 1}})}}));
  EXPECT_TRUE(guiYang->getIsShowingZhuoJi());
  auto reveal = topAlertOf<ZhuoJiAlertLayer>();
  ASSERT_TRUE(reveal);
  EXPECT_EQ(reveal->getTarget().get(), guiYang.get()) << "the seat layer, not the controller";
  EXPECT_FALSE(layer()->getCenterNode()->isTicking());

  manager_.getSeatData()->setStatus(kSeatEnd);
  layer()->handleSeatEnd();
  EXPECT_FALSE(topAlertOf<SeatEndAlertLayerBase>()) << "the end alert waits for the reveal";
  wait(5.5);
  EXPECT_FALSE(topAlertOf<SeatEndAlertLayerBase>());
  EXPECT_TRUE(topAlertOf<ZhuoJiAlertLayer>());
  wait(0.7);
  EXPECT_FALSE(topAlertOf<ZhuoJiAlertLayer>()) << "closed at its finish";
  EXPECT_FALSE(guiYang->getIsShowingZhuoJi());
  EXPECT_TRUE(topAlertOf<SeatEndAlertLayerBase>()) << "the end of the hand follows the reveal";
}

// The layout animations playing under `node` (the overlay's centre node, a seat's action slot).
std::vector<std::string> playingLayouts(const eng::Node& node) {
  std::vector<std::string> out;
  for (const auto& child : node.getChildren()) {
    if (auto* anim = dynamic_cast<const LayoutAnimNode*>(child.get())) out.push_back(anim->getLayoutName());
    for (const std::string& inner : playingLayouts(*child)) out.push_back(inner);
  }
  return out;
}

bool plays(const eng::Node& node, const std::string& layout) {
  const auto all = playingLayouts(node);
  return std::find(all.begin(), all.end(), layout) != all.end();
}

// The charging chicken (the hand's first 1 of bamboo, discarded by the right-hand player 2) is
// punged by player 3: its failure plays over the discarder's seat, but not over the centre's
// charging-chicken animation of that discard: it waits for the centre to finish. A pung with
// nothing at the centre plays it at once.
TEST_F(VariantSeatLayersTest, TheChargingChickenFailureWaitsForTheCentreAnimation) {
  struct Case {
    const char* name;
    bool discardShown;  // the discard's own animation started before the pung
  };
  for (const Case c : {Case{"after the discard's animation", true}, Case{"nothing at the centre", false}}) {
    SCOPED_TRACE(c.name);
    makeRoot(kGuiYangZhuoJiGame, kFour);
    const std::string chicken = "\"outList\":[{\"card\":10,\"status\":64}]";
    const std::vector<std::string> cards = {
        "\"handList\":[1,2,3,4,5,6,7,8,9,11,11,12,12]", "\"handList\":[1,2,3,4,5,6,7,8,9,13,13,14,14]," + chicken,
        "\"handList\":[1,2,3,4,5,6,7,8,9,10,10,15,15]", "\"handList\":[1,2,3,4,5,6,7,8,9,16,16,17,17]"};
    show(kSeatPlaying, cards);
    auto overlay = this->overlay<GYZJSeatManagerPlayerLayer>();
    ASSERT_TRUE(overlay);
    const auto centre = overlay->getCenterAnimNode();
    ASSERT_TRUE(centre);
    if (c.discardShown) {
      show(kSeatPlaying, cards, "\"lastAction\":{\"number\":5,\"uid\":2,\"action\":4,\"nextUids\":[3],\"cards\":[10]}");
      root_->handleOnLastAction();
      ASSERT_TRUE(plays(*centre, GYZJSeatManagerPlayerLayer::kCFJLayout));
      ASSERT_TRUE(overlay->getIsCenterAnimPlay());
    }
    show(kSeatPlaying, cards,
         "\"lastAction\":{\"number\":6,\"uid\":3,\"action\":7,\"fromUid\":2,\"nextUids\":[3],\"cards\":[10]}");
    root_->handleOnLastAction();
    const auto discarderSlot = overlay->getActionAnimateNode(kRightIndex);
    ASSERT_TRUE(discarderSlot);
    const bool atOnce = plays(*discarderSlot, GYZJSeatManagerPlayerLayer::kCFJFailLayout);
    EXPECT_EQ(atOnce, !c.discardShown);
    if (c.discardShown) {
      // The centre's animation runs out; the failure follows it, over the discarder.
      for (int i = 0;
           i < 100 && overlay->getIsCenterAnimPlay() && plays(*centre, GYZJSeatManagerPlayerLayer::kCFJLayout); ++i) {
        EXPECT_FALSE(plays(*discarderSlot, GYZJSeatManagerPlayerLayer::kCFJFailLayout)) << "before the centre finished";
        wait(0.1);
      }
      wait(0.1);
      EXPECT_TRUE(plays(*discarderSlot, GYZJSeatManagerPlayerLayer::kCFJFailLayout)) << "after the centre finished";
    }
    EXPECT_FALSE(plays(*overlay->getActionAnimateNode(kBottomIndex), GYZJSeatManagerPlayerLayer::kCFJFailLayout));
    // Once it has played, nothing is left waiting: the next centre animation is not followed by
    // a second failure.
    wait(5.0);
    EXPECT_FALSE(overlay->getIsCenterAnimPlay());
    EXPECT_FALSE(plays(*discarderSlot, GYZJSeatManagerPlayerLayer::kCFJFailLayout));
    show(kSeatPlaying, cards, "\"lastAction\":{\"number\":7,\"uid\":2,\"action\":4,\"nextUids\":[3],\"cards\":[10]}");
    root_->handleOnLastAction();
    wait(5.0);
    EXPECT_FALSE(plays(*discarderSlot, GYZJSeatManagerPlayerLayer::kCFJFailLayout)) << "a failure played twice";
  }
}

TEST_F(VariantSeatLayersTest, WithoutARevealTheEndAlertOpensAtOnceAndPlaysASecondLater) {
  makeRoot(kGuiYangZhuoJiGame, kFour);
  show(kSeatEnd);
  layer()->handleSeatEnd();
  auto alert = topAlertOf<SeatEndAlertLayerBase>();
  ASSERT_TRUE(alert);
  wait(0.9);
  EXPECT_FALSE(alert->getIsPlaying() || alert->getIsFinished());
  wait(0.2);
  EXPECT_TRUE(alert->getIsPlaying() || alert->getIsFinished()) << "0.8 s and the overlay's 0.2 s";
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The waits list in world space.
eng::Rect waitsListRect(const SeatTingGroupNode& list) {
  const auto& frame = *list.getFrame();
  const eng::Vec2 low = frame.convertToWorldSpace({0, 0});
  const eng::Vec2 high = frame.convertToWorldSpace({frame.getContentSize().width, frame.getContentSize().height});
  return {low, eng::Size{high.x - low.x, high.y - low.y}};
}

bool shareArea(const eng::Rect& a, const eng::Rect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > 0.0f && h > 0.0f;
}

// An offered claim row and the waits list at the table: whichever comes first, the list moves
// off the row's buttons (the win button never lies over a waiting tile) and stays on the
// screen, and goes back to its place under the middle once the row is gone. A short list that
// the row does not reach stays where it is.
TEST_F(VariantSeatLayersTest, TheWaitsListMovesOffAnOfferedClaimRowAndBack) {
  struct Case {
    const char* what;
    int gameType;
    int waits;
    bool withPoints;
    std::vector<MjAction> row;
    bool rowFirst;
    bool movesSurely;  // a list this wide always reaches the row at its place
  };
  const Case cases[] = {
      {"one wait, win and pass", kGuiYangZhuoJiGame, 1, false, {MjAction::kChowWin, MjAction::kPass}, true, false},
      {"six waits with their fans, win and pass",
       kGuiYangZhuoJiGame,
       6,
       true,
       {MjAction::kChowWin, MjAction::kPass},
       true,
       true},
      {"six waits, the row after the list",
       kGuiYangZhuoJiGame,
       6,
       true,
       {MjAction::kChowWin, MjAction::kPass},
       false,
       true},
      {"nine waits, peng, gang, win and pass",
       kGuoBiaoDaZhongGame,
       9,
       false,
       {MjAction::kPeng, MjAction::kMingGang, MjAction::kChowWin, MjAction::kPass},
       true,
       true},
      {"thirteen waits, win and pass",
       kGuoBiaoDaZhongGame,
       13,
       true,
       {MjAction::kDrawWin, MjAction::kPass},
       false,
       true},
      {"twenty waits in two rows", kGuoBiaoDaZhongGame, 20, true, {MjAction::kDrawWin, MjAction::kPass}, true, true},
  };
  for (const auto& c : cases) {
    makeRoot(c.gameType, kFour);
    show(2);
    const auto& menu = layer()->getActionMenuNode();
    const auto& list = layer()->getTingGroupNode();
    ASSERT_TRUE(menu && list) << c.what;
    const eng::Vec2 home = list->getPosition();
    std::vector<SeatWaitWinData> entries;
    for (int i = 0; i < c.waits; ++i) entries.emplace_back(1 + i % 27, 8, 2);
    if (c.rowFirst) menu->show(c.row);
    list->showGroup(entries, c.withPoints, false);
    if (!c.rowFirst) menu->show(c.row);
    wait(0.5);
    const eng::Rect shown = waitsListRect(*list);
    EXPECT_GE(shown.getMinX(), 0) << c.what;
    EXPECT_LE(shown.getMaxX(), 1138) << c.what;
    EXPECT_GE(shown.getMinY(), 0) << c.what;
    EXPECT_LE(shown.getMaxY(), 640) << c.what;
    ASSERT_FALSE(menu->getButtons().empty()) << c.what;
    for (const auto& button : menu->getButtons()) {
      const eng::Vec2 low = button->convertToWorldSpace({0, 0});
      const eng::Vec2 high =
          button->convertToWorldSpace({button->getContentSize().width, button->getContentSize().height});
      const eng::Rect area{low, eng::Size{high.x - low.x, high.y - low.y}};
      EXPECT_FALSE(shareArea(area, shown)) << c.what << ": a button of the row lies over the waits list";
    }
    // It moved exactly when its place under the middle would share area with the row.
    const eng::Vec2 moved = list->getPosition() - home;
    const eng::Rect atHome{shown.origin - moved, shown.size};
    bool rowReachesHome = false;
    for (const auto& button : menu->getButtons()) {
      const eng::Vec2 low = button->convertToWorldSpace({0, 0});
      const eng::Vec2 high =
          button->convertToWorldSpace({button->getContentSize().width, button->getContentSize().height});
      rowReachesHome = rowReachesHome || shareArea({low, eng::Size{high.x - low.x, high.y - low.y}}, atHome);
    }
    EXPECT_EQ(moved != eng::Vec2(0, 0), rowReachesHome)
        << c.what << ": at home " << atHome.getMinX() << ".." << atHome.getMaxX() << " x " << atHome.getMinY() << ".."
        << atHome.getMaxY() << ", first button at " << menu->getButtons().front()->convertToWorldSpace({0, 0}).x << ", "
        << menu->getButtons().front()->convertToWorldSpace({0, 0}).y;
    if (c.movesSurely) { EXPECT_TRUE(rowReachesHome) << c.what; }
    menu->hide();
    wait(0.3);
    EXPECT_EQ(list->getPosition(), home) << c.what << ": the row is gone, the list goes back";
    list->hideGroup();
  }
}

// The counts of the waiting-tiles list shown from the table menu (or the hand's ting button)
// follow the table while it shows: a tile of a wait discarded, or won and laid aside in a
// blood-flow hand, is seen and counts no more; a hand that waits on nothing hides the list.
// A list of a raised tile's waits is not recounted as the own waits.
TEST_F(VariantSeatLayersTest, TheShownOwnWaitsRecountAtEveryTableActionAndHideWhenNoneIsLeft) {
  // Waits on 20 (three unseen: the hand holds one) and 21 (four unseen).
  const std::string ready = "\"lack\":2,\"handList\":[1,2,3,4,5,6,7,8,9,19,19,19,20]";
  const auto countsShown = [&] {
    std::vector<std::string> counts;
    const auto& list = layer()->getTingGroupNode();
    if (!list->isVisible()) return counts;
    for (const auto& item : list->getGroupNode()->getChildren()) {
      if (auto c = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*item, "tingCount")))
        counts.push_back(c->getString());
    }
    return counts;
  };
  const auto act = [&](const std::vector<std::string>& cards, const std::string& last) {
    show(kSeatPlaying, cards, "\"lastAction\":" + last);
    root_->handleOnLastAction();
    wait(0.1);
  };
  struct Case {
    const char* what;
    std::vector<std::string> cards;
    std::string last;
    std::vector<std::string> counts;  // empty: the list hides
  };
  const Case cases[] = {
      {"another player discards a 20",
       {ready, "\"lack\":1,\"outList\":[{\"card\":20,\"status\":0}]"},
       "{\"number\":6,\"uid\":2,\"action\":4,\"nextUids\":[3],\"cards\":[20]}",
       {"2张", "4张"}},
      {"a 21 won on a discard and laid aside, and a 20 self-drawn by another player",
       {ready + ",\"didWinCards\":[21],\"outList\":[]", "\"lack\":1,\"outList\":[{\"card\":21,\"status\":32}]",
        "\"lack\":1,\"didWinCards\":[20],\"drawWinCards\":[20]"},
       "{\"number\":9,\"uid\":4,\"action\":4,\"nextUids\":[-1000],\"cards\":[11]}",
       {"2张", "3张"}},
      {"the hand is no longer ready",
       {"\"lack\":2,\"handList\":[1,2,3,4,5,6,7,8,9,19,23,25,27]"},
       "{\"number\":7,\"uid\":2,\"action\":4,\"nextUids\":[3],\"cards\":[11]}",
       {}},
  };
  for (const auto& c : cases) {
    makeRoot(kRaVaravXueLiuGame, kFour);
    auto table = show(kSeatPlaying, {ready},
                      "\"lastAction\":{\"number\":5,\"uid\":4,\"action\":4,\"nextUids\":[-1000],\"cards\":[11]}");
    const auto waits = table->getPlayerCardsWaitWinArrWithUid(kSelfRobotId);
    ASSERT_TRUE(waits && waits->size() == 2u) << c.what;
    root_->showTingGroup(*waits, false, false, true);
    ASSERT_EQ(countsShown(), (std::vector<std::string>{"3张", "4张"})) << c.what;
    act(c.cards, c.last);
    EXPECT_EQ(countsShown(), c.counts) << c.what;
  }

  // A raised tile's waits are left as they were shown.
  makeRoot(kRaVaravXueLiuGame, kFour);
  show(kSeatPlaying, {ready},
       "\"lastAction\":{\"number\":5,\"uid\":4,\"action\":4,\"nextUids\":[-1000],\"cards\":[11]}");
  layer()->showTingGroup({SeatWaitWinData(7, 0, 1)}, false, false, true);
  act({ready, "\"lack\":1,\"outList\":[{\"card\":20,\"status\":0}]"},
      "{\"number\":6,\"uid\":2,\"action\":4,\"nextUids\":[3],\"cards\":[20]}");
  EXPECT_EQ(countsShown(), std::vector<std::string>{"1张"});
}

}  // namespace
}  // namespace mj
