// The quick recharge offer: its purchase area by the record and the online parameters, its
// buttons' answers and statistics, its item strip and its ad events.

#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/models/room/RoomManager.h"
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"

namespace mj::purchasetest {
namespace {

// Builds quick recharge dialogs on a plain probe screen and checks what they show, report and pay.
// A case first writes the online parameters it depends on, then creates the dialog, runs some
// frames, and taps a button or sends a message. The results are read back from the dialog itself,
// from the recorded statistics labels, from the pay calls kept by the bridge, or from a listener
// counting cancel notices.
class QuickRechargeTest : public PurchaseTest {
 protected:
  // The base set-up has to run first, because entering a screen relies on it. A fatal assertion
  // here keeps the test body from running, so the cases use the screen without checking it again.
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("ProbeScene");  // a plain screen: the shop itself reads the pay types as it lists goods
    ASSERT_NE(c, nullptr);
  }
  // Creates the dialog directly from a hand-made record, so a case controls each input. The id is
  // set before the push, so the dialog already has it when it joins the layer. The fixed reason
  // "测试" is what the statistics and order checks later look for. Inside this method `params` is
  // the dialog's own parameter struct and hides the online parameters of the same name that the
  // cases write to.
  std::shared_ptr<QuickRechargeAlertLayer> offer(std::int64_t id, std::int64_t goodsId, const Value& alertInfo,
                                                 RoomDataPtr room = nullptr) {
    QuickRechargeAlertLayer::Params params;
    params.alertInfo = alertInfo;
    params.goodsData = goods(goodsId);
    params.reason = "测试";
    params.fitRoomData = std::move(room);
    auto dialog = QuickRechargeAlertLayer::create(std::move(params));
    dialog->setId(id);
    c->getAlertRootLayer()->pushAlertLayer(dialog);
    return dialog;
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(QuickRechargeTest, TheGoldOfferShowsItsFilledMessageButtonsAndItems) {
  // Only the id, the goods and the reason are passed here, unlike in offer(), so the message and
  // titles checked below have to come from the record configured for that id.
  auto dialog = c->getAlertRootLayer()->showQuickRechargeAlertWithConfigId(AlertId::kQuickChargeGold, goods(201),
                                                                           "快速购买-加金币");
  auto offered = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(dialog);
  ASSERT_NE(offered, nullptr);
  frames(30);
  EXPECT_EQ(offered->getId(), AlertId::kQuickChargeGold);
  EXPECT_TRUE(showsText(*offered, "10000金币"));
  EXPECT_EQ(offered->getLeftTitle(), "取   消");
  EXPECT_EQ(offered->getRightTitle(), "立即购买");
  ASSERT_NE(offered->getItemStrip(), nullptr);
  EXPECT_EQ(offered->getDataSource().size(), 1u);
  EXPECT_EQ(offered->getReason(), std::optional<std::string>("快速购买-加金币"));
  EXPECT_EQ(placeholdersIn(*offered), 0);
  const auto shown = stLabels(kLEPayAlertShowed);
  ASSERT_EQ(shown.size(), 1u);
  // Matches a fragment: the reason, then goods 201, then two more fields. What stands before and
  // after it is left open, and the whole label is printed on a mismatch.
  EXPECT_NE(shown[0].find("快速购买-加金币;201;2;2;"), std::string::npos) << shown[0];
}

TEST_F(QuickRechargeTest, ThePurchaseAreaFollowsTheRecordAndTheOnlineParameters) {
  // The room is needed before the table is built, since one expected title contains its name;
  // without the assertion a missing room would be dereferenced there.
  const auto room = gMgr().getRoomManager().getRoomWithRoomId(10302);
  ASSERT_NE(room, nullptr);
  // One string per button states both facts: an empty title means the button must be absent and
  // its title getter must return an empty string too.
  struct Case {
    const char* what;
    Value alertInfo;
    bool buttonMode;
    std::string cancelTitle;
    bool withRoom;
    std::string left;  // empty: no left button
    std::string right;
    bool picker;
    bool closeButton;
    bool keepsRoom;
  };
  // Both titles are given, so this record gets its two buttons although its case turns button mode
  // off. Its needCloseBtn of false also removes the close button.
  const Value titled = Value::map({{"leftBtnTitle", "取消"},
                                   {"rightBtnTitle", "买"},
                                   {"leftBtnType", 1},
                                   {"rightBtnType", 3},
                                   {"needCloseBtn", false}});
  const Case cases[] = {
      {"the record's buttons win over the picker", titled, false, "", false, "取消", "买", false, false, false},
      {"default: one buy button and the close button", Value::map(), true, "", false, "", "购   买", false, true,
       false},
      {"a cancel title: two buttons, no close button", Value::map(), true, "算了", false, "算了", "购   买", false,
       false, false},
      {"no cancel title and a room: go to it", Value::map(), true, "", true, "去" + room->name, "购   买", false, true,
       true},
      {"picker mode", Value::map(), false, "", false, "", "", true, true, false},
  };
  for (const Case& k : cases) {
    // Both parameters are rewritten on each pass, before the dialog is created, so no case
    // inherits the mode or cancel title of the one before it.
    params[std::string(kConfigPayIsUseButtonMode)] = k.buttonMode;
    params[std::string(kConfigPayCancelTitle)] = k.cancelTitle;
    auto dialog = offer(AlertId::kQuickChargeGold, 201, k.alertInfo, k.withRoom ? room : nullptr);
    EXPECT_EQ(dialog->getLeftButton() != nullptr, !k.left.empty()) << k.what;
    EXPECT_EQ(dialog->getLeftTitle(), k.left) << k.what;
    EXPECT_EQ(dialog->getRightButton() != nullptr, !k.right.empty()) << k.what;
    EXPECT_EQ(dialog->getRightTitle(), k.right) << k.what;
    EXPECT_EQ(dialog->getPayTypePicker() != nullptr, k.picker) << k.what;
    EXPECT_EQ(dialog->getFrameNode()->getCloseButton() != nullptr, k.closeButton) << k.what;
    EXPECT_EQ(dialog->getFitRoomData() != nullptr, k.keepsRoom) << k.what;
    // Two buttons stand 248 apart, while a buy button on its own sits at half the dialog's width.
    // The picker case has neither button and skips both checks.
    if (!k.left.empty() && !k.right.empty()) {
      EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX() - dialog->getLeftButton()->getPositionX(), 248.0f);
    } else if (dialog->getRightButton()) {
      EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), QuickRechargeAlertLayer::kWidth / 2.0f) << k.what;
    }
  }
}

