// The turn's countdown running out at a real table root and its seat layer: the centre panel's
// time-out reaches the seat layer, which, when the player's own turn ran out at an online table,
// puts up the trustee panel, hides the action menu and tells the computer-player driver 0.2 s
// later (it then asks the server for trusteeship); the driver is woken whenever it is idle. An
// offline table and another player's turn show no trustee panel.

#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/seat/SeatCenterNode.h"
#include "app/views/game/seat/SeatHostNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"

namespace mj::seat_timeout_test {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::kOwnUid;
using tableuitest::TableUiTest;

class BusCounter : public MsgListener {
 public:
  explicit BusCounter(std::string_view name) {
    mj::regMsg(
        *this, [this](const MsgEvent&) { ++count; }, name);
  }
  int count = 0;
};

class SeatTimeoutTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    RZTime::setDeviceClock([this] { return now_; });
    for (const char* sheet : {"texture/majiang.plist", "texture/font_num_table.plist"}) addPVRSpriteFrames(sheet);
  }
  void TearDown() override {
    AiManager::getInstance().stopGameAi();
    root_.reset();
    RZTime::setDeviceClock(nullptr);
    TableUiTest::TearDown();
  }
  // Seconds of the device clock and of the frames together.
  void pass(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds); ++i) {
      now_ += 1;
      wait(1.0);
    }
  }
  std::int64_t now_ = 1800000000;
  FakeGameManager manager_;
  std::shared_ptr<GameRootLayerBase> root_;
};

TEST_F(SeatTimeoutTest, TheOwnTurnRunningOutOnlinePutsThePlayerIntoTrusteeship) {
  struct Case {
    const char* what;
    int mode;
    std::int64_t next;  // whose turn ran out
    bool trustee;
  };
  const Case cases[] = {
      {"own turn, online", kGameOnlineMode, kOwnUid, true},
      {"another player's turn, online", kGameOnlineMode, 3, false},
      {"own turn, offline", kGameSingleMode, kOwnUid, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    manager_.mode = k.mode;
    auto r = room(k.mode, 2);
    r.actionTime = 8;
    rooms_.back() = r;
    const std::vector<std::int64_t> uids{kOwnUid, 2, 3, 4};
    manager_.setGameRoomData(gameRoom(r, uids));
    GameRootLayerParams params;
    params.root = RootLayerParams{controller_, Value::map()};
    params.gameManager = &manager_;
    root_ = GameRootLayerBase::create(params);
    controller_->setSceneRootLayer(root_);
    settle();
    // Player 2 discarded; the turn is `next`'s, counted from now.
    manager_.setSeatData(seat(r, uids, kSeatPlaying, {},
                              "\"lastTime\":" + std::to_string(now_) +
                                  ",\"lastAction\":{\"number\":6,\"uid\":2,\"action\":4,"
                                  "\"nextUids\":[" +
                                  std::to_string(k.next) + "],\"cards\":[7]}"));
    root_->immediateReloadData(false);
    wait(0.1);
    auto layer = root_->getSeatLayer();
    ASSERT_TRUE(layer);
    ASSERT_TRUE(layer->getCenterNode()->isTicking()) << "the turn's countdown runs";
    ASSERT_FALSE(layer->getHostNode()->isShown());
    AiManager::getInstance().stopGameAi();
    BusCounter tickOver(EVENT_UI_TICKOVER);
    BusCounter wakeDriver(EVENT_START_GAMEAI);

    pass(7);
    EXPECT_FALSE(layer->getHostNode()->isShown()) << "a second is left";
    EXPECT_EQ(wakeDriver.count, 0);
    pass(1);
    EXPECT_EQ(layer->getCenterNode()->getShownSecond(), 0);
    EXPECT_EQ(layer->getHostNode()->isShown(), k.trustee);
    if (k.trustee) {
      EXPECT_FALSE(layer->getActionMenuNode()->getIsShowing()) << "the trustee panel replaces the claims";
    }
    EXPECT_EQ(wakeDriver.count, 1) << "the idle driver is woken";
    wait(0.3);
    EXPECT_EQ(tickOver.count, k.trustee ? 1 : 0) << "the driver hears of the own time-out 0.2 s later";
    pass(3);
    EXPECT_EQ(wakeDriver.count, 1) << "the time-out is reported once";
    AiManager::getInstance().stopGameAi();
    manager_.setSeatData(nullptr);
    root_->removeFromParent();
    root_.reset();
    settle();
  }
}

}  // namespace
}  // namespace mj::seat_timeout_test
