/*
 * Draws the frames around an ad and, for tests, the ad itself, while loading, visibility and
 * clearing go through the current controller and the advertisement manager. ADAlertLayer builds
 * one background, takes the ad rectangle from it, and passes that rectangle to the controller once
 * its listeners are in place. ADNormalLayer does the same for a banner, but keeps the visibility
 * it wants apart from what is on screen. Results come back as "e_middle_ad_*" messages matched by
 * position id. ADTestNode posts those messages itself and obeys the clear and visible ones.
 * Delayed work and listeners hold weak pointers, so a view that has gone is skipped.
 */
#include "app/views/advertisement/ADViews.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kPackageSheet = "texture/package_public.plist";
constexpr const char* kAdSheet = "texture/advertisement.plist";
constexpr const char* kCloseImage = "#btn_close_1.png";
// Values of adType. The rewarded video value must stay equal to ADAlertLayer::kRewardedVideo: the
// background uses this one to add its video button, the dialog uses its own to wait for that
// button.
constexpr std::int64_t kInterstitial = 2;
constexpr std::int64_t kBanner = 3;
constexpr std::int64_t kRewardedVideo = 5;

AdvertisementManager& ads() { return gMgr().getAdvertisementManager(); }
// Can be null, so callers test it before use.
std::shared_ptr<ControllerBase> controller() { return ControllerBase::current(); }

// Converts two opposite corners and sorts them, so a node mirrored by a negative scale still gives
// a lower-left origin and a positive size. Corners at (640, 210) and (100, 300) give origin (100,
// 210) and size 540 x 90.
eng::Rect worldBox(const eng::Node& node) {
  const eng::Size s = node.getContentSize();
  const eng::Vec2 a = node.convertToWorldSpace({0, 0});
  const eng::Vec2 b = node.convertToWorldSpace({s.width, s.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The rectangle of a scheme-3 ad at a position (540 x 90 unless stated), lower-left corners.
std::pair<eng::Vec2, eng::Size> panelRectOfPosition(std::int64_t positionId) {
  // On a 1280 x 720 screen the centre is (640, 360), so position 10 gets its corner at (370, 108)
  // and position 9 gets (0, 634) with 520 x 86.
  const eng::Size screen = screenSize();
  const float cx = screen.width / 2;
  const float cy = screen.height / 2;
  const eng::Size banner{540, 90};
  switch (positionId) {
    case 5:
    case 6: return {{cx - 270, screen.height - 90}, banner};
    case 9: return {{0, screen.height - 86}, {520, 86}};
    case 10: return {{cx - 270, cy - 252}, banner};
    case 12: return {{cx - 270, cy - 236}, banner};
    case 14: return {{cx - 270, 0}, banner};
    default: return {{cx - 270, cy - 45}, banner};
  }
}

}  // namespace

Value adPanelInfo(eng::Vec2 corner, eng::Size size, std::optional<bool> needClose) {
  Value info = Value::map({{"adPos", Value::map({{"x", corner.x}, {"y", corner.y}})},
                           {"adSize", Value::map({{"width", size.width}, {"height", size.height}})}});
  // An unset needClose leaves the key out rather than storing false. ADTestNode reads a missing
  // key as a wish for a close button, so the two cases differ.
  if (needClose) info.set("needClose", *needClose);
  return info;
}

// ---- backgrounds

ADUiBgLayer::ADUiBgLayer(int scheme, const Value& params) : scheme_(scheme), params_(params) {
  positionId_ = params["positionId"].asInt();
  adType_ = params["adType"].asInt();
}

void ADUiBgLayer::init() {
  LayerBase::init();
  setContentSize(screenSize());
  addPlist(kAdSheet);
  // The record may be null. Schemes 1 and 2 take their texts and pictures from it and build
  // nothing without it, which leaves panelInfo_ empty; schemes 3 and 4 need no record.
  const Value* record = ads().getAdInfoByPositionId(positionId_);
  switch (scheme_) {
    case 1:
      addPlist(kPackageSheet);
      if (record && (*record)["posConfig"].isMap()) buildScheme1(*record);
      break;
    case 2:
      addPlist(kPackageSheet);
      if (record) buildScheme2(*record);
      break;
    case 3: buildScheme3(); break;
    default: buildScheme4(); break;
  }
}

std::shared_ptr<RZButton> ADUiBgLayer::newCloseButton() {
  auto button = ButtonHelper::createScaleButton(newSprite(kCloseImage), 1.06f);
  // The layer keeps the button in close_, so a strong pointer in the listener would form a cycle
  // and neither would be freed.
  std::weak_ptr<ADUiBgLayer> weak = weakSelfAs<ADUiBgLayer>();
  button->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  close_ = button;
  return button;
}

void ADUiBgLayer::takePanel(const std::shared_ptr<eng::Node>& panel, std::optional<bool> needClose) {
  if (!panel) return;
  // Measured while the panel is still in the layout. In schemes 1 and 2 this has to come before
  // addVideoButton, which may remove the panel.
  const eng::Rect box = worldBox(*panel);
  panelInfo_ = adPanelInfo(box.origin, box.size, needClose);
}

// Does nothing for other ad types, whose panel stays as the place the ad is drawn over. The button
// copies the panel's position and z order, so the layout file still decides where it appears.
void ADUiBgLayer::addVideoButton(const std::shared_ptr<eng::Node>& panel, const Value& record) {
  if (!panel || adType_ != kRewardedVideo) return;
  auto button = ButtonHelper::createButtonWithType(
      kNewYellowButton,
      ButtonTitle("<img src='#btn_icon_videoad.png'/><div fontcolor=#592800 fontsize=28>观看视频</div>"), 200.0f);
  if (!button) return;
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(panel->getPosition());
  std::weak_ptr<ADUiBgLayer> weak = weakSelfAs<ADUiBgLayer>();
  button->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->videoOnClicked();
  });
  // The parent must be read before the panel is removed, as a detached node has none.
  if (auto parent = panel->getParent()) parent->addChild(button, panel->getLocalZOrder());
  panel->removeFromParent();
  video_ = button;
  // Reached only when a button was made, so the statistics count no button that failed to build.
  gRZSTMgr().stLEAdVideoBtnShowed(record);
}

