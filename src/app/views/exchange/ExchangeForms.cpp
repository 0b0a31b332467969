/*
 * Builds and checks the forms that collect contact details for redeeming a bag item.
 * ExchangeFormBase::init lays out a form from what the subclass answers through its virtual
 * methods, and the subclass then validates the texts in onConfirmClicked and passes them to the
 * target together with the form. A field's position in fields() is its index in inputs_ and tips_
 * as well, and the subclasses address their fields by that number.
 */
#include "app/views/exchange/ExchangeForms.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/TextHelpers.h"
#include "app/models/item/ItemManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/views/detail/FormParts.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"

namespace mj {
namespace {

constexpr float kWidth = 600.0f;
constexpr float kRowHeight = 78.0f;
constexpr eng::Size kInputSize{340, 48};
constexpr float kLabelRight = 190.0f;
constexpr float kInputLeft = 205.0f;
constexpr eng::Color3B kRed{0xE5, 0x1C, 0x23};

}  // namespace

// Calls pure virtual methods, so it has to run on a fully constructed form and cannot move into
// the base constructor.
void ExchangeFormBase::init() {
  AlertLayerBase::init();
  setId(alertId());
  // Without a usable entry init stops before any widget exists: inputs_ and tips_ stay empty and
  // the buttons null, so text() or setTip() would throw from at().
  data_ = params_["data"].isMap() ? BagItemData::create(params_["data"]) : nullptr;
  if (!data_) {
    printInfo("exchange form without a bag entry: nothing to redeem");
    return;
  }
  const std::vector<Field> rows = fields();
  const bool itemLine = itemLinePrefix() != nullptr;
  const bool withNote = note() != nullptr;
  // The height grows with the parts present. The red-packet card has two rows and an item line:
  // 170 + 156 + 56 = 382. The real-goods form has four rows and a note: 170 + 312 + 80 = 562,
  // which puts its rows at 457, 379, 301 and 223, above the note at 145.
  const float height =
      170.0f + kRowHeight * static_cast<float>(rows.size()) + (itemLine ? 56.0f : 0.0f) + (withNote ? 80.0f : 0.0f);
  const eng::Size size{kWidth, height};
  const forms::Framed framed = forms::openFramed(*this, {.title = title(), .size = size, .closeName = "exchangeClose"});
  const auto& root = framed.root;
  close_ = framed.frame->getCloseButton();

  float y = height - 105.0f;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Field& f = rows[i];
    auto label = dialogs::label(f.label, 25);
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(kLabelRight, y);
    root->addChild(label, 2);
    forms::InputSpec spec{.size = kInputSize,
                          .placeholder = f.placeholder,
                          .mode = f.digits ? eng::EditBoxInputMode::PhoneNumber : eng::EditBoxInputMode::SingleLine};
    // Any other kind of value, such as a key never stored, leaves the text unset.
    const Value remembered = getValue(f.settingKey);
    if (remembered.isString() || remembered.isNumber()) spec.text = valueText(remembered);
    if (f.digits) {
      // The form owns the box and the box owns this callback, so a strong pointer would form a
      // cycle and keep the form alive. The index is copied because the loop variable is gone when
      // the event fires.
      std::weak_ptr<ExchangeFormBase> weak = weakSelfAs<ExchangeFormBase>();
      spec.callback = [weak, i](const EditBoxEventRecord& event) {
        if (event.name != "changed") return;
        if (auto self = weak.lock()) self->filterDigits(i);
      };
    }
    auto box = forms::input(spec);
    box->setPosition(kInputLeft, y);
    root->addChild(box, 2);
    if (f.picked) {
      // The area is chosen, never typed: a touch on the field opens the region picker.
      box->setEnabled(false);
      // The empty node gives the button a touch area of the input's size without drawing over it;
      // order 3 places it above the box at order 2, so it gets the touch.
      auto face = eng::Node::create();
      face->setContentSize(kInputSize);
      std::weak_ptr<ExchangeFormBase> weak = weakSelfAs<ExchangeFormBase>();
      auto touch = RZButton::createWithNode(kInputSize, face);
      touch->setName("areaField");
      touch->setClickedListener([weak, i](RZButton&, bool) {
        if (auto self = weak.lock()) self->onFieldTouched(i);
      });
      touch->setAnchorPoint({0.0f, 0.5f});
      touch->setPosition(kInputLeft, y);
      root->addChild(touch, 3);
    }
    // Box and tip are appended once per row, in row order, which keeps both lists in step with
    // fields().
    inputs_.push_back(box);
    auto tip = forms::tip();
    tip->setPosition(kInputLeft, y - kInputSize.height / 2.0f - 12.0f);
    root->addChild(tip, 2);
    tips_.push_back(tip);
    y -= kRowHeight;
  }
  if (itemLine) {
    std::string name;
    // An item without a config leaves the name empty, and the line then shows the prefix alone.
    if (auto config = gMgr().getItemManager().getItemConfigDataWithId(data_->getId())) name = config->getName();
    itemNameLabel_ = dialogs::label(std::string(itemLinePrefix()) + name, 24);
    // y has already moved one row past the last field: for a height of 382 the rows are at 277 and
    // 199, y ends at 121 and the line stands at 143.
    itemNameLabel_->setPosition(kWidth / 2.0f, y + 22.0f);
    root->addChild(itemNameLabel_, 2);
  }
  if (withNote) {
    auto red = dialogs::label(note(), 19, kRed);
    red->setPosition(kWidth / 2.0f, 145.0f);
    root->addChild(red, 2);
  }
  confirm_ = dialogs::button(*this, kNewYellowButton, buttonTitle(), std::nullopt, &ExchangeFormBase::onConfirmClicked);
  if (confirm_) {
    confirm_->setName("exchangeConfirm");
    confirm_->setAnchorPoint({0.5f, 0.5f});
    confirm_->setPosition(kWidth / 2.0f, 62.0f);
    root->addChild(confirm_, 3);
  }
}

