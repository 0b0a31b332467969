/*
 * Feeds JSON query lines to the mahjong rules and pins what comes back: the fans and total for a
 * winning tile, the waits of a hand one tile short, or an error object. The first tests call the
 * two line functions directly, with hands and melds given as tile ids. The later ones send such
 * queries by two other routes, a command line tool reading its standard input and a bench that
 * repeats the good lines for a given time. The bench's sums and log lines are checked against
 * those of the direct answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/seat/mahjongLogic/RulesQuery.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

using rules_query::answerFanLine;
using rules_query::answerWaitsLine;

TEST(RulesQueryTest, FanLinesAnswerTheBestGroup) {
  struct Case {
    const char* line;
    const char* answer;
  };
  // Each entry in fans is a fan id and how often it counts. In the third case 1 and 14 each give
  // two of the seven pairs, and fan 73 counts twice; the second case shows one 73 is worth 2, so
  // the total is 24 + 2 * 2 = 28. Between the first two ravarav cases a second 1105 doubles the
  // total from 16 to 32.
  for (
      const Case& c : {
          // The hand leaves out the winning tile, so it has 13 tiles, less three for each meld:
          // four melds leave only the single 5 in the fifth case. The fourth case is this hand
          // with win 28, which leaves 23 and 28 unpaired; a well-formed query that does not win
          // answers no fans and total 0, not an error.
          Case{R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":23})",
               R"({"fans":[[37,1],[71,1],[72,1],[88,1],[92,1]],"total":22})"},
          Case{
              R"({"rules":"guobiao","hand":[24,25,24,24,24,7,7],"melds":[{"action":6,"cards":[12,11,13]},{"action":7,"cards":[28]}],"win":23})",
              R"({"fans":[[73,1]],"total":2})"},
          Case{R"({"rules":"guobiao","hand":[1,1,1,1,14,14,14,14,22,22,27,27,28],"win":28})",
               R"({"fans":[[29,1],[73,2]],"total":28})"},
          Case{R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":28})", R"({"fans":[],"total":0})"},
          Case{
              R"({"rules":"guobiao","hand":[5],"melds":[{"action":9,"cards":[2]},{"action":10,"cards":[4]},{"action":9,"cards":[29]},{"action":10,"cards":[34]}],"win":5,"selfDrawn":true,"gangWin":true})",
              R"({"fans":[[6,1],[54,1],[58,1],[65,1],[68,1],[75,1],[92,1]],"total":111})"},
          Case{R"({"rules":"ravarav","hand":[1,1,1,1,2,3,4,5,6,7,8,9,9],"win":9,"selfDrawn":true})",
               R"({"fans":[[1012,1],[1101,1],[1105,1]],"total":16})"},
          Case{R"({"rules":"ravarav","hand":[1,1,1,1,2,3,7,8,9,9,9,9,5],"win":5,"selfDrawn":true})",
               R"({"fans":[[1012,1],[1101,1],[1105,2]],"total":32})"},
          Case{R"({"rules":"ravarav","hand":[1,2,3,4,5,6,11,12,13,15,15,16,17],"win":18,"lack":2})",
               R"({"fans":[],"total":0})"},
          Case{R"({"rules":"guiyang","hand":[1,1,2,2,4,4,5,5,7,7,8,8,9],"win":9,"robbingGang":true})",
               R"({"fans":[[2010,1],[2003,1]],"total":26})"},
      }) {
    // Whole strings are compared, so key order, spacing and fan order are part of the contract.
    // Fans are not sorted by id: the guiyang answer puts 2010 before 2003.
    EXPECT_EQ(answerFanLine(c.line), c.answer) << c.line;
  }
}

TEST(RulesQueryTest, WaitLines) {
  struct Case {
    const char* line;
    const char* answer;
  };
  // In the first case 2 completes 1-1-1 with 2-2, and 3 completes 1-1 with 1-2-3. The same
  // thirteen terminals and honours wait on 13 tiles under guobiao and on none under the other two
  // rule sets. The last two cases differ only in lack: with lack 1 a hand all in characters loses
  // its nine waits.
  for (
      const Case& c : {
          Case{
              R"({"rules":"guobiao","hand":[1,1,1,2],"melds":[{"action":7,"cards":[5]},{"action":8,"cards":[6]},{"action":6,"cards":[12,11,13]}]})",
              R"({"waits":[2,3]})"},
          Case{R"({"rules":"guobiao","hand":[1,9,10,18,19,27,28,29,30,31,32,33,34]})",
               R"({"waits":[1,9,10,18,19,27,28,29,30,31,32,33,34]})"},
          Case{R"({"rules":"ravarav","hand":[1,9,10,18,19,27,28,29,30,31,32,33,34]})", R"({"waits":[]})"},
          Case{R"({"rules":"guiyang","hand":[1,9,10,18,19,27,28,29,30,31,32,33,34]})", R"({"waits":[]})"},
          Case{R"({"rules":"guobiao","hand":[28,29,30,31,32,33,34,1,4,7,11,14,17]})", R"({"waits":[21,24,27]})"},
          Case{R"({"rules":"ravarav","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9]})", R"({"waits":[1,2,3,4,5,6,7,8,9]})"},
          Case{R"({"rules":"ravarav","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9],"lack":1})", R"({"waits":[]})"},
      }) {
    EXPECT_EQ(answerWaitsLine(c.line), c.answer) << c.line;
  }
}

// Among the refused lines are tile ids past 34, fourteen tiles before the win, a missing win and a
// flag that is not a boolean. Copies are counted over everything held: four 1s in hand and a win
// on 1 make five, as do two in hand beside a meld of 1s.
TEST(RulesQueryTest, MalformedLinesAnswerAnError) {
  for (
      const char* line : {
          "not json",
          "[1,2,3]",
          R"({"rules":"riichi","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9],"win":5})",
          R"({"rules":"guobiao","hand":[1,1,1,2,3,4,5,6,7,8,9,9,50],"win":5})",
          R"({"rules":"guobiao","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9,9],"win":5})",
          R"({"rules":"guobiao","hand":[1,1,1,1,2,3,4,5,6,7,8,9,9],"win":1})",
          R"({"rules":"guobiao","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9]})",
          R"({"rules":"guobiao","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9],"win":5,"selfDrawn":"yes"})",
          R"({"rules":"guobiao","hand":[1,1,2],"melds":[{"action":6,"cards":[4,5,7]},{"action":7,"cards":[9]},{"action":7,"cards":[8]}],"win":5})",
          R"({"rules":"guobiao","hand":[1,1,2],"melds":[{"action":11,"cards":[4]},{"action":7,"cards":[9]},{"action":7,"cards":[8]}],"win":5})",
          R"({"rules":"guobiao","hand":[1,1,2,3],"melds":[{"action":7,"cards":[1]},{"action":7,"cards":[9]},{"action":7,"cards":[8]}],"win":5})",
          R"({"rules":"guobiao","hand":[1,1,1,2,3,4,5,6,7,8,9,9,35],"win":5})",
          R"({"rules":"guobiao","hand":"1112345678999","win":5})",
          R"({"rules":"ravarav","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9],"win":5,"lack":4})",
      }) {
    // The answer must itself be valid JSON even when the query was not, so it is parsed before its
    // error is read.
    const auto answer = Value::parseJson(answerFanLine(line));
    ASSERT_TRUE(answer) << line;
    EXPECT_TRUE((*answer)["error"].isString()) << line << " -> " << answer->toJson();
  }
  EXPECT_TRUE((*Value::parseJson(answerWaitsLine(R"({"rules":"guobiao","hand":[1,1,1,2,3]})")))["error"].isString());
  EXPECT_TRUE((*Value::parseJson(answerWaitsLine("{")))["error"].isString());
}

}  // namespace
}  // namespace mj

#include <cstdio>
#include <fstream>
#include <sstream>

namespace mj {
namespace {

// The tool itself (built beside the tests) answers one line per query and never stops on a bad one.
TEST(RulesQueryTest, ToolAnswersEveryLine) {
  const std::string input = "rules_query_input.txt";
  {
    // The inner scope closes the stream, so the whole input is on disk before the tool opens it.
    std::ofstream out(input);
    out << R"({"rules":"guobiao","hand":[1,1,1,2]})"
        << "\n"
        << "garbage\n\n"
        << R"({"rules":"guobiao","hand":[1,9,10,18,19,27,28,29,30,31,32,33,34]})"
        << "\n";
  }
  // The path is relative, so the test must run in the directory that holds the tool. popen starts
  // a shell and can succeed even if the tool is absent; the exit status from pclose shows that.
  FILE* pipe = popen(("./mjtool waits < " + input + " 2>/dev/null").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[256];
  while (std::fgets(buf, sizeof buf, pipe)) output += buf;
  EXPECT_EQ(pclose(pipe), 0);
  std::remove(input.c_str());
  std::istringstream lines(output);
  std::vector<std::string> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(line);
  // Four lines go in and three answers come out, since the blank line gets none.
  ASSERT_EQ(answers.size(), 3u) << output;
  EXPECT_TRUE((*Value::parseJson(answers[0]))["error"].isString());
  EXPECT_EQ(answers[1].rfind("{\"error\":", 0), 0u);
  EXPECT_EQ(answers[2], R"({"waits":[1,9,10,18,19,27,28,29,30,31,32,33,34]})");
}

TEST(RulesQueryTest, BenchAnswersEveryGoodLineEachRoundAndLeavesOutTheMalformed) {
  const std::vector<std::string> fanLines = {
      R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":23})",
      "",
      R"({"rules":"guobiao","hand":[1,2],"win":23})",
      R"({"rules":"ravarav","hand":[1,1,1,1,2,3,4,5,6,7,8,9,9],"win":9,"selfDrawn":true})",
      "not json",
  };
  // No time to fill: exactly one round of the two good lines.
  const rules_query::BenchResult fan = rules_query::benchFanLines(fanLines, 0.0);
  // The empty string counts neither as a hand nor as refused.
  EXPECT_EQ(fan.hands, 2u);
  EXPECT_EQ(fan.refused, 2u);
  EXPECT_GT(fan.nsPerHand, 0.0);

  const rules_query::BenchResult waits = rules_query::benchWaitsLines(
      {R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23]})", R"({"rules":"mahjong","hand":[]})"}, 0.0);
  EXPECT_EQ(waits.hands, 1u);
  EXPECT_EQ(waits.refused, 1u);

  // With no good line there is nothing to repeat, so hands stays 0 whatever time is allowed.
  const rules_query::BenchResult none = rules_query::benchFanLines({"{}"}, 5.0);
  EXPECT_EQ(none.hands, 0u);
  EXPECT_EQ(none.refused, 1u);
}

// The timing keeps one scorer for all its queries: a win after a hand that does not win, after
// a special form and after a hand of more groups answers what it answers alone; the other
// families' wins, read from their own scorers, sum as their answer lines do.
TEST(RulesQueryTest, BenchAnswersEachLineAsItsOwnQueryDoes) {
  const std::vector<std::string> lines = {
      R"({"rules":"guobiao","hand":[1,1,1,1,14,14,14,14,22,22,27,27,28],"win":28})",
      R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":28})",
      R"({"rules":"guobiao","hand":[24,25,24,24,24,7,7],"melds":[{"action":6,"cards":[12,11,13]},{"action":7,"cards":[28]}],"win":23})",
      R"({"rules":"guobiao","hand":[1,9,10,18,19,27,28,29,30,31,32,33,34],"win":34,"selfDrawn":true})",
      R"({"rules":"guobiao","hand":[2,2,2,3,3,3,4,4,4,15,15,16,16],"win":16})",
      R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":23})",
      R"({"rules":"guobiao","hand":[5],"melds":[{"action":9,"cards":[2]},{"action":10,"cards":[4]},{"action":9,"cards":[29]},{"action":10,"cards":[34]}],"win":5,"selfDrawn":true,"gangWin":true})",
      R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":28})",
      R"({"rules":"ravarav","hand":[1,1,1,1,2,3,4,5,6,7,8,9,9],"win":9,"selfDrawn":true})",
      R"({"rules":"guiyang","hand":[1,1,1,2,3,4,5,6,7,8,9,9,9],"win":5})",
  };
  std::uint64_t own = 0;
  int wins = 0;
  for (const std::string& line : lines) {
    const auto answer = Value::parseJson(answerFanLine(line));
    ASSERT_TRUE(answer && (*answer)["total"].isInt()) << line;
    own += static_cast<std::uint64_t>((*answer)["total"].asInt());
    // Only the count is added, not the fan id. The first line gives 28 + 1 + 2 = 31, and a hand
    // that does not win gives 0.
    for (const Value& fan : (*answer)["fans"].items()) own += static_cast<std::uint64_t>(fan[1].asInt());
    wins += (*answer)["total"].asInt() > 0;
  }
  ASSERT_GE(wins, 5);
  const rules_query::BenchResult timed = rules_query::benchFanLines(lines, 0.0);
  EXPECT_EQ(timed.hands, lines.size());
  EXPECT_EQ(timed.untimedRoundSum, own);
}

// A hand that does not win logs a line each time it is scored: the bench writes it once, in
// its untimed round, and none in the rounds it times; a query answered on its own still does.
TEST(RulesQueryTest, BenchLogsOnlyOutsideTheRoundsItTimes) {
  const std::string noWin = R"({"rules":"guobiao","hand":[1,2,3,4,5,6,7,8,9,11,12,13,23],"win":28})";
  // The no-win line (the first scoring may also log the split table being built).
  const auto logLines = [](const std::string& text) {
    const std::string line = "[mjlogic] allGroup == nil";
    std::size_t n = 0;
    // Searching again from one past the last match finds the next one and ends the loop at npos.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  };
  ::testing::internal::CaptureStderr();
  const rules_query::BenchResult timed = rules_query::benchFanLines({noWin, noWin}, 0.05);
  // The capture is ended before the assertion below, which may leave the test early; gtest allows
  // one stderr capture at a time.
  const std::string benchLog = ::testing::internal::GetCapturedStderr();
  ASSERT_GT(timed.hands, 10u);  // many rounds timed
  // Two lines in one untimed round log twice. More than 10 timed hands means over five further
  // rounds, so logging there would push the count past 2.
  EXPECT_EQ(logLines(benchLog), 2u) << benchLog;

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(answerFanLine(noWin), R"({"fans":[],"total":0})");
  EXPECT_EQ(answerFanLine(noWin), R"({"fans":[],"total":0})");
  // Two calls, two log lines: the bench has not left logging switched off, and the repeated query
  // is scored afresh.
  EXPECT_EQ(logLines(::testing::internal::GetCapturedStderr()), 2u);
}

}  // namespace
}  // namespace mj