void ADUiBgLayer::buildScheme1(const Value& record) {
  auto layout = eng::LayoutLoader::load("app/advertisement/layer_adui01");
  if (!layout.ok) return;
  layout_ = layout.root;
  addChild(layout_);
  const Value& config = record["posConfig"];
  // Each named node is optional: a layout without it, or a config value that is not a string,
  // leaves that part as the layout file made it.
  if (auto title = eng::findNodeByName<eng::Sprite>(*layout_, "sprite_title");
      title && config["nativeTitle"].isString())
    showSpriteSource(*title, config["nativeTitle"].str());
  if (auto icon = eng::findNodeByName<eng::Sprite>(*layout_, "sprite_icon"); icon && config["icon"].isString())
    showSpriteSource(*icon, config["icon"].str());
  if (auto text = eng::findNodeByName(*layout_, "nodeTxt")) {
    // The reward line: the pre text, the middle text or the gold, the last text.
    const std::string outline = " outline=3,#6E1D16";
    std::string markup = "<div1" + outline + ">" + config["preTip"].asString() + "</div1>";
    // A string midTip wins over the gold. With awardGold 500 and no midTip, the yellow middle part
    // reads "500"; with midTip "x2" it reads "x2" and the gold is not shown.
    const std::string middle =
        config["midTip"].isString() ? config["midTip"].str() : std::to_string(record["awardGold"].asInt());
    markup += "<div1 fontcolor=#fff000" + outline + ">" + middle + "</div1>";
    if (config["lastTip"].isString()) markup += "<div1" + outline + ">" + config["lastTip"].str() + "</div1>";
    RichLabelParams p;
    p.fontSize = 29;
    p.align = RichAlign(eng::TextHAlignment::Center);
    auto line = UiRichLabel::create(p);
    line->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
    line->setAnchorPoint(0.5f, 0.5f);
    line->setString(markup);
    text->addChild(line);
  }
  if (auto closeNode = eng::findNodeByName(*layout_, "node_close")) closeNode->addChild(newCloseButton());
  auto panel = eng::findNodeByName(*layout_, "panel_ad");
  // The explicit false tells the ad side to draw no close button of its own, since this frame has
  // one at node_close.
  takePanel(panel, false);
  addVideoButton(panel, record);
}

