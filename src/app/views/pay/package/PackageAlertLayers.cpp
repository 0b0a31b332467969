/*
 * Builds the decorated frame and the two package dialogs that sell goods through it or on their
 * own artwork. The general dialog first measures its message and picks one purchase area (buttons,
 * pay type picker or contact button), derives its height from them, and then stacks everything
 * from the bottom up. The recharge dialog has a fixed size and spreads a package's gifts around
 * the centre. User choices leave through listener interfaces on the target or through the shared
 * report functions, and a message about a successful payment hides the general dialog. Optional
 * parts stay null when they are not built, so code that uses them checks first.
 */
#include "app/views/pay/package/PackageAlertLayers.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/item/ItemManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The middle of the gift row, above the buttons at the bottom; the row's plate and heading
// follow it.
constexpr float kGiftRowY = 200.0f;

}  // namespace

// ---- the frame

void PackageAlertFrameNode::init() {
  NodeBase::init();
  setAnchorPoint({0.5f, 0.5f});
  pay::loadPurchaseAtlases();
  background_ = newScale9Sprite(kBackground);
  background_->setAnchorPoint({0.0f, 0.0f});
  addChild(background_, 0);
  // The alpha is 255 * 0.85 = 216.75, which the cast cuts to 216.
  inner_ =
      eng::LayerColor::create({kInnerColour.r, kInnerColour.g, kInnerColour.b, static_cast<std::uint8_t>(255 * 0.85)});
  addChild(inner_, 1);
  if (!params_.titleImage.empty()) {
    title_ = newSprite(params_.titleImage);
    addChild(title_, 3);
  }
  setBlock(*this, true);
  // The background and the inner layer must exist by now, because layout uses both without a
  // check. The title and the close button may be missing.
  layout();
  setShowCloseNode(params_.showCloseNode);
}

void PackageAlertFrameNode::layout() {
  const eng::Size size = params_.containerSize;
  setContentSize(size);
  background_->setContentSize(size);
  background_->setPosition(0.0f, 0.0f);
  // Leaves a border of 12 at the left and right and 13 at the top and bottom, which matches the
  // position set next.
  inner_->setContentSize({size.width - 24.0f, size.height - 26.0f});
  inner_->setPosition(12.0f, 13.0f);
  if (title_) title_->setPosition(size.width / 2.0f, size.height);
  if (close_) {
    // Keeps the button's right edge 15 inside the frame's right edge whatever its width: a 60 wide
    // button is centred 45 from that edge.
    const float w = close_->getContentSize().width;
    close_->setPosition(size.width - 15.0f - w / 2.0f, size.height);
  }
}

// Usable only after init has made the background and the inner layer. It moves the title and the
// close button along with the new size.
void PackageAlertFrameNode::setContainerSize(eng::Size size) {
  params_.containerSize = size;
  layout();
}

void PackageAlertFrameNode::setShowCloseNode(bool show) {
  params_.showCloseNode = show;
  if (!show) {
    if (close_) close_->removeFromParent();
    // Dropping the pointer as well lets a later call with true build a new button, and keeps
    // layout from placing a removed one.
    close_.reset();
    return;
  }
  // Asking again for a button that is already there changes nothing, so no second one is stacked
  // on it.
  if (close_) return;
  close_ = ButtonHelper::createScaleButton(newSprite(kClose));
  close_->setAnchorPoint({0.5f, 0.5f});
  std::weak_ptr<PackageAlertFrameNode> weak = weakSelfAs<PackageAlertFrameNode>();
  close_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    if (auto* t = self->targetAs<FrameNodeDidClickedClose>()) t->frameNodeDidClickedClose(*self);
  });
  addChild(close_, 4);
  // The new button has no place yet; layout gives it one from the current container size.
  layout();
}

// ---- the general package dialog

GeneralPackageAlertLayer::Params GeneralPackageAlertLayer::paramsOf(const Value& args) {
  Params params;
  params.alertInfo = args["alertInfo"];
  params.goodsData = pay::goodsFromArgs(args);
  params.reason = pay::textOf(args, "reason", pay::kUnknownReason);
  // The end time stays unset unless a number is given, and an unset one means no countdown at all.
  // That differs from 0, which is a time long past.
  if (args["endTimestamp"].isNumber()) params.endTimestamp = args["endTimestamp"].asInt();
  if (args["isAutoShow"].isBool()) params.isAutoShow = args["isAutoShow"].asBool();
  return params;
}

