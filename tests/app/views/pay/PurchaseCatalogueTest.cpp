// The alert stack's purchase catalogue: which dialog each operation opens and how it fills the
// message of its alert row from the goods.

#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/pay/OrderData.h"
#include "app/models/room/RoomData.h"
#include "app/scenes/root/AlertRootLayer.h"

namespace mj::purchasetest {
namespace {

// Each call of testGoods writes its row under this one id, and addGoods replaces the record
// already there, so a case never sees the goods of the case before it.
constexpr std::int64_t kTestGoods = 90001;

// Dialogs are opened straight on the alert stack of an entered store scene, and the tests judge
// them by their id, their joined text and the goods and reason they hold.
class PurchaseCatalogueTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  AlertRootLayer& stack() { return *c->getAlertRootLayer(); }
  // Gold goods of the test with the message layouts and special text of a case.
  GoodsDataPtr testGoods(std::int64_t payAlertType, std::int64_t paySuccessType, const std::string& special) {
    Value row = Value::map({{"id", kTestGoods},
                            {"name", "测试金币"},
                            {"itemId", 101},
                            {"items", Value::list({Value::map({{"id", 101}, {"count", 500}})})},
                            {"rmb", 6},
                            {"payAlertType", payAlertType},
                            {"paySuccessType", paySuccessType}});
    // An empty special text leaves the key out altogether, so the goods are like a row that has no
    // special description, not one with a blank one.
    if (!special.empty()) row.set("specialDesc", special);
    addGoods(row);
    // The goods are read back through the manager after the row was added, the same way the
    // shipped goods are reached.
    return goods(kTestGoods);
  }
  // Only the two fields the tests need are set: whether the room is a single-player one, and its
  // id.
  static RoomDataPtr room(bool single, std::int64_t id) {
    auto r = std::make_shared<RoomData>();
    r->isSingle = single;
    r->roomId = id;
    return r;
  }
  std::string shownText(const eng::Node& node) {
    // The pieces are joined without a separator because a message may be split over several
    // labels, and an expected phrase can run across such a border.
    std::string all;
    for (const auto& t : textsIn(node)) all += t;
    return all;
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(PurchaseCatalogueTest, TheOfferMessageEndsByItsLayoutAndSpecialText) {
  struct Case {
    std::int64_t payAlertType;
    const char* special;
    const char* shown;     // the end of the message after the goods name
    const char* notShown;  // what must not follow it
  };
  // Layouts 1 and 5 stop at the goods name, 5 even with a special text present. Layout 2 announces
  // the list of items, while 0, 3 and 4 put the special text after the purchase phrase.
  const Case cases[] = {
      {1, "", "测试金币", "购买成功后"},
      {0, "金币立即到账", "测试金币，购买成功后金币立即到账", "获得以下物品"},  // no layout: the first
      {3, "金币立即到账", "测试金币，购买成功后金币立即到账", "获得以下物品"},
      {2, "", "测试金币，购买成功后获得以下物品", ""},
      {4, "金币立即到账", "测试金币，购买成功后金币立即到账", "获得以下物品"},
      {5, "金币立即到账", "测试金币", "购买成功后"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "payAlertType " << k.payAlertType << " special '" << k.special << "'");
    // The success layout is held at 1 for every case, so differences in the message come from
    // payAlertType and the special text.
    auto dialog = stack().showQuickRechargeAlertWithConfigId(AlertId::kGoldNotEnough,
                                                             testGoods(k.payAlertType, 1, k.special), "金币不足");
    ASSERT_NE(dialog, nullptr);
    const std::string text = shownText(*dialog);
    EXPECT_NE(text.find("您的金币不足啦！"), std::string::npos) << text;
    EXPECT_NE(text.find(k.shown), std::string::npos) << text;
    // An empty notShown has to be skipped: searching for an empty string finds it at position 0,
    // and the expectation of npos would fail.
    if (*k.notShown) { EXPECT_EQ(text.find(k.notShown), std::string::npos) << text; }
    EXPECT_EQ(text.find('#'), std::string::npos) << "an unfilled placeholder: " << text;
    // The stack is emptied and given a frame after each case, so a dialog of one layout is not
    // left below the next.
    stack().popAllAlertLayer(false, false);
    frames(1);
  }
}

TEST_F(PurchaseCatalogueTest, ThePaySuccessMessageEndsByItsLayoutAndSpecialText) {
  struct Case {
    std::int64_t paySuccessType;
    const char* special;
    const char* shown;
  };
  // The special text "金币立即到账" with layout 3 or 4 gives "获得测试金币，金币立即到账。", layout 1 ends after the
  // name, and layout 2 closes with a colon that leads to the items.
  const Case cases[] = {
      {1, "", "获得测试金币。"},
      {3, "金币立即到账", "获得测试金币，金币立即到账。"},
      {2, "", "获得测试金币，获得以下物品："},
      {4, "金币立即到账", "获得测试金币，金币立即到账。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "paySuccessType " << k.paySuccessType << " special '" << k.special << "'");
    OrderData order;
    // Here the offer layout is held at 1 and the success layout varies, the reverse of the offer
    // test.
    order.setGoodsData(testGoods(1, k.paySuccessType, k.special));
    auto dialog = stack().showPaySuccessAlert(order);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), AlertId::kPaySuccessAlert);
    const std::string text = shownText(*dialog);
    EXPECT_NE(text.find(k.shown), std::string::npos) << text;
    EXPECT_EQ(text.find('#'), std::string::npos) << "an unfilled placeholder: " << text;
    stack().popAllAlertLayer(false, false);
    frames(1);
  }
  // Goods without goods data open nothing.
  EXPECT_EQ(stack().showPaySuccessAlert(OrderData{}), nullptr);
  // The refused order must not leave a half-built dialog on the stack either, which the cases
  // above have already emptied.
  EXPECT_TRUE(stack().getAlertArr().empty());
}

TEST_F(PurchaseCatalogueTest, TheBuySuccessDialogFollowsTheItemType) {
  struct Case {
    std::int64_t goodsId;
    bool rankmatchButton;
    std::int64_t dialogId;
    const char* rooms;  // the rooms the prop works in, or "" for no line
  };
  // Goods 1012 appear twice with the same item, so the change of dialog can come only from the
  // ranked-match button. Goods 801 have the button shown as well and still get the plain dialog.
  const Case cases[] = {
      {1006, false, AlertId::kDiamondBuySuccessGoSeat, "【初级场，中级场】"},  // double card, type 200
      {1016, false, AlertId::kDiamondBuySuccessGoSeat, "【高级场，精英场】"},  // its package
      {1011, false, AlertId::kDiamondBuySuccessGoSeat, "【大师场，雀神场】"},  // no-loss card, type 201
      {1012, true, AlertId::kDiamondBuySuccessGoUse, ""},                      // trophy card with ranked matches
      {1012, false, AlertId::kDiamondBuySuccess, ""},                          // ... without them
      {801, true, AlertId::kDiamondBuySuccess, ""},                            // anything else
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "goods " << k.goodsId << " ranked matches " << k.rankmatchButton);
    SceneServices s = sceneServices();
    // The flag is copied so the lambda can hold it by value: the scene services keep the lambda
    // after this pass has ended.
    const bool shows = k.rankmatchButton;
    s.showsHomeRankmatchButton = [shows] { return shows; };
    setSceneServices(s);
    auto dialog = stack().showBuySuccessfulAlert(goods(k.goodsId));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), k.dialogId);
    const std::string text = shownText(*dialog);
    // The name is taken from the goods table at run time, so a renamed row does not break the
    // test.
    EXPECT_NE(text.find("恭喜您获得" + goods(k.goodsId)->getName()), std::string::npos) << text;
    // A case with rooms wants both the room list and the phrase after it. A case without them
    // wants that phrase to be absent, so no half-filled line is shown.
    if (*k.rooms) {
      EXPECT_NE(text.find(k.rooms), std::string::npos) << text;
      EXPECT_NE(text.find("打牌可生效"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find("打牌可生效"), std::string::npos) << text;
    }
    EXPECT_EQ(text.find('#'), std::string::npos) << "an unfilled placeholder: " << text;
    stack().popAllAlertLayer(false, false);
    frames(1);
  }
}

