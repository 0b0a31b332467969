// The one-time gifts tab over the shipped gifts (goods 406-410): the header by the pay types
// offered, the cells in the order of the gift list (buyable first, cheaper first), buying from a
// cell, the order updates that disable a gift while its order waits and for good once paid, the
// centre's reload after a purchase given up, and its pictures on the screen.

#include <gtest/gtest.h>

#include "../package/PackageDialogTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityOneTimeGiftsLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "engine/nodes/Label.h"

namespace mj::purchasetest {
namespace {

// Fixture that points the live-ops services at the same goods and pay managers the tests change. A
// test calls setPayCount or setDidConfirmedOrderByGoodsId on the manager, and the tab sees the new
// state the next time it asks the services.
class SpecialOfferTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    params[std::string(kConfigSmsIsNeedConfirm)] = false;
    // Copied before any of the assignments below, because l refers to the shared services object
    // itself and each assignment overwrites a member that TearDown has to bring back.
    saved_ = liveOpsServices();
    // The goods and payments as the commerce managers hold them.
    LiveOpsServices& l = liveOpsServices();
    l.goodsConfig = [] { return gMgr().getGoodsManager().getGoodsConfig(); };
    // An id the goods manager does not know gives a null Value instead of a table.
    l.goodsWithId = [](std::int64_t id) -> Value {
      auto goods = gMgr().getGoodsManager().getGoodsWithId(id);
      return goods ? goods->toTable() : Value();
    };
    l.didConfirmedOrder = [](std::int64_t id) { return gMgr().getPayManager().getDidConfirmedOrderByGoodsId(id); };
    l.payCount = [](std::int64_t id) { return gMgr().getPayManager().getPayCount(id); };
    l.payTypeIds = [] {
      Value ids = Value::list();
      for (std::int64_t id : gMgr().getPayManager().getOtherPayTypeIdList()) ids.push(Value(id));
      return ids;
    };
    // The switch is read when it is asked for, not when the lambda is set, so the parameter
    // written on the next line still counts. The lambda holds this fixture and sits in shared
    // services, so it must not stay there after the test.
    l.paramSwitch = [this](std::string_view key) { return OnlineParamManager::boolWithString(param(key)); };
    params[std::string(kConfigActivityOpenTHDLB)] = true;
    registerActivityViews();
    c = enter("StoreScene");
    // A fatal failure here skips the test body but TearDown still runs, so saved_ has to be filled
    // by this point.
    ASSERT_NE(c, nullptr);
  }
  void TearDown() override {
    // Put back before the base class tears down, which removes the lambda that captures this
    // fixture.
    setLiveOpsServices(saved_);
    PurchaseTest::TearDown();
  }
  // Puts the tab straight into the scene, without the centre around it and with a null record, so
  // what it shows comes from the services. Gifts that should count as paid from the start must be
  // set before this call.
  std::shared_ptr<ActivitySpecialOfferGiftLayer> place() {
    auto tab = ActivitySpecialOfferGiftLayer::create(activityPanelArgs({690, 460}, Value()));
    c->getSceneRootLayer()->addChild(tab, 500);
    frames(3);
    return tab;
  }
  // Ids in cell order, with 0 standing for a cell that holds no gift.
  static std::vector<std::int64_t> cellIds(const ActivitySpecialOfferGiftLayer& tab) {
    std::vector<std::int64_t> ids;
    for (const auto& cell : tab.getCells()) ids.push_back(cell->getGift() ? cell->getGift()->getId() : 0);
    return ids;
  }
  // Same order as cellIds, so the same index in both lists means the same cell.
  static std::vector<bool> enabled(const ActivitySpecialOfferGiftLayer& tab) {
    std::vector<bool> out;
    for (const auto& cell : tab.getCells()) out.push_back(cell->getBuyButton()->getEnabled());
    return out;
  }

  std::shared_ptr<ControllerBase> c;
  LiveOpsServices saved_;
};

TEST_F(SpecialOfferTest, TheHeaderNamesThePayTypesOnlyWhereSmsIsPaidToo) {
  struct Case {
    std::vector<std::string> icons;
    bool sms;
    bool pictures;
  };
  // The pictures need both conditions. Icons without SMS, and SMS without icons, each fall back to
  // the plain sentence.
  for (const Case& k :
       {Case{{"wx.png", "zfb.png"}, true, true}, Case{{"wx.png", "zfb.png"}, false, false}, Case{{}, true, false}}) {
    const std::string markup = ActivitySpecialOfferGiftLayer::headerMarkup(k.icons, k.sms);
    SCOPED_TRACE(markup);
    EXPECT_NE(markup.find("只能购买一次"), std::string::npos);
    if (k.pictures) {
      const auto wx = markup.find("<img src='wx.png' scale=0.78 />");
      const auto zfb = markup.find("<img src='zfb.png' scale=0.78 />");
      ASSERT_NE(wx, std::string::npos);
      ASSERT_NE(zfb, std::string::npos);
      EXPECT_LT(wx, zfb);
      // rfind with position 0 can match only at the start, so this checks that the markup begins
      // with these words.
      EXPECT_EQ(markup.rfind("所有特惠大礼包只能通过", 0), 0u);
      EXPECT_NE(markup.find("<div fontsize=17 fontcolor=#db390e>只能购买一次</div>"), std::string::npos);
    } else {
      EXPECT_EQ(markup.find("<img"), std::string::npos);
      EXPECT_EQ(markup,
                "<div fontsize=22>由于特惠大礼包优惠力度实在太大，所以每个礼包</div><div fontsize=22 "
                "fontcolor=#db390e>只能购买一次</div>");
    }
  }
}

