// A player's engine parameter record as the reports read it: lent while the smart engine plays,
// the copy of aiParamsDataWithUid otherwise, and in both cases with the fields the reports print
// as that seam answers them (the seam maps the smart engine's record to the older engine's form,
// whose other fields have other names).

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

  // Every seated uid and one that is not seated: the fields the reports print are the seam's.
  static void expectSameAsTheSeam(SeatData& seat) {
    for (std::int64_t uid : {kUser, kR1, kR2, kR3, std::int64_t{4242}}) {
      SCOPED_TRACE(uid);
      const AiParamsRecord record(seat, uid);
      const std::optional<Value> copy = seat.getAiParamsDataWithUid(uid);
      ASSERT_EQ(record.get() != nullptr, copy.has_value());
      if (!copy) continue;
      for (const char* field : {"level", "dealId", "dealCount", "dealControlType", "zhuojiPro", "isZhuoji"}) {
        EXPECT_EQ((*record.get())[field], (*copy)[field]) << field;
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

TEST_F(AiParamsRecordTest, UnderTheSmartEngineTheSeamAnswersTheOlderEnginesForm) {
  // What the AI parameter panel reads: the two K rows as beforeTing / afterTing and the robot's
  // draw chances as bestDrawPro / bestDrawWinPro.
  aiModeSwitches().kAiMode3 = 1;
  const std::string params =
      "\"znParams\":{\"k\":3,\"level\":2,\"robotDrawPro\":30,\"robotDrawWinPro\":12,"
      "\"normalKPlayer\":{\"bestDrawWeight\":40,\"doublePro\":15},\"tingKPlayer\":{\"bestDrawWeight\":7}}";
  auto seat =
      table({{kUser, 0, hand({1, 2, 3}) + "," + params}, {kR1, 0, robot(hand({4, 5, 6}))}}, drawAction(kUser, 14));
  ASSERT_TRUE(seat);
  const std::optional<Value> answer = seat->getAiParamsDataWithUid(kUser);
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)["beforeTing"]["bestDrawWeight"], Value(40));
  EXPECT_EQ((*answer)["beforeTing"]["doublePro"], Value(15));
  EXPECT_EQ((*answer)["afterTing"]["bestDrawWeight"], Value(7));
  EXPECT_EQ((*answer)["bestDrawPro"], Value(30));
  EXPECT_EQ((*answer)["bestDrawWinPro"], Value(12));
  EXPECT_EQ((*answer)["k"], Value(3));
  EXPECT_EQ((*answer)["level"], Value(2));
  EXPECT_FALSE(answer->has("normalKPlayer")) << "not the engine's own record";
  EXPECT_FALSE(answer->has("robotDrawPro"));
  EXPECT_FALSE(seat->getAiParamsDataWithUid(4242)) << "nobody sits there";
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
