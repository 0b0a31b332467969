/*
 * Opens package dialogs from registered builders and gives them shared steps for buying, closing
 * and counting down. A registered factory clears the red point, fetches the offer, builds the
 * dialog and reports it as shown. The dialog then binds a PackageDialogSteps, which keeps a weak
 * link to it together with the setup, the buy button and the countdown. bind must come before a
 * buy button is made or a countdown started, because both capture the dialog link at that moment.
 * A tap disables the button, and the pay messages taken in by listen either enable it again or
 * hide the dialog.
 */
#include "app/views/package/PackageDialogSteps.h"

#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/nodes/Label.h"

namespace mj::package {

std::string packageViewPath(std::int64_t pid) {
  // Package numbers are written with two digits in the view names: "package.Package07AlertLayer".
  const std::string number = std::to_string(pid);
  // Only 0 to 9 get the extra zero: 38 gives "package.Package38AlertLayer", and a negative number
  // is not padded.
  return "package.Package" + (pid >= 0 && pid < 10 ? "0" + number : number) + "AlertLayer";
}

// Returns null when there is no offer, no builder, or the builder declines the data. The shown
// report comes last, so a dialog that failed to build is not counted; one that doesn't implement
// PackageDialog opens unreported.
std::shared_ptr<AlertLayerBase> buildPackageDialog(std::int64_t pid, const Value& args,
                                                   const PackageDialogBuilder& build) {
  const bool isAuto = args["isAuto"].truthy();
  // Opening the package settles its red point first (the package's own rule).
  packageStorageHelper().clearRedPointOnOpen(pid, args);
  // The opener's parameters go along: the avenger package needs the goods id it was triggered with.
  Value params = args.isMap() ? args : Value::map();
  params.set("isAuto", isAuto);
  const auto data = gMgr().getPackageManager().getPackageAlertData(pid, params);
  if (!data) {
    print_app("package %d dialog not opened: no offer", static_cast<int>(pid));
    return nullptr;
  }
  auto dialog = build ? build(*data) : nullptr;
  if (!dialog) {
    print_app("package %d dialog not opened: its data does not fit", static_cast<int>(pid));
    return nullptr;
  }
  if (const auto* shown = dynamic_cast<const PackageDialog*>(dialog.get())) reportPackageShown(*shown, isAuto);
  return dialog;
}

// Both keys, the dialog id and the view path, share one factory, so either way of opening goes
// through buildPackageDialog.
void registerPackageDialog(std::int64_t pid, std::int64_t dialogId, PackageDialogBuilder build) {
  auto factory = [pid, build](const Value& args) { return buildPackageDialog(pid, args, build); };
  AlertRootLayer::registerDialog(dialogId, factory);
  AlertRootLayer::registerView(packageViewPath(pid), factory);
}

void reportPackageShown(const PackageDialog& dialog, bool isAuto) {
  const std::vector<GoodsDataPtr> goods = dialog.getGoodsDataArr();
  std::string ids;
  for (const GoodsDataPtr& g : goods) {
    if (!g) continue;
    // Testing ids rather than the position keeps the list clean when a null entry is skipped:
    // null, 12, 15 gives "12,15".
    if (!ids.empty()) ids += ",";
    ids += std::to_string(g->getId());
  }
  const pay::PurchaseReport report{dialog.getName(), goods.empty() ? nullptr : goods.front()};
  const auto payType = report.recommendedPayType();
  gRZSTMgr().stLEPayAlertShowed(dialog.getName(), ids, payType ? Value(*payType) : Value(), Value(),
                                report.hasFirstGift(), isAuto);
}

// Outside taps and the back key are switched off, so the dialog needs its own way to close. rise
// is added to the centre: on a screen 640 high, a rise of 20 puts the root at y = 340.
std::shared_ptr<eng::Node> addModalRoot(AlertLayerBase& dialog, const std::string& name, eng::Size size, float rise) {
  dialog.addBlockLayer();
  dialog.setEnableOutside(false);
  dialog.setEnableBackKeyToClose(false);
  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setName(name);
  root->setContentSize(size);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f + rise);
  setBlock(*root, true);
  dialog.addChild(root, 1);
  dialog.setRootNode(root);
  return root;
}

void loadSheets(std::initializer_list<const char*> sheets) {
  for (const char* sheet : sheets) addPlist(sheet);
}

std::string shortNumber(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  // Two decimals at most (prices are in fen), trailing zeros and a trailing point dropped.
  std::snprintf(text, sizeof text, "%.2f", value);
  // The two decimals guarantee a point, which stops the zero stripping before the whole part: 100
  // goes "100.00", "100.", "100", and 12.5 ends as "12.5". A tiny negative such as -0.001 becomes
  // "-0" and is turned into "0".
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0" || s.empty()) s = "0";
  return s;
}

std::string diamondCostTitle(std::int64_t diamonds, std::string_view word) {
  if (diamonds <= 0) return std::string(word);
  return "<div fontSize=26>    <img src='icon_item_middle_b_201.png' scale=0.5 />" + std::to_string(diamonds) + "\n" +
         std::string(word) + "</div>";
}

// 125000 gives "12.5"; 1234 gives "0.12", since shortNumber keeps two decimals.
std::string tenThousands(double gold) { return shortNumber(gold / 10000.0); }

// ---- the steps

void PackageDialogSteps::bind(const std::shared_ptr<AlertLayerBase>& dialog, Setup setup) {
  dialog_ = dialog;
  setup_ = std::move(setup);
}

std::shared_ptr<RZButton> PackageDialogSteps::newBuyButton(std::string_view title, std::string_view label,
                                                           std::int64_t styleId) {
  buy_ = ButtonHelper::createButtonWithType(styleId, std::string(title));
  wireBuyButton(label);
  return buy_;
}

