#include "support/HandByTaps.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mj::testing {
std::map<std::int64_t, std::string> tileFaces(const DriveTree& tree) {
  std::map<std::int64_t, std::string> faces;
  for (const auto& node : tree.nodes()) {
    if (!node.image || node.image->rfind("majiang_", 0) != 0 || node.image->rfind("majiang_bg", 0) == 0) continue;
    if (auto tile = tree.ancestorOfKind(node, "CardNode")) faces[tile->id] = *node.image;
  }
  return faces;
}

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

std::string actionButtonWord(const DriveTree& tree, const DriveNode& button) {
  static const std::string prefix = "table_public_action_btn_title_";
  for (const auto& node : tree.subtree(button.id)) {
    if (node.image && node.image->rfind(prefix, 0) == 0) return node.image->substr(prefix.size(), node.image->size() - prefix.size() - 4);
  }
  return {};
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
  for (auto& line : client.log())
    if (line.find("missing") != std::string::npos) played.missingArt.push_back(std::move(line));
}

}  // namespace

std::optional<DriveTree> playUntilActionMenu(DriverSession& client, int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    const DriveTree tree = client.tree();
    if (handEnded(tree)) return std::nullopt;
    bool lackPicked = false;
    for (const auto& n : tree.allNamed("lackButton")) {
      if (n.touchable && !lackPicked) lackPicked = client.tap(n);
    }
    if (lackPicked) {
      client.wait(1.0);
      continue;
    }
    for (const auto& n : tree.allNamed("actionButton"))
      if (shownActionButton(n)) return tree;
    const auto hand = ownHand(tree);
    if (hand.size() % 3 == 2) {
      for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        client.tap(*it);
        client.wait(0.2);
        client.tap(*it);
        client.wait(1.2);
        if (ownHand(client.tree()).size() != hand.size()) break;
      }
      continue;
    }
    client.wait(0.5);
  }
  return std::nullopt;
}

LookedHand playHandLooking(DriverSession& client, const LookCheck& check, int turns) {
  LookedHand seen;
  for (int turn = 0; turn < turns; ++turn) {
    const DriveTree tree = client.tree();
    ++seen.looks;
    check(tree, LookMoment::BeforeMove);
    if (handEnded(tree)) {
      seen.ended = true;
      break;
    }
    bool lackPicked = false;
    for (const auto& n : tree.allNamed("lackButton"))
      if (n.touchable && !lackPicked) lackPicked = client.tap(n);
    if (lackPicked) {
      client.wait(0.5);
      continue;
    }
    std::optional<DriveNode> pick;
    for (const auto& n : tree.allNamed("actionButton")) {
      if (!shownActionButton(n)) continue;
      if (!pick || actionButtonWord(tree, n) == "hu") pick = n;
    }
    if (pick) {
      client.tap(*pick);
      client.wait(0.5);
      for (const auto& n : client.tree().allNamed("pairTiles")) {
        if (n.touchable) {
          client.tap(n);
          break;
        }
      }
      client.wait(0.5);
      continue;
    }
    const auto hand = ownHand(tree);
    if (hand.size() % 3 == 2) {
      for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        client.tap(*it);
        client.wait(0.2);
        check(client.tree(), LookMoment::TileRaised);
        client.tap(*it);
        client.wait(0.6);
        if (ownHand(client.tree()).size() != hand.size()) {
          ++seen.discards;
          break;
        }
      }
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
    for (const auto& [id, face] : tileFaces(tree)) look += face + " ";
    played.looks.push_back(std::move(look));
    if (std::string type = endAlert(tree); !type.empty()) {
      played.ended = true;
      played.endType = std::move(type);
      break;
    }
    std::vector<DriveNode> lack;
    for (const auto& n : tree.allNamed("lackButton"))
      if (n.touchable) lack.push_back(n);
    if (!lack.empty()) {
      client.tap(lack.front());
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
      for (const char* want : {"hu", "peng", "gang", "chi", "qi"}) {
        for (const auto& [word, button] : menu)
          if (!pick && word == want) pick = button;
      }
      for (const auto& [word, button] : menu) played.offered.insert(word);
      if (pick && actionButtonWord(tree, *pick) == "hu") played.claimedWin = true;
      client.tap(pick ? *pick : menu.back().second);
      ++played.claims;
      client.wait(0.5);
      // Several melds possible: the meld choice lists them; take the first.
      const DriveTree choice = client.tree();
      for (const auto& n : choice.allNamed("pairTiles")) {
        if (n.touchable) {
          client.tap(n);
          break;
        }
      }
      client.wait(1.0);
      if (stopAtOwnWin && played.claimedWin) return played;
      continue;
    }
    const auto hand = ownHand(tree);
    if (hand.size() % 3 == 2) {
      // The own turn: the rightmost tile the hand lets go (in the RaVarav hands the lack suit
      // goes first), by a tap that raises it and a second that discards it.
      for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        client.tap(*it);
        client.wait(0.2);
        client.tap(*it);
        client.wait(1.2);
        if (ownHand(client.tree()).size() != hand.size()) {
          ++played.discards;
          break;
        }
      }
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
  keepMissingArt(client, played);
  return played;
}

}  // namespace mj::testing
