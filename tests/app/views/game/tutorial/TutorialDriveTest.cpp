// The tutorials of the three blood-battle halls through the real client: a new player entering
// the online hall (203, 204, 206) is offered its tutorial, plays the scripted hand by following each
// guide overlay (the touchable hole, or the message box's button) to the finish alert, where the
// heads still hold between them the balances they were dealt with (the robots' giving up takes
// nothing), and the hall counts as finished: a later run on the same device is not offered it
// again. The tutorial table and a guide overlay are checked by pixels where the guide table puts
// them.
#include <gtest/gtest.h>

#include <string>

#include "app/road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

// An online hall with a tutorial, the chosen hall's name in the offer, and its guide table's
// moments: all of them, and those that are message boxes.
struct TutorialHall {
  std::string hall;
  std::string name;
  int overlays = 0;
  int boxes = 0;
};

void PrintTo(const TutorialHall& h, std::ostream* os) { *os << "hall " << h.hall << " " << h.name; }

std::vector<std::string> argsFor(const TutorialHall& h) {
  return {"--skip-launch", "--online-param", "tutorialOpen=1", "--enter-tutorial", h.hall};
}

class TutorialDrive : public ::testing::TestWithParam<TutorialHall> {};

struct GuideMoment {
  std::int64_t overlayId = 0;
  std::optional<DriveNode> hole;
  std::optional<DriveNode> target;  // the guided button or tile as it is drawn
  std::optional<DriveNode> glowNode;
  std::optional<DriveNode> button;
  std::string glow;  // the glow picture over the tiles the moment is about
};

std::optional<GuideMoment> guideOf(const DriveTree& tree) {
  auto overlay = tree.byName("guide.GameTutorialGuideLayer");
  if (!overlay) return std::nullopt;
  GuideMoment m;
  m.overlayId = overlay->id;
  for (const auto& node : tree.subtree(overlay->id)) {
    if (node.name == "guideHoleRect") m.hole = node;
    if (node.name == "guideTargetRect") m.target = node;
    if (node.name == "guideGlow") m.glowNode = node;
    if (node.name == "guideAlertButton") m.button = node;
    if (node.name == "guideGlow" && node.image) m.glow = *node.image;
  }
  return m;
}

bool nearColour(SDL_Color c, int r, int g, int b, int tolerance = 40) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

bool encloses(const DriveNode& outer, const DriveNode& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
         outer.y + outer.height >= inner.y + inner.height;
}

