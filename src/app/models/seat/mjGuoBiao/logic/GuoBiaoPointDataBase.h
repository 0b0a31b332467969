#pragma once
// GuoBiaoPointDataBase: a GuoBiao pattern record (the shared columns plus `mutex` and `demo`)
// built from MjPointConfig.

#include <optional>

#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"

namespace mj {

struct GuoBiaoPointDataBase : PointDataBase {
  std::vector<int> mutex;
  MjPointDemo demo;

  // The record of a pattern id; nothing when the table has no row for it.
  static std::optional<GuoBiaoPointDataBase> create(int id);
  // Removes from `list` the first entry of each of this pattern's mutex ids, in order.
  void removeMutexFromList(PointList& list) const;
};

}  // namespace mj
