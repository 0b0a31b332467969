#pragma once
// MjPointConfig: the GuoBiao pattern table, one row per pattern id 1-92 in id order. Read once
// and kept typed; the scoring loop reads the fixed arrays of `MjPointConfig::values()`.

#include <array>
#include <bitset>
#include <vector>

#include "app/configs/fromExcel/PointTableRow.h"

namespace mj {

struct MjPointDemoMeld {
  int action = 0;  // meld kind: 7 claimed pung, 8 and 9 exposed kongs, 10 concealed kong
  std::vector<int> cards;
};

struct MjPointDemo {
  std::vector<int> hand;
  std::vector<MjPointDemoMeld> pair;
};

struct MjPointConfigRow : PointTableRow {
  std::string help;
  bool isTwo = false;
  std::vector<int> mutex;  // ids struck from those still to test when this pattern matches
  bool hasDemo = false;
  MjPointDemo demo;
};

namespace MjPointConfig {

inline constexpr int kMaxId = 92;

// Rows in table order.
const std::vector<MjPointConfigRow>& rows();
// The row with this id, or null.
const MjPointConfigRow* row(int id);

// Hot-path copy: fan value and exclusion set per id (index 0 unused).
struct Values {
  std::array<int, kMaxId + 1> point{};
  std::array<std::bitset<kMaxId + 1>, kMaxId + 1> mutex{};
  std::bitset<kMaxId + 1> present{};
};
const Values& values();

}  // namespace MjPointConfig
}  // namespace mj
