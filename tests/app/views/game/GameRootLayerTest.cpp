// The table root layer and its seat layer in a running screen with a game manager the test
// controls: the coalesced reloads, the dealing and settling locks, the seat layer of the
// variant, the end of a hand, the deal's single report, the lack picker and the trustee panel.
#include <gtest/gtest.h>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/views/game/GameBackgroundLayer.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatCenterNode.h"
#include "app/views/game/seat/SeatHostNode.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/game/ui/ChatCommonNode.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "app/views/seat/PlayerCardsNodeBase.h"
#include "engine/nodes/Label.h"

namespace mj {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::TableUiTest;

// The room type that joins the fixture's rooms to CountingSeatLayer. SetUp registers the class
// under it and makeRoot is given rooms of this type, so changing one use alone would make
// counting() return null.
constexpr int kCountingGameType = 2;

// A seat layer that counts its refreshes and the ends of hands it was told about.
class CountingSeatLayer : public GameSeatLayerBase {
 public:
  using GameSeatLayerBase::GameSeatLayerBase;
  std::optional<int> getGameType() const override { return kCountingGameType; }
  // isDeal picks the counter, so a deal never shows up in refreshes: one deal gives deals 1 and
  // refreshes 0. The base still runs, so the layer is filled as in play.
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override {
    (isDeal ? deals : refreshes) += 1;
    GameSeatLayerBase::resetSeatData(seat, isDeal);
  }
  // Counts only and leaves the base's end-of-hand work out, so the settling test sees how often
  // the root passes the end on and nothing that would follow from it.
  void handleSeatEnd() override { ++ends; }
  int refreshes = 0;
  int deals = 0;
  int ends = 0;
};

// Counts the messages of one name from its construction on. Build it after the set-up reloads and
// before the step under test, or the count takes in too much or too little.
class BusCounter : public MsgListener {
 public:
  explicit BusCounter(std::string_view name) {
    // The handler captures this, so a counter has to stay where it was built while it is
    // registered.
    mj::regMsg(
        *this, [this](const MsgEvent&) { ++count; }, name);
  }
  int count = 0;
};

class GameRootLayerTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    // Registered before any root exists, because the seat layer is made at a reload, from the
    // class that then stands under the room's type.
    registerSeatLayerClass(kCountingGameType, [](GameSeatLayerParams p) -> std::shared_ptr<GameSeatLayerBase> {
      return makeView<CountingSeatLayer>(std::move(p));
    });
    for (const char* sheet : {"texture/majiang.plist", "texture/font_num_table.plist"}) addPVRSpriteFrames(sheet);
  }
  void TearDown() override {
    // Undoes SetUp's registration, which is not held by the fixture object and would otherwise
    // outlast the test.
    registerSeatLayerClass(kCountingGameType, nullptr);
    // The root goes before the base fixture's TearDown, since it was built on the controller and
    // holds a plain pointer to manager_.
    root_.reset();
    TableUiTest::TearDown();
  }

  // The root of the offline table of `r` with `uids` seated, on the running screen.
  void makeRoot(const excel::RoomRow& r, const std::vector<std::int64_t>& uids) {
    // The manager gets its room before the root is created from it. No seat data is set here: a
    // test that needs a table sets it afterwards and then reloads.
    manager_.setGameRoomData(gameRoom(r, uids));
    GameRootLayerParams params;
    params.root = RootLayerParams{controller_, Value::map()};
    params.gameManager = &manager_;
    root_ = GameRootLayerBase::create(params);
    controller_->setSceneRootLayer(root_);
    settle();
  }
  // Null both when there is no seat layer yet and when the layer is of another class. The tests
  // use the second case to tell that the variant's layer was replaced.
  CountingSeatLayer* counting() const { return dynamic_cast<CountingSeatLayer*>(root_->getSeatLayer().get()); }

  // Declared before root_, so it is destroyed after it: the root's pointer to the manager never
  // outlives its target.
  FakeGameManager manager_;
  std::shared_ptr<GameRootLayerBase> root_;
};