bool sameRect(const DriveNode& a, const DriveNode& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

float sharedArea(const DriveNode& a, const DriveNode& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0.0f;
}

std::optional<DriveNode> pictureUnder(const DriveTree& tree, std::int64_t id, const std::string& picture) {
  for (const DriveNode& node : tree.subtree(id)) {
    if (node.image == picture) return node;
  }
  return std::nullopt;
}

bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// A tile's face picture ("majiang_<set>_<id>.png"), not its background or its marks.
std::optional<DriveNode> faceOf(const DriveTree& tree, std::int64_t tileId) {
  for (const DriveNode& node : tree.subtree(tileId)) {
    if (!node.image || !startsWith(*node.image, "majiang_")) continue;
    if (startsWith(*node.image, "majiang_bg_") || startsWith(*node.image, "majiang_icon_")) continue;
    return node;
  }
  return std::nullopt;
}

// A tile's background picture ("majiang_bg_..."): the tile's whole drawn body.
std::optional<DriveNode> bodyOf(const DriveTree& tree, std::int64_t tileId) {
  for (const DriveNode& node : tree.subtree(tileId)) {
    if (node.image && startsWith(*node.image, "majiang_bg_")) return node;
  }
  return std::nullopt;
}

// The discards drawn on the table, each seat's, with the marker over the last one.
std::vector<DriveNode> discardsShown(const DriveTree& tree) {
  std::vector<DriveNode> shown;
  for (const char* seat : {"BottomOutCardsNode", "RightOutCardsNode", "TopOutCardsNode", "LeftOutCardsNode"}) {
    for (const DriveNode& area : tree.allOfType(seat)) {
      for (const DriveNode& node : tree.subtree(area.id)) {
        if (node.image && node.width > 0 && startsWith(*node.image, "majiang_")) shown.push_back(node);
      }
    }
  }
  return shown;
}

// The player's standing tiles (the full-height tiles along the bottom edge).
std::vector<DriveNode> standingHand(const DriveTree& tree) {
  std::vector<DriveNode> tiles;
  for (const DriveNode& tile : tree.allOfType("CardNode")) {
    if (tile.width > 70 && tile.height > 95 && tile.y < 40) tiles.push_back(tile);
  }
  return tiles;
}

// The guided button or tile may still be moving in when its overlay shows (the lack picker's
// buttons fly up from the corner, a drawn tile slides into the hand), and the hole follows it.
// A person waits until it stands still and touches it where it is: the moment as it is once its
// hole kept its place for a tenth of a second (at most 2 s), or nothing when the overlay went.
std::optional<GuideMoment> settledGuide(DriverSession& client, const GuideMoment& seen) {
  if (!client.wait(0.1)) return std::nullopt;
  GuideMoment last = seen;
  bool gone = false;
  client.until(
      [&] {
        auto now = guideOf(client.tree());
        if (!now || now->overlayId != seen.overlayId) {
          gone = true;
          return true;
        }
        const bool still = !now->hole || (last.hole && sameRect(*now->hole, *last.hole));
        last = *now;
        return still;
      },
      1.9, 0.1);
  if (gone) return std::nullopt;
  return last;
}

// The balance each head shows, by the heads' order in the tree.
std::vector<long long> headFigures(const DriveTree& tree) {
  std::vector<long long> figures;
  for (const auto& head : tree.allOfType("GameTutorialHeadNode")) {
    if (head.width <= 0) continue;
    const std::string digits = testing::headBalanceDigits(tree, head.id);
    figures.push_back(digits.empty() ? -1 : std::stoll(digits));
  }
  return figures;
}

long long sumOf(const std::vector<long long>& figures) {
  long long sum = 0;
  for (long long f : figures) sum += f;
  return sum;
}

TEST_P(TutorialDrive, ANewPlayerIsOfferedTheTutorialPlaysItToTheFinishAndIsNotOfferedItAgain) {
  const TutorialHall& h = GetParam();
  std::filesystem::path writable;
  {
    DriverSession client(argsFor(h));
    ASSERT_TRUE(client.untilScene("GameTutorialScene", 60)) << client.stderrText();
    ASSERT_TRUE(client.untilName("tutorialStart", 5));
    DriveTree offer = client.tree();
    EXPECT_TRUE(offer.byText("欢迎来到"));
    EXPECT_TRUE(offer.byText(h.name)) << "the chosen hall's name in the offer";
    EXPECT_TRUE(offer.byText("本局不会结算金币"));
    EXPECT_FALSE(offer.byText("退出教学")) << "the way out shows only after the deal";
    // The tutorial table has heads and nothing else: no menus, no start button, no hints.
    for (const char* type : {"GameMoreMenu", "GameTableMenu", "GameStartMenuNode", "GameToastEventNode"}) {
      EXPECT_FALSE(offer.byType(type)) << type;
    }
    ASSERT_TRUE(client.tap(*offer.byName("tutorialStart")));

    // The heads' balances once dealt, before any payment of the hand.
    std::vector<long long> dealtFigures;
    // The first guide shows with the lack picker, over its suggested suit, while the picker's
    // buttons still fly in: its hole goes with the button and stays on it once it stands.
    ASSERT_TRUE(client.untilName("guide.GameTutorialGuideLayer", 10)) << "no guide with the lack picker";
    {
      const DriveTree first = client.tree();
      dealtFigures = headFigures(first);
      auto seen = guideOf(first);
      ASSERT_TRUE(seen && seen->hole);
      auto settled = settledGuide(client, *seen);
      ASSERT_TRUE(settled && settled->hole) << "the first guide went by itself";
      const DriveTree now = client.tree();
      auto glow = now.byName("lackGlow");
      ASSERT_TRUE(glow) << "the suggested suit glows";
      std::optional<DriveNode> suggested;
      for (const DriveNode& button : now.allNamed("lackButton")) {
        if (button.contains(glow->centreX(), glow->centreY())) suggested = button;
      }
      ASSERT_TRUE(suggested);
      EXPECT_TRUE(suggested->contains(settled->hole->centreX(), settled->hole->centreY()))
          << "the hole stays where the picker flew in from, not on the suggested suit";
      // The tip bubble leaves the picker's prompt and count-down readable.
      const auto tip = now.byName("guideTip");
      ASSERT_TRUE(tip) << "the first guide has a tip";
      for (const char* part : {"lackPrompt", "lackTime", "lackFrame"}) {
        const auto node = now.byName(part);
        ASSERT_TRUE(node) << part;
        const bool apart = tip->x >= node->x + node->width || node->x >= tip->x + tip->width ||
                           tip->y >= node->y + node->height || node->y >= tip->y + tip->height;
        EXPECT_TRUE(apart) << "the tip lies over " << part << " at " << node->x << "," << node->y;
      }
    }

    int overlays = 0;
    int boxes = 0;
    std::int64_t lastOverlay = 0;
    bool tileGuideChecked = false;
    bool finished = false;
    DriveTree finishTree;
    for (int second = 0; second < 150 && !finished; ++second) {
      DriveTree tree = client.tree();
      if (tree.byName("tutorialContinue")) {
        finished = true;
        // The finish banner fades in: look at it once it stands.
        ASSERT_TRUE(client.wait(1.0));
        tree = client.tree();
        client.screenshot(client.folder() / "finish.png");
        finishTree = tree;
        break;
      }
      auto seen = guideOf(tree);
      if (!seen || seen->overlayId == lastOverlay) {
        ASSERT_TRUE(client.wait(1.0));
        continue;
      }
      lastOverlay = seen->overlayId;
      ++overlays;
      if (seen->button) {
        ++boxes;
        // The box's message keeps clear of the box's top edge and of its button, however many
        // lines it takes.
        const auto box = tree.byName("guideAlert");
        ASSERT_TRUE(box);
        std::optional<DriveNode> message;
        for (const DriveNode& node : tree.subtree(box->id)) {
          if (node.type == "UiRichLabel" && node.parent == box->id) message = node;
        }
        ASSERT_TRUE(message) << "box " << boxes << " has no message";
        EXPECT_GE(box->y + box->height - (message->y + message->height), 10.0f)
            << "box " << boxes << ": the message " << message->describe() << " touches the top of " << box->describe();
        EXPECT_GE(message->y - (seen->button->y + seen->button->height), 10.0f)
            << "box " << boxes << ": the message " << message->describe() << " crowds " << seen->button->describe();
        EXPECT_GE(message->y, box->y) << "box " << boxes;
        testing::keepShot(client, "tutorial_" + h.hall + "_box" + std::to_string(boxes) + ".png");
        ASSERT_TRUE(client.tap(*seen->button));
        ASSERT_TRUE(client.wait(1.0));
        continue;
      }
      ASSERT_TRUE(seen->hole) << "every overlay of this script points at something or holds a button";
      auto moment = settledGuide(client, *seen);
      // A later win of the flowing battle is taken for the player after 1 s: its guide may go.
      if (!moment) continue;
      // A touch outside the hole is refused: the overlay stays and shows its toast.
      ASSERT_TRUE(client.tapAt(569, 600));
      ASSERT_TRUE(client.wait(0.2));
      auto still = guideOf(client.tree());
      ASSERT_TRUE(still && still->overlayId == moment->overlayId) << "a refused touch changed the guide";
      // The hole lies over the whole guided node, and the node is a real button or tile of the
      // table drawn there.
      ASSERT_TRUE(still->target) << "overlay " << overlays;
      ASSERT_TRUE(still->hole);
      EXPECT_TRUE(encloses(*still->hole, *still->target))
          << "overlay " << overlays << ": the hole misses part of its node";
      const DriveTree now = client.tree();
      std::optional<DriveNode> guided;
      for (const DriveNode& node : now.nodes()) {
        if ((node.type == "CardNode" || node.type == "RZButton") && node.x == still->target->x &&
            node.y == still->target->y && node.width == still->target->width && node.height == still->target->height) {
          guided = node;
        }
      }
      ASSERT_TRUE(guided) << "overlay " << overlays << ": no button or tile where the guide points";
      // The pointing hand (every pointing row of these tables has one), back home after the
      // refused touch, stands on the guided node.
      ASSERT_TRUE(client.wait(0.4));
      {
        const DriveTree later = client.tree();
        auto stillThere = guideOf(later);
        // The flowing battle's later win is taken for the player after 1 s.
        if (!stillThere || stillThere->overlayId != moment->overlayId) continue;
        auto hand = later.byName("guideHand");
        ASSERT_TRUE(hand) << "overlay " << overlays << ": no pointing hand";
        EXPECT_TRUE(still->target->contains(hand->x, hand->y))
            << "overlay " << overlays << ": the hand points at " << hand->x << "," << hand->y;
        // The hand points at a tile from its corner: the tile's face stays readable.
        if (guided->type == "CardNode") {
          const auto face = faceOf(later, guided->id);
          const auto handPicture = pictureUnder(later, hand->id, "widget_hand.png");
          ASSERT_TRUE(face && handPicture) << "overlay " << overlays;
          EXPECT_LE(sharedArea(*face, *handPicture), 0.1f * face->width * face->height)
              << "overlay " << overlays << ": the hand " << handPicture->describe() << " covers the face "
              << face->describe();
          // The ready mark keeps to the tile's corner, clear of most of the face's figure.
          if (const auto ready = pictureUnder(later, guided->id, "majiang_icon_ting.png")) {
            EXPECT_LE(sharedArea(*face, *ready), 0.1f * face->width * face->height)
                << "overlay " << overlays << ": the ready mark " << ready->describe() << " covers the face "
                << face->describe();
          }
        } else {
          // At a claim button the hand points from the button's edge: the button's word and the
          // tiles the claim is about (under the glow) stay in sight.
          const auto handPicture = pictureUnder(later, hand->id, "widget_hand.png");
          ASSERT_TRUE(handPicture) << "overlay " << overlays;
          for (const DriveNode& word : later.allNamed("actionTitle")) {
            EXPECT_EQ(sharedArea(word, *handPicture), 0.0f)
                << "overlay " << overlays << ": the hand " << handPicture->describe() << " covers the word "
                << word.describe();
          }
          if (const auto glowNow = later.byName("guideGlow")) {
            EXPECT_EQ(sharedArea(*glowNow, *handPicture), 0.0f)
                << "overlay " << overlays << ": the hand " << handPicture->describe() << " lies on the claimed tiles "
                << glowNow->describe();
          }
        }
        // The speech bubble leaves every discard on the table (the discard to claim among them),
        // the heads' names and balances and the centre panel's counters in sight.
        if (auto tip = later.byName("guideTip")) {
          for (const DriveNode& discard : discardsShown(later)) {
            EXPECT_FALSE(tip->sharesAreaWith(discard, 1)) << "overlay " << overlays << ": the tip " << tip->describe()
                                                          << " covers the discard " << discard.describe();
          }
          for (const DriveNode& text : later.nodes()) {
            if (text.type != "Label" || !text.text || text.width <= 0) continue;
            if (!later.ancestorOfType(text, "GameTutorialHeadNode")) continue;
            EXPECT_FALSE(tip->sharesAreaWith(text, 1)) << "overlay " << overlays << ": the tip " << tip->describe()
                                                       << " covers the head's " << text.describe();
          }
          for (const char* name : {"remainIcon", "remainLabel", "tickLabel"}) {
            if (auto counter = later.byName(name)) {
              EXPECT_FALSE(tip->sharesAreaWith(*counter, 1)) << "overlay " << overlays << ": the tip covers " << name;
            }
          }
        }
        // The glow frames its tiles and leaves their faces untinted: as light as a tile's own
        // ivory, or (when the hand is dimmed while the menu waits) as the other tiles of the hand.
        if (auto glowNow = later.byName("guideGlow")) {
          std::optional<DriveNode> lit;
          std::optional<DriveNode> plain;
          for (const DriveNode& tile : standingHand(later)) {
            if (encloses(*glowNow, tile)) {
              if (!lit) lit = tile;
            } else if (!glowNow->sharesAreaWith(tile)) {
              plain = tile;
            }
          }
          ASSERT_TRUE(lit && plain) << "overlay " << overlays << ": no glowing and plain tiles side by side";
          const auto shot = client.folder() / ("glow_" + std::to_string(overlays) + ".png");
          ASSERT_TRUE(client.screenshot(shot));
          auto image = PngImage::load(shot);
          ASSERT_TRUE(image);
          const auto at = [&image](const DriveNode& tile) {
            return image->mean(tile.x + tile.width * 0.1f, tile.y + tile.height * 0.3f, 4, 4);
          };
          const SDL_Color colour = at(*lit);
          const SDL_Color other = at(*plain);
          EXPECT_TRUE(nearColour(colour, 247, 241, 223, 20) || nearColour(colour, other.r, other.g, other.b, 20))
              << "overlay " << overlays << ": a glowing tile's face is tinted (" << int(colour.r) << ","
              << int(colour.g) << "," << int(colour.b) << ") beside (" << int(other.r) << "," << int(other.g) << ","
              << int(other.b) << ")";
        }
      }
      const bool tileMoment = guided->type == "CardNode";
      if (still->glowNode) {
        if (tileMoment) {
          EXPECT_TRUE(encloses(*still->glowNode, *still->target))
              << "overlay " << overlays << ": the glow is off the tile";
          EXPECT_LT(still->glowNode->width, still->target->width * 1.5f) << "the glow spreads over the next tile";
        } else {
          // A kong's glow lies over the hand's three or four alike, and over nothing else.
          std::vector<DriveNode> covered;
          for (const DriveNode& node : now.nodes()) {
            if (node.type != "CardNode" || node.width <= 0 || !encloses(*still->glowNode, node)) continue;
            bool seen = false;  // a tile's picture may be listed with the tile itself
            for (const DriveNode& c : covered) seen = seen || (c.x == node.x && c.y == node.y);
            if (!seen) covered.push_back(node);
          }
          // Only the standing hand's tiles count (the largest ones drawn there).
          float handWidth = 0;
          for (const DriveNode& c : covered) handWidth = std::max(handWidth, c.width);
          std::erase_if(covered, [handWidth](const DriveNode& c) { return c.width < handWidth; });
          EXPECT_GE(covered.size(), 3u) << "overlay " << overlays;
          EXPECT_LE(covered.size(), 4u) << "overlay " << overlays << [&] {
            std::string all;
            for (const DriveNode& c : covered)
              all += " " + c.name + "@" + std::to_string(int(c.x)) + "," + std::to_string(int(c.y)) + " " +
                     std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)) + " " + c.image.value_or("");
            return all;
          }();
          for (const DriveNode& node : covered) {
            EXPECT_EQ(node.image, covered.front().image) << "overlay " << overlays << ": the glow covers unlike tiles";
          }
        }
      }
      if (!tileGuideChecked && moment->glow == "game_tutorial_glow_1card.png") {
        // The first tile guide (the void suit's tile): glow, speech bubble and panel drawn.
        tileGuideChecked = true;
        ASSERT_TRUE(still->glowNode);
        ASSERT_TRUE(client.screenshot(client.folder() / "tile_guide.png"));
        auto image = PngImage::load(client.folder() / "tile_guide.png");
        ASSERT_TRUE(image);
        // The glow frame's outline, in yellow, at its left edge.
        EXPECT_TRUE(nearColour(image->at(still->glowNode->x + 2, still->glowNode->centreY()), 255, 196, 0, 60))
            << "glow outline";
        // The bubble's light inside, and the whole bubble on the screen.
        auto tip = now.byName("guideTip");
        ASSERT_TRUE(tip);
        EXPECT_GE(tip->x, 0);
        EXPECT_LE(tip->x + tip->width, 1138);
        EXPECT_TRUE(nearColour(image->at(tip->centreX(), tip->centreY() + 30), 255, 251, 234, 30)) << "speech bubble";
        // The info panel's background in the top-left corner.
        EXPECT_TRUE(nearColour(image->at(12, 520), 255, 243, 214, 30)) << "info panel";
      }
      // A tile is tapped at its top to raise it and then at its middle to discard it; a button
      // takes one tap in its middle. Either way the moment is over and the script moves on.
      if (tileMoment) {
        ASSERT_TRUE(client.tapAt(still->target->centreX(), still->target->y + still->target->height - 6));
        ASSERT_TRUE(client.wait(0.3));
        auto raised = guideOf(client.tree());
        ASSERT_TRUE(raised && raised->overlayId == moment->overlayId && raised->target)
            << "overlay " << overlays << ": the tap on the tile's top did not raise it";
        const DriveTree up = client.tree();
        const auto face = faceOf(up, guided->id);
        ASSERT_TRUE(face) << "overlay " << overlays;
        EXPECT_GT(face->y, guided->y + 10) << "overlay " << overlays << ": the tapped tile did not rise";
        // The glow goes up with the raised tile: the tile's face stays inside its frame.
        if (raised->glowNode) {
          EXPECT_TRUE(encloses(*raised->glowNode, *face))
              << "overlay " << overlays << ": the glow " << raised->glowNode->describe()
              << " stayed below the raised face " << face->describe();
        }
        // The touch hole goes up with it: the raised face takes a touch all over, and the hole
        // reaches no higher than the tile.
        ASSERT_TRUE(raised->hole) << "overlay " << overlays;
        EXPECT_TRUE(encloses(*raised->hole, *face))
            << "overlay " << overlays << ": the hole " << raised->hole->describe() << " leaves part of the raised face "
            << face->describe() << " dead";
        if (const auto body = bodyOf(up, guided->id)) {
          EXPECT_LE(raised->hole->y + raised->hole->height, body->y + body->height + 1)
              << "overlay " << overlays << ": the hole " << raised->hole->describe()
              << " reaches above the raised tile " << body->describe();
        }
        // The second tap, on the raised tile's top, where the tile stands above its place in the
        // hand, discards it.
        ASSERT_TRUE(client.tapAt(face->centreX(), face->y + face->height - 6));
      } else {
        ASSERT_TRUE(client.tapAt(still->target->centreX(), still->target->centreY()));
      }
      bool moved = false;
      for (int tick = 0; tick < 30 && !moved; ++tick) {
        ASSERT_TRUE(client.wait(0.1));
        auto after = guideOf(client.tree());
        moved = !after || after->overlayId != moment->overlayId;
      }
      EXPECT_TRUE(moved) << "overlay " << overlays << ": the tap on the guided node did not end the moment";
      ASSERT_TRUE(client.wait(0.7));
    }
    ASSERT_TRUE(finished) << client.stderrText();
    EXPECT_EQ(overlays, h.overlays);
    EXPECT_EQ(boxes, h.boxes);
    EXPECT_TRUE(tileGuideChecked);
    EXPECT_TRUE(client.tree().byText("退出教学")) << "the way out shows during the hand";

    // The hand's payments move beans between the four heads and the robots' giving up at the
    // script's end takes nothing: the heads' sum stays, and nobody is left with nothing.
    const auto finalFigures = headFigures(finishTree);
    ASSERT_EQ(dealtFigures.size(), 4u);
    ASSERT_EQ(finalFigures.size(), 4u);
    EXPECT_EQ(sumOf(finalFigures), sumOf(dealtFigures)) << "beans appeared or vanished over the hand";
    for (long long figure : finalFigures) EXPECT_GT(figure, 0) << "a head ends the tutorial at nothing";

    auto image = PngImage::load(client.folder() / "finish.png");
    ASSERT_TRUE(image);
    // The finish animation's banner (orange) over the table, below its centre panel.
    const auto banner = testing::byImage(finishTree, "game_tutorial_finish_title.png");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(nearColour(image->mean(banner->x + 20, banner->centreY() - 10, 20, 20), 242, 178, 51, 40))
        << "finish banner";
    // Neither the banner nor its button hides the tile counter or the clock of the centre panel.
    const auto button = finishTree.byName("tutorialContinue");
    ASSERT_TRUE(button);
    int counters = 0;
    for (const char* name : {"remainIcon", "remainLabel", "tickLabel"}) {
      const auto counter = finishTree.byName(name);
      if (!counter) continue;
      ++counters;
      EXPECT_FALSE(banner->sharesAreaWith(*counter)) << "the banner covers " << name;
      EXPECT_FALSE(button->sharesAreaWith(*counter)) << "the button covers " << name;
    }
    EXPECT_GE(counters, 2) << "the centre panel shows its counter";

    auto cont = client.findByName("tutorialContinue");
    ASSERT_TRUE(cont);
    ASSERT_TRUE(client.tap(*cont));
    ASSERT_TRUE(client.untilScene("GameOnlineScene", 10)) << "continue leads to the chosen hall's table";
    writable = client.writableFolder();
    EXPECT_EQ(client.quit(), 0);

    // A later run on the same device: the hall's tutorial is done.
    DriverSession again(argsFor(h), writable);
    ASSERT_TRUE(again.untilScene("HomeScene", 60)) << again.stderrText();
    EXPECT_FALSE(again.untilScene("GameTutorialScene", 10)) << "the finished tutorial was offered again";
    bool told = false;
    for (const auto& line : again.log()) told = told || line.find("offers no tutorial") != std::string::npos;
    EXPECT_TRUE(told) << "the hall's tutorial check ran and declined";
  }
}

