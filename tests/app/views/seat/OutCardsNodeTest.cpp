#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TileViewsTestSupport.h"
#include "app/configs/MjConfig.h"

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
        faceTop = std::max(faceTop, area->convertToNodeSpace(child->convertToWorldSpace({0, child->getContentSize().height})).y);
      walk(*child);
    }
  };
  walk(*last);
  EXPECT_FLOAT_EQ(flag->getPositionY(), faceTop + 6);
  EXPECT_GE(flag->getPositionY() - 6, last->getPositionY() + last->getContentSize().height);
  auto arrow = std::dynamic_pointer_cast<eng::Sprite>(flag->getChildByTag(1));
  ASSERT_TRUE(arrow);
  EXPECT_EQ(tvtest::frameOf(arrow), OutCardsNodeBase::kArrowFrame);
  wait(0.45);
  EXPECT_LT(arrow->getPositionY(), 6);
  area->showOutFlag(tile(9));
  EXPECT_FALSE(flag->isVisible());
  area->showOutFlag(tile(3));
  area->clear();
  EXPECT_FALSE(flag->isVisible());
  EXPECT_FALSE(area->getCardNodeArr()[0]->getCardData());
}

// The side columns lay each discard over or under the one before: there the arrow stands 70 %
// up the newest tile itself (its tip on the tile through the whole bob), not on its top edge.
TEST_F(OutCardsTest, OnTheSideSeatsTheArrowStandsOnTheNewestTileItself) {
  const std::vector<std::pair<const char*, std::shared_ptr<OutCardsNodeBase>>> sides{
      {"left", add<LeftOutCardsNode>()}, {"right", add<RightOutCardsNode>()}};
  for (const auto& [side, area] : sides) {
    SCOPED_TRACE(side);
    for (const int discards : {1, 5, 9}) {
      area->resetData(ofCount(discards), {}, std::nullopt, false);
      area->showOutFlag(tile(discards));
      const auto& flag = area->getOutFlagNode();
      ASSERT_TRUE(flag->isVisible());
      const auto& last = area->getLastOutCardNode();
      ASSERT_TRUE(last);
      const float scale = last->getScaleY(), height = last->getContentSize().height * scale;
      EXPECT_FLOAT_EQ(flag->getPositionX(), last->getPositionX()) << discards;
      EXPECT_NEAR(flag->getPositionY(), last->getPositionY() + height * 0.7f + 6, 0.01f) << discards;
      // The tip bobs from 6 below the holder's point to 6 above it: within the tile's box.
      EXPECT_LE(flag->getPositionY() + 6, last->getPositionY() + height) << discards;
    }
  }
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
  wait(0.2);
  EXPECT_FALSE(area->getCardNodeArr()[27]->getChildByName("SeatHuPaiAnim"));
  wait(0.15);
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
