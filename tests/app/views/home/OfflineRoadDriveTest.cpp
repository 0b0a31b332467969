// The whole offline road through the real client with no server, as a person walks it: start-up
// from the launch stage (the logo, the version check that finds no server, the login scene), the
// failed login and the home screen with its toast; the offline entry to the room list (the
// new-player gift taken on the way); a hall card and its room sheet; the first room and the hand
// played by taps to its settlement; the settlement's return, the table's exit back to the room
// list, and the room list's return to the home screen. Screenshots along the way are checked by
// pixels where the screens put their pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HomeDriveSupport.h"
#include "support/HandByTaps.h"

namespace mj::hometest {
namespace {

using testing::PlayedHand;
using testing::playHandByTaps;

// The touchable buttons of the screen whose subtree holds the given text or picture.
std::optional<DriveNode> buttonWith(const DriveTree& tree, std::string_view what) {
  for (const DriveNode& button : tree.allOfType("RZButton")) {
    if (!button.touchable) continue;
    for (const DriveNode& n : tree.subtree(button.id)) {
      if ((n.text && *n.text == what) || (n.image && *n.image == what)) return button;
    }
  }
  return std::nullopt;
}

// The hall cards of the room list by their names ("hall_<id>"), left to right.
std::vector<DriveNode> hallCards(const DriveTree& tree) {
  std::vector<DriveNode> cards = testing::namedFrom(tree, "hall_");
  std::sort(cards.begin(), cards.end(), [](const DriveNode& a, const DriveNode& b) { return a.x < b.x; });
  return cards;
}

std::string shot(DriverSession& client, const char* name) {
  std::string path = testing::keepShot(client, name);
  EXPECT_FALSE(path.empty()) << name;
  return path;
}

TEST(OfflineRoadDrive, FromStartUpWithoutAServerToAPlayedHandAndBackHome) {
  DriverSession client(std::vector<std::string>{});

  // Start-up: the launch stage's logo on its dark screen, while the version check finds no
  // server; then the login scene, whose login fails, and the home screen says so.
  ASSERT_TRUE(client.wait(0.3));
  ASSERT_TRUE(client.findByName("logo")) << "the launch stage's logo\n" << client.stderrText();
  EXPECT_EQ(client.scene(), "") << "the launch stage runs before any scene of the game";
  {
    const auto image = PngImage::load(shot(client, "launch.png"));
    ASSERT_TRUE(image);
    const SDL_Color logo = image->at(420, 300);
    EXPECT_GT(logo.r, logo.g + 80) << "the logo's red plate " << describe(logo);
    const SDL_Color around = image->at(60, 60);
    EXPECT_LT(around.r + around.g + around.b, 3 * 90) << "the dark screen around it " << describe(around);
  }
  ASSERT_TRUE(client.untilScene("LoginScene", 5)) << "the launch stage goes on without a server\n"
                                                  << client.stderrText();
  ASSERT_TRUE(client.untilScene("HomeScene", 20)) << client.stderrText();
  EXPECT_TRUE(client.untilText(kOfflineToast, 1.0));
  ASSERT_TRUE(untilHomeReady(client));

  // The offline entry opens the room list of the offline halls.
  const DriveTree home = client.tree();
  auto offline = buttonWith(home, "public_topbar_djc.png");
  ASSERT_TRUE(offline) << "the offline entry";
  ASSERT_TRUE(client.tap(*offline));
  ASSERT_TRUE(client.untilScene("RoomScene", 3));
  ASSERT_TRUE(client.wait(1.5));

  // A fresh player is offered the new-player gift first; taking it gives the beans to play with.
  ASSERT_TRUE(client.untilText("新手礼包", 1.0)) << "the new-player gift";
  auto take = client.findByText("领   取");
  ASSERT_TRUE(take);
  ASSERT_TRUE(client.tap(*take));
  ASSERT_TRUE(client.wait(1.5));
  EXPECT_FALSE(client.findByText("新手礼包"));
  EXPECT_TRUE(client.findByText("3000")) << "the profile bar shows the gift's beans";

  const DriveTree list = client.tree();
  const std::vector<DriveNode> cards = hallCards(list);
  // The shown offline halls, in their priority order.
  std::vector<std::string> names;
  for (const DriveNode& card : cards) names.push_back(card.name);
  EXPECT_EQ(names, (std::vector<std::string>{"hall_103", "hall_106", "hall_102", "hall_101", "hall_105"}));
  ASSERT_GE(cards.size(), 3u) << "the strip of offline halls";
  ASSERT_EQ(cards[2].name, "hall_102");
  {
    const auto image = PngImage::load(shot(client, "rooms.png"));
    ASSERT_TRUE(image);
    // The first card's red face, the third's blue one, the green floor below the strip.
    const SDL_Color first = image->at(cards[0].centreX(), cards[0].y + 100);
    EXPECT_GT(first.r, first.b + 60) << "the first hall's card " << describe(first);
    const SDL_Color third = image->at(cards[2].centreX(), cards[2].y + 100);
    EXPECT_GT(third.b, third.r + 40) << "the third hall's card " << describe(third);
  }

  // The third hall (大众麻将): its card opens the sheet of its rooms.
  ASSERT_TRUE(client.tap(cards[2]));
  ASSERT_TRUE(client.untilText("初级场", 2)) << "the room sheet";
  ASSERT_TRUE(client.wait(0.5));
  const DriveTree sheet = client.tree();
  // Six room cells, each a button named by its room of this hall, in catalogue order.
  const std::vector<DriveNode> cells = testing::namedFrom(sheet, "room_102");
  EXPECT_EQ(cells.size(), 6u);
  for (const char* room : {"初级场", "中级场", "高级场", "精英场", "大师场", "雀神场"})
    EXPECT_TRUE(testing::namedWithText(sheet, "room_102", room)) << room;
  auto quick = sheet.byName("quickStart");
  ASSERT_TRUE(quick) << "the sheet's quick start (快速开始)";
  EXPECT_TRUE(buttonWith(sheet, "btn_room_ksks_title.png")) << "the quick start shows its title";
  EXPECT_TRUE(sheet.byName("questionMark")) << "the sheet's rules button";
  {
    const auto image = PngImage::load(shot(client, "sheet.png"));
    ASSERT_TRUE(image);
    auto cell = testing::namedWithText(sheet, "room_102", "初级场");
    ASSERT_TRUE(cell);
    // The cell's brown plate beside its name; the strip behind the sheet is dimmed.
    const SDL_Color plate = image->at(cell->x + 12, cell->centreY());
    EXPECT_TRUE(near(plate, 0x8B, 0x5A, 0x2B, 40)) << "the room cell " << describe(plate);
    const SDL_Color dimmed = image->at(cards[2].centreX(), cards[2].y + cards[2].height - 30);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 200) << "behind the sheet " << describe(dimmed);
  }

