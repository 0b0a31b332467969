// The meld choice at a four-seat offline table, reached the way a player goes (the home's offline
// entry, the four-player GuoBiao hall's room) and played by taps: when it shows (several chows
// on a discard, or the ting declaration's lone back button) no drawn part of it, its "返回"
// button least of all, lies over the right-hand player's melds or his head. And every choice
// stays in sight: neighbouring choices share only a strip of their backgrounds, and the
// newcomer's hint on chows ("点击吃即可吃牌") moves off the choices it would open over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj::meld_choice_clear_of_right_seat_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The tiles of the right-hand player's melds that show a face.
std::vector<DriveNode> rightMeldTiles(const DriveTree& tree) {
  std::vector<DriveNode> tiles;
  for (const auto& [id, face] : testing::tileFaces(tree)) {
    const auto tile = tree.byId(id);
    if (tile && tree.ancestorOfKind(*tile, "RightPairNode")) tiles.push_back(*tile);
  }
  return tiles;
}

// The face the recommended-discard bubble shows, if it shows one.
std::optional<std::string> recommendedFace(const DriveTree& tree) {
  for (const auto& [id, face] : testing::tileFaces(tree)) {
    const auto tile = tree.byId(id);
    if (tile && tree.ancestorOfKind(*tile, "SeatRecommendDiscardNode")) return face;
  }
  return std::nullopt;
}

// Plays the own seat by taps until the meld choice shows, with melds to choose from (at least
// `fewestMelds` of them) or with its back button alone as `withMelds` asks, while the right-hand
// player has a meld on the table: claims prefer the ting, then a chow (the first meld of a
// choice taken), and pass otherwise; the own turn lets the recommended tile go (after the ting,
// the rightmost tile the ready hand lets go). The screen at that moment, or nothing when the
// hand ended first.
std::optional<DriveTree> playUntilTheChoiceShowsBesideARightMeld(DriverSession& client, bool withMelds,
                                                                 std::size_t fewestMelds = 0) {
  for (int look = 0; look < 800; ++look) {
    DriveTree tree = client.tree();
    if (testing::handEnded(tree)) return std::nullopt;
    const bool choiceShown = tree.byName("pairBack").has_value();
    const std::size_t melds = tree.allNamed("pairChoice").size();
    const bool meldsOffered = melds > 0;
    if (choiceShown && meldsOffered == withMelds && melds >= fewestMelds && !rightMeldTiles(tree).empty()) return tree;
    std::map<std::string, DriveNode> offered;
    std::optional<DriveNode> lastButton;
    for (const auto& button : tree.allNamed("actionButton")) {
      if (!testing::shownActionButton(button)) continue;
      offered.insert_or_assign(testing::actionButtonWord(tree, button), button);
      lastButton = button;
    }
    if (lastButton) {
      std::optional<DriveNode> pick = lastButton;
      for (const char* word : {"qi", "chi", "ting"}) {
        if (auto it = offered.find(word); it != offered.end()) pick = it->second;
      }
      client.tap(*pick);
      client.wait(0.5);
      continue;
    }
    const auto hand = testing::ownHand(tree);
    if (hand.size() % 3 == 2) {
      if (choiceShown) {
        for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
          client.tap(*it);
          client.wait(0.2);
          client.tap(*it);
          client.wait(0.8);
          if (testing::ownHand(client.tree()).size() != hand.size()) break;
        }
        continue;
      }
      DriveNode pick = hand.back();
      if (const auto face = recommendedFace(tree)) {
        const auto faces = testing::tileFaces(tree);
        for (const auto& tile : hand) {
          if (auto it = faces.find(tile.id); it != faces.end() && it->second == *face) pick = tile;
        }
      }
      client.tap(pick);
      client.wait(0.2);
      client.tap(pick);
      client.wait(0.6);
      continue;
    }
    for (const auto& meld : tree.allNamed("pairTiles")) {
      if (meld.touchable) {
        client.tap(meld);
        client.wait(0.5);
        break;
      }
    }
    client.wait(0.3);
  }
  return std::nullopt;
}

struct ChoiceCase {
  const char* name;
  const char* seed;  // a deal in which the choice comes while the right-hand player has a pung down
  bool withMelds;    // melds to choose from, or the ting's back button alone
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name << ", seed " << c.seed; }

class MeldChoiceClearOfRightSeatDrive : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MeldChoiceClearOfRightSeatDrive, TheChoiceAndItsBackButtonKeepOffTheRightPlayersMeldsAndHead) {
  const ChoiceCase& c = GetParam();
  DriverSession client({"--seed", c.seed});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "102"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  const auto seen = playUntilTheChoiceShowsBesideARightMeld(client, c.withMelds);
  ASSERT_TRUE(seen) << "the hand ended before the meld choice showed beside a right-hand meld";
  client.screenshot(testing::screenshotFolder(client.folder()) / (std::string("meld_choice_") + c.name + ".png"));

