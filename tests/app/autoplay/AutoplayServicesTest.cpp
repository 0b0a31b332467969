// The table services a run of offline hands binds, seen from inside the real client: while the
// hands play, the table, its computer players and the game modes all read the run's own clock,
// generator and time; when the run returns, the services it found are back; and a copy of the
// run's services kept past its end still answers with the run's table (its clock, its time),
// never with a clock that has gone or a made-up time.
#include <cstdint>
#include <optional>

#include "app/autoplay/Autoplay.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/wiring/RealClientSupport.h"
#include "engine/base/Scheduler.h"

namespace mj::wiringtest {
namespace {

class AutoplayServicesTest : public RealClientTest {};

TEST_F(AutoplayServicesTest, TheRunsServicesReadItsTableAndAKeptCopyOutlivesTheRun) {
  eng::Scheduler* const before = &seatServices().stepScheduler();
  excel::Random* const randomBefore = &seatServices().random();
  eng::Scheduler* const aiBefore = &aiServices().scheduler();

  struct Seen {
    eng::Scheduler* seatClock = nullptr;
    eng::Scheduler* aiClock = nullptr;
    eng::Scheduler* modesClock = nullptr;
    excel::Random* random = nullptr;
    std::int64_t serverTime = 0;
    double processorSeconds = -1;
  };
  std::vector<Seen> seen;
  std::optional<SeatServices> keptSeat;
  std::optional<AiServices> keptAi;
  std::vector<AutoplayHand> hands;

  AutoplayOptions options;
  options.hands = 2;
  options.seed = 5;
  const bool started = runAutoplay(options, {}, {}, [&](const AutoplayHand& hand) {
    hands.push_back(hand);
    seen.push_back({&seatServices().stepScheduler(), &aiServices().scheduler(), &gameModeLinks().scheduler(),
                    &seatServices().random(), seatServices().serverTime(), aiServices().processorSeconds()});
    keptSeat.emplace(seatServices());
    keptAi.emplace(aiServices());
  });
  ASSERT_TRUE(started);
  ASSERT_EQ(hands.size(), 2u);
  ASSERT_EQ(seen.size(), 2u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(hands[i].ended);
    // One clock of the run's own for the table, the computer players and the game modes.
    EXPECT_NE(seen[i].seatClock, before);
    EXPECT_EQ(seen[i].aiClock, seen[i].seatClock);
    EXPECT_EQ(seen[i].modesClock, seen[i].seatClock);
    EXPECT_NE(seen[i].random, randomBefore);
    // The time of a hand is an hour after the last one's start plus the frames it played (as the
    // run counts them: the frame the last call came on is the time read at its end).
    const double played = static_cast<double>(hands[i].frames - 1) * (1.0 / 60.0);
    EXPECT_NEAR(seen[i].processorSeconds, played, 1e-9);
    EXPECT_EQ(seen[i].serverTime, 1700000000 + static_cast<std::int64_t>(i) * 3600 + static_cast<std::int64_t>(played));
  }
  EXPECT_EQ(seen[0].seatClock, seen[1].seatClock);

  // Back to what the run found.
  EXPECT_EQ(&seatServices().stepScheduler(), before);
  EXPECT_EQ(&seatServices().random(), randomBefore);
  EXPECT_EQ(&aiServices().scheduler(), aiBefore);

  // The copy kept from the last hand still reads the run's table: the same clock (alive, it
  // answers), generator and time as the last hand saw.
  ASSERT_TRUE(keptSeat && keptAi);
  EXPECT_EQ(&keptSeat->stepScheduler(), seen[1].seatClock);
  EXPECT_EQ(&keptAi->scheduler(), seen[1].seatClock);
  EXPECT_EQ(&keptSeat->random(), seen[1].random);
  EXPECT_EQ(keptSeat->serverTime(), seen[1].serverTime);
  EXPECT_DOUBLE_EQ(keptAi->processorSeconds(), seen[1].processorSeconds);
  keptSeat->stepScheduler().beginFrame();
  keptSeat->stepScheduler().update(1.0 / 60.0);
  keptSeat.reset();
  keptAi.reset();
}

}  // namespace
}  // namespace mj::wiringtest
