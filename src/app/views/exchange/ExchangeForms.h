#pragma once
// The three forms in which the player gives the contact details that redeem a prize item of the
// bag, each created with {data = the bag entry} (nothing is built without one) and pushed on the
// current screen's stack, whose controller becomes the target:
//
//   ExchangeHongBaoKaLayer (kExchangeHongBaoKa, "填写信息"): name, phone; "领取 <item>";
//     "提    交" -> exchangeHongBaoKaLayerClickedConfirm (form, phone, name)
//   ExchangeHuafeiLayer (kExchangeHuafei, "话费兑换"): the phone twice; "兑换 <item>";
//     "兑  换" -> exchangeHuafeiLayerClickedConfirm (form, phone)
//   ExchangeRealLayer (kExchangeReal, "填写信息"): full name, phone, area (chosen in the region
//     picker, not typed), street address; a red note; "提    交" ->
//     exchangeRealLayerClickedConfirm (form, phone, name, area, address)
//
// Each field starts with the value remembered in the settings store (the forms read those keys
// and never write them). Phone fields keep digits only: anything else typed is removed at once
// and the field's tip clears. The checks run in order and stop at the first that fails, whose
// message goes under its field; a confirm that passes calls the target, or closes the form when
// the target has no answer. Modal: only the close button (or an answered confirm) closes a form.

#include <memory>
#include <string>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class RZButton;
class ExchangeHongBaoKaLayer;
class ExchangeHuafeiLayer;
class ExchangeRealLayer;

class ExchangeHongBaoKaLayerClickedConfirm {
 public:
  virtual ~ExchangeHongBaoKaLayerClickedConfirm() = default;
  virtual void exchangeHongBaoKaLayerClickedConfirm(ExchangeHongBaoKaLayer& form, const std::string& phone,
                                                    const std::string& name) = 0;
};
class ExchangeHuafeiLayerClickedConfirm {
 public:
  virtual ~ExchangeHuafeiLayerClickedConfirm() = default;
  virtual void exchangeHuafeiLayerClickedConfirm(ExchangeHuafeiLayer& form, const std::string& phone) = 0;
};
class ExchangeRealLayerClickedConfirm {
 public:
  virtual ~ExchangeRealLayerClickedConfirm() = default;
  virtual void exchangeRealLayerClickedConfirm(ExchangeRealLayer& form, const std::string& phone,
                                               const std::string& name, const std::string& area,
                                               const std::string& address) = 0;
};

class ExchangeFormBase : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  // Where a form's field comes from and how it takes input.
  struct Field {
    const char* label;
    const char* placeholder;
    std::string_view settingKey;
    bool digits = false;  // a phone number: the numeric keypad, digits only
    bool picked = false;  // chosen in the region picker, not typed
  };

  explicit ExchangeFormBase(Value params) : params_(std::move(params)) {}
  void init() override;
  void frameNodeDidClickedClose(NodeBase&) override { hide(true); }
  void blockLayerDidClicked(BlockLayer&) override {}

  const BagItemPtr& getData() const { return data_; }
  const std::vector<std::shared_ptr<eng::EditBox>>& getInputs() const { return inputs_; }
  const std::vector<std::shared_ptr<eng::Label>>& getTips() const { return tips_; }
  const std::shared_ptr<eng::Label>& getItemNameLabel() const { return itemNameLabel_; }
  const std::shared_ptr<RZButton>& getConfirmButton() const { return confirm_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  // The digit filter of field `index` (its change event): non-digits removed, its tip cleared.
  void filterDigits(std::size_t index);
  virtual void onConfirmClicked(RZButton& button) = 0;

 protected:
  virtual std::int64_t alertId() const = 0;
  virtual const char* title() const = 0;
  virtual std::vector<Field> fields() const = 0;
  // "领取 " / "兑换 " before the item's name, or nothing for no such line.
  virtual const char* itemLinePrefix() const { return nullptr; }
  virtual const char* buttonTitle() const = 0;
  virtual const char* note() const { return nullptr; }
  virtual void onFieldTouched(std::size_t) {}
  std::string text(std::size_t index) const;
  void setTip(std::size_t index, const std::string& text);
  void clearTips();

  Value params_;
  BagItemPtr data_;
  std::vector<std::shared_ptr<eng::EditBox>> inputs_;
  std::vector<std::shared_ptr<eng::Label>> tips_;
  std::shared_ptr<eng::Label> itemNameLabel_;
  std::shared_ptr<RZButton> confirm_;
  std::shared_ptr<RZButton> close_;
};

