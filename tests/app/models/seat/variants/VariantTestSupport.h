#pragma once
// Fixtures of the variant tests: the table model's test services plus the variant services
// (recorded early settles and statistics, a fixed user level), rooms with a chosen base, the
// registered variant factories, and a driver that settles requests as the seat manager does
// (the request's check, the other claimants' passes, the claim, the stepped application).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/UserData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/VariantTables.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj::test {

inline excel::RoomRow roomWithBase(int mode, int gameType, std::int64_t base, std::int64_t min = 0) {
  excel::RoomRow r = room(mode, gameType, min);
  r.base = base;
  return r;
}

class VariantFixture : public SeatServicesFixture {
 protected:
  void SetUp() override {
    SeatServicesFixture::SetUp();
    registerVariantTables();
    VariantServices v;
    v.requestUserSettle = [this](const Value& request) { userSettles_.push_back(request); };
    v.reportRealTimeSettle = [this](const SeatData&, const RaVaravRealTimeSettleData& payment) {
      reportedPayments_.push_back(payment.toTable());
    };
    v.reportLocalSettle = [this](const SeatData&) { ++reportedLocalSettles_; };
    v.isRestoringForWeakGame = [this] { return restoring_; };
    v.ownMaxLevel = [this] { return ownMaxLevel_; };
    extendVariant(v);
    setVariantServices(std::move(v));
  }
  void TearDown() override {
    resetVariantServices();
    UserData::setServices({});
    SeatServicesFixture::TearDown();
  }
  virtual void extendVariant(VariantServices&) {}
  // The debug settings of the player store are the test's; a fixture adds its table services in
  // extendSeat.
  void extend(SeatServices& s) final {
    s.debugValue = [this](const std::string& key) {
      auto it = debugSettings_.find(key);
      return it == debugSettings_.end() ? Value() : it->second;
    };
    extendSeat(s);
  }
  virtual void extendSeat(SeatServices&) {}

  void loggedIn(std::int64_t uid) {
    UserData::Services s;
    s.loggedInUid = [uid] { return uid; };
    UserData::setServices(std::move(s));
  }

  // A table of the game type's registered class.
  template <class T>
  std::shared_ptr<T> tableOf(int gameType, const Value& seatTable) {
    return std::dynamic_pointer_cast<T>(createSeatDataForGameType(gameType, seatTable));
  }

  // Settles `request` as the seat manager does: its check, a pass from every other player who
  // has a claim open, the claim, and the stepped application of the decided action.
  bool play(SeatData& seat, SeatActionData::Ptr request) {
    if (!request) {
      ADD_FAILURE() << "no request";
      return false;
    }
    const auto& last = seat.getLastActionData();
    const std::int64_t number = (last ? last->getNumber() : 0) + 1;
    seat.willRequestAction(request.get(), number);
    if (last) {
      for (std::int64_t uid : last->getNextUids()) {
        if (uid == request->getUid()) continue;
        auto other = seat.getPlayerCardsDataWithUid(uid);
        if (other && other->getNeedSendPass() && !other->getTmpChangeActionData()) {
          seat.competeAction(SeatActionData::createWillPass(seat, uid));
        }
      }
    }
    auto answer = seat.competeAction(request);
    if (!answer) {
      ADD_FAILURE() << "undecided: " << request->tostring();
      return false;
    }
    const StepResult r = stepAction(*this, seat, answer);
    EXPECT_TRUE(r.applied) << answer->tostring();
    return r.applied;
  }
  bool play(SeatData& seat, std::int64_t uid, MjAction code, std::optional<int> tileId = std::nullopt,
            std::optional<PairData> pair = std::nullopt) {
    std::optional<CardData> t;
    if (tileId) t = CardData::create(*tileId);
    return play(seat, SeatActionData::createWillAction(&seat, uid, toInt(code), t, pair));
  }

  std::vector<Value> userSettles_;
  std::vector<Value> reportedPayments_;
  int reportedLocalSettles_ = 0;
  bool restoring_ = false;
  std::optional<std::int64_t> ownMaxLevel_ = 48;
  std::map<std::string, Value> debugSettings_;
};

}  // namespace mj::test