// The statistics records of one event id in the log ("st: event 355 <label>"): their labels.
std::vector<std::string> statisticLabels(const std::vector<std::string>& log, int id) {
  const std::string key = "st: event " + std::to_string(id) + " ";
  std::vector<std::string> labels;
  for (const auto& line : log) {
    if (auto at = line.find(key); at != std::string::npos) labels.push_back(line.substr(at + key.size()));
  }
  return labels;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The two other ways out: "直接打牌" on the offer, and "退出教学" once it shows 5 s after the
// deal (before, the back key does nothing); both lead to the chosen hall's table. The choice and
// the exit are reported with the tutorial's own hall (904 for hall 204), not the chosen one.
TEST(TutorialDriveWaysOut, PlayGameOnTheOfferAndTheExitButtonLeaveForTheChosenHall) {
  {
    DriverSession client(argsFor(TutorialHall{"204", "疯狂血战", 0, 0}));
    ASSERT_TRUE(client.untilName("tutorialPlayGame", 60)) << client.stderrText();
    ASSERT_TRUE(client.tap(*client.findByName("tutorialPlayGame")));
    EXPECT_TRUE(client.untilScene("GameOnlineScene", 10));
    const auto log = client.log();
    const auto exits = statisticLabels(log, 352);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(endsWith(exits[0], ";904;从确认进入教程按钮退出")) << exits[0];
    const auto choices = statisticLabels(log, 355);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_TRUE(endsWith(choices[0], ";直接打牌;904")) << choices[0];
  }
  DriverSession client(argsFor(TutorialHall{"204", "疯狂血战", 0, 0}));
  ASSERT_TRUE(client.untilName("tutorialStart", 60)) << client.stderrText();
  ASSERT_TRUE(client.tap(*client.findByName("tutorialStart")));
  ASSERT_TRUE(client.wait(2.0));
  std::vector<std::string> log = client.log();
  EXPECT_FALSE(client.findByText("退出教学")) << "the way out waits 5 s after the deal";
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.wait(1.0));
  EXPECT_EQ(client.scene(), "GameTutorialScene") << "the back key does nothing before the way out shows";
  ASSERT_TRUE(client.untilText("退出教学", 10));
  auto exit = client.findByName("tutorialExit");
  ASSERT_TRUE(exit);
  ASSERT_TRUE(client.tap(*exit));
  EXPECT_TRUE(client.untilScene("GameOnlineScene", 10));
  for (const auto& line : client.log()) log.push_back(line);
  const auto choices = statisticLabels(log, 355);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_TRUE(endsWith(choices[0], ";开始教学;904")) << choices[0];
  const auto exits = statisticLabels(log, 352);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_TRUE(endsWith(exits[0], ";904;主动退出教学")) << exits[0];
}

