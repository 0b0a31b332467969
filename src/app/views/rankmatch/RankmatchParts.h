#pragma once
// The small views of the ranked-match screens:
// - RankmatchAwardNode: the prize of an award band as a pressable network image (scale 1.06).
// - RankmatchRankHeadNode (60 x 60, the frame given at creation, VIP badge at its right) and
//   RankmatchTopHeadNode (128 x 128, the podium's): round head pictures that take no taps.
// - RankmatchRankSelfNode: the own-rank bar along the bottom of a match page (rank or "未上榜",
//   head, nickname, city, cups, and either the sign-up / enter buttons or, once the round is over,
//   the prize).
// - RankmatchWaitStartNode: the strip that counts down to a round's start, with sign-up or enter
//   for the next round; when the start passes it reads "马上开始" and tells its target once.
// Each reports to its target through the small interfaces below, only when the target has them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/TableWidgets.h"

namespace eng {
class Label;
}

namespace mj {

class UiRichLabel;

// The sheets of the ranked-match screens.
inline constexpr const char* kRankmatchSheet = "texture/yhf.plist";
inline constexpr const char* kRankmatchProfileSheet = "texture/profile.plist";
inline constexpr const char* kGuideHandSheet = "anims/anim_guide_click.plist";
inline constexpr const char* kRankmatchUnknownHead = "image/icon_default/icon_default_head_unkown.png";
inline constexpr const char* kRankmatchVacant = "虚位以待";
inline constexpr eng::Color3B kRankmatchDarkRed{0x8b, 0x1a, 0x10};

// The app's looping pointing hand of the guides (two frames, 0.3 s each), turned by -20 degrees.
std::shared_ptr<eng::Node> newRankmatchGuideHand();

// "未上榜" for 0, the medal of places 1 to 3 as a rich-text image, else the number.
std::string rankmatchRankString(std::int64_t rank, double scale);

class RankmatchAwardNode : public RZButton {
 public:
  static std::shared_ptr<RankmatchAwardNode> create(eng::Size size, bool swallow = true) {
    return makeView<RankmatchAwardNode>(size, swallow);
  }
  RankmatchAwardNode(eng::Size size, bool swallow) : RZButton(RZButtonParams{swallow}), size_(size) {}
  const char* getDescription() const override { return "RankmatchAwardNode"; }
  void init() override;
  // A band's prize icon (hidden when it has none); without a band the image keeps what it shows.
  void resetData(const std::shared_ptr<RankmatchRankConfigData>& band);
  const std::shared_ptr<RankmatchRankConfigData>& getData() const { return band_; }
  const std::shared_ptr<NetImage>& getNetImage() const { return image_; }

 private:
  eng::Size size_;
  std::shared_ptr<RankmatchRankConfigData> band_{};
  std::shared_ptr<NetImage> image_{};
};

class RankmatchRankHeadNode : public HeadButtonNode {
 public:
  static std::shared_ptr<RankmatchRankHeadNode> create(const std::string& frameSprite) {
    return makeView<RankmatchRankHeadNode>(frameSprite);
  }
  explicit RankmatchRankHeadNode(std::string frameSprite) : frameSprite_(std::move(frameSprite)) {}
  const char* getDescription() const override { return "RankmatchRankHeadNode"; }
  void init() override;
  eng::Size getSize() const override { return {60, 60}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  std::shared_ptr<eng::Node> getFrameSprite() override;
  // A level above 0 shows the badge with the level; else the badge is hidden.
  void setVipInfo(std::int64_t vipLevel);
  void setVipIconVisible(bool visible);
  void setGrayIcon(bool gray);
  const std::shared_ptr<VipIconNode>& getVipIconNode() const { return vip_; }

 private:
  std::string frameSprite_;
  std::shared_ptr<VipIconNode> vip_{};
};

class RankmatchTopHeadNode : public HeadButtonNode {
 public:
  static std::shared_ptr<RankmatchTopHeadNode> create() { return makeView<RankmatchTopHeadNode>(); }
  const char* getDescription() const override { return "RankmatchTopHeadNode"; }
  void init() override;
  eng::Size getSize() const override { return {128, 128}; }
  std::shared_ptr<eng::Node> getMarkSprite() override;
  void setGrayIcon(bool gray);
};

class RankmatchRankSelfNode;
class RankmatchRankSelfNodeReports {
 public:
  virtual ~RankmatchRankSelfNodeReports() = default;
  virtual void rankmatchRankSelfNodeClickedAward(RankmatchRankSelfNode& bar, RankmatchAwardNode& award) = 0;
  virtual void rankmatchRankSelfNodeClickedSignup(RankmatchRankSelfNode& bar, RZButton& button) = 0;
  virtual void rankmatchRankSelfNodeClickedEnter(RankmatchRankSelfNode& bar, RZButton& button) = 0;
};

class RankmatchRankSelfNode : public NodeBase {
 public:
  static std::shared_ptr<RankmatchRankSelfNode> create(eng::Size size, bool isGuide) {
    return makeView<RankmatchRankSelfNode>(size, isGuide);
  }
  RankmatchRankSelfNode(eng::Size size, bool isGuide) : size_(size), isGuide_(isGuide) {}
  const char* getDescription() const override { return "RankmatchRankSelfNode"; }
  void init() override;

