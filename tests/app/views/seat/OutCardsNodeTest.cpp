#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"

namespace mj {
namespace {

using namespace MjConfig;
using tvtest::tile;

// The base's 28 slots in one plain line (the natural fill order of the left and right seats).
class LineOutCards : public OutCardsNodeBase {
 public:
  LineOutCards() : OutCardsNodeBase(3) {}

 protected:
  void initState() override {
    for (auto& s : infoList_) s.state = kLeftOutFallShowState;
  }
  void initPosInfo() override {
    for (std::size_t i = 0; i < infoList_.size(); ++i) {
      infoList_[i].x = static_cast<float>(i) * 30;
      infoList_[i].tag = static_cast<int>(i) + 1;
    }
  }
};

std::vector<CardData> ofCount(int n, int first = 1) {
  std::vector<CardData> out;
  for (int i = 0; i < n; ++i) out.push_back(tile((first + i - 1) % 27 + 1));
  return out;
}

class OutCardsTest : public tvtest::TileViewTest {
 protected:
  template <class T>
  std::shared_ptr<T> add() {
    auto node = makeView<T>();
    scene().addChild(node);
    settle();
    return node;
  }
  // 1-based slot numbers showing a discard, and those showing a won tile.
  template <class T>
  static std::pair<std::vector<int>, std::vector<int>> shown(const T& area) {
    std::vector<int> outs, wins;
    for (std::size_t i = 0; i < area.getCardNodeArr().size(); ++i) {
      if (!area.getCardNodeArr()[i]->getCardData()) continue;
      (area.getInfoList()[i].winIndex > 0 ? wins : outs).push_back(static_cast<int>(i) + 1);
    }
    return {outs, wins};
  }
};

TEST_F(OutCardsTest, DiscardsFillFromTheStartAndWonTilesFromTheEnd) {
  auto area = add<LineOutCards>();
  area->resetData({}, {}, std::nullopt, false);
  EXPECT_EQ(area->getNextOutCardNode(), area->getCardNodeArr()[0]);
  EXPECT_FALSE(area->getLastOutCardNode());
  EXPECT_FALSE(area->getLastWinCardNode());

  area->resetData(ofCount(5), ofCount(2, 20), std::nullopt, true);
  const auto [outs, wins] = shown(*area);
  EXPECT_EQ(outs, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(wins, (std::vector<int>{27, 28}));
  EXPECT_EQ(area->getCardNodeArr()[27]->getCardData()->getId(), 20);  // the first won tile last
  EXPECT_EQ(area->getLastWinCardNode(), area->getCardNodeArr()[26]);
  EXPECT_TRUE(area->getCardNodeArr()[26]->isShowHuMark());
  EXPECT_TRUE(area->getCardNodeArr()[4]->isShowHuMark());  // the last discard was won on
  EXPECT_FALSE(area->getCardNodeArr()[3]->isShowHuMark());
  EXPECT_EQ(area->getNextOutCardNode(), area->getCardNodeArr()[5]);
  EXPECT_EQ(area->getLastOutCardNode(), area->getCardNodeArr()[4]);
  EXPECT_TRUE(area->getEnableBothHandMode());

  // Without discards the won-on flag marks nothing; a full area has no next slot.
  area->resetData({}, {}, std::nullopt, true);
  for (const auto& n : area->getCardNodeArr()) EXPECT_FALSE(n->isShowHuMark());
  area->resetData(ofCount(26), ofCount(5), std::nullopt, false);
  EXPECT_FALSE(area->getNextOutCardNode());
  EXPECT_EQ(shown(*area).second, (std::vector<int>{27, 28}));  // discards keep their slots
  EXPECT_EQ(area->getCardNodeArr()[0]->getAnchorPoint().y, 0);
  EXPECT_EQ(area->getCardNodeArr()[6]->getTag(), 7);
}

TEST_F(OutCardsTest, TheArrowMarksTheLatestDiscardAndBobs) {
  auto area = add<LineOutCards>();
  area->resetData(ofCount(3), {}, std::nullopt, false);
  area->showOutFlag(tile(3));
  const auto& flag = area->getOutFlagNode();
  EXPECT_TRUE(flag->isVisible());
  EXPECT_EQ(flag->getLocalZOrder(), 100);
  const auto& last = area->getCardNodeArr()[2];
  EXPECT_FLOAT_EQ(flag->getPositionX(), last->getPositionX());
  // It stands above the tile: at the low end of its bob (6 below its rest) its foot is on the
  // tile's top edge, or on the top of its face picture where that reaches higher, so no part of
  // the face is covered.
  float faceTop = last->getPositionY() + last->getContentSize().height;
  std::function<void(const eng::Node&)> walk = [&](const eng::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (!child->isVisible()) continue;
      if (child->getContentSize().height > 0)
        faceTop = std::max(faceTop,
                           area->convertToNodeSpace(child->convertToWorldSpace({0, child->getContentSize().height})).y);
      walk(*child);
    }
  };
  walk(*last);
  EXPECT_FLOAT_EQ(flag->getPositionY(), faceTop + 6);
  EXPECT_GE(flag->getPositionY() - 6, last->getPositionY() + last->getContentSize().height);
  auto arrow = std::dynamic_pointer_cast<eng::Sprite>(flag->getChildByTag(1));
  ASSERT_TRUE(arrow);
  EXPECT_EQ(tvtest::frameOf(arrow), OutCardsNodeBase::kArrowFrame);
  screenProbe().wait(0.45);
  EXPECT_LT(arrow->getPositionY(), 6);
  area->showOutFlag(tile(9));
  EXPECT_FALSE(flag->isVisible());
  area->showOutFlag(tile(3));
  area->clear();
  EXPECT_FALSE(flag->isVisible());
  EXPECT_FALSE(area->getCardNodeArr()[0]->getCardData());
}

// A box in the area's space.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  void add(eng::Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  bool shares(const Box& o) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 0.5f && std::min(y1, o.y1) - std::max(y0, o.y0) > 0.5f;
  }
  // The point lies on the box or within `slack` of it.
  bool touches(eng::Vec2 p, float slack) const {
    return p.x >= x0 - slack && p.x <= x1 + slack && p.y >= y0 - slack && p.y <= y1 + slack;
  }
};

