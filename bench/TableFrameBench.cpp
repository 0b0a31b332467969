// One frame of a busy offline table, drawn headless by the software renderer at 1138 x 640: the
// real client's start-up and table screen (background, heads, menus), four seats with full
// discard areas, melds on every seat, the centre panel with its countdown and the own seat's
// action menu. The table record is set on the running game manager, so nothing plays while
// the frames are drawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "app/StartupOrder.h"
#include "app/ClientMain.h"
#include "app/GameApp.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/seat/SeatData.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"

namespace {

constexpr std::int64_t kHall = 101;

std::string tiles(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
  return out;
}

// The four seats' records: 20 discards each, two melds each, the rest of the hand concealed.
std::string busyTable(const mj::GameRoomData& room, std::int64_t bankerUid) {
  static const int kTileIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 41, 42, 43};
  std::string players, cards;
  int seatIndex = 0;
  for (const auto& p : room.getPlayers()) {
    const std::string uid = std::to_string(p["uid"].asInt());
    std::string outs;
    for (int i = 0; i < 20; ++i) {
      const int tile = kTileIds[(seatIndex * 7 + i * 5) % 34];
      outs += (outs.empty() ? "" : ",") + std::string("{\"card\":") + std::to_string(tile) + ",\"status\":0}";
    }
    const int a = kTileIds[(seatIndex * 3) % 27];
    const int b = kTileIds[(seatIndex * 3 + 9) % 27];
    const std::string pairs = "{\"action\":7,\"cards\":[" + std::to_string(a) + "]},{\"action\":8,\"cards\":[" +
                              std::to_string(b) + "]}";
    const std::string hand = seatIndex == 0 ? tiles({1, 2, 3, 11, 12, 13, 21, 22}) : tiles({5, 6, 7, 15, 16, 17, 25});
    if (!players.empty()) {
      players += ",";
      cards += ",";
    }
    players += "{\"uid\":" + uid + ",\"nickname\":\"" + p["nickname"].asString("p") + "\",\"gold\":20000,\"online\":true}";
    cards += "{\"uid\":" + uid + ",\"handList\":[" + hand + "],\"outList\":[" + outs + "],\"pairList\":[" + pairs + "]" +
             (seatIndex == 0 ? ",\"draw\":23" : "") + "}";
    ++seatIndex;
  }
  const auto& r = *room.getRoomData();
  return "{\"bid\":" + std::to_string(bankerUid) + ",\"status\":" + std::to_string(mj::kSeatPlaying) +
         ",\"gameId\":7,\"actionTime\":15,\"players\":[" + players + "],\"playerCards\":[" + cards +
         "],\"room\":{\"hall\":" + std::to_string(r.hallId) + ",\"room\":" + std::to_string(r.roomId) + "}}";
}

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
  mj::enterOfflineTableWhenReady(kHall, false);
  for (int f = 0; f < 1800 && !root; ++f) {
    headless.advance(1.0 / 60.0);
    auto controller = mj::app() ? std::dynamic_pointer_cast<mj::ControllerBase>(mj::app()->getController()) : nullptr;
    root = controller ? std::dynamic_pointer_cast<mj::GameRootLayerBase>(controller->getSceneRootLayer()) : nullptr;
  }
  mj::GameManagerBase* manager = root ? root->getGameManager() : nullptr;
  if (!manager || !manager->getGameRoomData() || manager->getGameRoomData()->getPlayers().empty()) {
    state.SkipWithError("the offline table did not open");
    director.shutdown();
    return;
  }
  step(2.0);  // the entry transition
  const auto& room = *manager->getGameRoomData();
  auto seat = mj::SeatData::create(*mj::Value::parseJson(busyTable(room, room.getPlayers().front()["uid"].asInt())));
  if (!seat) {
    state.SkipWithError("the busy table record was refused");
    director.shutdown();
    return;
  }
  manager->setSeatData(seat);
  root->immediateReloadData(false);
  if (auto layer = root->getSeatLayer()) {
    layer->getActionMenuNode()->show({mj::MjAction::kPeng, mj::MjAction::kGang, mj::MjAction::kChowWin, mj::MjAction::kPass});
  }
  step(1.0);  // the menu slides in; label pictures are made
  headless.renderFrame();
  {
    bench::AllocReport<benchmark::State> allocs(state);
    for (auto _ : state) headless.renderFrame();
  }
  state.counters["triangles"] = static_cast<double>(director.renderer().stats().triangles);
  state.counters["drawCalls"] = static_cast<double>(director.renderer().stats().drawCalls);
  root.reset();
  startup.reset();
  director.shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_BusyTableFrame)->Unit(benchmark::kMillisecond);

}  // namespace
