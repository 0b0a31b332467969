/*
 * Builds a gift dialog from the alertInfo table, with the border, title and close button in a
 * frame node of their own. init lays out the parts and then shows the dialog, so creating it is
 * enough to open it. The shared package steps run the countdown and are bound afresh each time an
 * end time is given. A tap on the frame's close button goes through the frame's target back to the
 * dialog, which hides itself. Between its enter and exit transitions the dialog also hears
 * cancelled payments, which enable the action button again.
 */
#include "app/views/package/PackageNormalAlertBase.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/views/package/PackageTemplateDialogs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Frame name prefixes for the digit and unit markup: kXj serves the current price, kYj the struck
// old price and kJb the gold. Their sheets load at the start of initLayout.
constexpr const char* kXj = "#font_num_xj_";
constexpr const char* kYj = "#font_num_yj_";
constexpr const char* kJb = "#font_num_jb_";

// A negative charSpace draws the glyphs closer together. Bottom alignment keeps a smaller unit
// glyph on the same base line as larger digits.
std::shared_ptr<UiRichLabel> amountLabel(const std::string& markup, float charSpace) {
  RichLabelParams p;
  p.charSpace = charSpace;
  p.valign = "底部对齐";
  auto label = UiRichLabel::create(p);
  label->setString(markup);
  return label;
}

}  // namespace

// ---- the frame

void PackageNormalFrame::init() {
  NodeBase::init();
  // The default pictures below are named by frame, so the sheet is added before any sprite is
  // made.
  addPlist(kAtlas);
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const eng::Vec2 centre{kSize.width / 2.0f, kSize.height / 2.0f};

  // An empty name for the border or the title plate picks the default picture, while an empty
  // pendant, title or adorn name leaves that part out. The z orders rise from 0 for the border to
  // 5 for the close button, which therefore lies on top.
  auto border = newSprite(params_.frameImage.empty() ? std::string("#package_public_frame_2.png") : params_.frameImage);
  border->setName("package_public_frame_2");
  border->setPosition(centre);
  addChild(border, 0);
  auto titleBg = newSprite(params_.titleBgImageName.empty() ? std::string("#package_public_title_4.png")
                                                            : params_.titleBgImageName);
  titleBg->setName("package_public_title_4");
  titleBg->setPosition(centre.x, centre.y + kTitleRise);
  addChild(titleBg, 1);
  if (!params_.titlePdImageName.empty()) {
    auto pendant = newSprite(params_.titlePdImageName);
    pendant->setName("package_public_title_pd");
    pendant->setPosition(centre.x, centre.y + kTitleRise - 40.0f);
    addChild(pendant, 2);
  }
  if (!params_.titleFile.empty()) {
    auto title = newSprite(params_.titleFile);
    title->setName("title");
    title->setPosition(centre.x, centre.y + kTitleRise);
    addChild(title, 3);
  }
  if (!params_.titleAdorn.empty()) {
    auto adorn = newSprite(params_.titleAdorn);
    adorn->setName("titleAdorn");
    adorn->setPosition(centre.x, centre.y + kAdornRise);
    addChild(adorn, 4);
  }
  // Without the flag close_ stays null, so users of it have to check.
  if (params_.showCloseNode) {
    close_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.06f);
    close_->setName("closeButton");
    close_->setAnchorPoint({0.5f, 0.5f});
    close_->setPosition(centre.x + kClosePlace.x, centre.y + kClosePlace.y);
    // The frame owns the button and the button owns this listener, so a strong pointer here would
    // form a cycle and keep the frame alive.
    std::weak_ptr<PackageNormalFrame> weak = weakSelfAs<PackageNormalFrame>();
    close_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->closeOnClicked();
    });
    addChild(close_, 5);
  }
}

std::shared_ptr<eng::Node> PackageNormalFrame::element(std::string_view name) const { return getChildByName(name); }

void PackageNormalFrame::closeOnClicked() {
  // With no target that answers this call, the tap has no effect.
  if (auto* target = targetAs<FrameNodeDidClickedClose>()) target->frameNodeDidClickedClose(*this);
}

// ---- the base dialog

void PackageNormalAlertBase::init() {
  AlertLayerBase::init();
  // Anything but a table becomes an empty one, so the lookups in initLayout fall back to their
  // defaults: prices of 0, no close button and button style 3.
  if (!params_.alertInfo.isMap()) params_.alertInfo = Value::map();
  initLayout();
  // Without a closeTime the dialog stays until something else hides it. The delayed call holds it
  // weakly, as the player may have closed it before the time is up.
  if (params_.closeTime) {
    std::weak_ptr<PackageNormalAlertBase> weak = weakSelfAs<PackageNormalAlertBase>();
    performWithDelay(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->hide(true);
        },
        *params_.closeTime);
  }
  show(true);
}