// Where a node (and with `whole`, every shown picture on it) draws, in the area's space.
Box boxIn(const eng::Node& area, const eng::Node& node, bool whole) {
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  std::function<void(const eng::Node&)> walk = [&](const eng::Node& n) {
    const eng::Size size = n.getContentSize();
    if (size.width > 0 && size.height > 0) {
      for (float x : {0.0f, size.width})
        for (float y : {0.0f, size.height}) box.add(area.convertToNodeSpace(n.convertToWorldSpace({x, y})));
    }
    if (!whole) return;
    for (const auto& child : n.getChildren()) {
      if (child->isVisible()) walk(*child);
    }
  };
  walk(node);
  return box;
}

// Every seat's area with every count of discards it can hold, and with won tiles taking slots
// from its far end: the arrow points at the newest discard (its tip, at the near end of its bob,
// on the newest tile and on no other) and covers, through its whole bob, no face of a tile shown
// in the area, the newest one's included. (The seat's hand and melds beside the area are kept
// clear of too: TableMarksDriveTest looks at them at the table.)
TEST_F(OutCardsTest, TheArrowPointsAtTheNewestDiscardClearOfEveryFace) {
  struct Seat {
    const char* name;
    std::shared_ptr<OutCardsNodeBase> area;
    int slots;
  };
  const Seat seats[] = {{"own", add<BottomOutCardsNode>(), 30},
                        {"right", add<RightOutCardsNode>(), 28},
                        {"top", add<TopOutCardsNode>(), 30},
                        {"left", add<LeftOutCardsNode>(), 28}};
  struct Fill {
    int discards, wins;
    std::optional<int> breakpoint;
  };
  std::map<OutCardsNodeBase::OutFlagSide, int> sidesSeen;
  for (const Seat& seat : seats) {
    SCOPED_TRACE(seat.name);
    std::vector<Fill> fills;
    for (int d = 1; d <= seat.slots; ++d) fills.push_back({d, 0, std::nullopt});
    for (int d = 1; d <= seat.slots - 5; d += 3) fills.push_back({d, 5, 19});
    for (const Fill& fill : fills) {
      SCOPED_TRACE(std::to_string(fill.discards) + " discards, " + std::to_string(fill.wins) + " won tiles");
      auto& area = *seat.area;
      area.resetData(ofCount(fill.discards), ofCount(fill.wins, 10), fill.breakpoint, false);
      const auto last = area.getLastOutCardNode();
      ASSERT_TRUE(last);
      area.showOutFlag(*last->getCardData());
      const auto& flag = area.getOutFlagNode();
      ASSERT_TRUE(flag->isVisible());
      ++sidesSeen[area.getOutFlagSide()];
      auto arrow = flag->getChildByTag(1);
      ASSERT_TRUE(arrow);
      // The arrow at both ends of its bob.
      const eng::Vec2 rest = arrow->getPosition();
      Box swept{1e9f, 1e9f, -1e9f, -1e9f};
      for (float bob : {6.0f, -6.0f}) {
        arrow->setPosition(0, bob);
        const Box at = boxIn(area, *arrow, false);
        swept.add({at.x0, at.y0});
        swept.add({at.x1, at.y1});
      }
      arrow->setPosition(rest);
      // The tip, the arrow's foot, nearest the tile at the near end of the bob.
      const eng::Vec2 tip = area.convertToNodeSpace(flag->convertToWorldSpace({0, -6}));
      for (const auto& node : area.getCardNodeArr()) {
        if (!node->getCardData()) continue;
        const Box face = boxIn(area, *node->getCardNum(), false);
        EXPECT_FALSE(swept.shares(face)) << "the arrow covers the face of the tile in slot " << node->getTag()
                                         << (node == last ? " (the newest)" : "");
        // Where the tip also lies on the box of a tile the newest one lies over, it is on the newest.
        const bool touched = boxIn(area, *node, true).touches(tip, 0.5f);
        if (node == last) {
          EXPECT_TRUE(touched) << "the tip is not on the newest tile";
        } else if (touched) {
          EXPECT_LT(node->getLocalZOrder(), last->getLocalZOrder())
              << "the tip is on the tile in slot " << node->getTag();
        }
      }
    }
  }
  // Above wherever that is clear; below, or beside from the next free slot, where it is not.
  EXPECT_GT(sidesSeen[OutCardsNodeBase::OutFlagSide::kAbove], 0);
  EXPECT_GT(sidesSeen[OutCardsNodeBase::OutFlagSide::kBelow], 0);
  EXPECT_GT(sidesSeen[OutCardsNodeBase::OutFlagSide::kRight] + sidesSeen[OutCardsNodeBase::OutFlagSide::kLeft], 0);
}

