/*
 * Runs a dialog in which the player shakes a cat to draw an amount of gold, and keeps the screen
 * in step with the server's data. init builds the nodes for both states once, and reload picks the
 * state from data_ through isOpened. A draw passes through startDraw, which marks it in drawing_
 * and starts answerWait_ before asking the server. onUpdate then stores the answer, and the amount
 * shows either from there or from the wait's callback.
 */
#include "app/views/package/Package30AlertLayer.h"

#include <cmath>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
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

constexpr const char* kSheet = "texture/package_30.plist";
constexpr const char* kYellow = "#font_num_yellow_";
constexpr int kShakeTimerTag = 3001;
constexpr float kButtonY = 60.0f;

}  // namespace

// Rounds down to whole ten-thousands, so 129999 gives 12. A negative amount counts as 0.
std::string Package30AlertLayer::goldMarkup(double gold) {
  const auto wan = static_cast<long long>(std::floor(std::max(gold, 0.0) / 10000.0));
  return formatNumberStr(std::to_string(wan), kYellow, 0.8) + unitMarkup(kYellow, "wan", 0.65) +
         unitMarkup(kYellow, "jin", 0.65) + unitMarkup(kYellow, "bi", 0.65);
}

void Package30AlertLayer::init() {
  AlertLayerBase::init();
  const package::DrawFrame frame =
      package::buildDrawFrame(*this, steps_, {kPid, AlertId::kPackage30AlertLayer, kSheet, "#package_30_bg.png"}, data_,
                              goods_, &Package30AlertLayer::closeButtonOnClicked);
  root_ = frame.root;
  close_ = frame.close;
  const float w = kSize.width;

  anim_ = eng::Node::create();
  anim_->setName("animNode");
  anim_->setPosition(w / 2.0f, 250.0f);
  anim_->addChild(newSprite("#package_30_cat.png", -150.0f, 0.0f), 0);
  box_ = eng::Node::create();
  box_->setName("boxNode");
  box_->setPosition(120.0f, 0.0f);
  box_->addChild(newSprite("#package_30_box.png"), 0);
  auto goldNode = eng::Node::create();
  goldNode->setName("goldNode");
  container_ = eng::Node::create();
  container_->setName("container");
  goldNode->addChild(container_);
  box_->addChild(goldNode, 1);
  // The box hangs under anim_, so it turns and scales together with the cat.
  anim_->addChild(box_, 1);
  root_->addChild(anim_, 1);

  open_ = dialogs::button(*this, kNewYellowButton, std::string(kOpenTitle), std::nullopt,
                          &Package30AlertLayer::openButtonOnClicked);
  again_ = dialogs::button(*this, kNewYellowButton, std::string(kAgainTitle), std::nullopt,
                           &Package30AlertLayer::openAgainButtonOnClicked);
  auto buy = steps_.newBuyButton("1元购买", kBuyLabel);
  package::placeDrawButton(*root_, open_, "openButton", package::DrawSlot::kFirstDraw, kButtonY);
  package::placeDrawButton(*root_, again_, "openAgainButton", package::DrawSlot::kDrawAgain, kButtonY);
  package::placeDrawButton(*root_, buy, "buyPackageButton", package::DrawSlot::kBuy, kButtonY);
  // reload uses the box, the cat and the buttons, so it runs after they are made; it runs before
  // show so that the dialog appears in its right state.
  reload(true);
  show(true);
}