TEST_F(GameRootLayerTest, TheDesignAreaLayersAndBordersStandInPlace) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  EXPECT_EQ(root_->getContentSize(), eng::Size(1138, 640));
  ASSERT_TRUE(root_->getGameBackgroundLayer());
  EXPECT_EQ(root_->getGameBackgroundLayer()->getLocalZOrder(), GameRootLayerBase::kBackgroundDepth);
  ASSERT_TRUE(root_->getUiLayer());
  EXPECT_EQ(root_->getUiLayer()->getLocalZOrder(), GameRootLayerBase::kUiLayerDepth);
  EXPECT_FALSE(root_->getSeatLayer()) << "the first reload makes the seat layer";
  int borders = 0;
  // The comparison adds 1 or 0, so this counts the root's direct children at depth 400, which are
  // the two borders.
  for (const auto& child : root_->getChildren()) borders += child->getLocalZOrder() == 400;
  EXPECT_EQ(borders, 2);
  root_->immediateReloadData(false);
  ASSERT_TRUE(counting());
  EXPECT_EQ(root_->getSeatLayer()->getLocalZOrder(), GameRootLayerBase::kSeatLayerDepth);
  // The seat layer's three content layers hang on the root, below and between the UI's.
  EXPECT_EQ(root_->getSeatLayer()->getBottomLayer()->getParent(), root_.get());
  EXPECT_LT(root_->getSeatLayer()->getTopLayer()->getLocalZOrder(),
            root_->getUiLayer()->getTopLayer()->getLocalZOrder());
  // The background prints the hall, the room and the stake in beans.
  auto background = root_->getGameBackgroundLayer();
  EXPECT_NE(background->getBaseLabel()->getString().find("金豆"), std::string::npos)
      << background->getBaseLabel()->getString();
}

TEST_F(GameRootLayerTest, TenReloadsInOneFrameGiveOneRefresh) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  manager_.setSeatData(seat(r, {kSelfRobotId, 2, 3, 4}, kSeatPlaying));
  root_->immediateReloadData(false);
  wait(0.2);
  ASSERT_TRUE(counting());
  // The baseline is read after a wait, so that a refresh still pending from the set-up is not
  // counted with the ten calls below.
  const int before = counting()->refreshes;
  // The first call leaves a delayed reload pending and the other nine fall into it. The flag is
  // therefore still up right after the loop, and one refresh follows within 0.2 s.
  for (int i = 0; i < 10; ++i) root_->reloadData();
  EXPECT_TRUE(root_->getIsDelayReload());
  wait(0.2);
  EXPECT_FALSE(root_->getIsDelayReload());
  EXPECT_EQ(counting()->refreshes - before, 1);
}

TEST_F(GameRootLayerTest, TheDealLocksReloadsUntilItsEnd) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  auto table = seat(r, {kSelfRobotId, 2, 3, 4}, kSeatPlaying);
  table->setNeedDeal(true);
  manager_.setSeatData(table);
  BusCounter dealt(EVENT_SEAT_DEAL_FINISHED);
  // With needDeal set, reloadData does not wait for the delayed reload: the seat layer exists and
  // has its deal before any frame passes. That is why no immediateReloadData is needed first.
  root_->reloadData();
  ASSERT_TRUE(counting());
  EXPECT_TRUE(root_->getIsDealing());
  EXPECT_EQ(counting()->deals, 1) << "a deal refreshes at once";
  const int refreshes = counting()->refreshes;
  root_->reloadData();
  wait(0.2);
  EXPECT_EQ(counting()->refreshes, refreshes) << "dropped while dealing";
  // Stands in for the deal animation's own report. It ends the lock, clears the table's needDeal,
  // so that the next reload does not deal again, and sends the finished message; one ordinary
  // refresh then follows.
  root_->seatLayerDidFinishedDealAction(*root_->getSeatLayer());
  EXPECT_FALSE(root_->getIsDealing());
  EXPECT_FALSE(table->getNeedDeal());
  EXPECT_EQ(dealt.count, 1);
  wait(0.2);
  EXPECT_EQ(counting()->refreshes, refreshes + 1);

  // A deal the animation never reports is released after 10 s.
  table->setNeedDeal(true);
  root_->reloadData();
  EXPECT_TRUE(root_->getIsDealing());
  // Just past the 10 s limit. No finish is reported this time, so only the timeout can end the
  // lock.
  wait(10.1);
  EXPECT_FALSE(root_->getIsDealing());
}

