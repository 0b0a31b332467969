// The purchase road's debug panels against the real goods manager, alert stack and purchase
// dialogs: which goods rows the pay-alert panel offers on each kind of build, its stepping, the
// dialog and goods of every situation and outcome button, the fake orders; the goods panel's
// wrapping index, its pick, and the diamond grants it sends to a loopback game server.

#include <gtest/gtest.h>

#include <set>

#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/OrderData.h"
#include "app/models/user/UserManager.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/pay/common/PurchaseAlertLayer.h"
#include "app/views/test/pay/TestPayPanels.h"
#include "engine/nodes/Label.h"

namespace mj::debugtest {
namespace {

// The desktop bridge, answering whether this is an App Store build as the test says.
class StoreKindBridge : public AppMiddleManager {
 public:
  // This single answer is replaced, and everything else stays with the inherited bridge. The flag
  // is set before the bridge is handed over.
  bool app_isAppStore() override { return appStore; }
  bool appStore = false;
};

// Holds the means to run a panel as if on either kind of build, and to look at the stack of
// dialogs above it. The bridge is shared by the whole process, so the fixture keeps the original
// and puts it back.
class PayPanelsTest : public DebugPanelTest {
 protected:
  // The purchase dialogs are registered before any test taps a button, because the panel's buttons
  // open them by their alert ids.
  void SetUp() override {
    DebugPanelTest::SetUp();
    registerPayDialogs();
  }
  void TearDown() override {
    // The original bridge goes back before the base class tears down, and only if a test replaced
    // it. Otherwise previous_ is empty, and setting it would remove the bridge in use.
    if (replaced_) setAppMiddleMgr(std::move(previous_));
    DebugPanelTest::TearDown();
  }
  // May be called several times in one test, and the goods manager is cleared on each call so that
  // the next access builds one under the new bridge.
  void useBridge(bool appStore) {
    auto bridge = std::make_unique<StoreKindBridge>();
    bridge->appStore = appStore;
    auto previous = setAppMiddleMgr(std::move(bridge));
    // Only the first call meets the original bridge. A second call gets back the test's own
    // earlier one, which is dropped here; saving it would lose the original for TearDown.
    if (!replaced_) previous_ = std::move(previous);
    replaced_ = true;
    gMgr().clearManager(ManagerPath::kGoodsManager);
  }
  // The last entry of the alert array is the topmost dialog. The panel is in that array too, so a
  // result equal to the panel means that nothing has opened above it.
  std::shared_ptr<AlertLayerBase> topDialog() const {
    const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : alerts.back();
  }
  // Gives -1 for a null dialog, for one that is no purchase dialog and for one without goods, so a
  // comparison with a real id fails cleanly instead of crashing.
  static std::int64_t goodsIdOf(const std::shared_ptr<AlertLayerBase>& dialog) {
    auto purchase = std::dynamic_pointer_cast<PurchaseAlertLayer>(dialog);
    return purchase && purchase->getGoodsData() ? purchase->getGoodsData()->getId() : -1;
  }
  // Closes every dialog above the panel.
  void closeDialogsAbove(const std::shared_ptr<TestLayerBase>& panel) {
    // The loop relies on hide(false) taking the dialog off the stack at once, as it looks at the
    // last entry again after each call. It ends at the panel, or with an empty stack if the panel
    // is not in it.
    auto& stack = *controller_->getAlertRootLayer();
    while (!stack.getAlertArr().empty() && stack.getAlertArr().back() != panel) stack.getAlertArr().back()->hide(false);
    frames(3);
  }
  std::unique_ptr<AppMiddleMgr> previous_;
  // Kept apart from previous_, because an empty pointer there could also mean that no bridge was
  // set before the test.
  bool replaced_ = false;
};

TEST_F(PayPanelsTest, ThePickerOffersTheRowsOfTheBuildsPlatformInTableOrder) {
  const Value& table = gMgr().getGoodsManager().getGoodsConfig();
  std::set<std::int64_t> platforms;
  for (const Value& row : table.items()) platforms.insert(row["platform"].asInt(0));
  // Platform 3 marks rows sold on both kinds of build. Without such rows, and some for platform 1,
  // the comparison below would leave out part of the rule.
  ASSERT_TRUE(platforms.count(1) && platforms.count(3)) << "the shipped table sells on both kinds of build";
  struct Case {
    bool appStore;
    std::int64_t own;
    std::int64_t other;
  };
  // An App Store build owns platform 2 and any other build platform 1. The bridge is switched
  // before the panel opens, since the panel's rows depend on it.
  for (const Case c : {Case{false, 1, 2}, Case{true, 2, 1}}) {
    SCOPED_TRACE(c.appStore ? "App Store" : "other");
    useBridge(c.appStore);
    std::vector<std::string> expected;
    for (const Value& row : table.items()) {
      const std::int64_t p = row["platform"].asInt(0);
      if (p == c.own || p == 3) expected.push_back(row["id"].toString());
    }
    auto panel = openPanel<TestPayAlertLayer>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> offered;
    for (const Value& row : panel->getRows().items()) {
      EXPECT_NE(row["platform"].asInt(0), c.other);
      offered.push_back(row["id"].toString());
    }
    // Both lists are vectors, so the order of the table counts as well as the choice of rows.
    EXPECT_EQ(offered, expected);
    if (!expected.empty()) {
      EXPECT_EQ(panel->getPicker()->getText(), expected.front()) << "preset with the first row";
      EXPECT_EQ(panel->getPicker()->getLabelString(), panel->getRows()[0]["name"].str());
    }
    // The stack is emptied so that the next round opens a new panel under the other bridge.
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(5);
  }
}

// Unlike the goods panel, this one does not wrap. The walk runs over indexes 0, 0, 1, 2, 1, then
// jumps to the last row, stays there on a further step and goes back one.
TEST_F(PayPanelsTest, StepsStopAtBothEndsOfTheGoodsList) {
  auto panel = openPanel<TestPayAlertLayer>();
  ASSERT_NE(panel, nullptr);
  const Value& rows = panel->getRows();
  ASSERT_GE(rows.size(), 3u);
  // The picker holds its number as text, so the ids are turned into text for the comparison.
  auto idAt = [&](std::size_t i) { return rows[i]["id"].toString(); };
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  tapNode(*buttonTitled(panel, "上一个"));
  EXPECT_EQ(panel->getPicker()->getText(), idAt(0)) << "nothing before the first row";
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  EXPECT_EQ(panel->getPicker()->getText(), idAt(1));
  EXPECT_EQ(panel->getPicker()->getLabelString(), rows[1]["name"].str());
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  EXPECT_EQ(panel->getPicker()->getText(), idAt(2));
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  tapNode(*buttonTitled(panel, "上一个"));
  EXPECT_EQ(panel->getPicker()->getText(), idAt(1));
  // From the last row on, "下一个" does nothing.
  panel->getPicker()->updateNameWithId(rows[rows.size() - 1]["id"]);
  ASSERT_NE(buttonTitled(panel, "下一个"), nullptr);
  tapNode(*buttonTitled(panel, "下一个"));
  EXPECT_EQ(panel->getPicker()->getText(), idAt(rows.size() - 1));
  ASSERT_NE(buttonTitled(panel, "上一个"), nullptr);
  tapNode(*buttonTitled(panel, "上一个"));
  // One step back reaches the row before the last, so the press beyond the end was not counted
  // silently.
  EXPECT_EQ(panel->getPicker()->getText(), idAt(rows.size() - 2));
}

TEST_F(PayPanelsTest, EverySituationOpensItsOfferWithThePickedGoodsElseTheCurrencysOffer) {
  GoodsManager& goods = gMgr().getGoodsManager();
  // An amount of 0 asks for the goods the manager offers when nothing particular is missing. These
  // three are the expected fallbacks, one for each currency.
  const auto gold = goods.getGoodsWithDeltaGold(0);
  const auto diamond = goods.getGoodsWithDeltaDiamond(0);
  const auto bean = goods.getGoodsWithDeltaBean(0);
  ASSERT_TRUE(gold && diamond && bean);
  // If gold and bean led to the same goods, a button that used the wrong currency would pass
  // unnoticed.
  ASSERT_NE(gold->getId(), bean->getId());
  auto panel = openPanel<TestPayAlertLayer>();
  ASSERT_NE(panel, nullptr);
  using C = TestPayAlertLayer::Currency;
  struct Case {
    const char* title;
    int alertId;
    C currency;
  };
  const Case cases[] = {
      {"金币不足", AlertId::kGoldNotEnough, C::kGold},
      {"金豆不足", AlertId::kBeanNotEnough, C::kBean},
      {"联机破产", AlertId::kOnlineBroke, C::kGold},
      {"单机破产", AlertId::kSingleBroke, C::kBean},
      {"联机降场", AlertId::kOnlineDownRoom, C::kGold},
      {"单机降场", AlertId::kSingleDownRoom, C::kBean},
      {"血战认输", AlertId::kXueZhanBroke, C::kGold},
      {"购买金币", AlertId::kQuickChargeGold, C::kGold},
      {"购买钻石", AlertId::kQuickChargeDiamond, C::kDiamond},
      {"购买金豆", AlertId::kQuickChargeBean, C::kBean},
      {"商城购买", AlertId::kPayAlert, C::kGold},
  };
  // A goods the manager sells, picked in the picker.
  const std::int64_t picked = goods.getGoodsDataDict().rbegin()->first;
  // Every button is pressed twice: with a number the manager does not know, which must lead to the
  // currency's offer, and with a known goods, which must win over the currency.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto expected = c.currency == C::kGold ? gold : c.currency == C::kBean ? bean : diamond;
    retype(*panel->getPicker()->getInputNode()->getInput(), "99999");  // no goods of the manager
    ASSERT_NE(buttonTitled(panel, c.title), nullptr);
    tapNode(*buttonTitled(panel, c.title));
    auto dialog = topDialog();
    // Had nothing opened, the topmost entry would be the panel itself. The test stops here before
    // it reads purchase data from it.
    ASSERT_NE(dialog, panel) << "a dialog opened";
    EXPECT_EQ(dialog->getId(), std::optional<std::int64_t>(c.alertId));
    EXPECT_EQ(goodsIdOf(dialog), expected->getId());
    EXPECT_EQ(dialog->getTarget(), panel) << "the panel is the dialog's target";
    auto purchase = std::dynamic_pointer_cast<PurchaseAlertLayer>(dialog);
    ASSERT_NE(purchase, nullptr);
    // The button's title is passed on as the reason of the purchase.
    EXPECT_EQ(purchase->getReason(), std::optional<std::string>(c.title));
    // Closed before the next press, so that the topmost dialog then belongs to that press and the
    // panel's buttons are uncovered.
    closeDialogsAbove(panel);

    retype(*panel->getPicker()->getInputNode()->getInput(), std::to_string(picked));
    ASSERT_NE(buttonTitled(panel, c.title), nullptr);
    tapNode(*buttonTitled(panel, c.title));
    EXPECT_EQ(goodsIdOf(topDialog()), picked);
    closeDialogsAbove(panel);
  }
}

TEST_F(PayPanelsTest, OutcomeButtonsShowThePickedGoodsElseGoods12ElseNothing) {
  GoodsManager& goods = gMgr().getGoodsManager();
  const char* outcomes[] = {"购买成功", "购买失败", "支付成功", "支付失败"};
  auto panel = openPanel<TestPayAlertLayer>();
  ASSERT_NE(panel, nullptr);
  auto opens = [&](const char* title, const GoodsDataPtr& shown) {
    SCOPED_TRACE(title);
    // The stack's size is taken before the tap, so a dialog left over from an earlier press cannot
    // pass for a new one.
    const std::size_t before = controller_->getAlertRootLayer()->getAlertArr().size();
    ASSERT_NE(buttonTitled(panel, title), nullptr);
    tapNode(*buttonTitled(panel, title));
    ASSERT_GT(controller_->getAlertRootLayer()->getAlertArr().size(), before) << "a dialog opened";
    auto dialog = topDialog();
    EXPECT_EQ(dialog->getTarget(), panel);
    // The goods' name may be part of a longer sentence or stand in any label, so the texts are
    // joined and searched instead of being compared one by one.
    std::string texts;
    for (const std::string& text : labelTexts(dialog)) texts += text;
    EXPECT_NE(texts.find(shown->getName()), std::string::npos) << texts;
    closeDialogsAbove(panel);
  };
  // The picked goods.
  const GoodsDataPtr picked = goods.getGoodsWithId(201);
  ASSERT_NE(picked, nullptr);
  retype(*panel->getPicker()->getInputNode()->getInput(), "201");
  for (const char* title : outcomes) opens(title, picked);

  // No known goods picked and no goods 12 in this build: nothing opens.
  ASSERT_EQ(goods.getGoodsWithId(TestPayAlertLayer::kOutcomeGoodsId), nullptr);
  // A text that is no number counts as no pick, just like an unknown id.
  retype(*panel->getPicker()->getInputNode()->getInput(), "abc");
  for (const char* title : {"购买成功", "购买失败", "支付成功", "支付失败", "破产礼包"}) {
    SCOPED_TRACE(title);
    ASSERT_NE(buttonTitled(panel, title), nullptr);
    tapNode(*buttonTitled(panel, title));
    EXPECT_EQ(topDialog(), panel);
  }
  // With a goods 12 sold, that one is shown.
  auto dict = goods.getGoodsDataDict();
  auto twelve = GoodsData::make(Value::map({{"id", 12},
                                            {"name", "十二号商品"},
                                            {"itemId", 101},
                                            {"rmb", 6},
                                            {"items", Value::list({Value::map({{"id", 101}, {"count", 500}})})}}));
  // dict is a copy of the manager's table, so the new goods is not sold until setGoodsDataDict
  // hands the table back.
  dict[12] = twelve;
  goods.setGoodsDataDict(std::move(dict));
  // The picker still holds abc, so these presses take the fallback, which now finds goods 12.
  for (const char* title : outcomes) opens(title, twelve);

  // The broke package opens its own goods' offer.
  ASSERT_NE(buttonTitled(panel, "破产礼包"), nullptr);
  tapNode(*buttonTitled(panel, "破产礼包"));
  auto broke = topDialog();
  ASSERT_NE(broke, panel);
  // The same button opened nothing a moment ago, before goods 12 was added to the table.
  EXPECT_EQ(broke->getId(), std::optional<std::int64_t>(AlertId::kBrokePackage));
  EXPECT_EQ(broke->getTarget(), panel);
  closeDialogsAbove(panel);
  // "7天" and "5天" open nothing.
  for (const char* title : {"7天", "5天"}) {
    ASSERT_NE(buttonTitled(panel, title), nullptr);
    tapNode(*buttonTitled(panel, title));
    EXPECT_EQ(topDialog(), panel);
  }
}

TEST_F(PayPanelsTest, TheFakeOrdersSplitTheFirstGiftsFromACopyAndDrawFreshIds) {
  // Goods whose items hold a first-purchase gift.
  auto goods =
      GoodsData::make(Value::map({{"id", 777},
                                  {"name", "测试"},
                                  {"rmb", 6},
                                  {"items", Value::list({Value::map({{"id", 101}, {"count", 1000}}),
                                                         Value::map({{"id", 201}, {"count", 5}, {"isFirstGift", true}}),
                                                         Value::map({{"id", 901}, {"count", 300}})})}}));
  // Kept for the check at the end that building an order leaves the goods' own list as it was.
  const Value itemsBefore = goods->getItems();
  // The paid order moves the gift of item 201 out of the items into the first-purchase list. The
  // failed order keeps all three items together and gets a fixed 25000 of item 101 as its
  // first-purchase list.
  auto paid = TestPayAlertLayer::paidOrder(goods);
  auto failed = TestPayAlertLayer::failedOrder(goods);
  // Both orders carry this same row as their VIP items, whatever goods they were made from.
  const Value gold = Value::list({Value::map({{"id", 101}, {"count", 25000}})});
  struct Case {
    const char* name;
    std::shared_ptr<OrderData> order;
    Value items;
    Value firstItems;
  };
  const Case cases[] = {
      {"paid", paid,
       Value::list({Value::map({{"id", 101}, {"count", 1000}}), Value::map({{"id", 901}, {"count", 300}})}),
       Value::list({Value::map({{"id", 201}, {"count", 5}, {"isFirstGift", true}})})},
      // The award marks every row of its first-purchase list as such.
      {"failed", failed, itemsBefore,
       Value::list({Value::map({{"id", 101}, {"count", 25000}, {"isFirstGift", true}})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.order, nullptr);
    EXPECT_EQ(c.order->getStatus(), 0);
    EXPECT_EQ(c.order->getErrorMsg(), "失败Test");
    EXPECT_EQ(c.order->getReason(), "测试支付");
    EXPECT_EQ(c.order->getPayType(), 3);
    EXPECT_DOUBLE_EQ(c.order->getPrice(), goods->getRmb());
    // The order refers to the very same goods object, which is why splitting the gifts has to work
    // on a copy of the list.
    EXPECT_EQ(c.order->getGoodsData(), goods);
    const Value award = c.order->getAwardData()->getProperties({"items", "vipItems", "firstItems"});
    EXPECT_EQ(award["items"], c.items) << award["items"].toJson();
    EXPECT_EQ(award["firstItems"], c.firstItems) << award["firstItems"].toJson();
    EXPECT_EQ(award["vipItems"], gold) << award["vipItems"].toJson();
    // The order id is text, so it is read as a number first. A text that is no number gives an
    // empty result and stops the test before the range check.
    const auto id = Value(c.order->getOrderId()).toNumber();
    ASSERT_TRUE(id);
    EXPECT_GE(*id, 1);
    EXPECT_LE(*id, 1000000);
  }
  EXPECT_EQ(goods->getItems(), itemsBefore) << "the goods' own list is unchanged";
  // Ids are drawn afresh for every order.
  std::set<std::string> ids;
  for (int i = 0; i < 20; ++i) ids.insert(TestPayAlertLayer::paidOrder(goods)->getOrderId());
  // A set drops repeated ids. Twenty draws from a range of a million hardly ever repeat, and the
  // limit still lets four repeats pass, while a fixed id would leave a single entry.
  EXPECT_GT(ids.size(), 15u);
}

TEST_F(PayPanelsTest, ClearingTheDefaultPayTypeStoresZero) {
  // A pay type other than 0 is stored first, so the 0 read at the end must come from the button.
  // The key is set to 0 and not removed.
  setValue(kDefaultPayType, 4);
  auto panel = openPanel<TestPayAlertLayer>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(buttonTitled(panel, "抹默支付"), nullptr);
  tapNode(*buttonTitled(panel, "抹默支付"));
  EXPECT_EQ(getValue(kDefaultPayType), Value(0));
}

TEST_F(PayPanelsTest, TheGoodsPanelWrapsBothWaysAndFollowsAPick) {
  auto panel = openPanel<TestPayLayer>();
  ASSERT_NE(panel, nullptr);
  const auto& all = panel->getGoods();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all.size(), gMgr().getGoodsManager().getGoodsDataDict().size());
  // Ids rise strictly, so the list is sorted by id and holds no goods twice.
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1]->getId(), all[i]->getId());
  // The label and the picker are checked together, since a step has to update both.
  auto shows = [&](std::size_t at) {
    const auto& g = all[at];
    EXPECT_EQ(panel->getNameLabel()->getString(), g->getName() + "_" + std::to_string(g->getId()));
    EXPECT_EQ(panel->getPicker()->getText(), std::to_string(g->getId()));
  };
  shows(0);
  ASSERT_NE(buttonTitled(panel, "上一个商品"), nullptr);
  tapNode(*buttonTitled(panel, "上一个商品"));
  shows(all.size() - 1);
  ASSERT_NE(buttonTitled(panel, "下一个商品"), nullptr);
  tapNode(*buttonTitled(panel, "下一个商品"));
  shows(0);
  // Many steps back past the first goods still land where the count says.
  const std::size_t back = 2 * all.size() + 1;
  // From index 1, 2n + 1 steps back lead to -2n. With three goods that is 7 steps to -6, and (-6 -
  // 1) mod 3 = 2, the last goods.
  for (std::size_t i = 0; i < back; ++i) panel->previousOnClicked();
  // The index itself is not wrapped and runs on below zero. The count is cast to a signed type,
  // because an unsigned subtraction would give a huge positive number.
  EXPECT_EQ(panel->getIndex(), 1 - static_cast<std::int64_t>(back));
  shows(all.size() - 1);
  // n + 1 steps forward take -2n to 1 - n. With three goods that is -6 + 4 = -2, and -3 mod 3 = 0,
  // the first goods.
  for (std::size_t i = 0; i < all.size() + 1; ++i) panel->nextOnClicked();
  shows(0);
  // A pick shows that goods and steps on from it.
  retype(*panel->getPicker()->getInputNode()->getInput(), std::to_string(all[2]->getId()));
  // The index counts from 1, so the goods at all[2] sets it to 3.
  EXPECT_EQ(panel->getIndex(), 3);
  shows(2);
  ASSERT_NE(buttonTitled(panel, "下一个商品"), nullptr);
  tapNode(*buttonTitled(panel, "下一个商品"));
  // With exactly three goods the step from the third wraps to the first, which the modulo covers.
  shows(3 % all.size());
}

