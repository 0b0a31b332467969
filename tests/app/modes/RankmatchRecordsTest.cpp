// The ranked-match records: round status from the clock, time stamps, the total ranking's
// span, award band cover, rank-list paging, rank texts and the models' halls.

#include <gtest/gtest.h>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/modes/ModesTestSupport.h"
#include "app/utils/RZTime.h"

namespace mj::modestest {
namespace {

// 2024-05-01 20:00:00 in UTC+8.
constexpr std::int64_t kMay1At20 = 1714564800;

class RankmatchRecordsTest : public ModesTest {
 protected:
  // Sets the fake device clock to t, then resets RZTime so that the records judge by the new time.
  // Call it before round(): a record's rank depends on the clock at the moment it is created.
  void at(std::int64_t t) {
    env_->deviceNow = t;
    RZTime::resetForTests();
  }
  // Mixes both key spellings, start_time and endTime, so each round built here also shows that
  // either style is read. The date is fixed to 2024-05-01 and the times may come with or without
  // seconds.
  std::shared_ptr<RankmatchRoundData> round(const std::string& start, const std::string& end, std::int64_t rank = 0,
                                            bool award = false) {
    Value t = Value::map({{"id", 7},
                          {"date", "2024-05-01"},
                          {"start_time", start},
                          {"endTime", end},
                          {"rank", rank},
                          {"hasAward", award}});
    return RankmatchRoundData::create(t);
  }
};

TEST_F(RankmatchRecordsTest, RoundStatusFollowsTheClock) {
  // One hour before the start. The record is given rank 5 but holds -1, because it is created
  // while the round has not begun.
  at(kMay1At20 - 3600);
  auto r = round("20:00", "21:00:00", 5);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rank, -1) << "not started: to be refreshed";
  EXPECT_EQ(r->getStatus(), RankmatchRoundNotStart);
  EXPECT_EQ(r->getStartTimestamp(), kMay1At20);
  EXPECT_EQ(r->getEndTimestamp(), kMay1At20 + 3600);
  at(kMay1At20);
  EXPECT_EQ(r->getStatus(), RankmatchRoundMatching) << "both ends inclusive";
  at(kMay1At20 + 3600);
  EXPECT_EQ(r->getStatus(), RankmatchRoundMatching);
  // One second past the inclusive end. r was created before the start and still holds rank -1,
  // hence the status without a rank.
  at(kMay1At20 + 3601);
  EXPECT_EQ(r->getStatus(), RankmatchRoundEndNotRank);
  EXPECT_TRUE(r->isFinished());
  // These rounds are created after the end, so they keep rank 3 and the award flag alone decides
  // between the two statuses.
  EXPECT_EQ(round("20:00", "21:00", 3, true)->getStatus(), RankmatchRoundEndRankAward);
  EXPECT_EQ(round("20:00", "21:00", 3, false)->getStatus(), RankmatchRoundEndRankNotAward);
  EXPECT_EQ(round("x", "21:00")->getStartTimestamp(), 0);
  EXPECT_TRUE(r->isToTheTime(std::nullopt, 10));
  EXPECT_FALSE(r->isToTheTime(std::nullopt, 0));
}

TEST_F(RankmatchRecordsTest, TheTotalRankingSpansItsRounds) {
  at(kMay1At20);
  auto total = RankmatchRoundData::create(Value::map({{"id", 1}, {"isTotal", true}}));
  // The rounds are deliberately out of order: the last one starts earliest (09:00) and the middle
  // one ends latest (15:00). The span must be 09:00 to 15:00, that is 11 and 5 hours before 20:00.
  // Taking the first start and the last end would give 10:00 to 12:00.
  total->updateTotalTime({round("10:00", "11:00"), round("14:00", "15:00"), round("09:00", "12:00")});
  EXPECT_EQ(total->getStartTimestamp(), kMay1At20 - 11 * 3600);
  EXPECT_EQ(total->getEndTimestamp(), kMay1At20 - 5 * 3600);
  total->updateTotalTime({});
  EXPECT_EQ(total->getEndTimestamp(), kMay1At20 - 5 * 3600) << "an empty list changes nothing";
}

TEST_F(RankmatchRecordsTest, AwardBandsCoverRanks) {
  auto bands = RankmatchRankConfigData::createList(
      json(R"([{"min":1,"max":1},{"min":2,"max":3},{"min":4,"max":10},{"min":11,"max":-1},"junk"])"));
  ASSERT_EQ(bands.size(), 4u) << "elements that are not tables are skipped";
  // Index of the first band that contains the rank, or -1 when none does.
  auto bandOf = [&](std::int64_t rank) -> int {
    for (std::size_t i = 0; i < bands.size(); ++i) {
      if (bands[i]->isContainRank(rank)) return static_cast<int>(i);
    }
    return -1;
  };
  EXPECT_EQ(bandOf(1), 0);
  EXPECT_EQ(bandOf(3), 1);
  EXPECT_EQ(bandOf(11), 3);
  EXPECT_EQ(bandOf(500), 3);
  EXPECT_EQ(bandOf(0), 3) << "an unranked player falls in the band open upward";
  // Closing the last band leaves rank 0 without a band, which shows that the open end (max -1) was
  // what took it in.
  bands[3]->max = 50;
  EXPECT_EQ(bandOf(0), -1);
  EXPECT_TRUE(RankmatchRankConfigData::create(json(R"({"min":-1,"max":-1})"))->isContainRank(12345));
}

TEST_F(RankmatchRecordsTest, RankListsPageOnlyInOrder) {
  RankmatchRankUIData list;
  EXPECT_EQ(list.getNextRank(), 1);
  // Builds ten rows with the ranks from to from + 9, so page(1) ends at 10 and the list then asks
  // for 11.
  auto page = [](std::int64_t from) {
    Value rows = Value::list();
    for (std::int64_t r = from; r < from + 10; ++r) rows.push(Value::map({{"rank", r}, {"uid", r}}));
    return RankmatchRankData::createList(rows);
  };
  EXPECT_TRUE(list.addRankDataArr(page(1)));
  EXPECT_EQ(list.getNextRank(), 11);
  EXPECT_FALSE(list.addRankDataArr(page(21))) << "a page that does not follow on is dropped";
  EXPECT_FALSE(list.addRankDataArr(page(1))) << "a late duplicate too";
  EXPECT_EQ(list.getRankDataArr().size(), 10u);
  // Once nothing more is to come the next rank is 1 again, not 11, although the ten rows were
  // loaded.
  list.setHasMore(false);
  EXPECT_EQ(list.getNextRank(), 1);
}

TEST_F(RankmatchRecordsTest, RowsAndModels) {
  auto row = [](std::int64_t rank) { return RankmatchRankData::create(Value::map({{"rank", rank}})); };
  EXPECT_EQ(row(0)->getRankString(1), "未上榜");
  // The scale is written with six decimals, so 0.5 becomes 0.500000. Rank 2 gets a picture, while
  // rank 17 below is plain digits.
  EXPECT_EQ(row(2)->getRankString(0.5), "<img src='#public_icon_rank_2.png' scale=0.500000 />");
  EXPECT_EQ(row(17)->getRankString(1), "17");
  EXPECT_EQ(RankmatchRankData::create(json(R"({"sex":1})"))->getSexFlag(), "#public_icon_sex_1.png");

  auto model = RankmatchModelData::create(json(R"({"id":3,"type":9,"hallIds":[903,206,203]})"));
  ASSERT_TRUE(model);
  // The type 9 in the JSON is not kept.
  EXPECT_EQ(model->type, kRankMatchType);
  EXPECT_TRUE(model->containHallId(203));
  // The ids are tried in their given order: 903 is passed over and 206 wins over 203.
  EXPECT_EQ(model->getEnterHallId(), 206) << "903 is not a shown online hall";
  EXPECT_EQ(model->getFirstHallName(), halls().getHallWithId(206)->name);
  auto none = RankmatchModelData::create(json(R"({"id":4,"hallIds":[903]})"));
  EXPECT_EQ(none->getEnterHallId(), 0);
  EXPECT_FALSE(none->getFirstHallName());
  EXPECT_FALSE(RankmatchModelData::create(Value(5)));
}

TEST_F(RankmatchRecordsTest, TheDefaultRoundIsTheFirstRunningOrComing) {
  // The clock stands at 20:30: the first round is over, the second is running and the third starts
  // at 22:00.
  at(kMay1At20 + 30 * 60);
  auto done = round("10:00", "11:00");
  auto running = round("20:00", "21:00");
  auto coming = round("22:00", "23:00");
  EXPECT_EQ(RankmatchUtils::findDefaultSelectedRoundData({done, running, coming}), running);
  EXPECT_EQ(RankmatchUtils::findDefaultSelectedRoundData({done, coming}), coming);
  // With nothing running or coming, a finished round is still selected. Only an empty list gives
  // null.
  EXPECT_EQ(RankmatchUtils::findDefaultSelectedRoundData({done}), done);
  EXPECT_EQ(RankmatchUtils::findDefaultSelectedRoundData({}), nullptr);
}

TEST_F(RankmatchRecordsTest, TheEventsShowWindow) {
  at(kMay1At20);
  // The start is a bare date and the end a full date and time, again in both key styles. The end
  // second itself still counts as shown, the next one does not.
  auto info =
      RankmatchInfoData::create(json(R"({"id":9,"show_start_time":"2024-05-01","showEndTime":"2024-05-01 20:00:00"})"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id, 9);
  EXPECT_TRUE(info->isNeedShow());
  at(kMay1At20 + 1);
  EXPECT_FALSE(info->isNeedShow());
}

}  // namespace
}  // namespace mj::modestest
