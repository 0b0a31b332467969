// The matchmaking search ("SearchScene"): the seating request once entered, the 15 s give-up, the
// fly-in of the found players and the versus animation that leads to the online table, the title
// sweep, the restore and failure answers, and the back key.

#include <gtest/gtest.h>

#include "../room/RoomScreensTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/room/SearchController.h"
#include "app/engineExt/LabelFitting.h"
#include "app/models/UserData.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/table/SeatTableTestSupport.h"
#include "app/views/search/SearchRootLayer.h"
#include "engine/nodes/Label.h"

namespace mj::roomtest {
namespace {

// Fixture for the search screen: each test starts with the player logged in and already placed in
// room 20302, and a test that needs another room enters it before opening the scene.
class SearchTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    registerVariantTables();
    UserData::Services u;
    // The services are global state, so the own uid answered here stays in force for later tests
    // until TearDown puts an empty set back.
    u.loggedInUid = [] { return kOwnUid; };
    UserData::setServices(std::move(u));
    isLogin_ = true;
    giveProfile(8000);
    // A clone is handed over, so the room list keeps its own object apart from the one the online
    // manager works with.
    gMgr().getGameOnlineManager().enterRoomWithData(cloneRoom(*rooms().getRoomWithRoomId(20302)), false);
  }
  void TearDown() override {
    UserData::setServices({});
    RoomScreensTest::TearDown();
  }
  std::shared_ptr<SearchRootLayer> root(SearchController& c) {
    // The cast yields null when the scene's root layer is of another type.
    return std::dynamic_pointer_cast<SearchRootLayer>(c.getSceneRootLayer());
  }
  // The start push of a table of 20302 with the player at position 1 and `others` after him.
  void pushStart(const std::vector<std::int64_t>& others) {
    // The order of this list is the order of the seats: the own uid goes first, so three others
    // take the second to fourth places.
    std::vector<test::SeatSpec> seats{{kOwnUid}};
    for (std::int64_t uid : others) seats.push_back({uid});
    // The push goes straight into the seat manager's handler, with no server or message decoding
    // in between.
    gMgr().getSeatManager().onPublishStart(test::seatTable("{\"hall\":203,\"room\":20302}", kOwnUid, seats));
  }
  std::size_t sentNamed(const std::string& name) {
    std::size_t n = 0;
    for (const auto& r : sent_) n += r->getName() == name ? 1 : 0;
    return n;
  }
};

TEST_F(SearchTest, EnteringSendsTheSeatingRequestAndShowsTheRoomAndOwnHead) {
  auto c = enter<SearchController>("SearchScene");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(sentNamed("seat_enter_new"), 1u);
  auto layer = root(*c);
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getHallNameImage(), nullptr);
  ASSERT_NE(layer->getRoomNameImage(), nullptr);
  ASSERT_NE(layer->getFeeLabel(), nullptr) << "20302 has a fee";
  const auto& heads = layer->getHeads();
  EXPECT_TRUE(heads[SearchRootLayer::kBottomIndex]->isVisible());
  EXPECT_EQ(heads[SearchRootLayer::kBottomIndex]->getNicknameLabel()->getString(), "我");
  // The other three heads stay hidden until a start push names their players.
  for (int dir : {1, 2, 3}) EXPECT_FALSE(heads[static_cast<std::size_t>(dir)]->isVisible());
  EXPECT_TRUE(layer->isSweeping());
}

TEST_F(SearchTest, NoTableWithinFifteenSecondsGoesHomeWithTheFailedMark) {
  enter("HomeScene");
  auto c = enter<SearchController>("SearchScene");
  // Dropping the requests made so far leaves just those caused by the timeout to be counted.
  requests_.clear();
  // At 60 frames a second this is 840 frames, or 14 s, and nothing may have happened yet.
  frames(60 * 14);
  EXPECT_TRUE(requests_.empty());
  EXPECT_FALSE(gMgr().getSeatManager().isSearchFailed());
  // 62 more frames make 902, two past the 900 of the 15 s limit, so the give-up has fired once
  // without resting on the exact frame.
  frames(60 * 1 + 2);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "HomeScene");
  EXPECT_TRUE(gMgr().getSeatManager().isSearchFailed());
  EXPECT_TRUE(sceneHistory().empty());
}

TEST_F(SearchTest, AFullTableFliesThreeHeadsInThenEntersTheOnlineTable) {
  auto c = enter<SearchController>("SearchScene");
  requests_.clear();
  pushStart({2000001, 2000002, 2000003});
  auto layer = root(*c);
  // Three players were found and the first leaves the queue at once, which leaves two waiting for
  // their turn.
  EXPECT_EQ(layer->getQueue().size(), 2u) << "the first head is flying";
  // Long enough for the first head to land, so its x must equal its target rather than a point on
  // the way.
  screenProbe().wait(0.45);
  EXPECT_TRUE(layer->getHeads()[SearchRootLayer::kRightIndex]->isVisible());
  EXPECT_FLOAT_EQ(layer->getHeads()[SearchRootLayer::kRightIndex]->getPositionX(),
                  layer->getTargets()[SearchRootLayer::kRightIndex].x);
  // The nickname is cut to fit 76 points at 18 points, with "...".
  const std::string shown = layer->getHeads()[SearchRootLayer::kRightIndex]->getNicknameLabel()->getString();
  EXPECT_EQ(shown, getNicknameLabelString(76, "p2000001", 18));
  // The line above compares two results of the same cutting rule; this prefix check makes sure
  // that the text really comes from the player's name and is not empty.
  EXPECT_EQ(shown.rfind("p20", 0), 0u);
  // By now 1.25 s have passed since the push: all heads are in and the sweep has ended, but the
  // table is not yet asked for.
  screenProbe().wait(0.8);
  EXPECT_TRUE(layer->isOver());
  EXPECT_FALSE(layer->isSweeping());
  EXPECT_EQ(layer->getHallNameImage(), nullptr);
  EXPECT_TRUE(requests_.empty());
  // 1.3 s after the versus emblem lands: the online table, without a transition.
  screenProbe().wait(1.4);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "GameOnlineScene");
  EXPECT_TRUE(requests_[0].instant);
  for (int dir : {1, 2, 3}) EXPECT_TRUE(layer->getHeads()[static_cast<std::size_t>(dir)]->isVisible());
}