void PackageNormalAlertBase::initLayout() {
  package::loadSheets({"texture/font_num_xj.plist", "texture/font_num_yj.plist", "texture/font_num_jb.plist",
                       PackageNormalFrame::kAtlas});
  const Value& info = params_.alertInfo;
  // A dialog without goods shows a gold amount of 0.
  const double gold = params_.goodsData ? params_.goodsData->getGainGoldCount(false) : 0.0;
  auto root = package::addModalRoot(*this, "content", kContentSize);
  // addModalRoot switches off closing by outside tap and back key, so these two calls must follow
  // it for the table to allow either. A missing entry leaves it off.
  setEnableOutside(info["enableOutside"].truthy());
  setEnableBackKeyToClose(info["enableBack"].truthy());

  auto picture = newSprite(info["contentImageName"].isString() ? info["contentImageName"].str() : std::string());
  picture->setName("contentImage");
  picture->setPosition(400.0f, 297.0f);
  root->addChild(picture, 1);
  auto current = newCurrentPriceNode(info["currPrice"].asDouble(0));
  current->setPosition(75.0f, 317.0f);
  root->addChild(current, 2);
  auto original = newOrginPriceNode(info["orginPrice"].asDouble(0));
  original->setPosition(160.0f, 239.0f);
  root->addChild(original, 2);
  auto goldNode = newGoldNode(gold);
  goldNode->setPosition(468.0f, 200.0f);
  root->addChild(goldNode, 2);

  LabelParams p;
  p.size = 17;
  p.color = eng::Color4B{255, 255, 0, 255};
  countdown_ = newTTFLabel(p);
  countdown_->setName("countdown");
  countdown_->setAnchorPoint({0.0f, 0.5f});
  countdown_->setPosition(55.0f, 85.0f);
  // Gives the label a text before the countdown takes over; the call below replaces it with the
  // real remaining time and needs the label to exist by then.
  countdown_->setString(getCountDownTxt(0));
  root->addChild(countdown_, 3);
  showStartRemainTime(params_.endTimestamp);

  // Only the title picture and the close flag come from the table. The four empty names give the
  // default border and title plate and no further ornaments.
  frame_ = PackageNormalFrame::create({info["titleImageName"].isString() ? info["titleImageName"].str() : std::string(),
                                       "", "", "", "", info["needCloseBtn"].truthy()});
  // Without this target the close button of the frame would not reach frameNodeDidClickedClose
  // below.
  frame_->setTarget(selfAs<PackageNormalAlertBase>());
  frame_->setPosition(400.0f, 279.0f);
  root->addChild(frame_, 4);

  const std::int64_t style = info["buttonId"].isNumber() ? info["buttonId"].asInt() : 3;
  action_ = ButtonHelper::createButtonWithType(
      style, info["buttonTitle"].isString() ? info["buttonTitle"].str() : std::string());
  // The button may be missing here, which is why handleDidCancelPay checks action_ as well.
  if (action_) {
    action_->setName("actionButton");
    action_->setAnchorPoint({0.5f, 0.5f});
    action_->setPosition(400.0f, 60.0f);
    std::weak_ptr<PackageNormalAlertBase> weak = weakSelfAs<PackageNormalAlertBase>();
    action_->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->onGetPackageClicked(b);
    });
    root->addChild(action_, 5);
  }
}

std::shared_ptr<eng::Node> PackageNormalAlertBase::newOrginPriceNode(double price) {
  auto node = newSprite("#package_public_yj_bg.png");
  node->setName("orginPrice");
  // One scale serves both units and the digits, so a price that needs shrinking shrinks as a
  // whole.
  const double scale = orginPriceScale(price);
  auto label =
      amountLabel(unitMarkup(kYj, "yj", scale) + digitMarkup(price, kYj, scale) + unitMarkup(kYj, "yuan", scale), 0);
  label->setName("digits");
  label->setAnchorPoint(0.5f, 0.5f);
  const eng::Size size = node->getContentSize();
  label->setPosition(size.width / 2.0f, size.height / 2.0f);
  node->addChild(label, 1);
  // The strike line across the old price.
  auto line = newSprite("#package_public_line_red.png");
  line->setName("strike");
  line->setAnchorPoint({0.0f, 0.5f});
  // The line starts 8 points inside the plate's left edge, and its z order of 2 puts it over the
  // digits.
  line->setPosition(8.0f, size.height / 2.0f);
  node->addChild(line, 2);
  return node;
}