TEST_F(PayPanelsTest, DiamondGrantsSendTheTypedAmountOrTheWholeBalanceAndNothingElse) {
  connectGameServer();
  auto panel = openPanel<TestPayLayer>();
  ASSERT_NE(panel, nullptr);
  struct Case {
    std::string typed;
    std::optional<std::int64_t> sent;
  };
  // Zero, a text that is no number and an empty field send nothing. A negative amount is sent as
  // typed and takes diamonds away.
  const Case cases[] = {{"0", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"-500", -500}, {"300", 300}};
  // The number of grant requests the server should have had so far. It rises only with the cases
  // that send one, so a request too many shows up in the next case that expects none.
  std::size_t grants = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    retype(*panel->getAmountInput()->getInput(), c.typed);
    ASSERT_NE(buttonTitled(panel, "补充钻石"), nullptr);
    tapNode(*buttonTitled(panel, "补充钻石"));
    if (c.sent) {
      ++grants;
      ASSERT_TRUE(received(std::string(REQUEST_BAG_ADD_ITEMS), grants));
      const Value body = lastReceived(std::string(REQUEST_BAG_ADD_ITEMS));
      EXPECT_EQ(body["uid"], Value(kUidValue));
      EXPECT_EQ(body["items"], Value::list({Value::map({{"id", 201}, {"count", *c.sent}})}));
    } else {
      // A request sent by mistake needs some frames to reach the server, so the count is read
      // after a short wait.
      frames(5);
      EXPECT_EQ(gameServer_->count(std::string(REQUEST_BAG_ADD_ITEMS)), grants);
    }
  }
  // No diamonds: nothing to clear; a balance is taken away whole.
  for (const std::optional<std::int64_t> balance : {std::optional<std::int64_t>(), std::optional<std::int64_t>(0)}) {
    // An unknown balance and a balance of 0 are treated alike: neither sends a request.
    gMgr().getUserManager().setDiamond(balance);
    ASSERT_NE(buttonTitled(panel, "清空钻石"), nullptr);
    tapNode(*buttonTitled(panel, "清空钻石"));
    frames(5);
    EXPECT_EQ(gameServer_->count(std::string(REQUEST_BAG_ADD_ITEMS)), grants);
  }
  gMgr().getUserManager().setDiamond(700);
  ASSERT_NE(buttonTitled(panel, "清空钻石"), nullptr);
  tapNode(*buttonTitled(panel, "清空钻石"));
  // Clearing is a grant of the negative balance, 700 giving -700. The typed cases sent two
  // requests, so this is the third.
  ASSERT_TRUE(received(std::string(REQUEST_BAG_ADD_ITEMS), grants + 1));
  EXPECT_EQ(lastReceived(std::string(REQUEST_BAG_ADD_ITEMS))["items"],
            Value::list({Value::map({{"id", 201}, {"count", -700}})}));
  // The answer of a grant is toasted with its code and the bag asked for again.
  const std::size_t bagReads = gameServer_->count(std::string(REQUEST_BAG_INFO));
  // The answer is delivered inside the app with a code of refusal, which shows that the bag is
  // read again whatever the code says.
  sendMsg("responseAddItems", Value::map({{"code", 403}}));
  EXPECT_TRUE(toasted("增减物品 Code=403"));
  ASSERT_TRUE(received(std::string(REQUEST_BAG_INFO), bagReads + 1));
}

}  // namespace
}  // namespace mj::debugtest
