/*
 * Copies a pattern's table row into a record and strikes its excluded ids from a list in place,
 * keeping the remaining order.
 */
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"

namespace mj {

std::optional<GuoBiaoPointDataBase> GuoBiaoPointDataBase::create(int id) {
  const MjPointConfigRow* row = MjPointConfig::row(id);
  if (!row) return std::nullopt;
  GuoBiaoPointDataBase r;
  static_cast<PointDataBase&>(r) = PointDataBase::fromRow(*row);
  r.mutex = row->mutex;
  r.demo = row->demo;
  return r;
}

void GuoBiaoPointDataBase::removeMutexFromList(PointList& list) const {
  for (int m : mutex) {
    for (std::size_t i = 0; i < list.size; ++i) {
      if (list.ids[i] != m) continue;
      for (std::size_t k = i + 1; k < list.size; ++k) list.ids[k - 1] = list.ids[k];
      --list.size;
      // One entry goes per mutex id: striking 7 from 5, 7, 9, 7 leaves 5, 9, 7.
      break;
    }
  }
}

}  // namespace mj
