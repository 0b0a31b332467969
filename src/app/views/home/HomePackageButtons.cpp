/*
 * Runs the home screen's package buttons, their shared countdown and the animated sign button. A
 * view hands its end time to the CountdownView code, which repeats updateRemainTime as an action
 * on the countdown label; that refreshes the text about once a second through secondTick and calls
 * stopShowRemainTime when the end has passed. The two offer buttons then hand over to their
 * delegates, while the stored-packages button stays and only reports. That button also owns a tip
 * bubble with a countdown of its own and switches between a closed and an open face with the
 * package board. The build methods must run first, since the later calls use the labels, plates
 * and red points made there.
 */
#include "app/views/home/HomePackageButtons.h"

#include <array>

#include "app/configs/BuildConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/home/HomeMenuReports.h"
#include "app/views/home/HomeServices.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color4B kYellow{255, 224, 64, 255};
constexpr eng::Color4B kRed{220, 40, 30, 255};
constexpr eng::Color4B kDarkBrown{80, 40, 10, 255};
constexpr const char* kPlate = "#alert_bg_block_22.png";

std::int64_t now() { return sceneServices().serverSeconds(); }

// Keeps a missing or non-numeric field apart from a real 0, which the callers rely on: no gid
// means that no goods were bought.
std::optional<std::int64_t> number(const Value& v) {
  if (v.isNumber()) return v.asInt();
  return std::nullopt;
}

std::shared_ptr<eng::Scale9Sprite> countdownPlate() {
  // The plate lives in the package atlas, which the home screen may not have loaded yet.
  addPlist("texture/package_public.plist");
  return newScale9Sprite(kPlate, std::nullopt, std::nullopt, eng::Size{72, 18}, eng::Rect{12, 9, 1, 1});
}

// The countdown text, centred on its plate.
std::shared_ptr<eng::Label> plateLabel(eng::Node& plate, const std::string& text) {
  // The position is half of the 72 x 18 plate that countdownPlate makes, so the two sizes must
  // change together.
  auto label = newRZLable({.text = text, .size = 15, .color = kYellow});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(36.0f, 9.0f);
  plate.addChild(label);
  return label;
}

// The plate of a square button `size` wide, over its bottom edge, at the scale of the menu's
// round buttons.
std::shared_ptr<eng::Scale9Sprite> buttonPlate(float size) {
  // The plate hangs from its top edge at y 10. At scale 0.9 it is 16.2 high, so it reaches down to
  // y -6.2, a little below the button.
  auto plate = countdownPlate();
  plate->setScale(0.9f);
  plate->setAnchorPoint({0.5f, 1.0f});
  plate->setPosition(size / 2.0f, 10.0f);
  return plate;
}

// A looping layout animation of the app's animation layouts, played from its first frame.
std::shared_ptr<eng::Node> loopingLayout(const char* name) {
  eng::LayoutResult layout = eng::LayoutLoader::load(name);
  if (layout.timeline) eng::playTimeline(layout, true);
  return layout.root;
}

}  // namespace

// ---- the countdown

template <class Base>
void CountdownView<Base>::showStartRemainTime(std::optional<std::int64_t> end) {
  // The parts are shown before the loop starts. An end that has already passed is therefore
  // visible until the first step calls stopShowRemainTime.
  showCountdownParts(true);
  showRemainTime(now(), end);
}

template <class Base>
void CountdownView<Base>::showRemainTime(std::int64_t start, std::optional<std::int64_t> end) {
  startShowTimestamp_ = start;
  endTimestamp_ = end;
  startShowRemainTime();
}

