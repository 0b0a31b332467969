// Every seat's discard area, filled to its last place, stands clear of the four heads at their
// places, and the layout check sees a discard that a head's drawn parts (its frame, name and gold
// plates) or a hand tile cover: the check is the tour's and the drive's eye on a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/driver/LayoutCheck.h"
#include "app/models/gameToast/GameToastManager.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/NodeTree.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/LeftHandCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"

namespace mj::tableuitest {
namespace discards_clear_of_heads_test {
namespace {

std::vector<CardData> discards(int n) {
  std::vector<CardData> out;
  for (int i = 0; i < n; ++i) out.push_back(*CardData::create(i % 27 + 1));
  return out;
}

class DiscardsClearOfHeadsTest : public TableUiTest {
 protected:
  void SetUp() override {
    TableUiTest::SetUp();
    table_ = eng::Node::create();
    current_->addChild(table_, 5);
    const std::vector<std::shared_ptr<OutCardsNodeBase>> areas{BottomOutCardsNode::create(),
                                                               RightOutCardsNode::create(), TopOutCardsNode::create(),
                                                               LeftOutCardsNode::create()};
    for (const auto& area : areas) {
      table_->addChild(area);
      area->resetData(discards(static_cast<int>(area->getCardNodeArr().size())), {}, std::nullopt, false);
    }
    areas_ = areas;
    GameManagerPlayerLayerParams p;
    p.playerCount = 4;
    heads_ = GameManagerPlayerLayer::create(std::move(p));
    current_->addChild(heads_, 10);
    // Seated players: every head shows its name strip and its gold plate below its box.
    heads_->resetGameRoomData(gameRoom(room(2, 2), {1, 2, 3, 4}));
    settle();
  }

  std::vector<drive::LayoutFinding> tileFindings() {
    drive::LayoutScope scope;
    scope.screen = "Table";
    scope.screenSize = director().getVisibleSize();
    scope.touchable = drive::touchableNodeIds();
    std::vector<drive::LayoutFinding> found;
    for (auto& f : drive::checkLayout(*current_, scope)) {
      if (f.kind == drive::kTileCovered) found.push_back(std::move(f));
    }
    return found;
  }

  static std::string joined(const std::vector<drive::LayoutFinding>& findings) {
    std::string out;
    for (const auto& f : findings) out += f.toValue().toJson() + "\n";
    return out;
  }

