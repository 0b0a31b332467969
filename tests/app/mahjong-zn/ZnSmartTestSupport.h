#pragma once
// Tables for the smart-play tests: a seeded engine of the test's own (also installed as the
// facade's engine), the table services of the table-model tests, tables written as seat tables
// of a game type, a wall trimmed to a wanted size, and smart params of a level with a K row.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ZnTestSupport.h"
#include "app/GameApp.h"
#include "app/configs/GameModeConfig.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/mahjong-zn/zn/manager_zn.h"
#include "app/mahjong-zn/zn_adapter.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj::zn::testing {

// A table of a variant where players win more than once (the RaVarav family's rule).
class WinMoreSeatData : public SeatData {
 public:
  bool getEnableWinMore() const override { return true; }
};

// A two-player table (ErRen seats).
class TwoSeatData : public SeatData {
 public:
  int getPlayerCount() const override { return 2; }
  std::span<const int> getDirectionList() const override { return kDirections; }

 private:
  static constexpr std::array<int, 2> kDirections = {0, 2};
};

inline constexpr std::int64_t kUser = -1000;
inline constexpr std::int64_t kR1 = -1001;
inline constexpr std::int64_t kR2 = -1002;
inline constexpr std::int64_t kR3 = -1003;

// A K row with the given draw weights (best, good, normal, bad, random) and the four sections.
inline std::string kRow(std::initializer_list<int> weights = {0, 0, 0, 0, 100}, int notBeChowWin = 0,
                        const std::string& extra = "") {
  const auto* w = weights.begin();
  std::string row = "{\"k\":0,\"bestDrawWeight\":" + std::to_string(w[0]) +
                    ",\"goodDrawWeight\":" + std::to_string(w[1]) + ",\"normalDrawWeight\":" + std::to_string(w[2]) +
                    ",\"badDrawWeight\":" + std::to_string(w[3]) + ",\"randomDrawWeight\":" + std::to_string(w[4]) +
                    ",\"notBeChowWin\":" + std::to_string(notBeChowWin) +
                    ",\"evSectionList\":[{\"min\":60,\"max\":100000},{\"min\":30,\"max\":60},{\"min\":0,\"max\":30},"
                    "{\"min\":-100000,\"max\":0}]";
  if (!extra.empty()) row += "," + extra;
  return row + "}";
}

// A player-tiles entry's `znParams` of a level, with both draw rows.
inline std::string params(int level, const std::string& extra = "", const std::string& row = kRow()) {
  std::string p = "\"znParams\":{\"k\":0,\"level\":" + std::to_string(level) +
                  ",\"dealId\":0,\"normalKPlayer\":" + row + ",\"tingKPlayer\":" + row;
  if (!extra.empty()) p += "," + extra;
  return p + "}";
}

inline std::string hand(std::initializer_list<int> ids) {
  std::string text = "\"handList\":[";
  bool first = true;
  for (int id : ids) {
    text += (first ? "" : ",") + std::to_string(id);
    first = false;
  }
  return text + "]";
}

class ZnTableTest : public mj::test::SeatServicesFixture {
 protected:
  void SetUp() override {
    SeatServicesFixture::SetUp();
    aiModeSwitches() = AiModeSwitches{1, 1, 0};
    adapter_ = std::make_shared<zn_adapter>([] { return std::shared_ptr<GameState>(); }, [] { return kStartTime; });
    resetEngine();
  }
  void TearDown() override {
    ZnEngine::setShared(nullptr);
    setZnDebugForTests(true);
    setDebugZnStep(false);
    SeatServicesFixture::TearDown();
  }

  ZnEngine& engine() { return *engine_; }
  // A fresh engine (its tables are read again), installed as the facade's.
  void resetEngine(std::uint32_t seed = 11) {
    auto engine = std::make_unique<ZnEngine>(adapter_, seed);
    engine_ = engine.get();
    ZnEngine::setShared(std::move(engine));
  }
  void seed(std::uint32_t s) { engine_->seed(s); }

  // A local table of game type `wf` (a single-player room); the user is kUser.
  template <class T = SeatData>
  std::shared_ptr<T> table(int wf, const std::vector<mj::test::SeatSpec>& seats, const std::string& lastAction,
                           std::int64_t bid = kUser, int mode = kGameSingleMode) {
    auto seat = SeatData::createAs<T>(mj::test::seatTable(roomJson(mj::test::room(mode, wf)), bid, seats, lastAction));
    EXPECT_TRUE(seat) << "the test table does not validate";
    return seat;
  }

  // Takes tiles out of the wall, highest ids first and never one of `keep`, until it holds
  // `count` tiles.
  static void trimWall(SeatData& seat, int count, std::initializer_list<int> keep = {}) {
    for (int id = kMaxTileId; id >= 1 && seat.getRemainCount() > count; --id) {
      if (std::find(keep.begin(), keep.end(), id) != keep.end()) continue;
      while (seat.getRemainCount() > count && seat.removeRemainCard(id)) {}
    }
    ASSERT_EQ(seat.getRemainCount(), count);
  }
  // Takes every copy of the tiles out of the wall.
  static void takeFromWall(SeatData& seat, std::initializer_list<int> ids) {
    for (int id : ids) {
      while (seat.removeRemainCard(id)) {}
    }
  }

  SeatPlayerCardsData& player(SeatData& seat, std::int64_t uid) {
    auto p = seat.getPlayerCardsDataWithUid(uid);
    EXPECT_TRUE(p) << uid;
    return *p;
  }
  std::shared_ptr<data_zn> zn(SeatData& seat, std::int64_t uid) {
    auto d = util_zn_game::getZnData(engine(), seat, player(seat, uid));
    EXPECT_TRUE(d);
    return d;
  }
  std::optional<ZnOperate> decide(SeatData& seat, std::int64_t uid) {
    return zn(seat, uid)->getZnOperate(&seat, &player(seat, uid));
  }
  void setModule(std::string_view file, Value rows) {
    engine().config().setModule(kConfigFolderA, file, std::move(rows));
  }

  std::shared_ptr<zn_adapter> adapter_;
  ZnEngine* engine_ = nullptr;
};

// Lists of seat table actions.
inline std::string drawAction(std::int64_t uid, int tile, int number = 5) {
  return "{\"action\":2,\"uid\":" + std::to_string(uid) + ",\"cards\":[" + std::to_string(tile) +
         "],\"number\":" + std::to_string(number) + ",\"nextUids\":[" + std::to_string(uid) + "]}";
}
inline std::string discardAction(std::int64_t uid, int tile, std::initializer_list<std::int64_t> next, int number = 5) {
  std::string list;
  for (auto u : next) list += (list.empty() ? "" : ",") + std::to_string(u);
  return "{\"action\":4,\"uid\":" + std::to_string(uid) + ",\"cards\":[" + std::to_string(tile) +
         "],\"number\":" + std::to_string(number) + ",\"nextUids\":[" + list + "]}";
}

}  // namespace mj::zn::testing