class ExchangeHongBaoKaLayer : public ExchangeFormBase {
 public:
  static constexpr const char* kViewPath = "ExchangeHongBaoKaLayer";
  static constexpr const char* kEmptyName = "输入姓名不能为空!";
  static constexpr const char* kEmptyPhone = "输入号码不能为空!";
  static constexpr const char* kBadPhone = "输入号码格式不对!";
  static std::shared_ptr<ExchangeHongBaoKaLayer> create(const Value& params) {
    return makeView<ExchangeHongBaoKaLayer>(params);
  }
  using ExchangeFormBase::ExchangeFormBase;
  const char* getDescription() const override { return "ExchangeHongBaoKaLayer"; }
  void onConfirmClicked(RZButton& button) override;

 protected:
  std::int64_t alertId() const override;
  const char* title() const override { return "填写信息"; }
  std::vector<Field> fields() const override;
  const char* itemLinePrefix() const override { return "领取 "; }
  const char* buttonTitle() const override { return "提    交"; }
};

class ExchangeHuafeiLayer : public ExchangeFormBase {
 public:
  static constexpr const char* kViewPath = "ExchangeHuafeiLayer";
  static constexpr const char* kEmptyPhone = "输入号码不能为空!";
  static constexpr const char* kMismatch = "两次输入不一致!";
  static constexpr const char* kBadPhone = "输入号码格式不对!";
  static std::shared_ptr<ExchangeHuafeiLayer> create(const Value& params) {
    return makeView<ExchangeHuafeiLayer>(params);
  }
  using ExchangeFormBase::ExchangeFormBase;
  const char* getDescription() const override { return "ExchangeHuafeiLayer"; }
  void onConfirmClicked(RZButton& button) override;

 protected:
  std::int64_t alertId() const override;
  const char* title() const override { return "话费兑换"; }
  std::vector<Field> fields() const override;
  const char* itemLinePrefix() const override { return "兑换 "; }
  const char* buttonTitle() const override { return "兑  换"; }
};

class ExchangeRealLayer : public ExchangeFormBase {
 public:
  static constexpr const char* kViewPath = "ExchangeRealLayer";
  static constexpr const char* kEmptyName = "真实姓名不能为空！";
  static constexpr const char* kEmptyPhone = "手机号码不能为空！";
  static constexpr const char* kBadPhone = "手机号码格式不对！";
  static constexpr const char* kEmptyArea = "所在地区不能为空！";
  static constexpr const char* kEmptyAddress = "详细地址不能为空！";
  static constexpr const char* kNote =
      "请确认您所填写的信息准确无误，由于信息填写错误\n导致无法收到物品，本公司概不负责！";
  static std::shared_ptr<ExchangeRealLayer> create(const Value& params) { return makeView<ExchangeRealLayer>(params); }
  using ExchangeFormBase::ExchangeFormBase;
  const char* getDescription() const override { return "ExchangeRealLayer"; }
  void onConfirmClicked(RZButton& button) override;
  // The region picker's answer: three names or more set the area "a b c"; fewer leave it.
  void areaChangeCallback(const std::vector<std::string>& names);

 protected:
  std::int64_t alertId() const override;
  const char* title() const override { return "填写信息"; }
  std::vector<Field> fields() const override;
  const char* buttonTitle() const override { return "提    交"; }
  const char* note() const override { return kNote; }
  void onFieldTouched(std::size_t index) override;
};

// Registers the three forms with the alert stack by their view names.
void registerExchangeForms();

}  // namespace mj
