#pragma once
// The hand-skin animation tables: one table per skin, gesture, seat direction and part (the
// hand, the carried tile, each ring or tattoo drawn over the hand).
//
// A table is named by a dotted module name: the skin path, ".mode_<gesture>", the direction
// folder, then ".hand.frame_config", ".card.frame_config" or ".<adornment>.frame_config":
//   app.configs.equip.hand_default.mode_1.bottom.hand.frame_config
// Its file is that name below res/ with "app." dropped and every dot a folder, ending ".lua":
//   configs/equip/hand_default/mode_1/bottom/hand/frame_config.lua
//
// The file is the module text the table editors write:
//   local root = {
//   <TAB>plistName = "default/h_default_bottom_1.plist",
//   <TAB>delay = 0.05,
//   ...
//   <TAB>frames = {
//   <TAB><TAB>{
//   <TAB><TAB><TAB>frameName = "h_default_bottom_1_01.png",
//   ...
//   <TAB><TAB>}
//   <TAB>}
//   }
//   return root
// Every line ends with a line feed but the last; numbers other than the frame indexes, looks and
// columns are written "%.2f". Fields are taken by name, so their order and the number of
// decimals do not matter to the reader. Positions are points from the centre of the hand's box, x right and y up;
// rotations in degrees, clockwise; frames count from 1.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/RowReader.h"
#include "platform/value/Value.h"

namespace mj::equip {

inline constexpr std::string_view kHandPart = "hand";
inline constexpr std::string_view kCardPart = "card";
inline constexpr double kDefaultFrameDelay = 0.1;  // a hand table without `delay`

// "bottom", "right", "top", "left" for kBottomIndex .. kLeftIndex; empty for anything else.
std::string_view directionFolder(int direction);
// The MjConfig direction text ("BOTTOM" ...) of a seat direction; empty for anything else.
std::string_view directionName(int direction);

// The table name of one part: `part` is kHandPart, kCardPart or an adornment's name. Empty
// when the gesture is not 1 or 2 or the direction is not 0 to 3.
std::string frameConfigModule(std::string_view skinPath, int gesture, int direction, std::string_view part);
// The resource path of a table name; nothing for a name that is not a module path below
// app.configs.equip, so a name from data can never reach another file.
std::optional<std::string> frameConfigFile(std::string_view moduleName);

struct HandFrame {
  std::string frameName;  // picture in the table's sheet
  double posX = 0;
  double posY = 0;
  double rotation = 0;
  double scale = 1;
  bool operator==(const HandFrame&) const = default;
};

struct HandTable {
  std::string plistName;        // the sheet, a resource path ending ".plist"
  std::optional<double> delay;  // seconds from one frame to the next
  double width = 0;             // the hand's box, points
  double height = 0;
  std::vector<HandFrame> frames;
  double frameTime() const { return delay.value_or(kDefaultFrameDelay); }
  bool operator==(const HandTable&) const = default;
};

struct CardFrame {
  std::string dir = "BOTTOM";  // direction `state` belongs to (editors only)
  int state = 17;              // the tile's display state (MjConfig)
  int col = 4;                 // discard column 1..7 (editors only)
  double posX = 0;
  double posY = 0;
  double rotation = 0;
  double scale = 1;
  bool operator==(const CardFrame&) const = default;
};

struct CardTable {
  double endX = 0;  // the tile's resting place
  double endY = 0;
  int endIdx = 1;      // first frame at rest
  int fallingIdx = 1;  // frame of the landing sound
  std::vector<CardFrame> frames;
  bool operator==(const CardTable&) const = default;
};

// An overlay follows the hand's frames and timing; its own `delay`, where a table has one, is
// kept for the editors and does not pace anything.
struct AdornTable {
  std::string plistName;
  std::optional<double> delay;
  std::vector<HandFrame> frames;
  bool operator==(const AdornTable&) const = default;
};

// Whether `state` is a display state of the tile view (1-10, 17-26, 33-36, 49-52).
bool isCardState(int state);
// The direction text the display state belongs to; empty for no state.
std::string_view directionOfState(int state);

// The module text of a table, as the editors write it (numbers with two decimals, whole
// numbers for indices, states and columns).
std::string moduleText(const HandTable& table);
std::string moduleText(const CardTable& table);
std::string moduleText(const AdornTable& table);

// Parses a module text into its record: `{ name = value, ... }` becomes a map, `{ value, ... }`
// a list; texts, numbers and true/false. Nothing (and `error` set) for anything else.
std::optional<Value> parseModuleText(std::string_view text, std::string* error = nullptr);

// Typed tables from a parsed record. A wrongly typed or out-of-range field refuses the whole
// table with problems naming `where` and the frame; nothing is half read.
std::optional<HandTable> readHandTable(const Value& root, std::string_view where, excel::Problems& problems);
std::optional<CardTable> readCardTable(const Value& root, std::string_view where, excel::Problems& problems);
std::optional<AdornTable> readAdornTable(const Value& root, std::string_view where, excel::Problems& problems);

}  // namespace mj::equip