// Replaces an alertInfo that is not a map with an empty map, so the lookups in init find nothing
// and fall back to their defaults. An empty reason becomes the unknown reason, so reports carry a
// reason in either case.
GeneralPackageAlertLayer::GeneralPackageAlertLayer(Params params)
    : info_(params.alertInfo.isMap() ? std::move(params.alertInfo) : Value::map()),
      goods_(std::move(params.goodsData)),
      reason_(params.reason.empty() ? std::string(pay::kUnknownReason) : std::move(params.reason)),
      endTimestamp_(params.endTimestamp),
      isAutoShow_(params.isAutoShow) {}

const std::vector<std::int64_t>& GeneralPackageAlertLayer::getShowPayTypeListOfPicker() const {
  // The method returns a reference, so the empty list has to outlive the call. It is what reports
  // receive in button and contact mode, where no picker exists.
  static const std::vector<std::int64_t> none;
  return picker_ ? picker_->getShowPayTypeList() : none;
}

void GeneralPackageAlertLayer::init() {
  AlertLayerBase::init();
  pay::loadPurchaseAtlases();
  if (info_["id"].isNumber()) setId(info_["id"].asInt());
  setEnableBackKeyToClose(info_["enableBack"].asBool());
  setEnableOutside(info_["enableOutside"].asBool());
  addBlockLayer();
  packageId_ = goods_ ? goods_->getPackageId() : 0;

  std::string msg = pay::textOf(info_, "msg", "您有一条消息");
  // Appended before the text is built, so the longer message is part of the measured height.
  if (gMgr().getSurpassManager().isWillOutSurpassGame()) msg += std::string(kSurpassWarning);
  const std::string alignment = pay::textOf(info_, "alignment", "居中");

  // ---- the purchase area
  const pay::PurchaseSettings settings = pay::purchaseSettings();
  // Goods without pay types, or no goods at all, lead to the contact button. With pay types, the
  // settings choose between two plain buttons and the picker.
  const bool hasPayTypes = goods_ && !goods_->getSupportPayTypeList().empty();
  enum class Area { Buttons, Picker, Contact } area = Area::Contact;
  bool closeControl = true;
  float areaHeight = 55.0f;
  float areaGap = 14.0f;
  if (hasPayTypes && settings.buttonMode) {
    area = Area::Buttons;
    leftTitle_ = settings.cancelTitle;
    rightTitle_ = settings.confirmTitle;
    // The frame gets a close control only when there is no cancel title, since otherwise the left
    // button takes that role.
    closeControl = leftTitle_.empty();
    areaHeight = 88.0f;
    areaGap = 4.0f;
  } else if (hasPayTypes) {
    area = Area::Picker;
    areaHeight = 114.0f;
  }

  if (settings.showIcons && goods_) items_ = goods_->getItemDataArr();
  auto text = pay::newRichText(msg, 20, kContentWidth, alignment, {64, 24, 0});
  // Short messages still take up 50, so the dialog does not shrink below that.
  const float textHeight = std::max(50.0f, text->getContentSize().height);
  // Must equal the steps that y takes further down: 28, the strip and 24 with icons, or 30
  // without. If one side changes alone, the text no longer fits the computed height.
  const float itemsHeight = settings.showIcons && !items_.empty() ? 28.0f + pay::kStripHeight + 24.0f : 30.0f;
  const float bottom = 24.0f;
  // In button mode without icons and with a short message this is 88 + 4 + 30 + 50 = 172, and the
  // root becomes 172 + 98 = 270 high. Of the 98, 24 lie below the purchase area and 74 above the
  // text.
  const float contentHeight = areaHeight + areaGap + itemsHeight + textHeight;

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize({kWidth, contentHeight + 98.0f});
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);
  const float centre = kWidth / 2.0f;
  std::weak_ptr<GeneralPackageAlertLayer> weak = weakSelfAs<GeneralPackageAlertLayer>();

  // From here y is the lower edge of the next block and only grows: purchase area, divider,
  // optional strip, message.
  float y = bottom;
  if (area == Area::Buttons) {
    const bool hasLeft = !leftTitle_.empty();
    const bool hasRight = !rightTitle_.empty();
    if (hasLeft) {
      left_ = ButtonHelper::createButtonWithType(kNewGreenButton, leftTitle_);
      left_->setAnchorPoint({0.5f, 0.0f});
      // A lone button sits in the centre; two buttons each move half of kButtonGap away from it.
      left_->setPosition(hasRight ? centre - kButtonGap / 2.0f : centre, y);
      left_->setClickedListener([weak](RZButton& b) {
        if (auto self = weak.lock()) self->leftOnClicked(b);
      });
      root->addChild(left_, 10);
    }
    if (hasRight) {
      right_ = ButtonHelper::createButtonWithType(kNewYellowButton, rightTitle_);
      right_->setAnchorPoint({0.5f, 0.0f});
      right_->setPosition(hasLeft ? centre + kButtonGap / 2.0f : centre, y);
      right_->setClickedListener([weak](RZButton& b) {
        if (auto self = weak.lock()) self->rightOnClicked(b);
      });
      root->addChild(right_, 10);
      ButtonHelper::addCouponForA1(*right_, pay::goodsArg(goods_));
    }
  } else if (area == Area::Picker) {
    picker_ = PayTypePicker::create({goods_, reason_, kContentWidth});
    picker_->setTarget(selfAs<GeneralPackageAlertLayer>());
    // Splits the spare height of the 114 high area evenly: a picker 100 high is raised by 7.
    picker_->setPosition(centre, y + (114.0f - picker_->getHeight()) / 2.0f);
    root->addChild(picker_, 10);
  } else {
    contact_ = pay::newContactButton(kContentWidth);
    contact_->setAnchorPoint({0.5f, 0.0f});
    contact_->setPosition(centre, y - 8.0f);
    contact_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      // Reported before the controller is looked up, so the tap counts even when there is no alert
      // layer to open the service view.
      pay::PurchaseReport{self->reason_, self->goods_}.clicked(std::nullopt, std::string(pay::kContactLabel),
                                                               self->getShowPayTypeListOfPicker());
      if (auto controller = ControllerBase::current()) {
        if (auto alerts = controller->getAlertRootLayer()) alerts->showCallService();
      }
    });
    root->addChild(contact_, 10);
  }
  // The same two values went into contentHeight, so the divider and the avatar stand exactly on
  // top of the purchase area.
  y += areaHeight + areaGap;

  auto line = newScale9Sprite("#public_line_02.png", centre, y, eng::Size{kContentWidth, 2.0f});
  line->setName("divider");
  root->addChild(line, 4);
  auto avatar = newSprite(pay::textOf(info_, "avatarImg", "#package_10_caishen.png"));
  avatar->setAnchorPoint({0.0f, 0.0f});
  avatar->setPosition(0.0f, y);
  avatar->setName("avatar");
  root->addChild(avatar, 6);

  // The same condition as for itemsHeight; the two must stay alike, or the reserved space and the
  // drawn strip would disagree.
  if (settings.showIcons && !items_.empty()) {
    y += 28.0f;
    const pay::StripLayout layout = pay::stripLayout(static_cast<int>(items_.size()), kContentWidth);
    strip_ = GridViewLayer::create();
    strip_->setSize({layout.width, pay::kStripHeight});
    strip_->setCellNumber(static_cast<int>(items_.size()));
    strip_->setRow(1);
    strip_->setCellSize({pay::kStripCell, pay::kStripCell});
    strip_->setCellPaddingSize({layout.gap, 0.0f});
    strip_->setViewPaddingRect({layout.leftPadding, 15.0f, 10.0f, 0.0f});
    strip_->setIsFillLeftRight(true);
    strip_->setAutoEnableScroll(true);
    strip_->setOnceUpdateCellCount(-1);
    strip_->setTarget(selfAs<GeneralPackageAlertLayer>());
    strip_->setAnchorPoint({0.5f, 0.0f});
    strip_->setPosition(centre, y);
    root->addChild(strip_, 5);
    // Called once the cell count, the layout and the target are set, because the cells come from
    // gridCellAtIndex of this dialog.
    strip_->reloadView();
    y += pay::kStripHeight + 24.0f;
  } else {
    y += 30.0f;
  }
  text->setAnchorPoint({0.5f, 0.5f});
  // Centres the text in its reserved height, so a message 30 high within the minimum of 50 has 10
  // free above and below it.
  text->setPosition(centre, y + textHeight / 2.0f);
  text->setName("message");
  root->addChild(text, 5);
  if (info_["redLine"].isString() && !info_["redLine"].str().empty()) {
    auto redLine = newSprite(info_["redLine"].str());
    redLine->setAnchorPoint({0.0f, 1.0f});
    // Puts the image's top left corner on that of the text, using the real text size and not the
    // reserved height. With text 40 high in 50 reserved, the top is y + 25 + 20 = y + 45.
    redLine->setPosition(centre - text->getContentSize().width / 2.0f,
                         y + textHeight / 2.0f + text->getContentSize().height / 2.0f);
    root->addChild(redLine, 6);
  }

  // Added after the content but with order 0, so it is drawn behind it. Its size repeats the
  // root's, and the two must change together.
  frame_ = PackageAlertFrameNode::create(
      {pay::textOf(info_, "titleImg", "#package_10_title.png"), closeControl, {kWidth, contentHeight + 98.0f}});
  frame_->setTarget(selfAs<GeneralPackageAlertLayer>());
  frame_->setAnchorPoint({0.0f, 0.0f});
  frame_->setPosition(0.0f, 0.0f);
  root->addChild(frame_, 0);

  LabelParams countdown;
  countdown.size = 17;
  countdown.color = eng::Color4B{252, 255, 0, 255};
  countdown_ = newTTFLabel(countdown);
  countdown_->setAnchorPoint({0.5f, 1.0f});
  // Anchored at its top and placed at -6, the label hangs just below the panel and takes no part
  // in the height. It is created even without an end time, but hidden.
  countdown_->setPosition(centre, -6.0f);
  countdown_->setVisible(endTimestamp_.has_value());
  root->addChild(countdown_, 6);
  if (endTimestamp_) {
    // Runs once right away so that the label is not blank for the first second. If the time is
    // already over, this call sets packageTimeUp_ and no timer is started.
    countdownStep();
    if (!packageTimeUp_) {
      countdownTimer_ = schedule(
          *this,
          [weak] {
            if (auto self = weak.lock()) self->countdownStep();
          },
          1.0);
    }
  }

  // Comes after the purchase area is built, since the reported pay types are read from the picker.
  // An auto-show flag that is unset or false is reported as "UNKNOWN".
  pay::PurchaseReport{reason_, goods_}.showed(getShowPayTypeListOfPicker(),
                                              isAutoShow_.value_or(false) ? Value(true) : Value("UNKNOWN"));
  show(true);
}

