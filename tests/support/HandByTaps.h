#pragma once
// A hand of the offline table played through the driver as a person plays it: by looking at the
// screen and tapping it (select and discard a tile, claim through the action menu, pick the
// lack suit where the variant asks), until the hand's result shows.
//
//   DriverSession client({"--skip-launch", "--enter-table", "101"});
//   ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 5));  // a variant's own class: byKind
//   const PlayedHand played = playHandByTaps(client);
//   EXPECT_TRUE(played.ended);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/DriverSession.h"

namespace mj::testing {

// The face frame of each tile view that shows one ("majiang_1_05.png"), by the tile view's id.
std::map<std::int64_t, std::string> tileFaces(const DriveTree& tree);
// The own hand's tiles that show a face, left to right.
std::vector<DriveNode> ownHand(const DriveTree& tree);
// An action button of a shown row that can be tapped: a hidden row is not on the screen at all,
// a row still sliding in cannot be tapped yet. Where the row stands is the tests' to check.
bool shownActionButton(const DriveNode& button);
// The word of an action button ("peng", "qi", ...): its title picture.
std::string actionButtonWord(const DriveTree& tree, const DriveNode& button);
// The shown action button with that word, the last one when several show it.
std::optional<DriveNode> shownActionButtonWithWord(const DriveTree& tree, std::string_view word);
// The result alert of the hand (win, tie or loss) is on the screen.
bool handEnded(const DriveTree& tree);

// The bean count the own head at the offline table shows (its rich text after the bean icon),
// or nothing when no such head is on the screen.
std::optional<std::int64_t> ownBeansAtTable(const DriveTree& tree);

// The type of the result alert on screen ("SeatEndWinAlertLayer", ...), or nothing while the
// hand goes on.
std::string endAlert(const DriveTree& tree);

// Plays the own seat by taps (discarding the rightmost tile, picking the lack suit) until the
// action menu offers a claim or an own-draw action; the screen at that moment, or nothing when
// the hand ended first or `turns` looks passed.
std::optional<DriveTree> playUntilActionMenu(DriverSession& client, int turns = 400);

struct PlayedHand {
  int discards = 0;
  int claims = 0;
  bool pickedLack = false;
  bool ended = false;
  std::string endType;                  // the result alert that ended the hand
  bool claimedWin = false;              // the own seat tapped the win button
  std::vector<std::string> missingArt;  // the log's lines about pictures the art lacks
  std::vector<std::string> log;         // every line of the log read while playing, in order
  std::set<std::string> offered;        // the words the action menu offered
  std::filesystem::path midHand;        // a screenshot after the third discard
  DriveTree midTree;                    // the screen at that moment
  std::vector<std::string> looks;       // every look's tile faces on the table, in view order
};

// When a look of playHandLooking is taken: before the own seat's next move, or with a tile of the
// own hand raised by the first tap of a discard (the second tap lets it go).
enum class LookMoment { BeforeMove, TileRaised };
using LookCheck = std::function<void(const DriveTree& tree, LookMoment moment)>;

struct LookedHand {
  int looks = 0;     // looks before a move
  int discards = 0;  // own discards made
  bool ended = false;
};

// Plays the own seat by taps until the result alert of the hand shows (at most `turns` looks
// before a move), showing `check` every look: the lack suit picked, a win claimed before any
// other claim (else the first claim the menu offers, its first meld), the own turn discarding
// the rightmost tile the hand lets go. Returns as soon as the result alert is seen. The looks
// with a tile raised are taken only when `moments` holds them (a check that reads only the looks
// before a move spares the client a tree per discard).
enum class LookMoments { BeforeMoves, All };
LookedHand playHandLooking(DriverSession& client, const LookCheck& check, int turns = 2000,
                           LookMoments moments = LookMoments::All);

// Plays the own seat by taps until the result alert of the hand shows (at most `turns` looks),
// then lets the result and the settlement come in.
// Claims prefer a win, then pung, kong, chow; the own turn discards the rightmost tile the hand
// lets go.
// With `stopAtOwnWin` it returns right after the own win was claimed (a blood-battle hand goes on
// without the player; `ended` stays false).
PlayedHand playHandByTaps(DriverSession& client, int turns = 500, bool stopAtOwnWin = false);

}  // namespace mj::testing
