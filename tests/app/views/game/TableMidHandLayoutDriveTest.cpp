// The offline table mid-hand, reached from the start-up as a new player reaches it and played by
// taps: the layout check (the driver's "layout" command) is asked in every look where the
// recommended-discard bubble shows or the claim row offers a claim, the two moments the table's
// tour of screens never sees. It finds nothing of the bubble (whose close button stands beside
// its block, not over it), no arrow of the newest discard over a tile face, no phrase bubble over
// a control or a meld, nor does it judge the room's lettering on the cloth against the
// discards laid over it. The bubble's tapping hand (shown the first time only) leaves the advised
// tile's face readable.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::testing {
namespace {

struct Seen {
  int bubbleLooks = 0;
  int claimLooks = 0;
  int hintLooks = 0;
  int letteringLooks = 0;          // looks in which the cloth's lettering was judged
  std::set<std::string> findings;  // each finding once: its kind, node and detail
  std::string hintFaults;
};

// What the check must not find: anything of the bubble (its block, its close button), a discard
// under the open teaching tip, and the cloth's lettering judged against the discards laid over
// it.
// A claim's word ("碰", "刮风") and the running settlement's amounts play over the cloth's
// lettering for a moment and hide it while they play: the lettering is judged in the other looks.
struct Watched {
  std::string kind;  // empty: any kind
  std::string part;  // a node path part, in the finding's node or its detail
  bool clothLettering = false;
};
const Watched kWatched[] = {
    {"", "SeatRecommendDiscardNode"},
    // The newest discard's arrow (the claim is offered on its tile) over any tile face, and a
    // phrase bubble over the claim row.
    {"mark-over-tile", ""},
    {"bubble-over-control", ""},
    {"bubble-over-meld", ""},
    {"tile-covered", "GameToastNode"},
    {"low-contrast", "GameBackgroundLayer/roomName", true},
    {"low-contrast", "GameBackgroundLayer/roomBase", true},
};

bool playsOverTheCloth(const DriveTree& tree) {
  for (const char* animation : {"SeatActionAnimateNode", "SeatRealTimeSettleAnimateNode"})
    for (const auto& node : tree.allOfType(animation))
      for (const auto& part : tree.subtree(node.id))
        if (part.id != node.id && part.width > 0 && part.height > 0) return true;
  return false;
}

bool claimOffered(const DriveTree& tree) {
  for (const auto& n : tree.allNamed("actionButton"))
    if (shownActionButton(n)) return true;
  return false;
}

// The tapping hand stands over the bubble's lower right; the tile's suit word is the lower half
// of its face, which the hand must leave free.
void checkHint(const DriveTree& tree, Seen& seen) {
  const auto hint = tree.byName("recommendHint");
  const auto card = tree.byName("recommendCard");
  if (!hint || !card || hint->width <= 0 || card->width <= 0) return;
  ++seen.hintLooks;
  DriveNode lowerFace = *card;
  lowerFace.height = card->height / 2;
  if (hint->sharesAreaWith(lowerFace, 1))
    seen.hintFaults = hint->describe() + " lies on the advised tile's suit word " + lowerFace.describe();
}

void look(DriverSession& client, const DriveTree& tree, Seen& seen) {
  const bool bubble = tree.byType("SeatRecommendDiscardNode").has_value();
  const bool claim = claimOffered(tree);
  if (!bubble && !claim) return;
  if (bubble && ++seen.bubbleLooks == 1) keepShot(client, "midhand_bubble.png");
  if (claim && ++seen.claimLooks == 1) keepShot(client, "midhand_claim.png");
  if (bubble) checkHint(tree, seen);
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  const bool lettering = !playsOverTheCloth(tree);
  if (lettering) ++seen.letteringLooks;
  for (const Value& f : answer["findings"].items()) {
    const std::string kind = f["kind"].asString();
    const std::string node = f["node"].asString();
    const std::string detail = f["detail"].asString();
    for (const auto& watched : kWatched)
      if ((lettering || !watched.clothLettering) && (watched.kind.empty() || kind == watched.kind) &&
          (node.find(watched.part) != std::string::npos || detail.find(watched.part) != std::string::npos))
        seen.findings.insert(kind + " " + node + ": " + detail);
  }
}

class TableMidHandLayoutDrive : public ::testing::TestWithParam<int> {};

TEST_P(TableMidHandLayoutDrive, TheCheckFindsNothingWhileTheBubbleShowsOrAClaimIsOffered) {
  DriverSession client({"--seed", std::to_string(GetParam())});
  ASSERT_NO_FATAL_FAILURE(enterOfflineRoom(client, "103"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  Seen seen;
  const auto played = playHandLooking(client, [&](const DriveTree& tree, LookMoment) { look(client, tree, seen); });
  ASSERT_TRUE(played.ended);
  // The check means something only when both moments were on the screen.
  ASSERT_GE(seen.bubbleLooks, 2);
  ASSERT_GE(seen.claimLooks, 1);
  ASSERT_GE(seen.hintLooks, 1) << "a new player's first bubble carries the tapping hand";
  ASSERT_GE(seen.letteringLooks, 2);
  std::string all;
  for (const auto& f : seen.findings) all += f + "\n";
  EXPECT_EQ(all, "");
  EXPECT_EQ(seen.hintFaults, "");
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableMidHandLayoutDrive, ::testing::Values(3, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace mj::testing
