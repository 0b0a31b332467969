#pragma once
// Fixtures of the computer-player tests: the table manager's fixture with no engine installed
// (so the moves come from the plain engine behind the seam, as at start-up), the computer
// players' services bound to the fixture's manual step timer, seeded generator and manager, a
// processor clock the test sets, and a driver of its own (not the registry's).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/models/seat/ai/AiChatManager.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/models/seat/ai/ComputerMoves.h"
#include "app/models/seat/table/SeatManagerTestSupport.h"

namespace mj::test {

class ComputerPlayersFixture : public SeatManagerFixture {
 protected:
  void SetUp() override {
    SeatManagerFixture::SetUp();
    AiServices a;
    a.seatManager = [this] { return manager_; };
    a.isLogin = [this] { return loggedIn_; };
    a.addBean = [this](std::int64_t amount, std::int64_t uid) { beans_.push_back({uid, amount}); };
    a.reportFailure = [this](const std::string& text) { failures_.push_back(text); };
    a.processorSeconds = [this] { return processorSeconds_; };
    a.debugZnStep = [] { return false; };
    a.debugDelayTime = [] { return std::optional<double>(); };
    a.showToast = [this](std::string_view text, double) { toasts_.emplace_back(text); };
    extendAi(a);
    setAiServices(std::move(a));
    ai_ = std::make_shared<AiManager>();
    ai_->init();
  }

  void TearDown() override {
    if (ai_) ai_->clear();
    ai_.reset();
    gMgr().clearManager(AiManager::kModulePath);
    gMgr().clearManager(AiChatManager::kModulePath);
    resetAiServices();
    SeatManagerFixture::TearDown();
  }

  // No engine: the table's seam answers nothing until installComputerPlayers puts the plain
  // moves behind it, or a test installs its own.
  void extendSeat(SeatServices& s) override {
    s.aiActionWithUid = [](SeatData& seat, std::int64_t uid) { return plainComputerMove(seat, uid); };
  }
  virtual void extendAi(AiServices&) {}

  // Runs the step timer `seconds` long.
  void runFor(double seconds) { steps_.run(static_cast<int>(seconds / SeatData::kStepInterval + 0.5)); }

  // Runs the step timer until the table ends (or `maxSeconds` pass); the seconds it ran.
  double runToEnd(double maxSeconds = 3600) {
    double t = 0;
    for (; t < maxSeconds; t += SeatData::kStepInterval) {
      auto seat = manager_->getSeatData();
      if (!seat || !seat->getIsPlaying()) break;
      tick();
    }
    return t;
  }

  // A fresh deal at a table of `room`, made current: `banker` holds fourteen tiles and discards
  // first; uids below 1000000 are robots (but the offline user's); `extra` adds fields to a player's tiles entry.
  template <class Table = SeatData>
  SeatData::Ptr freshDeal(const excel::RoomRow& room, const std::vector<std::int64_t>& uids, std::int64_t banker,
                          int status = kSeatPlaying, const std::map<std::int64_t, std::string>& extra = {}) {
    const char* thirteen[] = {
        R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,30])", R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,31])",
        R"("handList":[1,2,3,4,6,7,11,12,13,20,21,22,32])", R"("handList":[2,3,4,6,7,8,14,15,16,23,24,25,33])"};
    std::vector<SeatSpec> seats;
    for (std::size_t i = 0; i < uids.size() && i < 4; ++i) {
      std::string cards = uids[i] == banker ? R"("handList":[1,2,3,5,6,7,11,12,13,20,21,22,28,29])" : thirteen[i];
      if (uids[i] < 1000000 && uids[i] != kSelfRobotId) cards += R"(,"isRobot":true)";
      if (auto it = extra.find(uids[i]); it != extra.end()) cards += "," + it->second;
      seats.push_back({uids[i], 0, cards});
    }
    Value t = seatTable(roomJson(room), banker, seats,
                        "{\"action\":1,\"number\":1,\"nextUids\":[" + std::to_string(banker) + "]}");
    t.set("status", status);
    SeatData::Ptr seat;
    if constexpr (std::is_same_v<Table, SeatData>) {
      seat = SeatData::create(t);
    } else {
      seat = SeatData::createAs<Table>(t);
    }
    EXPECT_TRUE(seat);
    manager_->setRoomData(room);
    manager_->setSeatData(seat);
    return seat;
  }

  std::shared_ptr<AiManager> ai_;
  bool loggedIn_ = true;
  double processorSeconds_ = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> beans_;
  std::vector<std::string> failures_;
  std::vector<std::string> toasts_;
};

}  // namespace mj::test
