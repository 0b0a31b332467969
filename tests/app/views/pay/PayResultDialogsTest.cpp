// The pay failed, pay success and buy successful dialogs.

#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/controllers/protocals/PayProtocal.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/NetImage.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/picker/PayTypePicker.h"
#include "app/views/pay/result/PayResultAlertLayers.h"

namespace mj::purchasetest {
namespace {

// Builds orders, hands them to the PayProtocal of a store scene's controller and inspects the
// dialog that comes back. The failed-pay tests change parameters, login or device support first,
// because the dialog settles its buttons and tiles while it is being created. The paid tests vary
// the award and the goods row instead, and from these follow the big count, the gift cells or the
// item strip. Some dialogs are created directly from a hand-written info map, which skips the
// controller. Where a test taps or waits for a roll, it runs frames first so that the animations
// can move on.
class PayResultDialogsTest : public PurchaseTest {
 protected:
  // The base set-up has to come first, since enter() relies on the fixture. The fatal assertion
  // here makes gtest skip the test body, so the tests can use c without checking it again.
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  // The given fields are laid over the defaults: a reason replaces 商城, while an errMsg is added as
  // a new key. The goods are attached separately, after the order is made from its table.
  OrderDataPtr order(std::int64_t goodsId, const Value& fields = Value::map()) {
    Value table = Value::map({{"orderId", "ORDER-RESULT-001"}, {"status", 1}, {"reason", "商城"}, {"payType", 2}});
    for (const auto& [k, v] : fields.entries()) table.set(k, v);
    auto o = OrderData::make(table);
    o->setGoodsData(goods(goodsId));
    return o;
  }
  // The cast gives null both when no dialog came back and when it is of another class, so one null
  // check in the test covers the two.
  std::shared_ptr<PayFailAlertLayer> failed(const OrderDataPtr& o) {
    return std::dynamic_pointer_cast<PayFailAlertLayer>(c->getComponent<PayProtocal>()->showPayFailed(o));
  }
  std::shared_ptr<PaySuccessAlertLayer> paid(const OrderDataPtr& o) {
    return std::dynamic_pointer_cast<PaySuccessAlertLayer>(c->getComponent<PayProtocal>()->showPaySuccessful(o));
  }
  // A goods of the test like 201, with the given result layout.
  GoodsDataPtr goodsOfType(std::int64_t id, std::int64_t paySuccessType, const Value& items) {
    // paySuccessType and payAlertType get the same number, so these tests cannot tell which of the
    // two the dialog reads. The row must be added before goods(id) looks it up.
    addGoods(Value::map({{"id", id},
                         {"name", "测试礼包"},
                         {"rmb", 6},
                         {"itemId", 101},
                         {"platform", 3},
                         {"paySuccessType", paySuccessType},
                         {"payAlertType", paySuccessType},
                         {"items", items}}));
    return goods(id);
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(PayResultDialogsTest, ThePayFailedDialogNamesTheGoodsAndTheErrorWithItsDefaults) {
  // The message is put together from two sources: 10000金币 is the name of goods 201, and 余额不足 comes
  // from the order's errMsg.
  auto dialog = failed(order(201, Value::map({{"errMsg", "余额不足"}})));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kPayFailed);
  EXPECT_TRUE(showsText(*dialog, "10000金币购买失败，原因：余额不足"));
  // Row 30 has no left title: the dialog's own "换种方式"; the right button buys again and says
  // so (an acknowledging "确   定" there would start a purchase the player did not ask for).
  ASSERT_NE(dialog->getLeftButton(), nullptr);
  EXPECT_TRUE(showsText(*dialog->getLeftButton(), "换种方式"));
  EXPECT_TRUE(showsText(*dialog->getRightButton(), "重新购买"));
  EXPECT_FALSE(showsText(*dialog, "确   定"));
  EXPECT_FALSE(dialog->getEnableBackKeyToClose());
  // Without an error text: "网络问题".
  auto plain = failed(order(201));
  EXPECT_TRUE(showsText(*plain, "原因：网络问题"));
}

TEST_F(PayResultDialogsTest, ButtonModeByTheNumberOfPayTypes) {
  struct Case {
    const char* list;
    bool left;
    bool closeButton;
  };
  // 404 refuses SMS, so the lists are exactly its pay types.
  const Case cases[] = {{"2,4", true, true}, {"2", false, true}};
  for (const Case& k : cases) {
    params[std::string(kConfigPayTypeList)] = k.list;
    params[std::string(kConfigPayTypeListSupport)] = k.list;
    // Both managers are dropped after the parameters change and before goods(404) is asked for, so
    // that no list held from the previous case carries over.
    gMgr().clearManager(ManagerPath::kPayManager);
    gMgr().clearManager(ManagerPath::kGoodsManager);
    auto dialog = failed(order(404));
    ASSERT_NE(dialog, nullptr) << k.list;
    EXPECT_TRUE(dialog->isButtonMode());
    EXPECT_EQ(dialog->getLeftButton() != nullptr, k.left) << k.list;
    EXPECT_EQ(dialog->getFrameNode()->getCloseButton() != nullptr, k.closeButton) << k.list;
    if (!k.left) { EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), PayFailAlertLayer::kWidth / 2.0f); }
  }
}

TEST_F(PayResultDialogsTest, TheLeftButtonOpensThePayTypeDialogWithBothSuffixes) {
  auto dialog = failed(order(201, Value::map({{"reason", "充值礼包"}})));
  // The opening animation gets time to finish before the tap.
  frames(30);
  tapNode(*dialog->getLeftButton());
  EXPECT_TRUE(dialog->getHiding());
  auto picker = top<PayTypePickerLayer>(*c);
  ASSERT_NE(picker, nullptr);
  // The order's reason arrives with two endings, _失 and _换, so a purchase made from this picker
  // can be told from one that started in the shop.
  EXPECT_EQ(picker->getReason(), std::optional<std::string>("充值礼包_失_换"));
}

TEST_F(PayResultDialogsTest, ListModeShowsThreeTilesAndTheRestUnderMore) {
  // Five usable types and one the device cannot use (WeChat not installed).
  commerceServices().releaseBuild = false;
  setValue("testPay", false);
  params[std::string(kConfigPayIsUseButtonMode)] = false;
  params[std::string(kConfigPayTypeList)] = "2,4,16,32,64,128";
  params[std::string(kConfigPayTypeListSupport)] = "2,4,16,32,64,128";
  bridge->weChat = false;
  gMgr().clearManager(ManagerPath::kPayManager);
  gMgr().clearManager(ManagerPath::kGoodsManager);
  auto dialog = failed(order(404));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isButtonMode());
  ASSERT_EQ(dialog->getPayTypeButtons().size(), 3u);
  // Type 4 is second in the configured list but unusable here, so it moves behind all the usable
  // ones: 2, 16, 32 are shown, and 64, 128, 4 wait under more.
  EXPECT_EQ(dialog->getShowPayTypeListOfPicker(), (std::vector<std::int64_t>{2, 16, 32}));
  EXPECT_EQ(dialog->getDataSourceOfMore(), (std::vector<std::int64_t>{64, 128, 4}));
  EXPECT_FLOAT_EQ(dialog->getPayTypeButtons()[2]->getPositionX() - dialog->getPayTypeButtons()[1]->getPositionX(),
                  165.0f);
  ASSERT_NE(dialog->getMoreButton(), nullptr);
  // The height must be read before the extra tiles open, as the check below compares it with the
  // grown dialog.
  const float before = dialog->getRootNode()->getContentSize().height;
  frames(30);
  dialog->moreOnClicked();
  frames(2);
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getContentSize().height, before + PayFailAlertLayer::kMoreHeight);
  EXPECT_EQ(dialog->getMoreButton(), nullptr);
  ASSERT_NE(dialog->getMoreGrid(), nullptr);
  // Three tiles 90 apart: a grid of 3 x 200.
  EXPECT_FLOAT_EQ(dialog->getMoreGrid()->getContentSize().width, 600.0f);
  EXPECT_EQ(dialog->getMorePayTypeButtons().size(), 3u);
  // Opening more extends the shown list from 3 to 6 entries. The last extra tile, index 2, is type
  // 4 and is therefore the grey one.
  EXPECT_EQ(dialog->getShowPayTypeListOfPicker().size(), 6u);
  EXPECT_TRUE(isGray(*payTypeCellOf(*dialog->getMorePayTypeButtons()[2])));
}