// When the exchange fails, null is returned and buy_ stays as it was.
std::shared_ptr<RZButton> PackageDialogSteps::adoptBuyButton(const std::shared_ptr<eng::Node>& layoutButton,
                                                             std::string_view title, std::string_view label) {
  auto button = ButtonHelper::exchangeLayoutButton(layoutButton, kNewYellowButton, std::string(title));
  if (!button) return nullptr;
  buy_ = button;
  wireBuyButton(label);
  return buy_;
}

void PackageDialogSteps::wireBuyButton(std::string_view label) {
  // The label is copied because the listener outlives this call, while the view's text may not.
  const std::string reported(label);
  // The steps live inside the dialog: a tap counts only while the dialog is there.
  buy_->setClickedListener([this, weak = dialog_, reported](RZButton& b) {
    if (weak.lock()) buy(b, reported);
  });
  ButtonHelper::addCouponForA1(*buy_, setup_.goods ? Value(setup_.goods->getId()) : Value());
}

// wireBuyButton gave the badge only the id of the goods known then; call this after the goods in
// setup_ change.
void PackageDialogSteps::setCouponGoods() {
  if (!buy_) return;
  if (auto* badge = CouponButtonProtocal::find(*buy_)) badge->updateGoodsDataForCoupon(setup_.goods);
}

// The button stays disabled until onCancelPay or onPayResult enables it. The tap is reported even
// when no goods are set.
void PackageDialogSteps::buy(RZButton& button, std::string_view label) {
  button.setEnabled(false);
  const BagItemPtr coupon = couponItemDataOf(button);
  if (setup_.goods) {
    if (auto controller = ControllerBase::current()) controller->buyGoods(setup_.goods, true, setup_.name, coupon);
  }
  reportTap(label);
}

void PackageDialogSteps::reportTap(std::string_view label) const {
  PackageAlertProtocal::packageBtnSTEvent(setup_.name, std::string(label), setup_.goods);
}

void PackageDialogSteps::closeByPlayer() {
  if (auto dialog = dialog_.lock()) dialog->close();
  reportTap(kCloseLabel);
  Value closed = Value::map({{"pid", setup_.pid}});
  closed.set("endTimestamp", setup_.endTimestamp ? Value(*setup_.endTimestamp) : Value());
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, closed);
}

// The pay result name uses the plain number, without the padding of packageViewPath: package 7
// listens to "package7PayResult".
void PackageDialogSteps::listen() {
  regMsg(
      *this, [this](const MsgEvent& e) { onCancelPay(e.msg); }, "didCancelPay");
  regMsg(
      *this, [this](const MsgEvent& e) { onPayResult(e.msg); }, "package" + std::to_string(setup_.pid) + "PayResult");
}

void PackageDialogSteps::stopListening() { unregAllMsg(*this); }

// "didCancelPay" carries no package number in its name, so the goods id decides whether the
// cancelled purchase was this dialog's; a message without a numeric id is ignored.
void PackageDialogSteps::onCancelPay(const Value& msg) {
  const Value& goods = msg["data"];
  if (!buy_ || !setup_.goods || !goods["id"].isNumber()) return;
  if (goods["id"].asInt() == setup_.goods->getId()) buy_->setEnabled(true);
}

void PackageDialogSteps::onPayResult(const Value& msg) {
  const Value& order = msg["data"];
  switch (order["status"].asInt(-1)) {
    case OrderStatus::kPaySucceeded:
      // Paid: the dialog simply goes; the home screen's chain is not run for a bought offer.
      if (auto dialog = dialog_.lock()) dialog->hide(true);
      break;
    // These outcomes let the player try again; a status not listed here leaves the button as it
    // is.
    case OrderStatus::kPayFailed:
    case OrderStatus::kSubmitOrderFailed:
    case OrderStatus::kSubmitOrderUnkown:
      if (buy_) buy_->setEnabled(true);
      break;
    default: break;
  }
}

// The end second itself still counts as running: with an end of 1000, the text shows remaining
// time at 1000 and the expired text at 1001. A missing end is read as 0, so it shows as expired.
std::string PackageDialogSteps::countdownText(std::optional<std::int64_t> endTimestamp, std::int64_t now) {
  const std::int64_t end = endTimestamp.value_or(0);
  if (now > end) return std::string(kExpiredText);
  return std::string(kRemainPrefix) + getRemainTime(end, now);
}

// The ticker runs on the label in timer_, so this has to happen before timer_ is replaced, as
// startCountdown does.
void PackageDialogSteps::stopCountdown() {
  if (timer_ && ticker_) timer_->stopAction(ticker_);
  ticker_.reset();
}

// The first tick runs at once, so for an offer already over onExpired is called inside this call
// and no ticker is made. With a null label the old countdown stops and onExpired is not called.
void PackageDialogSteps::startCountdown(const std::shared_ptr<eng::Label>& label, std::function<void()> onExpired) {
  stopCountdown();
  timer_ = label;
  onExpired_ = std::move(onExpired);
  expired_ = false;
  if (!timer_) return;
  countdownTick();
  if (expired_) return;
  ticker_ = schedule(
      *timer_,
      [this, weak = dialog_] {
        if (weak.lock()) countdownTick();
      },
      1.0);
}

void PackageDialogSteps::countdownTick() {
  if (!timer_ || expired_) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  timer_->setString(countdownText(setup_.endTimestamp, now));
  if (now <= setup_.endTimestamp.value_or(0)) return;
  // Setting expired_ before the callback makes onExpired_ run at most once per countdown, as later
  // ticks return at the top.
  expired_ = true;
  stopCountdown();
  if (onExpired_) onExpired_();
}

}  // namespace mj::package