void GeneralPackageAlertLayer::countdownStep() {
  if (!endTimestamp_ || !countdown_) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  // The end second itself still counts as running: with an end of 100, the time is up from 101 on.
  if (now > *endTimestamp_) {
    // The timer is still null when init makes the first call, hence the check. Stopping it here
    // means that the final text is set once and not every second.
    if (countdownTimer_) stopAction(countdownTimer_);
    countdownTimer_.reset();
    countdown_->setString(std::string(kTimeUpText));
    packageTimeUp_ = true;
    return;
  }
  countdown_->setString("活动结束剩余:" + getRemainTime(*endTimestamp_, now));
}

std::shared_ptr<eng::Node> GeneralPackageAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // Grid indices start at 1. An invalid index or missing goods gives an empty node instead of
  // null, so the grid still gets something to place.
  if (index < 1 || index > static_cast<int>(items_.size()) || !goods_) return eng::Node::create();
  const ItemDataPtr item = items_[static_cast<std::size_t>(index - 1)];
  pay::StripBadges badges;
  // The gift badge depends on the goods' alert type and is left out only for type 4; the other two
  // badges are off for each cell in this strip.
  badges.gift = goods_->getPayAlertType() != 4;
  badges.first = false;
  badges.rebate = false;
  auto face = pay::newStripCell(item, *goods_, badges);
  auto cell = ButtonHelper::createScaleButton(face, ButtonHelper::kScaleButtonPressScale,
                                              eng::Size{pay::kStripCell, pay::kStripCell}, false);
  face->setPosition(pay::kStripCell / 2.0f, pay::kStripCell / 2.0f);
  face->setAnchorPoint({0.5f, 0.5f});
  std::weak_ptr<GeneralPackageAlertLayer> weak = weakSelfAs<GeneralPackageAlertLayer>();
  // The item is captured by value, so a tap does not depend on the index or on the list as it is
  // at that time.
  cell->setClickedListener([weak, item](RZButton& b) {
    if (auto self = weak.lock()) self->itemOnClicked(b, item);
  });
  return cell;
}

