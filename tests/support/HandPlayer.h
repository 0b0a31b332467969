#pragma once
// Playing the own seat of a table through the driver as a person does: by looking at the screen
// and tapping it (select and discard a tile, claim through the action menu, pick the lack suit
// where the variant asks), until the hand's result shows.

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/DriverSession.h"

namespace mj::testing {

inline constexpr float kScreenWidth = 1138;

// The face frame of each tile view that shows one ("majiang_1_05.png"), by the tile view's id.
inline std::map<std::int64_t, std::string> tileFaces(const DriveTree& tree) {
  std::map<std::int64_t, std::string> faces;
  for (const auto& node : tree.nodes()) {
    if (!node.image || node.image->rfind("majiang_", 0) != 0 || node.image->rfind("majiang_bg", 0) == 0) continue;
    if (auto tile = tree.ancestorOfType(node, "CardNode")) faces[tile->id] = *node.image;
  }
  return faces;
}

// The own hand's tiles that show a face, left to right.
inline std::vector<DriveNode> ownHand(const DriveTree& tree) {
  const auto faces = tileFaces(tree);
  std::vector<DriveNode> hand;
  for (const auto& node : tree.nodes()) {
    if (node.type != "CardNode" || !faces.count(node.id)) continue;
    auto parent = tree.byId(node.parent);
    if (parent && parent->type == "BottomHandCardsNode") hand.push_back(node);
  }
  std::sort(hand.begin(), hand.end(), [](const DriveNode& a, const DriveNode& b) { return a.x < b.x; });
  return hand;
}

// The word of an action button ("peng", "qi", ...): its title picture.
inline std::string buttonWord(const DriveTree& tree, const DriveNode& button) {
  static const std::string prefix = "table_public_action_btn_title_";
  for (const auto& node : tree.subtree(button.id)) {
    if (node.image && node.image->rfind(prefix, 0) == 0) return node.image->substr(prefix.size(), node.image->size() - prefix.size() - 4);
  }
  return {};
}

inline bool handEnded(const DriveTree& tree) {
  for (const char* type : {"SeatEndWinAlertLayer", "SeatEndTieAlertLayer", "SeatEndLoseAlertLayer"}) {
    if (tree.byType(type)) return true;
  }
  return false;
}

struct PlayedHand {
  int discards = 0;
  int claims = 0;
  bool pickedLack = false;
  bool ended = false;
  std::set<std::string> offered;
  std::filesystem::path midHand;
  DriveTree midTree;
};

// Plays the own seat by taps until the result alert of the hand shows (at most `turns` looks).
inline PlayedHand playHand(DriverSession& client, int turns = 500) {
  PlayedHand played;
  for (int turn = 0; turn < turns; ++turn) {
    const DriveTree tree = client.tree();
    if (handEnded(tree)) {
      played.ended = true;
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
    // The action menu's buttons on screen (the last one may hang over the screen's edge).
    std::vector<std::pair<std::string, DriveNode>> menu;
    for (const auto& n : tree.allNamed("actionButton")) {
      if (n.touchable && n.centreX() < kScreenWidth) menu.emplace_back(buttonWord(tree, n), n);
    }
    if (!menu.empty()) {
      std::optional<DriveNode> pick;
      for (const char* want : {"hu", "peng", "gang", "chi", "qi"}) {
        for (const auto& [word, button] : menu)
          if (!pick && word == want) pick = button;
      }
      for (const auto& [word, button] : menu) played.offered.insert(word);
      client.tap(pick ? *pick : menu.back().second);
      ++played.claims;
      client.wait(0.5);
      // Several melds possible: the meld choice lists them; take the first.
      for (const auto& n : client.tree().allNamed("pairTiles")) {
        if (n.touchable) {
          client.tap(n);
          break;
        }
      }
      client.wait(1.0);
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
  return played;
}

}  // namespace mj::testing