template <class Base>
void CountdownView<Base>::startShowRemainTime() {
  if (!remainLabel_) return;
  // Restarting must first stop the old loop, or two loops would both add to deltaTime_ and the
  // seconds would tick too fast.
  remainLabel_->stopAllActions();
  remainLabel_->setString(countdownText(endTimestamp_.value_or(0)));
  // The label belongs to the view and the action to the label, so a strong pointer in the callback
  // would make a cycle that keeps the view alive.
  std::weak_ptr<eng::Node> weak = this->shared_from_this();
  remainLabel_->runAction(eng::RepeatForever::create(eng::Sequence::create({
      eng::CallFunc::create([weak] {
        if (auto self = std::dynamic_pointer_cast<CountdownView<Base>>(weak.lock())) self->updateRemainTime();
      }),
      eng::DelayTime::create(kStep),
  })));
}

template <class Base>
void CountdownView<Base>::updateRemainTime() {
  // The comparison is strict: with an end of 1000 the countdown still runs at 1000 and stops at
  // 1001. A missing end counts as 0, which stops the loop at its first step.
  if (now() > endTimestamp_.value_or(0)) {
    stopShowRemainTime();
    return;
  }
  deltaTime_ += kStep;
  // Summed steps can fall just short of a whole second, as ten additions of 0.1 give
  // 0.9999999999999999. The small margin keeps such a tick from slipping by one more step.
  if (deltaTime_ + 1e-9 >= 1.0) {
    deltaTime_ = 0.0;
    secondTick();
  }
}

template <class Base>
void CountdownView<Base>::secondTick() {
  if (remainLabel_) remainLabel_->setString(countdownText(endTimestamp_.value_or(0)));
}

template <class Base>
std::string CountdownView<Base>::countdownText(std::int64_t end) const {
  return getRemainTime(end, now());
}

// The base knows just the label. Views with a plate have their own version that switches plate and
// label together, so neither stays behind alone.
template <class Base>
void CountdownView<Base>::showCountdownParts(bool visible) {
  if (remainLabel_) remainLabel_->setVisible(visible);
}

template <class Base>
void CountdownView<Base>::stopCountdownStep() {
  if (remainLabel_) remainLabel_->stopAllActions();
}

template <class Base>
void CountdownView<Base>::stopAndRemove() {
  // The loop runs on the label and not on the view, so both need stopping. The removal comes last
  // because the parent may hold the last reference to the view.
  this->stopAllActions();
  stopCountdownStep();
  this->removeFromParent();
}

// The template bodies live in this .cpp, so other sources can link only against the bases
// instantiated here. A countdown on a further base class needs its own line.
template class CountdownView<RZButton>;
template class CountdownView<NodeBase>;

// ---- HomePackage20Node

