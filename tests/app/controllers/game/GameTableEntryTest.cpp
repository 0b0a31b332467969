// Entering an offline table straight away (`--enter-table`, the tools), through the real
// start-up: from the first screen, and from a table already running, where the table left
// behind must not take the new table's room with it when its scene goes.
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/wiring/RealClientSupport.h"
#include "engine/Director.h"
#include "engine/nodes/Scene.h"

namespace mj::wiringtest {
namespace {

constexpr std::int64_t kFirstHall = 101;
constexpr std::int64_t kSecondHall = 102;

class GameTableEntryTest : public RealClientTest {
 protected:
  // Frames until the table scene runs out of any transition and its controller is current.
  bool untilTableRuns(int maxFrames = 600) {
    eng::Director& director = eng::Director::instance();
    for (int f = 0; f < maxFrames; ++f) {
      const eng::Scene* running = director.getRunningScene();
      if (running && running->getName() == "GameSingleScene" && !director.isInTransition()) return true;
      frames(1);
    }
    return false;
  }

  // Asks for the table until the running scene lets it in.
  TableEntry enter(std::int64_t hall, bool autoStart) {
    TableEntry entry = TableEntry::kNotYet;
    for (int f = 0; f < 600 && entry == TableEntry::kNotYet; ++f) {
      if (!eng::Director::instance().isInTransition()) entry = enterOfflineTable(hall, autoStart);
      if (entry == TableEntry::kNotYet) frames(1);
    }
    return entry;
  }

  static std::optional<std::int64_t> chosenHall() {
    auto room = gMgr().getGameSingleManager().getRoomData();
    return room ? std::optional<std::int64_t>(room->hallId) : std::nullopt;
  }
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
