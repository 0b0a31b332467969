/*
 * Shows the table's settings as rows of a title and a switch, four of them or five when the
 * discard recommendation is offered. Each switch starts from the value in the player store and
 * writes its change back at once, with a save to follow shortly after. Music, sound and
 * recommendation changes also act straight away, on the audio manager or the current controller,
 * while the other two are only stored here. The frame's close button comes back to this layer,
 * which lets its target do the closing if it can.
 */
#include "app/views/game/ui/GameSettingLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/ui/GameUiReports.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

constexpr eng::Size kRowSize{300.0f, 60.0f};
// Where title and switch meet: 300 / 2 - 20 = 130. The title ends at this x and the switch begins
// at it, so rows in one column line up whatever the length of their titles.
constexpr float kSplit = kRowSize.width / 2.0f - 20.0f;

// Sets the value first and then asks for a delayed save. With no settings store present the save
// request is skipped.
void store(std::string_view key, bool on) {
  setValue(key, Value(on));
  if (const auto& settings = gUserDefaultMgr()) settings->delaySave(0.1);
}

}  // namespace

// Needs both the online parameter and more than one day since registration: a count of 1 still
// gives false. init asks once, so the layout stays as it is while the dialog is open.
bool GameSettingLayer::offersRecommendDiscard() {
  return gParamsManager().getBoolValueWithVersionCode(kConfigRecommendDiscardOpen) &&
         gMgr().getLoginManager().getDaysOfRegisterAfter() > 1;
}

void GameSettingLayer::init() {
  AlertLayerBase::init();
  addPlist("texture/tableui_public.plist");
  setEnableOutside(true);
  addBlockLayer();
  root_ = dialogs::addCentredRoot(*this, kSize);
  setBlock(*root_, true);
  AlertFrameParams frame;
  frame.title = kTitle;
  frame.close = true;
  frame.showCloseNode = true;
  frame.frameSize = kSize;
  frameNode_ = AlertFrameNode::create(frame);
  frameNode_->setPosition(0, 0);
  // Makes this layer the receiver of the frame's close click, which arrives in
  // frameNodeDidClickedClose.
  frameNode_->setTarget(selfAs<GameSettingLayer>());
  root_->addChild(frameNode_, 0);

  std::weak_ptr<GameSettingLayer> weak = weakSelfAs<GameSettingLayer>();
  // The switches belong to this layer, so their listeners hold it weakly; a change after it has
  // gone does nothing.
  const auto on = [weak](void (GameSettingLayer::*handler)(RZSwitchButton&)) {
    return [weak, handler](RZSwitchButton& button) {
      if (auto self = weak.lock()) ((*self).*handler)(button);
    };
  };
  const bool recommend = offersRecommendDiscard();
  const float left = kSize.width / 4.0f;
  const float right = kSize.width * 0.7f;
  const float middle = kSize.height - (kSize.height - 75.0f) / 2.0f - 66.0f;
  // One switch: its title, store key, value when nothing is stored, handler, and its place in
  // either layout.
  struct Row {
    const char* title;
    std::string_view key;
    bool byDefault;
    void (GameSettingLayer::*handler)(RZSwitchButton&);
    eng::Vec2 fourRows;
    eng::Vec2 fiveRows;
  };
  const Row rows[] = {
      {"背景音乐",
       kBgMusicState,
       true,
       &GameSettingLayer::backgroundMusicDidChangedValue,
       {left, middle + 70},
       {left, middle + 93}},
      {"游戏音效",
       kSoundState,
       true,
       &GameSettingLayer::soundDidChangedValue,
       {right, middle + 70},
       {right, middle + 93}},
      {"牌局聊天", kChatState, true, &GameSettingLayer::chatDidChangedValue, {left, middle - 70}, {left, middle}},
      {"单击出牌",
       kClickDiscard,
       false,
       &GameSettingLayer::discardModelDidChangedValue,
       {right, middle - 70},
       {right, middle}},
  };
  for (const Row& row : rows) {
    // The default counts only while the key has no stored value. Single-click discarding is the
    // one that starts off.
    auto item = newItemNode(row.title, getValue(row.key, Value(row.byDefault)).truthy(), on(row.handler));
    item->setPosition(recommend ? row.fiveRows : row.fourRows);
    root_->addChild(item, 2);
  }
  if (recommend) {
    auto item = newItemNode("推荐出牌", getValue(kRecommendDiscardState, Value(true)).truthy(),
                            on(&GameSettingLayer::recommendDiscardDidChangedValue));
    item->setPosition(left, middle - 93);
    root_->addChild(item, 2);
  }
}

