/*
 * Creates the shared set of widget factories on first use.
 */
#include "app/views/game/online/OnlineTableWidgets.h"

namespace mj {

OnlineTableWidgets& onlineTableWidgets() {
  static OnlineTableWidgets widgets;
  return widgets;
}

}  // namespace mj