TEST_F(GameRootLayerTest, ASecondEndInsideTheSettlingLockDoesNothingAndANewDealClearsIt) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  auto table = seat(r, {kSelfRobotId, 2, 3, 4}, kSeatEnd);
  manager_.setSeatData(table);
  root_->immediateReloadData(false);
  BusCounter stops(EVENT_STOP_GAMEAI);
  root_->handleSeatEnd();
  // Comes while the first call's lock holds, so neither the seat layer nor the stop message is
  // reached a second time.
  root_->handleSeatEnd();
  EXPECT_TRUE(root_->getIsSettling());
  EXPECT_EQ(counting()->ends, 1);
  EXPECT_EQ(stops.count, 1);
  wait(0.2);
  const int refreshes = counting()->refreshes;
  root_->reloadData();
  wait(0.2);
  EXPECT_EQ(counting()->refreshes, refreshes) << "dropped until the settlement closes";
  table->setNeedDeal(true);
  // The same call was dropped a moment ago; needDeal alone makes the difference. Without this way
  // out, a new hand could not be dealt while the lock of the last one stands.
  root_->reloadData();
  EXPECT_FALSE(root_->getIsSettling()) << "a new deal clears the lock";
  EXPECT_TRUE(root_->getIsDealing());
}

TEST_F(GameRootLayerTest, AnotherVariantReplacesTheSeatLayerAndTheSameKeepsIt) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  root_->immediateReloadData(false);
  // Holding the old layer keeps it alive after the root lets it go, so its parents can still be
  // checked below and a new layer cannot turn up at the same address.
  auto first = root_->getSeatLayer();
  ASSERT_TRUE(counting());
  root_->immediateReloadData(false);
  EXPECT_EQ(root_->getSeatLayer(), first);
  // Type 1 has no class registered by this fixture, so the reload has to fall back to the shared
  // seat layer.
  const auto other = room(1, 1);
  manager_.setGameRoomData(gameRoom(other, {kSelfRobotId, 2}));
  root_->immediateReloadData(false);
  ASSERT_TRUE(root_->getSeatLayer());
  EXPECT_NE(root_->getSeatLayer(), first);
  EXPECT_FALSE(counting()) << "the shared seat layer for a variant without its own";
  EXPECT_FALSE(first->getParent());
  EXPECT_FALSE(first->getBottomLayer()->getParent()) << "its content layers left the root with it";
  auto shared = root_->getSeatLayer();
  root_->immediateReloadData(false);
  EXPECT_EQ(root_->getSeatLayer(), shared) << "the shared layer stays for the same variant";
}

TEST_F(GameRootLayerTest, FourSeatsFinishingTheirDealReportOnce) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  auto table = seat(r, {kSelfRobotId, 2, 3, 4}, kSeatPlaying);
  manager_.setSeatData(table);
  root_->immediateReloadData(false);
  BusCounter started(EVENT_START_GAMEAI);
  BusCounter dealt(EVENT_SEAT_DEAL_FINISHED);
  auto layer = root_->getSeatLayer();
  // All four reports come in the same instant, as when the seats finish together. The guard lets
  // one through, so the start and the finished message are each sent once.
  for (int d = 0; d < 4; ++d) layer->playerCardsNodeDidFinishedDealAction(*layer->getPlayerCardsNode(d));
  EXPECT_EQ(started.count, 1);
  EXPECT_EQ(dealt.count, 1);
  wait(2.1);
  // 2.1 s later the guard has run out, and the report of a single seat is enough to send the
  // message again.
  layer->playerCardsNodeDidFinishedDealAction(*layer->getPlayerCardsNode(0));
  EXPECT_EQ(dealt.count, 2) << "the guard lasts 2 s";
}

TEST_F(GameRootLayerTest, TheLackPickerOpensOnceAndClosesByItsId) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  root_->immediateReloadData(false);
  auto layer = root_->getSeatLayer();
  auto alerts = controller_->getAlertRootLayer();
  layer->showLackingLayer({1, true, false});
  // Asked for again with other data while the first picker is open: no second alert may be stacked
  // on it.
  layer->showLackingLayer({2, true, false});
  int pickers = 0;
  for (const auto& a : alerts->getAlertArr()) pickers += a->getId() == AlertId::kLacking;
  EXPECT_EQ(pickers, 1);
  layer->hideLackingLayer();
  EXPECT_FALSE(alerts->getAlertLayerWithId(AlertId::kLacking));
}

