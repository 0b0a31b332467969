#pragma once
// MjSCPointConfig: the RaVarav pattern table (22 rows). `point` counts doublings; `gen` is how
// many of the hand's fours a pattern already includes.

#include <vector>

#include "app/configs/fromExcel/PointTableRow.h"

namespace mj {

struct MjSCPointConfigRow : PointTableRow {
  int gen = 0;
};

namespace MjSCPointConfig {

const std::vector<MjSCPointConfigRow>& rows();
const MjSCPointConfigRow* row(int id);

}  // namespace MjSCPointConfig
}  // namespace mj
