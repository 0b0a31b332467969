// The deal-model browsers' batch self-test and its re-check, run on the real dealers and the real
// rule engines: each line the run appends is the hand the dealer gave for the model in turn with
// the pattern ids the variant's own analysis and calculator match, one hand a frame; the re-check
// scores the stored winning lines again, writes them to a time-stamped file and counts the lines
// whose result changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/configs/CardIdConfig.h"
#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjCalculate.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"
#include "app/utils/UserDataPath.h"
#include "app/views/test/ai/TestDealCardClientLayers.h"
#include "engine/nodes/Label.h"

namespace mj::debugtest {
namespace {

// The pattern ids the engines match for a hand with no melds, pooled over the groupings and
// sorted; the special forms first, as the table's scorer tries them. Nothing: no grouping.
std::optional<std::vector<int>> engineIds(FanRules rules, const std::vector<int>& hand) {
  std::vector<int> ids;
  const int win = hand.back();
  const auto add = [&](const PointList& points) {
    for (auto id : points.view()) ids.push_back(id);
  };
  if (rules == FanRules::GuoBiao) {
    const GuoBiaoMjHandData analysis(hand);
    const bool orphans = analysis.getIsThirteenOrphans();
    const bool lesser = !orphans && analysis.getIsLesserHonorsAndKnittedCard();
    const bool greater = !orphans && analysis.getIsGreaterHonorsAndKnittedCard();
    if (orphans || lesser || greater) {
      add(GuoBiaoMjCalculate::calulate(
          MjData::createForTest(win, {}, {}, hand, orphans, greater, lesser, std::nullopt)));
      std::sort(ids.begin(), ids.end());
      return ids;
    }
    const MjGroupList groups = analysis.getAllGroup();
    if (groups.view().empty()) return std::nullopt;
    for (const MjGroup& g : groups.view())
      add(GuoBiaoMjCalculate::calulate(MjData::createForTest(win, {}, g.view(), hand)));
  } else {
    const RaVaravMjHandData analysis(hand, CardIdConfig::kTongType);
    const MjGroupList groups = analysis.getAllGroup();
    if (groups.view().empty()) return std::nullopt;
    for (const MjGroup& g : groups.view())
      add(RaVaravMjCalculate::calulate(MjData::createForTest(win, {}, g.view(), hand)));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string joined(const std::vector<int>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out;
}

// What the file holds for a hand: "ids;fan ids" and a line end, or "没法胡" and an empty line.
std::string expectedEntry(FanRules rules, const std::vector<int>& hand) {
  const auto ids = engineIds(rules, hand);
  return ids ? joined(hand) + ";" + joined(*ids) + "\n" : std::string("没法胡\n\n");
}

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DealSelfTestTest : public DebugPanelTest {
 protected:
  void SetUp() override {
    DebugPanelTest::SetUp();
    previous_ = userDataSavePath();
    folder_ = tempDir_ / "userdata";
    std::filesystem::create_directories(folder_);
    setUserDataSavePath(folder_.string() + "/");
    TestDealCardClientLayer::closeFilesForTests();
  }
  void TearDown() override {
    TestDealCardClientLayer::closeFilesForTests();
    setUserDataSavePath(previous_);
    DebugPanelTest::TearDown();
  }
  // The recheck files written in the folder.
  std::vector<std::filesystem::path> recheckFiles(const std::string& prefix) const {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0 && name.find("_test.txt") == std::string::npos) out.push_back(entry.path());
    }
    return out;
  }

  std::string previous_;
  std::filesystem::path folder_;
};

struct Browser {
  const char* row;
  FanRules rules;
  int gameType;
  const char* file;
  const char* recheckPrefix;
};
const Browser kBrowsers[] = {{"大众麻将", FanRules::GuoBiao, 2, "fenzu_dz_test.txt", "fenzu_dz_"},
                             {"二人麻将", FanRules::GuoBiao, 1, "fenzu_er_test.txt", "fenzu_er_"},
                             {"血战麻将", FanRules::RaVarav, 3, "fenzu_sc_test.txt", "fenzu_sc_"}};

TEST_F(DealSelfTestTest, EachLineIsTheDealersHandForTheModelInTurnScoredByTheEngines) {
  for (const Browser& b : kBrowsers) {
    SCOPED_TRACE(b.row);
    auto panel = openFromMenu<TestDealCardClientLayer>(b.row);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->hasSelfTest());
    ASSERT_NE(panel->getTestButton(), nullptr);
    const int models = panel->getModelCount();
    ASSERT_GE(models, 2);
    const int hands = models + 3;  // wraps past the last model
    panel->setRandomSeed(77);
    ASSERT_TRUE(panel->testOnClicked(panel->getTestButton(), hands));
    EXPECT_FALSE(panel->getTestButton()->isVisible()) << "hidden while it runs";
    EXPECT_FALSE(panel->testOnClicked(panel->getTestButton(), hands)) << "one run at a time";
    frames(3);
    const std::string early = slurp(folder_ / b.file);
    const auto earlyLines = std::count(early.begin(), early.end(), '\n');
    EXPECT_GE(earlyLines, 1);
    EXPECT_LE(earlyLines, 2 * 4) << "one hand a frame";
    screenProbe().until([&] { return !panel->isTesting(); }, (hands + 20) / 60.0, 1.0 / 60);
    ASSERT_FALSE(panel->isTesting());
    EXPECT_TRUE(panel->getTestButton()->isVisible());
    EXPECT_EQ(panel->getId(), 1 + hands) << "the counter moved on by one a hand";

    // The same hands by hand: the variant's dealer with the same seed, the models from the second.
    auto dealer = newDealCardManagerForGameType(b.gameType);
    const auto& all = dealer->getAllModel();
    excel::Random rng(77);
    std::string expected;
    int wins = 0;
    for (int k = 0; k < hands; ++k) {
      const auto& model = all[static_cast<std::size_t>((k + 1) % models)];
      const auto ids = dealer->getCardIdListWithModel(&model, nullptr, rng);
      ASSERT_TRUE(ids.has_value());
      expected += expectedEntry(b.rules, *ids);
      wins += engineIds(b.rules, *ids).has_value() ? 1 : 0;
    }
    EXPECT_EQ(slurp(folder_ / b.file), expected);
    EXPECT_EQ(panel->getStatusLabel()->getString(),
              "批量测试完成：" + std::to_string(hands) + "手\n" + (folder_ / b.file).string());

    // The re-check with nothing changed: the winning lines again, in order, none changed.
    ASSERT_TRUE(panel->test2());
    screenProbe().until([&] { return !panel->isTesting(); }, (hands + 20) / 60.0, 1.0 / 60);
    EXPECT_EQ(panel->getRecheckLines(), wins);
    EXPECT_EQ(panel->getRecheckChanged(), 0);
    const auto written = recheckFiles(b.recheckPrefix);
    ASSERT_EQ(written.size(), 1u);
    std::string winning;
    std::istringstream lines(expected);
    for (std::string line; std::getline(lines, line);)
      if (line.find(';') != std::string::npos) winning += line + "\n";
    EXPECT_EQ(slurp(written.front()), winning);
    const std::string name = written.front().filename().string();
    EXPECT_EQ(name.size(), std::string(b.recheckPrefix).size() + std::string("20261230_1606_39.txt").size()) << name;
    EXPECT_EQ(panel->getStatusLabel()->getString().rfind("复查完成：" + std::to_string(wins) + "行，结果变化0行", 0),
              0u);
    ASSERT_NE(panel->getCloseButton(), nullptr);
    tapNode(*panel->getCloseButton());
    frames(5);
  }
}

TEST_F(DealSelfTestTest, AResultLineListsThePatternsOfEveryGroupingAndAHandThatCannotWinHasNone) {
  struct Case {
    const char* what;
    FanRules rules;
    std::vector<int> hand;
    std::string line;  // empty: the engines' ids are what the line lists
  };
  const std::vector<Case> cases = {
      {"thirteen orphans is one special form",
       FanRules::GuoBiao,
       {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 34},
       ""},
      {"thirteen tiles cannot win", FanRules::GuoBiao, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "没法胡\n"},
      {"seven pairs and the runs group the same tiles twice",
       FanRules::GuoBiao,
       {1, 1, 2, 2, 3, 3, 10, 10, 11, 11, 12, 12, 5, 5},
       ""},
      {"a RaVarav hand", FanRules::RaVarav, {1, 1, 1, 2, 2, 2, 4, 4, 4, 12, 12, 12, 15, 15}, ""},
      {"a RaVarav hand that does not win",
       FanRules::RaVarav,
       {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20},
       "没法胡\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string line = TestDealCardClientLayer::resultLine(c.rules, c.hand);
    if (!c.line.empty()) {
      EXPECT_EQ(line, c.line);
      continue;
    }
    const auto ids = engineIds(c.rules, c.hand);
    ASSERT_TRUE(ids.has_value());
    ASSERT_FALSE(ids->empty());
    EXPECT_EQ(line, joined(c.hand) + ";" + joined(*ids));
  }
  // The two groupings of the pairs hand both match some pattern: it is listed once per grouping.
  const std::vector<int> pairs = {1, 1, 2, 2, 3, 3, 10, 10, 11, 11, 12, 12, 5, 5};
  const GuoBiaoMjHandData analysis(pairs);
  const MjGroupList groups = analysis.getAllGroup();
  ASSERT_GE(groups.view().size(), 2u);
  const auto ids = *engineIds(FanRules::GuoBiao, pairs);
  EXPECT_NE(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << joined(ids);
}

TEST_F(DealSelfTestTest, TwoRunsAppendToOneFileAndTheSecondGoesOnThroughTheModels) {
  auto panel = openFromMenu<TestDealCardClientLayer>("二人麻将");
  ASSERT_NE(panel, nullptr);
  const int models = panel->getModelCount();
  ASSERT_TRUE(panel->testOnClicked(nullptr, 4));
  screenProbe().until([&] { return !panel->isTesting(); }, (40) / 60.0, 1.0 / 60);
  ASSERT_TRUE(panel->testOnClicked(nullptr, 5));
  screenProbe().until([&] { return !panel->isTesting(); }, (40) / 60.0, 1.0 / 60);
  EXPECT_EQ(panel->getId(), 10);
  EXPECT_EQ(panel->getIndex(), (10 - 1) % models + 1);
  const std::string content = slurp(folder_ / "fenzu_er_test.txt");
  int hands = 0;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) hands += line.empty() ? 0 : 1;
  EXPECT_EQ(hands, 9);
  // Closing and opening again keeps the file open for the run: a new panel appends to it.
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(5);
  auto again = openFromMenu<TestDealCardClientLayer>("二人麻将");
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->testOnClicked(nullptr, 1));
  screenProbe().until([&] { return !again->isTesting(); }, (20) / 60.0, 1.0 / 60);
  EXPECT_GT(slurp(folder_ / "fenzu_er_test.txt").size(), content.size());
}

TEST_F(DealSelfTestTest, TheRecheckUsesOnlyWholeLinesAndCountsTheOnesWhoseResultChanged) {
  // A stored file as an older analysis left it: one line agrees, one lists a wrong pattern, a
  // hand that did not win, an empty line and a line without its ";" part.
  const std::vector<int> good = {1, 1, 1, 2, 2, 2, 4, 4, 4, 12, 12, 12, 15, 15};
  const std::string goodLine = TestDealCardClientLayer::resultLine(FanRules::RaVarav, good);
  ASSERT_NE(goodLine, "没法胡\n");
  const std::string wrong = joined(good) + ";1001";
  ASSERT_NE(wrong, goodLine);
  std::ofstream(folder_ / "fenzu_sc_test.txt", std::ios::binary) << goodLine << "\n"
                                                                 << wrong << "\n没法胡\n\n"
                                                                 << "1,2,3\n";
  auto panel = openFromMenu<TestDealCardClientLayer>("血战麻将");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->getRecheckButton(), nullptr);
  tapNode(*panel->getRecheckButton());
  screenProbe().until([&] { return !panel->isTesting(); }, (20) / 60.0, 1.0 / 60);
  EXPECT_EQ(panel->getRecheckLines(), 2);
  EXPECT_EQ(panel->getRecheckChanged(), 1);
  const auto written = recheckFiles("fenzu_sc_");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(slurp(written.front()), goodLine + "\n" + goodLine + "\n");
  EXPECT_EQ(panel->getStatusLabel()->getString().rfind("复查完成：2行，结果变化1行", 0), 0u);

  // With no stored file the re-check scores nothing and writes nothing.
  std::filesystem::remove(folder_ / "fenzu_dz_test.txt");
  auto dz = openFromMenu<TestDealCardClientLayer>("大众麻将");
  ASSERT_NE(dz, nullptr);
  ASSERT_TRUE(dz->test2());
  screenProbe().until([&] { return !dz->isTesting(); }, (10) / 60.0, 1.0 / 60);
  EXPECT_EQ(dz->getRecheckLines(), 0);
  EXPECT_TRUE(recheckFiles("fenzu_dz_").empty());
  EXPECT_EQ(dz->getStatusLabel()->getString(), "复查完成：0行，结果变化0行\n无可复查的结果");
}

TEST_F(DealSelfTestTest, TheGuiYangBrowserHasNoBatchRun) {
  auto panel = openFromMenu<TestDealCardClientLayer>("贵阳捉鸡");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->hasSelfTest());
  EXPECT_EQ(panel->getTestButton(), nullptr);
  EXPECT_EQ(buttonTitled(panel, "批量测试"), nullptr);
  EXPECT_FALSE(panel->testOnClicked(nullptr, 3));
  EXPECT_FALSE(panel->test2());
}

}  // namespace
}  // namespace mj::debugtest
