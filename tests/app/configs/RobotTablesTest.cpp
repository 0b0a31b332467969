/*
 * Checks the tables that drive robot players: who they are, which room seats them, how long they
 * wait, how they answer when broke and what they say in chat. The tables depend on one another
 * through robot ids, so the seat test looks its robots up in the profile table. Tests that draw
 * random values use a fixed seed, which makes a failure repeatable, and they check limits or
 * shares rather than a sequence of draws. Delays are compared in whole hundredths of a second,
 * because that is the step in which they are drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/configs/fromExcel/RobotTables.h"

namespace mj::excel {
namespace {

// Counts the characters of a UTF-8 text by skipping continuation bytes, those whose top two bits
// are 10. "香港" has six bytes and counts as 2, so the nickname limits below are limits on
// characters, not on bytes. The text is assumed to be valid UTF-8.
std::size_t codePoints(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

TEST(SingleRobotInfoTable, ProfilesOfTheEighteenRobots) {
  const auto info = SingleRobotInfoTable::load();
  ASSERT_TRUE(info.problems().empty());
  ASSERT_EQ(info.rows().size(), 18u);
  const std::map<std::int64_t, std::int64_t> titles = {
      {-1001, 407}, {-1002, 504}, {-1003, 402}, {-1004, 411}, {-1005, 303}, {-1006, 204},
      {-1007, 106}, {-1008, 502}, {-1009, 506}, {-1010, 409}, {-1011, 304}, {-1012, 601},
      {-1013, 415}, {-1014, 414}, {-1015, 503}, {-1016, 108}, {-1017, 205}, {-1018, 107}};
  const std::set<std::string> cities = {"香港", "澳门", "上海"};
  const std::int64_t levels[] = {15, 20, 25, 30, 35, 40};
  for (const auto& [uid, title] : titles) {
    const RobotProfile* p = info.find(uid);
    ASSERT_NE(p, nullptr) << uid;
    EXPECT_EQ(p->title, title) << uid;
    // Levels repeat every six robots: -1001 has index 0 and level 15, -1008 has index 7, which
    // wraps to 1 and gives level 20.
    EXPECT_EQ(p->lv, levels[(-uid - 1001) % 6]) << uid;
    // The range test binds tighter than the conditional, so robots -1013 to -1016 have sex 0 and
    // the others have 1.
    EXPECT_EQ(p->sex, uid <= -1013 && uid >= -1016 ? 0 : 1) << uid;
    EXPECT_TRUE(cities.contains(p->city)) << uid;
    EXPECT_GE(codePoints(p->nickname), 2u) << uid;
    EXPECT_LE(codePoints(p->nickname), 4u) << uid;
  }
  EXPECT_EQ(info.find(-1000), nullptr);  // the player's own seat has no robot row
  EXPECT_EQ(info.find(-1019), nullptr);
}

TEST(SingleRoomRobotTable, RobotsOfEachRoom) {
  const auto seats = SingleRoomRobotTable::load();
  ASSERT_TRUE(seats.problems().empty());
  EXPECT_EQ(seats.rows().size(), 63u);
  // These three positions pin the stored order of the rows, which does not follow the room ids:
  // 10111 comes after 90399.
  EXPECT_EQ(seats.rows()[0].roomId, 10101);
  EXPECT_EQ(seats.rows()[30].roomId, 90399);
  EXPECT_EQ(seats.rows()[33].roomId, 10111);
  struct Case {
    std::int64_t roomId;
    std::size_t count;
    std::vector<std::int64_t> robots;
  };
  // The three robots of a room are six ids apart, as in -1001, -1007 and -1013. Since levels
  // repeat every six robots, they share one level. The second number is how many robots are
  // wanted: the row's list is cut to that length, and a list that is too short gives none at all,
  // not a partly filled table.
  const Case cases[] = {
      {10101, 1, {-1001}},  // a two-player table seats the first robot only
      {10201, 3, {-1001, -1007, -1013}},
      {10103, 3, {-1003, -1009, -1015}},
      {10516, 3, {-1006, -1012, -1018}},
      {10616, 3, {-1006, -1012, -1018}},
      {90499, 3, {-1006, -1012, -1018}},
      {10302, 3, {-1002, -1008, -1014}},
      {20101, 3, {}},  // online rooms have no row
      {10101, 4, {}},  // a row with too few robots seats none
  };
  for (const auto& c : cases) EXPECT_EQ(seats.robotIds(c.roomId, c.count), c.robots) << c.roomId << " x" << c.count;
  // A level-3 room seats robots whose displayed levels are all 25.
  const auto info = SingleRobotInfoTable::load();
  for (auto uid : seats.robotIds(10303, 3)) EXPECT_EQ(info.find(uid)->lv, 25) << uid;
}

// A tolerance is needed because most hundredths have no exact binary form: 0.29 * 100 comes out
// slightly below 29.
bool onHundredths(double v) { return std::fabs(v * 100 - std::round(v * 100)) < 1e-6; }

TEST(RobotOperateTimeTable, RowsByGameTypeAndDelays) {
  // The flag selects the table: false for online games, true for single-player ones. They differ
  // in autoTime, 0.8 against 0.6 seconds.
  const auto online = RobotOperateTimeTable::load(false);
  const auto single = RobotOperateTimeTable::load(true);
  ASSERT_TRUE(online.problems().empty());
  ASSERT_TRUE(single.problems().empty());
  for (std::int64_t gameType = 1; gameType <= 6; ++gameType) {
    const OperateTimeRow* o = online.forGameType(gameType);
    const OperateTimeRow* s = single.forGameType(gameType);
    ASSERT_TRUE(o && s) << gameType;
    EXPECT_EQ(o->gameType, gameType);
    EXPECT_DOUBLE_EQ(o->drawTime, 0.3);
    EXPECT_DOUBLE_EQ(o->autoTime, 0.8);
    EXPECT_DOUBLE_EQ(s->autoTime, 0.6);
    EXPECT_EQ(o->quickPopTimeWeight.size(), 3u);
    // These two game types use a shorter last wait: the second range ends at 2.5 instead of 3.5
    // seconds, and the third has weight 13 instead of 18.
    const bool fengKuangOrXueZhan = gameType == 4 || gameType == 6;
    EXPECT_DOUBLE_EQ(o->otherTimeWeight[1].high, fengKuangOrXueZhan ? 2.5 : 3.5) << gameType;
    EXPECT_EQ(o->otherTimeWeight[2].weight, fengKuangOrXueZhan ? 13 : 18) << gameType;
  }
  EXPECT_EQ(online.forGameType(0), nullptr);
  EXPECT_EQ(online.forGameType(7), nullptr);
  // A single-player quick discard takes 0.80 to 1.19 seconds, never 1.2.
  Random rng(4);
  std::set<long> hundredths;
  for (int i = 0; i < 5000; ++i) {
    const double d = drawDelay(single.forGameType(3)->quickPopTimeWeight, rng);
    EXPECT_GE(d, 0.8);
    EXPECT_LT(d, 1.2);
    EXPECT_TRUE(onHundredths(d)) << d;
    // Rounding to a whole number gives one key for each step, so tiny floating-point differences
    // cannot split a step in two.
    hundredths.insert(std::lround(d * 100));
  }
  // The steps 80 to 119 are 40 values, so this also proves that each of them was drawn at least
  // once in the 5000 tries.
  EXPECT_EQ(hundredths.size(), 40u);
  // Without ranges, or with a total weight of zero, there is nothing to choose from. The delay is
  // then 0.
  EXPECT_EQ(drawDelay({}, rng), 0);
  EXPECT_EQ(drawDelay({{1, 2, 0}}, rng), 0);
}

TEST(RobotOperateTimeTable, ARangeHoldsItsEndsInWholeHundredths) {
  // The draw reads the ends as steps of 0.01 s: each end is its nearest hundredth, even where
  // the seconds times 100 fall just below it.
  struct Case {
    double low;
    double high;
    std::int64_t lowSteps;
    std::int64_t highSteps;
  };
  // 0.57 * 100 falls just below 57, and cutting off the fraction would give 56 and shorten the
  // range. 2.004 shows the other side: it is rounded down to 200.
  const Case cases[] = {{0.8, 1.2, 80, 120}, {0.29, 0.57, 29, 57}, {0, 3.5, 0, 350}, {1.25, 2.004, 125, 200}};
  for (const Case& c : cases) {
    const DelayRange r(c.low, c.high, 1);
    EXPECT_EQ(r.lowSteps, c.lowSteps) << c.low;
    EXPECT_EQ(r.highSteps, c.highSteps) << c.high;
    Random rng(7);
    for (int i = 0; i < 50; ++i) {
      const double d = drawDelay({r}, rng);
      EXPECT_GE(std::lround(d * 100), c.lowSteps);
      // The upper end is excluded, so a range from 29 to 57 yields at most 56.
      EXPECT_LT(std::lround(d * 100), c.highSteps);
    }
  }
}

TEST(RobotConfirmLoseTable, BrokeRobotsAnswers) {
  const auto online = RobotConfirmLoseTable::load(false);
  const auto single = RobotConfirmLoseTable::load(true);
  ASSERT_TRUE(online.problems().empty());
  ASSERT_TRUE(single.problems().empty());
  ASSERT_EQ(online.rows().size(), 6u);
  ASSERT_EQ(single.rows().size(), 5u);
  EXPECT_EQ(online.rows()[4].type, ConfirmLoseRow::kRecharge);
  // One weight for each game type from 1 to 6. The first argument of pick() selects the column,
  // and a game type of 7 has none and gives a null row.
  EXPECT_EQ(online.rows()[4].weights, (std::array<std::int64_t, 6>{10, 9, 8, 7, 6, 5}));
  EXPECT_DOUBLE_EQ(online.rows()[4].timeHigh, 15);
  Random rng(9);
  std::map<std::int64_t, int> onlineTypes, singleTypes;
  for (int i = 0; i < 6000; ++i) {
    // Both flags are off, so these draws show the plain weights. The tallies are turned into
    // shares after the loop.
    ++onlineTypes[online.pick(1, false, false, rng)->type];
    ++singleTypes[single.pick(6, false, false, rng)->type];
    // A robot that must give up always gives up.
    EXPECT_EQ(online.pick(3, true, true, rng)->type, ConfirmLoseRow::kGiveUp);
    // The first flag alone only takes the relief answer away; the other answers stay possible.
    EXPECT_NE(online.pick(3, true, false, rng)->type, ConfirmLoseRow::kRelief);
  }
  // With 6000 draws a share of one half has a standard deviation of about 0.0065, so 0.025 is
  // nearly four of them. A much tighter limit could fail for a correct table after a change of
  // seed.
  EXPECT_NEAR(onlineTypes[ConfirmLoseRow::kGiveUp] / 6000.0, 0.5, 0.025);
  EXPECT_NEAR(onlineTypes[ConfirmLoseRow::kRecharge] / 6000.0, 0.1, 0.015);
  EXPECT_EQ(singleTypes.count(ConfirmLoseRow::kRecharge), 0u);  // single-player robots never recharge
  EXPECT_EQ(online.pick(7, false, false, rng), nullptr);
  for (int i = 0; i < 500; ++i) {
    // Here the upper end is allowed, unlike in the weighted draw above, whose ranges stop one step
    // before it.
    const double d = drawDelayBetween(4.5, 6.5, rng);
    EXPECT_TRUE(d >= 4.5 && d <= 6.5 && onHundredths(d)) << d;
  }
}

TEST(ChatTables, SituationsPhrasesAndFaces) {
  const auto chat = ChatTables::load();
  ASSERT_TRUE(chat.problems().empty());
  ASSERT_EQ(chat.situations().size(), 8u);
  const std::int64_t rand[] = {300, 120, 200, 250, 400, 100, 150, 100};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(chat.situations()[i].rand, rand[i]) << i + 1;
  const ChatSituation* first = chat.situation(1);
  ASSERT_NE(first, nullptr);
  // The entries mix phrases and faces in one list. typeid_ tells which table an entry's id belongs
  // to, and its underscore avoids the C++ keyword typeid.
  ASSERT_EQ(first->chatTypeArr.size(), 7u);
  EXPECT_EQ(first->chatTypeArr[1].typeid_, ChatEntry::kPhrase);
  EXPECT_EQ(first->chatTypeArr[1].rand, 30);
  EXPECT_EQ(first->chatTypeArr[6].typeid_, ChatEntry::kFace);
  EXPECT_EQ(first->chatTypeArr[6].id, 13);
  ASSERT_EQ(chat.phrases().size(), 12u);
  for (std::int64_t id = 1; id <= 12; ++id) {
    ASSERT_NE(chat.phrase(id), nullptr);
    EXPECT_FALSE(chat.phrase(id)->msg.empty());
  }
  ASSERT_EQ(chat.faces().size(), 14u);
  // Both the face and the frame number are padded to two digits, so face 3 with frame 1 becomes
  // 03_01.
  EXPECT_EQ(chat.face(3)->frameName(1), "chat_face_03_01");
  EXPECT_EQ(chat.face(14)->frameName(chat.face(14)->last), "chat_face_14_02");
  // Ids start at 1 and end at 14; the values just outside give null instead of a neighbouring
  // face.
  EXPECT_EQ(chat.face(0), nullptr);
  EXPECT_EQ(chat.face(15), nullptr);
}

}  // namespace
}  // namespace mj::excel
