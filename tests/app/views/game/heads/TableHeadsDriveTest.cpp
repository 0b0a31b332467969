// The heads of an offline table played through the real client: a tapped head opens that
// player's card beside it, filled with the head's player, with the table in sight around it as
// it was, and the own ready mark, which stands for a begin request still waiting, is gone while
// the hand it asked for is dealt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/DrawnSheet.h"
#include "support/DriverSession.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kReadyPicture = "table_public_status_word_zhunbei.png";

// The texts of labels under a node, in drawing order.
std::vector<std::string> textsUnder(const DriveTree& tree, const DriveNode& node) {
  std::vector<std::string> texts;
  for (const auto& n : tree.subtree(node.id)) {
    if (n.text && n.type == "Label") texts.push_back(*n.text);
  }
  return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  for (const auto& t : texts) {
    if (t == text) return true;
  }
  return false;
}

// The head drawn at a place of the table, by its centre.
std::optional<DriveNode> headAt(const DriveTree& tree, float x, float y) {
  for (const auto& head : tree.allOfType("GameHeadNode")) {
    if (head.contains(x, y)) return head;
  }
  return std::nullopt;
}

// A player card opened by a tap on its head: the table's tree after the tap, the card and its
// frame (where it is drawn); nothing when no card opened.
struct OpenCard {
  DriveTree tree;
  DriveNode card;
  DriveNode frame;
};

std::optional<OpenCard> tapForCard(DriverSession& client, const DriveNode& head) {
  if (!client.tap(head)) return std::nullopt;
  client.wait(1.0);
  DriveTree tree = client.tree();
  const auto card = tree.byType("SeatPlayerInfoAlertLayer");
  if (!card) return std::nullopt;
  for (const auto& n : tree.subtree(card->id)) {
    if (n.type == "AlertFrameNode") return OpenCard{tree, *card, n};
  }
  return std::nullopt;
}

TEST(TableHeadsDriveTest, TappingAHeadOpensThatPlayersCardBesideIt) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  struct Case {
    const char* what;
    float x, y;  // a point inside the head
    // Where the card goes: to the right of the head rising from its foot, or to its left
    // hanging from its top.
    bool rightAndUp;
  };
  const Case cases[] = {
      {"own head at the lower left", 225, 180, true},
      {"opponent at the top right", 823, 540, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DriveTree before = client.tree();
    const auto head = headAt(before, c.x, c.y);
    ASSERT_TRUE(head);
    const auto headTexts = textsUnder(before, *head);
    ASSERT_FALSE(headTexts.empty());
    const std::string nickname = headTexts.front();
    ASSERT_FALSE(nickname.empty());
    ASSERT_FALSE(before.byType("SeatPlayerInfoAlertLayer"));

    const auto opened = tapForCard(client, *head);
    ASSERT_TRUE(opened) << "the tap opens the player card";
    const DriveTree& open = opened->tree;
    const DriveNode* const card = &opened->card;
    const DriveNode* const frame = &opened->frame;
    // Filled with the head's player: the nickname, and at this offline table the beans row
    // with the beans the head shows.
    const auto cardTexts = textsUnder(open, *card);
    // The head cuts a long name with "..."; the card names the player whole.
    const bool cut = nickname.size() > 3 && nickname.compare(nickname.size() - 3, 3, "...") == 0;
    const std::string begins = cut ? nickname.substr(0, nickname.size() - 3) : nickname;
    bool named = false;
    for (const auto& t : cardTexts)
      named = named || (cut ? t.rfind(begins, 0) == 0 && t.size() > begins.size() : t == nickname);
    EXPECT_TRUE(named) << nickname;
    EXPECT_TRUE(contains(cardTexts, "金    豆"));
    EXPECT_TRUE(contains(cardTexts, headTexts.back())) << "the head's beans " << headTexts.back();
    // Placed beside the head, not centred on the screen.
    if (c.rightAndUp) {
      EXPECT_NEAR(frame->x, head->x + head->width, 0.5);
      EXPECT_NEAR(frame->y, head->y, 0.5);
    } else {
      EXPECT_NEAR(frame->x + frame->width, head->x, 0.5);
      EXPECT_NEAR(frame->y + frame->height, head->y + head->height, 0.5);
    }
    // The back key is off for this card; a tap beside it closes it.
    client.key("back");
    client.wait(0.5);
    EXPECT_TRUE(client.tree().byType("SeatPlayerInfoAlertLayer"));
    client.tapAt(c.rightAndUp ? 1000 : 100, 40);
    client.wait(1.0);
    EXPECT_FALSE(client.tree().byType("SeatPlayerInfoAlertLayer"));
  }
}

