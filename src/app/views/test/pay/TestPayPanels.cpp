/*
 * Two debug panels for payment work. One opens recharge, purchase and payment-result dialogs for
 * the goods in its picker, building orders locally where a dialog needs one. The other walks the
 * goods in id order, buys the shown one through the current controller, and sends diamond changes
 * to the bag manager. In the second panel a 1-based position is the shared state: the buttons and
 * the picker change it, and the name label and picker text are redrawn from it. That panel listens
 * for item answers only between the end of its enter transition and the start of its exit
 * transition.
 */
#include "app/views/test/pay/TestPayPanels.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/OrderData.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

constexpr std::int64_t kGoldId = 101;
constexpr std::int64_t kFakeOrderPayType = 3;
constexpr std::int64_t kFakeOrderGold = 25000;
constexpr std::int64_t kFakeOrderIdMax = 1000000;

// The gap after each button of a row.
constexpr float kRowGap = 50.0f;

// A row's button, named by its title.
std::shared_ptr<RZButton> namedButton(const char* title) {
  auto button = TestLayerBase::newButton(title, 30.0f);
  button->setName(title);
  return button;
}

// The goods picker of a panel: the rows to pick from, the text it starts with.
std::shared_ptr<TestPickerNode> goodsPicker(Value rows, std::string first, std::weak_ptr<ViewTarget> target) {
  TestPickerParams params;
  params.title = "商品";
  params.inputWidth = 70.0f;
  params.defaultText = std::move(first);
  // The panel is passed as a weak pointer because it holds the picker itself; a strong one could
  // keep both alive in a cycle.
  params.target = std::move(target);
  params.dataSource = std::move(rows);
  auto picker = TestPickerNode::create(std::move(params));
  picker->setName("goodsPicker");
  return picker;
}

// Gives 0 when the store has no usable number under the key.
std::int64_t storedUid() { return getValue(kUid).asInt(0); }

// Null when no controller is current, so callers test the result before opening a dialog.
std::shared_ptr<AlertRootLayer> alertStack() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

// A single gold row, used as the VIP gift of a fake order and also as the first-purchase gift of a
// failed one.
Value goldRows() { return Value::list({Value::map({{"id", kGoldId}, {"count", kFakeOrderGold}})}); }

// An order of the goods as a finished payment reports it, with a fresh order id.
std::shared_ptr<OrderData> fakeOrder(const GoodsDataPtr& goods, Value items, Value firstItems) {
  // The id is drawn at random and nothing checks for repeats, so two fake orders can carry the
  // same one.
  const std::int64_t orderId = excel::uniformInt(1, kFakeOrderIdMax, globalRandom());
  // Paid and failed orders get the same status and error text; the caller picks the outcome by the
  // alert it opens. Without goods the price is 0.
  auto order = OrderData::make(Value::map({{"status", 0},
                                           {"orderId", std::to_string(orderId)},
                                           {"errMsg", "失败Test"},
                                           {"reason", "测试支付"},
                                           {"payType", kFakeOrderPayType},
                                           {"price", goods ? goods->getRmb() : 0.0},
                                           {"items", std::move(items)},
                                           {"firstItems", std::move(firstItems)},
                                           {"vipItems", goldRows()}}));
  order->setGoodsData(goods);
  return order;
}

}  // namespace

// ---- pay alerts

const std::vector<TestPayAlertLayer::Situation>& TestPayAlertLayer::situations() {
  // The position in this table sets both the button's place and the index its click handler looks
  // up. The currency matters only when the picker gives no goods.
  static const std::vector<Situation> kSituations = {
      {"金币不足", AlertId::kGoldNotEnough, Currency::kGold},
      {"金豆不足", AlertId::kBeanNotEnough, Currency::kBean},
      {"联机破产", AlertId::kOnlineBroke, Currency::kGold},
      {"单机破产", AlertId::kSingleBroke, Currency::kBean},
      {"联机降场", AlertId::kOnlineDownRoom, Currency::kGold},
      {"单机降场", AlertId::kSingleDownRoom, Currency::kBean},
      {"血战认输", AlertId::kXueZhanBroke, Currency::kGold},
      {"购买金币", AlertId::kQuickChargeGold, Currency::kGold},
      {"购买钻石", AlertId::kQuickChargeDiamond, Currency::kDiamond},
      {"购买金豆", AlertId::kQuickChargeBean, Currency::kBean},
      {"商城购买", AlertId::kPayAlert, Currency::kGold},
  };
  return kSituations;
}

