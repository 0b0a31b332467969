#pragma once
// SignAwardCell: one row of the sign-in wheel's milestone list (default 440 x 66; the wheel passes
// 440 x 65): the noble badge with its level when the row asks for a noble level
// (vipLevelLimit.min above 0), "累计%d次", the reward's icon and count, and "领  取" (enabled when
// the row is claimable, status 1; shown disabled before, status 0) or the claimed stamp (status
// 2). The claim tells the target (the wheel) getAwardOnClicked with the row.
//
// A row without items keeps the icon and count it showed before (the list reuses its cells).

#include <cstdint>
#include <memory>

#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class RZButton;
class SignAwardCell;

class SignAwardCellDidClickedGet {
 public:
  virtual ~SignAwardCellDidClickedGet() = default;
  virtual void getAwardOnClicked(SignAwardCell& cell, const Value& row) = 0;
};

class SignAwardCell : public TableViewCellBase {
 public:
  static constexpr eng::Size kDefaultSize{440, 66};
  static constexpr const char* kVipBadge = "#sign_icon_gzsb.png";
  static constexpr const char* kVipDigit = "#font_sign_gz_num_%d.png";
  static constexpr const char* kClaimed = "#public_icon_status_1_ylq.png";

  static std::shared_ptr<SignAwardCell> create(eng::Size size = kDefaultSize);
  explicit SignAwardCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "SignAwardCell"; }
  void init() override;

  void resetData(const Value& row);
  void getAwardOnClicked(RZButton& button);

  const Value& getData() const { return data_; }
  void setData(Value row) { data_ = std::move(row); }
  const std::shared_ptr<eng::Sprite>& getVipBadge() const { return imgVipDouble_; }
  const std::shared_ptr<eng::Sprite>& getVipLevel() const { return imgVipLevel_; }
  const std::shared_ptr<eng::Label>& getDayLabel() const { return labDay_; }
  const std::shared_ptr<NetImage>& getItemImage() const { return imgItem_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return labCount_; }
  const std::shared_ptr<RZButton>& getAwardButton() const { return btnAward_; }
  const std::shared_ptr<eng::Sprite>& getClaimedMark() const { return imgYlq_; }

 private:
  static constexpr float kVipDigitScale = 0.7f;
  static constexpr float kCountGap = 6.0f;
  void fitCountBeforeButton();

  eng::Size size_;
  Value data_;
  std::shared_ptr<eng::Sprite> imgVipDouble_;
  std::shared_ptr<eng::Sprite> imgVipLevel_;
  std::shared_ptr<eng::Label> labDay_;
  std::shared_ptr<NetImage> imgItem_;
  std::shared_ptr<eng::Label> labCount_;
  std::shared_ptr<RZButton> btnAward_;
  std::shared_ptr<eng::Sprite> imgYlq_;
};

}  // namespace mj
