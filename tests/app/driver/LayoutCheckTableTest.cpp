// The layout check's findings of the table's marks and bubbles, on small tables made of the real
// views: the newest discard's arrow over a tile face, a phrase bubble or the ranked-match badge
// over a control or a meld; and nothing where they stand clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/driver/LayoutCheck.h"
#include "app/uikit/NodeTree.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/ui/ChatCommonNode.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/LeftPairNode.h"
#include "app/views/seat/TileViewsTestSupport.h"
#include "engine/events/EventDispatcher.h"

namespace mj {
namespace {

using drive::LayoutFinding;
using tvtest::tile;

class LayoutCheckTableTest : public tvtest::TileViewTest {
 protected:
  // A node answering touches, its box at `r` on the screen.
  std::shared_ptr<eng::Node> control(const std::string& name, eng::Rect r) {
    auto n = eng::Node::create();
    n->setName(name);
    n->setContentSize(r.size);
    n->setPosition(r.origin.x, r.origin.y);
    scene().addChild(n, 50);
    auto l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](const eng::Touch&) { return true; };
    director().eventDispatcher().addEventListenerWithSceneGraphPriority(l, *n);
    return n;
  }
  std::vector<std::string> kinds() {
    drive::LayoutScope scope;
    scope.screen = "Table";
    scope.screenSize = director().getVisibleSize();
    scope.touchable = drive::touchableNodeIds();
    std::vector<std::string> out;
    for (const LayoutFinding& f : drive::checkLayout(scene(), scope)) {
      if (f.kind == drive::kMarkOverTile || f.kind == drive::kBubbleOverControl || f.kind == drive::kBubbleOverMeld)
        out.push_back(f.kind);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<CardData> discards(int n) {
    std::vector<CardData> out;
    for (int i = 0; i < n; ++i) out.push_back(tile(i % 27 + 1));
    return out;
  }
};

// The arrow where the area puts it is no finding, on the side column and on the own rows; moved
// onto the newest tile's face (the side columns' old place, 70 % up the tile) or onto the face of
// the farther row's tile above the newest it is one.
TEST_F(LayoutCheckTableTest, TheNewestDiscardsArrowOverAFaceIsFound) {
  auto left = makeView<LeftOutCardsNode>();
  auto own = makeView<BottomOutCardsNode>();
  scene().addChild(left);
  scene().addChild(own);
  left->resetData(discards(5), {}, std::nullopt, false);
  own->resetData(discards(9), {}, std::nullopt, false);
  settle();
  for (const auto& area :
       {std::static_pointer_cast<OutCardsNodeBase>(left), std::static_pointer_cast<OutCardsNodeBase>(own)}) {
    SCOPED_TRACE(area->getDescription());
    area->showOutFlag(*area->getLastOutCardNode()->getCardData());
    settle();
    EXPECT_TRUE(kinds().empty()) << "placed by the area";
    const auto& last = area->getLastOutCardNode();
    const auto& flag = area->getOutFlagNode();
    const eng::Vec2 placed = flag->getPosition();
    const float placedTurn = flag->getRotation();
    const float height = last->getContentSize().height * last->getScaleY();
    // Upright, its foot 70 % up the newest tile: on the tile's face.
    flag->setRotation(0);
    flag->setPosition(last->getPositionX(), last->getPositionY() + 0.7f * height + 6);
    settle();
    EXPECT_EQ(kinds(), std::vector<std::string>{drive::kMarkOverTile}) << "on the newest tile";
    flag->setPosition(placed);
    flag->setRotation(placedTurn);
  }
  // The own area's second row: upright above the newest tile stands on the first row's face.
  const auto& newest = own->getLastOutCardNode();
  own->getOutFlagNode()->setRotation(0);
  own->getOutFlagNode()->setPosition(
      newest->getPositionX(), newest->getPositionY() + newest->getContentSize().height * newest->getScaleY() + 6);
  settle();
  EXPECT_EQ(kinds(), std::vector<std::string>{drive::kMarkOverTile}) << "on the farther row";
}

// A bubble beside a head over a button is found, one clear of it is not, nor one that gives way
// to the button (it is not drawn while the button is up).
TEST_F(LayoutCheckTableTest, APhraseBubbleOverAControlIsFound) {
  auto button = control("pairBack", {600, 200, 110, 110});
  auto bubble = ChatCommonNode::create({5, 20, 1, 1}, 270.0f);
  bubble->setAnchorPoint({1, 1});
  bubble->setPosition(760, 300);  // its top-right corner: the bubble hangs over the button
  scene().addChild(bubble, 60);
  bubble->playAnim("快点吧，我等到花儿都谢了！");
  screenProbe().wait(0.3);
  EXPECT_EQ(kinds(), std::vector<std::string>{drive::kBubbleOverControl});
  bubble->setPosition(1100, 600);
  screenProbe().wait(0.2);
  EXPECT_TRUE(kinds().empty()) << "clear of the button";
  bubble->setPosition(760, 300);
  bubble->setGiveWayTo([button] {
    return std::vector<eng::Rect>{button->getNodeToWorldTransform().applyToRect({{0, 0}, button->getContentSize()})};
  });
  screenProbe().wait(0.2);
  EXPECT_FALSE(bubble->isDrawn());
  EXPECT_TRUE(kinds().empty()) << "it gives way to the button";
}

// The ranked-match badge over the top tile of a meld is found; beside the meld it is not.
TEST_F(LayoutCheckTableTest, TheRankedMatchBadgeOverAMeldIsFound) {
  auto meld = makeView<LeftPairNode>();
  meld->setPosition(150, 520);
  scene().addChild(meld);
  meld->setPairData(PairData::createPeng(5));
  auto badge = GameRankmatchInfoNode::create();
  badge->setAnchorPoint({0, 1});
  badge->setPosition(0, 640);
  scene().addChild(badge, 20);
  settle();
  const eng::Rect box = badge->getBoundingBox();
  ASSERT_GT(box.getMaxX(), 150.0f);
  ASSERT_LT(box.getMinY(), 600.0f);
  EXPECT_EQ(kinds(), std::vector<std::string>{drive::kBubbleOverMeld});
  meld->setPosition(150, 300);
  settle();
  EXPECT_TRUE(kinds().empty());
}

}  // namespace
}  // namespace mj
