/*
 * Draws the two halves of the profile dialog: the head with its review band, and the information
 * panel with the editable nickname and sex. Both fill themselves through reloadData from the user
 * record, or from stored settings when there is none, and pass taps to their target. The panel
 * compares each edit with the values of the last reload, nickname_ and sex_, and the two resulting
 * flags drive the save button and the content of getChangedInfo. Online switches decide which
 * controls are built, so members for optional controls can be null and are checked before use.
 */
#include "app/views/detail/DetailedInfoViews.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/account/NicknameText.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NetImage.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/detail/FormParts.h"
#include "app/views/detail/ProfileReports.h"
#include "app/views/detail/ProfileToast.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

constexpr eng::Color3B kGreen{2, 174, 6};
// The panel stands on the frame's blue: light captions, warm yellow values.
constexpr eng::Color3B kCaptionColour{250, 244, 230};
constexpr eng::Color3B kValueColour{255, 214, 102};
// The panel has two columns: captions at 14 and 318, their values at 128 and 440.
constexpr float kCaptionX = 14.0f;
constexpr float kValueX = 128.0f;
constexpr float kSecondCaptionX = 318.0f;
constexpr float kSecondValueX = 440.0f;
// The drawn size of a title badge from the icon server.
constexpr eng::Size kTitleBadgeSize{345.0f, 164.0f};

// Cuts blanks from both ends: in "  ab " the first kept index is 2 and the last 3, so two
// characters are copied. Text of blanks alone has no such index and returns empty before the
// subtraction.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::shared_ptr<eng::Label> leftLabel(eng::Node& parent, const std::string& text, float x, float y, float size,
                                      eng::Color3B colour = kCaptionColour) {
  auto label = dialogs::label(text, size, colour, eng::TextHAlignment::Left);
  // With the anchor at the left middle, x is where the text starts and y the row's middle line, so
  // a value that changes length grows to the right only.
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(x, y);
  parent.addChild(label, 2);
  return label;
}

}  // namespace

// ---- the head picture

void DetailedInfoHeadImage::init() {
  HeadButtonNode::init();
  // The picture is for show: a change starts from the separate button, not from a tap on the head.
  setEnabled(false);
}

std::shared_ptr<eng::Node> DetailedInfoHeadImage::getMarkSprite() {
  // The shape is 266 wide against the frame's 268, so centred in it the frame reaches 1 past it on
  // each side.
  auto mark = newRoundRectNode({0, 0, 266, 266}, 4.0f);
  mark->setAnchorPoint({0.5f, 0.5f});
  return mark;
}

std::shared_ptr<eng::Node> DetailedInfoHeadImage::getFrameSprite() {
  return newScale9Sprite("#public_head_frame_1.png", std::nullopt, std::nullopt, eng::Size{268, 268});
}

// ---- the head node

void DetailedInfoHeadNode::init() {
  NodeBase::init();
  setContentSize({268, 350});
  setAnchorPoint({0.5f, 0.5f});
  imageNode_ = HeadButtonNode::create<DetailedInfoHeadImage>();
  imageNode_->setAnchorPoint({0.5f, 0.5f});
  // The 268 high picture centred at 216 reaches from 82 to 350, the node's top edge, which leaves
  // the strip below 82 for the button.
  imageNode_->setPosition(134.0f, 216.0f);
  addChild(imageNode_, 1);

  // The review band covers the picture's top-left corner.
  shenhe_ = eng::LayerColor::create({255, 255, 255, 153}, 195, 54);
  shenhe_->setPosition(0.0f, 350.0f - 54.0f);
  shenhe_->setVisible(false);
  addChild(shenhe_, 2);
  shenheLabel_ = dialogs::label("", 24, kGreen);
  shenheLabel_->setPosition(97.5f, 27.0f);
  shenhe_->addChild(shenheLabel_, 1);

  // With the switch off there is no button, hence the null checks in reloadData.
  if (sceneServices().onlineSwitch(kConfigChangeHeadOpen)) {
    changeHandBtn_ =
        dialogs::button(*this, kNewYellowButton, "更改头像", std::nullopt, &DetailedInfoHeadNode::onChangeHeadClicked);
    if (changeHandBtn_) {
      changeHandBtn_->setName("changeHead");
      changeHandBtn_->setAnchorPoint({0.5f, 0.5f});
      changeHandBtn_->setPosition(134.0f, 36.0f);
      addChild(changeHandBtn_, 2);
    }
  }
  // Has to come last, since it writes to the picture, the band and the button made above.
  reloadData();
}

