// A table the service takes a while to find, on a busy machine: the real client asks for it, the
// machine pauses longer than the search takes, and every core is kept busy while the client's
// clock runs. The table is found when the client's clock has run the service's delay since the
// ask, not earlier by the machine's time and not later by its load.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"

namespace mj {
namespace {

// Every core busy until the end of the scope (besides the client, which then shares them).
class BusyCores {
 public:
  BusyCores() {
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) {
      spinners_.emplace_back([this] {
        std::uint64_t n = 0;
        while (!stop_.load(std::memory_order_relaxed)) n = n * 6364136223846793005ull + 1;
        sink_.fetch_add(n, std::memory_order_relaxed);
      });
    }
  }
  ~BusyCores() {
    stop_ = true;
    for (auto& t : spinners_) t.join();
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::atomic<std::uint64_t> sink_{0};
  std::vector<std::thread> spinners_;
};

TEST(DelayedTableStartDrive, TheTableComesWhenTheClientsClockPassesTheSearchTimeWhateverTheMachineDoes) {
  constexpr double kSearchSeconds = 3.0;
  fakes::LoopbackGameOptions options = testing::service::pastTheGuides();
  options.startDelay = std::chrono::milliseconds(static_cast<int>(kSearchSeconds * 1000));
  testing::service::OnlineDrive drive(options);
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  const BusyCores load;

  ASSERT_NO_FATAL_FAILURE(testing::tapQuickStartOfHall(client, "hall_203"));
  // Seen within the step of the client's clock the ask went out in: the table is due between a
  // step and nothing short of the search's time from here.
  ASSERT_TRUE(client.until([&] { return service.searching(uid); }, 5)) << "the search never reached the service";
  std::this_thread::sleep_for(std::chrono::duration<double>(kSearchSeconds + 1.0));
  EXPECT_TRUE(service.searching(uid)) << "the table was found by the machine's time";
  EXPECT_EQ(service.handsStarted(), 0);

  const double step = static_cast<double>(testing::DriverSession::kFramesPerStep) / 60.0;
  ASSERT_TRUE(client.wait(kSearchSeconds - 2 * step));
  EXPECT_TRUE(service.searching(uid)) << "found before the client's clock ran the search's time";
  EXPECT_EQ(service.handsStarted(), 0);
  EXPECT_FALSE(client.findByKind("BottomPlayerCardsNode"));

  ASSERT_TRUE(client.until([&] { return service.handsStarted() == 1; }, 2 * step + 0.01))
      << "not found once the client's clock passed the search's time";
  EXPECT_TRUE(client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 10))
      << client.scene();
  client.quit();
}

}  // namespace
}  // namespace mj
