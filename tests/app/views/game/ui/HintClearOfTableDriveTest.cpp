// The open teaching hint at an offline table, in the real client (`mahjong --headless --drive`),
// the table reached from the command line as a returning tester does and the own seat played by
// taps: in every look where the bubble is open it lies on none of the own discards, the left
// player's discards (the seat beside which it stands), the centre panel (its countdown), the own
// hand's tiles or a shown claim button, and stays whole on the screen, so the tip can be read
// without hiding what the player plays with or what the left player has just let go.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::testing {
namespace {

// The open bubble and what is drawn inside it, or nothing while the hint is shut or folded.
std::vector<DriveNode> openBubble(const DriveTree& tree) {
  const auto panel = tree.byName("toastPanel");
  if (!panel || panel->width <= 0) return {};
  bool readable = false;
  for (const auto& n : tree.subtree(panel->id))
    if (n.text && n.text->find("缺门牌") != std::string::npos) readable = true;
  if (!readable) return {};
  std::vector<DriveNode> parts{*panel};
  if (const auto close = tree.byName("closeBtn")) parts.push_back(*close);
  return parts;
}

// What the bubble must leave free, each with the word used in a failure.
struct KeepFree {
  DriveNode node;
  const char* what = "";
};

std::vector<KeepFree> keepFree(const DriveTree& tree) {
  std::vector<KeepFree> free;
  const struct {
    const char* area;
    const char* what;
  } discardAreas[] = {{"BottomOutCardsNode", "an own discard"}, {"LeftOutCardsNode", "a left player's discard"}};
  for (const auto& [kind, what] : discardAreas)
    for (const auto& area : tree.allOfKind(kind))
      for (const auto& n : tree.subtree(area.id))
        if (n.image && n.width > 0 && n.height > 0 && n.id != area.id) free.push_back({n, what});
  if (const auto centre = tree.byKind("SeatCenterNode")) free.push_back({*centre, "the centre panel"});
  for (const auto& tile : ownHand(tree)) free.push_back({tile, "a tile of the own hand"});
  for (const auto& n : tree.allNamed("actionButton"))
    if (shownActionButton(n)) free.push_back({n, "a claim button"});
  return free;
}

struct Looks {
  int open = 0;          // looks with the bubble open
  int discards = 0;      // own discards on the table in those looks, at most
  int leftDiscards = 0;  // the left player's discards on the table in those looks, at most
  bool ended = false;
  std::string faults;
};

void checkLook(const DriveTree& tree, Looks& seen, DriverSession& client) {
  const auto bubble = openBubble(tree);
  if (bubble.empty()) return;
  if (++seen.open == 1) keepShot(client, "hint_open.png");
  const auto free = keepFree(tree);
  int discards = 0;
  int leftDiscards = 0;
  for (const auto& f : free) {
    discards += std::string(f.what) == "an own discard";
    leftDiscards += std::string(f.what) == "a left player's discard";
  }
  seen.discards = std::max(seen.discards, discards);
  seen.leftDiscards = std::max(seen.leftDiscards, leftDiscards);
  std::ostringstream out;
  for (const auto& part : bubble) {
    if (part.x < -1 || part.y < -1 || part.x + part.width > 1139 || part.y + part.height > 641)
      out << part.describe() << " runs off the screen\n";
    for (const auto& f : free)
      if (part.sharesAreaWith(f.node, 1))
        out << part.describe() << " lies on " << f.what << " " << f.node.describe() << "\n";
  }
  if (seen.faults.size() < 4000) seen.faults += out.str();
}

// Plays the own seat by taps, checking every look (a tile raised for its discard too).
Looks playCheckingTheHint(DriverSession& client) {
  Looks seen;
  seen.ended = playHandLooking(client, [&](const DriveTree& tree, LookMoment) { checkLook(tree, seen, client); }).ended;
  return seen;
}

class HintClearOfTableDrive : public ::testing::TestWithParam<int> {};

TEST_P(HintClearOfTableDrive, TheOpenTipCoversNoDiscardNoCentrePanelNoTileAndNoClaimButton) {
  DriverSession client({"--skip-launch", "--seed", std::to_string(GetParam()), "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  const Looks seen = playCheckingTheHint(client);
  ASSERT_TRUE(seen.ended);
  ASSERT_GE(seen.open, 2) << "a new player holding void-suit tiles is told of them";
  // The first row of discards lies where the tip opened: the check means something only when
  // discards were on the table while it was open.
  EXPECT_GE(seen.discards, 3);
  EXPECT_EQ(seen.faults, "");
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Seeds, HintClearOfTableDrive, ::testing::Values(7, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

// Deals in which the left player has let tiles go while the tip is open: they lie in the row
// nearest the centre, beside the tip's right edge, and the tip stands clear of them.
class HintBesideLeftDiscardsDrive : public ::testing::TestWithParam<int> {};

TEST_P(HintBesideLeftDiscardsDrive, TheOpenTipLeavesTheLeftPlayersFirstDiscardsFree) {
  DriverSession client({"--skip-launch", "--seed", std::to_string(GetParam()), "--enter-table", "103"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  const Looks seen = playCheckingTheHint(client);
  ASSERT_TRUE(seen.ended);
  // The check means something only when the left player's discards were on the table while the
  // tip was open.
  ASSERT_GE(seen.leftDiscards, 3);
  EXPECT_EQ(seen.faults, "");
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Seeds, HintBesideLeftDiscardsDrive, ::testing::Values(7, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

// The left player's tiles that show their faces: his claimed sets while the hand runs, and his
// whole hand once the hands lie open at its end (his discards are counted apart).
std::vector<DriveNode> leftFaces(const DriveTree& tree) {
  std::vector<DriveNode> faces;
  for (const auto& seat : tree.allOfKind("LeftPlayerCardsNode"))
    for (const auto& n : tree.subtree(seat.id))
      if (n.image && n.image->starts_with("majiang_") && !n.image->starts_with("majiang_bg") && n.width > 0 &&
          n.height > 0)
        faces.push_back(n);
  return faces;
}

struct LeftLooks {
  int beside = 0;  // looks with the hint up and the left player's faces where it opens
  std::string faults;
};

void checkLeftLook(const DriveTree& tree, LeftLooks& seen, DriverSession& client, const std::string& name) {
  const auto bubble = openBubble(tree);
  const auto folded = tree.byName("tipNode");
  if (bubble.empty() && !(folded && folded->width > 0)) return;
  // Where the tip opens: from its corner to its right edge left of the left seat's discards, at
  // least as high as its shortest bubble.
  DriveNode reach = bubble.empty() ? *folded : bubble.front();
  reach.width = std::max(reach.width, 344.0f - reach.x);
  reach.height = std::max(reach.height, 130.0f);
  const auto faces = leftFaces(tree);
  bool near = false;
  for (const auto& face : faces) near = near || reach.sharesAreaWith(face, 1);
  if (!near) return;
  if (++seen.beside == 1) keepShot(client, "hint_left_tiles_" + name + ".png");
  std::vector<DriveNode> parts = bubble;
  if (bubble.empty()) parts.push_back(*folded);
  std::ostringstream out;
  for (const auto& part : parts)
    for (const auto& face : faces)
      if (part.sharesAreaWith(face, 1))
        out << part.describe() << " lies on the left player's tile " << face.describe() << "\n";
  if (seen.faults.size() < 4000) seen.faults += out.str();
}

// Deals of the flowing battle in which the left player wins while the tip is up: his winning
// tiles stand below his head, where the open tip reaches. The tip, open or folded, leaves them in
// sight.
struct HallDeal {
  const char* hall = "";
  int seed = 0;
};

void PrintTo(const HallDeal& d, std::ostream* os) { *os << "hall " << d.hall << " seed " << d.seed; }

class HintBesideLeftTilesDrive : public ::testing::TestWithParam<HallDeal> {};

TEST_P(HintBesideLeftTilesDrive, TheTipLeavesTheLeftPlayersOpenTilesFree) {
  const HallDeal deal = GetParam();
  const std::string name = std::string(deal.hall) + "_" + std::to_string(deal.seed);
  DriverSession client({"--skip-launch", "--seed", std::to_string(deal.seed), "--enter-table", deal.hall});
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  LeftLooks seen;
  const bool ended = playHandLooking(client, [&](const DriveTree& tree, LookMoment) {
                       checkLeftLook(tree, seen, client, name);
                     }).ended;
  ASSERT_TRUE(ended);
  // The check means something only when the left player's tiles lay face up where the tip opens
  // while it was up.
  ASSERT_GE(seen.beside, 1) << "the left player's tiles never lay face up under the tip";
  EXPECT_EQ(seen.faults, "");
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Deals, HintBesideLeftTilesDrive, ::testing::Values(HallDeal{"103", 20}, HallDeal{"103", 27}),
                         [](const ::testing::TestParamInfo<HallDeal>& info) {
                           return std::string("hall_") + info.param.hall + "_seed_" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace mj::testing