void DetailedInfoHeadNode::setIconUrl(const std::string& url, const std::string& placeholder) {
  if (!placeholder.empty()) shownPlaceholder_ = placeholder;
  shownUrl_ = url;
  imageNode_->setIconUrl(url, placeholder);
}

void DetailedInfoHeadNode::reloadData() {
  UserManager& users = gMgr().getUserManager();
  const auto user = users.getUserData();
  if (!user) {
    // Without a user record the stored sex picks the default picture, and the empty address leaves
    // only that placeholder to show.
    const bool male = getValue(kSex).asInt(0) == kMale;
    setIconUrl("", male ? kMaleDefault : kFemaleDefault);
    return;
  }
  const auto& review = users.getReviewIconUrl();
  if (review) {
    setIconUrl(*review, user->getProfileSceneDefaultIconImage());
    shenhe_->setVisible(true);
    shenheLabel_->setString(kReviewText);
    // While a picture waits for review the button is off, so no second one can be started; the
    // first reload without a review address turns it on again.
    if (changeHandBtn_) changeHandBtn_->setEnabled(false);
  } else {
    setIconUrl(user->getIconUrl(), user->getProfileSceneDefaultIconImage());
    shenhe_->setVisible(false);
    if (changeHandBtn_) changeHandBtn_->setEnabled(true);
  }
}

void DetailedInfoHeadNode::onChangeHeadClicked(RZButton& button) {
  if (auto* t = targetAs<OnDetailedInfoHeadNodeChangeHeadClicked>()) t->onDetailedInfoHeadNodeChangeHeadClicked(button);
}

// ---- the information panel

std::shared_ptr<RZButton> DetailedInfoNode::makeSexBox(int tag) {
  auto box =
      RZButton::createWithNode(eng::Size{40, 40}, newSprite(kCheckNormal), newSprite(kCheckOn), newSprite(kCheckOn));
  // The tag is the sex itself: onChangeSex compares it with sex_, and getChangedInfo sends it.
  box->setTag(tag);
  box->setName(tag == kMale ? "male" : "female");
  // The panel holds the box, so a listener with a strong pointer back to the panel would keep both
  // alive for ever.
  std::weak_ptr<DetailedInfoNode> weak = weakSelfAs<DetailedInfoNode>();
  box->setClickedListener([weak](RZButton& pressed, bool) {
    if (auto self = weak.lock()) self->onChangeSex(pressed);
  });
  return box;
}

