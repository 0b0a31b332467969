#pragma once
// The two halves of the profile dialog.
//
// DetailedInfoHeadNode (left): the player's head picture (268 x 268, rounded corners of 4, under
// the head frame), the review band "头像审核中" in its top-left corner while a new picture waits
// for review, and "更改头像" under it (only while the online switch changeHeadOpen is on). While a
// picture waits for review it is the one shown and "更改头像" is disabled. Without a profile the
// default head of the stored sex shows and the band and button keep their state. "更改头像" is
// reported as onDetailedInfoHeadNodeChangeHeadClicked.
//
// DetailedInfoNode (right): the account, area, nickname (an edit box, or plain text when
// nicknames cannot be changed), the two sex boxes, the bound phone with "绑 定" / "修 改" and the
// real-name button or mark, level (or the full-level badge), title, experience, noble level, best
// gold and best streak, then "切换账号", the password button ("修改密码" once the player set a
// password, else "设置密码") and "保存信息". The online switches are read once, when it is built.
// "保存信息" is enabled exactly while the nickname or the sex differs from the last reload; it
// hands the validated fields to the target. Every reload with a profile discards unsaved edits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/TableWidgets.h"
#include "platform/value/Value.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class NetImage;

// The head picture itself: 268 x 268, clipped by a rounded square and framed; not tappable.
class DetailedInfoHeadImage : public HeadButtonNode {
 public:
  using HeadButtonNode::HeadButtonNode;
  const char* getDescription() const override { return "DetailedInfoHeadImage"; }
  void init() override;
  eng::Size getSize() const override { return {268, 268}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;
};

class DetailedInfoHeadNode : public NodeBase {
 public:
  static constexpr const char* kReviewText = "头像审核中";
  static constexpr const char* kMaleDefault = "image/icon_default/icon_default_head_1.jpg";
  static constexpr const char* kFemaleDefault = "image/icon_default/icon_default_head_0.jpg";

  static std::shared_ptr<DetailedInfoHeadNode> create() { return makeView<DetailedInfoHeadNode>(); }
  const char* getDescription() const override { return "DetailedInfoHeadNode"; }
  void init() override;
  void reloadData();
  // A given placeholder first, then the URL; without a URL the placeholder alone shows.
  void setIconUrl(const std::string& url, const std::string& placeholder);
  void onChangeHeadClicked(RZButton& button);

  const std::shared_ptr<DetailedInfoHeadImage>& getImageNode() const { return imageNode_; }
  const std::shared_ptr<eng::Node>& getReviewBand() const { return shenhe_; }
  const std::shared_ptr<eng::Label>& getReviewLabel() const { return shenheLabel_; }
  // Nothing while the online switch keeps the button away.
  const std::shared_ptr<RZButton>& getChangeHeadButton() const { return changeHandBtn_; }
  const std::string& getShownUrl() const { return shownUrl_; }
  const std::string& getShownPlaceholder() const { return shownPlaceholder_; }

 private:
  std::shared_ptr<DetailedInfoHeadImage> imageNode_;
  std::shared_ptr<eng::Node> shenhe_;
  std::shared_ptr<eng::Label> shenheLabel_;
  std::shared_ptr<RZButton> changeHandBtn_;
  std::string shownUrl_;
  std::string shownPlaceholder_;
};

class DetailedInfoNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{600, 440};
  static constexpr const char* kNeedLogin = "需登录获取";
  static constexpr const char* kNoTitle = "无";
  static constexpr const char* kEmptyNickname = "昵称不能为空";
  static constexpr std::size_t kNicknameWidth = 12;
  static constexpr const char* kCheckNormal = "#btn_checkbox_1_normal.png";
  static constexpr const char* kCheckOn = "#btn_checkbox_1_on.png";
  static constexpr const char* kCertifiedMark = "#profile_icon_ysmrz.png";

  static std::shared_ptr<DetailedInfoNode> create() { return makeView<DetailedInfoNode>(); }
  const char* getDescription() const override { return "DetailedInfoNode"; }
  void init() override;
  void onExitTransitionStart() override;

  void reloadData();
  bool isChangedInfo() const { return isChangedNickName_ || isChangedSex_; }
  // {sex} and/or {nickname} (an empty map when nothing is edited), or nothing (after its toast)
  // when the nickname is refused.
  std::optional<Value> getChangedInfo();
  void resetCertificationStatus(bool certified);
  void hideInput();
  void setNewTitle(std::optional<std::int64_t> titleId);

