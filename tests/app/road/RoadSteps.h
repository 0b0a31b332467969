#pragma once
// Steps of a drive through the road's screens, as a person takes them: find what is on the screen
// by its class or picture, wait for it, tap it; with a server on real sockets, move the client's
// clock in small steps so its answers come in time.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "support/DriverSession.h"

namespace mj::testing {

// Moves the client's clock in small steps with real pauses between them, so answers from a
// server (real sockets, real time) come within the client's own time limits.
inline bool paced(DriverSession& client, const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds; t += 0.1) {
    if (done()) return true;
    client.wait(0.1);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
  return done();
}

inline bool pacedScene(DriverSession& client, const std::string& scene, double seconds) {
  return paced(client, [&] { return client.scene() == scene; }, seconds);
}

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

// Closes what the home screen opens on a first start (dialogs with a close button) until the
// hall buttons can be touched.
inline void clearHomeDialogs(DriverSession& client) {
  for (int i = 0; i < 8; ++i) {
    client.wait(1.0);
    const DriveTree tree = client.tree();
    std::optional<DriveNode> close;
    for (const auto& node : tree.nodes()) {
      if (node.touchable && (node.name == "closeButton" || node.name == "btnClose")) close = node;
    }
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

// Every touchable node with the pictures and texts inside it, for a failure's message.
inline std::string touchables(const DriveTree& tree) {
  std::string out;
  for (const auto& node : tree.nodes()) {
    if (!node.touchable) continue;
    out += std::to_string(node.id) + " " + node.type + " [" + std::to_string(int(node.x)) + "," +
           std::to_string(int(node.y)) + "]";
    int shown = 0;
    for (const auto& inner : tree.subtree(node.id)) {
      if (shown == 3) break;
      if (inner.image) {
        out += " " + *inner.image;
        ++shown;
      } else if (inner.text && !inner.text->empty()) {
        out += " '" + *inner.text + "'";
        ++shown;
      }
    }
    out += "\n";
  }
  return out;
}

}  // namespace mj::testing