void DetailedInfoNode::init() {
  NodeBase::init();
  setContentSize(kSize);
  const SceneServices& s = sceneServices();
  // Rows are placed by their middle lines from the top down, 52 apart as far as r5 and 48 apart
  // after it; the bottom buttons stand at 40.
  const float r1 = 420, r2 = 368, r3 = 316, r4 = 264, r5 = 212, r6 = 164, r7 = 116;

  leftLabel(*this, "账    号:", kCaptionX, r1, 24);
  accountLabel_ = leftLabel(*this, "", kValueX, r1, 24, kValueColour);
  areaIcon_ = newSprite("#profile_icon_dq.png");
  areaIcon_->setAnchorPoint({0.0f, 0.5f});
  areaIcon_->setPosition(kSecondCaptionX, r1);
  addChild(areaIcon_, 2);
  areaLabel_ = leftLabel(*this, "", kSecondCaptionX + 40.0f, r1, 24, kValueColour);
  // The icon and label are hidden, not left out, because reloadData writes to the area label
  // without a check.
  if (s.onlineSwitch(kConfigShenHeOpen)) {
    areaIcon_->setVisible(false);
    areaLabel_->setVisible(false);
  }

  leftLabel(*this, "昵    称:", kCaptionX, r2, 24);
  // Exactly one of nicknameInput_ and nicknameLabel_ is made, and nicknameText reads whichever
  // exists. The input's length limit of 30 is only a first bound; the width rule is applied in
  // getChangedInfo when the edits are collected.
  if (s.onlineSwitch(kConfigChangeNicknameOpen)) {
    std::weak_ptr<DetailedInfoNode> weak = weakSelfAs<DetailedInfoNode>();
    nicknameInput_ = forms::input({.size = {300, 46},
                                   .placeholder = "请输入昵称",
                                   .maxLength = 30,
                                   .text = getValue(kNickname, "").asString(),
                                   .callback = [weak](const EditBoxEventRecord& event) {
                                     if (event.name != "changed") return;
                                     if (auto self = weak.lock()) self->onNicknameEdit();
                                   }});
    nicknameInput_->setName("nickname");
    nicknameInput_->setPosition(kValueX, r2);
    addChild(nicknameInput_, 2);
  } else {
    nicknameLabel_ = leftLabel(*this, getValue(kNickname, "").asString(), kValueX, r2, 24, kValueColour);
  }

  leftLabel(*this, "性    别:", kCaptionX, r3, 24);
  maleBtn_ = makeSexBox(kMale);
  // The boxes stand on the row's middle line, level with their captions.
  maleBtn_->setAnchorPoint({0.0f, 0.5f});
  maleBtn_->setPosition(kValueX + 20.0f, r3);
  addChild(maleBtn_, 2);
  // Each caption starts past its box's right edge, so a tap on it is never read as the box's.
  leftLabel(*this, "男", kValueX + 68.0f, r3, 24);
  femaleBtn_ = makeSexBox(kFemale);
  femaleBtn_->setAnchorPoint({0.0f, 0.5f});
  femaleBtn_->setPosition(kValueX + 130.0f, r3);
  addChild(femaleBtn_, 2);
  leftLabel(*this, "女", kValueX + 178.0f, r3, 24);

  // The phone part, then the real-name control after it (or at the row's start).
  float rowX = kCaptionX;
  // With the phone part, the real-name control starts at 128 + 280 = 408, past the phone button,
  // which is 110 wide around 338 and so ends at 393. Without it the control starts at 14.
  if (s.onlineSwitch(kConfigBindPhoneOpen)) {
    leftLabel(*this, "手机号:", kCaptionX, r4, 24);
    phoneNumberLabel_ = leftLabel(*this, "", kValueX, r4, 24, kValueColour);
    const auto phoneButton = [&](const char* title, const char* name, void (DetailedInfoNode::*handler)(RZButton&)) {
      auto b = dialogs::button(*this, kA4YellowButton, title, 110.0f, handler);
      if (!b) return b;
      b->setName(name);
      b->setAnchorPoint({0.5f, 0.5f});
      b->setPosition(kValueX + 210.0f, r4);
      // Both phone buttons share one place and start hidden; reloadData shows the one that fits
      // the bound number.
      b->setVisible(false);
      addChild(b, 2);
      return b;
    };
    bindingPhoneBtn_ = phoneButton("绑 定", "bindPhone", &DetailedInfoNode::onBindPhoneClicked);
    changePhoneBtn_ = phoneButton("修 改", "changePhone", &DetailedInfoNode::onChangePhoneClicked);
    rowX = kValueX + 280.0f;
  }
  if (s.onlineSwitch(kConfigCertificationOpen)) {
    certificationBtn_ =
        dialogs::button(*this, kA4YellowButton, "实名认证", 120.0f, &DetailedInfoNode::onCertificationClicked);
    if (certificationBtn_) {
      certificationBtn_->setName("certification");
      certificationBtn_->setAnchorPoint({0.0f, 0.5f});
      certificationBtn_->setPosition(rowX, r4);
      addChild(certificationBtn_, 2);
    }
    certificationIcon_ = newSprite(kCertifiedMark);
    certificationIcon_->setAnchorPoint({0.0f, 0.5f});
    certificationIcon_->setPosition(rowX, r4);
    addChild(certificationIcon_, 2);
    // The button and the mark lie on the same spot and only one is visible. The status is read
    // here alone, not in reloadData, so a later change has to come through
    // resetCertificationStatus.
    resetCertificationStatus(gMgr().getUserManager().getIsCertification());
  }

  leftLabel(*this, "等    级:", kCaptionX, r5, 24);
  levelLabel_ = leftLabel(*this, "", kValueX, r5, 24, kValueColour);
  {
    auto face = eng::Node::create();
    auto bg = newSprite("#public_icon_level_ymj_bg.png");
    const eng::Size size = bg->getContentSize();
    // A plain node has no size of its own. It takes the background's, so that both pictures can be
    // centred in it and the button made from it has an extent.
    face->setContentSize(size);
    bg->setPosition(size.width / 2.0f, size.height / 2.0f);
    face->addChild(bg, 0);
    auto icon = newSprite("#public_icon_level_ymj.png");
    icon->setPosition(size.width / 2.0f, size.height / 2.0f);
    face->addChild(icon, 1);
    fullLevelFlag_ = dialogs::scaleButton(*this, face, &DetailedInfoNode::onFullLevelClicked);
    fullLevelFlag_->setName("fullLevel");
    fullLevelFlag_->setAnchorPoint({0.0f, 0.5f});
    fullLevelFlag_->setPosition(kValueX, r5);
    fullLevelFlag_->setVisible(false);
    addChild(fullLevelFlag_, 2);
  }
  leftLabel(*this, "称    号:", kSecondCaptionX, r5, 24);
  titleLabel_ = leftLabel(*this, kNoTitle, kSecondValueX, r5, 24, kValueColour);
  // The title's picture itself at 0.3 (not the shared title icon, which is already drawn at 0.34
  // and would shrink the name on it to a tenth). Its box is the badge's drawn size, so it starts
  // where the "无" would and the picture is fitted into it whatever size the icon server sends.
  titleIcon_ = NetImage::create({}, TitleIconNode::kPlaceholder);
  // At scale 0.3 the box is drawn 103.5 x 49.2, so it spans x from 440 to 543.5.
  titleIcon_->setContentSize(kTitleBadgeSize);
  titleIcon_->setScale(0.3f);
  titleIcon_->setAnchorPoint({0.0f, 0.5f});
  titleIcon_->setPosition(kSecondValueX, r5);
  titleIcon_->setVisible(false);
  addChild(titleIcon_, 2);

  leftLabel(*this, "经    验:", kCaptionX, r6, 24);
  expLabel_ = leftLabel(*this, "", kValueX, r6, 24, kValueColour);
  leftLabel(*this, "贵族等级:", kSecondCaptionX, r6, 24);
  vipLabel_ = leftLabel(*this, "", kSecondValueX, r6, 24, kValueColour);
  leftLabel(*this, "最高金币:", kCaptionX, r7, 24);
  maxGoldLabel_ = leftLabel(*this, "", kValueX, r7, 24, kValueColour);
  leftLabel(*this, "最高连胜:", kSecondCaptionX, r7, 24);
  winLabel_ = leftLabel(*this, "", kSecondValueX, r7, 24, kValueColour);

  const auto bottomButton = [&](std::int64_t style, const std::string& title, const char* name, float x,
                                void (DetailedInfoNode::*handler)(RZButton&)) {
    auto b = dialogs::button(*this, style, title, std::nullopt, handler);
    // A style that yields no button leaves the member null, which is why updateSaveButton checks
    // it.
    if (!b) return b;
    b->setName(name);
    b->setScale(0.86f);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(x, 40.0f);
    addChild(b, 2);
    return b;
  };
  if (s.onlineSwitch(kConfigChangeAccountOpen))
    changeAccountBtn_ =
        bottomButton(kNewGreenButton, "切换账号", "changeAccount", 100.0f, &DetailedInfoNode::onChangeAccountClicked);
  if (s.onlineSwitch(kConfigChangePasswordOpen)) {
    // The title is chosen once, when the panel is built; reloadData does not touch it.
    const bool known = getValue(kOriginalPwd, false).asBool();
    passwordBtn_ = bottomButton(kNewGreenButton, known ? "修改密码" : "设置密码", "password", 300.0f,
                                &DetailedInfoNode::onChangePasswordClicked);
  }
  saveInfoBtn_ = bottomButton(kNewYellowButton, "保存信息", "saveInfo", 500.0f, &DetailedInfoNode::onSaveInfoClicked);
  if (saveInfoBtn_) saveInfoBtn_->setEnabled(false);

  // Runs after everything is built, because it uses the labels and both sex boxes without null
  // checks. It also sets the save button's real state.
  reloadData();
}

