// The game controller between the bus and the table: leaving (at once or after the right
// confirmation), what exitScene does to a hand still in play, the table events it turns into
// root-layer calls (the last action 0.01 s later, lack pushes filtered by the table state).
#include <gtest/gtest.h>

#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/scenes/SceneBase.h"
#include "app/scenes/SceneRegistry.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/ui/TableUiTestSupport.h"

namespace mj {
namespace {

using tableuitest::FakeGameManager;
using tableuitest::TableUiTest;

// One value links the fixture's parts: the seat layer class is registered under it, the room is
// built with it, and the seat layer reports it as its own type.
constexpr int kGameType = 2;

std::unique_ptr<FakeGameManager>& managerSlot() {
  static std::unique_ptr<FakeGameManager> m;
  return m;
}
// Dereferences the slot unchecked, so it may be called only between the fixture's SetUp, which
// fills the slot, and the end of its TearDown, which empties it.
FakeGameManager& manager() { return *managerSlot(); }

class TestTableController : public GameControllerBase {
 public:
  using GameControllerBase::GameControllerBase;
  std::string getClassName() const override { return "TestTableController"; }
  // Looks the fake up on each call, so seat data a test sets after the table was entered is what
  // the controller reads next.
  GameManagerBase& getGameManager() const override { return manager(); }
  void initSceneRootLayer(const RootLayerParams& params) override {
    installRootLayer(params, GameRootLayerBase::create(rootParams(params)));
  }
};

// Stands in for a real seat layer and records what reaches it: the uids in order of arrival,
// without the lack value, and the number of last actions.
class LackCountingSeatLayer : public GameSeatLayerBase {
 public:
  using GameSeatLayerBase::GameSeatLayerBase;
  std::optional<int> getGameType() const override { return kGameType; }
  void handleOnLack(std::int64_t uid, int) override { lacks.push_back(uid); }
  void handleOnLastAction() override { ++lastActions; }
  std::vector<std::int64_t> lacks;
  int lastActions = 0;
};

class BusCounter : public MsgListener {
 public:
  // Counting starts at construction, so a test builds the counter right before the step it
  // measures.
  explicit BusCounter(std::string_view name) {
    mj::regMsg(
        *this, [this](const MsgEvent&) { ++count; }, name);
  }
  int count = 0;
};

class GameControllerTest : public TableUiTest {
 protected:
  // The manager goes into its slot before any table can be entered, because the controller reaches
  // it through getGameManager().
  void SetUp() override {
    TableUiTest::SetUp();
    managerSlot() = std::make_unique<FakeGameManager>();
    registerSeatLayerClass(kGameType, [](GameSeatLayerParams p) -> std::shared_ptr<GameSeatLayerBase> {
      return makeView<LackCountingSeatLayer>(std::move(p));
    });
    // The controller is both added to the scene as a child and set as its controller; the factory
    // hands both back.
    registerScene("TestTableScene", [](const Value& params) {
      MadeScene made;
      auto scene = std::make_shared<SceneBase>("TestTableScene");
      made.scene = scene;
      auto controller = ControllerBase::create<TestTableController>(params);
      made.controller = controller;
      scene->addChild(controller);
      scene->setController(controller);
      return made;
    });
    room_ = room(1, kGameType);
    manager().setGameRoomData(gameRoom(room_, {kSelfRobotId, 2, 3, 4}));
  }
  // The table is released first and the manager last, so code that still asks for the manager
  // during the base teardown finds one.
  void TearDown() override {
    table_.reset();
    registerSeatLayerClass(kGameType, nullptr);
    TableUiTest::TearDown();
    managerSlot().reset();
  }
  // Entering may itself request scenes; clearing the list leaves only what the test causes
  // afterwards. A failed assertion here returns from this helper, not from the calling test.
  void enterTable() {
    table_ = enter<TestTableController>("TestTableScene");
    ASSERT_TRUE(table_);
    requests_.clear();
  }
  // Null when there is no seat layer or it has another class, so tests assert it before use.
  LackCountingSeatLayer* seatLayer() const {
    return dynamic_cast<LackCountingSeatLayer*>(table_->getRootLayer()->getSeatLayer().get());
  }