// Works on bytes, so a multi-byte UTF-8 character vanishes whole: "12-3" becomes "123". The text
// is written back only if something was removed, so a change event caused by that write would find
// clean text and go no further.
void ExchangeFormBase::filterDigits(std::size_t index) {
  const auto& box = inputs_.at(index);
  const std::string typed = box->getText();
  std::string digits;
  for (unsigned char c : typed)
    if (c >= '0' && c <= '9') digits += static_cast<char>(c);
  if (digits != typed) box->setText(digits);
  setTip(index, "");
}

std::string ExchangeFormBase::text(std::size_t index) const { return inputs_.at(index)->getText(); }

void ExchangeFormBase::setTip(std::size_t index, const std::string& text) { tips_.at(index)->setString(text); }

void ExchangeFormBase::clearTips() {
  for (const auto& tip : tips_) tip->setString("");
}

// ---- the red-packet card

std::int64_t ExchangeHongBaoKaLayer::alertId() const { return AlertId::kExchangeHongBaoKa; }

// onConfirmClicked reads these by position, name at 0 and phone at 1, so reordering them means
// changing it too.
std::vector<ExchangeFormBase::Field> ExchangeHongBaoKaLayer::fields() const {
  return {{"输入姓名", "请输入您的微信昵称或姓名", kExchangeHongBaoKaName},
          {"手机号码", "请优先输入绑定微信的手机号", kExchangeHongBaoKaPhone, true}};
}

// The chain picks at most one message, yet both tips are written on every press, which wipes the
// message of an earlier one. An empty string starts with the terminating zero, so *nameTip is
// false when there is nothing to report. The target takes the phone before the name, the reverse
// of the field order.
void ExchangeHongBaoKaLayer::onConfirmClicked(RZButton&) {
  const std::string name = text(0);
  const std::string phone = text(1);
  const char* nameTip = "";
  const char* phoneTip = "";
  if (name.empty()) {
    nameTip = kEmptyName;
  } else if (phone.empty()) {
    phoneTip = kEmptyPhone;
  } else if (!CheckIsMobile(phone)) {
    phoneTip = kBadPhone;
  }
  setTip(0, nameTip);
  setTip(1, phoneTip);
  if (*nameTip || *phoneTip) return;
  if (auto* t = targetAs<ExchangeHongBaoKaLayerClickedConfirm>()) {
    t->exchangeHongBaoKaLayerClickedConfirm(*this, phone, name);
  } else {
    hide(true);
  }
}

// ---- the phone credit

