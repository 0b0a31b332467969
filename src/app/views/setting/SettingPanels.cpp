/*
 * Builds the settings panels node by node, with y counted upward from each panel's lower edge. The
 * derived init methods run SettingPanel::init first, which sets the size, lays the background and
 * leaves the panel hidden until showPanel. A switch change goes through the static applySwitch,
 * which writes the store, acts on the audio and asks for a save. The questions are laid out once
 * from a table, and the about buttons pass their clicks on to the panel's target.
 */
#include "app/views/setting/SettingPanels.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/AccountTables.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

const eng::Color4B kBrown{0x71, 0x38, 0x15, 255};

std::shared_ptr<eng::Label> brownLabel(const std::string& text, float size = 24.0f) {
  LabelParams p;
  p.text = text;
  p.size = size;
  p.color = kBrown;
  return newRZLable(p);
}

}  // namespace

// ---- the panel base

void SettingPanel::init() {
  LayerBase::init();
  setContentSize(size_);
  auto background = newScale9Sprite(kBackground, std::nullopt, std::nullopt, size_, eng::Rect{29, 236, 1, 1});
  background->setAnchorPoint({0.0f, 0.0f});
  // At -1 the background stays beneath the children that the derived init methods add afterwards
  // at the default order.
  addChild(background, -1);
  setVisible(false);
}

// ---- the switches

bool SettingLayer::offersRecommendDiscard() {
  return sceneServices().onlineSwitch(kConfigRecommendDiscardOpen) &&
         gMgr().getLoginManager().getDaysOfRegisterAfter() > 1;
}

// Static and free of panel state, so a switch's listener can call it with nothing but the key and
// the new value. Keys without a branch here, such as kChatState and kClickDiscard, are just stored
// and saved.
void SettingLayer::applySwitch(std::string_view key, bool on) {
  setValue(key, Value(on));
  if (key == kBgMusicState) {
    // The music resumes only while the stored value is on, so the value goes first.
    if (on) {
      gAudioMgr().resumeBackgroundMusic();
    } else {
      gAudioMgr().pauseBackgroundMusic();
    }
  } else if (key == kSoundState) {
    if (on) {
      playClickSound();
    } else {
      gAudioMgr().stopAllEffect();
    }
  } else if (key == kRecommendDiscardState) {
    // A missing flag counts as true, so the first change in either direction writes false; later
    // changes find false and leave the flag alone.
    if (getValue(kFirstSetRecommendDiscardState, Value(true)).asBool(true))
      setValue(kFirstSetRecommendDiscardState, Value(false));
  }
  if (const auto& store = gUserDefaultMgr()) store->delaySave(0.1);
}

// The pointer leads into rows_, so it holds only as long as that vector is not changed. Before
// init, or for a row that was not offered, such as kRecommendDiscardState, the result is null.
const SettingSwitchRow* SettingLayer::rowOf(std::string_view key) const {
  for (const auto& row : rows_)
    if (row.key == key) return &row;
  return nullptr;
}

void SettingLayer::init() {
  SettingPanel::init();
  struct Row {
    const char* label;
    std::string_view key;
    bool defaultOn;
  };
  // The order here decides the places on the panel, and the last member is the state shown while
  // the store has no value for the key.
  std::vector<Row> rows = {{"背景音乐", kBgMusicState, true},
                           {"游戏音效", kSoundState, true},
                           {"牌局聊天", kChatState, true},
                           {"单击出牌", kClickDiscard, false}};
  if (offersRecommendDiscard()) rows.push_back({"推荐出牌", kRecommendDiscardState, true});
  const eng::Size size = getPanelSize();
  const float rowStep = 110.0f;
  const float firstRow = size.height - 110.0f;
  // Two columns, filled left to right and then downward. On the default 690 x 476 panel the
  // columns start at x 60 and 375 and the first line is at y 366; the fifth row (i = 4) goes left
  // at 366 - 2 * 110 = 146.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float x = i % 2 == 0 ? 60.0f : size.width / 2 + 30.0f;
    const float y = firstRow - rowStep * static_cast<float>(i / 2);
    auto label = brownLabel(rows[i].label);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(x, y);
    addChild(label);
    auto button = ButtonHelper::createSwitchButton();
    // The state is set before the listener is attached, so showing the stored value cannot run
    // applySwitch and store or click while the panel is being built.
    button->setOn(getValue(rows[i].key, Value(rows[i].defaultOn)).asBool(rows[i].defaultOn));
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(x + 120.0f, y);
    // The listener owns this copy of the key, so it depends neither on the local rows nor on the
    // panel.
    const std::string key(rows[i].key);
    button->setChangeValueListener([key](RZSwitchButton& changed) { applySwitch(key, changed.getOn()); });
    addChild(button);
    rows_.push_back({rows[i].label, key, button});
  }
}

// ---- the questions