  // Handlers (the buttons call them; tests may too).
  void onChangeSex(RZButton& box);
  void onNicknameEdit();
  void onSaveInfoClicked(RZButton& button);
  void onChangeAccountClicked(RZButton& button);
  void onChangePasswordClicked(RZButton& button);
  void onBindPhoneClicked(RZButton& button);
  void onChangePhoneClicked(RZButton& button);
  void onCertificationClicked(RZButton& button);
  void onFullLevelClicked(RZButton& button);

  const std::shared_ptr<eng::Label>& getAccountLabel() const { return accountLabel_; }
  const std::shared_ptr<eng::Label>& getAreaLabel() const { return areaLabel_; }
  const std::shared_ptr<eng::Node>& getAreaIcon() const { return areaIcon_; }
  const std::shared_ptr<eng::EditBox>& getNicknameInput() const { return nicknameInput_; }
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nicknameLabel_; }
  const std::shared_ptr<RZButton>& getMaleButton() const { return maleBtn_; }
  const std::shared_ptr<RZButton>& getFemaleButton() const { return femaleBtn_; }
  const std::shared_ptr<eng::Label>& getPhoneNumberLabel() const { return phoneNumberLabel_; }
  const std::shared_ptr<RZButton>& getBindPhoneButton() const { return bindingPhoneBtn_; }
  const std::shared_ptr<RZButton>& getChangePhoneButton() const { return changePhoneBtn_; }
  const std::shared_ptr<RZButton>& getCertificationButton() const { return certificationBtn_; }
  const std::shared_ptr<eng::Node>& getCertificationIcon() const { return certificationIcon_; }
  const std::shared_ptr<eng::Label>& getLevelLabel() const { return levelLabel_; }
  const std::shared_ptr<RZButton>& getFullLevelFlag() const { return fullLevelFlag_; }
  const std::shared_ptr<eng::Label>& getTitleLabel() const { return titleLabel_; }
  const std::shared_ptr<NetImage>& getTitleIcon() const { return titleIcon_; }
  const std::shared_ptr<eng::Label>& getExpLabel() const { return expLabel_; }
  const std::shared_ptr<eng::Label>& getVipLabel() const { return vipLabel_; }
  const std::shared_ptr<eng::Label>& getMaxGoldLabel() const { return maxGoldLabel_; }
  const std::shared_ptr<eng::Label>& getWinLabel() const { return winLabel_; }
  const std::shared_ptr<RZButton>& getChangeAccountButton() const { return changeAccountBtn_; }
  const std::shared_ptr<RZButton>& getPasswordButton() const { return passwordBtn_; }
  const std::shared_ptr<RZButton>& getSaveInfoButton() const { return saveInfoBtn_; }
  const std::shared_ptr<RZButton>& getCurrentSexButton() const { return currSex_; }

 private:
  std::shared_ptr<RZButton> makeSexBox(int tag);
  std::string nicknameText() const;
  void updateSaveButton();

  std::shared_ptr<eng::Label> accountLabel_;
  std::shared_ptr<eng::Label> areaLabel_;
  std::shared_ptr<eng::Node> areaIcon_;
  std::shared_ptr<eng::EditBox> nicknameInput_;
  std::shared_ptr<eng::Label> nicknameLabel_;
  std::shared_ptr<RZButton> maleBtn_;
  std::shared_ptr<RZButton> femaleBtn_;
  std::shared_ptr<eng::Label> phoneNumberLabel_;
  std::shared_ptr<RZButton> bindingPhoneBtn_;
  std::shared_ptr<RZButton> changePhoneBtn_;
  std::shared_ptr<RZButton> certificationBtn_;
  std::shared_ptr<eng::Node> certificationIcon_;
  std::shared_ptr<eng::Label> levelLabel_;
  std::shared_ptr<RZButton> fullLevelFlag_;
  std::shared_ptr<eng::Label> titleLabel_;
  std::shared_ptr<NetImage> titleIcon_;
  std::shared_ptr<eng::Label> expLabel_;
  std::shared_ptr<eng::Label> vipLabel_;
  std::shared_ptr<eng::Label> maxGoldLabel_;
  std::shared_ptr<eng::Label> winLabel_;
  std::shared_ptr<RZButton> changeAccountBtn_;
  std::shared_ptr<RZButton> passwordBtn_;
  std::shared_ptr<RZButton> saveInfoBtn_;

  std::string nickname_;
  std::int64_t sex_ = 0;
  std::shared_ptr<RZButton> currSex_;
  bool isChangedNickName_ = false;
  bool isChangedSex_ = false;
  std::int64_t maxLevel_ = 1;
};

}  // namespace mj
