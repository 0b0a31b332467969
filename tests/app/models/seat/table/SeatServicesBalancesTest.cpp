// The balances a seat stores after a payment, given to the seat services as numbers: by default
// they reach whatever record keeper is installed as the {uid: {gold, wins, curWins}} record.

#include <gtest/gtest.h>

#include <vector>

#include "app/models/seat/SeatServices.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;

class SeatServicesBalancesTest : public test::SeatServicesFixture {
 protected:
  void extend(SeatServices& s) override {
    s.setBeanWithDict = [this](const Value& beans) { saved_.push_back(beans); };
  }
  std::vector<Value> saved_;
};

TEST_F(SeatServicesBalancesTest, TheDefaultGivesTheInstalledKeeperOneRecordOfThemAll) {
  const RobotBalance balances[] = {{-1000, 700, 3, 2}, {-1001, 0, 0, 0}, {-1012, 55, 1, 1}};
  seatServices().storeBalances(balances);
  ASSERT_EQ(saved_.size(), 1u);
  EXPECT_EQ(saved_[0], json(R"({"-1000":{"gold":700,"wins":3,"curWins":2},"-1001":{"gold":0,"wins":0,"curWins":0},
                                "-1012":{"gold":55,"wins":1,"curWins":1}})"));
}

}  // namespace
}  // namespace mj
