/*
 * Builds the toast table once, from the given rows or else the shipped table, and passes lookups
 * on to it; returned rows belong to that table.
 */
#include "app/models/toast/ToastManager.h"

#include "app/GlobalMgr.h"

namespace mj {

MJ_DEFINE_MANAGER(ToastManager)

excel::ToastTable& ToastManager::getToastDataDict() {
  if (!dict_) {
    if (rows_.isAbsent()) {
      dict_.emplace(excel::ToastTable::load());
    } else {
      dict_.emplace(rows_);
      excel::logProblems(dict_->problems());
    }
  }
  return *dict_;
}

Value* ToastManager::getToastData(std::int64_t id, const Value& values) {
  return getToastDataDict().getToastData(id, values);
}

}  // namespace mj
