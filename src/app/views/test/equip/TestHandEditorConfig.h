#pragma once
// The work lists of the three hand-skin table editors and the folder they write to.
//
// One entry per skin (HandConfig order), gesture (1, 2) and seat direction (bottom, right, top,
// left): the hand editor's entry names the skin's hand sheet and picture pattern, the frame
// range and box of the shipped table; the card editor's entry pairs a card table with the hand
// table of the same place; the adornment editor's hand entry lists every ring and tattoo that
// has a table there (the skin's own, else the plain hand's, whose sheet any skin may wear).
//
// Edited tables are written below editedTableFolder() (the writable folder's "equip_edit/")
// under their usual resource path, and that folder is put in front of the search paths, so the
// seats read an edited table where they read the shipped one:
//   <writable>/equip_edit/configs/equip/hand_default/mode_1/bottom/hand/frame_config.lua

#include <string>
#include <vector>

namespace mj::equipedit {

struct TestHandEntry {
  std::string plistFile;    // the hand sheet, written as plistName
  std::string frameFormat;  // the hand picture of a frame number, written as frameName
  std::string tempPlist;    // the sheet of the reference pictures
  std::string tempFormat;   // the reference picture of a frame number
  int min = 1;
  int max = 1;
  double width = 0;
  double height = 0;
  std::string savePath;  // the table's module name
};

struct TestHandCardEntry {
  std::string handPath;   // module name of the hand table of the same place
  std::string tempPlist;  // the hand sheet, loaded for the hand pictures
  int min = 1;
  int max = 1;
  std::string savePath;
};

struct TestAdornEntry {
  std::string plistFile;
  std::string frameFormat;
  std::string tempPlist;
  std::string savePath;
};

struct TestHandAdornEntry {
  std::string handPath;
  std::string handPlist;  // the hand sheet
  int min = 1;
  int max = 1;
  std::vector<TestAdornEntry> adorn;
};

std::vector<TestHandEntry> testHandConfig();
std::vector<TestHandCardEntry> testHandCardConfig();
std::vector<TestHandAdornEntry> testHandAdornConfig();

// The picture pattern of a sheet: "default/h_default_bottom_1.plist" -> "h_default_bottom_1_%02d.png".
std::string picturePatternOf(const std::string& sheet);

// The writable folder's "equip_edit/" (with a trailing slash).
std::string editedTableFolder();
// The file an edited table of that module name is written to; empty for a name that is no table.
std::string editedTableFile(const std::string& moduleName);
bool editedTableExists(const std::string& moduleName);
// Puts editedTableFolder() first among the search paths (once) and forgets the tables loaded so
// far, so edited tables are read from then on.
void useEditedTables();
// At start-up: the tables an editor saved in an earlier run are played again, when there are any.
void useSavedEditedTables();

}  // namespace mj::equipedit