  // `over`: the round has ended or is the total ranking. Without a record nothing changes.
  void resetData(const std::shared_ptr<RankmatchRankData>& record, const std::shared_ptr<RankmatchRankConfigData>& band,
                 bool signedUp, bool over);
  const std::shared_ptr<RankmatchRankData>& getData() const { return record_; }
  const std::shared_ptr<RankmatchRankConfigData>& getRankConfigData() const { return band_; }

  const std::shared_ptr<UiRichLabel>& getRankLabel() const { return rank_; }
  const std::shared_ptr<eng::Label>& getNotRankedLabel() const { return notRanked_; }
  const std::shared_ptr<RankmatchRankHeadNode>& getHead() const { return head_; }
  const std::shared_ptr<eng::Label>& getNicknameLabel() const { return nickname_; }
  const std::shared_ptr<eng::Label>& getCityLabel() const { return city_; }
  const std::shared_ptr<eng::Label>& getValueLabel() const { return value_; }
  const std::shared_ptr<RankmatchAwardNode>& getAwardNode() const { return award_; }
  const std::shared_ptr<RZButton>& getSignupButton() const { return signup_; }
  const std::shared_ptr<RZButton>& getEnterButton() const { return enter_; }
  // Nothing outside the guide form.
  const std::shared_ptr<eng::Node>& getGuideHand() const { return hand_; }

 private:
  void awardClicked(RZButton& button);
  void signupClicked(RZButton& button);
  void enterClicked(RZButton& button);

  eng::Size size_;
  bool isGuide_ = false;
  std::shared_ptr<RankmatchRankData> record_{};
  std::shared_ptr<RankmatchRankConfigData> band_{};
  std::shared_ptr<UiRichLabel> rank_{};
  std::shared_ptr<eng::Label> notRanked_{};
  std::shared_ptr<RankmatchRankHeadNode> head_{};
  std::shared_ptr<eng::Label> nickname_{};
  std::shared_ptr<eng::Label> city_{};
  std::shared_ptr<eng::Label> value_{};
  std::shared_ptr<RankmatchAwardNode> award_{};
  std::shared_ptr<RZButton> signup_{};
  std::shared_ptr<RZButton> enter_{};
  std::shared_ptr<eng::Node> hand_{};
};

class RankmatchWaitStartNode;
class RankmatchWaitStartNodeReports {
 public:
  virtual ~RankmatchWaitStartNodeReports() = default;
  virtual void rankmatchWaitStartNodeClickedSignup(RankmatchWaitStartNode& node) = 0;
  virtual void rankmatchWaitStartNodeClickedEnter(RankmatchWaitStartNode& node) = 0;
  virtual void rankmatchWaitStartNodeFinishedShowRemainTime(RankmatchWaitStartNode& node) = 0;
};

class RankmatchWaitStartNode : public NodeBase {
 public:
  static constexpr const char* kPrefix = "距离活动开始:剩余";
  static constexpr const char* kStarting = "马上开始";
  static constexpr float kButtonRoom = 160.0f;

  static std::shared_ptr<RankmatchWaitStartNode> create(eng::Size size, bool isGuide) {
    return makeView<RankmatchWaitStartNode>(size, isGuide);
  }
  RankmatchWaitStartNode(eng::Size size, bool isGuide) : size_(size), isGuide_(isGuide) {}
  const char* getDescription() const override { return "RankmatchWaitStartNode"; }
  void init() override;

  // `isNext`: the next round of its model to start while none runs (it offers the buttons).
  void resetData(const std::shared_ptr<RankmatchRoundData>& round, bool isNext);
  void showRemainTime();
  void showNotStart();
  // The countdown text for `remaining` seconds (the prefix and the two largest units).
  static std::string countdownText(std::int64_t remaining);

  const std::shared_ptr<RankmatchRoundData>& getData() const { return round_; }
  const std::shared_ptr<eng::Label>& getRemainTimeLabel() const { return remain_; }
  const std::shared_ptr<eng::Node>& getRemainTimeNode() const { return buttons_; }
  const std::shared_ptr<eng::Node>& getNotStartNode() const { return notStart_; }
  const std::shared_ptr<RZButton>& getSignupButton() const { return signup_; }
  const std::shared_ptr<RZButton>& getEnterButton() const { return enter_; }
  const std::shared_ptr<eng::Node>& getGuideHand() const { return hand_; }

 private:
  void startCountdown();
  void updateCountdown();
  void signupClicked(RZButton& button);
  void enterClicked(RZButton& button);

  eng::Size size_;
  bool isGuide_ = false;
  std::shared_ptr<RankmatchRoundData> round_{};
  std::int64_t target_ = 0;
  std::shared_ptr<eng::Label> remain_{};
  std::shared_ptr<eng::Node> notStart_{};
  std::shared_ptr<eng::Node> buttons_{};
  std::shared_ptr<RZButton> signup_{};
  std::shared_ptr<RZButton> enter_{};
  std::shared_ptr<eng::Node> hand_{};
};

}  // namespace mj
