#pragma once
// Tables known by their readers only: daily tasks (`TaskConfig`), loading-screen tips
// (`TipConfig`), titles (`TitleConfig`) and the thresholds by which computer players go for one
// suit, seven pairs or all pungs (`SpecialPointQysConfig`, `SpecialPointQdzConfig`,
// `SpecialPointPphConfig`).

#include <cstdint>
#include <functional>
#include <map>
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

struct TaskRow {
  std::int64_t id = 0;
  std::string content;
  std::int64_t maxProgress = 0;
  std::vector<ItemCount> items;
  std::int64_t actionId = 0;
  Value params;
  bool isSpecial = false;
  std::int64_t priority = 0;
  std::int64_t weight = 0;
  std::string icon;
  std::int64_t mode = 0;
  std::string taskContent;
  bool awardReady(std::int64_t progress) const { return progress >= maxProgress; }
};

class TaskTable {
 public:
  static constexpr std::string_view kModule = "TaskConfig";
  static TaskTable load();
  explicit TaskTable(const Value& rows);
  const TaskRow* find(std::int64_t id) const;
  // The server's task ids that have a row, in the server's order.
  std::vector<std::int64_t> known(const std::vector<std::int64_t>& serverIds) const;
  const std::vector<TaskRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<TaskRow> rows_;
  Problems problems_;
};

class TipTable {
 public:
  static constexpr std::string_view kModule = "TipConfig";
  static TipTable load();
  explicit TipTable(const Value& rows);
  const std::vector<std::string>& contents() const { return contents_; }
  // One content drawn at random; nothing when the table is empty.
  const std::string* randomTip(Random& rng) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<std::string> contents_;
  Problems problems_;
};

struct TitleRow {
  std::int64_t id = 0;
  std::string name;
  std::vector<std::int64_t> achievements;
  std::string icon;
};

class TitleTable {
 public:
  static constexpr std::string_view kModule = "TitleConfig";
  static constexpr std::string_view kNoTitleName = "未装备";
  // The phone-binding achievement, which titles do not ask for while phone binding is off.
  static constexpr std::int64_t kBindPhoneAchievement = 603;

  // Reads the shared table; while phone binding is off, first removes achievement 603 from every
  // row in place.
  static TitleTable load(bool bindPhoneOpen);
  explicit TitleTable(const Value& rows);
  static void removeAchievement(Value& rows, std::int64_t achievementId);

  // The first row's id.
  std::optional<std::int64_t> defaultTitleId() const;
  // The name of title `id`, kNoTitleName without a row.
  std::string nameOf(std::int64_t id) const;
  const TitleRow* find(std::int64_t id) const;
  // Complete when every achievement it lists is rewarded.
  bool isComplete(std::int64_t id, const std::function<bool(std::int64_t achievementId)>& rewarded) const;
  const std::vector<TitleRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<TitleRow> rows_;
  Problems problems_;
};

// One special-point table, keyed by the tiles left in the wall.
class SpecialPointTable {
 public:
  static constexpr std::string_view kQysModule = "SpecialPointQysConfig";  // tiles of the suit
  static constexpr std::string_view kQdzModule = "SpecialPointQdzConfig";  // pairs held
  static constexpr std::string_view kPphModule = "SpecialPointPphConfig";  // tiles still needed
  enum class Column { kTwo, kFour, kRavarav, kZiyise };

  static SpecialPointTable load(std::string_view module);
  SpecialPointTable(const Value& rows, std::string_view module);
  // The column of a hall's game type: two-player halls `two`, four-player GuoBiao halls `four`,
  // the others the RaVarav column; an honours one-suit hand takes `ziyise` instead.
  static Column columnFor(std::int64_t gameType, bool honoursOneSuit);
  // The threshold with `wallCount` tiles left; nothing (never) without a row or below 1.
  std::optional<std::int64_t> threshold(std::int64_t wallCount, Column column) const;
  const Problems& problems() const { return problems_; }

 private:
  struct Row {
    std::int64_t two = 0;
    std::int64_t four = 0;
    std::int64_t ravarav = 0;
    std::int64_t ziyise = 0;
  };
  std::map<std::int64_t, Row> byCount_;
  Problems problems_;
};

}  // namespace mj::excel