Value TestPayAlertLayer::goodsRows() {
  const bool appStore = gAppMiddleMgr().app_isAppStore();
  // A row is kept when its platform is the build's own number or 3. On an App Store build that
  // keeps 2 and 3 and drops 1; elsewhere 1 and 3 stay and 2 goes. A row without a platform reads
  // as 0 and is dropped.
  const std::int64_t own = appStore ? 2 : 1;
  Value rows = Value::list();
  for (const Value& row : gMgr().getGoodsManager().getGoodsConfig().items()) {
    const std::int64_t platform = row["platform"].asInt(0);
    if (platform == own || platform == 3) rows.push(row);
  }
  return rows;
}

void TestPayAlertLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestPayAlertLayer>();
  // Must be filled before the picker is made, since the starting text is the id of the first row,
  // or empty when there is none.
  rows_ = goodsRows();

  float y = screen.height - kTitleBand - 60.0f;
  const std::string first = rows_.empty() ? std::string() : TestPickerNode::getDataId(rows_[0]).toString();
  picker_ = place(goodsPicker(rows_, first, self), 40.0f, y - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});

  // The returned x is where the next button goes, so the two buttons below continue the same row.
  float x = placeButtonRow(self,
                           {{"上一个", &TestPayAlertLayer::previousOnClicked},
                            {"下一个", &TestPayAlertLayer::nextOnClicked},
                            {"抹默支付", &TestPayAlertLayer::clearDefaultPayOnClicked}},
                           340.0f, y, kRowGap, namedButton);
  // Shown for the layout of the offers with a time limit; they do nothing.
  for (const char* title : {"7天", "5天"}) {
    auto button = place(namedButton(title), x, y);
    x += button->getContentSize().width + kRowGap;
  }

  // The situations, six to a line.
  const std::weak_ptr<TestPayAlertLayer> weak = self;
  const auto& all = situations();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // For example i = 7 gives column 1 on the second line: x = 40 + 175 = 215, and y is 70 lower
    // than the first line.
    const float bx = 40.0f + static_cast<float>(i % 6) * 175.0f;
    const float by = screen.height - kTitleBand - 170.0f - static_cast<float>(i / 6) * 70.0f;
    auto button = place(newButton(all[i].title, 30.0f, kTestWhite), bx, by);
    button->setName(all[i].title);
    // The handler holds the panel weakly, so a button cannot keep its own panel alive. It captures
    // only the index, which stays valid because the table is static.
    button->setClickedListener([weak, i](RZButton&) {
      if (auto panel = weak.lock()) panel->showSituation(situations()[i]);
    });
  }

  using Outcome = std::shared_ptr<AlertLayerBase> (TestPayAlertLayer::*)();
  const std::pair<const char*, Outcome> outcomes[] = {{"购买成功", &TestPayAlertLayer::buySuccessOnClicked},
                                                      {"购买失败", &TestPayAlertLayer::buyFailedOnClicked},
                                                      {"支付成功", &TestPayAlertLayer::paySuccessOnClicked},
                                                      {"支付失败", &TestPayAlertLayer::payFailedOnClicked},
                                                      {"破产礼包", &TestPayAlertLayer::brokePackageOnClicked}};
  x = 40.0f;
  for (const auto& [title, handler] : outcomes) {
    auto button = place(newButton(title, 30.0f, {255, 200, 0}), x, screen.height - kTitleBand - 340.0f);
    button->setName(title);
    // The capture handler = handler makes a copy, because a structured binding could not be
    // captured by name before C++20.
    button->setClickedListener([weak, handler = handler](RZButton&) {
      if (auto panel = weak.lock()) ((*panel).*handler)();
    });
    x += 175.0f;
  }
}