void GeneralPackageAlertLayer::itemOnClicked(RZButton& cell, const ItemDataPtr& item) {
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts || !item) return;
  // The item detail tooltip points at the tapped cell.
  const eng::Size s = cell.getContentSize();
  const eng::Vec2 corner = cell.convertToWorldSpace({0.0f, 0.0f});
  // The view is opened by its registered name. It gets the item's id and count along with the
  // cell's world corner and size, in the order x, y, width, height.
  alerts->showRegisteredView("sign.SignCellInfoLayer",
                             Value::map({{"data", Value::map({{"id", item->getId()}, {"count", item->getCount()}})},
                                         {"rect", Value::list({corner.x, corner.y, s.width, s.height})}}));
}

void GeneralPackageAlertLayer::leftOnClicked(RZButton& button) { reportLeftPress(*this, button); }

void GeneralPackageAlertLayer::rightOnClicked(RZButton& button) {
  // The click goes into the purchase report before the press is handed on, so it is recorded
  // before any reaction to the press.
  pay::PurchaseReport{reason_, goods_}.clicked(std::nullopt, rightTitle_, getShowPayTypeListOfPicker());
  reportRightPress(*this, button);
}

// Only passes the press to the shared report function. The frame's close button does not come
// through here; it has its own path in frameNodeDidClickedClose.
void GeneralPackageAlertLayer::close() { reportClosePress(*this); }

void GeneralPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // The closed event carries package id 0 when the dialog has no goods, and an end time only if
  // one was set.
  Value closed = Value::map({{"pid", packageId_}});
  if (endTimestamp_) closed.set("endTimestamp", *endTimestamp_);
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, closed);
  pay::PurchaseReport{reason_, goods_}.clicked(std::nullopt, std::string(pay::kCloseLabel),
                                               getShowPayTypeListOfPicker());
  hide(true);
  // At a table the refused offer may leave the player short for the room.
  auto controller = ControllerBase::current();
  // The cast gives null for a missing controller as well as for one without this follow-up, so
  // other scenes skip the step. It runs after hide has been called.
  if (auto* table = dynamic_cast<CancelPayFollowUp*>(controller.get())) table->dealWithAfterCancelPay();
}

// The dialog does not start the payment itself. It passes the chosen pay type and coupon to its
// target, and nothing happens if the target lacks the interface.
void GeneralPackageAlertLayer::payTypePickerCellDidClicked(PayTypePicker&, const PayTypePtr& payType,
                                                           const BagItemPtr& coupon) {
  auto target = getTarget();
  if (auto* t = dynamic_cast<PackagePayTypePickerDidSelectedPayType*>(target.get()))
    t->packagePayTypePickerDidSelectedPayType(*this, payType, coupon);
}

void GeneralPackageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handler holds a raw this, so it is registered only while the dialog is on stage and
  // removed in onExitTransitionStart. Other payment results leave the dialog open for another try.
  regMsg(
      *this,
      [this](const MsgEvent& e) {
        if (e.msg["status"].asInt(-1) == OrderStatus::kPaySucceeded) hide(true);
      },
      EVENT_GENERAL_PACKAGE_PAY_RESULT);
}

void GeneralPackageAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

// ---- the recharge package dialog

std::shared_ptr<PackageData> PackageAlertLayer::packageOf(const Value& args) {
  if (!args["packageId"].isNumber()) return nullptr;
  const std::int64_t id = args["packageId"].asInt();
  for (const auto& package : gMgr().getPackageManager().getPackageDataArr()) {
    if (package && package->getId() == id) return package;
  }
  return nullptr;
}

// Gives one x offset from the dialog's centre per gift, evenly spaced, with the first at -start.
// Two gifts get -40 and 140, three get -60, 85 and 230, and a single gift stays at 0.
std::vector<float> PackageAlertLayer::giftOffsets(std::size_t count) {
  if (count == 0) return {};
  if (count == 1) return {0.0f};
  float step = 130.0f;
  float start = 80.0f;
  if (count == 2) {
    step = 180.0f;
    start = 40.0f;
  } else if (count == 3) {
    step = 145.0f;
    start = 60.0f;
  } else if (count == 4) {
    start = 100.0f;
  }
  std::vector<float> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(-start + step * static_cast<float>(i));
  return out;
}

void PackageAlertLayer::init() {
  AlertLayerBase::init();
  // The atlases are loaded before the sprites below are created from their frame names.
  addPlist(kAtlas);
  pay::loadPurchaseAtlases();
  addBlockLayer();
  // Neither the back key nor a tap outside closes this dialog, so the player has to choose one of
  // its buttons.
  setEnableBackKeyToClose(false);
  setEnableOutside(false);

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize(kSize);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);
  setBlock(*root, true);
  const float centre = kSize.width / 2.0f;

  auto background = newSprite("#activity_005_bg1.png");
  background->setPosition(centre, kSize.height / 2.0f);
  root->addChild(background, 0);
  // The plate is centred 10 below the gift row and is 162 high, so it reaches from 109 to 271. The
  // gift heading at 300 stays clear above it.
  auto plate = newScale9Sprite("#alert_bg_package_01.png", centre, kGiftRowY - 10.0f, eng::Size{650.0f, 162.0f});
  root->addChild(plate, 1);
  auto gold = newSprite("#activity_005_gold.png");
  gold->setAnchorPoint({0.0f, 0.5f});
  gold->setPosition(0.0f, kSize.height / 2.0f);
  root->addChild(gold, 2);

  // Without a package the description and the gifts are left out, but the artwork and both buttons
  // still appear.
  if (package_) {
    auto desc = pay::newRichText(package_->getPackageDesc(), 24, 255.0f, "居中", {255, 255, 255});
    desc->setAnchorPoint({0.5f, 0.5f});
    desc->setPosition(centre + 90.0f, kSize.height * 0.72f);
    desc->setName("packageDesc");
    root->addChild(desc, 3);
    const ItemDataList gifts = package_->getGiftItemDataArr();
    if (!gifts.empty()) {
      // A package without its own heading text gets the default one.
      const std::string heading =
          package_->getPackageGiftDesc().empty() ? std::string(kDefaultGiftHeading) : package_->getPackageGiftDesc();
      auto head = pay::newText(heading, 22, {255, 255, 255});
      head->setPosition(centre, kGiftRowY + 100.0f);
      head->setName("giftHeading");
      root->addChild(head, 3);
      const std::vector<float> xs = giftOffsets(gifts.size());
      for (std::size_t i = 0; i < gifts.size(); ++i) {
        // Each cell stacks the item at 0, the name plate at 1, the bubble at 2 and the name at 3,
        // so the bubble covers the item while the name stays readable on its plate.
        auto cell = eng::Node::create();
        cell->setContentSize({138.0f, 138.0f});
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(centre + xs[i], kGiftRowY);
        auto node = ItemNode::create(false);
        node->resetData(ItemRecord{gifts[i]->getId(), static_cast<std::int64_t>(gifts[i]->getCount())});
        node->setScale(0.8f);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(69.0f, 80.0f);
        cell->addChild(node, 0);
        auto bubble = newSprite("#activity_005_qipao.png");
        bubble->setPosition(69.0f, 80.0f);
        cell->addChild(bubble, 2);
        auto plateName = newScale9Sprite("#alert_bg_block_23.png", 69.0f, 16.0f, eng::Size{90.0f, 22.0f});
        cell->addChild(plateName, 1);
        // An item without a configuration gets no name, but its picture, bubble and plate remain.
        if (auto config = gMgr().getItemManager().getItemConfigDataWithId(gifts[i]->getId())) {
          LabelParams name;
          name.text = config->getNameWithCount(gifts[i]->getCount());
          name.size = 15;
          name.align = eng::TextHAlignment::Center;
          // The width is fixed at 90 and the height is left at 0, so a long name wraps and the
          // label grows taller. That height is what the next check measures.
          name.dimensions = {90.0f, 0.0f};
          auto label = newTTFLabel(name);
          // A name taller than 40 at size 15 is built once more at size 11. The first label was
          // never added to the cell, so replacing the pointer is enough.
          if (label->getContentSize().height > 40.0f) {
            name.size = 11;
            label = newTTFLabel(name);
          }
          label->setAnchorPoint({0.5f, 0.5f});
          label->setPosition(69.0f, 16.0f);
          label->setName("giftName");
          cell->addChild(label, 3);
        }
        root->addChild(cell, 4);
        cells_.push_back(cell);
      }
    }
  }

  std::weak_ptr<PackageAlertLayer> weak = weakSelfAs<PackageAlertLayer>();
  cancel_ = ButtonHelper::createButtonWithType(kNewGreenButton, std::string(kCancelTitle));
  cancel_->setAnchorPoint({0.5f, 0.0f});
  cancel_->setPosition(centre - 115.0f, 22.0f);
  cancel_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->cancelOnClicked();
  });
  root->addChild(cancel_, 10);
  buy_ = ButtonHelper::createButtonWithType(kNewYellowButton, pay::purchaseSettings().confirmTitle);
  buy_->setAnchorPoint({0.5f, 0.0f});
  buy_->setPosition(centre + 115.0f, 22.0f);
  buy_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->confirmOnClicked(b);
  });
  root->addChild(buy_, 10);
  // The coupon is tied to this button, which is why confirmOnClicked passes the button on to
  // couponItemDataOf.
  ButtonHelper::addCouponForA1(*buy_, pay::goodsArg(package_));
  show(true);
}