  const auto melds = rightMeldTiles(*seen);
  ASSERT_FALSE(melds.empty());
  std::optional<DriveNode> rightHead;
  for (const auto& head : seen->allOfType("GameHeadNode")) {
    if (head.centreX() > 569 && head.centreY() < 320) rightHead = head;
  }
  ASSERT_TRUE(rightHead) << testing::touchables(*seen);
  const auto panel = seen->byType("SeatPairGroupNode");
  ASSERT_TRUE(panel);
  bool sawBack = false;
  for (const auto& part : seen->subtree(panel->id)) {
    if (!part.image || part.width <= 0 || part.height <= 0) continue;
    sawBack = sawBack || *part.image == "table_public_action_btn_title_back.png";
    for (const auto& tile : melds) {
      EXPECT_FALSE(part.sharesAreaWith(tile))
          << part.describe() << " lies over the right player's meld " << tile.describe();
    }
    for (const auto& headPart : seen->subtree(rightHead->id)) {
      if (headPart.type != "Label" && headPart.image != "public_head_table_gold_bg.png") continue;
      EXPECT_FALSE(part.sharesAreaWith(headPart))
          << part.describe() << " lies over the right head's " << headPart.describe();
    }
  }
  EXPECT_TRUE(sawBack) << "the back button's title is drawn";

  // The back button still answers where it stands: the choice closes.
  const auto back = seen->byName("pairBack");
  ASSERT_TRUE(back);
  client.tap(*back);
  client.wait(0.5);
  EXPECT_FALSE(client.findByName("pairBack")) << "the choice closes on its back button";
}

INSTANTIATE_TEST_SUITE_P(Choices, MeldChoiceClearOfRightSeatDrive,
                         ::testing::Values(ChoiceCase{"TwoChowsOffered", "11", true},
                                           ChoiceCase{"TingBackButtonAlone", "20", false}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

struct InSightCase {
  const char* name;
  const char* seed;  // a deal in which the newcomer's chow hint is up when the choice comes
  std::size_t melds;
};

void PrintTo(const InSightCase& c, std::ostream* os) { *os << c.name << ", seed " << c.seed; }

class MeldChoiceInSightDrive : public ::testing::TestWithParam<InSightCase> {};

TEST_P(MeldChoiceInSightDrive, EveryChoiceShowsItsButtonAndTilesUncovered) {
  const InSightCase& c = GetParam();
  DriverSession client({"--seed", c.seed});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "102"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  const auto seen = playUntilTheChoiceShowsBesideARightMeld(client, true, c.melds);
  ASSERT_TRUE(seen) << "the hand ended before the meld choice showed " << c.melds << " melds";
  client.screenshot(testing::screenshotFolder(client.folder()) /
                    (std::string("meld_choice_in_sight_") + c.name + ".png"));

  // The choices, right to left: each is drawn over the one left of it.
  std::vector<DriveNode> choices = seen->allNamed("pairChoice");
  ASSERT_EQ(choices.size(), c.melds);
  std::sort(choices.begin(), choices.end(), [](const DriveNode& a, const DriveNode& b) { return a.x > b.x; });
  // What a player reads on a choice: its action button and its tiles, with their frame.
  const auto readParts = [&](const DriveNode& choice) {
    std::vector<DriveNode> parts;
    for (const auto& part : seen->subtree(choice.id)) {
      if (!part.image || part.width <= 0 || part.height <= 0) continue;
      if (*part.image == "table_public_pair_choice_bg.png") continue;
      parts.push_back(part);
    }
    return parts;
  };
  for (std::size_t i = 0; i + 1 < choices.size(); ++i) {
    std::optional<DriveNode> above;
    for (const auto& part : seen->subtree(choices[i].id)) {
      if (part.image == "table_public_pair_choice_bg.png") above = part;
    }
    ASSERT_TRUE(above);
    const auto parts = readParts(choices[i + 1]);
    ASSERT_FALSE(parts.empty());
    for (const auto& part : parts) {
      EXPECT_FALSE(part.sharesAreaWith(*above, 1))
          << part.describe() << " lies under the next choice " << above->describe();
    }
  }

  // The hint on chows is up (the case is about it) and lies over no choice.
  const auto hint = seen->byType("GameToastNode");
  ASSERT_TRUE(hint) << "no hint on the screen: the case shows nothing";
  std::vector<DriveNode> bubble;
  for (const auto& part : seen->subtree(hint->id)) {
    if ((part.image || part.text) && part.width > 0 && part.height > 0) bubble.push_back(part);
  }
  ASSERT_FALSE(bubble.empty());
  for (const auto& choice : choices) {
    for (const auto& part : readParts(choice)) {
      for (const auto& cover : bubble) {
        EXPECT_FALSE(cover.sharesAreaWith(part)) << cover.describe() << " of the hint lies over " << part.describe();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, MeldChoiceInSightDrive,
                         ::testing::Values(InSightCase{"TwoChows", "11", 2}, InSightCase{"ThreeChows", "151", 3}),
                         [](const ::testing::TestParamInfo<InSightCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mj::meld_choice_clear_of_right_seat_drive_test