std::shared_ptr<eng::Node> PackageNormalAlertBase::newCurrentPriceNode(double price) {
  auto node = newSprite("#package_public_word_xzzx.png");
  node->setName("currentPrice");
  node->setAnchorPoint({0.0f, 0.5f});
  const double scale = currentPriceScale(price);
  // The unit is drawn 0.3 smaller than the digits: a scale of 1 gives it 0.7.
  auto label = amountLabel(digitMarkup(price, kXj, scale) + unitMarkup(kXj, "yuan", scale - 0.3), -8);
  label->setName("digits");
  // Anchored at its left edge, so a longer price grows to the right and its start stays in place.
  label->setAnchorPoint(0.0f, 0.5f);
  label->setPosition(188.0f, node->getContentSize().height / 2.0f - 35.0f);
  node->addChild(label, 1);
  return node;
}

std::shared_ptr<UiRichLabel> PackageNormalAlertBase::newAmountLabel(const std::string& markup, float charSpace) {
  return amountLabel(markup, charSpace);
}

std::shared_ptr<eng::Node> PackageNormalAlertBase::newGoldNode(double gold) {
  auto node = eng::Node::create();
  node->setName("gold");
  auto label = amountLabel(digitMarkup(gold, kJb, 1) + unitMarkup(kJb, "jin", 1) + unitMarkup(kJb, "bi", 1), -4);
  label->setName("digits");
  label->setAnchorPoint(0.0f, 0.5f);
  node->addChild(label, 1);
  // The size is read after the markup is set, because the plate is cut to it. Text 200 wide gets a
  // plate 250 wide, running from -25 to 225.
  const eng::Size text = label->getContentSize();
  // The plate reaches 25 points beyond the text's left edge and is 50 wider, 3 higher.
  auto plate = newScale9Sprite(kGoldPlate, 0.0f, 0.0f, eng::Size{text.width + 50.0f, text.height + 3.0f});
  plate->setName("plate");
  plate->setAnchorPoint({0.0f, 0.5f});
  plate->setPosition(-25.0f, 0.0f);
  // Added after the label but with a lower z order, so the plate lies behind the digits.
  node->addChild(plate, 0);
  return node;
}

std::string PackageNormalAlertBase::getCountDownTxt(std::optional<std::int64_t> endTimestamp) {
  // A missing end time is treated as timestamp 0.
  return std::string(package::kRemainPrefix) + getRemainTime(endTimestamp.value_or(0));
}

void PackageNormalAlertBase::showStartRemainTime(std::optional<std::int64_t> endTimestamp) {
  // Brings back a label that stopShowRemainTime has hidden.
  if (countdown_) countdown_->setVisible(true);
  showRemainTime(std::nullopt, endTimestamp);
}

void PackageNormalAlertBase::showRemainTime(std::optional<std::int64_t> start,
                                            std::optional<std::int64_t> endTimestamp) {
  // The start time is only kept; the countdown begun below runs on the end time alone.
  startTimestamp_ = start;
  params_.endTimestamp = endTimestamp;
  startShowRemainTime();
}

void PackageNormalAlertBase::startShowRemainTime() {
  // bind takes a whole new setup, so the package number and name are read back from the steps and
  // passed in again. Leaving them out would reset them to 0 and an empty name.
  steps_.bind(selfAs<AlertLayerBase>(),
              {steps_.getPackageId(), steps_.getName(), params_.goodsData, params_.endTimestamp});
  std::weak_ptr<PackageNormalAlertBase> weak = weakSelfAs<PackageNormalAlertBase>();
  steps_.startCountdown(countdown_, [weak] {
    // Expiry only sets this flag; the dialog stays open and its button is not touched.
    if (auto self = weak.lock()) self->packageDone_ = true;
  });
}

void PackageNormalAlertBase::updateRemainTime() { steps_.countdownTick(); }

void PackageNormalAlertBase::stopShowRemainTime() {
  if (countdown_) countdown_->setVisible(false);
}

void PackageNormalAlertBase::onGetPackageClicked(RZButton&) {
  print_app("PackageNormalAlertBase: action button tapped");
}

void PackageNormalAlertBase::frameNodeDidClickedClose(NodeBase&) { hide(true); }

void PackageNormalAlertBase::handleDidCancelPay(const Value& event) {
  const Value& goods = event["data"];
  // A message without a numeric goods id is ignored, as is every message while the dialog has no
  // button or no goods.
  if (!action_ || !params_.goodsData || !goods["id"].isNumber()) return;
  // The message goes to all listeners, so the ids are compared: a cancelled payment for goods 15
  // leaves a dialog selling 12 as it is.
  if (goods["id"].asInt() == params_.goodsData->getId()) action_->setEnabled(true);
}

void PackageNormalAlertBase::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handler captures this directly and does not keep the dialog alive, so it must be removed
  // before the dialog goes.
  regMsg(
      *this, [this](const MsgEvent& e) { handleDidCancelPay(e.msg); }, "didCancelPay");
}

void PackageNormalAlertBase::onExitTransitionStart() {
  // Removes the handler added on entering, so a payment cancelled from here on no longer reaches
  // this dialog.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