void DetailedInfoNode::onExitTransitionStart() {
  // The input is disabled before the exit starts, so it takes no more typing while the dialog
  // leaves.
  hideInput();
  NodeBase::onExitTransitionStart();
}

void DetailedInfoNode::hideInput() {
  if (nicknameInput_) nicknameInput_->setEnabled(false);
}

// Makes the record the new baseline and shows it. Edits not yet saved are lost: the nickname input
// is overwritten and the stored sex is selected again. The dialog therefore calls this after a
// successful save or binding, not after a failed save.
void DetailedInfoNode::reloadData() {
  UserManager& users = gMgr().getUserManager();
  const auto user = users.getUserData();
  // Room for the longest text: two 64-bit numbers of up to 20 characters, a slash and the
  // terminator make 42 bytes.
  char text[64];
  if (user) {
    nickname_ = user->getNickname();
    sex_ = user->getSex();
    // This relies on the flag as it stood before the reload; onChangeSex recomputes it at the end.
    // Emptying the address in the record makes the head node, when reloaded after the panel, fall
    // back to the record's default picture.
    if (isChangedSex_) {
      isChangedSex_ = false;
      user->setIconUrl("");
    }
    // After a nickname edit the record's name also goes into the stored settings, which are what
    // the panel shows when there is no record.
    if (isChangedNickName_) {
      isChangedNickName_ = false;
      setValue(kNickname, Value(nickname_));
    }
    accountLabel_->setString(valueText(getValue(kUid)));
    const std::string& area = user->getArea();
    areaLabel_->setString(area.empty() ? "未知" : area);
    if (nicknameInput_) nicknameInput_->setText(nickname_);
    if (nicknameLabel_) nicknameLabel_->setString(nickname_);
    if (phoneNumberLabel_) {
      const auto mask = users.getPhoneNumberMask();
      // A missing mask and an empty one both mean that no phone is bound.
      const bool bound = mask && !mask->empty();
      phoneNumberLabel_->setString(bound ? *mask : "");
      if (bindingPhoneBtn_) bindingPhoneBtn_->setVisible(!bound);
      if (changePhoneBtn_) changePhoneBtn_->setVisible(bound);
    }
    std::snprintf(text, sizeof text, "%lld级", static_cast<long long>(user->getLevel()));
    levelLabel_->setString(text);
    std::snprintf(text, sizeof text, "%lld/%lld", static_cast<long long>(user->getExp()),
                  static_cast<long long>(user->getMaxExp()));
    expLabel_->setString(text);
    maxGoldLabel_->setString(std::to_string(user->getMaxGold()));
    winLabel_->setString(std::to_string(user->getWins()));
    const bool full = user->isFullLevel();
    // The level text and the full-level badge share one place, so exactly one is shown.
    levelLabel_->setVisible(!full);
    fullLevelFlag_->setVisible(full);
    maxLevel_ = user->getMaxLevel();
    vipLabel_->setString(std::to_string(user->getVipLevel()));
  } else {
    sex_ = getValue(kSex, 0).asInt(0);
    const Value storedUid = getValue(kUid);
    const std::string uid = storedUid.isNumber() || storedUid.isString() ? valueText(storedUid) : std::string();
    // A stored uid of 0 means no account just as a missing one does: 0 shows the login hint, 12345
    // shows "12345".
    accountLabel_->setString(uid.empty() || uid == "0" ? kNeedLogin : uid);
    const std::string stored = getValue(kNickname, "").asString();
    const std::string shown = stored.empty() ? kNeedLogin : stored;
    if (nicknameInput_) nicknameInput_->setText(shown);
    if (nicknameLabel_) nicknameLabel_->setString(shown);
    // The shown text becomes the baseline, even when it is the login hint; otherwise an untouched
    // input would compare as edited against an empty name.
    if (nickname_.empty()) nickname_ = shown;
    for (const auto& label : {areaLabel_, levelLabel_, expLabel_, maxGoldLabel_, winLabel_, vipLabel_})
      label->setString(kNeedLogin);
    maxLevel_ = 1;
  }
  // The title comes from the stored settings in both cases, not from the record; anything but a
  // number counts as no title.
  const Value title = getValue(kTitleId);
  setNewTitle(title.isNumber() ? std::optional<std::int64_t>(title.asInt()) : std::nullopt);
  // Any value other than kFemale selects the male box. sex_ must be set by now, as the call
  // compares the box with it, and the call also refreshes the save button after the flags above
  // were cleared.
  onChangeSex(sex_ == kFemale ? *femaleBtn_ : *maleBtn_);
}

