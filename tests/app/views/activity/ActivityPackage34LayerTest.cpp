// The activity centre's lucky tab: the wheel on the tab, buying with the tab's statistic, and a
// draw whose prizes flip half a second after the award dialog closed.

#include "../package/PackageDialogTestSupport.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/activity/ActivityPackage34Layer.h"
#include "app/views/public/award/GainAwardAlertLayer.h"

namespace mj::packageviewtest {
namespace {

// A record with ten places, where place pos holds pos * 10000 * factor of item 101. Place 1 is
// 10000 with factor 1 and 30000 with factor 3, which lets a test tell an old prize from a new one.
Value luckyInfo(std::int64_t draws, std::int64_t factor = 1) {
  Value list = Value::list();
  for (int pos = 1; pos <= 10; ++pos) {
    list.push(Value::map(
        {{"pos", pos}, {"items", Value::list({Value::map({{"id", 101}, {"count", pos * 10000 * factor}})})}}));
  }
  return Value::map({{"pid", 34},
                     {"gid", 456},
                     {"luckyId", 9},
                     {"drawTimes", draws},
                     {"progress", 1},
                     {"maxProgress", 5},
                     {"drawPosition", 4},
                     {"isDayEnd", false},
                     {"roulleteList", list}});
}

class ActivityPackage34Test : public PackageDialogTest {
 protected:
  // Stores the raw info in the package manager, replacing the record of package 34, and returns it
  // in the form the manager hands to dialogs, or null if it gives none.
  Value record(const Value& info) {
    gMgr().getPackageManager().setPackageInfo(34, info);
    const auto data = gMgr().getPackageManager().getPackageAlertData(34);
    return data ? data->toValue() : Value();
  }
  // The panel is created by its class name, so its registration has to come first. Returns null if
  // the created panel is of another type.
  std::shared_ptr<ActivityPackage34Layer> openTab(const Value& info) {
    registerActivityPackage34Panel();
    auto panel = std::dynamic_pointer_cast<ActivityPackage34Layer>(
        createActivityPanel(ActivityPackage34Layer::kClassName, activityPanelArgs({690, 460}, record(info))));
    if (!panel) return nullptr;
    panel->setPosition(200, 90);
    c->getSceneRootLayer()->addChild(panel, 500);
    frames(2);
    return panel;
  }
  // The prize is written as digit pictures in the label's markup, so tests look for a file name
  // such as font_num_cqg_1.png. A cell without the label gives an empty string.
  static std::string gold(const Package34ZhuanPanNode& wheel, int pos) {
    auto label = std::dynamic_pointer_cast<UiRichLabel>(wheel.getCell(pos)->getChildByName("goldLabel"));
    return label ? label->getString() : "";
  }
};

TEST_F(ActivityPackage34Test, TheRegisteredTabShowsTheWheelAndBuysWithItsStatistic) {
  auto tab = openTab(luckyInfo(0));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getContentSize().width, 690.0f);
  ASSERT_NE(tab->getWheel(), nullptr);
  EXPECT_FALSE(tab->getName().empty());
  ASSERT_EQ(tab->getGoodsDataArr().size(), 1u);
  EXPECT_EQ(tab->getGoodsData()->getId(), 456);
  auto pay = tab->getWheel()->getPayButton();
  tapNode(*pay);
  // The tap locks the button until a cancel arrives for this tab's own goods: the one for 201
  // leaves it locked, the one for 456 frees it.
  EXPECT_FALSE(pay->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 456);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "幸运大礼包");
  ASSERT_EQ(stLabels(kLEActivityLuckyPackageButtonClicked).size(), 1u);
  EXPECT_NE(stLabels(kLEActivityLuckyPackageButtonClicked)[0].find("购买"), std::string::npos);
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_FALSE(pay->getEnabled());
  sendMsg("didCancelPay", Value::map({{"data", goods(456)->toTable()}}));
  EXPECT_TRUE(pay->getEnabled());
  // Hidden and shown by the centre.
  tab->hideLayer();
  EXPECT_FALSE(tab->isVisible());
  tab->showLayer();
  EXPECT_TRUE(tab->isVisible());
  frames(10);
  auto shot = packageShot(headless(), "activity_package34");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*tab->getWheel()->getCell(1))), 3);
}

TEST_F(ActivityPackage34Test, APrizesFlipHalfASecondAfterTheAwardDialog) {
  auto tab = openTab(luckyInfo(1));
  auto wheel = tab->getWheel();
  // A constant replaces the wheel's brake source, so the spin does not depend on the default one.
  wheel->setBrakeSource([] { return 10; });
  tapNode(*wheel->getPlayButton());
  ASSERT_TRUE(wheel->getSpin().has_value());
  ASSERT_EQ(stLabels(kLEActivityLuckyPackageButtonClicked).size(), 1u);
  EXPECT_NE(stLabels(kLEActivityLuckyPackageButtonClicked)[0].find("抽奖"), std::string::npos);
  // At most 480 frames, so a wheel that never stops makes the test go on instead of hanging.
  for (int f = 0; f < 60 * 8 && !wheel->hasSpinStopped(); ++f) frames(1);
  frames(65);
  ASSERT_TRUE(tab->isGetAwarding());
  // A new record arrives while the award is pending. The draw count changes to X0 at once, but the
  // cells keep their old prizes until the award dialog has closed.
  sendMsg("package34GetInfoSuccessful", Value::map({{"data", record(luckyInfo(0, 3))}}));
  EXPECT_EQ(wheel->getCountText(), "X0");
  EXPECT_NE(gold(*wheel, 1).find("font_num_cqg_1.png"), std::string::npos);
  sendMsg("package34GetAwardSuccessful", Value::map({{"data", Value::map({{"items", Value::list()}})}}));
  EXPECT_FALSE(wheel->isRolling());
  // Closing the dialog ends the awarding state and starts the half-second wait before the flip.
  sendMsg(GainAwardAlertLayer::kCloseEvent, Value());
  EXPECT_FALSE(tab->isGetAwarding());
  // 27 frames are 0.45 s at 60 frames a second, just short of the wait, so place 1 must still show
  // its old prize. The 30 frames that follow bring it to 0.95 s, past the 0.8 s the first cell
  // needs.
  frames(27);
  EXPECT_NE(gold(*wheel, 1).find("font_num_cqg_1.png"), std::string::npos);
  // 0.5 s, then the first cell shrinks over 0.3 s and takes its new prize (3 ten-thousands).
  frames(30);
  EXPECT_NE(gold(*wheel, 1).find("font_num_cqg_3.png"), std::string::npos) << gold(*wheel, 1);
}

TEST_F(ActivityPackage34Test, WithoutARecordTheTabStaysEmpty) {
  registerActivityPackage34Panel();
  auto panel = std::dynamic_pointer_cast<ActivityPackage34Layer>(
      createActivityPanel(ActivityPackage34Layer::kClassName, activityPanelArgs({690, 460}, Value())));
  // A null record still yields a panel, just one without a wheel or children, so callers must
  // check getWheel() before using it.
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getWheel(), nullptr);
  EXPECT_TRUE(panel->getChildren().empty());
}

}  // namespace
}  // namespace mj::packageviewtest
