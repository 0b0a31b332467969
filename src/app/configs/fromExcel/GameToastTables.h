#pragma once
// The in-game hints: the hint rows with their moments, conditions and limits
// (`GameToastConfig`) and the tests a condition names (`GameToastConditionConfig`). The code
// tables of moments, moves and meld kinds (`GameToastEventConfig`, `GameToastOperateConfig`,
// `GameToastShangConfig`) are read by no code; the checks use them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// One condition of a hint: {who, condition id, expected, argument}.
struct HintCondition {
  enum Who : std::int64_t { kSelf = 1, kAnyOther = 2, kAnyPlayer = 3 };
  std::int64_t who = kSelf;  // any other value passes without a test
  std::int64_t conditionId = 0;
  bool expected = true;  // false inverts the test
  std::optional<std::int64_t> argument;
  bool isTested() const { return who == kSelf || who == kAnyOther || who == kAnyPlayer; }
};

struct HintRow {
  std::int64_t id = 0;
  std::string name;
  std::string content;
  std::int64_t seq = 0;
  std::int64_t showEventId = 0;
  std::vector<HintCondition> showConditionList;
  std::int64_t hideEventId = 0;
  std::vector<HintCondition> hideConditionList;  // empty: always holds
  double minShowTime = 0;
  double maxShowTime = 0;
  std::int64_t eachGameLimit = 0;
  std::int64_t newUserTimes = 0;
  std::int64_t returnUserTimes = 0;
  std::optional<std::vector<std::int64_t>> modeTypeList;  // absent: every mode
  std::optional<std::vector<std::int64_t>> gameTypeList;  // absent: every variant
  bool offeredIn(std::int64_t modeType, std::int64_t gameType) const;
};

class GameToastTable {
 public:
  static constexpr std::string_view kModule = "GameToastConfig";
  static GameToastTable load();
  explicit GameToastTable(const Value& rows);
  const HintRow* find(std::int64_t id) const;
  // The hints of a game of `modeType` and `gameType`, by `seq`, then `id`.
  std::vector<const HintRow*> hintsFor(std::int64_t modeType, std::int64_t gameType) const;
  // A hint's remaining lifetime count at the first game: a returning player gets at least the
  // row's `returnUserTimes`.
  static std::int64_t lifetimeCount(const HintRow& row, std::optional<std::int64_t> stored, bool returningPlayer);
  const std::vector<HintRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<HintRow> rows_;
  Problems problems_;
};

class GameToastConditionTable {
 public:
  static constexpr std::string_view kModule = "GameToastConditionConfig";
  // The tests the condition checker knows, in condition-id order.
  static constexpr std::array<std::string_view, 15> kKnownTests = {"isEnableControlHandCard",
                                                                   "isEnableOperateWithType",
                                                                   "lastActionIsOperateWithType",
                                                                   "hasLack",
                                                                   "isShangWithType",
                                                                   "isXiajiao",
                                                                   "lastActionIsPopChongFengJi",
                                                                   "lastActionIsPopYaoJi",
                                                                   "lastActionIsBeShangChongFengJi",
                                                                   "lastActionIsBeShangYaoJi",
                                                                   "lastActionIsShangChongFengJi",
                                                                   "lastActionIsShangYaoJi",
                                                                   "handCardHasYaoJi",
                                                                   "outCardHasYaoJi",
                                                                   "lastActionIsWaitWinCard"};

  static GameToastConditionTable load();
  explicit GameToastConditionTable(const Value& rows);
  // The test condition `id` runs; nothing for an id without a row or whose test is unknown (such
  // a condition counts as false).
  std::optional<std::string_view> testOf(std::int64_t id) const;
  std::size_t size() const { return tests_.size(); }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<std::string> tests_;  // row n is condition n
  Problems problems_;
};

// The ids of a code table ({id, name} rows), for the checks.
std::vector<std::int64_t> codeTableIds(std::string_view module, const Value& rows, Problems& problems);

}  // namespace mj::excel
