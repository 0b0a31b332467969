/*
 * Builds the form for a legal name and an identity number and settles it through one of two
 * buttons. The init method lays out the caption, the two edit boxes and the buttons; the boxes
 * stay in name_ and number_, from which saveOnClicked reads the text back. Saving checks the name
 * first, then the number, and a refused value gives a toast while the form stays open. Once both
 * pass, the number goes to the user manager, the form hides and the target is told; cancelling
 * goes straight to hiding and telling.
 */
#include "app/views/pay/certification/CertificationAlertLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Utils.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

bool isHanCharacter(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) ||    // the unified ideographs
         (c >= 0x3400 && c <= 0x4DBF) ||    // extension A
         (c >= 0x20000 && c <= 0x3134F) ||  // extensions B to G
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         c == 0x3007;                       // 〇
}

// The dot between the parts of a name written in Chinese characters (阿依古丽·买买提).
bool isNameDot(char32_t c) { return c == 0x00B7 || c == 0x30FB; }

}  // namespace

bool CertificationAlertLayer::isRealNameText(const std::string& name) {
  // Multi-byte characters only (the rule of utils), and of those only Chinese characters: an
  // emoji, a full-width letter or a sign is no part of a legal name. A dot stands between two
  // parts of the name, never at an end nor twice in a row.
  if (!utils::checkIsCCodeByStr(name)) return false;
  const std::u32string chars = eng::decodeUtf8(name);
  // The flag is true just after a Chinese character, the one place where a dot may stand. For 阿依·买
  // it goes true, true, false, true and the name passes. A leading dot meets false and is refused
  // at once, and so is the second of two dots in a row.
  bool afterHan = false;
  for (char32_t c : chars) {
    if (isHanCharacter(c)) {
      afterHan = true;
    } else if (isNameDot(c) && afterHan) {
      afterHan = false;
    } else {
      return false;
    }
  }
  // A name ending in a dot leaves the flag false and is refused here, as is an empty name that got
  // this far, since the loop never ran for it.
  return afterHan;
}

void CertificationAlertLayer::init() {
  AlertLayerBase::init();
  pay::loadPurchaseAtlases();
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  addBlockLayer();

  const eng::Size screen = screenSize();
  auto root = eng::Node::create();
  root->setContentSize(kSize);
  root->setAnchorPoint({0.5f, 0.5f});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  addChild(root, 1);
  setRootNode(root);
  auto frame = AlertFrameNode::create({.title = "实名认证", .close = false, .frameSize = kSize});
  frame->setAnchorPoint({0.0f, 0.0f});
  root->addChild(frame, 0);

  const float centre = kSize.width / 2.0f;
  auto line = pay::newText("根据《网络游戏管理暂行办法》，请登记本人信息。", 20);
  line->setPosition(centre, kSize.height - 100.0f);
  root->addChild(line, 2);

  // Places one row: the caption ends at x 170 and the box starts at x 185, so captions of
  // different lengths keep the same gap of 15. With a form 400 high the two rows sit at y 230 and
  // 160.
  const auto field = [&](const char* label, const char* placeholder, int maxLength, float y) {
    auto caption = pay::newText(label, 22);
    caption->setAnchorPoint({1.0f, 0.5f});
    caption->setPosition(170.0f, y);
    root->addChild(caption, 2);
    EditBoxParams params;
    params.size = {300.0f, 48.0f};
    params.bg = newScale9Sprite("#public_input_bg_01.png", std::nullopt, std::nullopt, eng::Size{300.0f, 48.0f});
    params.placeHolder = placeholder;
    params.placeHolderFontColor = eng::Color4B{160, 140, 120, 255};
    params.fontSize = 22;
    params.textColor = eng::Color4B{64, 24, 0, 255};
    params.maxLength = maxLength;
    auto box = newEditbox(params);
    box->setAnchorPoint({0.0f, 0.5f});
    box->setPosition(185.0f, y);
    root->addChild(box, 2);
    return box;
  };
  name_ = field("真实姓名:", "请填写真实姓名", 15, kSize.height - 170.0f);
  name_->setName("certificationName");
  number_ = field("身份证号:", "请填写身份证号码", 18, kSize.height - 240.0f);
  number_->setName("certificationNumber");

  // The listeners hold the form weakly. The form owns the buttons and they own their listeners, so
  // a strong capture would close a cycle and keep the form alive after it is hidden.
  std::weak_ptr<CertificationAlertLayer> weak = weakSelfAs<CertificationAlertLayer>();
  cancel_ = ButtonHelper::createButtonWithType(kNewGreenButton, "取  消");
  cancel_->setAnchorPoint({0.5f, 0.0f});
  cancel_->setPosition(centre - 130.0f, 30.0f);
  cancel_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->cancelOnClicked();
  });
  root->addChild(cancel_, 10);
  save_ = ButtonHelper::createButtonWithType(kNewYellowButton, "保  存");
  save_->setAnchorPoint({0.5f, 0.0f});
  save_->setPosition(centre + 130.0f, 30.0f);
  save_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->saveOnClicked();
  });
  root->addChild(save_, 10);
  show(true);
}

void CertificationAlertLayer::toast(std::string_view text) {
  // Without a current controller or its toast layer the text is dropped silently.
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(std::string(text));
}

void CertificationAlertLayer::cancelOnClicked() {
  // The target is fetched before hiding and held locally for the answer below. With no target, or
  // one lacking the interface, the cast gives null and nobody is told.
  auto target = getTarget();
  hide(true);
  if (auto* t = dynamic_cast<OnCertificationAlertLayerCancelClicked*>(target.get()))
    t->onCertificationAlertLayerCancelClicked(*this);
}

void CertificationAlertLayer::saveOnClicked() {
  const std::string name = name_ ? name_->getText() : std::string();
  if (!isRealNameText(name)) {
    toast(kNameRefused);
    return;
  }
  const std::string number = number_ ? number_->getText() : std::string();
  if (!utils::checkIDCard(number)) {
    toast(kNumberRefused);
    return;
  }
  // The registration call comes before the target is told, so a target that goes on with its own
  // work at that answer does so after the number has been handed over.
  gMgr().getUserManager().certificationBindUid(number);
  auto target = getTarget();
  hide(true);
  if (auto* t = dynamic_cast<OnCertificationAlertLayerSaveClicked*>(target.get()))
    t->onCertificationAlertLayerSaveClicked(*this);
}

}  // namespace mj