TEST_F(QuickRechargeTest, WithoutPayTypesTheContactLineIsTheWayOut) {
  // An empty pay type list and goods with SMS switched off together leave nothing to pay with. The
  // goods must be added before the offer is built, because offer() looks them up by id.
  params[std::string(kConfigPayTypeList)] = "";
  addGoods(Value::map({{"id", 9901},
                       {"name", "测试金币"},
                       {"rmb", 6},
                       {"itemId", 101},
                       {"enableSms", false},
                       {"platform", 3},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 100}})})}}));
  auto dialog = offer(AlertId::kQuickChargeGold, 9901, Value::map());
  ASSERT_NE(dialog->getContactButton(), nullptr);
  EXPECT_EQ(dialog->getRightButton(), nullptr);
  EXPECT_NE(dialog->getFrameNode()->getCloseButton(), nullptr);
  frames(30);
  tapNode(*dialog->getContactButton());
  auto service = top<NormalAlertLayer>(*c);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->getId(), 27);
}

TEST_F(QuickRechargeTest, ButtonsReportTheirTitleThenAskTheTarget) {
  // One tap must lead straight to one pay call below, so the extra confirmation is switched off.
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  auto dialog =
      offer(AlertId::kGoldNotEnough, 201,
            Value::map({{"leftBtnTitle", "取消"}, {"rightBtnTitle", "买"}, {"leftBtnType", 1}, {"rightBtnType", 3}}));
  frames(30);
  // The alert routing buys the goods with the dialog's reason (or cancels) and hides it.
  tapNode(*dialog->getRightButton());
  // The click label has the same shape as the one for showing, with the button's title after the
  // goods id: reason 测试, goods 201, title 买.
  const auto clicks = stLabels(kLEPayAlertButtonClicked);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NE(clicks[0].find(";测试;201;买;2;2;"), std::string::npos) << clicks[0];
  EXPECT_TRUE(dialog->getHiding());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  // The order is looked up by the bridge's answer, which proves that the dialog's reason travelled
  // all the way into the order.
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "测试");
}

