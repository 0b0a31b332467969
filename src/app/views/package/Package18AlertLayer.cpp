/*
 * Builds the dialog of package 18 and switches it between two states: the offer with its buy
 * button, and the running card with the time left and the play button. init() creates the nodes of
 * both states, so showForce() and showOffer() change just texts, visibility and the countdown. The
 * package manager decides the state, in init(), on the reset message and again when buy or close
 * is tapped. A ticker on the time label rewrites the text and hides the dialog once the end time
 * has passed. Messages are heard from the end of the enter transition until the exit transition
 * starts.
 */
#include "app/views/package/Package18AlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Size kPanel{640.0f, 420.0f};

// Asked afresh at each use instead of being kept in a member, so a tap follows the manager's
// present state even if the dialog still shows the former one.
bool inForce() { return gMgr().getPackageManager().p18IsEffecting(); }

// An empty node that marks a place in the panel. The name is the key by which element() finds it
// again when a button or the price is hung on it.
std::shared_ptr<eng::Node> named(const std::string& name, eng::Vec2 at) {
  auto node = eng::Node::create();
  node->setName(name);
  node->setPosition(at);
  return node;
}

// Anchored at the left middle, so a longer text grows to the right and its start stays put; init()
// relies on this when it places the unit behind the gold number.
std::shared_ptr<eng::Label> label(const std::string& name, float size, eng::Color4B colour) {
  LabelParams p;
  p.size = size;
  p.color = colour;
  auto l = newTTFLabel(p);
  l->setName(name);
  l->setAnchorPoint({0.0f, 0.5f});
  return l;
}

// The gift panel: "获得" and the gold, with "金币" after it in the not-gained panel.
std::shared_ptr<eng::Node> giftPanel(const std::string& name, bool withUnit) {
  auto panel = newScale9Sprite("#package_18_gift.png", 0.0f, 0.0f, eng::Size{300.0f, 60.0f});
  panel->setName(name);
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(kPanel.width / 2.0f, 200.0f);
  auto title = label("title", 24, {255, 240, 200, 255});
  title->setString(withUnit ? "购买即得" : "已获得");
  title->setPosition(20.0f, 30.0f);
  panel->addChild(title, 1);
  auto num = label("text_num", 30, {255, 215, 64, 255});
  num->setPosition(130.0f, 30.0f);
  panel->addChild(num, 1);
  if (withUnit) {
    auto jb = label("text_jb", 24, {255, 240, 200, 255});
    jb->setString("金币");
    jb->setPosition(200.0f, 30.0f);
    panel->addChild(jb, 1);
  }
  // Both gift panels start hidden; showForce() and showOffer() each show one and hide the other.
  panel->setVisible(false);
  return panel;
}

}  // namespace

std::vector<GoodsDataPtr> Package18AlertLayer::getGoodsDataArr() const {
  if (!data_.goodsData) return {};
  return {data_.goodsData};
}

// Gives null before the root exists or when no node has the name. init() and the two show methods
// dereference the result directly, so a renamed node must be renamed at its lookups too.
std::shared_ptr<eng::Node> Package18AlertLayer::element(std::string_view name) const {
  return root_ ? eng::findNodeByName(*root_, name) : nullptr;
}