// Reads the picker's text at the moment of the click. Text that is not a number gives null, which
// lets callers choose their own fallback.
GoodsDataPtr TestPayAlertLayer::pickedGoods() const {
  const auto id = Value(picker_ ? picker_->getText() : std::string()).toNumber();
  if (!id) return nullptr;
  return gMgr().getGoodsManager().getGoodsWithId(static_cast<std::int64_t>(*id));
}

// The picked goods wins, then the fixed default. The result can still be null if the default is
// not found, so the outcome handlers check it.
GoodsDataPtr TestPayAlertLayer::outcomeGoods() const {
  if (auto goods = pickedGoods()) return goods;
  return gMgr().getGoodsManager().getGoodsWithId(kOutcomeGoodsId);
}

// Makes this panel the dialog's target and hands the dialog back. Null passes through, so the
// result of an alert call can be wrapped directly.
std::shared_ptr<AlertLayerBase> TestPayAlertLayer::adopt(std::shared_ptr<AlertLayerBase> dialog) {
  if (dialog) dialog->setTarget(selfAs<TestPayAlertLayer>());
  return dialog;
}

std::shared_ptr<AlertLayerBase> TestPayAlertLayer::showSituation(const Situation& situation) {
  auto alerts = alertStack();
  if (!alerts) return nullptr;
  GoodsDataPtr goods = pickedGoods();
  if (!goods) {
    GoodsManager& manager = gMgr().getGoodsManager();
    // With no usable pick, the situation's currency selects the lookup: 金豆不足 asks for a bean goods
    // with a delta of 0. The result goes to the alert even when it is null.
    switch (situation.currency) {
      case Currency::kGold: goods = manager.getGoodsWithDeltaGold(0); break;
      case Currency::kDiamond: goods = manager.getGoodsWithDeltaDiamond(0); break;
      case Currency::kBean: goods = manager.getGoodsWithDeltaBean(0); break;
    }
  }
  return adopt(alerts->showQuickRechargeAlertWithConfigId(situation.alertId, goods, situation.title));
}

std::shared_ptr<AlertLayerBase> TestPayAlertLayer::buySuccessOnClicked() {
  auto alerts = alertStack();
  const GoodsDataPtr goods = outcomeGoods();
  if (!alerts || !goods) return nullptr;
  return adopt(alerts->showBuySuccessfulAlert(goods));
}

std::shared_ptr<AlertLayerBase> TestPayAlertLayer::buyFailedOnClicked() {
  auto alerts = alertStack();
  const GoodsDataPtr goods = outcomeGoods();
  if (!alerts || !goods) return nullptr;
  return adopt(alerts->showBuyFailedAlert(goods));
}

std::shared_ptr<OrderData> TestPayAlertLayer::paidOrder(const GoodsDataPtr& goods) {
  // The first-purchase gifts are taken out of a copy: the goods keeps its own list.
  Value items = Value::list();
  Value firstItems = Value::list();
  if (goods) {
    // Each row lands in exactly one list: a row with a truthy isFirstGift goes to the
    // first-purchase gifts, the others to the items, both in their original order.
    for (const Value& row : goods->getItems().items()) { (row["isFirstGift"].truthy() ? firstItems : items).push(row); }
  }
  return fakeOrder(goods, std::move(items), std::move(firstItems));
}

// Unlike paidOrder, the goods' rows are not split: first-gift rows stay among the items, and the
// made-up gold row fills the first-purchase gifts.
std::shared_ptr<OrderData> TestPayAlertLayer::failedOrder(const GoodsDataPtr& goods) {
  return fakeOrder(goods, goods ? goods->getItems() : Value::list(), goldRows());
}

std::shared_ptr<AlertLayerBase> TestPayAlertLayer::paySuccessOnClicked() {
  auto alerts = alertStack();
  const GoodsDataPtr goods = outcomeGoods();
  if (!alerts || !goods) return nullptr;
  // The temporary pointer keeps the order alive until this statement ends, so through the whole
  // alert call.
  return adopt(alerts->showPaySuccessAlert(*paidOrder(goods)));
}

