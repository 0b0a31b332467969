#pragma once
// The tables of the older computer-player engine: which tables each hall uses (`HallAiConfig`),
// the room coefficients (`AiRoomConfig`), the card-level weights that split the ranked
// drawable tiles (`CardLevelConfig*`), and the K rows of the user and of the robots
// (`PlayerAiK*Config*`, `RobotAiK*Config*`), one row per whole K from -11 to 11.
//
// K is a real number; a lookup takes the row of floor(K + 0.5). A key without a row gives the
// neutral row of its kind.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// The row key of a K value: halves go up, so -6.5 gives -6 and 2.5 gives 3.
std::int64_t kKey(double k);

struct HallAiRow {
  std::int64_t hallId = 0;
  std::string cardLevelWeightList;
  std::string cardLevelTingWeightList;  // named by the rows, read by no draw
  std::string playerKDict;
  std::string playerKTingDict;
  std::string robotKDict;
  std::string robotKTingDict;
};

class HallAiTable {
 public:
  static constexpr std::string_view kModule = "HallAiConfig";
  static HallAiTable load();
  explicit HallAiTable(const Value& rows);
  // A later row of the same hall replaces an earlier one.
  const HallAiRow* find(std::int64_t hallId) const;
  const std::map<std::int64_t, HallAiRow>& rows() const { return byHall_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, HallAiRow> byHall_;
  Problems problems_;
};

struct AiRoomCoefficients {
  double goldK = 1;
  double winK = 1;
};

class AiRoomTable {
 public:
  static constexpr std::string_view kModule = "AiRoomConfig";
  static AiRoomTable load();
  explicit AiRoomTable(const Value& rows);
  // The first row of the room in list order; 1 and 1 for a room without a row.
  AiRoomCoefficients coefficients(std::int64_t roomId) const;
  // Held-gold multiple at the start of a hand: gold / base * goldK.
  double heldGoldMultiple(std::int64_t roomId, std::int64_t gold, std::int64_t base) const;
  // Won multiple of a settled hand: gold change / base * winK (negative for a loss).
  double wonMultiple(std::int64_t roomId, std::int64_t goldChange, std::int64_t base) const;
  const std::vector<std::pair<std::int64_t, AiRoomCoefficients>>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<std::pair<std::int64_t, AiRoomCoefficients>> rows_;
  Problems problems_;
};

// Draw levels: 1 best, 2 good, 3 normal, 4 bad (the four card-level slices), 5 random.
inline constexpr int kDrawLevelCount = 5;
using DrawWeights = std::array<std::int64_t, kDrawLevelCount>;

// A draw level by the five weights; level 1 when all are 0.
int drawLevel(const DrawWeights& weights, Random& rng);

// The running sums of a card-level table, splitting a ranked list into four level slices.
class CardLevelTable {
 public:
  static constexpr int kLevels = 4;
  // 1-based positions in the ranked list, both included; empty when last < first.
  struct Slice {
    std::size_t first = 1;
    std::size_t last = 0;
    std::size_t size() const { return last >= first ? last - first + 1 : 0; }
  };

  // No table: every sum 0, so levels 1 to 4 all give the top-ranked entry.
  CardLevelTable() = default;
  CardLevelTable(const Value& rows, std::string_view module);

  // The slice of level 1-4 of a ranked list of n entries; a list of at most one entry, and
  // any other level (5: random), give the whole list.
  Slice slice(int level, std::size_t n) const;
  template <class T>
  std::span<const T> sliceOf(std::span<const T> ranked, int level) const {
    const Slice s = slice(level, ranked.size());
    if (s.size() == 0) return {};
    return ranked.subspan(s.first - 1, s.size());
  }
  const std::array<std::int64_t, kLevels + 1>& sums() const { return sums_; }
  const Problems& problems() const { return problems_; }

