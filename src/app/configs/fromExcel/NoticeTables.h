#pragma once
// Small tables of live operations and settings: the frames around ads (`AdsClientConfig229`),
// the client's own marquee rules (`MarqueeRealConfig`), the local notifications of a player's
// first weeks (`PushConfig`), the exchange-code help texts (`ExchangeCodeConfig`) and the tabs of
// the settings dialog (`SettingTabConfig`).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct AdFrameRow {
  std::int64_t id = 0;
  std::string name;
  std::string icon;
  std::string nativeTitle;
  std::string preTip;
  std::string midTip;
  std::string lastTip;
  std::string interstitialTitle;
  std::string interstitialTip;  // a format with one "%d" for the award gold

  // The full-screen caption: preTip, then midTip or (without one) the award gold, then lastTip.
  struct Caption {
    std::string pre;
    std::string middle;
    bool middleIsGold = false;  // shown highlighted
    std::string last;
  };
  Caption nativeCaption(std::int64_t awardGold) const;
  // The two-panel caption with the award gold; nothing without gold or without a format.
  std::optional<std::string> interstitialCaption(std::int64_t awardGold) const;
};

class AdFrameTable {
 public:
  static constexpr std::string_view kModule = "AdsClientConfig229";
  static AdFrameTable load();
  explicit AdFrameTable(const Value& rows);
  const AdFrameRow* find(std::int64_t positionId) const;
  // The gold a position awards: the gold (item 101) counts of the server's items added up.
  static std::int64_t awardGold(const Value& serverItems);
  const std::vector<AdFrameRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<AdFrameRow> rows_;
  Problems problems_;
};

// The marquee rules. Like the dialog table, this table works on its own copy of the module and
// keeps each row's template in an added column `tplFormat`.
class MarqueeTable {
 public:
  static constexpr std::string_view kModule = "MarqueeRealConfig";
  static constexpr std::string_view kNotFound = "ERROR not found marquee config";

  static MarqueeTable load();
  explicit MarqueeTable(Value rows);
  // The row of `ruleId` with `format` rebuilt from the template and `fields` when every condition
  // holds; nothing when one fails, or (kNotFound logged) when the rule has no row.
  const Value* getMarqueeRealData(std::int64_t ruleId, const Value& fields);
  // Whether the conditions of `row` hold for `fields`. A range of two numbers admits the values
  // from the first to the second, of one number those from it up; a range that lists more
  // numbers admits exactly those.
  static bool conditionsHold(const Value& row, const Value& fields);
  // A line for the marquee's queue of client lines: every "div" turned into "div1".
  static std::string clientLine(std::string_view format);
  const Problems& problems() const { return problems_; }

 private:
  Value rows_;
  std::map<std::int64_t, std::size_t> byId_;
  Problems problems_;
};

struct PushRow {
  std::int64_t id = 0;
  std::string title;
  std::string content;
  std::int64_t style = 1;  // 1 red-packet reminder, 2 phone-credit reminder
  std::int64_t priority = 1;
  std::int64_t firstDay = 0;  // days after registration, the registration day being day 1
  std::int64_t lastDay = 0;
  std::vector<std::int64_t> minutesOfDay;  // "20:08" -> 1208
};

struct PlannedNotification {
  std::int64_t index = 0;  // order of making
  std::int64_t pushId = 0;
  std::int64_t style = 0;
  std::int64_t priority = 0;
  std::string title;
  std::string content;
  std::int64_t fireTime = 0;   // seconds, on the same clock as the caller's times
  std::int64_t dayOffset = 0;  // days after today
};

class PushTable {
 public:
  static constexpr std::string_view kModule = "PushConfig";
  static PushTable load();
  explicit PushTable(const Value& rows);

  // Every notification of the plan: for each row, each of its days not before today and each
  // time. `todayStart` is the start of today (UTC+8) and `registerDay` today's number of days
  // since registration (1 on the registration day).
  std::vector<PlannedNotification> plan(std::int64_t todayStart, std::int64_t registerDay) const;
  // What is scheduled: the notifications after `now`, without today's red-packet reminders when
  // the red packet is done and today's phone-credit reminders when that is done, one per fire
  // time (the smaller priority; on equal priority the later one).
  static std::vector<PlannedNotification> toSchedule(std::vector<PlannedNotification> planned, std::int64_t now,
                                                     bool redPacketDone, bool phoneCreditDone);
  // "HH:MM" as hours * 100 + minutes; nothing for any other text.
  static std::optional<std::int64_t> parseTime(std::string_view text);
  const std::vector<PushRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<PushRow> rows_;
  Problems problems_;
};

struct ExchangeCodeHelp {
  std::string title;
  std::string content;
};

class ExchangeCodeTable {
 public:
  static constexpr std::string_view kModule = "ExchangeCodeConfig";
  static ExchangeCodeTable load();
  explicit ExchangeCodeTable(const Value& rows);
  // The help of the row named by the parameter "activityDHZXId" (a text or a number), with
  // "#companyName#" filled; nothing when it names no row.
  std::optional<ExchangeCodeHelp> helpFor(const Value& activityId, std::string_view companyName) const;
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, ExchangeCodeHelp> byId_;
  Problems problems_;
};

struct SettingTab {
  std::int64_t tid = 0;
  std::int64_t seq = 0;
  std::string name;
};

class SettingTabTable {
 public:
  static constexpr std::string_view kModule = "SettingTabConfig";
  static constexpr std::int64_t kOpeningTab = 1;
  static SettingTabTable load();
  explicit SettingTabTable(const Value& rows);
  // The tabs in table order.
  const std::vector<SettingTab>& tabs() const { return tabs_; }
  const SettingTab* find(std::int64_t tid) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<SettingTab> tabs_;
  Problems problems_;
};

}  // namespace mj::excel
