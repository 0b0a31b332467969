/*
 * Runs a dialog in which a button press or a swing of the phone reveals an amount of gold, and a
 * paid shake replaces it. Both ways into the first shake meet in openButtonOnClicked, which stops
 * listening to the accelerometer and asks the server. onUpdate stores each answer in data_, and
 * reload shows either the phone or the box depending on hasResult. answerWait_ decides whether
 * that reload runs at once or when the wait of a shake-again ends.
 */
#include "app/views/package/Package31AlertLayer.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/package/PackageUpdateListeners.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kSheet = "texture/package_31.plist";
constexpr const char* kYellow = "#font_num_yellow_";
// The phone's loop and the wait have tags of their own, so stopping the loop by its tag leaves the
// wait alone.
constexpr int kShakeTag = 3101;
constexpr int kWaitTag = 3102;
constexpr float kButtonY = 80.0f;

}  // namespace

std::string Package31AlertLayer::againTitle(std::int64_t diamonds) {
  return package::diamondCostTitle(diamonds, kAgainTitle);
}

// Rounds down to whole ten-thousands: 1234567 gives 123. The units are set smaller than the
// digits.
std::string Package31AlertLayer::goldMarkup(double gold) {
  const auto wan = static_cast<long long>(std::floor(gold / 10000.0));
  return digitMarkup(std::to_string(wan), kYellow, 0.56) + unitMarkup(kYellow, "wan", 0.46) +
         unitMarkup(kYellow, "jin", 0.46) + unitMarkup(kYellow, "bi", 0.46);
}

void Package31AlertLayer::init() {
  AlertLayerBase::init();
  const package::DrawFrame frame =
      package::buildDrawFrame(*this, steps_, {kPid, AlertId::kPackage31AlertLayer, kSheet, "#package_31_bg.png"}, data_,
                              goods_, &Package31AlertLayer::closeButtonOnClicked);
  root_ = frame.root;
  close_ = frame.close;

  phone_ = newSprite("#package_31_phone.png", kSize.width / 2.0f, 250.0f);
  phone_->setName("phoneImage");
  root_->addChild(phone_, 1);
  open_ = dialogs::scaleButton(*this, newSprite("#package_31_btn_shake.png"), &Package31AlertLayer::openButtonOnClicked,
                               1.03f);
  package::placeDrawButton(*root_, open_, "openButton", package::DrawSlot::kFirstDraw, kButtonY);

  // Box and phone share the same centre; reload shows one of them and hides the other.
  box_ = eng::Node::create();
  box_->setName("boxNode");
  box_->setPosition(kSize.width / 2.0f, 250.0f);
  box_->addChild(newSprite("#package_31_box.png"), 0);
  auto goldNode = eng::Node::create();
  goldNode->setName("goldNode");
  goldNode->setPosition(0.0f, -20.0f);
  container_ = eng::Node::create();
  container_->setName("container");
  goldNode->addChild(container_);
  box_->addChild(goldNode, 1);
  root_->addChild(box_, 1);

  again_ = dialogs::button(*this, kNewYellowButton, kAgainTitle, std::nullopt,
                           &Package31AlertLayer::openAgainButtonOnClicked);
  package::placeDrawButton(*root_, again_, "openAgainButton", package::DrawSlot::kDrawAgain, kButtonY);
  package::placeDrawButton(*root_, steps_.newBuyButton("1元购买", "购买"), "buyPackageButton", package::DrawSlot::kBuy,
                           kButtonY);
  // Needs the phone, the box and the buttons made above, and comes before show so that the first
  // picture is already the right one.
  reload(true);
  show(true);
}

// Switches between the two states by hasResult, which looks at the cost in diamonds alone. It may
// run any number of times: the parts set once are kept under first, and the gold label is made
// once.
void Package31AlertLayer::reload(bool first) {
  auto buy = steps_.getBuyButton();
  if (first) {
    steps_.startCountdown(std::dynamic_pointer_cast<eng::Label>(root_->getChildByName("timerLabel")));
    steps_.setCouponGoods();
    if (buy)
      buy->setTitleForAllState(package::shortNumber(data_["price"].asDouble(goods_ ? goods_->getRmb() : 0)) + "元购买");
  }
  const bool result = hasResult();
  phone_->setVisible(!result);
  open_->setVisible(!result);
  if (again_) again_->setVisible(result);
  if (buy) buy->setVisible(result);
  box_->setVisible(result);
  if (result) {
    // Stops just the swinging loop; the phone is hidden now and playShake starts a new loop when
    // it is needed again.
    phone_->stopActionByTag(kShakeTag);
    if (again_) {
      again_->setTitleForAllState(againTitle(data_["diamond"].asInt(0)));
      again_->setEnabled(true);
    }
    if (!gold_) {
      RichLabelParams p;
      p.charSpace = -2;
      p.valign = "底部对齐";
      auto label = UiRichLabel::create(p);
      label->setAnchorPoint({0.5f, 0.5f});
      gold_ = label;
      container_->addChild(gold_);
    }
    // gold_ is held as a plain node, so the cast is needed to reach the text.
    if (auto* label = dynamic_cast<UiRichLabel*>(gold_.get())) label->setString(goldMarkup(data_["gold"].asDouble(0)));
  } else {
    playShake();
  }
}

