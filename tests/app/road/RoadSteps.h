#pragma once
// Steps of a drive through the road's screens, as a person takes them: find what is on the screen
// by its class or picture, wait for it, tap it (through the probe, support/Probe.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/DriverSession.h"

namespace mj::testing {

// The first touchable node of that class, or the node of that class inside a touchable one.
inline std::optional<DriveNode> tappable(const DriveTree& tree, std::string_view type) {
  for (const auto& node : tree.allOfType(type)) {
    if (node.touchable) return node;
    for (auto up = tree.byId(node.parent); up; up = tree.byId(up->parent)) {
      if (up->touchable) return node;
    }
  }
  return std::nullopt;
}

// Closes what the home screen opens on a first start (dialogs with a close button, then the
// new player's guide by its link "关闭引导") until the hall buttons can be touched.
inline void clearHomeDialogs(DriverSession& client) {
  for (int i = 0; i < 8; ++i) {
    client.wait(1.0);
    const DriveTree tree = client.tree();
    std::optional<DriveNode> close;
    for (const auto& node : tree.nodes()) {
      if (node.touchable && (node.name == "closeButton" || node.name == "btnClose")) close = node;
    }
    // A dialog frame's own close cross (the activity centre's, say).
    if (!close) {
      for (const auto& node : tree.nodes()) {
        if (node.image != "public_alert_btn_close.png") continue;
        close = node.touchable ? std::optional<DriveNode>(node) : tree.ancestorOfType(node, "RZButton");
      }
    }
    if (!close) close = tree.byText("关闭引导");
    if (!close) return;
    client.tap(*close);
  }
}

// The first node showing that picture.
inline std::optional<DriveNode> byImage(const DriveTree& tree, std::string_view image) {
  for (const auto& node : tree.nodes()) {
    if (node.image && *node.image == image) return node;
  }
  return std::nullopt;
}

// The buttons whose driver names begin with `prefix`, in the order the screen holds them: the
// room list names its hall cards "hall_<hall id>", the sheets and the picker name their room
// cells "room_<room id>" (in catalogue order), "quickStart" and "questionMark".
inline std::vector<DriveNode> namedFrom(const DriveTree& tree, std::string_view prefix) {
  std::vector<DriveNode> found;
  for (const auto& node : tree.nodes()) {
    if (node.name.rfind(prefix, 0) == 0) found.push_back(node);
  }
  return found;
}

// The node named `name`, or, for a name that ends in "*", the first whose name begins with the
// rest ("room_102*": the first room cell of hall 102).
inline std::optional<DriveNode> byDriverName(const DriveTree& tree, std::string_view name) {
  if (!name.empty() && name.back() == '*') {
    const auto found = namedFrom(tree, name.substr(0, name.size() - 1));
    if (found.empty()) return std::nullopt;
    return found.front();
  }
  return tree.byName(name);
}

// The first button named from `prefix` that shows `text` inside it (a room cell by its name).
inline std::optional<DriveNode> namedWithText(const DriveTree& tree, std::string_view prefix, std::string_view text) {
  for (const auto& node : namedFrom(tree, prefix)) {
    for (const auto& inner : tree.subtree(node.id)) {
      if (inner.text && *inner.text == text) return node;
    }
  }
  return std::nullopt;
}

// Polls the screen every half second until a touchable node shows that picture (or one inside a
// touchable node does).
inline std::optional<DriveNode> untilImage(DriverSession& client, std::string_view image, double seconds) {
  for (double t = 0; t <= seconds; t += 0.5) {
    const DriveTree tree = client.tree();
    for (const auto& node : tree.nodes()) {
      if (!node.image || *node.image != image) continue;
      for (auto up = std::optional<DriveNode>(node); up; up = tree.byId(up->parent)) {
        if (up->touchable) return node;
      }
    }
    client.wait(0.5);
  }
  return std::nullopt;
}

// A screenshot in the session's folder (and, when MJ_SCREENSHOT_DIR names a folder, a copy there
// as "road_<name>", to look at after the run); its path, empty when the client took none.
inline std::string keepShot(DriverSession& client, const std::string& name) {
  const auto path = client.folder() / name;
  if (!client.screenshot(path)) return {};
  if (const char* keep = std::getenv("MJ_SCREENSHOT_DIR"); keep && *keep) {
    std::error_code ec;
    std::filesystem::copy_file(path, std::filesystem::path(keep) / ("road_" + name),
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  return path.string();
}

// Closes the dialogs a hand's end may raise over the table (an offer, a gift) by their close
// buttons, as a player who wants to leave does.
inline void closeTableDialogs(DriverSession& client) {
  for (int i = 0; i < 4; ++i) {
    const DriveTree tree = client.tree();
    std::optional<DriveNode> close;
    for (const auto& node : tree.nodes()) {
      if (!node.image || *node.image != "public_alert_btn_close.png") continue;
      for (auto up = std::optional<DriveNode>(node); up; up = tree.byId(up->parent)) {
        if (up->touchable) {
          close = up;
          break;
        }
      }
      if (close) break;
    }
    if (!close) return;
    client.tap(*close);
    client.wait(0.6);
  }
}

// The balance a head shows: the longest run of digits among its texts, read outside their
// mark-up (a picture's name may hold digits too; a level or VIP badge is shorter); empty when
// it shows none.
inline std::string headBalanceDigits(const DriveTree& tree, int headId) {
  std::string digits;
  for (const auto& node : tree.subtree(headId)) {
    if (!node.text) continue;
    std::string only;
    bool inTag = false;
    for (char c : *node.text) {
      if (c == '<') inTag = true;
      if (!inTag && c >= '0' && c <= '9') only += c;
      if (c == '>') inTag = false;
    }
    if (only.size() > digits.size()) digits = only;
  }
  return digits;
}

// From the home screen to the offline table of `hall`'s room `room` (hall and room as numbers, such
// as "103"), as a new player goes: the home's offline entry, the offline gift taken when it is
// offered, the hall's card and the room's cell. Fails the test when a screen does not come.
inline void enterOfflineRoom(DriverSession& client, const std::string& hall, const std::string& room = "初级场") {
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  clearHomeDialogs(client);
  const DriveTree home = client.tree();
  const auto offline = byImage(home, "public_topbar_djc.png");
  ASSERT_TRUE(offline) << touchables(home);
  client.tap(*offline);
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.stderrText();
  client.wait(1.0);
  if (auto take = client.findByText("领   取")) {
    client.tap(*take);
    client.wait(1.0);
  }
  const auto card = client.tree().byName("hall_" + hall);
  ASSERT_TRUE(card) << touchables(client.tree());
  client.tap(*card);
  ASSERT_TRUE(client.untilType("RoomSmallCell", 3));
  client.wait(1.0);
  const auto cell = namedWithText(client.tree(), "room_" + hall, room);
  ASSERT_TRUE(cell) << touchables(client.tree());
  client.tap(*cell);
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
}

// From an offline table's entry: the more strip's rules button opens the rules viewer, given a
// second to lay out (its variant column scrolls a frame after it is built, animated).
inline ::testing::AssertionResult openRulesAtTable(DriverSession& client) {
  if (!client.untilScene("GameSingleScene", 30)) return ::testing::AssertionFailure() << client.stderrText();
  if (!client.untilName("jiahaoBtn", 5)) return ::testing::AssertionFailure() << "no more strip";
  client.wait(1.0);  // the table has entered
  if (!client.tap(*client.findByName("jiahaoBtn"))) return ::testing::AssertionFailure() << "more strip";
  client.wait(1.0);
  auto rules = client.findByName("questionBtn");
  if (!rules || !client.tap(*rules)) return ::testing::AssertionFailure() << "no rules button";
  if (!client.untilType("RulesAlertLayer", 5)) return ::testing::AssertionFailure() << "no rules viewer";
  client.wait(1.0);
  return ::testing::AssertionSuccess();
}

// From home with its dialogs closed: the hall's card, its room pick, and a tap on its quick start.
inline void tapQuickStartOfHall(DriverSession& client, std::string_view hall) {
  // The tree is fetched only once a hall card is there at all.
  ASSERT_TRUE(client.until(
      [&] { return client.findByType("HomeMjHallNode") && tappable(client.tree(), "HomeMjHallNode").has_value(); },
      10));
  auto card = byDriverName(client.tree(), hall);
  ASSERT_TRUE(card) << touchables(client.tree());
  client.tap(*card);
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  client.wait(1.0);
  auto quick = client.findByName("quickStart");
  ASSERT_TRUE(quick) << touchables(client.tree());
  client.tap(*quick);
}

// From the home screen of a logged-in client to the online table: the home's hall card `hall`
// (a driver name such as "hall_203"), then the mode picker's quick start. Fails the test when a
// screen does not come.
inline void quickStartOnlineTable(DriverSession& client, std::string_view hall) {
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  clearHomeDialogs(client);
  tapQuickStartOfHall(client, hall);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(client.untilScene("GameOnlineScene", 25)) << client.scene();
}

}  // namespace mj::testing