void DetailedInfoNode::setNewTitle(std::optional<std::int64_t> titleId) {
  // The label and the badge take turns in one place. No title, 0 and negative ids all show the
  // label, which reads "无" from init.
  const std::int64_t id = titleId.value_or(0);
  if (id > 0) {
    titleLabel_->setVisible(false);
    titleIcon_->setUrl(TitleIconNode::iconUrl(id));
    titleIcon_->setVisible(true);
  } else {
    titleIcon_->setVisible(false);
    titleLabel_->setVisible(true);
  }
}

// Serves both a tap and the reload. The chosen box is kept disabled so it cannot be tapped twice,
// and the former one is enabled again. With male stored, a tap on female sets the flag and lights
// the save button; a tap back on male clears the flag, and the button goes off unless the nickname
// was edited.
void DetailedInfoNode::onChangeSex(RZButton& box) {
  auto chosen = std::static_pointer_cast<RZButton>(box.shared_from_this());
  if (currSex_ && currSex_ != chosen) currSex_->setEnabled(true);
  currSex_ = chosen;
  currSex_->setEnabled(false);
  isChangedSex_ = currSex_->getTag() != sex_;
  updateSaveButton();
}

std::string DetailedInfoNode::nicknameText() const {
  if (nicknameInput_) return nicknameInput_->getText();
  return nicknameLabel_ ? nicknameLabel_->getString() : std::string();
}

