/*
 * Keeps one process-wide UI scale; zero, negative or NaN input stores 1.
 */
#include "app/DisplayTable.h"

namespace mj {
namespace {

double& uiScale() {
  static double scale = 1;
  return scale;
}

}  // namespace

double gUIScale() { return uiScale(); }
void setUIScale(double scale) { uiScale() = scale > 0 ? scale : 1; }

}  // namespace mj