std::shared_ptr<AlertLayerBase> TestPayAlertLayer::payFailedOnClicked() {
  auto alerts = alertStack();
  const GoodsDataPtr goods = outcomeGoods();
  if (!alerts || !goods) return nullptr;
  return adopt(alerts->showPayFailedAlert(*failedOrder(goods)));
}

std::shared_ptr<AlertLayerBase> TestPayAlertLayer::brokePackageOnClicked() {
  auto alerts = alertStack();
  // The goods only decides whether anything opens; it is not handed to the alert.
  if (!alerts || !outcomeGoods()) return nullptr;
  return adopt(alerts->showBrokePackageAlert(std::nullopt, false));
}

void TestPayAlertLayer::previousOnClicked() {
  if (rows_.empty()) return;
  const auto current = picker_->getId().toNumber();
  const auto first = TestPickerNode::getDataId(rows_[0]).toNumber();
  // Stops at the first id instead of wrapping. With rows 10, 20, 30, a current 20 goes to 10 and a
  // current 10 stays.
  if (!current || !first || *current <= *first) return;
  const std::string text = picker_->getId().toString();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Ids are compared as text, so a number in the config matches the same number typed into the
    // picker.
    if (TestPickerNode::getDataId(rows_[i]).toString() == text) {
      if (i > 0) picker_->resetData(TestPickerNode::getDataId(rows_[i - 1]));
      return;
    }
  }
  // Reached when the id is above the first one but not in the list: with rows 10, 20, 30, a typed
  // 25 goes to 30.
  picker_->resetData(TestPickerNode::getDataId(rows_[rows_.size() - 1]));
}

void TestPayAlertLayer::nextOnClicked() {
  if (rows_.empty()) return;
  const auto current = picker_->getId().toNumber();
  const auto last = TestPickerNode::getDataId(rows_[rows_.size() - 1]).toNumber();
  // Stops at the last id instead of wrapping. An id that is smaller but not in the list, such as
  // 25 among 10, 20, 30, matches nothing below and stays as it is.
  if (!current || !last || *current >= *last) return;
  print_app("下一个");
  const std::string text = picker_->getId().toString();
  // The bound i + 1 keeps the following row in range.
  for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
    if (TestPickerNode::getDataId(rows_[i]).toString() == text) {
      picker_->resetData(TestPickerNode::getDataId(rows_[i + 1]));
      return;
    }
  }
}

void TestPayAlertLayer::clearDefaultPayOnClicked() {
  // 0 lets the pay feature fall back to the online parameters' default pay type.
  setValue(kDefaultPayType, 0);
}

// ---- goods

void TestPayLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestPayLayer>();
  for (const auto& [id, goods] : gMgr().getGoodsManager().getGoodsDataDict()) {
    if (goods) goods_.push_back(goods);
  }
  // Sorting makes the previous and next buttons step by id whatever order the dictionary has. The
  // picker rows are built from the sorted list, so both agree.
  std::stable_sort(goods_.begin(), goods_.end(),
                   [](const GoodsDataPtr& a, const GoodsDataPtr& b) { return a->getId() < b->getId(); });
  Value rows = Value::list();
  for (const auto& goods : goods_) rows.push(Value::map({{"id", goods->getId()}, {"name", goods->getName()}}));

  float y = screen.height - kTitleBand - 60.0f;
  name_ = place(newLabel("", 24.0f, kTestWhite), 40.0f, y);
  name_->setName("goodsName");

  y -= 90.0f;
  picker_ = place(goodsPicker(std::move(rows), {}, self), 40.0f, y - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});

  placeButtonRow(self,
                 {{"上一个商品", &TestPayLayer::previousOnClicked},
                  {"下一个商品", &TestPayLayer::nextOnClicked},
                  {"购买", &TestPayLayer::buyOnClicked}},
                 340.0f, y, kRowGap, namedButton);

  y -= 100.0f;
  amount_ = place(newInput("补充钻石数量", 150.0f, "10000"), 40.0f, y - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});
  amount_->setName("diamondAmount");
  placeButtonRow(self,
                 {{"补充钻石", &TestPayLayer::addDiamondOnClicked}, {"清空钻石", &TestPayLayer::clearDiamondOnClicked}},
                 420.0f, y, kRowGap, namedButton);
  // Comes last because it writes to both the name label and the picker, which must exist by then.
  showGoods();
}

void TestPayLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // The callback captures a bare this, so it must be removed before the panel goes away;
  // onExitTransitionStart does that.
  regMsg(
      *this, [this](const MsgEvent& event) { handleAddItems(event); }, "responseAddItems");
}

void TestPayLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

GoodsDataPtr TestPayLayer::shownGoods() const {
  if (goods_.empty()) return nullptr;
  const auto count = static_cast<std::int64_t>(goods_.size());
  // The position is 1-based and may run past either end. With 5 goods, 0 gives (-1 % 5 + 5) % 5 =
  // 4, the last one, and 6 gives 0, the first. Adding count is needed because % keeps the negative
  // sign. The empty check above prevents a division by zero.
  const std::int64_t at = ((index_ - 1) % count + count) % count;
  return goods_[static_cast<std::size_t>(at)];
}

void TestPayLayer::showGoods() {
  const GoodsDataPtr goods = shownGoods();
  if (!goods) return;
  name_->setString(goods->getName() + "_" + std::to_string(goods->getId()));
  // If the picker reports this reset to itemPickerDidChangeValue, the id equals the shown one and
  // that handler returns, so the two do not call each other endlessly.
  picker_->resetData(Value(goods->getId()));
}

void TestPayLayer::previousOnClicked() {
  // No bounds check is needed here, as shownGoods wraps the position.
  --index_;
  showGoods();
}

void TestPayLayer::nextOnClicked() {
  ++index_;
  showGoods();
}

// Turns a picked id back into a position, so the buttons carry on from the picked goods. An id
// that is not in the list changes nothing.
void TestPayLayer::itemPickerDidChangeValue(TestPickerNode&, const Value& row) {
  const GoodsDataPtr shown = shownGoods();
  if (!shown) return;
  const std::string picked = TestPickerNode::getDataId(row).toString();
  if (picked == std::to_string(shown->getId())) return;
  for (std::size_t i = 0; i < goods_.size(); ++i) {
    if (std::to_string(goods_[i]->getId()) == picked) {
      index_ = static_cast<std::int64_t>(i) + 1;
      showGoods();
      return;
    }
  }
}

void TestPayLayer::buyOnClicked() {
  const GoodsDataPtr goods = shownGoods();
  auto controller = ControllerBase::current();
  if (!goods || !controller) return;
  // Goes through the controller's own purchase call, not through a fake order as in the alert
  // panel.
  controller->buyGoods(goods, false, "调试");
}

// The count is signed: a negative one asks for diamonds to be taken away.
void TestPayLayer::grantDiamonds(std::int64_t count) {
  gMgr().getBagManager().requestAddItems(storedUid(),
                                         Value::list({Value::map({{"id", kDiamondId}, {"count", count}})}));
}

void TestPayLayer::addDiamondOnClicked() {
  const auto amount = Value(amount_->getText()).toNumber();
  // Text that is not a number and 0 send nothing. A negative amount passes, so -100 asks for 100
  // fewer diamonds.
  if (!amount || *amount == 0) return;
  grantDiamonds(static_cast<std::int64_t>(*amount));
}

void TestPayLayer::clearDiamondOnClicked() {
  const auto diamond = gMgr().getUserManager().getDiamond();
  // Also stops on a negative balance, since negating it would add diamonds. A balance of 300 sends
  // -300.
  if (!diamond || *diamond <= 0) return;
  grantDiamonds(-*diamond);
}

void TestPayLayer::handleAddItems(const MsgEvent& event) {
  // The code is shown whatever it is, and the bag is requested again after a failure too, so the
  // client's counts come from a new answer and not from the amount asked for.
  toast("增减物品 Code=" + event.msg["code"].toString());
  gMgr().getBagManager().requestBagInfo(storedUid());
}

}  // namespace mj