// The card asks for a clear dimmer: the table around it keeps its colours, as a player sees it
// beside the card, instead of fading behind a pale veil as a dialog's shown dimmer would.
TEST(TableHeadsDriveTest, TheTableStaysInSightAroundAPlayersCard) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  client.wait(3.0);  // the deal over, the own turn waiting
  const auto shots = testing::screenshotFolder(client.folder());
  ASSERT_TRUE(client.screenshot(shots / "card_before.png"));
  const auto head = headAt(client.tree(), 823, 540);  // the opponent at the top right
  ASSERT_TRUE(head);
  const auto opened = tapForCard(client, *head);
  ASSERT_TRUE(opened) << "the tap opens the player card";
  const DriveNode* const frame = &opened->frame;
  ASSERT_TRUE(client.screenshot(shots / "card_open.png"));
  const auto before = testing::PngImage::load(shots / "card_before.png");
  const auto after = testing::PngImage::load(shots / "card_open.png");
  ASSERT_TRUE(before && after);
  struct Place {
    const char* what;
    float x, y, w, h;
  };
  // Places of the table away from the card (it hangs left of the head, down from its top).
  const Place places[] = {
      {"the cloth at the lower right", 1000, 115, 100, 40},
      {"the own hand's left tiles", 40, 20, 200, 60},
      {"the cloth left of the own head", 20, 300, 20, 100},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    DriveNode at;
    at.x = p.x;
    at.y = p.y;
    at.width = p.w;
    at.height = p.h;
    ASSERT_FALSE(at.sharesAreaWith(*frame)) << "the place lies beside the card " << frame->describe();
    const SDL_Color was = before->mean(p.x, p.y, p.w, p.h);
    const SDL_Color is = after->mean(p.x, p.y, p.w, p.h);
    EXPECT_LE(testing::colourDistance(was, is), 12)
        << "(" << int(was.r) << ", " << int(was.g) << ", " << int(was.b) << ") became (" << int(is.r) << ", "
        << int(is.g) << ", " << int(is.b) << ")";
  }
}

// The table starts its hand by itself on entry (as after a room picked in the hall); an offline
// hand is dealt at once, so no ready mark may show from the first frame of the deal on.
TEST(TableHeadsDriveTest, NoReadyMarkShowsWhileAnOfflineHandIsDealt) {
  for (const char* hall : {"101", "103"}) {
    SCOPED_TRACE(hall);
    DriverSession client({"--skip-launch", "--enter-table", hall});
    ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
    bool dealt = false;
    std::optional<double> markSeenAt;
    for (int i = 0; i < 16; ++i) {
      const DriveTree tree = client.tree();
      dealt |= tree.byKind("BottomPlayerCardsNode").has_value();
      for (const auto& n : tree.nodes()) {
        if (!markSeenAt && n.image == std::optional<std::string>(kReadyPicture)) markSeenAt = i * 0.25;
      }
      client.wait(0.25);
    }
    EXPECT_TRUE(dealt);
    EXPECT_FALSE(markSeenAt) << "a ready mark at " << markSeenAt.value_or(0) << " s";
  }
}

}  // namespace
}  // namespace mj