TEST_F(PayResultDialogsTest, TheVipPointsShowOnlyForALoggedInPlayerWithVipData) {
  // VIP data alone is not enough. The first dialog is made with this data but without a login and
  // has no points node; the second differs from it by the login alone.
  gMgr().getVipManager().updateVipInfo(1, 50);
  EXPECT_EQ(failed(order(201))->getVipInfoNode(), nullptr);
  isLogin_ = true;
  auto dialog = failed(order(201));
  ASSERT_NE(dialog->getVipInfoNode(), nullptr);
  EXPECT_TRUE(showsText(*dialog->getVipInfoNode(), "60"));  // 6 yuan x 10 points
}

TEST_F(PayResultDialogsTest, LayoutOneShowsTheBigCountAndRollsInTheFirstPurchaseGift) {
  // 202: 25000 gold, and 25000 more on the first purchase.
  auto o = order(202);
  // The award has to be on the order before paid() creates the dialog, because the label and gift
  // cells are checked straight away. The entry in items gives the starting 25000, and the one in
  // firstItems becomes the single gift cell.
  o->setAwardData(
      AwardData::create(Value::map({{"items", Value::list({Value::map({{"id", 101}, {"count", 25000}})})},
                                    {"firstItems", Value::list({Value::map({{"id", 101}, {"count", 25000}})})}})));
  auto dialog = paid(o);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getBigCountLabel(), nullptr);
  EXPECT_EQ(dialog->getBigCountLabel()->getString(), "25000");
  ASSERT_EQ(dialog->getGiftCells().size(), 1u);
  EXPECT_TRUE(showsText(*dialog->getGiftCells()[0], "25000"));
  // The cell flies in after 1 s; the count rolls and ends exactly on the sum.
  frames(150);
  EXPECT_EQ(dialog->getBigCountLabel()->getString(), "50000");
  EXPECT_EQ(dialog->getReason(), std::optional<std::string>("商城"));
}

