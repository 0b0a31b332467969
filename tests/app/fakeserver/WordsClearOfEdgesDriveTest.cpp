// Words that stand on the edge of a picture, in the real client (`mahjong --headless --drive`)
// against the loopback game service, looked at as a player sees them: the room picker's title row
// (the hall's name and description) and a signed-up match tab's status line are not struck
// through by the frame or tab drawn under them, the match tab's signed-up badge keeps away from
// the tab's title, and the home's ranked-match point keeps off the player's head frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ServiceDrive.h"

namespace mj::words_clear_of_edges_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using testing::touchables;
using namespace testing::service;

struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;
};

bool near(SDL_Color c, Colour want, int tolerance) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

// The rows of the node's box (a point in from its edges, a point apart) across which more than
// 60 % of the pixels are of `colour`: the rows a band of that colour, a panel's fill or a
// border line, runs through. Words themselves never cover that much of a row.
std::vector<float> rowsMostlyOf(const PngImage& shot, const DriveNode& node, Colour colour, int tolerance = 18) {
  std::vector<float> rows;
  for (float y = node.y + 1.0f; y <= node.y + node.height - 1.0f; y += 1.0f) {
    int of = 0;
    int all = 0;
    for (float x = node.x + 1.0f; x <= node.x + node.width - 1.0f; x += 1.0f) {
      ++all;
      of += near(shot.at(x, y), colour, tolerance);
    }
    if (all > 0 && of * 10 > all * 6) rows.push_back(y);
  }
  return rows;
}

std::string listed(const std::vector<float>& rows) {
  std::string out;
  for (float y : rows) out += std::to_string(static_cast<int>(y)) + " ";
  return out;
}

std::optional<PngImage> shotOf(DriverSession& client, const char* name) {
  if (!client.screenshot(client.folder() / name)) return std::nullopt;
  return PngImage::load(client.folder() / name);
}

// The cream fill and the brown border of the room list's frame.
constexpr Colour kFrameFill{0xF3, 0xE3, 0xC3};
constexpr Colour kFrameBorder{0x9C, 0x6B, 0x30};
// The fills of a match tab, selected and not.
constexpr Colour kTabOnFill{0xFF, 0xD3, 0x6A};
constexpr Colour kTabFill{0xB5, 0x45, 0x2F};

TEST(WordsClearOfEdgesDrive, TheRoomPickersTitleRowStandsClearOfTheFrameBelowIt) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_TRUE(client.tapNamed("moreModes")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("hall_201")) << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.findByType("RoomPickerNode").has_value(); }, 3))
      << touchables(client.tree());
  client.wait(1.5);

  const DriveTree tree = client.tree();
  const auto picker = tree.byType("RoomPickerNode");
  ASSERT_TRUE(picker);
  std::optional<DriveNode> name;
  std::optional<DriveNode> rules;
  for (const auto& n : tree.subtree(picker->id)) {
    if (n.image && n.image->rfind("room_online_wf_name_", 0) == 0) name = n;
    if (n.name == "questionMark") rules = n;
  }
  ASSERT_TRUE(name && rules) << touchables(tree);
  // The description: the words right of the rules button, on the title row.
  std::optional<DriveNode> description;
  for (const auto& n : tree.subtree(picker->id)) {
    if (n.type == "Label" && n.text && !n.text->empty() && n.x >= rules->x + rules->width &&
        std::abs(n.centreY() - rules->centreY()) < 6.0f) {
      description = n;
    }
  }
  ASSERT_TRUE(description) << touchables(tree);
  auto shot = shotOf(client, "room_picker_title_row.png");
  ASSERT_TRUE(shot);
  for (const DriveNode& words : {*name, *description}) {
    SCOPED_TRACE(words.describe());
    EXPECT_TRUE(rowsMostlyOf(*shot, words, kFrameFill).empty())
        << "frame under the words at rows " << listed(rowsMostlyOf(*shot, words, kFrameFill));
    EXPECT_TRUE(rowsMostlyOf(*shot, words, kFrameBorder).empty())
        << "border through the words at rows " << listed(rowsMostlyOf(*shot, words, kFrameBorder));
  }
  // The frame is still drawn below them, under the rooms.
  const auto cells = tree.allOfType("HomeRoomCell");
  ASSERT_FALSE(cells.empty());
  EXPECT_TRUE(near(shot->at(cells.front().x - 6.0f, cells.front().centreY()), kFrameFill, 18));
  client.quit();
}

