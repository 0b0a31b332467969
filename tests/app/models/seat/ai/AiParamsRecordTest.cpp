// A player's engine parameter record as the reports read it: lent while the smart engine plays,
// the copy of aiParamsDataWithUid otherwise, and in both cases the same record that seam answers.

#include <gtest/gtest.h>

#include "OldDecisionTestSupport.h"

namespace mj {
namespace {

using namespace olddec::testing;

const std::string kSmartParams = "\"znParams\":{\"level\":5,\"dealId\":31,\"zhuojiPro\":40,\"isZhuoji\":true}";

class AiParamsRecordTest : public OldDecisionTest {
 protected:
  // The player has only the smart engine's record, the first robot both, the second only the
  // older engine's, the third neither.
  SeatData::Ptr fourSeats() {
    return table({{kUser, 0, hand({1, 2, 3}) + "," + kSmartParams},
                  {kR1, 0, robot(hand({4, 5, 6}) + "," + aiParams(3, kRow(3)) + "," + kSmartParams)},
                  {kR2, 0, robot(hand({7, 8, 9}) + "," + aiParams(2, kRow(2)))},
                  {kR3, 0, robot(hand({11, 12, 13}))}},
                 drawAction(kUser, 14));
  }

  // Every seated uid and one that is not seated: the record read equals the seam's answer.
  static void expectSameAsTheSeam(SeatData& seat) {
    for (std::int64_t uid : {kUser, kR1, kR2, kR3, std::int64_t{4242}}) {
      SCOPED_TRACE(uid);
      const AiParamsRecord record(seat, uid);
      const std::optional<Value> copy = seat.getAiParamsDataWithUid(uid);
      ASSERT_EQ(record.get() != nullptr, copy.has_value());
      if (copy) {
        EXPECT_EQ(*record.get(), *copy);
      }
    }
  }
};

TEST_F(AiParamsRecordTest, UnderTheSmartEngineTheTilesRecordsOwnParametersAreLent) {
  aiModeSwitches().kAiMode3 = 1;
  auto seat = fourSeats();
  ASSERT_TRUE(seat);
  expectSameAsTheSeam(*seat);

  const AiParamsRecord own(*seat, kUser);
  EXPECT_EQ(own.get(), &seat->getPlayerCardsDataWithUid(kUser)->getZnParams()) << "lent, not copied";
  ASSERT_TRUE(own.get());
  EXPECT_EQ((*own.get())["level"].asInt(), 5);
  EXPECT_EQ((*own.get())["dealId"].asInt(), 31);
  EXPECT_EQ(AiParamsRecord(*seat, 4242).get(), nullptr) << "nobody sits there";
}

TEST_F(AiParamsRecordTest, UnderTheOlderEngineTheRecordIsTheInstalledSeamsCopy) {
  aiModeSwitches().kAiMode3 = 0;
  installOlderDecisionEngine();
  auto seat = fourSeats();
  ASSERT_TRUE(seat);
  expectSameAsTheSeam(*seat);

  const AiParamsRecord robotOne(*seat, kR1);
  ASSERT_TRUE(robotOne.get());
  EXPECT_NE(robotOne.get(), &seat->getPlayerCardsDataWithUid(kR1)->getAiParams()) << "the seam's copy";
  EXPECT_EQ((*robotOne.get())["level"].asInt(), 3) << "the older engine's record, not the smart one";
  EXPECT_EQ(AiParamsRecord(*seat, kR3).get(), nullptr) << "the older engine finds no parameters";
}

TEST_F(AiParamsRecordTest, WithTheOlderEngineInstalledTheSmartEngineStillLendsItsOwnRecord) {
  installOlderDecisionEngine();
  aiModeSwitches().kAiMode3 = 1;
  auto seat = fourSeats();
  ASSERT_TRUE(seat);
  expectSameAsTheSeam(*seat);
  EXPECT_EQ(AiParamsRecord(*seat, kR1).get(), &seat->getPlayerCardsDataWithUid(kR1)->getZnParams());
  const AiParamsRecord olderOnly(*seat, kR2);
  EXPECT_FALSE(olderOnly.get() && olderOnly.get()->isMap()) << "the older engine's record is not the smart one";
}

TEST_F(AiParamsRecordTest, AnInstalledLenderAnswersAndWithoutALoanTheCopyIsRead) {
  aiModeSwitches().kAiMode3 = 1;
  const Value lent = Value::map({{"level", 9}});
  SeatServices s = seatServices();
  s.aiParamsRecordWithUid = [&lent](SeatData&, std::int64_t uid) { return uid == kR1 ? &lent : nullptr; };
  s.aiParamsDataWithUid = [](SeatData&, std::int64_t uid) -> std::optional<Value> {
    if (uid == kR3) return std::nullopt;
    return Value::map({{"level", 7}});
  };
  setSeatServices(std::move(s));
  auto seat = fourSeats();
  ASSERT_TRUE(seat);

  EXPECT_EQ(AiParamsRecord(*seat, kR1).get(), &lent);
  const AiParamsRecord copied(*seat, kR2);
  ASSERT_TRUE(copied.get());
  EXPECT_EQ((*copied.get())["level"].asInt(), 7);
  EXPECT_EQ(AiParamsRecord(*seat, kR3).get(), nullptr);
}

}  // namespace
}  // namespace mj