 private:
  std::array<std::int64_t, kLevels + 1> sums_{};  // c0 .. c4
  Problems problems_;
};

// A user K row (before or after the hand is ready; after-ready rows carry only draw weights).
struct PlayerKRow {
  std::int64_t k = 0;
  DrawWeights drawWeights{};
  std::int64_t goodAiWeight = 0;
  std::int64_t normalAiWeight = 0;
  std::int64_t badAiWeight = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> dealIdWeight;  // deal id -> weight, by id
  std::int64_t bestDealCount = 0;
  std::int64_t playerDealCount = 0;
  std::int64_t bestDrawPro = 0;
  std::int64_t bestDrawWinPro = 0;
  std::int64_t controlRobotCount = 0;

  // The row of a key without a row: random draws, robots at level 3, no prepared hand.
  static PlayerKRow neutral();
  int getDrawLevel(Random& rng) const { return drawLevel(drawWeights, rng); }
  // A deal id by weight; 0 (no prepared hand) when the weights sum to 0. 10-19 deal a robot a
  // prepared hand, 20-29 the user.
  std::int64_t getRandomDealId(Random& rng) const;
  // A robot's AI level: 2 good, 3 normal, 4 bad by the three weights; 3 when all are 0.
  int getRandomAiLevel(Random& rng) const;
};

// A robot K row.
struct RobotKRow {
  std::int64_t k = 0;
  DrawWeights drawWeights{};
  bool notBeChowWin = false;
  std::int64_t doublePro = 0;
  std::int64_t maxPointDouble = 0;
  std::int64_t minPointWin = 0;

  // Random draws, nothing kept back, doubling only below 60 points.
  static RobotKRow neutral();
  int getDrawLevel(Random& rng) const { return drawLevel(drawWeights, rng); }
  // Whether a robot doubles instead of taking a win worth `winValue`: always below
  // `maxPointDouble`, with chance `doublePro` percent up to `minPointWin`, never above it.
  bool getDoubleRandom(double winValue, Random& rng) const;
};

template <class Row>
class KTable {
 public:
  KTable() = default;
  KTable(const Value& rows, std::string_view module);
  // The row of key `key`, or the neutral row.
  const Row& row(std::int64_t key) const;
  const Row& rowForK(double k) const { return row(kKey(k)); }
  bool hasRow(std::int64_t key) const { return rows_.contains(key); }
  const std::map<std::int64_t, Row>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, Row> rows_;
  Problems problems_;
};

using PlayerKTable = KTable<PlayerKRow>;
using RobotKTable = KTable<RobotKRow>;
extern template class KTable<PlayerKRow>;
extern template class KTable<RobotKRow>;

// The six tables a locally run hand uses, named by its hall's `HallAiConfig` row. A change of
// hall forgets the loaded tables and takes the new hall's names; a hall without a row keeps the
// names in force. Each table is read by its name when first needed.
class AiTableSet {
 public:
  using Log = std::function<void(std::string_view line)>;

  explicit AiTableSet(HallAiTable halls, Log log = {});

  // The hall of the hand being prepared. The first call of a run always counts as a change.
  void setHallId(std::int64_t hallId);
  std::optional<std::int64_t> hallId() const { return hallId_; }
  // The names in force (nothing before a hall with a row was set).
  const HallAiRow* names() const { return names_ ? &*names_ : nullptr; }

  const CardLevelTable& cardLevels();
  const PlayerKTable& playerK(bool afterReady);
  const RobotKTable& robotK(bool afterReady);

 private:
  enum Slot { kCardLevels, kPlayerK, kPlayerKTing, kRobotK, kRobotKTing, kSlotCount };
  // Logs `line` once until the hall changes, for a table whose name is missing.
  void complainOnce(Slot slot, std::string_view line);

  HallAiTable halls_;
  Log log_;
  std::optional<std::int64_t> hallId_;
  std::optional<HallAiRow> names_;
  std::optional<CardLevelTable> cardLevels_;
  std::optional<PlayerKTable> playerK_;
  std::optional<PlayerKTable> playerKTing_;
  std::optional<RobotKTable> robotK_;
  std::optional<RobotKTable> robotKTing_;
  std::array<bool, kSlotCount> complained_{};
};

}  // namespace mj::excel