TEST_F(PayResultDialogsTest, LayoutOneWithoutGiftsStaysCentredAndNeverRolls) {
  auto dialog = paid(order(201));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->getGiftCells().empty());
  EXPECT_FLOAT_EQ(dialog->getBigIcon()->getPositionX(), PaySuccessAlertLayer::kWidth / 2.0f);
  // This is longer than the wait in the gift test, so a roll started by mistake would have changed
  // the label by now.
  frames(200);
  EXPECT_EQ(dialog->getBigCountLabel()->getString(), "10000");
}

TEST_F(PayResultDialogsTest, StripLayoutsMarkTheirItemsByType) {
  const Value items = Value::list(
      {Value::map({{"id", 101}, {"count", 100}, {"isGift", true}}), Value::map({{"id", 201}, {"count", 5}})});
  struct Case {
    std::int64_t type;
    std::size_t items;
    bool giftBadge;
  };
  // Both layouts list the same two items, the gift included. They differ in the mark: type 2 puts
  // a badge on the gift, type 4 does not.
  const Case cases[] = {{2, 2, true}, {4, 2, false}};
  std::int64_t id = 9910;
  for (const Case& k : cases) {
    // The id is raised before use, so the cases get goods 9911 and 9912 and do not share a row.
    auto g = goodsOfType(++id, k.type, items);
    auto o = order(id);
    // With no award on the order, the two entries expected in the data source are the items of the
    // goods.
    o->setAwardData(nullptr);
    auto dialog = paid(o);
    ASSERT_NE(dialog, nullptr) << k.type;
    frames(2);
    ASSERT_NE(dialog->getItemStrip(), nullptr) << k.type;
    EXPECT_EQ(dialog->getDataSource().size(), k.items) << k.type;
    // Cells are counted from 1, so this is item 101, the one flagged as a gift. Asking for cell 2
    // would look at item 201, which has no flag.
    auto first = dialog->getItemStrip()->getCell(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getChildByName("stripBadge") != nullptr, k.giftBadge) << k.type;
  }
}

