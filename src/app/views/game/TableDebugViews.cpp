/*
 * Holds the one shared set of debug view factories, created on first use.
 */
#include "app/views/game/TableDebugViews.h"

namespace mj {

TableDebugViews& tableDebugViews() {
  static TableDebugViews views;
  return views;
}

}  // namespace mj