void Package18AlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kPackage18AlertLayer);
  package::loadSheets({"texture/package_public.plist", "texture/package_18.plist", "texture/font_num_yellow.plist"});
  pay::loadPurchaseAtlases();
  // Runs before the goods check below, so the package is marked even when the rest of the layout
  // is not built.
  gMgr().getPackageManager().updatePackageShowData(kPid, true);

  root_ = package::addModalRoot(*this, "rootPanel", kPanel);
  auto bg = newSprite("#package_18_bg.png");
  bg->setName("bg");
  bg->setPosition(kPanel.width / 2.0f, kPanel.height / 2.0f);
  root_->addChild(bg, 0);
  auto title = newSprite("#package_18_title.png");
  title->setName("title");
  title->setPosition(kPanel.width / 2.0f, kPanel.height - 32.0f);
  root_->addChild(title, 1);
  root_->addChild(named("node_close", {kPanel.width - 28.0f, kPanel.height - 28.0f}), 5);
  root_->addChild(named("node_price", {kPanel.width / 2.0f, 280.0f}), 3);
  auto time = newScale9Sprite("#package_18_time.png", kPanel.width / 2.0f, 140.0f, eng::Size{200.0f, 32.0f});
  time->setName("panel_time");
  time->setVisible(false);
  auto remain = label("text_remain_time", 20, {255, 255, 255, 255});
  remain->setAnchorPoint({0.5f, 0.5f});
  remain->setPosition(100.0f, 16.0f);
  time->addChild(remain, 1);
  root_->addChild(time, 3);
  // Kept as a member because the countdown writes to this label and its ticker runs as an action
  // on it.
  remain_ = remain;
  root_->addChild(giftPanel("panel_gift_gained", false), 3);
  root_->addChild(giftPanel("panel_gift_no_gain", true), 3);
  root_->addChild(named("node_buy", {kPanel.width / 2.0f, 60.0f}), 5);
  const GoodsDataPtr& goods = data_.goodsData;
  // Without goods the three buttons stay null and neither state is shown. The button tests in the
  // show methods and the early return of resetInfo() allow for that.
  if (!goods) return;

  // The buttons belong to the dialog's own tree, so a strong pointer in their listeners would form
  // a cycle and keep the dialog alive after it is hidden.
  std::weak_ptr<Package18AlertLayer> weak = weakSelfAs<Package18AlertLayer>();
  close_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.06f);
  close_->setName("closeButton");
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  element("node_close")->addChild(close_, 1);

  const double price = goods->getRmb();
  RichLabelParams p;
  p.charSpace = 2.0f;
  auto priceLabel = UiRichLabel::create(p);
  priceLabel->setName("price");
  // A price of zero or less is replaced by 10, so the label does not show an empty or negative
  // amount.
  priceLabel->setString(formatNumberStr(package::shortNumber(price > 0 ? price : 10), "#font_num_yellow_", 1) +
                        unitMarkup("#font_num_yellow_", "yuan", 1));
  priceLabel->setAnchorPoint(0.5f, 0.5f);
  element("node_price")->addChild(priceLabel, 1);

  // The first gold item decides, later ones are not added up. With no gold item the panels show 0.
  double gold = 0;
  for (const ItemDataPtr& item : goods->getItemDataArr()) {
    if (item && item->getId() == ItemId::kGold) {
      gold = item->getCount();
      break;
    }
  }
  // Both panels get the number now, whatever the state, so a later change of state need not write
  // it again.
  for (const char* panel : {"panel_gift_gained", "panel_gift_no_gain"}) {
    if (auto num = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*element(panel), "text_num"))) {
      num->setString(std::to_string(static_cast<std::int64_t>(gold)));
    }
  }
  // The unit can be placed only after the number is written, since its width is known then: a
  // number at x 130 that is 80 wide puts the unit at 130 + 80 + 2 = 212.
  if (auto panel = element("panel_gift_no_gain")) {
    auto num = eng::findNodeByName(*panel, "text_num");
    auto jb = eng::findNodeByName(*panel, "text_jb");
    if (num && jb) jb->setPositionX(num->getPositionX() + num->getContentSize().width + 2.0f);
  }

  // The buy and play buttons share this one spot, so exactly one of them may be visible;
  // showForce() and showOffer() see to it.
  auto buttons = element("node_buy");
  buy_ = ButtonHelper::createButtonWithType(kNewYellowButton, std::string(kBuyTitle));
  buy_->setName("buyButton");
  buy_->setAnchorPoint({0.5f, 0.5f});
  // The badge added here is where buyOnClicked() later reads the coupon to spend.
  ButtonHelper::addCouponForA1(*buy_, Value(goods->getId()));
  buy_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->buyOnClicked(b);
  });
  buttons->addChild(buy_, 1);
  play_ = ButtonHelper::createButtonWithType(kNewGreenButton, std::string(kPlayTitle));
  play_->setName("playButton");
  play_->setAnchorPoint({0.5f, 0.5f});
  play_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->playOnClicked();
  });
  buttons->addChild(play_, 1);

  if (inForce()) {
    // The first end time comes from the data the dialog was opened with; resetInfo() takes later
    // ones from the package manager.
    showForce(data_.fields["endTimestamp"].asInt(0));
  } else {
    showOffer();
  }
}