// The lack prompt comes with the first guide (its hand on the suggested suit) before the way out
// shows: the back key there does nothing either. It used to ask the ordinary table's leave
// question ("退出牌局"), under the guide's hand and bubble, which stand above every dialog.
TEST(TutorialDriveWaysOut, TheBackKeyOnTheLackPromptBeforeTheWayOutShowsAsksNothing) {
  DriverSession client(argsFor(TutorialHall{"204", "疯狂血战", 0, 0}));
  ASSERT_TRUE(client.untilName("tutorialStart", 60)) << client.stderrText();
  ASSERT_TRUE(client.tap(*client.findByName("tutorialStart")));
  ASSERT_TRUE(client.untilType("SeatLackPickerLayer", 10));
  ASSERT_TRUE(client.untilName("guide.GameTutorialGuideLayer", 5));
  ASSERT_TRUE(client.wait(0.5));  // the prompt's entrance
  ASSERT_FALSE(client.findByText("退出教学")) << "the way out already shows: the case needs the time before it";
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.wait(0.8));
  client.screenshot(testing::screenshotFolder(client.folder()) / "tutorial_lack_back.png");
  const DriveTree after = client.tree();
  EXPECT_FALSE(after.byText("退出牌局")) << "the back key asked to leave before the way out shows";
  EXPECT_FALSE(after.byType("NormalAlertLayer"));
  EXPECT_TRUE(after.byType("SeatLackPickerLayer")) << "the prompt stays";
  EXPECT_TRUE(after.byName("guide.GameTutorialGuideLayer")) << "the guide stays";
  EXPECT_EQ(client.scene(), "GameTutorialScene");
}