void DetailedInfoNode::onNicknameEdit() {
  // Compares with the baseline instead of just noting an edit, so typing the old name back
  // withdraws the change.
  isChangedNickName_ = nicknameText() != nickname_;
  updateSaveButton();
}

void DetailedInfoNode::updateSaveButton() {
  if (saveInfoBtn_) saveInfoBtn_->setEnabled(isChangedInfo());
}

void DetailedInfoNode::resetCertificationStatus(bool certified) {
  if (certificationBtn_) certificationBtn_->setVisible(!certified);
  if (certificationIcon_) certificationIcon_->setVisible(certified);
}

// Collects only the changed fields: a new sex alone gives a map without a nickname. A refused
// nickname returns nothing at all, so a change of sex made with it is held back too. Each refusal
// shows its own toast, so callers just stop on an empty result.
std::optional<Value> DetailedInfoNode::getChangedInfo() {
  Value info = Value::map();
  if (isChangedSex_ && currSex_) info.set("sex", Value(static_cast<std::int64_t>(currSex_->getTag())));
  if (isChangedNickName_) {
    // What other players would not see goes before anything is checked or sent: a name of
    // hidden characters alone is an empty name.
    const std::string text = cleanNickname(nicknameText());
    // Trimming serves only this test; what is sent is the cleaned text itself.
    if (trimmed(text).empty()) {
      profile::toast(kEmptyNickname);
      return std::nullopt;
    }
    if (gMgr().getSensitiveWordManager().checkWord(text)) {
      profile::toastById(ToastId::kInputNicknameError);
      return std::nullopt;
    }
    // A Chinese character counts 2, so a name of exactly 12 passes and one of 13 is refused.
    if (getNicknameCharCount(text, kNicknameWidth).width > kNicknameWidth) {
      profile::toastById(ToastId::kNicknameTooLong);
      return std::nullopt;
    }
    info.set("nickname", Value(text));
  }
  return info;
}

void DetailedInfoNode::onSaveInfoClicked(RZButton& button) {
  // getChangedInfo returns an empty map, not nothing, when no field changed, so this check is what
  // keeps an empty save from being reported.
  if (!isChangedInfo()) return;
  const auto info = getChangedInfo();
  if (!info) return;
  if (auto* t = targetAs<OnDetailedInfoNodeSaveInfoClicked>()) t->onDetailedInfoNodeSaveInfoClicked(button, *info);
}

void DetailedInfoNode::onChangeAccountClicked(RZButton& button) {
  // This and the four handlers after it hand the tap to the target; when there is no target with
  // that interface, the tap does nothing.
  if (auto* t = targetAs<OnDetailedInfoNodeButtonClicked>()) t->onDetailedInfoNodeChangeAccountClicked(button);
}
void DetailedInfoNode::onChangePasswordClicked(RZButton& button) {
  if (auto* t = targetAs<OnDetailedInfoNodeButtonClicked>()) t->onDetailedInfoNodeChangePasswordClicked(button);
}
void DetailedInfoNode::onBindPhoneClicked(RZButton& button) {
  if (auto* t = targetAs<OnDetailedInfoNodeButtonClicked>()) t->onDetailedInfoNodeBindPhoneClicked(button);
}
void DetailedInfoNode::onChangePhoneClicked(RZButton& button) {
  if (auto* t = targetAs<OnDetailedInfoNodeButtonClicked>()) t->onDetailedInfoNodeChangePhoneClicked(button);
}
void DetailedInfoNode::onCertificationClicked(RZButton& button) {
  if (auto* t = targetAs<OnDetailedInfoNodeButtonClicked>()) t->onDetailedInfoNodeCertificationClicked(button);
}

void DetailedInfoNode::onFullLevelClicked(RZButton&) {
  // Unlike the other buttons this one needs no target: it opens the level description itself and
  // passes the maxLevel_ kept by the last reload, which is 1 without a user record.
  auto controller = ControllerBase::current();
  if (controller && controller->getAlertRootLayer())
    controller->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kUserLevelDesc,
                                                             Value::map({{"fullLv", maxLevel_}}));
}

}  // namespace mj
