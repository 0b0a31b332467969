/*
 * Builds the launcher's scenes, buttons, dialog and progress bar out of one sprite atlas. The
 * scene functions start from sceneWithBackground and place their parts relative to the window's
 * centre, while createUpdateDialog returns an unplaced node that its caller must position.
 * Behaviour comes in as functions: the buttons hand them to setClickHandler, and nothing here
 * starts an update itself. Child nodes get names so that they can be found in the finished tree.
 */
#include "launch/views/LaunchViews.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/SettingKeyConfig.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchUpdateManager.h"
#include "launch/LaunchUserDefaultManager.h"
#include "launch/views/LaunchNodeExtensions.h"

namespace mj {
namespace {

constexpr eng::Color4B kBackground{62, 39, 35, 255};
constexpr eng::Color3B kDarkText{113, 56, 21};
// The width the fill is reckoned with when it is centred in its background.
constexpr float kBarWidth = 636.0f;

std::shared_ptr<eng::Scene> sceneWithBackground() {
  // Must come before any sprite whose name starts with "#", as those are frames of the atlas.
  loadLaunchAtlas();
  auto scene = eng::Scene::create();
  const eng::Size size = eng::Director::instance().getWinSize();
  // Depth -1 keeps the colour behind children added at the default depth.
  scene->addChild(eng::LayerColor::create(kBackground, size.width, size.height), -1);
  return scene;
}

eng::Vec2 centre() {
  const eng::Size size = eng::Director::instance().getWinSize();
  return {size.width / 2.0f, size.height / 2.0f};
}

std::shared_ptr<eng::Sprite> addLogo(eng::Node& parent, float y) {
  auto logo = eng::Sprite::create("#launch_logo.png");
  logo->setName("logo");
  logo->setPosition(centre().x, y);
  parent.addChild(logo);
  return logo;
}

std::shared_ptr<eng::Label> addTip(eng::Node& parent, std::string_view text, float y) {
  auto tip = createLaunchLabel(text, 26);
  tip->setName("tipLabel");
  tip->setPosition(centre().x, y);
  parent.addChild(tip);
  return tip;
}

}  // namespace

void loadLaunchAtlas() {
  eng::Director& director = eng::Director::instance();
  // Before the director has started this does nothing. The builders that use atlas frames call it
  // themselves, so they need no set order among them.
  if (!director.isStarted()) return;
  director.spriteFrameCache().addSpriteFramesWithFile(std::string(kLaunchAtlas));
}

std::shared_ptr<LaunchProgressBar> LaunchProgressBar::create() {
  auto bar = std::make_shared<LaunchProgressBar>();
  // Until build() has run, fill_ and label_ are null and setPercent only records the number.
  bar->build();
  return bar;
}

LaunchProgressBar::LaunchProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

void LaunchProgressBar::build() {
  loadLaunchAtlas();
  auto background = eng::Sprite::create("#launch_progress_bg.png");
  const eng::Size size = background->getContentSize();
  // Taking the background's size lets the centred anchor place the bar by its middle.
  setContentSize(size);
  background->setPosition(size.width / 2.0f, size.height / 2.0f);
  addChild(background);
  fill_ = eng::Sprite::create("#launch_progress_bar.png");
  // Anchored at its left edge, the fill grows to the right when setPercent changes only its x
  // scale.
  fill_->setAnchorPoint({0.0f, 0.5f});
  // With a background 656 wide the fill starts at (656 - 636) / 2 = 10, leaving the same margin on
  // both sides.
  fill_->setPosition((size.width - kBarWidth) / 2.0f, size.height / 2.0f);
  addChild(fill_);
  label_ = createLaunchLabel("0%", 22);
  // The negative height puts the text below the bar, outside its content size.
  label_->setPosition(size.width / 2.0f, -18.0f);
  addChild(label_);
  // Without this the fill would show at full width until the first progress value.
  setPercent(0.0f);
}

void LaunchProgressBar::setPercent(float percent) {
  // Values outside the range are cut to it, so the fill never leaves its frame and the text is at
  // most "100%".
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  if (fill_) fill_->setScaleX(percent_ / 100.0f);
  if (label_) {
    char text[16];
    // The cast drops the fraction: 99.9 reads "99%", and "100%" appears only at the very end.
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(percent_));
    label_->setString(text);
  }
}

std::shared_ptr<eng::Label> createLaunchLabel(std::string_view text, float size, eng::Color3B color) {
  auto label = eng::Label::createWithSystemFont(std::string(text), "", size);
  label->setTextColor({color.r, color.g, color.b, 255});
  label->setAnchorPoint({0.5f, 0.5f});
  return label;
}

std::shared_ptr<eng::Node> createLaunchButton(std::string_view frame, std::string_view title,
                                              std::function<void()> onClick) {
  loadLaunchAtlas();
  auto button = eng::Sprite::create("#" + std::string(frame));
  button->setAnchorPoint({0.5f, 0.5f});
  const eng::Size size = button->getContentSize();
  auto label = createLaunchLabel(title, 28);
  label->setName("title");
  // Positions count from the button's lower left corner. Being a child, the title grows with the
  // button when it is pressed.
  label->setPosition(size.width / 2.0f, size.height / 2.0f);
  button->addChild(label);
  setClickHandler(*button, std::move(onClick));
  return button;
}