// Shows the running card until the given end time. end_ has to be set before writeRemain(), which
// computes the text from it. The method can be called again while a countdown runs, for example
// after another reset message.
void Package18AlertLayer::showForce(std::int64_t end) {
  end_ = end;
  element("panel_gift_no_gain")->setVisible(false);
  element("panel_gift_gained")->setVisible(true);
  writeRemain();
  remain_->setVisible(true);
  element("panel_time")->setVisible(true);
  deltaTime_ = 0;
  // The former ticker must go before a new one starts: two of them would both add to deltaTime_
  // and the text would be rewritten twice a second.
  stopCountdown();
  std::weak_ptr<Package18AlertLayer> weak = weakSelfAs<Package18AlertLayer>();
  ticker_ = schedule(
      *remain_,
      [weak] {
        if (auto self = weak.lock()) self->tick();
      },
      kTick);
  if (buy_) {
    buy_->setTitleForState(std::string(kBoughtTitle));
    buy_->setEnabled(false);
    buy_->setVisible(false);
  }
  if (play_) play_->setVisible(true);
}

// Returns to the offer, which also undoes the disabling done by buyOnClicked() or showForce().
// end_ keeps its last value here; without a ticker nothing counts towards it.
void Package18AlertLayer::showOffer() {
  stopCountdown();
  element("panel_time")->setVisible(false);
  element("panel_gift_gained")->setVisible(false);
  element("panel_gift_no_gain")->setVisible(true);
  if (buy_) {
    buy_->setTitleForState(std::string(kBuyTitle));
    buy_->setEnabled(true);
    buy_->setVisible(true);
  }
  if (play_) play_->setVisible(false);
}

// Writes the time left and fits the panel to the text, with 90 of extra width for both sides
// together: a text 110 wide gives a panel of 200 x 32 with the label at (100, 16). The text is
// written even if the panel is not found.
void Package18AlertLayer::writeRemain() {
  remain_->setString("剩余" + getRemainTime(end_.value_or(0)));
  auto panel = std::dynamic_pointer_cast<eng::Scale9Sprite>(element("panel_time"));
  if (!panel) return;
  const eng::Size size{remain_->getContentSize().width + 90.0f, 32.0f};
  panel->setContentSize(size);
  remain_->setPosition(size.width / 2.0f, size.height / 2.0f);
}

// With no countdown running this just clears the counter, so callers need not check first. The
// counter restarts at zero so that the next countdown begins with a full second.
void Package18AlertLayer::stopCountdown() {
  deltaTime_ = 0;
  if (remain_ && ticker_) remain_->stopAction(ticker_);
  ticker_.reset();
}

// Runs every kTick seconds and checks the end each time, but rewrites the text about once a
// second. The comparison is strict, so the card still counts as running in the very second of its
// end. An unset end time is read as 0 and so counts as past.
void Package18AlertLayer::tick() {
  if (end_.value_or(0) < RZTime::GetCurrentTime()) {
    // The card's force is over: the offer it showed is gone with it.
    stopCountdown();
    element("panel_time")->setVisible(false);
    remain_->setVisible(false);
    hide(false);
    return;
  }
  deltaTime_ += kTick;
  // Forty steps of 0.025 make one second, but their binary sum may fall a hair short of 1.0. The
  // small allowance keeps the rewrite on the fortieth tick instead of the next one.
  if (deltaTime_ + 1e-9 >= 1.0) {
    writeRemain();
    deltaTime_ = 0;
  }
}