TEST(WordsClearOfEdgesDrive, TheHomesRankedMatchPointKeepsOffTheHeadFrame) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  std::optional<DriveNode> point;
  DriveTree tree = client.tree();
  ASSERT_TRUE(client.until(
      [&] {
        tree = client.tree();
        const auto button = tree.byName("kRankmatchButton");
        if (!button) return false;
        for (const auto& n : tree.subtree(button->id)) {
          if (n.type == "RedPointNode" && n.width > 40.0f) point = n;
        }
        return point.has_value();
      },
      10))
      << "no ranked-match point with a text\n"
      << texts(client);
  std::vector<DriveNode> above;
  for (const auto& n : tree.nodes()) {
    if (n.type == "SceneHeadNode" || (n.image && n.image->rfind("public_head_frame_", 0) == 0)) above.push_back(n);
  }
  ASSERT_FALSE(above.empty()) << "no head in the top bar";
  for (const auto& n : above)
    EXPECT_FALSE(point->sharesAreaWith(n)) << point->describe() << " lies on " << n.describe();
  // It still marks its own button.
  const auto button = tree.byName("kRankmatchButton");
  ASSERT_TRUE(button);
  EXPECT_TRUE(point->sharesAreaWith(*button)) << point->describe() << " away from " << button->describe();
  client.quit();
}

TEST(WordsClearOfEdgesDrive, ASignedUpMatchTabsStatusStandsAboveTheTabAndItsBadgeAwayFromTheTitle) {
  OnlineDrive drive(pastTheGuides());
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  std::optional<DriveNode> button;
  ASSERT_TRUE(client.until([&] { return (button = client.findByType("HomeRankmatchNode")).has_value(); }, 5))
      << texts(client);
  ASSERT_TRUE(client.tap(*button));
  ASSERT_TRUE(client.until([&] { return !client.tree().allNamed("rankmatchModelTab").empty(); }, 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(signUpOnTheRankedPage(client));
  client.wait(2.0);

  const DriveTree tree = client.tree();
  int statuses = 0;
  auto shot = shotOf(client, "match_tab_status.png");
  ASSERT_TRUE(shot);
  for (const auto& cell : tree.allOfType("RankmatchModelCell")) {
    std::optional<DriveNode> status;
    std::vector<DriveNode> badges, words;
    for (const auto& n : tree.subtree(cell.id)) {
      if (n.type != "Label" || !n.text || n.text->empty()) {
        if (n.image && n.image->find("public_icon_status_3_ybm") != std::string::npos) badges.push_back(n);
        continue;
      }
      if (*n.text == "比赛进行中" || n.text->find("后开始") != std::string::npos) {
        status = n;
      } else {
        words.push_back(n);
      }
    }
    if (!status) continue;
    ++statuses;
    SCOPED_TRACE(status->describe() + " on " + cell.describe());
    for (const Colour fill : {kTabOnFill, kTabFill}) {
      // Only a fill the dialog behind the strip does not share tells the tab from the dialog.
      if (near(shot->at(cell.x - 3.0f, cell.y + cell.height + 6.0f), fill, 18)) continue;
      EXPECT_TRUE(rowsMostlyOf(*shot, *status, fill).empty())
          << "the tab under its status at rows " << listed(rowsMostlyOf(*shot, *status, fill));
    }
    ASSERT_FALSE(badges.empty()) << "a tab with a status is signed up for";
    ASSERT_FALSE(words.empty());
    // The badge stands above the tab's words, not at the end of the title.
    for (const auto& badge : badges) {
      for (const auto& word : words)
        EXPECT_GE(badge.y, word.y + word.height) << word.describe() << " beside " << badge.describe();
    }
  }
  EXPECT_GE(statuses, 1) << "the signed-up tab names its round\n" << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj::words_clear_of_edges_test
