// The stored gold of an offline player, asked of the seat services without the whole player
// table: by default it is read from whatever table is installed.

#include <gtest/gtest.h>

#include "app/models/seat/SeatServices.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;

class SeatServicesGoldTest : public test::SeatServicesFixture {
 protected:
  void extend(SeatServices& s) override {
    s.singleGamePlayerTable = [](std::int64_t uid) -> std::optional<Value> {
      if (uid == -1001) return json(R"({"uid":-1001,"gold":4321})");
      if (uid == -1002) return json(R"({"uid":-1002})");
      return std::nullopt;
    };
  }
};

TEST_F(SeatServicesGoldTest, TheDefaultReadsTheInstalledTable) {
  const SeatServices& s = seatServices();
  EXPECT_EQ(s.singleGamePlayerGold(-1001), std::optional<std::int64_t>(4321));
  EXPECT_EQ(s.singleGamePlayerGold(-1002), std::optional<std::int64_t>(0)) << "a table without gold holds 0";
  EXPECT_EQ(s.singleGamePlayerGold(-1003), std::nullopt);
}

}  // namespace
}  // namespace mj
