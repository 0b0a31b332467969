// The player card: its rows at an online and a single-player table, the equipment row, the fill
// from a record and from a rank row, the refresh by the player-detail reply, its place beside a
// head, and how each opener's card closes.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/UserData.h"
#include "app/uikit/Badges.h"
#include "app/views/public/player/PlayerInfoAlertLayerBase.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

std::shared_ptr<UserData> player(std::int64_t uid) {
  return UserData::make(Value::map({{"uid", uid},
                                    {"nickname", "雀神小王"},
                                    {"sex", 1},
                                    {"lv", 12},
                                    {"gold", 88000},
                                    {"city", "贵阳"},
                                    {"newtitle", 0}}));
}

Value rankRow(std::int64_t uid) {
  return Value::map({{"uid", uid},
                     {"nickname", "排行榜玩家"},
                     {"sex", 0},
                     {"level", 7},
                     {"city", "成都"},
                     {"sexFlag", "public_icon_sex_0.png"}});
}

Value tableCard(bool single) {
  return Value::map({{"isNeedCloseBtn", true},
                     {"isNeedEnableBackKeyToClose", false},
                     {"blockColor", Value::map({{"r", 255}, {"g", 255}, {"b", 255}, {"a", 0}})},
                     {"isSingle", single}});
}

class PlayerInfoTest : public DialogsTest {
 protected:
  template <class Card>
  std::shared_ptr<Card> push(ControllerBase& c, const Value& params) {
    auto card = Card::create(params);
    c.getAlertRootLayer()->pushAlertLayer(card);
    return card;
  }
};

TEST_F(PlayerInfoTest, TheTablesCardShowsTheSeatPlayerAndIsDrawn) {
  auto c = enter("GameOnlineScene");
  auto card = push<SeatPlayerInfoAlertLayer>(*c, tableCard(false));
  card->resetData(player(2000001));
  EXPECT_EQ(card->getUid(), 2000001);
  EXPECT_FALSE(card->getIsRobot());
  EXPECT_EQ(card->getNicknameValueNode()->getLabel()->getString(), "雀神小王");
  EXPECT_EQ(card->getLevelValueNode()->getLabel()->getString(), "12");
  EXPECT_EQ(card->getGoldValueNode()->getLabel()->getString(), "88000");
  EXPECT_EQ(card->getCityNode()->getString(), "贵阳");
  ASSERT_EQ(card->getRowLabels().size(), 4u);
  EXPECT_EQ(card->getRowLabels()[2]->getString(), "金    币");
  EXPECT_TRUE(card->getTitleText()->isVisible());
  EXPECT_EQ(card->getTitleText()->getString(), "未装备");
  EXPECT_FALSE(card->getVipNode()->isVisible());
  EXPECT_EQ(card->getIntimacyValueNode(), nullptr);
  // Without equipment the card is 308 high, the top part 64 above its bottom.
  EXPECT_EQ(card->getRootNode()->getContentSize(), (eng::Size{512, 308}));
  EXPECT_FLOAT_EQ(card->getTopNode()->getPositionY(), 64.0f);
  EXPECT_FALSE(card->getEquipNode()->isVisible());
  // The sex icon 4 after the nickname's box.
  EXPECT_FLOAT_EQ(card->getSexNode()->getPositionX(),
                  305.0f + card->getNicknameValueNode()->getContentSize().width + 4.0f);
  EXPECT_NE(card->getFrameNode()->getCloseButton(), nullptr);

  settleDialogs();
  auto shot = screenshot("player_info");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*card->getTopNode())), 8);
  EXPECT_EQ(errorsMentioning("missing frame"), 0u);
}

TEST_F(PlayerInfoTest, ASinglePlayerTableHasThreeRowsAndNoEquipment) {
  auto c = enter("GameSingleScene");
  auto card = push<SeatPlayerInfoAlertLayer>(*c, tableCard(true));
  card->resetData(player(-1000));
  ASSERT_EQ(card->getRowLabels().size(), 3u);
  EXPECT_EQ(card->getRowLabels()[2]->getString(), "金    豆");
  EXPECT_EQ(card->getTitleNode(), nullptr);
  EXPECT_EQ(card->getEquipNode(), nullptr);
  EXPECT_EQ(card->getRootNode()->getContentSize().height, 308.0f);
  EXPECT_TRUE(PlayerInfoAlertLayerBase::isSelf(-1000));
  EXPECT_FALSE(PlayerInfoAlertLayerBase::isRobot(-1000));
  EXPECT_TRUE(PlayerInfoAlertLayerBase::isRobot(5));
}