void HomePackage20Node::build() {
  auto face = eng::Node::create();
  face->setContentSize({kSize, kSize});
  auto anim = loopingLayout("node_home_btn_package_20");
  anim->setPosition(kSize / 2.0f, kSize / 2.0f);
  face->addChild(anim, 0);
  auto caption = newSprite("#menu_icon_20_word.png");
  caption->setPosition(kSize / 2.0f, kSize / 2.0f - 28.0f);
  face->addChild(caption, 2);
  setupWithNodes({kSize, kSize}, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  redPoint_ = RedPointNode::create(BadgeAlign::CentreLeft, Value(0));
  redPoint_->setPosition(85.0f, 105.0f);
  redPoint_->hide();
  addChild(redPoint_, 10);
  plate_ = buttonPlate(kSize);
  addChild(plate_, 5);
  remainLabel_ = plateLabel(*plate_, "");
  // Comes last because starting the countdown uses plate_ and remainLabel_ without a null check.
  resetRemainTime();
}

void HomePackage20Node::resetRemainTime() {
  if (!data_.isMap()) {
    stopAndRemove();
    return;
  }
  const std::int64_t registered = homeServices().registerTime().value_or(0);
  const std::int64_t days = data_["showHomeEndDays"].isNumber() ? data_["showHomeEndDays"].asInt() : 0;
  // Adds the rest of the registration day and then days - 2 whole days. If getOneDayRemainTime
  // gives 21600 and days is 3, the end is 21600 + 86400 = 108000 s after registration. Without
  // showHomeEndDays the last term is -172800.
  const std::int64_t end = registered + RZTime::getOneDayRemainTime(registered) + (days - 2) * 86400;
  showStartRemainTime(end);
}

void HomePackage20Node::updateRedPoint(std::int64_t count) {
  if (count > 0) {
    redPoint_->setContent(Value(count));
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

void HomePackage20Node::showCountdownParts(bool visible) {
  plate_->setVisible(visible);
  remainLabel_->setVisible(visible);
}

// Reached from updateRemainTime once the end has passed; the delegate's removePackage20Node is
// passed on as a member pointer.
void HomePackage20Node::stopShowRemainTime() { stopAndHandTo(&RemovePackage20Node::removePackage20Node); }

// ---- HomePackage37Node

void HomePackage37Node::build() {
  addPlist("texture/menu_icon.plist");
  const eng::Size size{120.0f * scale_, 110.0f * scale_};
  auto face = eng::Node::create();
  face->setContentSize(size);
  auto anim = loopingLayout("node_home_btn_package_37");
  anim->setScale(scale_);
  anim->setPosition(size.width / 2.0f, size.height / 2.0f);
  face->addChild(anim, 0);
  // The red point is part of the animation layout here, not a RedPointNode. Either lookup may find
  // nothing, so redPoint_ can be null and its users check it.
  if (auto icon = eng::findNodeByName(*anim, "sprite_icon")) redPoint_ = eng::findNodeByName(*icon, "sprite_red_point");
  setupWithNodes(size, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  // At scale 1 the plates' top edge is at y 10; at scale 0.5 it rises to 10 + 12 = 22. The plates
  // themselves are not scaled.
  const float top = scale_ == 1.0f ? 10.0f : 10.0f + 24.0f * scale_;
  // A scaled button gets a second plate at the same spot under the first, so plate1_ is null at
  // scale 1.
  if (scale_ != 1.0f) {
    plate1_ = countdownPlate();
    plate1_->setAnchorPoint({0.5f, 1.0f});
    plate1_->setPosition(size.width / 2.0f, top);
    addChild(plate1_, 4);
  }
  plate2_ = countdownPlate();
  plate2_->setAnchorPoint({0.5f, 1.0f});
  plate2_->setPosition(size.width / 2.0f, top);
  addChild(plate2_, 5);
  remainLabel_ = plateLabel(*plate2_, "");
}

// Takes new package data, decides the red point and restarts the countdown. Data that is not a map
// skips the red point and makes resetRemainTime remove the button.
void HomePackage37Node::resetData(Value data) {
  if (data.isMap()) {
    // A newly offered package (no goods bought, no data before) is news; otherwise the payout
    // is due while the gold is below the package's minimum for the bought goods.
    bool show = false;
    const std::optional<std::int64_t> gid = number(data["gid"]);
    if (!gid && !hadData_) {
      show = true;
    } else if (auto minGold = homeServices().package37MinGold(gid)) {
      const auto gold = homeServices().gold();
      // The limit itself does not count: with a minimum of 5000, 4200 gold lights the point and
      // 5000 does not. Unknown gold leaves it off.
      show = gold && *gold < *minGold;
    }
    updateRedPoint(show ? 1 : 0);
    // Set after the test above, so a package without goods counts as news on its first data only;
    // later calls go by the gold minimum.
    hadData_ = true;
  }
  data_ = data;
  resetRemainTime(data_);
}

// Separates three cases: no data removes the button, data without an end keeps the button but
// hides its countdown, and data with an end starts the countdown.
void HomePackage37Node::resetRemainTime(const Value& data) {
  if (!data.isMap()) {
    stopAndRemove();
    return;
  }
  const std::optional<std::int64_t> end = number(data["endTimestamp"]);
  if (!end) {
    stopCountdownStep();
    showCountdownParts(false);
    return;
  }
  showStartRemainTime(end);
}

void HomePackage37Node::updateRedPoint(std::int64_t count) {
  if (redPoint_) redPoint_->setVisible(count > 0);
}

bool HomePackage37Node::isRedPointShown() const { return redPoint_ && redPoint_->isVisible(); }

void HomePackage37Node::showCountdownParts(bool visible) {
  if (plate1_) plate1_->setVisible(visible);
  plate2_->setVisible(visible);
  remainLabel_->setVisible(visible);
}

void HomePackage37Node::stopShowRemainTime() { stopAndHandTo(&RemovePackage37Node::removePackage37Node); }

// ---- HomePackageTipNode

void HomePackageTipNode::init() {
  NodeBase::init();
  addPlist("texture/table_public.plist");
  setContentSize({200, 136});
  auto tail = newSprite("#public_qipao_bg_11_2.png");
  tail->setAnchorPoint({0.0f, 0.0f});
  addChild(tail, 0);
  auto cloud = newSprite("#public_qipao_bg_11_1.png");
  // The tail and the cloud are separate children because playAnim scales the cloud alone. The
  // texts are children of the cloud and so wobble with it.
  cloud->setAnchorPoint({0.0f, 0.0f});
  cloud->setPosition(15.0f, 0.0f);
  addChild(cloud, 1);
  cloud_ = cloud;
  const eng::Size c = cloud->getContentSize();
  nameLabel_ = newRZLable({.text = "", .size = 20, .color = kDarkBrown});
  nameLabel_->setAnchorPoint({0.5f, 1.0f});
  nameLabel_->setPosition(c.width / 2.0f, c.height - 36.0f);
  cloud->addChild(nameLabel_);
  remainLabel_ = newRZLable({.text = getCountDownTxt(0), .size = 16, .color = kRed});
  remainLabel_->setAnchorPoint({0.5f, 0.5f});
  remainLabel_->setPosition(c.width / 2.0f, c.height / 2.0f - 4.0f);
  cloud->addChild(remainLabel_);
  auto fixed = newRZLable({.text = kFixedText, .size = 16, .color = kDarkBrown});
  fixed->setAnchorPoint({0.5f, 0.0f});
  fixed->setPosition(c.width / 2.0f, 35.0f);
  cloud->addChild(fixed);
  setVisible(false);
}

// An empty result means that the package has no title; the brackets are left out then so that
// resetTipNode can test for it.
std::string HomePackageTipNode::getPackageNameByPid(std::int64_t pid) const {
  auto title = homeServices().packageTitle(pid);
  if (!title) return std::string();
  return "【" + *title + "】";
}

std::string HomePackageTipNode::getCountDownTxt(std::int64_t end) const {
  return "结束剩余:   " + getRemainTime(end, now());
}

// Returns true when the bubble was shown and no value when it was not. A missing pid or end leaves
// everything as it was.
std::optional<bool> HomePackageTipNode::resetTipNode(const Value& params) {
  const auto pid = number(params["pid"]);
  const auto end = number(params["endTimestamp"]);
  if (!pid || !end) return std::nullopt;
  // Runs before the name check, so it also takes effect when a missing name then keeps the bubble
  // from showing.
  homeServices().resetStorageTip(*pid, false);
  const std::string name = getPackageNameByPid(*pid);
  // In a release build the bubble still appears with an empty name line; other builds trace the
  // pid and show nothing.
  if (name.empty() && !sceneServices().isRelease()) {
    // A package of the box without a name in the trigger table is a content fault.
    debugTrace("补充礼包名称 pid：" + std::to_string(*pid));
    return std::nullopt;
  }
  nameLabel_->setString(name);
  resetRemainTime(*end);
  setVisible(true);
  playAnim();
  return true;
}

// Clears showTime_ so that each showing gets its full number of ticks, even when the bubble was
// still up from an earlier one.
void HomePackageTipNode::resetRemainTime(std::int64_t end) {
  stopCountdownStep();
  showTime_ = 0;
  endTimestamp_ = end;
  startShowTimestamp_ = now();
  startShowRemainTime();
}

// Replaces the plain text refresh with one that also limits how long the bubble stays, however
// much time the package has left. If kMaxShowTicks were 5, four ticks would refresh the text and
// the fifth would hide the bubble.
void HomePackageTipNode::secondTick() {
  ++showTime_;
  if (showTime_ >= kMaxShowTicks) {
    hideTipNode();
    return;
  }
  if (remainLabel_) remainLabel_->setString(getCountDownTxt(endTimestamp_.value_or(0)));
}

// Stops the label's loop and clears the partial second as well, so the next showing starts on a
// full one. The cloud's wobble is not stopped here; playAnim replaces it.
void HomePackageTipNode::hideTipNode() {
  stopCountdownStep();
  setVisible(false);
  endTimestamp_ = 0;
  showTime_ = 0;
  deltaTime_ = 0.0;
}

void HomePackageTipNode::playAnim() {
  // Each showing adds its own wobble only once: a running wobble is replaced.
  cloud_->stopAllActions();
  // A wobble stopped midway can leave the cloud stretched, for instance at 1.014 x 1.05, so the
  // new one starts from the normal size.
  cloud_->setScale(1.0f);
  // Three swings of falling height, 5, 2 and 1 percent, and a pause: 6 x 0.2 + 0.2 = 1.4 s a
  // round.
  cloud_->runAction(eng::RepeatForever::create(eng::Sequence::create({
      eng::ScaleTo::create(0.2, 1.014f, 1.05f),
      eng::ScaleTo::create(0.2, 1.0f),
      eng::ScaleTo::create(0.2, 1.01f, 1.02f),
      eng::ScaleTo::create(0.2, 1.0f),
      eng::ScaleTo::create(0.2, 1.006f, 1.01f),
      eng::ScaleTo::create(0.2, 1.0f),
      eng::DelayTime::create(0.2),
  })));
}

// ---- HomePackageNode

void HomePackageNode::build() {
  addPlist("texture/package_public.plist");
  auto face = eng::Node::create();
  face->setContentSize({kSize, kSize});
  icon_ = newSprite(kClosedBox);
  icon_->setPosition(kSize / 2.0f, kSize / 2.0f);
  face->addChild(icon_, 0);
  fontImg_ = newSprite("#menu_icon_storage_word.png");
  fontImg_->setPosition(kSize / 2.0f, kSize / 2.0f - 28.0f);
  face->addChild(fontImg_, 2);
  setupWithNodes({kSize, kSize}, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  redPoint_ = RedPointNode::create(BadgeAlign::CentreLeft, Value(0));
  redPoint_->setPosition(kSize * 0.62f, kSize * 0.93f);
  redPoint_->hide();
  addChild(redPoint_, 10);
  plate_ = buttonPlate(kSize);
  plate_->setVisible(false);
  addChild(plate_, 5);
  remainLabel_ = plateLabel(*plate_, getRemainTime(0, 0));
  remainLabel_->setVisible(false);
  tipNode_ = HomePackageTipNode::create();
  tipNode_->setAnchorPoint({0.0f, 0.5f});
  tipNode_->setPosition(kSize - 30.0f, kSize - 10.0f);
  addChild(tipNode_, 20);
  // Sets the first state through the common path. It has to follow the creation of the icon, red
  // point, plate and label, which it uses unchecked.
  showUI(true);
}

// Picks the first row with a positive end in list order, so the order of the list decides: ends of
// 0, 900 and 500 give 900. Rows with no end, or with 0, are passed over.
std::optional<std::int64_t> HomePackageNode::firstEnd() const {
  const Value& info = data_["info"];
  if (!info.isList()) return std::nullopt;
  for (const Value& row : info.items()) {
    if (row["endTimestamp"].isNumber() && row["endTimestamp"].asInt() > 0) return row["endTimestamp"].asInt();
  }
  return std::nullopt;
}

void HomePackageNode::showCountdownParts(bool visible) {
  plate_->setVisible(visible);
  remainLabel_->setVisible(visible);
}

void HomePackageNode::showTotal() {
  if (totalRedPoint_ > 0) {
    redPoint_->setContent(Value(totalRedPoint_));
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

// Data that is not a map is ignored and the button keeps its state, unlike the two offer buttons,
// which remove themselves.
void HomePackageNode::resetData(const Value& data) {
  if (!data.isMap()) return;
  data_ = data;
  if (auto end = firstEnd()) {
    showStartRemainTime(*end);
  } else {
    stopCountdownStep();
    showCountdownParts(false);
  }
  const Value& info = data_["info"];
  const std::size_t rows = info.isList() ? info.items().size() : 0;
  if (rows > 0) {
    totalRedPoint_ = data_["totalRedPoint"].isNumber() ? data_["totalRedPoint"].asInt() : 0;
    showTotal();
  } else {
    redPoint_->hide();
  }
  // A single package stands for itself: its own icon replaces the box and the caption goes. The
  // box serves as the fallback when iconUrl is not a string.
  if (rows == 1) {
    fontImg_->setVisible(false);
    showSpriteSource(*icon_, info.items()[0]["iconUrl"].isString() ? "#" + info.items()[0]["iconUrl"].str()
                                                                   : std::string(kClosedBox));
    return;
  }
  fontImg_->setVisible(true);
  showSpriteSource(*icon_, kClosedBox);
  // Has to come after the steps above, since showStartRemainTime and showTotal may just have
  // turned the plate and the red point on.
  if (!isShowBoardLayer_) {
    // The board is open: the countdown keeps running hidden.
    redPoint_->hide();
    showCountdownParts(false);
  }
}

void HomePackageNode::showUI(bool closedFace, const Value& data) {
  // The flag is true while the button has its closed face and false while the board is open;
  // resetData reads it in that sense.
  isShowBoardLayer_ = closedFace;
  if (data.isMap()) {
    data_ = data;
    totalRedPoint_ = data_["totalRedPoint"].isNumber() ? data_["totalRedPoint"].asInt() : 0;
  }
  if (!data_.isMap()) {
    showCountdownParts(false);
    redPoint_->hide();
    return;
  }
  // Hides or shows the parts without stopping the loop, so the text is current when the closed
  // face returns. With no positive end their state is left alone.
  if (firstEnd()) showCountdownParts(closedFace);
  if (closedFace) {
    showTotal();
    showSpriteSource(*icon_, kClosedBox);
  } else {
    showSpriteSource(*icon_, kOpenBox);
    redPoint_->hide();
  }
}

// Shows the bubble for the package that the home services name, provided it is in the list with a
// positive end. Otherwise it returns no value and leaves the bubble untouched.
std::optional<bool> HomePackageNode::resetTipNode() {
  const auto pid = homeServices().storageTipPid();
  if (!pid || !data_.isMap()) return std::nullopt;
  const Value& info = data_["info"];
  if (!info.isList()) return std::nullopt;
  for (const Value& row : info.items()) {
    if (row["pid"].isNumber() && row["pid"].asInt() == *pid && row["endTimestamp"].isNumber() &&
        row["endTimestamp"].asInt() > 0) {
      return tipNode_->resetTipNode(Value::map({{"pid", *pid}, {"endTimestamp", row["endTimestamp"]}}));
    }
  }
  return std::nullopt;
}

void HomePackageNode::hideTipNode() { tipNode_->hideTipNode(); }

// The button remains on the screen when its countdown ends, because it may hold other packages.
// The parts are hidden first, then the delegate is told.
void HomePackageNode::stopShowRemainTime() {
  showCountdownParts(false);
  stopCountdownStep();
  auto target = getTarget();
  if (auto* delegate = mj::targetAs<HomePackageCountDownFinish>(target)) delegate->homePackageCountDownFinish(*this);
}

// ---- HomeSignNode

namespace {

// Offsets from the button's centre. The two glows start side by side at the top, run down opposite
// sides and meet at the shared last point (4, -32).
constexpr std::array<eng::Vec2, 8> kLeftArc = {
    {{-8, 41}, {-23, 33}, {-33, 20}, {-36, 5}, {-32, -11}, {-24, -22}, {-11, -30}, {4, -32}}};
constexpr std::array<eng::Vec2, 8> kRightArc = {
    {{11, 40}, {26, 34}, {35, 24}, {40, 12}, {39, -7.5f}, {32.73f, -19.13f}, {19.1f, -30}, {4, -32}}};

}  // namespace

void HomeSignNode::build() {
  addPlist("anims/anim_btn_sign.plist");
  const eng::Size size{120, 110};
  auto face = eng::Node::create();
  face->setContentSize(size);
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  body_ = newSprite("#anim_btn_sign_1.png");
  body_->setPosition(centre);
  face->addChild(body_, 0);
  glowLeft_ = newSprite("#anim_btn_sign_glow.png");
  glowLeft_->setPosition(centre.x + kLeftArc[0].x, centre.y + kLeftArc[0].y);
  face->addChild(glowLeft_, 1);
  glowRight_ = newSprite("#anim_btn_sign_glow.png");
  glowRight_->setPosition(centre.x + kRightArc[0].x, centre.y + kRightArc[0].y);
  face->addChild(glowRight_, 1);
  auto caption = newSprite("#menu_icon_sign_word.png");
  caption->setPosition(centre.x + 5.0f, centre.y - 40.0f);
  face->addChild(caption, 2);
  setupWithNodes(size, face, nullptr, nullptr, nullptr, nullptr);
  setOnScale(ButtonHelper::kScaleButtonPressScale);
  redPoint_ = RedPointNode::create(BadgeAlign::CentreLeft, Value(0));
  redPoint_->setPosition(85.0f, 105.0f);
  redPoint_->hide();
  addChild(redPoint_, 10);
  // The update callback is kept by the node itself, so it holds a weak pointer to avoid a cycle.
  // shared_from_this also requires that a shared_ptr already owns the node when build runs.
  std::weak_ptr<HomeSignNode> weak = std::static_pointer_cast<HomeSignNode>(shared_from_this());
  scheduleUpdate([weak](float dt) {
    if (auto self = weak.lock()) self->step(dt);
  });
}

// Two separate clocks drive the body frames and the glows. Each is set to zero and not reduced by
// its period, so a long frame of 0.5 s advances both by a single step without catching up.
void HomeSignNode::step(float dt) {
  frameClock_ += dt;
  glowClock_ += dt;
  if (frameClock_ + 1e-9 >= 0.2) {
    frameClock_ = 0.0;
    // Runs through frames 1 to 5 and back to 1: 4 % 5 + 1 = 5, then 5 % 5 + 1 = 1. A round takes
    // about a second.
    frame_ = frame_ % 5 + 1;
    showSpriteSource(*body_, "#anim_btn_sign_" + std::to_string(frame_) + ".png");
  }
  if (glowClock_ + 1e-9 >= 0.1) {
    glowClock_ = 0.0;
    // Wraps at the 8 points of the arcs, so the glows jump from the bottom back to the top after
    // about 0.8 s.
    glowStep_ = (glowStep_ + 1) % 8;
    // Half of the 120 x 110 size set in build; the two must stay equal or the glows leave the
    // button's rim.
    const eng::Vec2 centre{60.0f, 55.0f};
    glowLeft_->setPosition(centre.x + kLeftArc[glowStep_].x, centre.y + kLeftArc[glowStep_].y);
    glowRight_->setPosition(centre.x + kRightArc[glowStep_].x, centre.y + kRightArc[glowStep_].y);
  }
}

void HomeSignNode::updateRedPoint(std::int64_t count) {
  if (count > 0) {
    redPoint_->setContent(Value(count));
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

}  // namespace mj