TEST_F(OutCardsTest, EffectsGoToTheirTilesAndOnlyForTheirDirection) {
  auto area = add<LineOutCards>();
  area->resetData(ofCount(4), ofCount(1, 9), std::nullopt, false);
  sendMsg("show_fangpao_anim", Value::map({{"targetDir", 1}}));
  EXPECT_FALSE(area->getCardNodeArr()[3]->getChildByName("SeatFangPaoAnim"));
  sendMsg("show_fangpao_anim", Value::map({{"targetDir", 3}}));
  auto fangpao = area->getCardNodeArr()[3]->getChildByName("SeatFangPaoAnim");
  ASSERT_TRUE(fangpao);
  EXPECT_FLOAT_EQ(fangpao->getPositionY(), 48.0f / 2 + 20);
  sendMsg("show_hupai_anim", Value::map({{"targetDir", 3}, {"isRaVaravGame", true}}));
  screenProbe().wait(0.2);
  EXPECT_FALSE(area->getCardNodeArr()[27]->getChildByName("SeatHuPaiAnim"));
  screenProbe().wait(0.15);
  EXPECT_TRUE(area->getCardNodeArr()[27]->getChildByName("SeatHuPaiAnim"));
}

TEST_F(OutCardsTest, TheOwnAreaLaysOutThreePerspectiveRows) {
  auto area = add<BottomOutCardsNode>();
  const auto& info = area->getInfoList();
  ASSERT_EQ(info.size(), 30u);
  struct Expect {
    int slot;
    float x, y, scale;
    int z, state;
  };
  const Expect cases[] = {
      {1, 161.2625f - 143.5f * 0.882628f, 87.6876f, 0.882628f, 11, kBottomOutFallShowC1State},
      {4, 161.2625f, 87.6876f, 0.882628f, 14, kBottomOutFallShowC4State},
      {7, 161.2625f + 143.5f * 0.882628f, 87.6876f, 0.882628f, 11, kBottomOutFallShowC7State},
      {15, 161.2625f - 143.5f * 0.95f, 0, 0.95f, 31, kBottomOutFallShowC1State},
      {22, 161.2625f + 190 * 0.882628f, 87.6876f, 0.882628f, 10, kBottomOutFallShowC7State},
      {24, 161.2625f + 283 * 0.882628f, 87.6876f, 0.882628f, 8, kBottomOutFallShowC7State},
      {30, 161.2625f + 283 * 0.95f, 0, 0.95f, 28, kBottomOutFallShowC7State},
      {12, 161.2625f + 48.5f * 0.915694f, 44.65f, 0.915694f, 23, kBottomOutFallShowC5State},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const auto& node = area->getCardNodeArr()[static_cast<std::size_t>(c.slot - 1)];
    EXPECT_NEAR(node->getPositionX(), c.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), c.y, 1e-3);
    EXPECT_NEAR(node->getScale(), c.scale, 1e-5);
    EXPECT_EQ(node->getLocalZOrder(), c.z);
    EXPECT_EQ(node->getCardState(), c.state);
    EXPECT_EQ(node->getTag(), c.slot);
  }
  EXPECT_NEAR(area->getContentSize().width, 322.525, 1e-3);
  EXPECT_NEAR(area->getContentSize().height, 139.171, 1e-3);
  EXPECT_FLOAT_EQ(area->getPositionX(), 569);
  EXPECT_FLOAT_EQ(area->getPositionY(), 136);
}

