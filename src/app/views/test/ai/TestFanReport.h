#pragma once
// The fan calculators' reports: a hand typed as tile ids scored by a rule family's own analysis
// and calculator, every grouping listed with its melds, fans and total, and the waits of a hand
// about to discard. The panels that show them (and the deal-model browsers that score the hand
// they deal) only lay the text out; the scoring is the rule engines' alone.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/PointList.h"

namespace mj {

enum class FanRules { GuoBiao, RaVarav, GuiYangZhuoJi };

// One scored grouping (or the one special-form frame).
struct FanGrouping {
  std::vector<PairData> melds;  // the frame's getAllPairData: the grouping and the typed melds
  PointList points;
  std::int64_t total = 0;
};

struct FanReport {
  bool special = false;  // thirteen orphans or an honours-and-knitted hand (GuoBiao only)
  std::vector<FanGrouping> groupings;
  std::string text;
  // The highest total among the groupings (0 for a hand that does not win).
  std::int64_t bestTotal() const;
};

// The parse of an input box: the text split at every ASCII ",", empty pieces skipped, each
// piece read as a decimal number (blanks around it allowed) and kept when it is above 0.
std::vector<int> numArrWithStr(std::string_view text);

// Scores `hand` (the concealed tiles, the last one the winning tile) with the declared `melds`.
// Every grouping is scored and listed; the facts of the win are left unset, so the fans are
// those of the hand's shape and tiles alone. RaVarav's void suit takes no part in the grouping.
FanReport scoreTypedHand(FanRules rules, std::span<const PairData> melds, std::span<const int> hand);

// The waits of `hand` (3n+2 tiles): for each discard that leaves a waiting hand, "[discard]"
// and each winning tile followed by ";". RaVarav counts the dots as the void suit.
std::string tingText(FanRules rules, std::span<const int> hand);

// The tile legend: "name[id]" for the ids 1 to `lastId`, a line break before each id that
// opens a suit (and the honours), "  | " between the tiles of a line.
std::string tileLegend(int lastId);

// A pattern's one-line text ("%3d番 | %2d | %s" of value, id and name) in that family's table.
std::string fanLine(FanRules rules, int id);

}  // namespace mj
