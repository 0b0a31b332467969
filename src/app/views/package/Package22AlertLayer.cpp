/*
 * Builds the package-22 dialog from its information map and wires the buttons, the countdown and
 * the pay messages. The constructor takes in the information and its optional end time; init looks
 * up the goods and hands both to steps_, which the buy button, the countdown and the pay handlers
 * then share. steps_.bind therefore has to run before any other use of steps_. Pay messages are
 * listened to only between the end of the enter transition and the start of the exit one. The
 * factory at the end creates the dialog from the package manager's information.
 */
#include "app/views/package/Package22AlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/fromExcel/ButtonTables.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/utils/Log.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr std::string_view kPayResultEvent = "peakness_package_pay_result";
constexpr std::string_view kBuyTitle = "立即购买";

// The offer's own button: the gold plate, a dark red title, no growth while pressed.
std::shared_ptr<RZButton> newPeakButton() {
  // The style row is parsed on the first call and kept for later dialogs, a failed parse included.
  // After a failure this function keeps returning null, and init then builds the dialog without a
  // buy button.
  static const std::optional<excel::ButtonStyle> style = [] {
    excel::Problems problems;
    auto s = excel::ButtonStyleTable::fromRow(Value::map({{"id", 0},
                                                          {"name", "重回巅峰"},
                                                          {"height", 104},
                                                          {"minWidth", 276},
                                                          {"minPaddingX", 20},
                                                          {"normalImage", "#package_22_btn.png"},
                                                          {"onImage", "#package_22_btn.png"},
                                                          {"disImage", "#package_22_btn.png"},
                                                          {"onImageColor", "#bcbcbc"},
                                                          {"normalFontSize", 44},
                                                          {"normalFontColor", "#8D230A"},
                                                          {"disFontColor", "#2b2b2b"},
                                                          {"onScale", 1}}),
                                              problems);
    for (const auto& p : problems) print_app("back-to-peak button style: %s", p);
    return s;
  }();
  if (!style) return nullptr;
  return ButtonHelper::createButtonWithConfig(*style, std::string(kBuyTitle));
}

// Adds a node name to dialogs::label so that the texts holding values can be found by name; the
// two fixed captions in init stay unnamed.
std::shared_ptr<eng::Label> label(const std::string& text, float size, eng::Color3B colour, const char* name) {
  auto l = dialogs::label(text, size, colour);
  l->setName(name);
  return l;
}

}  // namespace

// Anything but a map under "data" is replaced by an empty map, so the later lookups find no
// numbers: there is no end time and no goods fits.
Package22AlertLayer::Package22AlertLayer(const Value& params)
    : packageInfo_(params["data"].isMap() ? params["data"] : Value::map()) {
  // Left empty without a numeric end time. init then keeps the time line hidden and starts no
  // countdown, and closeOnClicked leaves the field out of its message.
  if (packageInfo_["endTimestamp"].isNumber()) endTimestamp_ = packageInfo_["endTimestamp"].asInt();
}

// Integer division drops the remainder instead of rounding: 1,239,999 still gives "123万", and a
// peak below 10,000 gives "0万".
std::string Package22AlertLayer::peakText(std::int64_t maxGold) { return std::to_string(maxGold / 10000) + "万"; }

// Goes from the peak to a goods id and from the id to the goods. Null comes back when the peak is
// no number or the package manager has no id for it, so callers have to test the result.
GoodsDataPtr Package22AlertLayer::fittingGoods() const {
  if (!packageInfo_["maxGold"].isNumber()) return nullptr;
  const auto gid = gMgr().getPackageManager().p22GetFitGidByMaxGold(packageInfo_["maxGold"]);
  return gid ? gMgr().getGoodsManager().getGoodsWithId(*gid) : nullptr;
}

// Gives an empty list, not a list holding null, when no goods fits, so a caller can use its
// elements without testing them.
std::vector<GoodsDataPtr> Package22AlertLayer::getGoodsDataArr() const {
  auto goods = fittingGoods();
  return goods ? std::vector<GoodsDataPtr>{goods} : std::vector<GoodsDataPtr>{};
}

