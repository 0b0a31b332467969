// The table fee in the real client (`mahjong --headless --drive`) against the loopback game
// service: the fee the table announces ("本局桌费") is what the hand cost beside its own win or
// loss. The client settles the hand from the gold it was dealt with, so the account keeps the
// start gold less the fee plus the hand's delta, and the home screen shows that.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::touchables;

// The number the fee label on screen announces; nullopt while none shows.
std::optional<std::int64_t> announcedFee(DriverSession& client) {
  const testing::DriveTree tree = client.tree();
  for (const auto& label : tree.nodes()) {
    if (label.type != "FeeLabelNode") continue;
    // The label's words without the rich text's markup.
    std::string all;
    for (const auto& n : tree.subtree(label.id)) {
      if (!n.text) continue;
      bool inTag = false;
      for (char c : *n.text) {
        if (c == '<') inTag = true;
        if (!inTag) all += c;
        if (c == '>') inTag = false;
      }
    }
    const auto at = all.find("本局桌费");
    if (at == std::string::npos) continue;
    std::string digits;
    for (char c : all.substr(at)) {
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits += c;
      } else if (!digits.empty()) {
        break;
      }
    }
    if (!digits.empty()) return std::stoll(digits);
  }
  return std::nullopt;
}

TEST(TableFeeDrive, AnOnlineHandCostsTheAnnouncedFeeBesideItsWinOrLoss) {
  fakes::LoopbackGameOptions options = testing::service::pastTheTutorial();
  options.startGold = 200000;
  testing::service::OnlineDrive drive(options);
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  const std::int64_t uid = service.lastUid();

  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return service.handsSettled() == 1; }, 10)) << client.stderrText();
  const std::optional<Value> own = service.lastSettleRowOf(uid);
  ASSERT_TRUE(own);

  // Back at the table between hands, where the start button and the fee label show.
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("SettleCell").has_value(); }, 15))
      << touchables(client.tree());
  ASSERT_NO_FATAL_FAILURE(testing::service::backToTheTable(client));
  std::optional<std::int64_t> fee;
  ASSERT_TRUE(client.until([&] { return (fee = announcedFee(client)).has_value(); }, 5)) << touchables(client.tree());
  ASSERT_GT(*fee, 0);

  const std::int64_t delta = (*own)["deltaGold"].asInt();
  EXPECT_EQ((*own)["gold"].asInt(), std::max<std::int64_t>(0, options.startGold - *fee + delta))
      << "fee " << *fee << ", delta " << delta;
  EXPECT_EQ(service.goldOf(uid), (*own)["gold"].asInt());
  client.quit();
}

}  // namespace
}  // namespace mj
