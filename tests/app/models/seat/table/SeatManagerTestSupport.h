#pragma once
// Fixtures of the table-manager tests: the table services of SeatTableTestSupport.h plus the
// manager's own (catalogue, stores, game managers, screens, statistics, a recording sender),
// a manager made fresh for each test, and a scripted table driver that answers every player
// the last action names with the plain computer player, the way the computer players will.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/UserData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatPlainPlayer.h"
#include "app/models/seat/SeatWeakGameFile.h"
#include "app/models/seat/table/SeatTableTestSupport.h"
#include "app/network/RequestBase.h"
#include "support/BusRecorder.h"

namespace mj::test {

using testing::BusRecorder;

class SeatManagerFixture : public SeatServicesFixture {
 protected:
  static constexpr std::int64_t kOwnUid = 1000007;

  void SetUp() override {
    SeatServicesFixture::SetUp();
    SeatData::resetRobotMemory();
    UserData::Services u;
    u.loggedInUid = [] { return kOwnUid; };
    UserData::setServices(std::move(u));
    store_["uid"] = Value(kOwnUid);
    SeatManagerServices m;
    m.sendGameServer = [this](const std::shared_ptr<RequestBase>& r, std::string& refusal) {
      if (!sendWorks_) {
        refusal = "网络未连接无法请求";
        return false;
      }
      sent_.push_back(r);
      return true;
    };
    m.hallIsSingle = [this](std::int64_t hall) -> std::optional<bool> {
      for (const auto& r : rooms_) {
        if (r.hallId == hall) return r.isSingle;
      }
      return std::nullopt;
    };
    m.roomWithRoomId = [this](std::int64_t roomId) -> std::optional<excel::RoomRow> {
      for (const auto& r : rooms_) {
        if (r.roomId == roomId) return r;
      }
      return std::nullopt;
    };
    m.saveWeakGame = [this](const std::optional<Value>& t) {
      weakSaves_.push_back(t.value_or(Value()));
      if (keepInSeatFile_) saveWeakGameToSeatFile(t);
    };
    m.requestUserInfo = [this](std::int64_t uid) { userInfoAsked_.push_back(uid); };
    m.isTableScreen = [this] { return onTableScreen_; };
    m.enterOnlineTable = [this] { ++enteredTable_; };
    m.showRestoreLoading = [this] { ++loadingShown_; };
    m.hideLoading = [this] { ++loadingHidden_; };
    m.stopGameAi = [this] { ++aiStopped_; };
    m.reportSeatRestore = [this](const std::string& a, const std::string& b) {
      restoreReports_.push_back(a + "|" + b);
    };
    m.storeValue = [this](std::string_view key, const Value& def) {
      auto it = store_.find(std::string(key));
      return it == store_.end() ? def : it->second;
    };
    m.setStoreValue = [this](std::string_view key, Value v) { store_[std::string(key)] = std::move(v); };
    m.recommendDiscardOpen = [this] { return recommendOpen_; };
    m.daysOfRegisterAfter = [this] { return registerDay_; };
    extendManager(m);
    setSeatManagerServices(std::move(m));
    manager_ = std::make_shared<SeatManager>();
    manager_->init();
    manager_->initPublishListener();
  }

  void TearDown() override {
    if (manager_) manager_->clear();
    manager_.reset();
    resetSeatManagerServices();
    UserData::setServices({});
    for (int gameType : registeredClasses_) registerSeatDataClass(gameType, nullptr);
    SeatData::resetRobotMemory();
    SeatServicesFixture::TearDown();
  }

  void extend(SeatServices& s) override {
    s.random = [this]() -> excel::Random& { return rng_; };
    s.aiActionWithUid = [this](SeatData& seat, std::int64_t uid) {
      return SeatPlainPlayer::nextAction(seat, uid, plain_);
    };
    extendSeat(s);
  }
  virtual void extendSeat(SeatServices&) {}
  virtual void extendManager(SeatManagerServices&) {}

  // Tables of a game type are paying tables for these tests (the variants' settlements come
  // later).
  void usePayingTables(int gameType) {
    registerSeatDataClass(gameType, [] { return std::make_shared<PayingSeatData>(); });
    registeredClasses_.push_back(gameType);
  }

  // The room being joined: the user and three offline robots.
  SeatGameRoomData joining(const excel::RoomRow& r, std::vector<std::int64_t> uids = {-1000, -1001, -1002, -1003}) {
    SeatGameRoomData g;
    g.room = r;
    for (std::int64_t uid : uids) {
      g.players.push_back(json("{\"uid\":" + std::to_string(uid) + ",\"nickname\":\"p" + std::to_string(uid) +
                               "\",\"gold\":5000,\"isRobot\":" + (uid == -1000 ? "false" : "true") + "}"));
    }
    return g;
  }

  // A fresh manager, as after a restart of the app.
  void newManager() {
    manager_->clear();
    manager_ = std::make_shared<SeatManager>();
    manager_->init();
    manager_->initPublishListener();
  }

  // Runs the step timer until the manager has no action in hand (200 ticks at most).
  void settle() {
    steps_.until([this] { return !manager_->getIsActioning() && manager_->getTmpActionDataArr().empty(); }, 200);
  }

  // Answers the last action for every player it names (the computer players' part), until one
  // request gets an action applied. False when nobody had anything to do.
  bool answerLastAction() {
    auto seat = manager_->getSeatData();
    if (!seat || !seat->getLastActionData()) return false;
    const auto next = seat->getLastActionData()->getNextUids();
    const std::int64_t number = manager_->getNumber() + 1;
    bool asked = false;
    for (std::int64_t uid : next) {
      auto action = SeatPlainPlayer::nextAction(*seat, uid, plain_);
      if (!action) continue;
      asked = true;
      manager_->requestAction(action, number);
      if (manager_->getIsActioning() || manager_->getNumber() >= number) break;
    }
    return asked;
  }

  // Plays the current table to its end (or `maxActions` more actions); the applied numbers.
  std::vector<std::int64_t> playOn(int maxActions = 400) {
    std::vector<std::int64_t> numbers;
    for (int i = 0; i < maxActions; ++i) {
      settle();
      auto seat = manager_->getSeatData();
      if (!seat || !seat->getIsPlaying()) break;
      const std::int64_t before = manager_->getNumber();
      if (!answerLastAction()) break;
      settle();
      if (manager_->getNumber() == before) break;
      numbers.push_back(manager_->getNumber());
    }
    return numbers;
  }

  std::shared_ptr<SeatManager> manager_;
  excel::Random rng_{20240601};
  SeatPlainPlayerOptions plain_{};
  std::map<std::string, Value> store_;
  std::vector<std::shared_ptr<RequestBase>> sent_;
  bool sendWorks_ = true;
  std::vector<Value> weakSaves_;
  bool keepInSeatFile_ = false;
  std::vector<std::int64_t> userInfoAsked_;
  bool onTableScreen_ = true;
  int enteredTable_ = 0;
  int loadingShown_ = 0;
  int loadingHidden_ = 0;
  int aiStopped_ = 0;
  std::vector<std::string> restoreReports_;
  bool recommendOpen_ = false;
  std::optional<std::int64_t> registerDay_;
  std::vector<int> registeredClasses_;
};

}  // namespace mj::test