  excel::RoomRow room_;
  std::shared_ptr<TestTableController> table_;
};

TEST_F(GameControllerTest, LeavingAsksFirstOnlyWhileThePlayerTakesPartInAHand) {
  struct Case {
    std::optional<int> status;  // none: no seat record
    bool ownPlaying;
    bool asks;
  };
  const Case cases[] = {{std::nullopt, false, false}, {kSeatInit, true, false}, {kSeatPlaying, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status ? *c.status : -1);
    enterTable();
    // Set after entering, so the choice must come from the seat record as it stands at the click.
    manager().setSeatData(c.status ? seat(room_, {kSelfRobotId, 2, 3, 4}, *c.status) : nullptr);
    table_->backOnClicked();
    auto alerts = table_->getAlertRootLayer();
    EXPECT_EQ(alerts->getAlertLayerWithId(AlertId::kSingleForceExit) != nullptr, c.asks);
    if (c.asks) {
      EXPECT_TRUE(requests_.empty()) << "nothing leaves before the confirmation";
    } else {
      ASSERT_FALSE(requests_.empty());
      EXPECT_EQ(requests_.back().name, "RoomScene") << "the offline hall list";
    }
  }
}

TEST_F(GameControllerTest, LeavingARunningHandPutsTheSeatIntoTrusteeshipWithoutTheDeal) {
  auto table = seat(room_, {kSelfRobotId, 2, 3, 4}, kSeatPlaying);
  // Set to true beforehand, so the false found after exitScene is the exit's doing and not a
  // default.
  table->setNeedDeal(true);
  manager().setSeatData(table);
  enterTable();
  BusCounter ai(EVENT_START_GAMEAI);
  table_->exitScene();
  EXPECT_TRUE(table->getIsHostWithUid(kSelfRobotId));
  EXPECT_FALSE(table->getNeedDeal()) << "a return draws the hand without the deal";
  EXPECT_EQ(ai.count, 1);
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "RoomScene");
}

TEST_F(GameControllerTest, AnotherPlayersLackIsShownOnlyOncePlayBegins) {
  auto table = seat(room_, {kSelfRobotId, 2, 3, 4}, kSeatLack);
  manager().setSeatData(table);
  enterTable();
  table_->getRootLayer()->immediateReloadData(false);
  ASSERT_TRUE(seatLayer());
  sendMsg(EVENT_PUBLISH_LACK, Value::map({{"uid", 2}, {"lack", 1}}));
  sendMsg(EVENT_PUBLISH_LACK, Value::map({{"uid", kSelfRobotId}, {"lack", 2}}));
  // While the status is kSeatLack, uid 2 is dropped and the player's own uid passes. Once it is
  // kSeatPlaying, uid 3 passes too, and uid 2 is not replayed, so the list ends as own uid, then
  // 3.
  EXPECT_EQ(seatLayer()->lacks, std::vector<std::int64_t>{kSelfRobotId});
  // The manager holds this same record, so the change counts for the very next message.
  table->setStatus(kSeatPlaying);
  sendMsg(EVENT_PUBLISH_LACK, Value::map({{"uid", 3}, {"lack", 3}}));
  EXPECT_EQ(seatLayer()->lacks, (std::vector<std::int64_t>{kSelfRobotId, 3}));
}

TEST_F(GameControllerTest, ANumberedActionReachesTheSeatLayer10MsLater) {
  manager().setSeatData(seat(room_, {kSelfRobotId, 2, 3, 4}, kSeatPlaying));
  enterTable();
  table_->getRootLayer()->immediateReloadData(false);
  ASSERT_TRUE(seatLayer());
  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  // Still zero because no frame has run. Two messages sent back to back must then give two calls;
  // merging them would give 1.
  EXPECT_EQ(seatLayer()->lastActions, 0);
  frames(2);
  EXPECT_EQ(seatLayer()->lastActions, 2) << "one delayed step per action";
}

TEST_F(GameControllerTest, TheTableControllerIsATableAndDropsItsListenersOnLeaving) {
  enterTable();
  EXPECT_TRUE(table_->isTable());
  EXPECT_TRUE(table_->getRootLayer());
  EXPECT_EQ(table_->getSceneRootLayer(), table_->getRootLayer());
  // This pointer keeps the root layer alive after its scene is replaced, so its exited flag can
  // still be read.
  auto root = table_->getRootLayer();
  enter("ProbeScene");
  manager().setSeatData(seat(room_, {kSelfRobotId, 2, 3, 4}, kSeatPlaying));
  sendMsg(EVENT_PUBLISH_LAST_ACTION);
  frames(2);
  EXPECT_TRUE(root->getIsExited());
  EXPECT_FALSE(manager().exits.empty()) << "the game manager hears that the table was left";
}

}  // namespace
}  // namespace mj
