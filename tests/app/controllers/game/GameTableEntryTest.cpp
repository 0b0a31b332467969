// Entering an offline table straight away (`--enter-table`, the tools), through the real
// start-up: from the first screen, and from a table already running, where the table left
// behind must not take the new table's room with it when its scene goes.
#include <optional>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/wiring/RealClientSupport.h"
#include "engine/Director.h"
#include "engine/nodes/Scene.h"
#include "support/ScreenProbe.h"

namespace mj::wiringtest {
namespace {

constexpr std::int64_t kFirstHall = 101;
constexpr std::int64_t kSecondHall = 102;

class GameTableEntryTest : public RealClientTest {
 protected:
  void SetUp() override {
    RealClientTest::SetUp();
    screenProbe_.emplace(headless(), tempDir_);
  }

  // The table scene runs, out of any transition, and its controller is current.
  static bool tableRuns() {
    eng::Director& director = eng::Director::instance();
    const eng::Scene* running = director.getRunningScene();
    return running && running->getName() == "GameSingleScene" && !director.isInTransition();
  }
  bool untilTableRuns() { return screenProbe_->until(tableRuns, 10, engtest::kFrame); }

  // Asks for the table, frame by frame, until the running scene lets it in.
  TableEntry enter(std::int64_t hall, bool autoStart) {
    TableEntry entry = TableEntry::kNotYet;
    screenProbe_->until(
        [&] {
          if (!eng::Director::instance().isInTransition()) entry = enterOfflineTable(hall, autoStart);
          return entry != TableEntry::kNotYet;
        },
        10, engtest::kFrame);
    return entry;
  }

  static std::optional<std::int64_t> chosenHall() {
    auto room = gMgr().getGameSingleManager().getRoomData();
    return room ? std::optional<std::int64_t>(room->hallId) : std::nullopt;
  }

  std::optional<testing::ScreenProbe> screenProbe_;
};

TEST_F(GameTableEntryTest, ATableEnteredFromAnotherTableKeepsTheRoomChosenForIt) {
  for (const bool autoStart : {false, true}) {
    SCOPED_TRACE(autoStart ? "the new table starts its hand" : "the new table waits for the start");
    ASSERT_EQ(enter(kFirstHall, false), TableEntry::kEntered);
    ASSERT_TRUE(untilTableRuns());
    frames(30);
    const auto first = ControllerBase::current();
    ASSERT_TRUE(first);
    ASSERT_EQ(chosenHall(), kFirstHall);

    ASSERT_EQ(enter(kSecondHall, autoStart), TableEntry::kEntered);
    ASSERT_TRUE(untilTableRuns());
    frames(30);
    EXPECT_NE(ControllerBase::current(), first) << "the second table's scene runs";
    EXPECT_EQ(chosenHall(), kSecondHall) << "the first table's exit kept the room chosen for the second";
    if (autoStart) {
      // Its first hand is dealt in the room chosen for it.
      auto seat = gMgr().getSeatManager().getSeatData();
      ASSERT_TRUE(seat) << "the second table started a hand";
      ASSERT_TRUE(seat->getRoomData());
      EXPECT_EQ(seat->getRoomData()->hallId, kSecondHall);
    }
  }
}

TEST_F(GameTableEntryTest, TheHandOfTheTableLeftBehindGoesWithIt) {
  ASSERT_EQ(enter(kFirstHall, true), TableEntry::kEntered);
  ASSERT_TRUE(untilTableRuns());
  frames(60);
  const auto left = gMgr().getSeatManager().getSeatData();
  ASSERT_TRUE(left) << "the first table dealt its hand";

  ASSERT_EQ(enter(kSecondHall, false), TableEntry::kEntered);
  ASSERT_TRUE(untilTableRuns());
  frames(30);
  EXPECT_NE(gMgr().getSeatManager().getSeatData(), left) << "no record of the first hand at the second table";
  EXPECT_EQ(gMgr().getGameSingleManager().getSeatData(), nullptr);
  EXPECT_EQ(chosenHall(), kSecondHall);
}

}  // namespace
}  // namespace mj::wiringtest