TEST_F(PayResultDialogsTest, TheStripSpacingFollowsTheItemCount) {
  struct Case {
    int count;
    float limit;
    float width;
    float gap;
    bool scrolls;
  };
  // The rows that do not scroll satisfy width = 20 + count x (108 + gap). Two items at gap 90 give
  // 416. Three would need 614, so the gap shrinks until they fit: 73 for a limit of 563, 60 for
  // 524. Four would take 652 even at gap 50, more than either limit, so the width stops at the
  // limit and the strip scrolls.
  const Case cases[] = {{2, 563.0f, 416.0f, 90.0f, false}, {3, 563.0f, 563.0f, 73.0f, false},
                        {4, 563.0f, 563.0f, 50.0f, true},  {2, 524.0f, 416.0f, 90.0f, false},
                        {3, 524.0f, 524.0f, 60.0f, false}, {4, 524.0f, 524.0f, 50.0f, true}};
  for (const Case& k : cases) {
    const pay::StripLayout layout = pay::stripLayout(k.count, k.limit);
    EXPECT_FLOAT_EQ(layout.width, k.width) << k.count << " in " << k.limit;
    EXPECT_FLOAT_EQ(layout.gap, k.gap) << k.count << " in " << k.limit;
    EXPECT_EQ(layout.scrolls, k.scrolls) << k.count << " in " << k.limit;
    // A scrolling strip starts at minus half its gap of 50; the others keep a padding of 10.
    EXPECT_FLOAT_EQ(layout.leftPadding, k.scrolls ? -25.0f : 10.0f);
  }
}

TEST_F(PayResultDialogsTest, TheLeftButtonNeedsTheVipPoints) {
  Value info = Value::map({{"id", 152},
                           {"msg", "ok"},
                           {"leftBtnTitle", "VIP特权"},
                           {"rightBtnTitle", "确定"},
                           {"leftBtnType", 1},
                           {"rightBtnType", 3}});
  // The info asks for a left button of type 1, yet without login and VIP data it is left out and
  // the right button takes the centre. With both present the same info gives two buttons, 310
  // apart.
  auto dialog = PaySuccessAlertLayer::create({order(201), info});
  EXPECT_EQ(dialog->getLeftButton(), nullptr);
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), PaySuccessAlertLayer::kWidth / 2.0f);
  gMgr().getVipManager().updateVipInfo(1, 50);
  isLogin_ = true;
  auto withVip = PaySuccessAlertLayer::create({order(201), info});
  ASSERT_NE(withVip->getLeftButton(), nullptr);
  EXPECT_FLOAT_EQ(withVip->getRightButton()->getPositionX() - withVip->getLeftButton()->getPositionX(), 310.0f);
}

TEST_F(PayResultDialogsTest, TheBuySuccessfulDialogShowsTheGoodsItemsAndItsButtons) {
  auto dialog =
      std::dynamic_pointer_cast<BuySuccessfulAlertLayer>(c->getAlertRootLayer()->showBuySuccessfulAlert(goods(801)));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kDiamondBuySuccess);
  EXPECT_TRUE(showsText(*dialog, "恭喜您获得古铜手(7天)"));
  // The expected size is read from the goods rather than written as a number, so the test holds if
  // the items of goods 801 change.
  EXPECT_EQ(dialog->getDataSource().size(), goods(801)->getItemDataArr().size());
  EXPECT_EQ(dialog->getLeftButton(), nullptr);
  ASSERT_NE(dialog->getRightButton(), nullptr);
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), BuySuccessfulAlertLayer::kWidth / 2.0f);
  // Without button titles no buttons; the frame's close button is the way out.
  auto bare = BuySuccessfulAlertLayer::create({goods(801), Value::map({{"needCloseBtn", true}})});
  EXPECT_EQ(bare->getRightButton(), nullptr);
  EXPECT_NE(bare->getFrameNode()->getCloseButton(), nullptr);
}

}  // namespace
}  // namespace mj::purchasetest
