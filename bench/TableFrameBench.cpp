// One frame of a busy offline table, drawn headless by the software renderer at 1138 x 640: the
// real client's start-up and table screen (background, heads, menus), a four-seat hand played
// on by the computer players (the own seat in trusteeship) until 20 tiles are left in the wall,
// so the discard areas are full and melds lie on the seats, with the centre panel, its countdown
// and the trustee panel. The clock stands still while the frames are drawn, so nothing plays.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "app/ClientMain.h"
#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"

namespace {

constexpr std::int64_t kHall = 103;  // a four-seat hall

// The hand is played on until the wall holds this many tiles: the discard areas are full and
// melds lie on the seats.
constexpr int kWallLeft = 20;

void BM_BusyTableFrame(benchmark::State& state) {
  // The client's stores go to a folder of their own.
  std::string folder = (std::filesystem::temp_directory_path() / "mj_table_bench_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("MJ_WRITABLE_PATH", folder.c_str(), 1);
  eng::Director& director = eng::Director::instance();
  eng::HeadlessBackend& headless = director.startHeadless();
  auto startup = mj::bootAndStartAppStage();
  auto step = [&headless](double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60.0); ++f) headless.advance(1.0 / 60.0);
  };
  std::shared_ptr<mj::GameRootLayerBase> root;
  mj::enterOfflineTableWhenReady(kHall, true);
  for (int f = 0; f < 1800 && !root; ++f) {
    headless.advance(1.0 / 60.0);
    auto controller = mj::app() ? std::dynamic_pointer_cast<mj::ControllerBase>(mj::app()->getController()) : nullptr;
    root = controller ? std::dynamic_pointer_cast<mj::GameRootLayerBase>(controller->getSceneRootLayer()) : nullptr;
  }
  mj::GameManagerBase* manager = root ? root->getGameManager() : nullptr;
  if (!manager) {
    state.SkipWithError("the offline table did not open");
    director.shutdown();
    return;
  }
  // The computer plays the own seat too (trusteeship), at most ten minutes of table time.
  bool hosted = false;
  for (int f = 0; f < 36000; ++f) {
    headless.advance(1.0 / 60.0);
    auto seat = manager->getSeatData();
    if (!seat || seat->getStatus() != mj::kSeatPlaying) continue;
    if (!hosted) hosted = mj::gMgr().getSeatManager().requestHost(seat->getSelfUid()).sent;
    if (seat->getRemainCount() <= kWallLeft) break;
  }
  auto seat = manager->getSeatData();
  if (!seat || seat->getStatus() != mj::kSeatPlaying || seat->getRemainCount() > kWallLeft) {
    state.SkipWithError("the hand did not reach a busy table");
    director.shutdown();
    return;
  }
  if (auto layer = root->getSeatLayer()) {
    layer->getActionMenuNode()->show(
        {mj::MjAction::kPeng, mj::MjAction::kGang, mj::MjAction::kChowWin, mj::MjAction::kPass});
  }
  step(1.0);  // the menu slides in; label pictures are made
  headless.renderFrame();
  // MJ_BENCH_SCREENSHOT=file writes the measured frame, to look at what is drawn.
  if (const char* shot = std::getenv("MJ_BENCH_SCREENSHOT")) headless.saveScreenshot(shot);
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) headless.renderFrame();
  }
  state.counters["triangles"] = static_cast<double>(director.renderer().stats().triangles);
  state.counters["drawCalls"] = static_cast<double>(director.renderer().stats().drawCalls);
  state.counters["directBlits"] = static_cast<double>(director.renderer().stats().directBlits);
  root.reset();
  startup.reset();
  director.shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_BusyTableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
