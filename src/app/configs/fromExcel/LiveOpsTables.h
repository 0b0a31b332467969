#pragma once
// Tables of live operations: achievements (`AchievementConfig`), the built-in tabs of the
// activity centre (`LocalActivityConfig`), the seven-day red-packet sign-in
// (`SignRedClientConfig`) and the bean relief of single-player games (`ReliefSingleConfig`).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/TableText.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct AchievementRow {
  std::int64_t id = 0;
  std::int64_t type = 0;
  std::string name;
  std::string content;
  std::string icon;
  std::int64_t maxProgress = 0;
  std::vector<ItemCount> items;  // empty: no reward, never waiting to be collected
  std::int64_t actionId = 0;
  Value params;  // {hallId} or {tabId}
  // Reached and rewarded but not collected yet.
  bool isWaiting(std::int64_t progress, bool done) const { return !done && !items.empty() && progress >= maxProgress; }
};

class AchievementTable {
 public:
  static constexpr std::string_view kModule = "AchievementConfig";
  static AchievementTable load();
  explicit AchievementTable(const Value& rows);
  const AchievementRow* find(std::int64_t id) const;
  const std::vector<AchievementRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<AchievementRow> rows_;
  Problems problems_;
};

struct LocalActivityRow {
  std::int64_t id = 0;
  std::string name;
  std::int64_t seq = 0;
  std::optional<std::int64_t> reverseSeq;  // the place once nothing is left for the player
  std::string tabIcon;
  bool isNeedRedPoint = false;
  std::string timeStr;
};

// An activity tab as the centre lists it.
struct ActivityTab {
  std::int64_t id = 0;
  std::int64_t place = 0;
};

class LocalActivityTable {
 public:
  static constexpr std::string_view kModule = "LocalActivityConfig";
  static LocalActivityTable load();
  explicit LocalActivityTable(const Value& rows);
  const LocalActivityRow* find(std::int64_t id) const;
  // Whether the activity moves to its `reverseSeq` while it has nothing for the player.
  static bool switchesPlace(std::int64_t activityId);
  // The place of an activity: `reverseSeq` for one that switches and has nothing left.
  static std::int64_t placeOf(const LocalActivityRow& row, bool hasSomethingForPlayer);
  // Sorts tabs by place, equal places by id.
  static void sortTabs(std::vector<ActivityTab>& tabs);
  const std::vector<LocalActivityRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<LocalActivityRow> rows_;
  Problems problems_;
};

struct SignRedDay {
  std::int64_t day = 0;
  std::string name;
  std::int64_t ver = 0;
  bool hasRed = false;
  bool isDouble = false;  // column `double`
  std::vector<ItemCount> items;
  std::string bgName;
};

class SignRedTable {
 public:
  static constexpr std::string_view kModule = "SignRedClientConfig";
  static constexpr std::int64_t kDays = 7;
  enum DayStatus : int { kMissed = -1, kClaimed = 0, kToday = 1, kToCome = 2 };

  static SignRedTable load();
  explicit SignRedTable(const Value& rows);
  // Day n is row n (rows past the seventh are not read).
  const SignRedDay* day(std::int64_t n) const;
  // The first row's version, sent with every claim.
  std::int64_t claimVer() const;
  bool isDoubleDay(std::int64_t today) const;
  // Days 1 to 7 from the day now and the status word (bit n-1 set: day n claimed).
  static std::array<int, 7> dayStatuses(std::int64_t today, std::int64_t statusWord);
  const Problems& problems() const { return problems_; }

 private:
  std::vector<SignRedDay> days_;
  Problems problems_;
};

struct ReliefAmount {
  std::int64_t id = 0;
  std::int64_t goldCount = 0;  // beans, despite the name
  std::int64_t weight = 0;
  std::int64_t showWeight = 0;
};

class ReliefSingleTable {
 public:
  static constexpr std::string_view kModule = "ReliefSingleConfig";
  static constexpr std::int64_t kMaxAwardTimes = 2;  // collections a day
  static ReliefSingleTable load();
  explicit ReliefSingleTable(const Value& rows);
  // The amount of the next relief, drawn by `weight`; 0 when no row has weight.
  std::int64_t drawAward(Random& rng) const;
  // The amount shown in a box not picked, drawn by `showWeight`.
  std::int64_t drawShown(Random& rng) const;
  const std::vector<ReliefAmount>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<ReliefAmount> rows_;
  Problems problems_;
};

}  // namespace mj::excel