void ADUiBgLayer::buildScheme2(const Value& record) {
  auto layout = eng::LayoutLoader::load("app/advertisement/layer_adui02");
  if (!layout.ok) return;
  layout_ = layout.root;
  addChild(layout_);
  const Value& config = record["posConfig"];
  const std::int64_t gold = record["awardGold"].asInt();
  // Both side panels are filled from the same record. A missing side is skipped and the other is
  // still built.
  for (const char* side : {"Panel_Left", "Panel_Right"}) {
    auto panel = eng::findNodeByName(*layout_, side);
    if (!panel) continue;
    if (auto title = eng::findNodeByName<eng::Sprite>(*panel, "imgTitle");
        title && config["interstitialTitle"].isString())
      showSpriteSource(*title, config["interstitialTitle"].str());
    if (auto icon = eng::findNodeByName<eng::Sprite>(*panel, "imgIcon"); icon && config["icon"].isString()) {
      showSpriteSource(*icon, config["icon"].str());
      icon->setScale(0.6f);
    }
    // The tip needs a positive award and is left out at position 4, the one ADAlertLayer names
    // kSignInWheelPosition.
    if (auto text = eng::findNodeByName(*panel, "nodeTxt");
        text && gold > 0 && positionId_ != 4 && config["interstitialTip"].isString()) {
      // The tip is table data with one number: only its "%d" is filled, never handed to printf.
      std::string tip = config["interstitialTip"].str();
      // Replaces the first "%d" alone. With gold 300, "+%d" becomes "+300"; a tip without "%d" is
      // shown unchanged.
      if (auto at = tip.find("%d"); at != std::string::npos) tip.replace(at, 2, std::to_string(gold));
      LabelParams p;
      p.text = tip;
      p.size = 28;
      p.color = eng::Color4B{252, 255, 0, 255};
      auto label = newRZLable(p);
      label->enableOutline(eng::Color4B{0x84, 0x03, 0x04, 255}, 2);
      label->setAnchorPoint({0.5f, 0.5f});
      text->addChild(label);
    }
    if (auto guide = eng::findNodeByName(*panel, "imgGuide")) {
      // The left guide nudges to the right and the right guide to the left, so both point at the
      // ad between them.
      const float toward = std::string_view(side) == "Panel_Left" ? 10.0f : -10.0f;
      auto step = [toward](float dir) { return eng::MoveBy::create(0.1, {toward * dir, 0}); };
      // One round waits a second, then nudges out and back twice, 1.6 s in all. The four moves add
      // up to zero, so the guide does not drift however long it repeats.
      guide->runAction(eng::RepeatForever::create(
          eng::Sequence::create({eng::DelayTime::create(1.0), step(1), eng::DelayTime::create(0.05), step(-1),
                                 eng::DelayTime::create(0.1), step(1), eng::DelayTime::create(0.05), step(-1)})));
    }
  }
  if (auto closeNode = eng::findNodeByName(*layout_, "Node_Close")) closeNode->addChild(newCloseButton());
  auto panel = eng::findNodeByName(*layout_, "panel_ad");
  takePanel(panel, std::nullopt);
  addVideoButton(panel, record);
}

// Has neither a layout nor a close button: the rectangle comes from the position table alone, so
// it works without a record.
void ADUiBgLayer::buildScheme3() {
  const auto [corner, size] = panelRectOfPosition(positionId_);
  panelInfo_ = adPanelInfo(corner, size);
}

void ADUiBgLayer::buildScheme4() {
  auto layout = eng::LayoutLoader::load("app/advertisement/layer_adui04");
  if (!layout.ok) return;
  layout_ = layout.root;
  addChild(layout_);
  const eng::Size screen = screenSize();
  auto button = newCloseButton();
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(screen.width - 43, screen.height - 43);
  // Added to this layer rather than to the layout, with z order 2 to stay above it. The centre
  // sits 43 units in from the top and right edges.
  addChild(button, 2);
  takePanel(eng::findNodeByName(*layout_, "panel_ad"), std::nullopt);
}

// The dialog decides what a close tap means, as it may have to ask first. A background used
// without a dialog just removes itself.
void ADUiBgLayer::closeOnClicked() {
  auto target = getTarget();
  if (auto* dialog = mj::targetAs<ADBackgroundReports>(target)) {
    dialog->closeOnClicked();
  } else {
    removeFromParent();
  }
}