  // The first room starts the offline game; the hand is played by taps to its end.
  auto first = testing::namedWithText(sheet, "room_102", "初级场");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, cells.front().name) << "the first cell is the first room";
  ASSERT_TRUE(client.tap(*first));
  ASSERT_TRUE(client.untilScene("GameSingleScene", 5));
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 5));
  EXPECT_TRUE(client.findByText("单机场大众麻将(初级场)")) << "the table names its room";
  const PlayedHand played = playHandByTaps(client);
  ASSERT_TRUE(played.ended) << "the hand did not end";
  EXPECT_GE(played.discards, 3);

  // The settlement, then its return leaves the player at the table between hands.
  ASSERT_TRUE(client.untilKind("SettleLayer", 8)) << "the settlement";
  // Its buttons come once the cells have flown in.
  DriveTree settle;
  for (int look = 0; look < 20 && !buttonWith(settle, "public_topbar_return.png"); ++look) {
    ASSERT_TRUE(client.wait(0.5));
    settle = client.tree();
  }
  auto settleLayer = settle.byKind("SettleLayer");
  ASSERT_TRUE(settleLayer);
  EXPECT_GE(settle.allOfKind("SettleCell").size(), 4u) << "one cell a seat";
  shot(client, "settle.png");
  auto back = buttonWith(settle, "public_topbar_return.png");
  ASSERT_TRUE(back) << "the settlement's return";
  ASSERT_TRUE(client.tap(*back));
  ASSERT_TRUE(client.wait(1.5));
  EXPECT_FALSE(client.tree().byKind("SettleLayer"));
  EXPECT_EQ(client.scene(), "GameSingleScene");

  // The table's exit (in its more menu) goes back to the room list.
  auto more = client.findByName("jiahaoBtn");
  ASSERT_TRUE(more);
  ASSERT_TRUE(client.tap(*more));
  ASSERT_TRUE(client.wait(1.0));
  auto exit = client.findByName("exitBtn");
  ASSERT_TRUE(exit);
  ASSERT_TRUE(client.tap(*exit));
  ASSERT_TRUE(client.untilScene("RoomScene", 5));
  ASSERT_TRUE(client.wait(1.5));
  EXPECT_EQ(hallCards(client.tree()).size(), cards.size()) << "the same strip of halls";
  EXPECT_FALSE(client.findByText("新手礼包")) << "the gift is offered only until taken";

  // The room list's return: home again.
  auto toHome = buttonWith(client.tree(), "public_topbar_return.png");
  ASSERT_TRUE(toHome) << "the room list's return";
  ASSERT_TRUE(client.tap(*toHome));
  ASSERT_TRUE(client.untilScene("HomeScene", 5));
  ASSERT_TRUE(client.wait(1.5));
  const auto image = PngImage::load(shot(client, "home_again.png"));
  ASSERT_TRUE(image);
  EXPECT_TRUE(near(image->at(100, 300), 0x2E, 0x6B, 0x8F)) << "the home background " << describe(image->at(100, 300));
  EXPECT_TRUE(client.findByName("quickStart")) << "the home screen's quick start";
}

}  // namespace
}  // namespace mj::hometest
