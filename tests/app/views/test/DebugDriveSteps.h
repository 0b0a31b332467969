#pragma once
// Steps of the drives through the debug menu in the real client: find the newest node of a name
// or text (a panel opens above what was there), tap a row by its text, open a panel through the
// menu and close it again, find a key editor's line, type into an edit box, reach the home
// screen with its first-start dialogs closed, a loopback game service and a guest logged in on it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj::testing::debugdrive {

// The newest node named `name` (the last in drawing order).
inline std::optional<DriveNode> topNamed(const DriveTree& tree, std::string_view name) {
  const auto& nodes = tree.nodes();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (it->name == name) return *it;
  }
  return std::nullopt;
}

// The newest node whose text is `text`.
inline std::optional<DriveNode> topText(const DriveTree& tree, std::string_view text) {
  const auto& nodes = tree.nodes();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (it->text && *it->text == text) return *it;
  }
  return std::nullopt;
}

// The first node whose text starts with `start`.
inline std::optional<DriveNode> textStarting(const DriveTree& tree, std::string_view start) {
  for (const auto& node : tree.nodes()) {
    if (node.text && node.text->rfind(start, 0) == 0) return node;
  }
  return std::nullopt;
}

// The node named `name` inside the newest node named `within`.
inline std::optional<DriveNode> namedIn(const DriveTree& tree, std::string_view within, std::string_view name) {
  const auto outer = topNamed(tree, within);
  if (!outer) return std::nullopt;
  for (const auto& node : tree.subtree(outer->id)) {
    if (node.name == name) return node;
  }
  return std::nullopt;
}

// Taps the newest node showing `text` once it is there (3 s at most), then lets the tap land.
inline bool tapText(DriverSession& client, std::string_view text) {
  std::optional<DriveNode> node;
  if (!paced(
          client, [&] { return (node = topText(client.tree(), text)).has_value(); }, 3))
    return false;
  const bool ok = client.tap(*node);
  client.wait(0.4);
  return ok;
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

// Opens a panel of a submenu of the root menu as a tester does: the "调试" button, the submenu's
// row, the panel's row.
inline bool openFromMenu(DriverSession& client, std::string_view submenu, std::string_view row) {
  return tapText(client, "调试") && tapText(client, std::string(submenu) + " 》") && tapText(client, row);
}

// Closes every open panel and menu by its "关闭" button, the newest first.
inline void closeAll(DriverSession& client) {
  for (int i = 0; i < 8; ++i) {
    const auto close = topNamed(client.tree(), "testClose");
    if (!close) return;
    client.tap(*close);
    client.wait(0.4);
  }
}

// The control named `control` in the key editor's line of `key`, its grid dragged until the line
// stands in view.
inline std::optional<DriveNode> lineControl(DriverSession& client, const std::string& key, std::string_view control) {
  // The grid stands between the screen's foot and the panel's title band (its top 67 points
  // below the screen's 640).
  constexpr float kGridBottom = 40.0f, kGridTop = 573.0f;
  for (int i = 0; i < 12; ++i) {
    const auto node = namedIn(client.tree(), "key_" + key, control);
    if (node && node->y > kGridBottom && node->y + node->height <= kGridTop) return node;
    // Rows below the screen come up, rows above it go down.
    const bool below = !node || node->y <= kGridBottom;
    if (below) client.drag(560, 150, 560, 400, 0.4);
    else client.drag(560, 400, 560, 150, 0.4);
    client.wait(0.6);
  }
  return std::nullopt;
}

// The home screen, with what a first start opens over it closed.
inline bool reachHome(DriverSession& client) {
  if (!client.untilScene("HomeScene", 40)) return false;
  clearHomeDialogs(client);
  return true;
}

// A loopback game service speaking the shipped messages; none when they do not load.
inline std::unique_ptr<fakes::LoopbackGame> shippedService() {
  auto schemas = MessageSchemas::loadShipped();
  if (!schemas->schema()) return nullptr;
  auto service = std::make_unique<fakes::LoopbackGame>(schemas->schema());
  return service->ok() ? std::move(service) : nullptr;
}

// The home screen once the guest the client registers on `server` has logged in on its game
// server, with what a first start opens over it closed.
inline bool loggedInHome(DriverSession& client, fakes::LoopbackGame& server) {
  if (!pacedScene(client, "HomeScene", 30)) return false;
  if (!paced(
          client, [&] { return server.game().count("user_self_info") >= 1; }, 20))
    return false;
  clearHomeDialogs(client);
  return true;
}

}  // namespace mj::testing::debugdrive
