#pragma once
// MjGYZJPointConfig: the GuiYang ZhuoJi point table (84 rows in sortId order): the twelve
// patterns, the chicken and kong rows, and the combined rows a win is charged by.

#include <span>
#include <vector>

#include "app/configs/fromExcel/PointTableRow.h"

namespace mj {

using MjGYZJPointConfigRow = PointTableRow;

namespace MjGYZJPointConfig {

const std::vector<MjGYZJPointConfigRow>& rows();
const MjGYZJPointConfigRow* row(int id);

// The row a win is charged by, composed from the win's pattern ids (one hand pattern 2005-2012
// and the ways of winning 2001-2004 that apply): a single id is its own row; otherwise 2000,
// plus 100 for "天听", plus (way - 2000) x 100 with two ids or x 10 with three, plus
// (pattern - 2005). 0 when the list holds no hand pattern or more than three ids.
int combinedRowId(std::span<const int> pointIds);

}  // namespace MjGYZJPointConfig
}  // namespace mj
