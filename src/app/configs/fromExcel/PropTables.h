#pragma once
// Table props and their buffs: which props the online table offers in which rooms
// (`SeatPropsConfig`), the buffs and the order settlement lists them in (`BuffConfig`, a map
// keyed by buff id) and what each prop does to its buff (`BuffPropsConfig`, read by no code).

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

struct SeatPropsRow {
  std::int64_t itemId = 0;
  std::vector<std::int64_t> roomLevels;  // empty: offered only during a ranked match
};

// What the props bar shows for one prop.
enum class PropStatus : int { kInBag = 1, kBuyAndUse = 2, kVipTooLow = 3, kInUse = 4 };
PropStatus propStatus(bool inUseThisGame, std::int64_t vipLevel, std::int64_t vipLimit, std::int64_t countInBag);

class SeatPropsTable {
 public:
  static constexpr std::string_view kModule = "SeatPropsConfig";
  // The trophy bonus, offered in any room while the player is in a ranked match.
  static constexpr std::int64_t kRankMatchPropId = 20201;

  static SeatPropsTable load();
  explicit SeatPropsTable(const Value& rows);
  const SeatPropsRow* getSeatPropsConfigWithItemId(std::int64_t itemId) const;
  // The props of a room of `roomLevel` in bar order, then the trophy bonus while matching.
  std::vector<std::int64_t> propsForRoom(std::int64_t roomLevel, bool inRankMatch) const;
  const std::vector<SeatPropsRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<SeatPropsRow> rows_;
  Problems problems_;
};

struct BuffRow {
  std::int64_t buffId = 0;
  std::string name;
  std::int64_t showPriority = 0;
};

// A buff as a settlement record carries it.
struct SettledBuff {
  std::int64_t buffId = 0;
  bool inEffect = false;
};

class BuffTable {
 public:
  static constexpr std::string_view kModule = "BuffConfig";
  static BuffTable load();
  explicit BuffTable(const Value& map);
  std::optional<std::int64_t> getShowPriorityByBuffId(std::int64_t buffId) const;
  // Buffs in effect first, then by ascending priority; buffs without a row go last.
  void sortForSettlement(std::vector<SettledBuff>& buffs) const;
  const std::map<std::int64_t, BuffRow>& all() const { return byId_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, BuffRow> byId_;
  Problems problems_;
};

struct BuffAction {
  std::int64_t buffId = 0;
  std::string op;  // "+" adds the amount (a percent), "=" sets the buff to it
  std::int64_t amount = 0;
};

class BuffPropsTable {
 public:
  static constexpr std::string_view kModule = "BuffPropsConfig";
  explicit BuffPropsTable(const Value& rows);
  const std::map<std::int64_t, std::vector<BuffAction>>& all() const { return actions_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, std::vector<BuffAction>> actions_;
  Problems problems_;
};

}  // namespace mj::excel
