#pragma once
// What the older K engine's tests share: the player and day stores bound on a temporary folder
// with a clock the test sets, the shipped tables (a test may replace modules), and a manager
// whose log lines, A/B parameter and statistics reports the test sees.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/utils/UtilsTestSupport.h"

namespace mj::testing {

// A moment well inside a UTC+8 day: 2023-11-15 06:13:20 UTC, 14:13:20 in UTC+8.
inline constexpr std::int64_t kAiKNow = 1700028800;

class AiKEnvironment {
 public:
  AiKEnvironment() {
    stores.deviceNow = kAiKNow;
    userDefault->init();
    today->init();
    bindStores(userDefault, today);
    excel::resetForTests();
    excel::setFileReader([this](const std::string& path) -> std::optional<std::string> {
      if (auto it = modules_.find(path); it != modules_.end()) return it->second;
      std::ifstream in(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res" / path, std::ios::binary);
      if (!in) return std::nullopt;
      std::ostringstream bytes;
      bytes << in.rdbuf();
      return bytes.str();
    });
    AiKParamsManager::resetForTests();
  }
  ~AiKEnvironment() {
    excel::setFileReader(nullptr);
    excel::resetForTests();
    AiKParamsManager::resetForTests();
  }
  AiKEnvironment(const AiKEnvironment&) = delete;
  AiKEnvironment& operator=(const AiKEnvironment&) = delete;

  // Replaces the table module `name` for this test (before the manager first reads it).
  void setModule(const std::string& name, const Value& table) {
    modules_[std::string(excel::kExcelPath) + name + ".json"] = table.toJson();
  }

  AiKServices services() {
    AiKServices s;
    s.aiMode1 = [this] { return aiMode1; };
    s.reportAiMode1 = [this](std::string_view value, int group) { reports.emplace_back(std::string(value), group); };
    s.log = [this](std::string_view line) { logged.emplace_back(line); };
    s.seed = [] { return std::uint64_t{20240601}; };
    s.releaseBuild = releaseBuild;
    return s;
  }
  std::unique_ptr<AiKParamsManager> makeManager(AiKConfig config = AiKConfig{}) {
    return std::make_unique<AiKParamsManager>(std::move(config), services());
  }

  // The registration `days - 1` days before today, so that today is register day `days`.
  void registerDaysAgo(std::int64_t day) {
    setValue(kAkRegisterTime, stores.deviceNow - (day - 1) * RZTime::kSecondsPerDay);
  }
  // The clock moves on by whole days.
  void nextDay(int days = 1) { stores.deviceNow += days * RZTime::kSecondsPerDay; }

  StoreEnvironment stores;
  std::shared_ptr<UserDefaultManager> userDefault = std::make_shared<UserDefaultManager>();
  std::shared_ptr<TodayManager> today = std::make_shared<TodayManager>();
  std::string aiMode1 = "1";
  bool releaseBuild = false;
  std::vector<std::pair<std::string, int>> reports;
  std::vector<std::string> logged;

 private:
  std::map<std::string, std::string> modules_;
};

// ---- fixture K tables: one row per K from -11 to 11, each value telling its K apart ---------

inline Value fixturePlayerKRows() {
  Value rows = Value::list();
  for (int k = -11; k <= 11; ++k) {
    Value deals = Value::map({{"0", 10000}});
    if (k == 3) deals = Value::map({{"12", 10000}});
    if (k == -3) deals = Value::map({{"22", 10000}});
    rows.push(Value::map({{"k", k},
                          {"bestDrawWeight", 30 + k},
                          {"goodDrawWeight", 20},
                          {"normalDrawWeight", 20},
                          {"badDrawWeight", 30 - k},
                          {"randomDrawWeight", 0},
                          {"goodAiWeight", 20},
                          {"normalAiWeight", 60},
                          {"badAiWeight", 20},
                          {"dealIdWeight", deals},
                          {"bestDealCount", 9},
                          {"playerDealCount", 10},
                          {"bestDrawPro", 70 + k},
                          {"bestDrawWinPro", 30 - k},
                          {"controlRobotCount", 3}}));
  }
  return rows;
}

inline Value fixturePlayerKTingRows() {
  Value rows = Value::list();
  for (int k = -11; k <= 11; ++k) {
    rows.push(Value::map({{"k", k},
                          {"bestDrawWeight", 40 + k},
                          {"goodDrawWeight", 30},
                          {"normalDrawWeight", 0},
                          {"badDrawWeight", 0},
                          {"randomDrawWeight", 30 - k}}));
  }
  return rows;
}

inline Value fixtureRobotKRows(int doubleLimit) {
  Value rows = Value::list();
  for (int k = -11; k <= 11; ++k) {
    rows.push(Value::map({{"k", k},
                          {"bestDrawWeight", 10},
                          {"goodDrawWeight", 10},
                          {"normalDrawWeight", 30 + k},
                          {"badDrawWeight", 30 - k},
                          {"randomDrawWeight", 20},
                          {"notBeChowWin", k > 0 ? 1 : 0},
                          {"doublePro", 50},
                          {"maxPointDouble", doubleLimit},
                          {"minPointWin", 100 + k}}));
  }
  return rows;
}

inline Value cardLevelRows(std::initializer_list<int> weights) {
  Value rows = Value::list();
  int id = 0;
  for (int w : weights) rows.push(Value::map({{"id", ++id}, {"weight", w}}));
  return rows;
}

inline Value hallAiRow(std::int64_t hallId, const char* cardLevels, const char* cardLevelsTing) {
  return Value::map({{"hallId", hallId},
                     {"cardLevelWeightList", cardLevels},
                     {"cardLevelTingWeightList", cardLevelsTing},
                     {"playerKDict", "TestPlayerK"},
                     {"playerKTingDict", "TestPlayerKTing"},
                     {"robotKDict", "TestRobotK"},
                     {"robotKTingDict", "TestRobotKTing"}});
}

// Halls 101 and 102 read the fixture K tables; 101 slices by 20/30/30/20 (after ready by
// 50/50/0/0), 102 the other way round.
inline void installFixtureHalls(AiKEnvironment& env) {
  env.setModule("HallAiConfig", Value::list({hallAiRow(101, "TestLevels", "TestLevelsTing"),
                                             hallAiRow(102, "TestLevelsTing", "TestLevels")}));
  env.setModule("TestLevels", cardLevelRows({20, 30, 30, 20}));
  env.setModule("TestLevelsTing", cardLevelRows({50, 50, 0, 0}));
  env.setModule("TestPlayerK", fixturePlayerKRows());
  env.setModule("TestPlayerKTing", fixturePlayerKTingRows());
  env.setModule("TestRobotK", fixtureRobotKRows(60));
  env.setModule("TestRobotKTing", fixtureRobotKRows(40));
}

}  // namespace mj::testing
