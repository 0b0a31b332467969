#pragma once
// How every drive through the debug menu in the real client begins, and the steps it takes there:
// the client started with its debug entry (at a loopback game service, when the drive needs one),
// the home screen reached with its first-start dialogs closed (and the guest logged in), a panel
// opened by its path through the menu; then a key editor's line found, an edit box typed into,
// the open panels closed. Taps and waits are the probe's (support/Probe.h).

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/Probe.h"

namespace mj::testing::debugdrive {

// How long a tap on a menu row or a panel's button takes to stand: the panel it opens has come
// in, the toast it raises is up.
inline constexpr double kTapLands = 0.4;

// The client's arguments for a drive with the debug entry, at `service` when there is one.
inline std::vector<std::string> debugArgs(const fakes::LoopbackGame* service = nullptr) {
  std::vector<std::string> args = {"--skip-launch", "--debug-entry"};
  if (service) {
    args.push_back("--server");
    args.push_back(service->address());
  }
  return args;
}

// A loopback game service speaking the shipped messages; none when they do not load.
inline std::unique_ptr<fakes::LoopbackGame> shippedService() {
  auto schemas = MessageSchemas::loadShipped();
  if (!schemas->schema()) return nullptr;
  auto service = std::make_unique<fakes::LoopbackGame>(schemas->schema());
  return service->ok() ? std::move(service) : nullptr;
}

// The home screen, with what a first start opens over it closed. With a `service`, once the
// guest the client registers there has logged in and asked its game server for `asked` (the
// account's own record unless the drive waits for something else the login asks for).
inline bool reachHome(DriverSession& client, fakes::LoopbackGame* service = nullptr,
                      const std::string& asked = "user_self_info") {
  if (!client.untilScene("HomeScene", 40)) return false;
  // The service answers at once, so its login is in within the client's own frames.
  if (service && !client.until([&] { return service->game().count(asked) >= 1; }, 20)) return false;
  clearHomeDialogs(client);
  return true;
}

// Opens a panel through the menu as a tester does: the "调试" button, then the path of rows from
// the root menu down, every row but the last a submenu ("AI与发牌", "节奏", "节奏状态").
inline bool openFromMenu(DriverSession& client, std::initializer_list<std::string_view> path) {
  if (!client.tapTextOnceShown("调试", 3) || !client.wait(kTapLands)) return false;
  std::size_t depth = 0;
  for (const std::string_view row : path) {
    const bool submenu = ++depth < path.size();
    const std::string caption = submenu ? std::string(row) + " 》" : std::string(row);
    if (!client.tapTextOnceShown(caption, 3) || !client.wait(kTapLands)) return false;
  }
  return true;
}

// The node named `name` inside the newest node named `within` (a panel's own field).
inline std::optional<DriveNode> namedIn(const DriveTree& tree, std::string_view within, std::string_view name) {
  const auto outer = newestNamed(tree, within);
  return outer ? namedInside(tree, *outer, name) : std::nullopt;
}

// The first node whose text starts with `start`.
inline std::optional<DriveNode> textStarting(const DriveTree& tree, std::string_view start) {
  for (const auto& node : tree.nodes()) {
    if (node.text && node.text->rfind(start, 0) == 0) return node;
  }
  return std::nullopt;
}

// Taps the box, clears what it holds, types `text` and ends the edit with the enter key.
inline bool typeInto(DriverSession& client, const std::optional<DriveNode>& box, const std::string& text) {
  if (!box || !client.tap(*box)) return false;
  for (int i = 0; i < 60; ++i) client.key("backspace");
  const bool ok = text.empty() || client.text(text);
  client.key("enter");
  client.wait(0.3);
  return ok;
}

// Closes every open panel and menu by its "关闭" button, the newest first (the one on top takes
// the touch); a close that does not close ends the attempt.
inline void closeAll(DriverSession& client) {
  for (int i = 0; i < 8; ++i) {
    const auto close = newestNamed(client.tree(), "testClose");
    if (!close || !client.tap(*close)) return;
    client.wait(kTapLands);
  }
}

// The control named `control` in the key editor's line of `key`, the editor's grid dragged until
// the line stands whole inside the grid's window.
inline std::optional<DriveNode> lineControl(DriverSession& client, const std::string& key, std::string_view control) {
  for (int i = 0; i < 12; ++i) {
    const DriveTree tree = client.tree();
    const auto grid = newestNamed(tree, "testKeyGrid");
    if (!grid) return std::nullopt;
    const auto node = namedIn(tree, "key_" + key, control);
    if (node && node->y >= grid->y && node->y + node->height <= grid->y + grid->height) return node;
    // Rows below the window come up, rows above it go down: a drag of 250 points through the
    // window's middle.
    const bool below = !node || node->y < grid->y;
    const float low = grid->centreY() - 125, high = grid->centreY() + 125;
    if (below) client.drag(grid->centreX(), low, grid->centreX(), high, 0.4);
    else client.drag(grid->centreX(), high, grid->centreX(), low, 0.4);
    client.wait(0.6);
  }
  return std::nullopt;
}

// A finger held still on the first node named `name` for that long (what opens the table's step
// debugger; a tap does not).
inline bool holdNamed(DriverSession& client, std::string_view name, double seconds) {
  const auto node = client.findByName(name);
  return node && client.drag(node->centreX(), node->centreY(), node->centreX(), node->centreY(), seconds);
}

// The head of the seat highest on the screen: an opponent at every table.
inline std::optional<DriveNode> opponentHead(const DriveTree& tree) {
  std::optional<DriveNode> best;
  for (const auto& node : tree.allOfType("GameHeadNode")) {
    if (!best || node.y > best->y) best = node;
  }
  return best;
}

}  // namespace mj::testing::debugdrive
