/*
 * Plays a hand at the table from outside, by reading the screen's node tree and tapping nodes
 * through a DriverSession. The readers at the top work on one DriveTree snapshot; the play loops
 * take a fresh snapshot each turn, act on it and wait before looking again. Every loop decides in
 * the same order: hand ended, lack suit to pick, action buttons, a discard when the tile count
 * calls for one, otherwise a short wait. `turns` bounds the looks, so a loop may finish with the
 * hand still running.
 */
#include "support/HandByTaps.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace mj::testing {
// Maps a CardNode's id to the image name of its face. A tile showing only a "majiang_bg" image
// gets no entry, so a missing id means no face is visible.
std::map<std::int64_t, std::string> tileFaces(const DriveTree& tree) {
  std::map<std::int64_t, std::string> faces;
  for (const auto& node : tree.nodes()) {
    if (!node.image || node.image->rfind("majiang_", 0) != 0 || node.image->rfind("majiang_bg", 0) == 0) continue;
    if (auto tile = tree.ancestorOfKind(node, "CardNode")) faces[tile->id] = *node.image;
  }
  return faces;
}

// The face-up tiles directly under a BottomHandCardsNode, sorted left to right; discardRightmost
// relies on that order when it walks from the back.
std::vector<DriveNode> ownHand(const DriveTree& tree) {
  const auto faces = tileFaces(tree);
  std::vector<DriveNode> hand;
  for (const auto& node : tree.nodes()) {
    if (!DriveTree::isKind(node.type, "CardNode") || !faces.count(node.id)) continue;
    auto parent = tree.byId(node.parent);
    if (parent && DriveTree::isKind(parent->type, "BottomHandCardsNode")) hand.push_back(node);
  }
  std::sort(hand.begin(), hand.end(), [](const DriveNode& a, const DriveNode& b) { return a.x < b.x; });
  return hand;
}

bool shownActionButton(const DriveNode& button) { return button.touchable; }

// The word is what remains of the title image's name without the prefix and its last four
// characters: "table_public_action_btn_title_hu.png" gives "hu". A button without such an image
// gives an empty word.
std::string actionButtonWord(const DriveTree& tree, const DriveNode& button) {
  static const std::string prefix = "table_public_action_btn_title_";
  for (const auto& node : tree.subtree(button.id)) {
    if (node.image && node.image->rfind(prefix, 0) == 0)
      return node.image->substr(prefix.size(), node.image->size() - prefix.size() - 4);
  }
  return {};
}

// When several shown buttons carry the word, the last one in the tree's order is returned.
std::optional<DriveNode> shownActionButtonWithWord(const DriveTree& tree, std::string_view word) {
  std::optional<DriveNode> found;
  for (const auto& button : tree.allNamed("actionButton")) {
    if (shownActionButton(button) && actionButtonWord(tree, button) == word) found = button;
  }
  return found;
}

std::string endAlert(const DriveTree& tree) {
  for (const char* type : {"SeatEndWinAlertLayer", "SeatEndTieAlertLayer", "SeatEndLoseAlertLayer"}) {
    if (tree.byType(type)) return type;
  }
  return {};
}

bool handEnded(const DriveTree& tree) { return !endAlert(tree).empty(); }

namespace {

void keepMissingArt(DriverSession& client, PlayedHand& played) {
  for (auto& line : client.log()) {
    // The copy has to come before the move below, which leaves `line` without dependable content.
    if (line.find("missing") != std::string::npos) played.missingArt.push_back(line);
    played.log.push_back(std::move(line));
  }
}

// The lack suit picked by its first button on the screen; whether one was tapped.
bool pickLack(DriverSession& client, const DriveTree& tree) {
  for (const auto& n : tree.allNamed("lackButton"))
    if (n.touchable) return client.tap(n);
  return false;
}

// Several melds possible after a claim: the meld choice lists them; the first is taken.
void takeFirstMeld(DriverSession& client) {
  // Looks at the screen anew, because the caller's tree dates from before the claim was tapped.
  // With nothing touchable it does nothing, so callers run it after every claim.
  for (const auto& n : client.findAllNamed("pairTiles")) {
    if (n.touchable) {
      client.tap(n);
      return;
    }
  }
}

// The own turn: the rightmost tile the hand lets go (in the RaVarav hands the lack suit goes
// first), by a tap that raises it and a second that discards it, `settle` seconds after each
// try; `raised` looks at the screen between the two taps. Whether a tile went.
bool discardRightmost(DriverSession& client, const std::vector<DriveNode>& hand, double settle,
                      const std::function<void()>& raised = {}) {
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    client.tap(*it);
    client.wait(0.2);
    if (raised) raised();
    client.tap(*it);
    client.wait(settle);
    // `hand` is the snapshot from before the taps, so a changed count (14 tiles, then 13) shows
    // that the tile went. An equal count moves on to the next tile to the left.
    if (ownHand(client.tree()).size() != hand.size()) return true;
  }
  return false;
}

}  // namespace

// Reads the digits after the last "/>" of a text holding the icon, so a text ending in "/>1200"
// gives 1200. Texts with anything but digits there are passed over.
std::optional<std::int64_t> ownBeansAtTable(const DriveTree& tree) {
  for (const auto& n : tree.nodes()) {
    if (!n.text || n.text->find("icon_item_small_b_901.png") == std::string::npos) continue;
    const auto end = n.text->rfind("/>");
    if (end == std::string::npos) continue;
    const std::string count = n.text->substr(end + 2);
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) continue;
    return std::stoll(count);
  }
  return std::nullopt;
}