// Once the way out shows, the back key during the hand (a guide overlay up) leaves exactly as
// "退出教学" does: for the chosen hall's table, reported as the player's own exit, and the
// hall's tutorial counts as done.
TEST(TutorialDriveWaysOut, TheBackKeyOnceTheWayOutShowsLeavesAsTheExitButtonDoes) {
  DriverSession client(argsFor(TutorialHall{"206", "血战到底", 0, 0}));
  ASSERT_TRUE(client.untilName("tutorialStart", 60)) << client.stderrText();
  ASSERT_TRUE(client.tap(*client.findByName("tutorialStart")));
  ASSERT_TRUE(client.untilText("退出教学", 10));
  ASSERT_TRUE(client.untilName("guide.GameTutorialGuideLayer", 10));
  std::vector<std::string> log = client.log();
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.untilScene("GameOnlineScene", 10)) << "the back key left the tutorial nowhere";
  for (const auto& line : client.log()) log.push_back(line);
  const auto exits = statisticLabels(log, 352);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_TRUE(endsWith(exits[0], ";906;主动退出教学")) << exits[0];
  EXPECT_TRUE(statisticLabels(log, 355).size() == 1u) << "only the start was chosen on the offer";
  const auto writable = client.writableFolder();
  EXPECT_EQ(client.quit(), 0);
  DriverSession again(argsFor(TutorialHall{"206", "血战到底", 0, 0}), writable);
  ASSERT_TRUE(again.untilScene("HomeScene", 60)) << again.stderrText();
  EXPECT_FALSE(again.untilScene("GameTutorialScene", 10)) << "the tutorial left by the back key was offered again";
}

// Each hall's whole guide table: XueLiuChengHe nine moments, FengKuangXueZhan ten, XueZhanDaoDi
// seven (its last the box after its only win); each has one message box.
INSTANTIATE_TEST_SUITE_P(Halls, TutorialDrive,
                         ::testing::Values(TutorialHall{"203", "血流成河", 9, 1},
                                           TutorialHall{"204", "疯狂血战", 10, 1},
                                           TutorialHall{"206", "血战到底", 7, 1}),
                         [](const ::testing::TestParamInfo<TutorialHall>& info) { return "Hall" + info.param.hall; });

}  // namespace
}  // namespace mj
