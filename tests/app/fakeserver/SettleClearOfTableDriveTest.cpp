// The settlement over the table it closes, as a player sees it: the table's own controls (the
// gift icon, "+", "装备", chat, ...) show through the dimmer, and so does the own hand laid open
// along the bottom. The settlement's buttons, its return arrow and its hold hint must lie on
// none of the table's controls, the bar's buttons on none of the own hand's tiles, and none of
// them on a player's card. Played by taps to the settlement online (the GuiYang hall against the
// loopback service) and offline (a two-player and a four-player hall).
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

constexpr const char* kHint = "长按该处可查看牌桌";

std::optional<DriveNode> settlementLayer(const DriveTree& tree) {
  static const std::regex kScreen("[A-Za-z]*SettleLayer");
  for (const auto& node : tree.nodes())
    if (std::regex_match(node.type, kScreen) && node.type != "RealTimeSettleLayer") return node;
  return std::nullopt;
}

bool inside(const DriveTree& tree, const DriveNode& node, std::int64_t ancestor) {
  for (auto up = tree.byId(node.id); up; up = tree.byId(up->parent))
    if (up->id == ancestor) return true;
  return false;
}

// The settlement's parts a finger or an eye goes to, by what they are.
struct SettleParts {
  std::vector<DriveNode> bar;     // "继续游戏", "炫耀一下" / "双倍奖励"
  std::vector<DriveNode> others;  // the return arrow, the hint's words and finger
  std::vector<DriveNode> cards;
};

SettleParts partsOf(const DriveTree& tree, const DriveNode& layer) {
  SettleParts parts;
  for (const auto& n : tree.subtree(layer.id)) {
    if (n.width <= 0 || n.height <= 0) continue;
    if (n.name.rfind("cell_", 0) == 0 && tree.byId(n.parent) && tree.byId(n.parent)->id == layer.id)
      parts.cards.push_back(n);
    if (n.type == "RZButton") {
      bool title = false;
      for (const auto& in : tree.subtree(n.id))
        if (in.text &&
            (*in.text == "继续游戏" || *in.text == "炫耀一下" || in.text->find("双倍奖励") != std::string::npos))
          title = true;
      if (title) parts.bar.push_back(n);
    }
    if (n.image == "public_topbar_return.png" || n.image == "table_settle_icon_zhiwen.png" || n.text == kHint)
      parts.others.push_back(n);
  }
  return parts;
}

// The table's controls under the settlement: touchable nodes outside it that draw something of
// their own or hold what is drawn, smaller than the screen (the layers that take every touch are
// not controls).
std::vector<DriveNode> tableControls(const DriveTree& tree, const DriveNode& layer) {
  std::vector<DriveNode> controls;
  for (const auto& n : tree.nodes()) {
    if (!n.touchable || inside(tree, n, layer.id)) continue;
    if (n.width <= 0 || n.height <= 0 || n.width >= 1000 || n.height >= 600) continue;
    if (n.type.find("CardNode") != std::string::npos || n.type.find("HandCards") != std::string::npos) continue;
    // The invisible hold button at the table's centre paints nothing to mistake.
    bool paints = n.image.has_value() || (n.text && !n.text->empty());
    for (const auto& in : tree.subtree(n.id)) paints = paints || in.image.has_value() || (in.text && !in.text->empty());
    if (paints) controls.push_back(n);
  }
  return controls;
}

std::string overlaps(const std::vector<DriveNode>& mine, const std::vector<DriveNode>& theirs, const char* what) {
  std::ostringstream out;
  for (const auto& a : mine)
    for (const auto& b : theirs)
      if (a.sharesAreaWith(b, 1)) out << a.describe() << " lies on " << what << " " << b.describe() << "\n";
  return out.str();
}

// Waits for the bar and the hint, then checks every rule.
void checkSettlementOverTheTable(DriverSession& client, const std::string& shotName) {
  ASSERT_TRUE(client.until([&] { return client.tree().byText(kHint).has_value(); }, 15, 0.1)) << texts(client);
  client.wait(1.5);
  const DriveTree tree = client.tree();
  const auto layer = settlementLayer(tree);
  ASSERT_TRUE(layer);
  const SettleParts parts = partsOf(tree, *layer);
  ASSERT_GE(parts.bar.size(), 1u) << "继续游戏";
  ASSERT_GE(parts.others.size(), 3u) << "the return arrow, the finger and the hint's words";
  ASSERT_GE(parts.cards.size(), 2u);
  const auto controls = tableControls(tree, *layer);
  ASSERT_GE(controls.size(), 3u) << "the table's buttons show under the settlement";
  const auto hand = testing::ownHand(tree);
  ASSERT_GE(hand.size(), 4u) << "the own hand lies open along the bottom";
  testing::keepShot(client, shotName);

  std::vector<DriveNode> all = parts.bar;
  all.insert(all.end(), parts.others.begin(), parts.others.end());
  EXPECT_EQ(overlaps(all, controls, "the table's control"), "");
  EXPECT_EQ(overlaps(parts.bar, hand, "the own hand's tile"), "");
  EXPECT_EQ(overlaps(all, parts.cards, "a card"), "");
  for (const auto& n : all) {
    EXPECT_GE(n.x, -1) << n.describe();
    EXPECT_GE(n.y, -1) << n.describe();
    EXPECT_LE(n.x + n.width, 1139) << n.describe();
    EXPECT_LE(n.y + n.height, 641) << n.describe();
  }
  // The cards stay whole on the screen.
  for (const auto& c : parts.cards) {
    EXPECT_GE(c.x, 0) << c.describe();
    EXPECT_LE(c.x + c.width, 1138) << c.describe();
    EXPECT_GE(c.y, 0) << c.describe();
    EXPECT_LE(c.y + c.height, 640) << c.describe();
  }
}

TEST(SettleClearOfTableDrive, OnlineTheSettlementsControlsLieOnNoTableButtonAndTheBarOnNoTileOfTheHand) {
  OnlineDrive drive;
  DriverSession& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTableOfMoreModes("hall_205", "room_20511"));
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << texts(client);
  checkSettlementOverTheTable(client, "settle_over_online_table.png");
  EXPECT_EQ(client.quit(), 0);
}

class SettleClearOfOfflineTableDrive : public ::testing::TestWithParam<int> {};

TEST_P(SettleClearOfOfflineTableDrive, TheSettlementsControlsLieOnNoTableButtonAndTheBarOnNoTileOfTheHand) {
  const int hall = GetParam();
  DriverSession client({"--skip-launch", "--seed", "11", "--enter-table", std::to_string(hall)});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5)) << client.stderrText();
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("BottomPlayerCardsNode").has_value(); }, 10));
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended);
  checkSettlementOverTheTable(client, "settle_over_offline_" + std::to_string(hall) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Halls, SettleClearOfOfflineTableDrive, ::testing::Values(101, 102, 105),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "hall_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace mj
