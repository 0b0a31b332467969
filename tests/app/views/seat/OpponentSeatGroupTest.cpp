/*
 * Checks the opponents' complete seat groups, with hand, melds and discards together: where their
 * holders sit, that no hand tile covers a meld's face, and that a thrown tile ends in the next
 * discard slot. The covering test derives the drawing order from the node tree and compares boxes
 * in world space, so the scene has to settle after each change of data. The throw test needs a
 * hand node attached to the group first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "TileViewsTestSupport.h"
#include "app/views/seat/HandCardsNodeBase.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"
#include "app/views/seat/PairListNode.h"
#include "app/views/seat/PairNode.h"

namespace mj {
namespace {

using tvtest::tile;
using tvtest::tiles;

class OpponentSeatGroupTest : public tvtest::TileViewTest {};

TEST_F(OpponentSeatGroupTest, HoldersSitAtTheTableEdgesAndTheTopOneAtHalfSize) {
  auto left = LeftPlayerCardsNode::create();
  auto right = RightPlayerCardsNode::create();
  auto top = TopPlayerCardsNode::create();
  EXPECT_FLOAT_EQ(left->getHolder()->getPositionX(), 50);
  EXPECT_FLOAT_EQ(left->getHolder()->getPositionY(), 165);
  // The side seats mirror each other: 179.655 + 958.345 = 1138.
  EXPECT_NEAR(left->getHolder()->getBoundingBox().getMaxX(), 179.655, 2e-3);
  EXPECT_NEAR(right->getHolder()->getBoundingBox().getMinX(), 958.345, 2e-3);
  EXPECT_NEAR(top->getHolder()->getBoundingBox().getMinX(), 299.2, 2e-3);
  EXPECT_NEAR(top->getHolder()->getBoundingBox().getMinY(), 577, 2e-3);
  // The side seats' melds over their hands (the left hand would hide its first meld's nearest
  // tile), the top hand over its melds; the discards over both.
  EXPECT_LT(left->getHandCardsNode()->getLocalZOrder(), left->getPairListNode()->getLocalZOrder());
  EXPECT_LT(right->getHandCardsNode()->getLocalZOrder(), right->getPairListNode()->getLocalZOrder());
  EXPECT_GT(top->getHandCardsNode()->getLocalZOrder(), top->getPairListNode()->getLocalZOrder());
  EXPECT_GT(left->getOutCardsNode()->getLocalZOrder(), left->getHolder()->getLocalZOrder());
}

// The nodes below `root` in drawing order (children of negative z before their parent).
void inDrawingOrder(const eng::Node& node, std::vector<const eng::Node*>& out) {
  // Siblings keep the order in which getChildren returns them and are not sorted here, so the
  // result matches the drawing only if that order already follows z. The test settles the scene
  // before calling this.
  std::vector<const eng::Node*> after;
  for (const auto& child : node.getChildren()) {
    // Skipping an invisible child drops everything below it too, so its descendants do not appear
    // in the list.
    if (!child->isVisible()) continue;
    if (child->getLocalZOrder() < 0) inDrawingOrder(*child, out);
    else after.push_back(child.get());
  }
  out.push_back(&node);
  for (const auto* child : after) inDrawingOrder(*child, out);
}

eng::Rect worldBox(const eng::Node& node) {
  // Maps the node's own box, from (0, 0) to its content size, through the transforms of all its
  // parents, so that tiles under holders of different position and scale can be compared in one
  // space.
  return node.getNodeToWorldTransform().applyToRect({{0, 0}, node.getContentSize()});
}

// With one to four melds laid down and the hand in its slots, standing or laid open, no hand tile
// is drawn over a meld tile's face: the melds stand in the slots the hand leaves empty, and
// where a standing hand tile reaches into them (the left column's nearest meld tile lies below
// the hand's first tile) the meld is drawn on top.
TEST_F(OpponentSeatGroupTest, NoHandTileHidesAMeldsFace) {
  const std::vector<std::pair<const char*, std::shared_ptr<OpponentPlayerCardsNode>>> seats{
      {"left", LeftPlayerCardsNode::create()},
      {"right", RightPlayerCardsNode::create()},
      {"top", TopPlayerCardsNode::create()}};
  for (const auto& [name, group] : seats) {
    SCOPED_TRACE(name);
    scene().addChild(group);
    settle();
    for (const bool open : {false, true}) {
      for (int melds = 1; melds <= 4; ++melds) {
        SCOPED_TRACE(std::to_string(melds) + (open ? " melds, the hand open" : " melds, the hand standing"));
        std::vector<PairData> pairs;
        // The pungs get ids 1, 4, 7 and 10, apart from the hand's ids 20 to 26.
        for (int m = 0; m < melds; ++m) pairs.push_back(*PairData::createPeng(m * 3 + 1));
        group->getPairListNode()->setPairCardDataArr(pairs);
        HandResetParams hand;
        // Each meld replaces three hand tiles, leaving 10, 7, 4 and 1 tiles for one to four melds.
        // None of these counts fills the draw slot.
        for (int i = 0; i < 13 - 3 * melds; ++i) hand.handCardDataArr.push_back(tile(20 + i % 7));
        hand.isMingCard = open;
        // The seat flag is set before the reset because the display state depends on it; a hand
        // that is not seated would not stand.
        group->getHandCardsNode()->setSelfInSeat(true);
        group->getHandCardsNode()->resetData(hand);
        settle();
        std::vector<const eng::Node*> order;
        inDrawingOrder(*group, order);
        // Gives the place in the drawing order, a higher number meaning drawn later and so on top.
        // A node that is not in the list gets the list's size and counts as topmost, so it is
        // still tested for overlap.
        const auto at = [&](const eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
        int faces = 0;
        for (const auto& meld : group->getPairListNode()->getPairNodeArr()) {
          for (const auto& meldTile : meld->getCardNodeArr()) {
            const auto& face = meldTile->getCardNum();
            // Skips empty places and hidden faces, which nothing can cover. A pung leaves the
            // meld's fourth place empty.
            if (!meldTile->getCardData() || !face || !face->isVisible() || !meldTile->isVisible()) continue;
            ++faces;
            const eng::Rect faceBox = worldBox(*face);
            for (const auto& handTile : group->getHandCardsNode()->getCardNodeArr()) {
              // A hand tile whose body is drawn before the face lies beneath it, so an overlap
              // there does no harm and is not measured.
              if (!handTile->getCardData() || !handTile->isVisible() ||
                  at(handTile->getCardBg().get()) < at(face.get()))
                continue;
              const eng::Rect body = worldBox(*handTile->getCardBg());
              // Width and height of the common area; either one is negative when the boxes are
              // apart in that direction.
              const float w = std::min(body.getMaxX(), faceBox.getMaxX()) - std::max(body.getMinX(), faceBox.getMinX());
              const float h = std::min(body.getMaxY(), faceBox.getMaxY()) - std::max(body.getMinY(), faceBox.getMinY());
              // Both sides must exceed 1 to count as covering, so boxes that merely touch pass:
              // 0.5 x 30 is accepted, 5 x 30 is not.
              EXPECT_FALSE(w > 1 && h > 1) << "a hand tile lies " << w << " x " << h << " over a meld tile's face";
            }
          }
        }
        // Guards the loop above, which would pass without comparing anything if no face were
        // found. Two melds must give six faces.
        EXPECT_EQ(faces, 3 * melds);
        if (std::string_view(name) == "left") {
          // The first meld lies where the seat says its tiles go, which the corner widgets keep
          // clear of.
          const eng::Rect r = LeftPlayerCardsNode::getFirstMeldRect();
          for (const auto& t : group->getPairListNode()->getPairNodeArr().front()->getCardNodeArr()) {
            if (!t->getCardData()) continue;
            const eng::Rect b = worldBox(*t);
            EXPECT_TRUE(b.getMinX() >= r.getMinX() - 0.01f && b.getMaxX() <= r.getMaxX() + 0.01f &&
                        b.getMinY() >= r.getMinY() - 0.01f && b.getMaxY() <= r.getMaxY() + 0.01f);
          }
          // The upper edge has to coincide with that of the first tile, since the containment
          // check alone would also accept a rectangle that is too large.
          EXPECT_NEAR(r.getMaxY(),
                      worldBox(*group->getPairListNode()->getPairNodeArr().front()->getCardNodeArr()[0]).getMaxY(),
                      0.01f);
        }
      }
    }
    // Takes the group out so that the scene holds one seat at a time.
    group->removeFromParent();
  }
}

TEST_F(OpponentSeatGroupTest, ALeftThrowLandsInTheNextSlotAndAFullAreaEndsAtOnce) {
  auto group = LeftPlayerCardsNode::create();
  auto hand = makeView<LeftHandNode>();
  scene().addChild(group, 8);
  scene().addChild(hand, 15);
  group->setHandNode(hand);
  settle();
  auto area = group->getOutCardsNode();
  area->resetData(tiles({1, 2, 3}), {}, std::nullopt, false);
  // With three discards lying there, the next slot is index 3. It is fetched before the throw,
  // because the landed tile moves the next slot on.
  const auto target = area->getNextOutCardNode();
  ASSERT_EQ(target, area->getCardNodeArr()[3]);
  bool done = false;
  group->playHandOutCardAnim(tile(17), [&] { done = true; });
  EXPECT_TRUE(group->isThrowing());
  // The wait is taken from the gesture's own plan plus a margin of 0.1 s, so it follows a change
  // of the frame timing.
  const double duration = hand->getPlan().gesture(1).duration();
  screenProbe().wait(duration + 0.1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(group->isThrowing());
  ASSERT_TRUE(target->getCardData());
  EXPECT_EQ(target->getCardData()->getId(), 17);
  EXPECT_FALSE(hand->isVisible());

  std::vector<CardData> full;
  // Twenty-eight tiles fill the left area, against the thirty used for the bottom one, so the
  // throw has no slot to aim at and completes within the call.
  for (int i = 0; i < 28; ++i) full.push_back(tile(i % 27 + 1));
  area->resetData(full, {}, std::nullopt, false);
  bool fullDone = false;
  group->playHandOutCardAnim(tile(5), [&] { fullDone = true; });
  EXPECT_TRUE(fullDone);
  bool never = false;
  // The area is still full, which would complete a throw at once. That the callback has not run
  // shows that a missing tile is handled before the full area is considered.
  group->playHandOutCardAnim(std::nullopt, [&] { never = true; });
  EXPECT_FALSE(never);
}

}  // namespace
}  // namespace mj
