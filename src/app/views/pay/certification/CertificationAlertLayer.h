#pragma once
// CertificationAlertLayer: the form in which the player registers a legal name and resident
// identity number (the real-name rules of online games). It is opened by the purchase flow when
// a payment needs a registration, and by the home screen and the profile, each making itself
// the form's target.
//
// The frame "实名认证" without a close control, the line "根据《网络游戏管理暂行办法》，请登记本人
// 信息。", the name field (at most 15 characters) and the number field (at most 18), and the
// buttons "取  消" (green) and "保  存" (yellow). Cancel closes the form, then tells the target
// (onCertificationAlertLayerCancelClicked). Save checks the name (Chinese characters only, a dot
// allowed between two parts, else the toast "请输入正确的真实姓名") and the number (the national
// identity number rules, else "请输入正确的身份证号"), records the registration for the player
// (the number is not kept in the clear), closes the form and tells the target
// (onCertificationAlertLayerSaveClicked). Neither the back key nor an outside touch closes it.
// Driver names: certificationName, certificationNumber.

#include <memory>
#include <string>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class EditBox;
}

namespace mj {

class CertificationAlertLayer : public AlertLayerBase {
 public:
  static constexpr eng::Size kSize{580.0f, 400.0f};
  static constexpr std::string_view kNameRefused = "请输入正确的真实姓名";
  static constexpr std::string_view kNumberRefused = "请输入正确的身份证号";

  static std::shared_ptr<CertificationAlertLayer> create() { return makeView<CertificationAlertLayer>(); }
  const char* getDescription() const override { return "CertificationAlertLayer"; }
  void init() override;

  const std::shared_ptr<eng::EditBox>& getNameBox() const { return name_; }
  const std::shared_ptr<eng::EditBox>& getNumberBox() const { return number_; }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }
  const std::shared_ptr<RZButton>& getSaveButton() const { return save_; }

  // Whether a name may be a legal name: Chinese characters, parts joined by "·".
  static bool isRealNameText(const std::string& name);

  void cancelOnClicked();
  void saveOnClicked();
  void blockLayerDidClicked(BlockLayer&) override {}

 private:
  void toast(std::string_view text);

  std::shared_ptr<eng::EditBox> name_;
  std::shared_ptr<eng::EditBox> number_;
  std::shared_ptr<RZButton> cancel_;
  std::shared_ptr<RZButton> save_;
};

}  // namespace mj
