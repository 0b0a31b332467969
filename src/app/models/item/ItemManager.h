#pragma once
// The item catalogue: item types, qualities and catalogue entries by id. The catalogue starts
// from the shipped item table; newer rows from the server are merged by `ver` and kept in the
// item file, so a later start sees them without asking again. Reached as
// gMgr().getItemManager().

#include <cstdint>
#include <map>
#include <memory>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/item/ItemData.h"
#include "app/utils/GameState.h"

namespace mj {

class ItemManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kItemManager;
  static constexpr double kSaveDelay = 0.1;

  using TypeDict = std::map<std::int64_t, std::shared_ptr<ItemTypeData>>;
  using QualityDict = std::map<std::int64_t, std::shared_ptr<ItemQualityData>>;
  using ItemDict = std::map<std::int64_t, ItemDataPtr>;

  // Opens the item file and loads it; a missing or damaged file gives an empty stored state.
  void init() override;

  const TypeDict& getItemTypeDataArr();
  const QualityDict& getQualityDataArr();
  const ItemDict& getItemDataDict();
  void setItemTypeDataArr(TypeDict d) { types_ = std::move(d); }
  void setqualityDataArr(QualityDict d) { qualities_ = std::move(d); }
  void setItemDataDict(ItemDict d) { items_ = std::move(d); }

  std::shared_ptr<ItemTypeData> getItemTypeDataWithId(std::int64_t typeId);
  std::shared_ptr<ItemQualityData> getItemQualityDataWithId(std::int64_t qualityId);
  // The catalogue entry, or nothing; a missing id also asks the bag manager for newer rows.
  ItemDataPtr getItemConfigDataWithId(std::int64_t itemId);
  ItemDataPtr getItemConfigDataWithID(std::int64_t itemId) { return getItemConfigDataWithId(itemId); }
  // The entry without the refresh request (for lookups made while building other records).
  ItemDataPtr findItemConfig(std::int64_t itemId);
  // A copy of the entry with `count` set (when given), or a bare record for an unknown id.
  ItemDataPtr createItemData(std::int64_t itemId, std::optional<double> count = std::nullopt);
  // Merges rows sent by the server (a higher `ver` replaces a row, a new id is appended).
  void updateItemConfig(const Value& rows);
  // The stored version, loading the tables first when none is stored yet.
  std::int64_t getItemConfigVer();
  static std::int64_t getMaxVer(const Value& rows);

  // The stored state {items, ver} and its file (for tests and the debug panels).
  const std::shared_ptr<Value>& storedState() const { return stored_; }
  const std::shared_ptr<GameState>& stateFile() const { return state_; }

 private:
  void loadTables();
  void rebuildItemTable();
  void scheduleSave();

  TypeDict types_;
  QualityDict qualities_;
  ItemDict items_;
  bool tablesLoaded_ = false;
  std::shared_ptr<Value> stored_ = std::make_shared<Value>(Value::map());
  std::shared_ptr<GameState> state_;
};

}  // namespace mj