void ADUiBgLayer::videoOnClicked() {
  auto target = getTarget();
  // The dialog starts the ad first; the click is then reported even when there is no dialog,
  // provided the position has a record.
  if (auto* dialog = mj::targetAs<ADBackgroundReports>(target)) dialog->videoOnClicked();
  if (const Value* record = ads().getAdInfoByPositionId(positionId_))
    gRZSTMgr().stLEAdVideoBtnClicked(*record, Value("观看视频"));
}

// ---- the ad dialog

void ADAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kAdAlertLayer);
  positionId_ = params_["positionId"].asInt();
  adType_ = params_["adType"].asInt();
  scheme_ = static_cast<int>(params_["uiId"].asInt());
  const Value* record = ads().getAdInfoByPositionId(positionId_);
  if (!record) {
    // Nothing to frame: the dialog goes at once.
    std::weak_ptr<ADAlertLayer> weak = weakSelfAs<ADAlertLayer>();
    // The close is put off because init runs while the dialog is still being created: closing here
    // would come before its creator could attach it or set a target for the answer.
    performWithDelay(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->close();
        },
        0.0);
    return;
  }
  // Only scheme 1 asks before closing; an award record shown in scheme 2 closes at the first tap.
  confirm_ = (*record)["awardFlag"].truthy() && scheme_ == 1;
  // With outside taps and the back key turned off, the player leaves through the close button, so
  // the confirmation in closeOnClicked is not bypassed.
  setEnableOutside(false);
  setEnableBackKeyToClose(false);
  if (params_["hasBlock"].truthy()) addBlockLayer();
  auto root = eng::Node::create();
  root->setContentSize(screenSize());
  setBlock(*root, true);
  addChild(root, 1);
  const Value bg = Value::map({{"positionId", positionId_}, {"adType", adType_}});
  switch (scheme_) {
    case 1: background_ = ADUiBg1Layer::create(bg); break;
    case 2: background_ = ADUiBg2Layer::create(bg); break;
    case 3: background_ = ADUiBg3Layer::create(bg); break;
    default: background_ = ADUiBg4Layer::create(bg); break;
  }
  background_->setTarget(selfAs<ADAlertLayer>());
  // A video background must show at once because it carries the button that starts the video. The
  // others wait for the ad, so that no empty frame appears.
  background_->setVisible(isVideo());
  root->addChild(background_);
  // Copied here because onEnterTransitionFinish hands it to the controller with the load request.
  panelInfo_ = background_->getAdPanelInfo();
  if (!isVideo()) {
    std::weak_ptr<ADAlertLayer> weak = weakSelfAs<ADAlertLayer>();
    performWithDelay(
        *this,
        [weak] {
          // Uncovers the frame, and with it any close button, when no show event has arrived, so a
          // slow ad does not leave an invisible dialog blocking the screen.
          if (auto self = weak.lock(); self && self->background_) self->background_->setVisible(true);
        },
        kFallbackShowSeconds);
  }
}

// An event without a position id reads as -1, so it cannot match a dialog whose position is 0.
bool ADAlertLayer::isOwn(const Value& event) const { return event["positionId"].asInt(-1) == positionId_; }

void ADAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  std::weak_ptr<ADAlertLayer> weak = weakSelfAs<ADAlertLayer>();
  // The listeners go in before the load request below, so an event posted during that call is not
  // lost.
  for (const char* name :
       {"abandonAdChance", "e_middle_ad_showed", "e_middle_ad_clicked", "e_middle_ad_closed", "e_middle_ad_play_end"}) {
    const std::string n = name;
    regMsg(
        *this,
        [weak, n](const MsgEvent& e) {
          if (auto self = weak.lock()) self->handleEvent(n, e.msg);
        },
        name);
  }
  // A rewarded video is not loaded here; it waits for the tap that reaches videoOnClicked.
  if (!isVideo() && !closed_) {
    if (auto c = controller()) c->loadAndShowAd(positionId_, panelInfo_);
  }
}

void ADAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void ADAlertLayer::handleEvent(const std::string& name, const Value& event) {
  if (closed_) return;
  // Tested before the position filter, so giving up the reward closes the dialog whatever position
  // the message carries.
  if (name == "abandonAdChance") {
    close();
    return;
  }
  if (!isOwn(event)) return;
  // Only code 200 counts as success; a clicked, closed or play-end event with another code changes
  // nothing.
  const bool ok = event["code"].asInt() == 200;
  if (name == "e_middle_ad_showed") {
    if (ok) {
      if (background_) background_->setVisible(true);
      // Kept for closeOnClicked, which passes the message of the latest successful show to the
      // manager.
      lastShowMsg_ = event["msg"];
    } else if (!isVideo()) {
      close();
    }
  } else if ((name == "e_middle_ad_clicked" || name == "e_middle_ad_closed") && ok && !isVideo()) {
    close();
  } else if (name == "e_middle_ad_play_end" && ok) {
    close();
  }
}

void ADAlertLayer::closeOnClicked() {
  if (confirm_) {
    if (auto c = controller(); c && c->getAlertRootLayer()) {
      const std::int64_t warning =
          positionId_ == kSignInWheelPosition ? AlertId::kSignADDidClosedWarming : AlertId::kADDidClosedWarming;
      // The warning gets the position id in its extras. This dialog stays open beneath it and goes
      // when "abandonAdChance" or a finished video arrives.
      if (auto dialog = c->getAlertRootLayer()->addAlertLayerWithConfig(warning))
        alertExtras(*dialog).set("positionId", positionId_);
    }
    return;
  }
  // Reported before close(), which clears the position's ad.
  ads().didAdCloseSuccess(positionId_, adType_, lastShowMsg_);
  close();
}

void ADAlertLayer::videoOnClicked() {
  if (auto c = controller()) c->loadAndShowAd(positionId_);
}

// Every way out ends here. closed_ is set before clearAd, so events or a second close caused by
// the clearing are ignored. A target that implements AlertDidClickedClose takes over the removal;
// otherwise the dialog hides itself.
void ADAlertLayer::close() {
  if (closed_) return;
  closed_ = true;
  ads().clearAd(positionId_);
  auto target = getTarget();
  if (auto* answer = mj::targetAs<AlertDidClickedClose>(target)) {
    answer->alertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

// ---- the banner holder

void ADNormalLayer::init() {
  LayerBase::init();
  positionId_ = params_["positionId"].asInt();
  const std::int64_t adType = params_["adType"].asInt();
  isTest_ = params_["isTest"].truthy();
  // Zero means no periodic reload. Position 5 with ad type 1 reloads every 30 s; position 5 with
  // type 3, or position 9 with type 1, loads once on entry.
  refresh_ = (positionId_ == 5 || positionId_ == 6) && (adType == 1 || adType == 4) ? kRefreshSeconds : 0.0;
  hidesWithDialogs_ = positionId_ != 10 && positionId_ != 12;
  // Without a rectangle from the screen, the ad falls back to 540 x 90 at the lower-left corner.
  panelInfo_ = params_["adPanelInfo"].isMap() ? params_["adPanelInfo"] : adPanelInfo({0, 0}, {540, 90});
  setContentSize({static_cast<float>(panelInfo_["adSize"]["width"].asDouble(540)),
                  static_cast<float>(panelInfo_["adSize"]["height"].asDouble(90))});
  auto c = controller();
  // A holder made while a dialog is open starts hidden, because the push message that would have
  // hidden it has already gone by. A test holder skips this check.
  if (hidesWithDialogs_ && !isTest_ && c && c->getAlertCount() > 0) wish_ = false;
}

void ADNormalLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  std::weak_ptr<ADNormalLayer> weak = weakSelfAs<ADNormalLayer>();
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        auto self = weak.lock();
        // Pushes whose kAlertLayerKey is not truthy leave the banner alone.
        if (self && self->hidesWithDialogs_ && e.msg[kAlertLayerKey].truthy()) self->setAdVisible(false);
      },
      EVENT_UI_DID_PUSH_ALERT);
  regMsg(
      *this,
      [weak](const MsgEvent&) {
        auto self = weak.lock();
        if (!self || !self->hidesWithDialogs_) return;
        auto c = controller();
        // While a guide layer is up, the banner stays hidden even though the last dialog has
        // closed.
        if (c && c->getGuideRootLayer() && c->getGuideRootLayer()->getGuideLayer()) return;
        self->setAdVisible(true);
      },
      EVENT_UI_CLOSE_ALL_ALERT);
  checkAndShowAd();
}

void ADNormalLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  // Cancels the pending reload and any delayed show, so neither fires after the screen has gone.
  stopTimer();
  LayerBase::onExitTransitionStart();
}

