// The real-time settlement list of the RaVarav tables: empty before the bottom player's first
// payment, rebuilt on every payment the table records while it is open, the rows and the sum
// in the currency of the mode, the title of another player's seat, and closing.

#include <gtest/gtest.h>

#include "SettleTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/views/game/seat/settlenew/RealTimeSettleLayer.h"
#include "app/views/game/seat/settlenew/SettleViews.h"

namespace mj {
namespace {

using settletest::labelTexts;
using settletest::richTexts;

class RealTimeSettleLayerTest : public settletest::SettleViewFixture {
 protected:
  std::shared_ptr<RealTimeSettleLayer> open(std::optional<int> mode) {
    auto layer = makeView<RealTimeSettleLayer>(mode);
    scene().addChild(layer, 100);
    frames(2);
    return layer;
  }
  static std::string amount(const std::string& icon, const std::string& scale, std::int64_t gold) {
    return "<img src='" + icon + "' scale=" + scale + " />" + (gold >= 0 ? "+" : "") + std::to_string(gold);
  }
};

TEST_F(RealTimeSettleLayerTest, TheListFollowsTheBottomPlayersPaymentsAsTheTableRecordsThem) {
  std::shared_ptr<RealTimeSettleLayer> layer;
  std::vector<std::vector<std::string>> rowsAfterKong;
  std::vector<std::string> totalAfterKong;
  auto seat = raVaravEmptyWall(kRaVaravXueLiuGame, [&](RaVaravSeatData& table) {
    seat_ = std::static_pointer_cast<SeatData>(table.shared_from_this());
    layer = open(kGameSingleMode);
    // Before his first payment: only the empty text.
    EXPECT_TRUE(layer->getNilTip()->isVisible());
    EXPECT_FALSE(layer->getTotalLabel()->isVisible());
    EXPECT_FALSE(layer->getTotalCount()->isVisible());
    EXPECT_EQ(layer->getGridView()->getCellNumber(), 0);
    EXPECT_EQ(layer->getFrameNode()->getTitleLabel()->getString(), "我的结算信息");
  });
  ASSERT_TRUE(seat && layer);
  // The whole hand was recorded while the list stood open: the bottom player's parts, rebuilt.
  const auto parts = seat->getRealTimeSettlePlayerDataListWithUid(-1000);
  ASSERT_EQ(parts.size(), 4u) << "the kong he paid, the pig and wait checks and the refund he received";
  EXPECT_EQ(layer->getDataSource().size(), parts.size());
  EXPECT_EQ(layer->getGridView()->getCellNumber(), 4);
  std::int64_t sum = 0;
  for (int i = 1; i <= 4; ++i) {
    const auto& part = *parts[static_cast<std::size_t>(i - 1)];
    sum += part.getDeltaGold();
    auto cell = layer->getGridView()->getCell(i);
    ASSERT_TRUE(cell) << i;
    EXPECT_EQ(
        labelTexts(*cell),
        (std::vector<std::string>{part.getPointName(), std::to_string(part.getAllPoint()) + "倍", part.getFromName()}))
        << i;
    EXPECT_EQ(richTexts(*cell),
              std::vector<std::string>{amount("icon_item_middle_b_901.png", "0.5", part.getDeltaGold())})
        << i;
  }
  EXPECT_EQ(parts[0]->getPointName(), "被下雨");
  EXPECT_EQ(parts[0]->getDeltaGold(), -20);
  EXPECT_EQ(parts[0]->getFromName(), "下家");
  EXPECT_FALSE(layer->getNilTip()->isVisible());
  EXPECT_TRUE(layer->getTotalLabel()->isVisible());
  EXPECT_EQ(sum, 240);
  EXPECT_EQ(layer->getTotalCount()->getString(),
            "<img src='icon_item_middle_b_901.png' scale=0.6 /><div fontColor=#1f6627>+240</div>");
  // A payment between others leaves his rows as they were.
  sendMsg(EVENT_ON_REAL_TIME_SETTLE);
  EXPECT_EQ(layer->getDataSource().size(), 4u);
}

TEST_F(RealTimeSettleLayerTest, TheCurrencyFollowsTheModeAndAnotherSeatIsTitledByItsNickname) {
  seat_ = raVaravEmptyWall(kRaVaravFengKuangGame);
  auto offline = open(kGameSingleMode);
  EXPECT_EQ(offline->getSourceType(), "icon_item_middle_b_901.png");
  EXPECT_EQ(open(kGameOnlineMode)->getSourceType(), "icon_item_middle_b_101.png");
  EXPECT_EQ(open(std::nullopt)->getSourceType(), "icon_item_middle_b_101.png");
  // An online table watched by an account that has no seat there: the bottom seat is another
  // player's.
  loggedIn(1000009);
  auto table = test::seatTable(roomJson(test::room(kGameOnlineMode, 3)), 1000001,
                               {{1000001, 0, R"("lack":3)"},
                                {1000002, 0, R"("lack":3)"},
                                {1000003, 0, R"("lack":1)"},
                                {1000004, 0, R"("lack":2)"}});
  auto other = createSeatDataForGameType(kRaVaravXueLiuGame, table);
  ASSERT_TRUE(other);
  const auto bottom = other->getUidWithDirection(kBottomIndex);
  ASSERT_TRUE(bottom);
  ASSERT_NE(other->getSelfUid(), *bottom);
  seat_ = other;
  auto titled = open(kGameSingleMode);
  EXPECT_EQ(titled->getFrameNode()->getTitleLabel()->getString(), "p" + std::to_string(*bottom) + "的结算信息");
}

TEST_F(RealTimeSettleLayerTest, ATableOfAnotherVariantListsNothingAndCloseHidesTheList) {
  seat_ = daZhongSelfDrawn();
  auto layer = open(kGameSingleMode);
  EXPECT_TRUE(layer->getDataSource().empty());
  EXPECT_TRUE(layer->getNilTip()->isVisible());
  layer->frameNodeDidClickedClose(*layer->getFrameNode());
  EXPECT_TRUE(layer->getHiding());
  screenProbe().wait(0.3);
  EXPECT_EQ(layer->getParent(), nullptr);
}

}  // namespace
}  // namespace mj