TEST_F(PlayerInfoTest, TheRankListsCardWaitsForTheDetailsOfItsOwnPlayer) {
  auto c = enter("HomeScene");
  auto card = push<PlayerInfoAlertLayerBase>(*c, Value());
  card->initWithTable(rankRow(3000003));
  EXPECT_EQ(card->getGoldValueNode()->getLabel()->getString(), "-");
  EXPECT_EQ(card->getTitleText()->getString(), "未装备");
  EXPECT_TRUE(card->getEquipNode()->isVisible());  // a table always gives a list, maybe empty
  EXPECT_EQ(card->getRootNode()->getContentSize().height, 358.0f);
  EXPECT_EQ(card->getFrameNode()->getCloseButton(), nullptr);

  // Details about another player change nothing, nor does a failed reply.
  sendMsg(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL,
          Value::map({{"code", 200}, {"data", Value::map({{"uid", 42}, {"nickname", "别人"}})}}));
  sendMsg(EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL, Value::map({{"code", 500}}));
  EXPECT_EQ(card->getNicknameValueNode()->getLabel()->getString(), "排行榜玩家");
  sendMsg(EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL,
          Value::map({{"code", 200},
                      {"data", Value::map({{"uid", 3000003}, {"nickname", "真名"}, {"gold", 500}, {"vipLevel", 3}})}}));
  EXPECT_EQ(card->getNicknameValueNode()->getLabel()->getString(), "真名");
  EXPECT_EQ(card->getGoldValueNode()->getLabel()->getString(), "500");
  // A record without equipment hides the row.
  EXPECT_FALSE(card->getEquipNode()->isVisible());
  EXPECT_EQ(card->getRootNode()->getContentSize().height, 308.0f);
}

TEST_F(PlayerInfoTest, FourEquippedItemsMakeAGrid264WideCentredInTheRow) {
  auto c = enter("HomeScene");
  auto card = push<PlayerInfoAlertLayerBase>(*c, Value());
  Value row = rankRow(3000004);
  Value equipment = Value::list();
  for (std::int64_t id : {30101, 30201, 30301, 30401})
    equipment.push(Value::map({{"partId", 1}, {"item", Value::map({{"id", id}})}}));
  row.set("equipDataArr", equipment);
  card->initWithTable(row);
  EXPECT_EQ(card->getDataSource(), (std::vector<std::int64_t>{30101, 30201, 30301, 30401}));
  EXPECT_EQ(card->getEquipGrid()->getViewSize(), (eng::Size{264, 54}));
  EXPECT_FLOAT_EQ(card->getEquipGrid()->getPositionX(), (512.0f - 264.0f) / 2.0f);
  EXPECT_FLOAT_EQ(card->getEquipNode()->getPositionY(), 32.0f);
  frames(2);
  ASSERT_NE(card->getEquipGrid()->getCell(4), nullptr);
  EXPECT_EQ(card->getEquipGrid()->getCell(5), nullptr);
}

TEST_F(PlayerInfoTest, TheCardOpensBesideTheHeadTowardsTheLargerRoom) {
  auto c = enter("GameOnlineScene");
  struct Case {
    eng::Rect head;
    eng::Vec2 anchor;
    eng::Vec2 position;
  };
  // The card is 512 x 308; the screen 1138 x 640.
  const std::vector<Case> cases = {
      // Lower left: to the right of the head, growing up from its foot.
      {{40, 60, 100, 100}, {0, 0}, {140, 60}},
      // Right half near the top: to the left, growing down from its top.
      {{900, 500, 100, 100}, {1, 1}, {900, 600}},
      // Low on the right: to the left, growing up from its foot.
      {{1000, 10, 100, 100}, {1, 0}, {1000, 10}},
      // Rising from a foot that high would pass the top: it stops 44 below the top.
      {{40, 300, 100, 20}, {0, 0}, {140, 640 - 308 - 44}},
  };
  for (const Case& k : cases) {
    auto card = push<SeatPlayerInfoAlertLayer>(*c, tableCard(false));
    card->resetData(player(2000001));
    card->setHeadCellRect(k.head);
    EXPECT_EQ(card->getRootNode()->getAnchorPoint(), k.anchor);
    EXPECT_EQ(card->getRootNode()->getPosition(), k.position);
  }
}

TEST_F(PlayerInfoTest, EachOpenersCardClosesAsItWasMadeTo) {
  auto c = enter("GameOnlineScene");
  frames(90);
  // The table's card: no back key, a clear dimmer, the close button and an outside tap close it.
  auto table = push<SeatPlayerInfoAlertLayer>(*c, tableCard(false));
  table->resetData(player(2000001));
  EXPECT_EQ(table->getBlockLayer()->getColorLayer()->getColor(), (eng::Color3B{255, 255, 255}));
  pressBack();
  frames(1);
  EXPECT_FALSE(table->getHiding());
  tap({1100, 20});
  frames(1);
  EXPECT_TRUE(table->getHiding());

  // The rank list's card: the back key closes it, the dimmer is the alert backdrop.
  auto rank = push<PlayerInfoAlertLayerBase>(*c, Value());
  rank->initWithTable(rankRow(3000003));
  EXPECT_EQ(rank->getBlockLayer()->getColorLayer()->getColor(), (eng::Color3B{0, 0, 0}));
  pressBack();
  frames(1);
  EXPECT_TRUE(rank->getHiding());
}

}  // namespace
}  // namespace mj::dialogtest
