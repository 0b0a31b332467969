// The item detail's "立即打牌" in the bag: a table prop leads to the home quick-start hall's
// online room of the levels the prop names, through the search scene.

#include <gtest/gtest.h>

#include "../room/RoomScreensTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/controllers/SceneControllers.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/ItemDetailLayer.h"

namespace mj::roomtest {
namespace {

class BagGoSeatTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    isLogin_ = true;
    registerBagViews();
    controller_ = enter("BagScene");
  }
  void TearDown() override {
    controller_.reset();
    RoomScreensTest::TearDown();
  }
  void goSeat(std::int64_t itemId) {
    auto* bag = dynamic_cast<BagController*>(controller_.get());
    ASSERT_NE(bag, nullptr);
    auto popup = ItemDetailLayer::create(Value::map({{"data", Value::map({{"id", itemId}, {"count", 1}})}}));
    controller_->getAlertRootLayer()->pushAlertLayer(popup);
    bag->itemDetailDidClicked(*popup, ItemDetailAction::kGoSeat);
    EXPECT_TRUE(popup->getHiding());
  }
  std::shared_ptr<ControllerBase> controller_;
};

TEST_F(BagGoSeatTest, ATablePropEntersARoomOfItsLevels) {
  // The double card 20001 is used in rooms of levels 1 and 2; 30000 gold fits level 2.
  giveProfile(30000);
  ASSERT_NO_FATAL_FAILURE(goSeat(20001));
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "SearchScene");
  ASSERT_NE(gMgr().getGameOnlineManager().getRoomData(), nullptr);
  EXPECT_EQ(gMgr().getGameOnlineManager().getRoomData()->roomLevel, 2);
}

TEST_F(BagGoSeatTest, AnItemWithoutTablePropsOnlyClosesTheDetail) {
  giveProfile(8000);
  ASSERT_NO_FATAL_FAILURE(goSeat(7201));
  EXPECT_TRUE(fades_.empty());
}

}  // namespace
}  // namespace mj::roomtest