void Package22AlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  package::loadSheets({"texture/package_public.plist", kSheet});
  setId(AlertId::kPackage22AlertLayer);
  gMgr().getPackageManager().updatePackageShowData(kPid, true);
  const GoodsDataPtr goods = fittingGoods();
  // goods may be null here. The dialog still opens, and buyOnClicked later asks steps_ for this
  // same goods to decide whether a tap may buy.
  steps_.bind(selfAs<Package22AlertLayer>(), {kPid, std::string(kName), goods, endTimestamp_});

  auto root = dialogs::openCentred(*this, kSize, false, false);
  root->setName("panel_root");
  auto panel = newSprite("#package_22_bg.png", kSize.width / 2.0f, kSize.height / 2.0f);
  panel->setName("panel_bg");
  root->addChild(panel, 0);
  root->addChild(newSprite("#package_22_title.png", kSize.width / 2.0f, kSize.height - 55.0f), 1);
  auto peakWord = dialogs::label("您曾拥有", 30, {255, 255, 255});
  peakWord->setPosition(kSize.width / 2.0f - 130.0f, 300.0f);
  root->addChild(peakWord, 2);
  auto priceWord = dialogs::label("重回巅峰仅需", 30, {255, 255, 255});
  priceWord->setPosition(kSize.width / 2.0f - 130.0f, 210.0f);
  root->addChild(priceWord, 2);

  // A missing peak falls back to 0 and reads "0万".
  peakLabel_ = label(peakText(packageInfo_["maxGold"].asInt(0)), 56, {255, 236, 120}, "text_maxgold");
  peakLabel_->setPosition(kSize.width / 2.0f + 90.0f, 300.0f);
  root->addChild(peakLabel_, 2);
  // Without a fitting goods the price keeps the placeholder of the layout.
  priceLabel_ = label(goods ? pay::yuanText(static_cast<double>(pay::priceFen(*goods))) + "元" : std::string("--元"),
                      40, {255, 255, 255}, "text_price");
  priceLabel_->setPosition(kSize.width / 2.0f + 90.0f, 210.0f);
  root->addChild(priceLabel_, 2);

  auto nodeBuy = eng::Node::create();
  nodeBuy->setName("node_buy");
  nodeBuy->setPosition(kSize.width / 2.0f, 78.0f);
  root->addChild(nodeBuy, 3);
  buyBtn_ = newPeakButton();
  if (buyBtn_) {
    buyBtn_->setName("buy");
    buyBtn_->setAnchorPoint({0.5f, 0.5f});
    // The dialog holds the button and the button holds this listener, so a strong pointer in the
    // capture would close a cycle and keep both alive. The close button below follows the same
    // pattern.
    std::weak_ptr<Package22AlertLayer> weak = weakSelfAs<Package22AlertLayer>();
    buyBtn_->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->buyOnClicked(b);
    });
    nodeBuy->addChild(buyBtn_);
    ButtonHelper::addCouponForCHDF(*buyBtn_, pay::goodsArg(goods));
    steps_.useBuyButton(buyBtn_);
  }

  auto nodeClose = eng::Node::create();
  nodeClose->setName("node_close");
  nodeClose->setPosition(kSize.width - 40.0f, kSize.height - 40.0f);
  root->addChild(nodeClose, 3);
  closeBtn_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), ButtonHelper::kScaleButtonPressScale);
  closeBtn_->setName("close");
  closeBtn_->setAnchorPoint({0.5f, 0.5f});
  std::weak_ptr<Package22AlertLayer> weakClose = weakSelfAs<Package22AlertLayer>();
  closeBtn_->setClickedListener([weakClose](RZButton&) {
    if (auto self = weakClose.lock()) self->closeOnClicked();
  });
  nodeClose->addChild(closeBtn_);

  timeLabel_ = label("", 22, {255, 240, 200}, "text_time");
  timeLabel_->setPosition(kSize.width / 2.0f, 150.0f);
  // Stays hidden unless there is an end time, so an offer without one shows no empty countdown
  // line.
  timeLabel_->setVisible(false);
  root->addChild(timeLabel_, 2);
  if (endTimestamp_) {
    timeLabel_->setVisible(true);
    // steps_ is a member of this dialog; a strong pointer in the callback handed to it could make
    // the dialog keep itself alive.
    std::weak_ptr<Package22AlertLayer> weakEnd = weakSelfAs<Package22AlertLayer>();
    // The offer's end closes the dialog.
    steps_.startCountdown(timeLabel_, [weakEnd] {
      if (auto self = weakEnd.lock()) self->hide(true);
    });
  }
  show(true);
}

void Package22AlertLayer::buyOnClicked(RZButton& button) {
  // Tested before the goods, so an offer that has run out answers with the toast even when no
  // goods fits; the case below returns silently.
  if (steps_.isExpired()) {
    package::toast(kEndedToast);
    return;
  }
  // A peak no goods fits buys nothing.
  if (!packageInfo_["maxGold"].isNumber() || !steps_.getGoods()) return;
  steps_.buy(button, kBuyTitle);
}

// Handles the player's tap on the close button. The countdown callback in init calls hide directly
// and does not pass through here, so it does not send this message itself.
void Package22AlertLayer::closeOnClicked() {
  // The home screen hears of the closing while the dialog is still on the stack.
  Value closed = Value::map({{"pid", kPid}});
  // Set only when the offer has an end time; a receiver has to allow for the field being absent.
  if (endTimestamp_) closed.set("endTimestamp", *endTimestamp_);
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, closed);
  hide(true);
}

void Package22AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Both handlers capture a plain this, so they must not outlive the dialog; onExitTransitionStart
  // is where they are removed.
  regMsg(
      listener_, [this](const MsgEvent& e) { steps_.onCancelPay(e.msg); }, "didCancelPay");
  regMsg(
      listener_, [this](const MsgEvent& e) { steps_.onPayResult(e.msg); }, kPayResultEvent);
}

void Package22AlertLayer::onExitTransitionStart() {
  // Runs before the base class handles the exit, so a pay message arriving from then on no longer
  // reaches steps_ through these handlers.
  unregAllMsg(listener_);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage22Dialog() {
  // The factory ignores the argument it is opened with and reads the package manager's current
  // information instead. Returning null means no dialog is made.
  AlertRootLayer::registerDialog(AlertId::kPackage22AlertLayer, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    const Value& info = gMgr().getPackageManager().getPackageInfo(Package22AlertLayer::kPid);
    if (!info.isMap()) {
      print_app("Package22AlertLayer not opened: no package-22 information");
      return nullptr;
    }
    auto dialog = Package22AlertLayer::create(Value::map({{"data", info}}));
    // Reported as shown automatically, with the goods of the peak, whoever opened it.
    if (dialog->fittingGoods()) package::reportPackageShown(*dialog, true);
    return dialog;
  });
}

}  // namespace mj