void PackageAlertLayer::setStartShowPos(eng::Vec2 point) {
  auto root = getRootNode();
  // Has no effect until init has set the root node.
  if (!root) return;
  const eng::Size screen = screenSize();
  const eng::Size size = root->getContentSize();
  // The content grows out of the point and ends in its centred place.
  const eng::Vec2 shift{(point.x - screen.width / 2.0f) / size.width, (point.y - screen.height / 2.0f) / size.height};
  // Anchor and position change together, so the content at full size stays where it was. On a 1000
  // wide screen with a 500 wide root and a point at x 600, the shift is 100 / 500 = 0.2 and the
  // anchor 0.7. The left edge is then 600 - 350 = 250, the same as when centred.
  root->setAnchorPoint({0.5f + shift.x, 0.5f + shift.y});
  root->setPosition(point);
}

void PackageAlertLayer::cancelOnClicked() {
  // A target with this interface takes over completely, including whether the dialog hides. The
  // same rule holds for confirm and close, each with its own interface.
  if (auto* t = targetAs<PackageAlertDidClickedCancel>()) {
    t->packageAlertDidClickedCancel(*this);
  } else {
    hide(true);
  }
}

void PackageAlertLayer::confirmOnClicked(RZButton& button) {
  if (auto* t = targetAs<PackageAlertDidClickedConfirm>()) {
    // The target receives the coupon read from the button at the moment of the tap. The dialog
    // makes no purchase of its own, so without such a target confirming merely hides it.
    t->packageAlertDidClickedConfirm(*this, couponItemDataOf(button));
  } else {
    hide(true);
  }
}

void PackageAlertLayer::close() {
  if (auto* t = targetAs<PackageAlertDidClickedClose>()) {
    t->packageAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