// Returns the tree showing the menu with no button tapped, leaving the choice to the caller. An
// ended hand and used-up turns both give nullopt.
std::optional<DriveTree> playUntilActionMenu(DriverSession& client, int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    const DriveTree tree = client.tree();
    if (handEnded(tree)) return std::nullopt;
    if (pickLack(client, tree)) {
      client.wait(1.0);
      continue;
    }
    for (const auto& n : tree.allNamed("actionButton"))
      if (shownActionButton(n)) return tree;
    const auto hand = ownHand(tree);
    // A discard is due at 14, 11, 8, 5 or 2 tiles, since each meld takes three out of the hand.
    // While waiting, 13 % 3 is 1; claiming a triplet with two of those 13 leaves 11, and 11 % 3 is
    // 2.
    if (hand.size() % 3 == 2) {
      discardRightmost(client, hand, 1.2);
      continue;
    }
    client.wait(0.5);
  }
  return std::nullopt;
}

// `check` sees every turn's tree before a move is made, including the one that shows the end.
// `looks` counts these trees only, not the raised-tile looks.
LookedHand playHandLooking(DriverSession& client, const LookCheck& check, int turns, LookMoments moments) {
  LookedHand seen;
  for (int turn = 0; turn < turns; ++turn) {
    const DriveTree tree = client.tree();
    ++seen.looks;
    check(tree, LookMoment::BeforeMove);
    if (handEnded(tree)) {
      seen.ended = true;
      break;
    }
    if (pickLack(client, tree)) {
      client.wait(0.5);
      continue;
    }
    std::optional<DriveNode> pick;
    for (const auto& n : tree.allNamed("actionButton")) {
      if (!shownActionButton(n)) continue;
      // Takes the first shown button unless a "hu" follows: peng, hu, gang ends with hu.
      if (!pick || actionButtonWord(tree, n) == "hu") pick = n;
    }
    if (pick) {
      client.tap(*pick);
      client.wait(0.5);
      takeFirstMeld(client);
      client.wait(0.5);
      continue;
    }
    const auto hand = ownHand(tree);
    if (hand.size() % 3 == 2) {
      std::function<void()> raised;
      // Runs once per tile tried, so a turn in which tiles refuse to go gives several raised
      // looks.
      if (moments == LookMoments::All) raised = [&] { check(client.tree(), LookMoment::TileRaised); };
      if (discardRightmost(client, hand, 0.6, raised)) ++seen.discards;
      continue;
    }
    client.wait(0.3);
  }
  return seen;
}

PlayedHand playHandByTaps(DriverSession& client, int turns, bool stopAtOwnWin) {
  PlayedHand played;
  for (int turn = 0; turn < turns; ++turn) {
    keepMissingArt(client, played);
    const DriveTree tree = client.tree();
    std::string look;
    // Joins every visible face on the table, not just the own hand, in order of node id.
    for (const auto& [id, face] : tileFaces(tree)) look += face + " ";
    played.looks.push_back(std::move(look));
    if (std::string type = endAlert(tree); !type.empty()) {
      played.ended = true;
      played.endType = std::move(type);
      break;
    }
    if (pickLack(client, tree)) {
      played.pickedLack = true;
      client.wait(1.0);
      continue;
    }
    // The action menu's buttons on the screen (a hidden row is not there).
    std::vector<std::pair<std::string, DriveNode>> menu;
    for (const auto& n : tree.allNamed("actionButton")) {
      if (shownActionButton(n)) menu.emplace_back(actionButtonWord(tree, n), n);
    }
    if (!menu.empty()) {
      std::optional<DriveNode> pick;
      // The outer loop sets the preference and `!pick` keeps the first hit, so a menu of qi and
      // peng yields peng.
      for (const char* want : {"hu", "peng", "gang", "chi", "qi"}) {
        for (const auto& [word, button] : menu)
          if (!pick && word == want) pick = button;
      }
      for (const auto& [word, button] : menu) played.offered.insert(word);
      if (pick && actionButtonWord(tree, *pick) == "hu") played.claimedWin = true;
      // If no button has a known word, the last one is tapped so that the hand can go on.
      client.tap(pick ? *pick : menu.back().second);
      ++played.claims;
      client.wait(0.5);
      takeFirstMeld(client);
      client.wait(1.0);
      // Returns before the closing wait and log pass, and without setting `ended`.
      if (stopAtOwnWin && played.claimedWin) return played;
      continue;
    }
    const auto hand = ownHand(tree);
    if (hand.size() % 3 == 2) {
      if (discardRightmost(client, hand, 1.2)) ++played.discards;
      // `discards` can stay at 3 over several turns; the empty path check keeps the picture and
      // tree to a single taking.
      if (played.discards == 3 && played.midHand.empty()) {
        played.midHand = client.folder() / "mid.png";
        client.screenshot(played.midHand);
        played.midTree = client.tree();
      }
      continue;
    }
    client.wait(0.5);
  }
  client.wait(2.0);  // the result and the settlement come in
  // The loop reads the log only at the start of a turn, so lines from the last move and the wait
  // above are collected here.
  keepMissingArt(client, played);
  return played;
}

}  // namespace mj::testing