std::shared_ptr<eng::Node> createRegengDebugLayer() {
  LaunchMgr& mgr = gLaunchMgr();
  auto layer = eng::Node::create();
  layer->setName("regengDebugLayer");
  // The text is put together once, so the layer shows the state at its creation and does not
  // follow later changes.
  std::string text = "热更新目录: " + mgr.getRegengManager().getRegengDirectory() +
                     "\n版本号: " + mgr.getMiddleMgr().device_getVersion() +
                     "\n资源号: " + std::to_string(kResVersion()) +
                     "\n已安装: " + (mgr.getRegengManager().isInstalled() ? "是" : "否");
  auto label = eng::Label::createWithSystemFont(text, "", 18);
  // Anchored at its top left corner, the text runs downward: in a window 720 high it starts at y
  // 710.
  label->setAnchorPoint({0.0f, 1.0f});
  label->setPosition(10.0f, eng::Director::instance().getWinSize().height - 10.0f);
  layer->addChild(label);
  return layer;
}

void addRegengDebugLayerIfAsked(eng::Node& parent) {
  if (!kIsDebug) return;
  // The key's entry in LaunchDefaultValueMap is false, so the layer stays off until a true value
  // is stored.
  if (!gLaunchMgr().getUserDefaultManager().getValueForKey(kDebugIsShowRegengDebugInfo).truthy()) return;
  // The high depth keeps the text above the scene's other parts.
  parent.addChild(createRegengDebugLayer(), 1000);
}

std::shared_ptr<eng::Scene> createLogoScene() {
  auto scene = sceneWithBackground();
  addLogo(*scene, centre().y + 40.0f);
  addRegengDebugLayerIfAsked(*scene);
  return scene;
}

std::shared_ptr<eng::Scene> createTransitionScene() {
  auto scene = sceneWithBackground();
  addLogo(*scene, centre().y + 60.0f);
  addTip(*scene, kLaunchCheckingText, centre().y - 120.0f);
  addRegengDebugLayerIfAsked(*scene);
  return scene;
}

std::shared_ptr<eng::Scene> createAppUpdateScene(const AppUpdateInfo& info, std::function<void()> onUpdate,
                                                 std::function<void()> onLater) {
  auto scene = sceneWithBackground();
  addLogo(*scene, centre().y + 170.0f);
  // With a description the version stands on a line above it; without one the text is just the
  // version with its prefix. A forced update drops onLater even when the caller passed one, which
  // removes the second button.
  auto dialog = createUpdateDialog(kLaunchAppUpdateTitle,
                                   info.desc.empty() ? "新版本 " + info.version : info.version + "\n" + info.desc,
                                   std::move(onUpdate), info.force ? std::function<void()>() : std::move(onLater));
  dialog->setPosition(centre().x, centre().y - 60.0f);
  scene->addChild(dialog);
  return scene;
}

std::shared_ptr<eng::Scene> createHotUpdateScene() {
  auto scene = sceneWithBackground();
  addLogo(*scene, centre().y + 80.0f);
  auto status = addTip(*scene, kLaunchRegengText, centre().y - 70.0f);
  // Replaces the name "tipLabel" that addTip gave, so a search for the status text must use this
  // one.
  status->setName("statusLabel");
  auto bar = LaunchProgressBar::create();
  bar->setName("progressBar");
  bar->setPosition(centre().x, centre().y - 130.0f);
  scene->addChild(bar);
  addRegengDebugLayerIfAsked(*scene);
  return scene;
}

// An empty onCancel gives a dialog with one button. Neither button closes the dialog by itself:
// the functions passed in have to do that.
std::shared_ptr<eng::Node> createUpdateDialog(std::string_view title, std::string_view text,
                                              std::function<void()> onConfirm, std::function<void()> onCancel) {
  loadLaunchAtlas();
  auto frame = eng::Sprite::create("#launch_dialog_bg.png");
  frame->setName("updateDialog");
  frame->setAnchorPoint({0.5f, 0.5f});
  const eng::Size size = frame->getContentSize();
  auto titleLabel = createLaunchLabel(title, 32, kDarkText);
  titleLabel->setName("titleLabel");
  titleLabel->setPosition(size.width / 2.0f, size.height - 44.0f);
  frame->addChild(titleLabel);
  auto desc = createLaunchLabel(text, 24, kDarkText);
  desc->setName("descLabel");
  // The width is fixed and the height of 0 leaves it to the wrapped text: a frame 600 wide gives
  // lines of up to 540.
  desc->setDimensions(size.width - 60.0f, 0.0f);
  desc->setHorizontalAlignment(eng::TextHAlignment::Center);
  desc->setPosition(size.width / 2.0f, size.height / 2.0f + 20.0f);
  frame->addChild(desc);
  auto update = createLaunchButton("launch_button_green.png", kLaunchUpdateNowText, std::move(onConfirm));
  update->setName("updateButton");
  frame->addChild(update);
  if (onCancel) {
    auto later = createLaunchButton("launch_button_grey.png", kLaunchUpdateLaterText, std::move(onCancel));
    later->setName("laterButton");
    // The two buttons stand evenly about the middle: in a frame 600 wide, at x 170 and 430.
    later->setPosition(size.width / 2.0f - 130.0f, 70.0f);
    update->setPosition(size.width / 2.0f + 130.0f, 70.0f);
    frame->addChild(later);
  } else {
    // A single button takes the middle, at the same height as the pair.
    update->setPosition(size.width / 2.0f, 70.0f);
  }
  return frame;
}

}  // namespace mj
