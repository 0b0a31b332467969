// The ranked match's standings after a hand, in the real client (`mahjong --headless --drive`)
// against the loopback game service: a player signs up from the home's ranked-match button,
// plays one hand of the match's hall, and both the table's panel and the match's page name the
// cups and the place the service counted, in the podium and in the own bar alike. The page's way
// in, opened at that table, keeps the player where he is; the podium's champion opens his
// player card, a vacant place says "虚位以待".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"
#include "support/ShippedSchema.h"

namespace mj::rankmatch_standings_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::touchables;
using namespace testing::service;

// The texts under each node of class `type`, one a line, the nodes parted by "--" lines (empty
// without such a node).
std::string textsUnder(const DriveTree& tree, std::string_view type) {
  std::string all;
  for (const auto& root : tree.allOfType(type)) {
    for (const auto& n : tree.subtree(root.id)) {
      if (n.text) all += *n.text + "\n";
    }
    all += "--\n";
  }
  return all;
}

// Whether one of the nodes `textsUnder` read holds a line that starts with `first` (a long name
// is cut short) and a line that is `second`.
bool oneHolds(const std::string& texts, const std::string& first, const std::string& second) {
  std::size_t from = 0;
  while (from < texts.size()) {
    const std::size_t end = texts.find("--\n", from);
    const std::string one = "\n" + texts.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (one.find("\n" + first) != std::string::npos && one.find("\n" + second + "\n") != std::string::npos) return true;
    if (end == std::string::npos) break;
    from = end + 3;
  }
  return false;
}

bool holds(const std::string& texts, std::string_view part) { return texts.find(part) != std::string::npos; }

void openThePanel(DriverSession& client) {
  std::optional<DriveNode> button;
  ASSERT_TRUE(client.until([&] { return (button = client.findByType("HomeRankmatchNode")).has_value(); }, 5))
      << "no ranked-match button on the home screen\n"
      << texts(client);
  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return !client.tree().allNamed("rankmatchModelTab").empty(); }, 5))
      << "the panel lists no match\n"
      << texts(client);
  client.wait(1.0);
  // A first opening shows the rules by themselves; closed, the page is there to use.
  if (client.until([&] { return client.findByName("rankmatchRulesClose").has_value(); }, 2)) {
    ASSERT_TRUE(client.tapNamed("rankmatchRulesClose"));
    client.wait(1.0);
  }
}

