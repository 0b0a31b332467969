#pragma once
// ToastManager: the configured toasts, one row of the toast table per toast id ({id, content,
// showTime}), built on first use and kept for the run. A row's `content` may hold placeholders
// (a name between two "#" signs); a lookup with values rebuilds it from the row's template
// (`tmpContent`) first. Rows are shared: a filled text stays in the row until the next fill.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "platform/value/Value.h"

namespace mj {

class ToastManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kToastManager;

  ToastManager() = default;
  // With the rows of a toast table instead of the shipped one.
  explicit ToastManager(Value rows) : rows_(std::move(rows)) {}

  // The row of toast `id` (see ToastId), `content` filled from `values` when they are given;
  // nothing (and "Error: not found toast config" logged) for an id without a row.
  Value* getToastData(std::int64_t id, const Value& values = Value::absent());
  excel::ToastTable& getToastDataDict();
  void setToastDataDict(excel::ToastTable dict) { dict_ = std::move(dict); }

 private:
  Value rows_;
  std::optional<excel::ToastTable> dict_;
};

}  // namespace mj
