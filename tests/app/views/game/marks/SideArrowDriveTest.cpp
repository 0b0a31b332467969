// Offline hands played by taps in the real client: on every seat the last-discard arrow points at
// that seat's newest discard from beside it (its middle line meets the newest tile within its bob
// of its near end, no other tile first) and covers no tile face anywhere on the table: not the
// newest tile's own face, nor the faces of the rows, columns, hands and melds around it. The side
// columns lay each discard partly over or under the one before, the own rows lay the nearer row
// over the farther one: there the arrow stands where the next discard goes or on the free side.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kArrow = "majiang_icon_dachubs.png";
// The arrow bobs 12 points toward its tile and back.
constexpr float kBob = 12.0f;

struct SeatHand {
  int hall = 0;
  int seed = 0;
};

void PrintTo(const SeatHand& h, std::ostream* os) { *os << "hall " << h.hall << " seed " << h.seed; }

class SideArrowDrive : public ::testing::TestWithParam<SeatHand> {};

struct Tile {
  std::int64_t id = 0;
  DriveNode body;
  std::optional<DriveNode> face;
};

// The tile views under `root` with their body and face pictures (tiles that show no face have
// none).
std::vector<Tile> tilesUnder(const DriveTree& tree, const DriveNode& root) {
  std::vector<Tile> tiles;
  for (const auto& n : tree.subtree(root.id)) {
    if (!DriveTree::isKind(n.type, "CardNode")) continue;
    Tile t{n.id, n, std::nullopt};
    bool body = false;
    for (const auto& part : tree.subtree(n.id)) {
      if (!part.image) continue;
      if (part.image->find("_bg_") != std::string::npos) {
        t.body = part;
        body = true;
      } else if (part.image->rfind("majiang_", 0) == 0 && part.image->rfind("majiang_icon", 0) != 0) {
        t.face = part;
      }
    }
    if (body) tiles.push_back(t);
  }
  return tiles;
}

// How far the arrow's near end stands from the box along its middle line, when that line meets
// the box; nothing when it misses. The arrow is a little taller than wide: standing upright it
// points down or up at the box, lying on its side left or right.
std::optional<float> gapAlongMiddle(const DriveNode& arrow, const DriveNode& box) {
  const float cx = arrow.centreX(), cy = arrow.centreY();
  const bool upright = arrow.height > arrow.width;
  std::optional<float> gap;
  const auto keep = [&gap](float g) {
    if (g >= -0.5f && (!gap || g < *gap)) gap = g;
  };
  if (upright && cx >= box.x && cx <= box.x + box.width) {
    keep(arrow.y - (box.y + box.height));    // above the box
    keep(box.y - (arrow.y + arrow.height));  // below it
  }
  if (!upright && cy >= box.y && cy <= box.y + box.height) {
    keep(arrow.x - (box.x + box.width));    // right of it
    keep(box.x - (arrow.x + arrow.width));  // left of it
  }
  return gap;
}

// The box a tile draws in: its body and its face, which may reach a little past the body.
DriveNode drawnBox(const Tile& t) {
  DriveNode box = t.body;
  if (!t.face) return box;
  const float x1 = std::max(box.x + box.width, t.face->x + t.face->width);
  const float y1 = std::max(box.y + box.height, t.face->y + t.face->height);
  box.x = std::min(box.x, t.face->x);
  box.y = std::min(box.y, t.face->y);
  box.width = x1 - box.x;
  box.height = y1 - box.y;
  return box;
}

TEST_P(SideArrowDrive, TheArrowOfEverySeatPointsAtItsNewestDiscardClearOfEveryFace) {
  const SeatHand hand = GetParam();
  DriverSession client(
      {"--skip-launch", "--seed", std::to_string(hand.seed), "--enter-table", std::to_string(hand.hall)});
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  const char* const areas[] = {"BottomOutCardsNode", "RightOutCardsNode", "TopOutCardsNode", "LeftOutCardsNode"};
  // The tile views of each area that showed a face at the last look.
  std::map<std::string, std::set<std::int64_t>> faced;
  std::map<std::string, int> looked;
  std::string wrong;
  const auto look = [&](const DriveTree& tree, testing::LookMoment) {
    const DriveNode scene = tree.nodes().front();
    std::vector<Tile> table;
    for (const auto& t : tilesUnder(tree, scene)) {
      if (t.face) table.push_back(t);
    }
    for (const char* area : areas) {
      const auto box = tree.byKind(area);
      if (!box) continue;
      std::vector<Tile> tiles;
      std::optional<DriveNode> arrow;
      for (const auto& n : tree.subtree(box->id)) {
        if (n.image == kArrow) arrow = n;
      }
      std::set<std::int64_t> now;
      for (const auto& t : tilesUnder(tree, *box)) {
        if (!t.face) continue;
        tiles.push_back(t);
        now.insert(t.id);
      }
      std::vector<std::int64_t> fresh;
      for (const auto id : now) {
        if (!faced[area].count(id)) fresh.push_back(id);
      }
      faced[area] = now;
      // One new discard since the last look, marked by the arrow.
      if (!arrow || fresh.size() != 1) continue;
      if (looked[area]++ == 2) {
        client.screenshot(testing::screenshotFolder(client.folder()) /
                          ("arrow_" + std::string(area) + "_" + std::to_string(hand.hall) + ".png"));
      }
      const auto newest =
          std::find_if(tiles.begin(), tiles.end(), [&](const Tile& t) { return t.id == fresh.front(); });
      const auto gap = gapAlongMiddle(*arrow, drawnBox(*newest));
      if (!gap || *gap > kBob + 0.5f) {
        wrong += std::string(area) + ": the arrow " + arrow->describe() + " does not point at the newest " +
                 newest->body.describe() + "\n";
      } else {
        for (const Tile& t : tiles) {
          const auto other = gapAlongMiddle(*arrow, drawnBox(t));
          if (t.id != newest->id && other && *other < *gap - 0.5f) {
            wrong += std::string(area) + ": the arrow " + arrow->describe() + " meets " + t.body.describe() +
                     " before the newest\n";
          }
        }
      }
      for (const Tile& t : table) {
        if (arrow->sharesAreaWith(*t.face, 0.5f)) {
          wrong += std::string(area) + ": the arrow " + arrow->describe() + " covers the face " + t.face->describe() +
                   (t.id == newest->id ? " of the newest" : "") + "\n";
        }
      }
    }
  };
  const auto played = testing::playHandLooking(client, look, 2000, testing::LookMoments::BeforeMoves);
  EXPECT_TRUE(played.ended);
  for (const char* area : areas) EXPECT_GE(looked[area], 3) << area << ": the newest discard was looked at";
  EXPECT_EQ(wrong, "");
}

INSTANTIATE_TEST_SUITE_P(Hands, SideArrowDrive, ::testing::Values(SeatHand{102, 3}, SeatHand{103, 3}, SeatHand{106, 4}),
                         [](const ::testing::TestParamInfo<SeatHand>& info) {
                           return "hall_" + std::to_string(info.param.hall) + "_seed_" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace mj