TEST_F(OutCardsTest, TheOwnAreaFillsAlongItsBreakpointOrder) {
  auto area = add<BottomOutCardsNode>();
  std::vector<int> expectOuts;
  for (int i = 1; i <= 22; ++i) expectOuts.push_back(i);
  area->resetData(ofCount(22), {}, std::nullopt, false);
  EXPECT_EQ(shown(*area).first, expectOuts);
  EXPECT_FALSE(area->getEnableBothHandMode());

  // Four won tiles push the breakpoint to 20.
  area->resetData(ofCount(22), ofCount(4, 10), 20, false);
  auto [outs, wins] = shown(*area);
  std::vector<int> twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back(i);
  twenty.push_back(22);
  twenty.push_back(23);
  EXPECT_EQ(outs, twenty);
  EXPECT_EQ(wins, (std::vector<int>{21, 28, 29, 30}));
  EXPECT_EQ(area->getCardNodeArr()[29]->getCardData()->getId(), 10);  // the first won tile
  EXPECT_EQ(area->getLastWinCardNode(), area->getCardNodeArr()[20]);
  EXPECT_EQ(area->getNextOutCardNode(), area->getCardNodeArr()[23]);

  struct Gesture {
    int discards, wins;
    bool both;
  };
  for (const auto& g : {Gesture{14, 3, true}, Gesture{15, 0, false}, Gesture{2, 4, false}}) {
    area->resetData(ofCount(g.discards), ofCount(g.wins), std::nullopt, false);
    EXPECT_EQ(area->getEnableBothHandMode(), g.both) << g.discards << "/" << g.wins;
  }
}

}  // namespace
}  // namespace mj