// Runs on entry and again at each timer tick. When the rules refuse the ad, the timer stops and
// the holder stays stopped until this is called again.
void ADNormalLayer::checkAndShowAd() {
  if (!ads().checkAdAllowShowByPositionId(positionId_)) {
    stopTimer();
    return;
  }
  // The wish is passed on before the load, so an ad reloaded under an open dialog does not come up
  // over it.
  ads().setAdVisible(positionId_, wish_);
  if (auto c = controller()) c->loadAndShowAd(positionId_, panelInfo_);
  stopped_ = false;
  if (refresh_ > 0) startTimer();
}

void ADNormalLayer::startTimer() {
  // Leaves at most one reload pending. It also drops a delayed show, which is harmless after
  // checkAndShowAd because that has just applied wish_.
  stopAllActions();
  std::weak_ptr<ADNormalLayer> weak = weakSelfAs<ADNormalLayer>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->checkAndShowAd();
      },
      refresh_);
}

void ADNormalLayer::stopTimer() {
  stopped_ = true;
  stopAllActions();
}

void ADNormalLayer::setAdVisible(bool visible) {
  // Recorded even while stopped, so that the next checkAndShowAd starts with the latest wish.
  wish_ = visible;
  if (stopped_) return;
  if (!visible) {
    ads().setAdVisible(positionId_, false);
    return;
  }
  std::weak_ptr<ADNormalLayer> weak = weakSelfAs<ADNormalLayer>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        // The wish is read again when the delay ends. If the dialogs close at 0 s and a new one
        // opens at 0.3 s, wish_ is false at 0.5 s and the banner stays hidden.
        if (self && self->wish_) ads().setAdVisible(self->positionId_, true);
      },
      kShowDelay);
}

// ---- the desktop test ad

std::string ADTestNode::kindText(std::int64_t adType, std::int64_t uiId) {
  switch (adType) {
    case 1: return uiId == 2 || uiId == 4 ? "原生渲染插屏广告，点我呀" : "原生广告，点我呀";
    case 2: return "插屏广告，点我呀";
    case 3: return "Banner，点我呀";
    case 4: return "原生模板广告，点我呀";
    case 5: return "激励视频广告，看一看";
    default: return "我是广告";
  }
}