TEST_F(PurchaseCatalogueTest, AShortfallOffersTheCurrencyOfTheRoom) {
  struct Case {
    bool single;
    std::int64_t dialogId;
    const char* reason;
  };
  // Both cases use the same room id and the same shortfall. The single flag alone turns the offer
  // from gold to beans, along with its dialog id and reason.
  const Case cases[] = {{false, AlertId::kGoldNotEnough, "金币不足"}, {true, AlertId::kBeanNotEnough, "金豆不足"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.reason);
    auto dialog = stack().showGoldNotenough(room(k.single, 10302), 12000, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), k.dialogId);
    // The dialog is asked through the OfferDialog interface, so the test does not depend on the
    // class the catalogue opens.
    auto* offer = dynamic_cast<OfferDialog*>(dialog.get());
    ASSERT_NE(offer, nullptr);
    // The expected goods come from the manager for the same shortfall of 12000, so the test fixes
    // the rule of choice and not a particular goods id.
    const GoodsDataPtr expected = k.single ? gMgr().getGoodsManager().getGoodsWithDeltaBean(12000)
                                           : gMgr().getGoodsManager().getGoodsWithDeltaGold(12000);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(offer->getGoodsData(), nullptr);
    EXPECT_EQ(offer->getGoodsData()->getId(), expected->getId());
    EXPECT_EQ(offer->getReason(), std::optional<std::string>(k.reason));
    stack().popAllAlertLayer(false, false);
    frames(1);
  }
  // Without a room there is no way to choose the currency, and the result is null with nothing put
  // on the stack.
  EXPECT_EQ(stack().showGoldNotenough(nullptr, 100, nullptr), nullptr);
  EXPECT_TRUE(stack().getAlertArr().empty());
}

