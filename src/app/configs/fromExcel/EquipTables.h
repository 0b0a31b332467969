#pragma once
// Equipment and fragments: the seven equipment parts (`EquipPartConfig`), the effect text and the
// charm of each equipment item (`EquipBuffConfig`, `EquipEvaluationConfig`), the images of table
// cloths and tile backs (`DeskConfig`, `CardBackgroundConfig`) and the fragment recipes
// (`MergeConfig`).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct EquipPartRow {
  std::int64_t id = 0;
  std::int64_t type = 0;  // the item type the part takes
  std::string name;
  std::string icon;
};

class EquipPartTable {
 public:
  static constexpr std::string_view kModule = "EquipPartConfig";
  explicit EquipPartTable(const Value& rows);
  const EquipPartRow* find(std::int64_t partId) const;
  // The part an item of `itemType` belongs to: the lowest part id taking that type.
  const EquipPartRow* partOfType(std::int64_t itemType) const;
  // The part an item of `itemType` goes on when equipped: of two parts taking the type, the
  // higher while it is free, else the lower.
  std::optional<std::int64_t> partToEquip(std::int64_t itemType,
                                          const std::function<bool(std::int64_t partId)>& isFree) const;
  const std::vector<EquipPartRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<EquipPartRow> rows_;
  Problems problems_;
};

struct EquipBuffRow {
  std::int64_t id = 0;
  std::string buffDetail;
  std::int64_t settleExpAddPer = 0;
  std::int64_t settleWinGoldAddPer = 0;
  std::int64_t seatDiamondPer = 0;
  std::int64_t drawWinPer = 0;
  std::int64_t addMaxDoubleTimes = 0;
  bool enableShowWinHint = false;
};

class EquipBuffTable {
 public:
  static constexpr std::string_view kModule = "EquipBuffConfig";
  explicit EquipBuffTable(const Value& rows);
  const EquipBuffRow* find(std::int64_t itemId) const;
  const std::map<std::int64_t, EquipBuffRow>& all() const { return byId_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, EquipBuffRow> byId_;
  Problems problems_;
};

class EquipEvaluationTable {
 public:
  static constexpr std::string_view kModule = "EquipEvaluationConfig";
  explicit EquipEvaluationTable(const Value& rows);
  // The charm of an equipment item; 0 without a row.
  std::int64_t charmOf(std::int64_t itemId) const;
  // The charm of everything equipped.
  std::int64_t charmSum(std::span<const std::int64_t> equippedItemIds) const;
  const std::map<std::int64_t, std::int64_t>& all() const { return charm_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, std::int64_t> charm_;
  Problems problems_;
};

struct DeskRow {
  std::int64_t id = 0;  // 0: the table cloth used when none is equipped
  std::string bigImage;
  std::string smallImage;
};

class DeskTable {
 public:
  static constexpr std::string_view kModule = "DeskConfig";
  explicit DeskTable(const Value& rows);
  const DeskRow* find(std::int64_t id) const;
  const std::vector<DeskRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<DeskRow> rows_;
  Problems problems_;
};

struct CardBackRow {
  std::int64_t id = 0;  // 0: the tile backs used when none is equipped
  // The sprite-frame format of the skin: "majiang_bg_%02d_<id>.png"; the tile view fills the
  // "%02d" with the background number of the tile's display state.
  std::string frameFormat() const;
};

class CardBackgroundTable {
 public:
  static constexpr std::string_view kModule = "CardBackgroundConfig";
  explicit CardBackgroundTable(const Value& rows);
  const CardBackRow* find(std::int64_t id) const;
  const std::vector<CardBackRow>& rows() const { return rows_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<CardBackRow> rows_;
  Problems problems_;
};

struct MergeRecipe {
  std::int64_t fragmentId = 0;
  std::int64_t count = 0;  // fragments for one merge
  std::int64_t mergeId = 0;
  std::int64_t mergeCount = 0;  // days for equipment
  std::string fragmentName;
};

// One merge request: `fragments` pieces into `result` of the recipe's item.
struct MergePlan {
  std::int64_t times = 0;
  std::int64_t fragments = 0;
  std::int64_t result = 0;
};

class MergeTable {
 public:
  static constexpr std::string_view kModule = "MergeConfig";
  explicit MergeTable(const Value& rows);
  const MergeRecipe* find(std::int64_t fragmentId) const;
  // One merge of `held` pieces; nothing when fewer than the recipe's count are held.
  static std::optional<MergePlan> mergeOnce(const MergeRecipe& recipe, std::int64_t held);
  // Merging all at once: as many whole merges as `held` allows; nothing when not one.
  static std::optional<MergePlan> mergeAll(const MergeRecipe& recipe, std::int64_t held);
  const std::map<std::int64_t, MergeRecipe>& all() const { return byFragment_; }
  const Problems& problems() const { return problems_; }

 private:
  std::map<std::int64_t, MergeRecipe> byFragment_;
  Problems problems_;
};

// The six tables together, as the bag manager loads them.
class EquipTables {
 public:
  static EquipTables load();
  EquipTables(const Value& parts, const Value& buffs, const Value& evaluations, const Value& desks, const Value& backs,
              const Value& merges);

  const EquipPartTable& parts() const { return parts_; }
  const EquipBuffTable& buffs() const { return buffs_; }
  const EquipEvaluationTable& evaluations() const { return evaluations_; }
  const DeskTable& desks() const { return desks_; }
  const CardBackgroundTable& backs() const { return backs_; }
  const MergeTable& merges() const { return merges_; }
  // The table cloth and tile backs in force: those of the equipped item, row 0 when nothing is
  // equipped (id 0); nothing for an equipped item without a row.
  const DeskRow* currentDesk(std::int64_t equippedItemId) const { return desks_.find(equippedItemId); }
  const CardBackRow* currentCardBack(std::int64_t equippedItemId) const { return backs_.find(equippedItemId); }
  Problems problems() const;

 private:
  EquipPartTable parts_;
  EquipBuffTable buffs_;
  EquipEvaluationTable evaluations_;
  DeskTable desks_;
  CardBackgroundTable backs_;
  MergeTable merges_;
};

}  // namespace mj::excel