void ADTestNode::init() {
  positionId_ = params_["positionId"].asInt();
  adType_ = params_["adType"].asInt();
  // Code 200 makes ADAlertLayer take these events as successes. The same record serves all the
  // events this node posts.
  eventData_ = Value::map({{"code", 200},
                           {"msg", " ## ## ##" + std::to_string(positionId_)},
                           {"adType", adType_},
                           {"positionId", positionId_}});
  const Value* record = ads().getAdInfoByPositionId(positionId_);
  // Without a record the node stays empty, and onEnterTransitionFinish then announces no show.
  if (!record) return;
  addPlist(kAdSheet);
  // Only an explicit false hides the box; a missing adVisible leaves it shown.
  if ((*record)["adVisible"].isBool() && !(*record)["adVisible"].asBool()) setVisible(false);
  const eng::Size screen = screenSize();
  eng::Size size{static_cast<float>(params_["adSize"]["width"].asDouble(540)),
                 static_cast<float>(params_["adSize"]["height"].asDouble(90))};
  eng::Vec2 corner{static_cast<float>(params_["adPos"]["x"].asDouble(screen.width / 2)),
                   static_cast<float>(params_["adPos"]["y"].asDouble(screen.height / 2))};
  // True unless the rectangle record says false outright.
  bool needClose = !(params_["needClose"].isBool() && !params_["needClose"].asBool());
  if (adType_ == kInterstitial) {
    auto dimmer = eng::LayerColor::create(eng::Color4B{0, 0, 0, 178}, screen.width, screen.height);
    setBlock(*dimmer, true);
    addChild(dimmer, -1);
    // An interstitial ignores the given rectangle and is centred: half of 478 x 460 is 239 x 230,
    // so on a 1280 x 720 screen its corner is (401, 130). It always has a close button.
    size = {478, 460};
    corner = {screen.width / 2 - 239, screen.height / 2 - 230};
    needClose = true;
  } else if (adType_ == kRewardedVideo) {
    size = screen;
    corner = {0, 0};
  }
  auto face = eng::LayerColor::create(eng::Color4B{255, 204, 153, 133}, size.width, size.height);
  LabelParams p;
  p.text = "展位" + std::to_string(positionId_) + " " + kindText(adType_, (*record)["uiId"].asInt());
  p.size = 32;
  p.color = eng::Color4B{0x7A, 0x3E, 0x00, 255};
  kind_ = newRZLable(p);
  kind_->setAnchorPoint({0.5f, 0.5f});
  kind_->setPosition(size.width / 2, size.height / 2);
  face->addChild(kind_);
  p.text.clear();
  p.size = 30;
  p.color = eng::Color4B{230, 30, 30, 255};
  countdown_ = newRZLable(p);
  countdown_->setAnchorPoint({0.5f, 0.5f});
  countdown_->setPosition(size.width / 2, size.height / 2 + 60);
  face->addChild(countdown_);
  box_ = ButtonHelper::createScaleButton(face, 1.01f, size);
  // The lower-left anchor makes the box's position match the corner convention of adPos.
  box_->setAnchorPoint({0.0f, 0.0f});
  box_->setPosition(corner);
  std::weak_ptr<ADTestNode> weak = weakSelfAs<ADTestNode>();
  box_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) sendMsg("e_middle_ad_clicked", self->eventData_);
  });
  addChild(box_);
  if (needClose) {
    close_ = ButtonHelper::createScaleButton(newSprite("#btn_close_3.png"), 1.03f);
    close_->setAnchorPoint({0.5f, 0.5f});
    // Thirty units in from the box's top right corner: a 540 x 90 box at (370, 108) puts it at
    // (880, 168).
    close_->setPosition(corner.x + size.width - 30, corner.y + size.height - 30);
    close_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      // Posted before the node goes. The locked pointer keeps the node alive if a listener clears
      // this ad during the call.
      sendMsg("e_middle_ad_closed", self->eventData_);
      self->close();
    });
    addChild(close_, 1);
  }
  if (adType_ == kRewardedVideo) {
    // The first call is made directly, so the countdown shows "5s" at once instead of after a
    // second.
    tickVideo();
    schedule(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->tickVideo();
        },
        1.0);
  }
}

// Seven calls make one video: six show 5 down to 0, and the seventh posts the play-end event and
// closes the node. With the first call at 0 s, that falls at 6 s.
void ADTestNode::tickVideo() {
  if (remaining_ >= 0) {
    countdown_->setString(std::to_string(remaining_) + "s");
    --remaining_;
    return;
  }
  sendMsg("e_middle_ad_play_end", eventData_);
  close();
}

void ADTestNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  std::weak_ptr<ADTestNode> weak = weakSelfAs<ADTestNode>();
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        auto self = weak.lock();
        if (!self) return;
        const std::int64_t type = e.msg["adType"].asInt();
        // The number check matters because a clear message without a position would otherwise read
        // as position 0.
        const bool own = e.msg["positionId"].isNumber() && e.msg["positionId"].asInt() == self->positionId_;
        // A clear by type works for types 2, 3 and 5. Boxes of types 1 and 4 go only by their own
        // position or by type 99, which closes every test box.
        const bool ownType =
            type == self->adType_ && (type == kInterstitial || type == kBanner || type == kRewardedVideo);
        if (type == 99 || own || ownType) self->close();
      },
      "e_middle_ad_clear");
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        auto self = weak.lock();
        if (self && e.msg["positionId"].asInt(-1) == self->positionId_) self->setVisible(e.msg["visible"].truthy());
      },
      "e_middle_ad_visible");
  // Posted last, when the listeners are in place, so a clear or visible message sent in reply
  // reaches this node.
  if (ads().getAdInfoByPositionId(positionId_)) sendMsg("e_middle_ad_showed", eventData_);
}

void ADTestNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void ADTestNode::close() {
  stopAllActions();
  removeFromParent();
}

// ---- registration

void registerAdViews() {
  ControllerBase::registerAdView("ADNormalLayer", [](const Value& params) { return ADNormalLayer::create(params); });
  ControllerBase::registerAdView("ADTestNode", [](const Value& params) { return ADTestNode::create(params); });
  AlertRootLayer::registerView("ADAlertLayer", [](const Value& params) { return ADAlertLayer::create(params); });
}

}  // namespace mj