TEST_F(SearchTest, ATwoPlayerTableFliesOnlyTheTopHead) {
  // This replaces the room set in SetUp and has to come before the scene is entered.
  gMgr().getGameOnlineManager().enterRoomWithData(cloneRoom(*rooms().getRoomWithRoomId(20102)), false);
  auto c = enter<SearchController>("SearchScene");
  // pushStart is tied to room 20302, so the two-seat table is built here.
  gMgr().getSeatManager().onPublishStart(
      test::seatTable("{\"hall\":201,\"room\":20102}", kOwnUid, {{kOwnUid}, {std::int64_t{2000001}}}));
  // Three seconds outlast the whole animation, so a side head still hidden is not merely waiting
  // for its turn.
  screenProbe().wait(3.0);
  auto layer = root(*c);
  EXPECT_TRUE(layer->getHeads()[SearchRootLayer::kTopIndex]->isVisible());
  EXPECT_FALSE(layer->getHeads()[SearchRootLayer::kRightIndex]->isVisible());
  EXPECT_FALSE(layer->getHeads()[SearchRootLayer::kLeftIndex]->isVisible());
  // The own head never moves.
  EXPECT_FLOAT_EQ(layer->getHeads()[SearchRootLayer::kBottomIndex]->getPositionY(), 115);
}

TEST_F(SearchTest, ARestoreAnswerWithoutATableGoesHomeAndFailuresGoHomeWithTheirCodes) {
  auto c = enter<SearchController>("SearchScene");
  requests_.clear();
  // The answer reports success but carries no table, so the player goes home with no failedCode.
  sendMsg(std::string(EVENT_RESPONSE_RESTORE), Value::map({{"code", 200}}));
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "HomeScene");
  EXPECT_FALSE(requests_[0].params.has("failedCode"));
  struct Case {
    std::string_view event;
    int code;
  };
  const Case cases[] = {{EVENT_SOCKET_CLOSE, 4},
                        {EVENT_SOCKET_CONNECT_FAIL, 5},
                        {EVENT_HTTP_REQUEST_FAIL, 6},
                        {EVENT_NETWORK_STATUS_CHANGE, 7}};
  // One controller takes all the failures in a row, so an earlier one must not block the next;
  // clearing first shows that each event makes exactly one request.
  for (const Case& k : cases) {
    requests_.clear();
    sendMsg(std::string(k.event), Value::map({{"status", 0}}));
    ASSERT_EQ(requests_.size(), 1u) << k.event;
    EXPECT_EQ(requests_[0].name, "HomeScene");
    EXPECT_EQ(requests_[0].params["failedCode"], Value(k.code)) << k.event;
  }
}

TEST_F(SearchTest, TheBackKeyDoesNothing) {
  auto c = enter<SearchController>("SearchScene");
  server_ += 5;
  requests_.clear();
  pressBack();
  // The handler is also called directly, so the result does not hang on how the key press is
  // delivered.
  c->backOnClicked();
  EXPECT_TRUE(requests_.empty());
}

// The lead glow needs half a second each way, so at 0.25 s it is at 2 * 0.25 * 300 = 150. Each
// further glow follows 35 points behind the one before it.
TEST(SearchGlowTest, TheGlowsSweepAcrossAndBackOnceASecondTrailingTheLead) {
  const float w = 300;
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(1, 0.0, w), 0);
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(1, 0.25, w), 150);
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(1, 0.5, w), 300);
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(1, 0.75, w), 150);
  // The movement repeats every second, so 1.25 s gives the same place as 0.25 s.
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(1, 1.25, w), 150);
  // Moving right, the fainter glows trail on the left; moving left, on the right.
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(3, 0.25, w), 80);
  // The lead is at 150 on its way back, and the third glow trails by 2 * 35 = 70 on the right: 150
  // + 70 = 220.
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(3, 0.75, w), 220);
  // Past an end the offset is reflected.
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(4, 0.05, w), 75);
  // The lead is at 270 moving left, and 270 + 35 = 305 lies 5 past the right end, so it folds back
  // to 295. At the left end, in the same way, 30 - 105 = -75 becomes 75.
  EXPECT_FLOAT_EQ(SearchRootLayer::glowOffset(2, 0.55, w), 300 - 5);
}

}  // namespace
}  // namespace mj::roomtest
