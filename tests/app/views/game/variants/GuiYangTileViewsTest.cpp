// The GuiYang ZhuoJi tiles: the chicken status of a tile by marking mode, its tint on the back
// and the face, the arrow of a claimed kong, the seat groups' refresh that keeps the tints of
// discards and melds current, the end-of-hand marks, and the own hand without void-suit rules.

#include <gtest/gtest.h>

#include "../settle/SettleTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjConfig.h"
#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatGroups.h"

namespace mj {
namespace {

using namespace GYZJCardStatus;

bool tinted(const CardNode& tile, eng::Color3B c) {
  const auto& back = tile.getCardBg()->getColor();
  const auto& face = tile.getCardNum()->getColor();
  return back.r == c.r && back.g == c.g && back.b == c.b && face.r == c.r && face.g == c.g && face.b == c.b;
}

class GuiYangTileViewsTest : public settletest::SettleViewFixture {
 protected:
  template <class Group>
  std::shared_ptr<Group> seatGroup(int direction) {
    auto group = std::dynamic_pointer_cast<Group>(newGuiYangZhuoJiPlayerCardsNode(direction));
    EXPECT_TRUE(group);
    scene().addChild(group, 10);
    frames(1);
    return group;
  }
  // The GuiYang tile view in slot `i` of a group's tile list.
  static GuiYangZhuoJiCardNode& gy(const std::shared_ptr<CardNode>& tile) {
    auto* node = dynamic_cast<GuiYangZhuoJiCardNode*>(tile.get());
    EXPECT_TRUE(node);
    return *node;
  }
};

TEST(GuiYangChickenStatus, TheMarkOfATileFollowsTheModeAndTheChickenTile) {
  struct Case {
    int mode, tile, chicken, status;
  } cases[] = {
      {1, 10, 10, JINJI},  {1, 10, 5, YAOJI},   {1, 5, 5, FANJI},   {1, 6, 5, NORMAL},  {1, 10, 0, YAOJI},
      {1, 5, 0, NORMAL},   {-1, 10, 10, JINJI}, {-1, 10, 5, YAOJI}, {-1, 5, 5, NORMAL}, {-1, 6, 5, NORMAL},
      {0, 10, 10, NORMAL}, {0, 10, 5, NORMAL},  {0, 5, 5, NORMAL},  {3, 5, 5, FANJI},   {1, 0, 5, NORMAL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guiYangChickenStatus(c.mode, c.tile, c.chicken), c.status) << c.mode << " " << c.tile << " " << c.chicken;
  }
}

TEST_F(GuiYangTileViewsTest, AStatusTintsTheBackAndTheFaceAndAnEmptyTileKeepsItsStatus) {
  auto tile = GuiYangZhuoJiCardNode::create(test::tile(10), MjConfig::kBottomHandStandShowState);
  scene().addChild(tile);
  for (auto [status, colour] :
       {std::pair{YAOJI, eng::Color3B{255, 183, 183}}, std::pair{FANJI, eng::Color3B{146, 235, 238}},
        std::pair{JINJI, eng::Color3B{255, 252, 184}}, std::pair{NORMAL, eng::Color3B{255, 255, 255}},
        std::pair{9, eng::Color3B{255, 255, 255}}}) {
    tile->setGameCardStatus(status);
    EXPECT_TRUE(tinted(*tile, colour)) << status;
    EXPECT_EQ(tile->getGameCardStatus(), std::optional<int>(status));
  }
  tile->setGameCardStatus(JINJI);
  tile->setCardData(std::nullopt);
  tile->setGameCardStatus(YAOJI);
  EXPECT_EQ(tile->getGameCardStatus(), std::optional<int>(JINJI)) << "an empty tile has nothing to paint";
}

TEST_F(GuiYangTileViewsTest, AKongClaimedFromADiscardPointsAtItsDiscarder) {
  seat_ = guiYangTable(
      {R"("pairList":[{"action":8,"cards":[7],"fromUid":-1003},{"action":10,"cards":[4]},{"action":7,"cards":[6],"fromUid":-1002},{"action":8,"cards":[9],"fromUid":0}])",
       "", "", ""},
      "");
  ASSERT_TRUE(seat_);
  auto group = seatGroup<GuiYangZhuoJiBottomPlayerCardsNode>(kBottomIndex);
  group->resetData(seat_->getPlayerCardsDataWithUid(-1000));
  const auto& melds = group->getPairListNode()->getPairNodeArr();
  ASSERT_GE(melds.size(), 4u);
  // The kong from the left seat: its fourth tile turned -90 degrees; its first three none.
  auto& fourth = gy(melds[0]->getCardNodeArr()[3]);
  ASSERT_TRUE(fourth.getJianTou());
  EXPECT_FLOAT_EQ(fourth.getJianTou()->getRotation(), -90.0f);
  EXPECT_EQ(settletest::frameOf(fourth.getJianTou().get()), "majiang_icon_jt.png");
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(gy(melds[0]->getCardNodeArr()[static_cast<std::size_t>(i)]).getJianTou()) << i;
  // A concealed kong, a pung and a kong without a discarder have none.
  for (int m : {1, 2, 3}) {
    for (const auto& tile : melds[static_cast<std::size_t>(m)]->getCardNodeArr())
      EXPECT_FALSE(gy(tile).getJianTou()) << m;
  }
  // Emptied, the tile drops its arrow.
  group->getPairListNode()->clear();
  EXPECT_FALSE(fourth.getJianTou());
}

TEST_F(GuiYangTileViewsTest, RefreshesTintEveryOneOfBambooAndAnEndedTableKeepsTheEndMarks) {
  auto marksOf = [](const std::vector<std::shared_ptr<CardNode>>& tiles) {
    std::vector<int> marks;
    for (const auto& tile : tiles) {
      if (tile->getCardData()) marks.push_back(gy(tile).getGameCardStatus().value_or(-9));
    }
    return marks;
  };
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    SCOPED_TRACE(direction);
    // This seat only: a pung of the 1 of bamboo, a pung of 5, discards 10, 5 and 3.
    const std::int64_t uid = -1000 - direction;
    const std::string from1 = std::to_string(-1000 - (direction + 1) % 4);
    const std::string from2 = std::to_string(-1000 - (direction + 2) % 4);
    std::vector<std::string> cards(4, "");
    cards[static_cast<std::size_t>(direction)] =
        R"("isJiaoZui":true,"handList":[6,3,2],"pairList":[{"action":7,"cards":[10],"fromUid":)" + from1 +
        R"(},{"action":7,"cards":[5],"fromUid":)" + from2 +
        R"(}],"outList":[{"card":10,"status":64},{"card":5,"status":0},{"card":3,"status":0}])";
    seat_ = guiYangTable(cards, "");
    ASSERT_TRUE(seat_);
    ASSERT_EQ(seat_->getDirectionWithUid(uid), std::optional<int>(direction));
    auto group = std::shared_ptr<PlayerCardsNodeBase>(newGuiYangZhuoJiPlayerCardsNode(direction));
    scene().addChild(group, 10);
    frames(1);
    group->resetData(seat_->getPlayerCardsDataWithUid(uid));
    const auto& melds = group->getPairListNode()->getPairNodeArr();
    // In play: the 1-bamboo pung and the discarded 1 of bamboo tinted, the rest normal.
    EXPECT_EQ(marksOf(melds[0]->getCardNodeArr()), (std::vector<int>{YAOJI, YAOJI, YAOJI}));
    EXPECT_EQ(marksOf(melds[1]->getCardNodeArr()), (std::vector<int>{NORMAL, NORMAL, NORMAL}));
    EXPECT_EQ(marksOf(group->getOutCardsNode()->getCardNodeArr()), (std::vector<int>{YAOJI, NORMAL, NORMAL}));

    // The end of the hand with chicken tile 5, for a ready player whose chickens count.
    seat_->setStatus(kSeatEnd);
    setGuiYangEndCardStatus(*group, true, true, 5);
    EXPECT_EQ(marksOf(group->getOutCardsNode()->getCardNodeArr()), (std::vector<int>{YAOJI, FANJI, NORMAL}));
    EXPECT_EQ(marksOf(melds[1]->getCardNodeArr()), (std::vector<int>{FANJI, FANJI, FANJI}));
    // A refresh of the ended table keeps the discards' end marks; the melds get the in-play marks.
    group->resetData(seat_->getPlayerCardsDataWithUid(uid));
    EXPECT_EQ(marksOf(group->getOutCardsNode()->getCardNodeArr()), (std::vector<int>{YAOJI, FANJI, NORMAL}));
    EXPECT_EQ(marksOf(melds[1]->getCardNodeArr()), (std::vector<int>{NORMAL, NORMAL, NORMAL}));
    // Mode 0 (ready, chickens not counting) paints all normal; -1 shows no copy of the chicken
    // tile but its 1 of bamboo turns golden when the chicken is the 1 of bamboo.
    setGuiYangEndCardStatus(*group, true, false, 5);
    EXPECT_EQ(marksOf(group->getOutCardsNode()->getCardNodeArr()), (std::vector<int>{NORMAL, NORMAL, NORMAL}));
    setGuiYangEndCardStatus(*group, false, false, 10);
    EXPECT_EQ(marksOf(melds[0]->getCardNodeArr()), (std::vector<int>{JINJI, JINJI, JINJI}));
    setGuiYangEndCardStatus(*group, false, false, 5);
    EXPECT_EQ(marksOf(melds[1]->getCardNodeArr()), (std::vector<int>{NORMAL, NORMAL, NORMAL}));
    // Only a ready, counting player's hand is marked: chicken 6 tints the 6 in it.
    setGuiYangEndCardStatus(*group, true, true, 6);
    auto hand = marksOf(group->getHandCardsNode()->getCardNodeArr());
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(hand, (std::vector<int>{NORMAL, NORMAL, FANJI}));
    group->removeFromParent();
  }
}

TEST_F(GuiYangTileViewsTest, ANewCardBackKeepsTheTintsOfDiscardsAndMelds) {
  seat_ = guiYangTable(
      {R"("pairList":[{"action":7,"cards":[10],"fromUid":-1001}],"outList":[{"card":10,"status":0}])", "", "", ""}, "");
  auto group = seatGroup<GuiYangZhuoJiBottomPlayerCardsNode>(kBottomIndex);
  group->resetData(seat_->getPlayerCardsDataWithUid(-1000));
  auto skin = CardBackgroundData::create(Value::map({{"id", 1}}));
  group->setCardBackground(skin);
  EXPECT_TRUE(tinted(*group->getOutCardsNode()->getCardNodeArr()[0], {255, 183, 183}));
  EXPECT_TRUE(tinted(*group->getPairListNode()->getPairNodeArr()[0]->getCardNodeArr()[0], {255, 183, 183}));
}

TEST_F(GuiYangTileViewsTest, TheOwnHandAppliesNoVoidSuit) {
  auto group = seatGroup<GuiYangZhuoJiBottomPlayerCardsNode>(kBottomIndex);
  HandResetParams p;
  for (int id : {1, 2, 3, 11, 12, 13, 20, 21, 22, 28, 28, 28, 33, 5}) p.handCardDataArr.push_back(test::tile(id));
  p.lack = 1;  // characters
  p.enableDiscard = true;
  p.needShow = true;
  group->getOwnHand()->resetData(p);
  EXPECT_EQ(group->getOwnHand()->getLack(), std::nullopt);
  for (const auto& tile : group->getOwnHand()->getCardNodeArr()) EXPECT_FALSE(tile->isVisibleMask());
}

}  // namespace
}  // namespace mj