// Gives an empty text before the first result, when there is no label, and during a shake-again,
// when the box is hidden.
std::string Package31AlertLayer::getGoldMarkupShown() const {
  const auto* label = dynamic_cast<const UiRichLabel*>(gold_.get());
  return label && box_->isVisible() ? label->getString() : "";
}

// Shows the phone and swings it without end. The running loop is stopped by its tag first, since
// two loops would turn the phone against each other. One round takes 0.32 s of swing and 0.4 s of
// rest, 0.72 s in all.
void Package31AlertLayer::playShake() {
  phone_->setVisible(true);
  phone_->stopActionByTag(kShakeTag);
  auto loop = eng::RepeatForever::create(
      eng::Sequence::create({eng::RotateTo::create(0.08, 14.0f), eng::RotateTo::create(0.16, -14.0f),
                             eng::RotateTo::create(0.08, 0.0f), eng::DelayTime::create(0.4)}));
  loop->setTag(kShakeTag);
  phone_->runAction(loop);
}

void Package31AlertLayer::sendShake() { package::requestDraw(kPid, data_); }

// Counts a shake once a single axis has gone below -3 and has also reached 3, in either order and
// over separate readings. For example x readings of 1, -3.5, 2 and 3 fire on the fourth, while -4
// on x with 5 on y does not.
void Package31AlertLayer::onAcceleration(double x, double y, double z) {
  if (!accelerometer_) return;
  const double reading[3] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) {
    low_[axis] = std::min(low_[axis], reading[axis]);
    high_[axis] = std::max(high_[axis], reading[axis]);
    if (low_[axis] < -kShakeReading && high_[axis] >= kShakeReading) {
      openButtonOnClicked(*open_);
      // Leaves at once, so that another axis in the same reading cannot press the button a second
      // time.
      return;
    }
  }
}

// Also called by onAcceleration. Listening ends first, so further swings while the answer is
// awaited send no second request.
void Package31AlertLayer::openButtonOnClicked(RZButton& button) {
  accelerometer_ = false;
  button.setEnabled(false);
  // The first shake has no minimum time.
  answerWait_.skip();
  sendShake();
  steps_.reportTap("摇一摇");
}

void Package31AlertLayer::openAgainButtonOnClicked(RZButton& button) {
  if (package::lacksDiamondsFor(data_["diamond"].asInt(0))) return;
  button.setEnabled(false);
  // The old amount is hidden and the phone swings in its place until reload brings the box back
  // with the new one.
  box_->setVisible(false);
  playShake();
  std::weak_ptr<Package31AlertLayer> weak = selfAs<Package31AlertLayer>();
  // Started before the request, so that an early answer already meets the 2 s wait and is held
  // until it ends.
  answerWait_.start(*this, kShakeAgainSeconds, kWaitTag, [weak] {
    if (auto self = weak.lock()) self->reload(false);
  });
  sendShake();
  steps_.reportTap(kAgainTitle);
}

void Package31AlertLayer::closeButtonOnClicked(RZButton&) {
  // The close event carries the current data's end.
  steps_.closeByPlayer();
}

void Package31AlertLayer::onUpdate(const Value& msg) {
  if (!msg["data"].isMap()) return;
  data_ = msg["data"];
  // The goods are replaced only if the new data yields some; otherwise the former ones stay for
  // buying.
  if (auto goods = pay::goodsFromArgs(data_)) goods_ = std::move(goods);
  if (answerWait_.answerNow()) reload(false);
}

void Package31AlertLayer::onUpdateFailed() {
  // A hidden button is left alone; reload enables the shake-again button itself when it shows a
  // result.
  if (open_->isVisible()) open_->setEnabled(true);
  if (again_ && again_->isVisible()) again_->setEnabled(true);
}

// The phone's shakes count while the dialog is on screen and the first shake is still to come.
void Package31AlertLayer::onEnterTransitionFinish() {
  DrawDialog::onEnterTransitionFinish();
  // A disabled button means that the first shake is already sent, so coming back on screen during
  // the request does not listen again.
  accelerometer_ = !hasResult() && open_->getEnabled();
}

void Package31AlertLayer::onExitTransitionStart() {
  // Readings that still arrive while the dialog leaves are dropped by onAcceleration's first
  // check.
  accelerometer_ = false;
  DrawDialog::onExitTransitionStart();
}

void registerPackage31Dialog() { Package31AlertLayer::registerDialog(AlertId::kPackage31AlertLayer); }

}  // namespace mj