void ProblemsLayer::init() {
  SettingPanel::init();
  addPlist(kSheet);
  const eng::Size size = getPanelSize();
  // The table must stay in a local of its own: pairs refers into it for the whole loop below.
  const auto table = excel::QaaTable::load();
  const auto& pairs = table.pairs();
  const eng::Size view{size.width - 30, 450};
  auto container = eng::Node::create();
  scroll_ = eng::ScrollView::create(view, container);
  scroll_->setDirection(eng::ScrollDirection::Vertical);
  scroll_->setBounceable(true);
  scroll_->setTouchEnabled(true);
  scroll_->setPosition(15, (size.height - view.height) / 2);
  addChild(scroll_);
  // The content's height is fixed by the number of rows, whatever the texts' heights.
  const float content = 90.0f + 120.0f * static_cast<float>(pairs.size());
  scroll_->setContainerSize({view.width, content});
  // Laying out starts at the content's upper edge and works down, because y grows upward.
  float top = content;
  for (const auto& pair : pairs) {
    auto question = brownLabel(pair.question, 20);
    question->setAnchorPoint({0.0f, 1.0f});
    question->setPosition(10, top);
    container->addChild(question);
    LabelParams p;
    p.text = pair.answer;
    p.size = 20;
    p.color = kBrown;
    // The width is fixed at 620 for wrapping and the height is left open, so the answer's real
    // height has to be measured after the label is made.
    p.dimensions = {620, 0};
    auto answer = newRZLable(p);
    answer->setAnchorPoint({0.0f, 1.0f});
    answer->setPosition(10, top - 25);
    container->addChild(answer);
    // The next question starts 25 below the measured end of this answer. With three pairs top
    // starts at 450, the first answer at 425, and if that answer is 48 high the next question
    // stands at 352.
    top = top - 25 - answer->getContentSize().height - 25;
    questions_.push_back(question);
    answers_.push_back(answer);
  }
  // Shows the first question. Five pairs make the content 690 high in a view of 450, so it has to
  // hang 240 below the view's lower edge for its top to be seen.
  scroll_->setContentOffset(scroll_->minContainerOffset());
}

// ---- about

std::string AboutLayer::copyrightMarkup(std::string_view copyRight) {
  // Cuts the text at each mark and always ends with a text piece, so n marks give n + 1 pieces:
  // "A©B" becomes the text A, the icon, the text B. A mark at either end yields an empty piece
  // there, and an empty text yields one empty piece.
  std::string markup;
  const std::string_view mark = "©";
  std::size_t from = 0;
  while (true) {
    const auto at = copyRight.find(mark, from);
    const std::string_view piece =
        copyRight.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    markup += "<div1>" + std::string(piece) + "</div1>";
    if (at == std::string_view::npos) break;
    markup += "<img src='#public_icon_banquan.png'/>";
    // Skips the mark's full byte length, since in UTF-8 it takes more than one byte.
    from = at + mark.size();
  }
  return markup;
}

void AboutLayer::init() {
  SettingPanel::init();
  const eng::Size size = getPanelSize();
  // The panel owns the buttons and the buttons own their listeners; a strong pointer captured
  // there would keep the panel alive for ever.
  std::weak_ptr<AboutLayer> weak = weakSelfAs<AboutLayer>();
  std::vector<std::shared_ptr<RZButton>> buttons;
  if (!gAppMiddleMgr().app_isAppStore()) {
    checkUpdate_ = ButtonHelper::createButtonWithType(kNewGreenButton, ButtonTitle("检查更新"));
    if (checkUpdate_) {
      checkUpdate_->setClickedListener([weak](RZButton& sender) {
        auto self = weak.lock();
        if (!self) return;
        // The target is looked up at the click, so it may be set after init; a target that does
        // not implement AboutLayerReports is passed over.
        auto target = self->getTarget();
        if (auto* t = mj::targetAs<AboutLayerReports>(target)) t->onAboutCheckUpdateClicked(sender);
      });
      buttons.push_back(checkUpdate_);
    }
  }
  if (sceneServices().gameParam("showkEula").truthy()) {
    service_ = ButtonHelper::createButtonWithType(kNewGreenButton, ButtonTitle("服务协议"));
    if (service_) {
      service_->setClickedListener([weak](RZButton& sender) {
        auto self = weak.lock();
        if (!self) return;
        auto target = self->getTarget();
        if (auto* t = mj::targetAs<AboutLayerReports>(target)) t->onAboutServiceProtocolClicked(sender);
      });
      buttons.push_back(service_);
    }
  }
  // Positions follow the place in the list, so a button left out leaves no gap: the first one
  // present stands at y 298 on the default panel and a second at 178.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setAnchorPoint({0.5f, 0.5f});
    buttons[i]->setPosition(size.width * 0.78f, size.height / 2 + 60 - 120 * static_cast<float>(i));
    addChild(buttons[i]);
  }
  const float centreX = size.width / 2 - (buttons.empty() ? 0.0f : 100.0f);
  auto logo = newSprite(kLogo, centreX, size.height - 140);
  addChild(logo);
  const std::string version = "版本号: " + sceneServices().appVersion() + "    资源号: " + sceneServices().resVersion();
  version_ = brownLabel(version);
  version_->setAnchorPoint({0.5f, 0.5f});
  version_->setPosition(centreX, size.height - 260);
  addChild(version_);
  auto company = brownLabel(sceneServices().gameParam("companyName").asString());
  company->setAnchorPoint({0.5f, 0.5f});
  company->setPosition(size.width / 2, 90);
  addChild(company);
  RichLabelParams r;
  r.fontSize = 24;
  r.fontColor = {0x71, 0x38, 0x15};
  r.align = RichAlign(eng::TextHAlignment::Center);
  copyright_ = UiRichLabel::create(r);
  copyright_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  copyright_->setAnchorPoint(0.5f, 0.5f);
  copyright_->setPosition(size.width / 2, 50);
  copyright_->setString(copyrightMarkup(sceneServices().gameParam("copyRight").asString()));
  addChild(copyright_);
}

}  // namespace mj