TEST_F(PurchaseCatalogueTest, TheDiamondOfferHasADefaultReasonAndBadInputOpensNothing) {
  // The raw pointer stays valid after the returned shared pointer is gone because the alert stack
  // still holds the dialog. It must not be used after the stack is popped.
  auto plain = dynamic_cast<OfferDialog*>(stack().showDiamondNotenoughAlert(50, "").get());
  ASSERT_NE(plain, nullptr);
  // The empty reason passed in is replaced by the default text, while the second call below shows
  // that a given reason is kept as it is.
  EXPECT_EQ(plain->getReason(), std::optional<std::string>("钻石不足"));
  const GoodsDataPtr expected = gMgr().getGoodsManager().getGoodsWithDeltaDiamond(50);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(plain->getGoodsData()->getId(), expected->getId());
  auto named = dynamic_cast<OfferDialog*>(stack().showDiamondNotenoughAlert(50, "兑换道具").get());
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->getReason(), std::optional<std::string>("兑换道具"));
  stack().popAllAlertLayer(false, false);
  frames(1);

  // Each of these calls spoils one argument: no dialog id, no goods, and an id without a row in
  // the alert table.
  EXPECT_EQ(stack().showQuickRechargeAlertWithConfigId(std::nullopt, goods(201), "x"), nullptr);
  EXPECT_EQ(stack().showQuickRechargeAlertWithConfigId(AlertId::kGoldNotEnough, nullptr, "x"), nullptr);
  EXPECT_EQ(stack().showQuickRechargeAlertWithConfigId(999999, goods(201), "x"), nullptr);  // no such row
  EXPECT_TRUE(stack().getAlertArr().empty());
}

TEST_F(PurchaseCatalogueTest, TheBuyFailedDialogNamesTheGoodsOrSaysGoods) {
  auto named = stack().showBuyFailedAlert(goods(801));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->getId(), AlertId::kBuyFailed);
  EXPECT_NE(shownText(*named).find(goods(801)->getName() + "购买失败，请稍后再试。"), std::string::npos);
  // The dialog's context must hold the goods it was opened with, so a later answer can tell what
  // failed to be bought.
  EXPECT_EQ(alertContext(*named).goodsData, goods(801));
  // Missing goods do not stop this dialog, unlike the recharge offer: the general word 商品 takes
  // the place of the name, and the context holds no goods.
  auto anonymous = stack().showBuyFailedAlert(nullptr);
  ASSERT_NE(anonymous, nullptr);
  EXPECT_NE(shownText(*anonymous).find("商品购买失败"), std::string::npos);
  EXPECT_EQ(alertContext(*anonymous).goodsData, nullptr);
}

}  // namespace
}  // namespace mj::purchasetest