TEST_F(GameRootLayerTest, TheTrusteePanelFollowsTheOwnTrusteeship) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  // The extra field has the own player in trusteeship from the start, so the panel must come from
  // the refresh itself, before any handleOnHost call.
  auto table = seat(r, {kSelfRobotId, 2, 3, 4}, kSeatPlaying, {"\"host\":true"});
  manager_.setSeatData(table);
  root_->immediateReloadData(false);
  wait(0.1);
  auto layer = root_->getSeatLayer();
  EXPECT_TRUE(layer->getHostNode()->isShown()) << "a refresh with the own player in trusteeship";
  // Player 2 is not the own player, so the panel has to stay; the uid decides, not the event
  // alone.
  root_->handleOnNoHost(2);
  EXPECT_TRUE(layer->getHostNode()->isShown()) << "another player's end of trusteeship";
  root_->handleOnNoHost(kSelfRobotId);
  EXPECT_FALSE(layer->getHostNode()->isShown());
  root_->handleOnHost(kSelfRobotId);
  EXPECT_TRUE(layer->getHostNode()->isShown());
  EXPECT_EQ(layer->getHostNode()->getParent(), root_.get()) << "above the seats, on the root";
}

TEST_F(GameRootLayerTest, ChatShowsOnlyWhileTheSettingIsOn) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  root_->immediateReloadData(false);
  setValue(kChatState, false);
  root_->showChatWithData(2, Value::map({{"type", 0}, {"tagId", 1}, {"content", "快点"}}));
  std::vector<std::string> shown;
  // Looks through the whole UI layer for a visible label with exactly this phrase, so the check
  // does not depend on which node would hold the bubble.
  root_->getUiLayer()->visitInDrawOrder([&](eng::Node& n) {
    if (auto* l = dynamic_cast<eng::Label*>(&n); l && l->getString() == "快点" && n.isVisible())
      shown.push_back("bubble");
  });
  EXPECT_TRUE(shown.empty());
}

// A phrase that comes while one of the table's controls stands where its bubble goes (the right
// head's bubble hangs left of the head, where the ting choice's "返回" stands) is not drawn over
// it; it shows once the control has gone, within its three seconds. Elsewhere it shows at once.
TEST_F(GameRootLayerTest, APhraseBubbleGivesWayToAControlUnderIt) {
  const auto r = room(1, kCountingGameType);
  makeRoot(r, {kSelfRobotId, 2, 3, 4});
  root_->immediateReloadData(false);
  setValue(kChatState, true);
  auto group = root_->getSeatLayer()->getPairGroupNode();
  ASSERT_TRUE(group);
  // The ting choice's back button alone, as while a ting tile is picked.
  group->showGroup(
      {}, [](const PairData&) {}, [] {});
  wait(0.5);
  ASSERT_TRUE(group->getBackButton()->isVisible() && group->isVisible());
  const auto heads = root_->getUiLayer()->getManagerLayer();
  // Seats count on from the own one at 0: with {self, 2, 3, 4} seated, uid 2 is at 1, the right,
  // and uid 4 at 3, the left. The two assertions below hold the test to that.
  const auto right = heads->getChatCommonNode(1);
  const auto left = heads->getChatCommonNode(3);
  const std::int64_t rightUid = 2, leftUid = 4;
  ASSERT_EQ(heads->getChatCommonNodeWithUid(rightUid), right);
  ASSERT_EQ(heads->getChatCommonNodeWithUid(leftUid), left);
  root_->showChatWithData(rightUid, Value::map({{"type", 0}, {"tagId", 2}, {"content", "快点吧，我等到花儿都谢了！"}}));
  root_->showChatWithData(leftUid, Value::map({{"type", 0}, {"tagId", 1}, {"content", "出啊，好牌留着存银行啊~"}}));
  wait(0.3);
  // Takes the button's own rectangle from its origin to world space, the space the bubble's
  // rectangle is compared in.
  const auto back =
      group->getBackButton()->getNodeToWorldTransform().applyToRect({{0, 0}, group->getBackButton()->getContentSize()});
  // Must hold first: if the two did not overlap, an undrawn bubble would say nothing about giving
  // way.
  ASSERT_TRUE(right->getBubbleRect().intersectsRect(back)) << "the right head's bubble stands where the back button is";
  EXPECT_FALSE(right->isDrawn()) << "the bubble stands over the back button";
  EXPECT_TRUE(left->isDrawn()) << "no control under the left head's bubble";
  group->hideGroup();
  wait(0.3);
  EXPECT_TRUE(right->isDrawn()) << "the back button gone, the bubble shows";
  // Brings the time since the phrases came to 3.6 s, past their three seconds, so the bubble that
  // was held back must be gone as well as the one shown at once.
  wait(3.0);
  EXPECT_FALSE(right->isVisible());
  EXPECT_FALSE(left->isVisible());
}

}  // namespace
}  // namespace mj
