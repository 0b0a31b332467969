#pragma once
// Steps shared by the drives of the stores and of the purchases: what a player reads on the
// screen and the buttons they tap, the offline halls and the bean offer, and the files a test
// damages between two runs of the client on the same device.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "app/road/RoadSteps.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreSettings.h"
#include "support/DriverSession.h"
#include "support/Probe.h"

namespace mj::testing {

// Every text on the screen, for a failure's message.
inline std::string shownTexts(DriverSession& client) {
  std::string all;
  const DriveTree tree = client.tree();
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->size() > 1) all += *n.text + " | ";
  }
  return all;
}

// A text containing `text` is on the screen (a rich text's whole line, not its letters).
inline bool showsText(const DriveTree& tree, std::string_view text) {
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->find(text) != std::string::npos) return true;
  }
  return false;
}
inline bool showsText(DriverSession& client, std::string_view text) { return showsText(client.tree(), text); }

// The count a counter of the profile bar shows ("GoldButtonNode", "BeanButtonNode", ...).
inline std::optional<std::string> counterText(DriverSession& client, std::string_view counter) {
  const auto tree = client.tree();
  const auto bar = tree.byType(counter);
  if (!bar) return std::nullopt;
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.type == "Label" && n.text) return n.text;
  }
  return std::nullopt;
}

// The "+" of a counter of the profile bar ("DiamondButtonNode", "BeanButtonNode", ...).
inline bool tapPlusOf(Probe& client, std::string_view counter) {
  return client.tapWithin(counter, [](const DriveNode& n) { return n.type == "RZButton"; });
}

// Home, then the offline halls by the profile bar's "单" (a new player first gets the gift
// package there, which a player claims).
inline void openOfflineHalls(DriverSession& client) {
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  client.wait(3);  // the loading curtain lifts and lets touches through
  auto single = untilImage(client, "public_topbar_djc.png", 5);
  ASSERT_TRUE(single) << touchables(client.tree());
  ASSERT_TRUE(client.tap(*single));
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.scene();
  client.wait(2);
}

// The real-name form a player without a registered name gets before a payment: "取  消" goes on.
inline void passTheRealNameForm(DriverSession& client) {
  if (!client.untilShows("实名认证", 3)) return;
  ASSERT_TRUE(client.tapText("取  消")) << shownTexts(client.tree());
  client.wait(0.5);
}

// Whether the notice of a store's lost data shows within `seconds`.
inline bool lossToldWithin(DriverSession& client, double seconds) {
  return client.untilShows(StoreLossNotice::kText, seconds);
}

// Damages a file as a bad sector or a half-written copy does: some bytes in its middle replaced.
inline void garble(const std::filesystem::path& file) {
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
  f.write("\x5a\xa5\x5a\xa5\x5a\xa5\x5a\xa5", 8);
}

// The values of the player store a run left in `writable` (nothing when unreadable).
inline std::optional<Value> playerStoreIn(const std::filesystem::path& writable) {
  return GameState::create(store::kDataXXTEAKey, (writable / std::string(store::kUserDefaultFileName)).string(),
                           std::string(store::kDataSecretKey))
      ->load();
}

}  // namespace mj::testing