TEST_F(QuickRechargeTest, APickInTheInlinePickerPaysAndClosesTheOffer) {
  params[std::string(kConfigPayIsUseButtonMode)] = false;
  auto dialog = offer(AlertId::kQuickChargeGold, 201, Value::map());
  ASSERT_NE(dialog->getPayTypePicker(), nullptr);
  frames(30);
  // Guards the front() below, which would be undefined on an empty list.
  ASSERT_FALSE(dialog->getPayTypePicker()->getPayTypeButtons().empty());
  tapNode(*dialog->getPayTypePicker()->getPayTypeButtons().front());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].payType, PayType::kAlipay);
  EXPECT_TRUE(dialog->getHiding());
  // The list holds a single type, so the first button can only be the one whose pay type was
  // checked above.
  EXPECT_EQ(dialog->getShowPayTypeListOfPicker(), std::vector<std::int64_t>{PayType::kAlipay});
}

TEST_F(QuickRechargeTest, TheStripCarriesTheFirstPurchaseGiftsAndTheirBadges) {
  // 202 gives 25000 gold and the same again on its first purchase.
  auto dialog = offer(AlertId::kQuickChargeGold, 202, Value::map());
  ASSERT_EQ(dialog->getDataSource().size(), 2u);
  EXPECT_TRUE(dialog->getDataSource()[1]->getIsFirstGift());
  frames(5);
  // Cells count from 1 and the data from 0, so cell 2 shows the gift at index 1 and cell 1 the
  // ordinary gold, which must have no badge.
  auto second = dialog->getItemStrip()->getCell(2);
  ASSERT_NE(second, nullptr);
  auto badge = second->getChildByName("stripBadge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(dialog->getItemStrip()->getCell(1)->getChildByName("stripBadge"), nullptr);
  // Gift items of pay-alert type 2 carry "送".
  auto package = offer(AlertId::kQuickChargeGold, 404, Value::map());
  frames(5);
  ASSERT_EQ(package->getDataSource().size(), 3u);
  for (int i = 1; i <= 3; ++i) EXPECT_NE(package->getItemStrip()->getCell(i)->getChildByName("stripBadge"), nullptr);
}

TEST_F(QuickRechargeTest, AVideoThatEndsClosesTheOfferWithoutAnAnswer) {
  MsgListener listener;
  int cancels = 0;
  // A refusal would send this notice, so a count that stays 0 shows that the dialog closed without
  // answering.
  regMsg(
      listener, [&](const MsgEvent&) { ++cancels; }, "didCancelPay");
  auto dialog = offer(AlertId::kQuickChargeGold, 201, Value::map());
  frames(30);
  // Both messages carry the same code and differ only in position: 12 must be ignored and 13 must
  // close the offer.
  sendMsg("e_middle_ad_play_end", Value::map({{"code", 200}, {"positionId", 12}}));
  EXPECT_FALSE(dialog->getHiding());  // another position
  sendMsg("e_middle_ad_play_end", Value::map({{"code", 200}, {"positionId", 13}}));
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_EQ(cancels, 0);
  // Leaving the screen reports how long the offer was open.
  frames(12);
  EXPECT_EQ(stLabels(kLEAlertDuration).size(), 1u);
  EXPECT_FALSE(QuickRechargeAlertLayer::isNoAdId(AlertId::kQuickChargeGold));
  for (int id : {AlertId::kSingleDownRoom, AlertId::kSingleBroke, AlertId::kQuickChargeBean})
    EXPECT_TRUE(QuickRechargeAlertLayer::isNoAdId(id)) << id;
}

// An offer of goods an order just paid for closes without an answer (it was not refused); an
// order of other goods, or one that did not pay, leaves it open.
TEST_F(QuickRechargeTest, APaidOrderOfItsGoodsClosesTheOfferWithoutAnAnswer) {
  struct Case {
    const char* what;
    Value order;
    bool closes;
  };
  // Closing needs a paid status and the offer's own goods id 201 together. The other rows each
  // break one of the two: goods 202, a failed or merely submitted order, or no goods id at all.
  const std::vector<Case> cases = {
      {"paid, these goods", Value::map({{"status", OrderStatus::kPaySucceeded}, {"goodsId", 201}}), true},
      {"paid, other goods", Value::map({{"status", OrderStatus::kPaySucceeded}, {"goodsId", 202}}), false},
      {"failed, these goods", Value::map({{"status", OrderStatus::kPayFailed}, {"goodsId", 201}}), false},
      {"submitted, these goods", Value::map({{"status", OrderStatus::kSubmitOrderSucceeded}, {"goodsId", 201}}), false},
      {"paid, no goods named", Value::map({{"status", OrderStatus::kPaySucceeded}}), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MsgListener listener;
    int cancels = 0;
    regMsg(
        listener, [&](const MsgEvent&) { ++cancels; }, "didCancelPay");
    auto dialog =
        offer(AlertId::kPayAlert, 201, Value::map({{"leftBtnTitle", "取   消"}, {"rightBtnTitle", "立即购买"}}));
    frames(30);
    sendMsg("kDidUpdateOrderResult", Value::map({{"data", k.order}}));
    // The hiding flag turns at once on the message, but the dialog leaves its parent only after
    // the frames that follow, so the two are checked separately.
    EXPECT_EQ(dialog->getHiding(), k.closes);
    EXPECT_EQ(cancels, 0);
    frames(12);
    EXPECT_EQ(dialog->getParent() == nullptr, k.closes);
    // An offer left open would still be listening in the next pass and could react to that pass's
    // order, so it is taken down by hand.
    if (!k.closes) dialog->hide(false);
    frames(3);
  }
}

TEST_F(QuickRechargeTest, TheGiveUpOfferDeclinesItselfAtItsDeadline) {
  const auto room = gMgr().getRoomManager().getRoomWithRoomId(10301);
  ASSERT_NE(room, nullptr);
  MsgListener listener;
  std::vector<Value> cancels;
  regMsg(
      listener, [&](const MsgEvent& e) { cancels.push_back(e.msg); }, "didCancelPay");
  auto dialog = c->getAlertRootLayer()->showSurrenderAlert(room);
  ASSERT_NE(dialog, nullptr);
  // The room decides both the id and the reason, so the expectations branch on isSingle instead of
  // assuming one kind.
  EXPECT_EQ(dialog->getId(), room->isSingle ? AlertId::kSingleXueZhanBroke : AlertId::kXueZhanBroke);
  EXPECT_EQ(std::dynamic_pointer_cast<QuickRechargeAlertLayer>(dialog)->getReason(),
            std::optional<std::string>(room->isSingle ? "单机-认输" : "联机-认输"));
  auto other = probe(*c);
  // The deadline follows the device clock, so the test moves that clock instead of waiting. With a
  // limit of 10 seconds it would stand at 9 here, still open, and at 10 after the next step, which
  // is already enough to decline. The frames after each jump let the dialog notice the new time.
  env_->deviceNow += AlertRootLayer::kSurrenderSeconds - 1;
  frames(70);
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_TRUE(cancels.empty());
  env_->deviceNow += 1;
  frames(70);
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_EQ(other->closes, 1);
  // Declined as its left button would: the cancel notice with the give-up mark.
  ASSERT_FALSE(cancels.empty());
  // The last notice is the one examined, so earlier ones would not disturb the check.
  EXPECT_EQ(cancels.back()["data"]["id"].asInt(), 241);
}

}  // namespace
}  // namespace mj::purchasetest