TEST(RankmatchStandingsDrive, AfterARankedHandThePanelAtTheTableAndThePagesOwnBarShowTheServicesPlaceAndCups) {
  // The way home from the table is the subject, not the gold relief a lost hand may bring.
  auto options = pastTheGuides();
  options.reliefsPerDay = 0;
  OnlineDrive drive(options);
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_NO_FATAL_FAILURE(openThePanel(client));
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  const std::int64_t uid = service.lastUid();
  std::optional<DriveNode> enter;
  ASSERT_TRUE(client.until([&] { return (enter = client.findByName("rankmatchSelfEnter")).has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.tap(*enter));
  ASSERT_TRUE(client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 30))
      << client.scene() << "\n"
      << texts(client);

  // At the table of the match, the table's panel opens the match's page; its way in finds the
  // player there already: the page closes with "已经在本玩法", nobody moves.
  std::optional<DriveNode> info;
  ASSERT_TRUE(client.until([&] { return (info = client.findByType("GameRankmatchInfoNode")).has_value(); }, 5))
      << touchables(client.tree());
  ASSERT_TRUE(client.tap(*info));
  ASSERT_TRUE(client.until([&] { return (enter = client.findByName("rankmatchSelfEnter")).has_value(); }, 5))
      << touchables(client.tree());
  client.wait(1.0);
  ASSERT_TRUE(client.tap(*enter));
  EXPECT_TRUE(client.until([&] { return client.shows("已经在本玩法"); }, 3)) << texts(client);
  EXPECT_TRUE(client.until([&] { return !client.findByType("RankmatchAlertLayer").has_value(); }, 3))
      << "the match's page is still open";
  EXPECT_EQ(client.scene(), "GameOnlineScene");
  EXPECT_EQ(service.handsStarted(), 1) << "no second table was asked for";

  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return service.handsSettled() == 1; }, 10)) << client.stderrText();
  const std::int64_t cups = service.account(uid)->rankmatchCups;
  ASSERT_GT(cups, 0) << "a hand of the match's hall wins cups";

  // The only player with cups holds the first place: the table's panel names him the champion
  // with his cups, as soon as the hand is settled.
  std::string panel;
  EXPECT_TRUE(client.until(
      [&] {
        panel = textsUnder(client.tree(), "GameRankmatchInfoNode");
        return holds(panel, "冠军") && holds(panel, std::to_string(cups));
      },
      10))
      << panel;
  EXPECT_FALSE(holds(panel, "未上榜")) << panel;

  // Back home, the match's page: the podium's first and the own bar say the same place and cups.
  ASSERT_NO_FATAL_FAILURE(backToTheTable(client));
  client.wait(1.0);
  ASSERT_TRUE(client.key("back"));
  // A player whom the hand left short of the room's gold is offered gold first; he leaves.
  if (client.until([&] { return client.scene() == "HomeScene" || client.shows("离开牌桌"); }, 5) &&
      client.shows("离开牌桌")) {
    ASSERT_TRUE(client.tapText("离开牌桌")) << texts(client);
  }
  ASSERT_TRUE(client.untilScene("HomeScene", 10)) << client.scene() << "\n" << touchables(client.tree());
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openThePanel(client));
  const std::string nickname = service.account(uid)->nickname.substr(0, 8);
  std::string podium;
  std::string own;
  EXPECT_TRUE(client.until(
      [&] {
        const DriveTree tree = client.tree();
        podium = textsUnder(tree, "RankmatchRankTopCell");
        own = textsUnder(tree, "RankmatchRankSelfNode");
        return oneHolds(podium, nickname, std::to_string(cups)) && oneHolds(own, nickname, std::to_string(cups));
      },
      5))
      << "podium:\n"
      << podium << "own bar:\n"
      << own;
  EXPECT_FALSE(holds(own, "未上榜")) << own;
  EXPECT_TRUE(holds(own, "public_icon_rank_1")) << "the own bar shows the first place's medal\n" << own;

  // The podium's places: the champion's opens his player card with his name, a vacant one says
  // so and opens nothing.
  auto placeHolding = [&](bool withPlayer) -> std::optional<DriveNode> {
    const DriveTree tree = client.tree();
    for (const auto& cell : tree.allOfType("RankmatchRankTopCell")) {
      bool named = false;
      std::optional<DriveNode> touch = cell.touchable ? std::optional<DriveNode>(cell) : std::nullopt;
      for (const auto& n : tree.subtree(cell.id)) {
        if (n.text && n.text->rfind(nickname, 0) == 0) named = true;
        if (!touch && n.touchable) touch = n;
      }
      if (named == withPlayer && touch) return touch;
    }
    return std::nullopt;
  };
  const auto champion = placeHolding(true);
  ASSERT_TRUE(champion) << textsUnder(client.tree(), "RankmatchRankTopCell");
  ASSERT_TRUE(client.tap(*champion));
  std::optional<DriveNode> card;
  ASSERT_TRUE(client.until([&] { return (card = client.findByType("PlayerInfoAlertLayerBase")).has_value(); }, 5))
      << texts(client);
  client.wait(1.0);
  EXPECT_NE(textsUnder(client.tree(), "PlayerInfoAlertLayerBase").find(service.account(uid)->nickname),
            std::string::npos)
      << textsUnder(client.tree(), "PlayerInfoAlertLayerBase");
  EXPECT_TRUE(client.screenshot(testing::screenshotFolder(client.folder()) / "drive_rankmatch_player_card.png"));
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return !client.findByType("PlayerInfoAlertLayerBase").has_value(); }, 3));
  const auto vacant = placeHolding(false);
  ASSERT_TRUE(vacant) << textsUnder(client.tree(), "RankmatchRankTopCell");
  ASSERT_TRUE(client.tap(*vacant));
  EXPECT_TRUE(client.until([&] { return client.shows("虚位以待"); }, 2)) << texts(client);
  EXPECT_FALSE(client.findByType("PlayerInfoAlertLayerBase").has_value());
  client.quit();
}