void Package18AlertLayer::resetInfo() {
  if (!data_.goodsData) return;
  stopCountdown();
  if (inForce()) {
    // data_ still holds the information from the opening, so the end time of a card bought since
    // then has to come from the manager.
    showForce(gMgr().getPackageManager().getPackageInfo(kPid)["endTimestamp"].asInt(0));
  } else {
    showOffer();
  }
}

// Orders the goods that the package's current information names, not those the dialog opened with.
// While the card runs, or when the goods id is unknown, the tap does nothing and the button stays
// enabled.
void Package18AlertLayer::buyOnClicked(RZButton& button) {
  if (inForce()) return;
  const GoodsDataPtr goods =
      gMgr().getGoodsManager().getGoodsWithId(gMgr().getPackageManager().getPackageInfo(kPid)["gid"].asInt(0));
  if (!goods) return;
  const BagItemPtr coupon = couponItemDataOf(button);
  // The disabled state gets the same title, so the caption does not change while the order is
  // under way.
  button.setTitleForState(std::string(kBuyTitle), kDisabledButtonState);
  // Disabled before the order goes out, so a second tap cannot start another one. "didCancelPay"
  // for these goods or a return to the offer enables it again.
  button.setEnabled(false);
  PackageAlertProtocal::packageBtnSTEvent(std::string(kReason), std::string(kBuyTitle), goods);
  if (auto controller = ControllerBase::current()) controller->buyGoods(goods, true, std::string(kReason), coupon);
}

// Starts from the home quick-start hall and level 0. Inside a challenge the challenge's values
// replace both; one without a hall id keeps the home hall. The dialog is not hidden here.
void Package18AlertLayer::playOnClicked() {
  HallManager& halls = gMgr().getHallManager();
  std::int64_t hallId = halls.getHomeQuickStartHallId();
  std::int64_t level = 0;
  SurpassManager& surpass = gMgr().getSurpassManager();
  const Value& challenge = surpass.getSurpassGameInfo();
  if (surpass.isInSurpassGame() && challenge.isMap()) {
    hallId = challenge["hallId"].asInt(hallId);
    level = challenge["roomLevel"].asInt(0);
  }
  auto hall = halls.getHallWithId(hallId);
  if (auto controller = ControllerBase::current()) {
    // An unknown hall id becomes an empty HallData, so the controller is not handed a null hall.
    controller->quickEnterRoom(hall ? hall : std::make_shared<HallData>(), level);
  }
  gRZSTMgr().stLEPackage18AlertBtnClick(std::string(kPlayTitle));
}

// A target that takes part in the close protocol gets the dialog and decides what follows, so
// hide() is not called here in that case. Any other target, or none, leads to a plain hide.
void Package18AlertLayer::closeOnClicked() {
  if (inForce()) gRZSTMgr().stLEPackage18AlertBtnClick(std::string(package::kCloseLabel));
  auto target = getTarget();
  if (auto* t = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    t->activityAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void Package18AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handlers capture the bare this pointer, so they must be unregistered before the dialog
  // goes away; onExitTransitionStart() does that.
  regMsg(
      *this, [this](const MsgEvent&) { resetInfo(); }, "reset_unlimit_gold_info");
  regMsg(
      *this,
      [this](const MsgEvent& e) {
        const Value& goods = e.msg["data"];
        const Value& info = gMgr().getPackageManager().getPackageInfo(kPid);
        // The cancel message is not addressed to one dialog, so the ids are compared. Both must be
        // numbers: a message or package information without an id enables nothing.
        if (buy_ && goods["id"].isNumber() && info["gid"].isNumber() && goods["id"].asInt() == info["gid"].asInt()) {
          buy_->setEnabled(true);
        }
      },
      "didCancelPay");
}

void Package18AlertLayer::onExitTransitionStart() {
  // Done at the start of the exit, so a message that arrives during the transition no longer
  // redraws a dialog that is leaving.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void registerPackage18Dialog() {
  package::registerPackageDialog(Package18AlertLayer::kPid, AlertId::kPackage18AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // Without goods it would have no way out.
                                   if (!data.goodsData) return nullptr;
                                   return makeView<Package18AlertLayer>(data);
                                 });
}

}  // namespace mj