std::int64_t ExchangeHuafeiLayer::alertId() const { return AlertId::kExchangeHuafei; }

// Both rows read the same key, so a remembered number fills both and already matches.
std::vector<ExchangeFormBase::Field> ExchangeHuafeiLayer::fields() const {
  return {{"输入号码", "请输入手机号码", kExchangePhone, true}, {"确认号码", "再次输入手机号码", kExchangePhone, true}};
}

// "123" and "124" give the mismatch message under the second field without reaching the format
// check. An empty second field counts as a mismatch too.
void ExchangeHuafeiLayer::onConfirmClicked(RZButton&) {
  const std::string phone = text(0);
  const std::string again = text(1);
  const char* phoneTip = "";
  const char* againTip = "";
  // The match is tested before the format.
  if (phone.empty()) {
    phoneTip = kEmptyPhone;
  } else if (again != phone) {
    againTip = kMismatch;
  } else if (!CheckIsMobile(phone)) {
    phoneTip = kBadPhone;
  }
  setTip(0, phoneTip);
  setTip(1, againTip);
  if (*phoneTip || *againTip) return;
  if (auto* t = targetAs<ExchangeHuafeiLayerClickedConfirm>()) {
    t->exchangeHuafeiLayerClickedConfirm(*this, phone);
  } else {
    hide(true);
  }
}

// ---- real goods

std::int64_t ExchangeRealLayer::alertId() const { return AlertId::kExchangeReal; }

// Position 2 must remain the area, since areaChangeCallback writes to that index.
std::vector<ExchangeFormBase::Field> ExchangeRealLayer::fields() const {
  return {{"真实姓名", "请输入您的真实姓名", kExchangeRealName},
          {"手机号码", "请输入您的手机号码", kExchangeRealPhone, true},
          {"所在地区", "请选择所在地区", kExchangeRealArea, false, true},
          {"详细地址", "请输入街道、门牌号", kExchangeRealAddress}};
}

// The index is ignored because only the area is marked as picked. The picker may answer after the
// form has gone, hence the weak pointer.
void ExchangeRealLayer::onFieldTouched(std::size_t) {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return;
  std::weak_ptr<ExchangeRealLayer> weak = weakSelfAs<ExchangeRealLayer>();
  controller->getAlertRootLayer()->showAreaSelectAlertLayer([weak](const std::vector<std::string>& names) {
    if (auto self = weak.lock()) self->areaChangeCallback(names);
  });
}

// Names past the third are dropped: A, B, C, D gives "A B C".
void ExchangeRealLayer::areaChangeCallback(const std::vector<std::string>& names) {
  if (names.size() <= 2) return;
  inputs_[2]->setText(names[0] + " " + names[1] + " " + names[2]);
}

// Clearing all tips first lets each failed check set its own and return, leaving exactly one
// message. A remembered area counts as filled, so the picker need not be opened.
void ExchangeRealLayer::onConfirmClicked(RZButton&) {
  clearTips();
  const std::string name = text(0);
  const std::string phone = text(1);
  const std::string area = text(2);
  const std::string address = text(3);
  if (name.empty()) return setTip(0, kEmptyName);
  if (phone.empty()) return setTip(1, kEmptyPhone);
  if (!CheckIsMobile(phone)) return setTip(1, kBadPhone);
  if (area.empty()) return setTip(2, kEmptyArea);
  if (address.empty()) return setTip(3, kEmptyAddress);
  if (auto* t = targetAs<ExchangeRealLayerClickedConfirm>()) {
    t->exchangeRealLayerClickedConfirm(*this, phone, name, area, address);
  } else {
    hide(true);
  }
}

// These are keyed by view path instead of alert id, and each factory passes its arguments on
// because they carry the bag entry.
void registerExchangeForms() {
  AlertRootLayer::registerView(
      ExchangeHongBaoKaLayer::kViewPath,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return ExchangeHongBaoKaLayer::create(args); });
  AlertRootLayer::registerView(
      ExchangeHuafeiLayer::kViewPath,
      [](const Value& args) -> std::shared_ptr<AlertLayerBase> { return ExchangeHuafeiLayer::create(args); });
  AlertRootLayer::registerView(ExchangeRealLayer::kViewPath, [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return ExchangeRealLayer::create(args);
  });
}

}  // namespace mj