  std::shared_ptr<eng::Node> table_;
  std::vector<std::shared_ptr<OutCardsNodeBase>> areas_;
  std::shared_ptr<GameManagerPlayerLayer> heads_;
};

TEST_F(DiscardsClearOfHeadsTest, FullDiscardAreasStandClearOfEveryHead) {
  for (int d : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) ASSERT_TRUE(heads_->getHeadNode(d)->getData()) << d;
  const auto findings = tileFindings();
  EXPECT_TRUE(findings.empty()) << joined(findings);
  // The far end of the left seat's last column, the place nearest the left head, is drawn with
  // its face (which reaches a little above the tile) below the head's gold plate.
  const auto& left = areas_[kLeftIndex]->getCardNodeArr();
  ASSERT_EQ(left.size(), 28u);
  const auto& farEnd = left[21];
  float faceTop = 0;
  std::function<void(const eng::Node&)> highest = [&](const eng::Node& node) {
    for (const auto& part : node.getChildren()) {
      if (!part->isVisible()) continue;
      faceTop = std::max(faceTop, drive::worldRect(*part).getMaxY());
      highest(*part);
    }
  };
  highest(*farEnd);
  EXPECT_GT(faceTop, 0.0f);
  const eng::Rect head = GameManagerPlayerLayer::getHeadNodeRect(kLeftIndex);
  // The gold plate is 24 high, centred 10 below the box: its bottom 22 (scaled) below the box.
  const float plateBottom = head.getMinY() - 22.0f * head.size.height / 90.0f;
  EXPECT_LE(faceTop, plateBottom) << "the left head's gold plate hides the top of the far column";
}

TEST_F(DiscardsClearOfHeadsTest, TheCheckFindsADiscardUnderAHeadsDrawnParts) {
  struct Case {
    const char* what;
    int direction;
    eng::Vec2 move;
  };
  // The left head lowered onto the top of its seat's columns; the top head lowered onto its
  // seat's back row; the right head raised into its columns.
  const Case cases[] = {{"left head lowered", kLeftIndex, {60, -40}},
                        {"top head lowered", kTopIndex, {-200, -50}},
                        {"right head raised", kRightIndex, {-130, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto head = heads_->getHeadNode(c.direction);
    const eng::Vec2 home = head->getPosition();
    head->setPosition(home.x + c.move.x, home.y + c.move.y);
    const auto findings = tileFindings();
    head->setPosition(home);
    ASSERT_FALSE(findings.empty()) << "a discard under the moved head is found";
    for (const auto& f : findings) {
      EXPECT_NE(f.node.find("OutCardsNode"), std::string::npos) << f.node;
      EXPECT_NE(f.detail.find("GameHeadNode"), std::string::npos) << f.detail;
    }
  }
}

TEST_F(DiscardsClearOfHeadsTest, TheCheckFindsADiscardSharingItsPlaceWithAHandTile) {
  auto hand = LeftHandCardsNode::create();
  table_->addChild(hand);
  hand->setHandCardDataArr(discards(13));
  hand->setPosition(areas_[kLeftIndex]->getPosition().x - 150, 300);
  settle();
  const auto findings = tileFindings();
  ASSERT_FALSE(findings.empty()) << "the hand laid over the left discards";
  EXPECT_NE(findings.front().detail.find("LeftHandCardsNode"), std::string::npos) << joined(findings);
  hand->setPosition(40, 200);
  EXPECT_TRUE(tileFindings().empty()) << joined(tileFindings());
}

// The teaching hint opens at the table's left beside the left seat's discards. With the longest
// hint open, the column the left player fills first (the one nearest the centre) stays clear of
// it; and the check sees a discard under the hint's bubble once the bubble reaches that column.
TEST_F(DiscardsClearOfHeadsTest, TheOpenHintLeavesTheLeftSeatsFirstTwoColumnsAndTheCheckSeesItOnThem) {
  const auto& left = areas_[kLeftIndex];
  // Nine discards: the second column, one tile further from the centre, holds two.
  left->resetData(discards(9), {}, std::nullopt, false);
  gMgr().getGameToastManager().setToastTable(excel::GameToastTable(json(R"([
    {"id":1,"content":"定缺的牌要尽快打出！牌局结束时手中还有<div fontcolor=#ff0000>缺门牌</div>的玩家会被<div fontcolor=#ff0000>查花猪</div>，赔给每位没有缺门牌的玩家<div fontcolor=#ff0000>16倍</div>底注。",
     "seq":5,"showEventId":5,"showConditionList":[],"hideEventId":0,"hideConditionList":[],"showTime":[3,60],
     "eachGameLimit":9,"newUserTimes":9,"returnUserTimes":1}
  ])")));
  FakeGameManager manager;
  manager.mode = kGameOnlineMode;
  manager.setSeatData(seat(catalogueRoom(20302), {kOwnUid, 2, 3, 4}, kSeatPlaying));
  auto hints = GameToastEventNode::create(&manager);
  current_->addChild(hints, 20);
  settle();
  sendMsg(EVENT_SEAT_CLICK_CARD);
  wait(1.0);
  const auto bubble = hints->getGameToastNode();
  ASSERT_TRUE(bubble->isVisible());
  ASSERT_GT(bubble->getContentSize().width, GameToastNode::kMinSize.width) << "the bubble opened";
  // The bubble stands where the discards lie: the left seat's second column runs beside it.
  float nearest = 1e9f;
  for (const auto& tile : left->getCardNodeArr())
    if (tile->getCardData()) nearest = std::min(nearest, drive::worldRect(*tile).getMinX());
  EXPECT_GT(drive::worldRect(*bubble).getMaxX(), nearest - 20.0f) << "the case does not stand beside the column";
  EXPECT_TRUE(tileFindings().empty()) << joined(tileFindings());

  const eng::Vec2 home = bubble->getPosition();
  bubble->setPosition(home.x + 30.0f, home.y);
  const auto findings = tileFindings();
  bubble->setPosition(home);
  ASSERT_FALSE(findings.empty()) << "the bubble moved onto the column";
  for (const auto& f : findings) {
    EXPECT_NE(f.node.find("LeftOutCardsNode"), std::string::npos) << f.node;
    EXPECT_NE(f.detail.find("the table's hint"), std::string::npos) << f.detail;
  }
  hints->removeFromParent();
}

}  // namespace
}  // namespace discards_clear_of_heads_test
}  // namespace mj::tableuitest