void Package30AlertLayer::reload(bool first) {
  auto buy = steps_.getBuyButton();
  // The countdown, the coupon goods and the price are set once; later reloads only follow a draw,
  // which changes the amount and the cost.
  if (first) {
    steps_.startCountdown(std::dynamic_pointer_cast<eng::Label>(root_->getChildByName("timerLabel")));
    steps_.setCouponGoods();
    if (buy)
      buy->setTitleForAllState(package::shortNumber(data_["price"].asDouble(goods_ ? goods_->getRmb() : 0)) + "元购买");
  }
  const bool opened = isOpened();
  if (open_) open_->setVisible(!opened);
  if (again_) again_->setVisible(opened);
  if (buy) buy->setVisible(opened);
  box_->setVisible(opened);
  // Without a result there is no amount or cost to show, so the free draw is offered and the rest
  // is left as it is.
  if (!opened) {
    if (open_) open_->setEnabled(true);
    playCat("animation0");
    return;
  }
  if (again_) {
    again_->setTitleForAllState(package::diamondCostTitle(data_["diamond"].asInt(0), kAgainTitle));
    again_->setEnabled(true);
  }
  // The label is made with the first result and reused, so a further draw only replaces its text.
  if (!gold_) {
    RichLabelParams p;
    p.charSpace = -2.0f;
    p.valign = "底部对齐";
    gold_ = UiRichLabel::create(p);
    gold_->setName("drawnGold");
    gold_->setAnchorPoint(0.5f, 0.5f);
    container_->addChild(gold_);
  }
  gold_->setString(goldMarkup(data_["gold"].asDouble(0)));
  playCat("animation2");
}

std::string Package30AlertLayer::getGoldShown() const { return gold_ && box_->isVisible() ? gold_->getString() : ""; }

// Starts one of the cat's animations from rest. The old action may be stopped in mid-swing, so
// rotation and scale are reset, or the cat would start tilted or enlarged.
void Package30AlertLayer::playCat(const std::string& name) {
  anim_->setVisible(true);
  anim_->stopAllActions();
  anim_->setRotation(0.0f);
  anim_->setScale(1.0f);
  catAnimation_ = name;
  // One swing takes 0.08 + 0.16 + 0.08 = 0.32 s and ends upright, so the loop joins without a
  // jump; about nine fit into the 3 s wait.
  if (name == "animation1") {
    anim_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::RotateTo::create(0.08, 8.0f), eng::RotateTo::create(0.16, -8.0f), eng::RotateTo::create(0.08, 0.0f)})));
  } else if (name == "animation2") {
    anim_->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2, 1.08f), eng::ScaleTo::create(0.2, 1.0f)}));
  } else {
    anim_->runAction(eng::Sequence::create({eng::RotateTo::create(0.2, 4.0f), eng::RotateTo::create(0.2, 0.0f)}));
  }
}

// Shared by the free and the paid draw. The flag and the wait are set before the request goes out,
// so an answer finds both in place however soon it comes.
void Package30AlertLayer::startDraw(RZButton& button, std::string_view label) {
  button.setEnabled(false);
  drawing_ = true;
  playCat("animation1");
  // The callback holds the dialog weakly, so a pending wait does not keep it alive and does
  // nothing once it is gone.
  std::weak_ptr<Package30AlertLayer> weak = selfAs<Package30AlertLayer>();
  answerWait_.start(*this, kShakeSeconds, kShakeTimerTag, [weak] {
    if (auto self = weak.lock()) self->reload(false);
  });
  package::requestDraw(kPid, data_);
  steps_.reportTap(label);
}

void Package30AlertLayer::openButtonOnClicked(RZButton& button) { startDraw(button, kOpenTitle); }

void Package30AlertLayer::openAgainButtonOnClicked(RZButton& button) {
  // Checked before anything changes: with too few diamonds the button stays enabled and no request
  // is sent.
  if (package::lacksDiamondsFor(data_["diamond"].asInt(0))) return;
  startDraw(button, kAgainTitle);
}

void Package30AlertLayer::closeButtonOnClicked(RZButton&) { steps_.closeByPlayer(); }

void Package30AlertLayer::onUpdate(const Value& msg) {
  if (!msg["data"].isMap()) return;
  data_ = msg["data"];
  // Only a draw of this dialog shows its answer; the data is kept either way.
  if (!drawing_) return;
  drawing_ = false;
  // When the wait does not yet allow the answer, the reload is left to the callback given in
  // startDraw, which then reads the data stored above.
  if (answerWait_.answerNow()) reload(false);
}

// Ends the draw, so an update that comes later is stored but does not reload from onUpdate. Only
// the button on screen is given back.
void Package30AlertLayer::onUpdateFailed() {
  drawing_ = false;
  if (open_ && open_->isVisible()) open_->setEnabled(true);
  if (again_ && again_->isVisible()) again_->setEnabled(true);
}

void registerPackage30Dialog() { Package30AlertLayer::registerDialog(AlertId::kPackage30AlertLayer); }

}  // namespace mj
