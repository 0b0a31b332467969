// A blood-battle hand at the offline table, played by taps: the tiles a player won on lie in the
// discard areas with the win stamp over them, and the stamp leaves the tile's face in sight (its
// number and its suit word), as the tile sheet the build drew shows where each face and the stamp
// have ink.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "support/DrawnSheet.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kStamp = "majiang_icon_hu.png";

// The design cells (whole points) a frame's ink covers when drawn in `box`, turned clockwise by
// `turn` degrees about the box's centre and, for `mirrored`, flipped left to right (a turn of a
// quarter keeps a square's box).
std::set<std::pair<int, int>> inkCells(const testing::DrawnSheet& sheet, const std::string& frame, const DriveNode& box,
                                       float turn, bool mirrored) {
  std::set<std::pair<int, int>> cells;
  const auto rect = sheet.frame(frame);
  if (!rect) return cells;
  const float a = turn * static_cast<float>(M_PI) / 180.0f;
  const float sx = box.width / static_cast<float>(rect->width), sy = box.height / static_cast<float>(rect->height);
  for (int y = 0; y < rect->height; ++y) {
    for (int x = 0; x < rect->width; ++x) {
      if (sheet.pixel(*rect, x, y).a <= 128) continue;
      const float lx = (x + 0.5f - rect->width / 2.0f) * (mirrored ? -1.0f : 1.0f) * sx;
      const float ly = (rect->height / 2.0f - (y + 0.5f)) * sy;
      const float px = box.centreX() + lx * std::cos(a) + ly * std::sin(a);
      const float py = box.centreY() - lx * std::sin(a) + ly * std::cos(a);
      cells.insert({static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))});
    }
  }
  return cells;
}

TEST(WinStampDriveTest, TheStampOnATileWonOnLeavesItsFaceInSight) {
  testing::DrawnSheet sheet;
  ASSERT_TRUE(sheet.load("texture/majiang"));
  DriverSession client({"--skip-launch", "--seed", "3", "--enter-table", "103"});
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  std::set<std::string> areasSeen;
  std::string hidden;
  const auto look = [&](const DriveTree& tree, testing::LookMoment) {
    for (const auto& stamp : tree.nodes()) {
      if (stamp.image != kStamp) continue;
      std::string area;
      for (const char* kind : {"LeftOutCardsNode", "RightOutCardsNode", "TopOutCardsNode", "BottomOutCardsNode"}) {
        if (tree.ancestorOfKind(stamp, kind)) area = kind;
      }
      if (area.empty()) continue;
      // The side seats' stamps are turned a quarter toward their seats.
      const float turn = area == "LeftOutCardsNode" ? 90.0f : area == "RightOutCardsNode" ? -90.0f : 0.0f;
      const auto sealed = inkCells(sheet, kStamp, stamp, turn, false);
      for (const auto& face : tree.subtree(stamp.parent)) {
        if (!face.image || face.image->rfind("majiang_", 0) != 0 || face.image->find("_bg_") != std::string::npos ||
            *face.image == kStamp) {
          continue;
        }
        // The face sets drawn mirrored (3, 5 and 7) are shown flipped back.
        const char set = face.image->at(8);
        int under = 0;
        for (const auto& cell : inkCells(sheet, *face.image, face, 0.0f, set == '3' || set == '5' || set == '7')) {
          under += sealed.count(cell) > 0;
        }
        const std::string line =
            *face.image + " in the " + area + ": " + std::to_string(under) + " points under the stamp\n";
        if (under > 0 && hidden.find(line) == std::string::npos) hidden += line;
      }
      if (areasSeen.insert(area).second) {
        client.screenshot(testing::screenshotFolder(client.folder()) / ("win_stamp_" + area + ".png"));
      }
    }
  };
  testing::playHandLooking(client, look, 2000, testing::LookMoments::BeforeMoves);
  EXPECT_FALSE(areasSeen.empty()) << "no tile won on lay in a discard area";
  EXPECT_EQ(hidden, "");
}

}  // namespace
}  // namespace mj
