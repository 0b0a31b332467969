/*
 * Turns settings-tab rows into model objects, taking rows given at construction or else the loaded
 * table.
 */
#include "app/models/setting/SettingManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/NoticeTables.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj {

MJ_DEFINE_MANAGER(SettingManager)

const SettingManager::TabList& SettingManager::getTabDataArr() {
  if (built_) return tabs_;
  // A separate flag, not an empty-list test, marks the work as done, so a table without tabs is
  // not loaded again on later calls.
  built_ = true;
  const excel::SettingTabTable table =
      rows_.isAbsent() ? excel::SettingTabTable::load() : excel::SettingTabTable(rows_);
  if (!rows_.isAbsent()) excel::logProblems(table.problems());
  for (const excel::SettingTab& tab : table.tabs()) {
    tabs_.push_back(SettingTabData::make(Value::map({{"tid", tab.tid}, {"seq", tab.seq}, {"name", tab.name}})));
  }
  return tabs_;
}

}  // namespace mj