// A signed-up tab shows its round's status at its top edge: whole inside the strip's window (the
// strip clips what stands outside it) and clear of the signed-up badge in the tab's corner.
TEST(RankmatchStandingsDrive, ASignedUpTabsStatusStandsWholeInTheStripAndClearOfItsBadge) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_NO_FATAL_FAILURE(openThePanel(client));
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  client.wait(2.0);

  const DriveTree tree = client.tree();
  const auto menu = tree.byType("RankmatchModelMenuNode");
  ASSERT_TRUE(menu) << texts(client);
  std::optional<DriveNode> window;
  std::optional<DriveNode> status;
  std::vector<DriveNode> badges;
  for (const auto& n : tree.subtree(menu->id)) {
    if (n.type == "GridViewLayer" && !window) window = n;
    if (n.text == std::string("比赛进行中")) status = n;
    if (n.image && n.image->find("public_icon_status_3_ybm") != std::string::npos) badges.push_back(n);
  }
  ASSERT_TRUE(window) << "the strip's grid";
  ASSERT_TRUE(status) << "the signed-up tab names its running round\n" << texts(client);
  ASSERT_FALSE(badges.empty()) << "the signed-up tab's badge";
  EXPECT_GE(status->x, window->x) << status->describe() << " in " << window->describe();
  EXPECT_LE(status->x + status->width, window->x + window->width) << status->describe() << " in " << window->describe();
  EXPECT_GE(status->y, window->y) << status->describe() << " in " << window->describe();
  EXPECT_LE(status->y + status->height, window->y + window->height)
      << status->describe() << " in " << window->describe();
  for (const auto& badge : badges)
    EXPECT_FALSE(status->sharesAreaWith(badge, 1)) << status->describe() << " under " << badge.describe();
  // The running round's green words read against the selected tab they stand on.
  const Value layout = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(layout["findings"].isList()) << layout.toJson();
  for (const Value& f : layout["findings"].items()) {
    if (f["node"].asString().find("rankmatchRoundTab") == std::string::npos) continue;
    EXPECT_NE(f["kind"].asString(), "low-contrast") << f.toJson();
  }
  client.quit();
}

// The signed-up badge of a tab sits in its corner clear of the tab's words: the match tab's title
// (the end of which it covered) and subtitle, the round tab's title and status line.
TEST(RankmatchStandingsDrive, ASignedUpTabsBadgeLeavesItsTitleAndSubtitleWhole) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_NO_FATAL_FAILURE(openThePanel(client));
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  client.wait(2.0);

  const DriveTree tree = client.tree();
  int badged = 0;
  for (const char* tab : {"RankmatchModelCell", "RankmatchRoundCell"}) {
    SCOPED_TRACE(tab);
    for (const auto& cell : tree.allOfType(tab)) {
      std::vector<DriveNode> badges, words;
      for (const auto& n : tree.subtree(cell.id)) {
        if (n.image && n.image->find("public_icon_status_3_") != std::string::npos) badges.push_back(n);
        if (n.type == "Label" && n.text && !n.text->empty()) words.push_back(n);
      }
      ASSERT_FALSE(words.empty()) << cell.describe();
      for (const auto& badge : badges) {
        ++badged;
        for (const auto& word : words)
          EXPECT_FALSE(word.sharesAreaWith(badge)) << word.describe() << " under " << badge.describe();
      }
    }
  }
  EXPECT_GE(badged, 2) << "the match tab and the round tab signed up for carry the badge\n" << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj::rankmatch_standings_test
