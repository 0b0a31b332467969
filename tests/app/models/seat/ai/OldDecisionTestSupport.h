#pragma once
// Tables for the older decision engine's tests: the table services of the table-model tests, a
// seeded generator shared by the decisions and the deal, recorded toasts, seat tables written
// as JSON, K rows of a level, and a wall trimmed to a wanted size.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/ai/AiData.h"
#include "app/models/seat/ai/AiDataLevels.h"
#include "app/models/seat/ai/SeatZnOldAdapter.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj::olddec::testing {

inline constexpr std::int64_t kUser = -1000;
inline constexpr std::int64_t kR1 = -1001;
inline constexpr std::int64_t kR2 = -1002;
inline constexpr std::int64_t kR3 = -1003;

inline std::string hand(std::initializer_list<int> ids) {
  std::string text = "\"handList\":[";
  bool first = true;
  for (int id : ids) {
    text += (first ? "" : ",") + std::to_string(id);
    first = false;
  }
  return text + "]";
}

inline std::string robot(const std::string& fields) { return "\"isRobot\":true," + fields; }

// A K row in table form: level, draw weights (best, good, normal, bad, random) and extras.
inline std::string kRow(int level, std::initializer_list<int> weights = {0, 0, 0, 0, 100},
                        const std::string& extra = "") {
  const auto* w = weights.begin();
  std::string row = "{\"k\":0,\"aiLevel\":" + std::to_string(level) + ",\"bestDrawWeight\":" + std::to_string(w[0]) +
                    ",\"goodDrawWeight\":" + std::to_string(w[1]) + ",\"normalDrawWeight\":" + std::to_string(w[2]) +
                    ",\"badDrawWeight\":" + std::to_string(w[3]) + ",\"randomDrawWeight\":" + std::to_string(w[4]);
  if (!extra.empty()) row += "," + extra;
  return row + "}";
}

// A K row object of a level.
inline KParamsData row(int level, std::initializer_list<int> weights = {0, 0, 0, 0, 100},
                       const std::string& extra = "") {
  auto r = KParamsData::create(mj::test::json(kRow(level, weights, extra)));
  EXPECT_TRUE(r);
  return r.value_or(KParamsData{});
}

// A player-tiles entry's `aiParams` with the same row before and after ready.
inline std::string aiParams(int level, const std::string& rowText, const std::string& extra = "") {
  std::string p = "\"aiParams\":{\"k\":0,\"level\":" + std::to_string(level) + ",\"beforeTing\":" + rowText +
                  ",\"afterTing\":" + rowText;
  if (!extra.empty()) p += "," + extra;
  return p + "}";
}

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

// A table whose players win more than once (the RaVarav family's rule).
class WinMoreSeatData : public SeatData {
 public:
  bool getEnableWinMore() const override { return true; }
};

// A GuiYang table (its chicken bonuses).
class GuiYangSeatData : public SeatData {
 public:
  bool getIsGuiYangZhuoJiGame() const override { return true; }
};

class OldDecisionTest : public mj::test::SeatServicesFixture {
 protected:
  void extend(SeatServices& s) override {
    s.random = [this]() -> excel::Random& { return rng_; };
    s.qysCount = [this](int, std::int64_t, bool) { return qys_; };
    s.qdzCount = [this](int, std::int64_t) { return qdz_; };
    s.pphCount = [this](int, std::int64_t) { return pph_; };
  }
  void SetUp() override {
    SeatServicesFixture::SetUp();
    aiModeSwitches() = AiModeSwitches{1, 0, 0};
    OldDecisionServices d;
    d.random = [this]() -> excel::Random& { return rng_; };
    d.showDrawLevelToast = [this] { return toastsOn_; };
    d.showDiscardLevelToast = [this] { return toastsOn_; };
    d.toast = [this](const std::string& text, double seconds) { toasts_.push_back({text, seconds}); };
    d.hallCardListWithLevel = [this](std::span<const int> list, int level) {
      hallSliceLevels_.push_back(level);
      // The hall's weights in these tests: the top entry is level 1, the rest level 4.
      if (list.empty()) return list;
      return level == 1 ? list.first(1) : list.subspan(1);
    };
    setOldDecisionServices(std::move(d));
  }
  void TearDown() override {
    resetOldDecisionServices();
    resetOldAdapterServices();
    SeatServicesFixture::TearDown();
  }

  template <class T = SeatData>
  std::shared_ptr<T> table(const std::vector<mj::test::SeatSpec>& seats, const std::string& lastAction,
                           int gameType = 2, std::int64_t bid = kUser, const std::string& extra = "",
                           int mode = kGameSingleMode) {
    auto seat = SeatData::createAs<T>(
        mj::test::seatTable(roomJson(mj::test::room(mode, gameType)), bid, seats, lastAction, extra));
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
  static void takeFromWall(SeatData& seat, std::initializer_list<int> ids) {
    for (int id : ids) {
      while (seat.removeRemainCard(id)) {}
    }
  }
  // Leaves in the wall exactly the given copies of the given ids, nothing else.
  static void leaveInWall(SeatData& seat, std::initializer_list<std::pair<int, int>> copies) {
    for (int id = 1; id <= kMaxTileId; ++id) {
      int keep = 0;
      for (const auto& [k, n] : copies) {
        if (k == id) keep = n;
      }
      while (seat.getRemainCountWithCardId(id) > keep && seat.removeRemainCard(id)) {}
      EXPECT_EQ(seat.getRemainCountWithCardId(id), keep) << id;
    }
  }
  static SeatPlayerCardsData::Ptr player(SeatData& seat, std::int64_t uid) {
    auto p = seat.getPlayerCardsDataWithUid(uid);
    EXPECT_TRUE(p) << uid;
    return p;
  }

  struct Toast {
    std::string text;
    double seconds = 0;
  };
  excel::Random rng_{12345};
  std::optional<int> qys_{};
  std::optional<int> qdz_{};
  std::optional<int> pph_{};
  bool toastsOn_ = false;
  std::vector<Toast> toasts_;
  std::vector<int> hallSliceLevels_;
};

}  // namespace mj::olddec::testing