// Names the row by its title and the switch "switch"; getItemNode and switchOf find them by these
// names, so a changed title must be changed for callers of getItemNode too.
std::shared_ptr<eng::Node> GameSettingLayer::newItemNode(const std::string& title, bool value,
                                                         std::function<void(RZSwitchButton&)> listener) {
  auto row = eng::Node::create();
  row->setName(title);
  row->setContentSize(kRowSize);
  row->setAnchorPoint({0.5f, 0.5f});
  auto label = dialogs::label(title, 25, dialogs::kTextColour, eng::TextHAlignment::Right);
  label->setAnchorPoint({1.0f, 0.5f});
  label->setPosition(kSplit, kRowSize.height / 2.0f);
  row->addChild(label, 1);
  auto button = ButtonHelper::createSwitchButton();
  // Without a switch the row still appears with its title alone, and switchOf then gives null.
  if (button) {
    button->setName("switch");
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(kSplit, kRowSize.height / 2.0f);
    // Set before the listener is attached, so showing the stored value cannot count as a change by
    // the player.
    button->setOn(value);
    button->setChangeValueListener(std::move(listener));
    row->addChild(button, 1);
  }
  return row;
}

std::shared_ptr<eng::Node> GameSettingLayer::getItemNode(const std::string& title) const {
  return root_->getChildByName(title);
}

RZSwitchButton* GameSettingLayer::switchOf(const eng::Node& row) {
  return dynamic_cast<RZSwitchButton*>(row.getChildByName("switch").get());
}

// Pauses rather than stops the music, so switching it on again can resume it.
void GameSettingLayer::backgroundMusicDidChangedValue(RZSwitchButton& button) {
  store(kBgMusicState, button.getOn());
  if (button.getOn()) {
    gAudioMgr().resumeBackgroundMusic();
  } else {
    gAudioMgr().pauseBackgroundMusic();
  }
}

// Switching on plays the click as a sample, after the new state is stored; switching off cuts the
// effects still sounding.
void GameSettingLayer::soundDidChangedValue(RZSwitchButton& button) {
  store(kSoundState, button.getOn());
  if (button.getOn()) {
    playClickSound();
  } else {
    gAudioMgr().stopAllEffect();
  }
}

void GameSettingLayer::chatDidChangedValue(RZSwitchButton& button) { store(kChatState, button.getOn()); }

void GameSettingLayer::discardModelDidChangedValue(RZSwitchButton& button) { store(kClickDiscard, button.getOn()); }

// Writes up to two keys before the one save request, so it does not go through store. The
// first-change mark reads as true until it is set to false here, and later changes leave it alone.
void GameSettingLayer::recommendDiscardDidChangedValue(RZSwitchButton& button) {
  setValue(kRecommendDiscardState, Value(button.getOn()));
  // From the first change on, the player's own choice stands.
  if (getValue(kFirstSetRecommendDiscardState, Value(true)).truthy()) {
    setValue(kFirstSetRecommendDiscardState, Value(false));
  }
  if (const auto& settings = gUserDefaultMgr()) settings->delaySave(0.1);
  auto controller = ControllerBase::current();
  // Gives null both when there is no current controller and when it lacks this report; the choice
  // is then only stored.
  if (auto* report = dynamic_cast<HandleSettingLayerRecommendDiscardChange*>(controller.get())) {
    report->handleSettingLayerRecommendDiscardChange(button);
  }
}

// A target with the report takes over the closing entirely, so hide is not called here as well.
// Otherwise the layer hides itself.
void GameSettingLayer::close() {
  auto holder = getTarget();
  if (auto* report = targetAs<TableSettingClickedClose>()) {
    report->tableSettingClickedClose(*this);
    return;
  }
  hide(false);
}

void GameSettingLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
