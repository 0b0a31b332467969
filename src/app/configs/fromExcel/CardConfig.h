#pragma once
// CardConfig: the catalogue of the 42 tiles, the row at position n being tile id n. Read once
// from the spreadsheet table and kept as typed rows.

#include <string>
#include <vector>

namespace mj {

struct CardConfigRow {
  int id = 0;
  int type = 0;  // suit code of CardIdConfig
  int num = 0;   // rank within the suit (honours 1-7 east to white, flowers 1-8)
  std::string name;
  std::string icon;
};

namespace CardConfig {

// Every row in table order; empty when the table is missing.
const std::vector<CardConfigRow>& rows();
// The row at position `id` (1-based), or null when there is none.
const CardConfigRow* rowAt(int id);

}  // namespace CardConfig
}  // namespace mj