TEST_F(SpecialOfferTest, GiftsPaidBeforeStandLastAndDisabledAndTheOthersAreBoughtFromTheirCell) {
  // Paid before the tab is built, so 407 is sorted behind the dearer gifts: 406, 408, 409, 410,
  // 407.
  gMgr().getPayManager().setPayCount(407, 1);
  auto tab = place();
  ASSERT_EQ(cellIds(*tab), (std::vector<std::int64_t>{406, 408, 409, 410, 407}));
  EXPECT_EQ(enabled(*tab), (std::vector<bool>{true, true, true, true, false}));
  const auto cells = tab->getCells();
  EXPECT_EQ(cells[0]->getNameLabel()->getString(), "畅玩大礼包");
  EXPECT_EQ(cells[0]->getContentSize().width, 228.0f);
  EXPECT_EQ(placeholdersIn(*tab), 0);

  // With 407 moved to the end, the cell at index 1 holds 408.
  tapNode(*cells[1]->getBuyButton());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 408);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "特惠礼包");
  EXPECT_NE(stLabels(kLESpecialOfferGiftClicked).back().find(";408"), std::string::npos)
      << stLabels(kLESpecialOfferGiftClicked).back();

  // Its order waits for its result: only that gift is disabled, and it keeps its place.
  gMgr().getPayManager().setDidConfirmedOrderByGoodsId(408, true);
  // The message carries an empty map and names no gift, so the tab has to ask the pay state again
  // to find that 408 is waiting.
  sendMsg("kDidUpdateOrderResult", Value::map());
  EXPECT_EQ(cellIds(*tab), (std::vector<std::int64_t>{406, 408, 409, 410, 407}));
  EXPECT_EQ(enabled(*tab), (std::vector<bool>{true, false, true, true, false}));
  // The order failed: buyable again on the centre's reload.
  gMgr().getPayManager().setDidConfirmedOrderByGoodsId(408, false);
  // No message is sent this time; reloadView alone must pick up the cleared flag.
  tab->reloadView();
  EXPECT_EQ(enabled(*tab), (std::vector<bool>{true, true, true, true, false}));
  // Paid: disabled for good.
  gMgr().getPayManager().setPayCount(408, 1);
  // The waiting flag of 408 was cleared above, so its button is now disabled by the pay count
  // alone.
  sendMsg("kDidUpdateOrderResult", Value::map());
  EXPECT_EQ(enabled(*tab), (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(SpecialOfferTest, ACellWithoutAGiftOrWithoutAPayingTargetIgnoresItsButton) {
  auto cell = SpecialOfferGiftCell::create(Value());
  c->getSceneRootLayer()->addChild(cell, 500);
  cell->setPosition(300, 300);
  frames(2);
  EXPECT_EQ(cell->getContentSize().width, SpecialOfferGiftCell::kDefaultSize.width);
  EXPECT_EQ(cell->getNameLabel()->getString(), SpecialOfferGiftCell::kNoGiftName);
  EXPECT_FALSE(cell->getBuyButton()->getEnabled());
  cell->resetData(PackageData::create(goods(406)->toTable()));
  // Asserted before the tap, so that the empty call list below comes from the missing paying
  // target and not from a disabled button.
  ASSERT_TRUE(cell->getBuyButton()->getEnabled());
  tapNode(*cell->getBuyButton());
  EXPECT_TRUE(bridge->payCalls.empty());
  EXPECT_TRUE(stLabels(kLESpecialOfferGiftClicked).empty());
}

TEST_F(SpecialOfferTest, TheCentreOpensTheTabAndRedrawsItWhenAPurchaseIsGivenUp) {
  // Opened through the alert root with a tabId, so the centre itself creates the tab and selects
  // it, unlike place().
  auto centre = std::dynamic_pointer_cast<ActivityAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, Value::map({{"tabId", kSpecialOfferGiftId}})));
  ASSERT_NE(centre, nullptr);
  frames(25);
  ASSERT_EQ(centre->getSelectedTabId(), kSpecialOfferGiftId);
  auto tab = std::dynamic_pointer_cast<ActivitySpecialOfferGiftLayer>(centre->getCurrentContentLayer());
  ASSERT_NE(tab, nullptr);
  ASSERT_FALSE(tab->getCells().empty());
  // Changing the count sends no message, so the tab can learn of it only through the centre's
  // updatePayState.
  gMgr().getPayManager().setPayCount(406, 1);
  centre->updatePayState();
  // The redraw also keeps the order: had the cells been sorted again, 406 would have gone to the
  // back and an enabled gift would stand in front.
  EXPECT_FALSE(tab->getCells().front()->getBuyButton()->getEnabled());

  auto shot = packageviewtest::packageShot(headless(), "activity_one_time_gifts");
  ASSERT_TRUE(shot->ok());
  // The second cell is used because its gift is still unpaid, while the first cell's button has
  // just been disabled.
  const auto& cell = *tab->getCells()[1];
  // The red name band and the information picture's red band, the yellow buy plate.
  EXPECT_GT(shot->count(dialogtest::worldBox(*cell.getInfoPicture()),
                        [](eng::Color4B p) { return p.r > 190 && p.g < 80 && p.b < 40; }),
            1500);
  EXPECT_GT(shot->count(dialogtest::worldBox(*cell.getBuyButton()),
                        [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
            1500);
}

}  // namespace
}  // namespace mj::purchasetest
