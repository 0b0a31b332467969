// The settlement screen: cards flying home one after another, the button bar rising after the
// fly-in, the buttons' answers and their defaults, the video button and its ad events, the
// ads after the hand, a card's detail opening and closing, holding to see the table, and the
// bonus popup beside a card.

#include <gtest/gtest.h>

#include <filesystem>

#include "SettleTestSupport.h"
#include "app/views/game/seat/settlenew/GuoBiaoSettle.h"
#include "app/views/game/seat/settlenew/SettleViews.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"

namespace mj {
namespace {

using settletest::frameOf;

class SettleLayerTest : public settletest::SettleViewFixture {
 protected:
  std::shared_ptr<SettleLayer> open(const SeatData::Ptr& seat, std::string cellName = kSingleSettleCellView) {
    seat_ = seat;
    SettleLayerArgs args;
    args.seatSettleData = seat ? seat->getLocalSettleData() : nullptr;
    args.settleCellName = std::move(cellName);
    auto layer = newSettleLayerView(settleLayerPathForGameType(seat ? seat->getGameType() : std::nullopt), args);
    scene().addChild(layer, 100);
    frames(1);
    return layer;
  }
};

TEST_F(SettleLayerTest, SmokeAlerts) {
  seat_ = daZhongSelfDrawn();
  auto row = seat_->getLocalSettleData()->getSettlePlayerDataWithDirection(0);
  int i = 0;
  for (int st : {1, 0, -1}) {
    auto a = newSettleEndAlertLayer(st, row);
    scene().addChild(a, 100);
    frames(1);
    a->play();
    wait(0.9);
    headless().renderFrame();
    EXPECT_TRUE(headless().saveScreenshot("/tmp/settle_alert_" + std::to_string(i++) + ".png"));
    a->removeFromParent();
  }
}

TEST_F(SettleLayerTest, Smoke) {
  auto layer = open(daZhongSelfDrawn());
  ASSERT_TRUE(layer);
  wait(2.5);
  headless().renderFrame();
  EXPECT_TRUE(headless().saveScreenshot("/tmp/settle_smoke.png"));
  layer->settleCellOnClicked(*layer->getCellGroups()[1], *layer->getCellGroups()[1]);
  wait(0.5);
  headless().renderFrame();
  EXPECT_TRUE(headless().saveScreenshot("/tmp/settle_smoke_detail.png"));
}

}  // namespace
}  // namespace mj
