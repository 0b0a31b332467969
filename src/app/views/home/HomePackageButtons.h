#pragma once
// The gift-package buttons of the home screen, each with a countdown to the end of its offer:
//
// - HomePackage20Node: the first-recharge button at the top of the right column; it counts down
//   to the end of the offer, fixed by the account's registration time, and then asks its
//   delegate (the menu) to remove it.
// - HomePackage37Node: the super-ATM button (the online table places it at scale 0.65); it
//   counts down to the package's end and shows a red point for a new offer or a payout due.
// - HomePackageNode: the stored-packages box of the left column: the number of packages with
//   news, a countdown to the first ending package, the single package's icon; with two or more
//   packages a click opens the package board. Its tip (HomePackageTipNode) names a package just
//   triggered and counts down for about 8 seconds.
// - HomeSignNode: an animated sign-in face with a red point (no screen places it).
//
// The countdown is the same on all of them (CountdownView): a step every 0.025 s compares the
// server clock with the end (a missing end counts as 0) and ends the countdown once it has
// passed; about once a second (every 40th step) the remaining-time text is refreshed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RedPointNode;

// The countdown shared by the package buttons and the tip.
template <class Base>
class CountdownView : public Base {
 public:
  static constexpr double kStep = 0.025;
  using Base::Base;

  // Shows the text (and plates) and counts down from now to `end`.
  void showStartRemainTime(std::optional<std::int64_t> end);
  void showRemainTime(std::int64_t start, std::optional<std::int64_t> end);
  // (Re)starts the repeating step on the text label; the text is set at once.
  void startShowRemainTime();
  void updateRemainTime();
  // The end has passed (per view).
  virtual void stopShowRemainTime() = 0;

  double getDeltaTime() const { return deltaTime_; }
  void setDeltaTime(double t) { deltaTime_ = t; }
  std::optional<std::int64_t> getEndTimestamp() const { return endTimestamp_; }
  std::int64_t getStartShowTimestamp() const { return startShowTimestamp_; }
  const std::shared_ptr<eng::Label>& getRemainLabel() const { return remainLabel_; }

 protected:
  // The text for the remaining time (getRemainTime by default).
  virtual std::string countdownText(std::int64_t end) const;
  // About once a second: the text is refreshed.
  virtual void secondTick();
  virtual void showCountdownParts(bool visible);
  void stopCountdownStep();
  // Stops everything the view runs and takes it off its parent.
  void stopAndRemove();
  // The end has passed: the view stops and hides; an owner that keeps it (`Owner`, through
  // `remove`) takes it away, else it leaves its parent itself.
  template <class Owner>
  void stopAndHandTo(void (Owner::*remove)()) {
    this->stopAllActions();
    stopCountdownStep();
    this->setVisible(false);
    auto target = this->getTarget();
    if (auto* owner = mj::targetAs<Owner>(target)) {
      (owner->*remove)();
    } else {
      this->removeFromParent();
    }
  }

  std::shared_ptr<eng::Label> remainLabel_;
  std::optional<std::int64_t> endTimestamp_;
  std::int64_t startShowTimestamp_ = 0;
  double deltaTime_ = 0.0;
};

// ---- the first-recharge button
class HomePackage20Node : public CountdownView<RZButton> {
 public:
  static constexpr float kSize = 102.0f;
  static std::shared_ptr<HomePackage20Node> create(Value data) {
    auto button = makeView<HomePackage20Node>(std::move(data));
    button->build();
    return button;
  }
  explicit HomePackage20Node(Value data) : data_(std::move(data)) {}
  const char* getDescription() const override { return "HomePackage20Node"; }

  const Value& getData() const { return data_; }
  // Replaces the data without restarting the countdown.
  void setData(Value data) { data_ = std::move(data); }
  // The end: the registration day's midnight plus (showHomeEndDays - 2) days; without data the
  // button removes itself.
  void resetRemainTime();
  void updateRedPoint(std::int64_t count);
  void stopShowRemainTime() override;
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const std::shared_ptr<eng::Scale9Sprite>& getPlate() const { return plate_; }

 protected:
  void showCountdownParts(bool visible) override;

 private:
  void build();

  Value data_;
  std::shared_ptr<RedPointNode> redPoint_;
  std::shared_ptr<eng::Scale9Sprite> plate_;
};

// ---- the super-ATM button
class HomePackage37Node : public CountdownView<RZButton> {
 public:
  static std::shared_ptr<HomePackage37Node> create(float scale, Value data) {
    auto button = makeView<HomePackage37Node>(scale);
    button->build();
    button->resetData(std::move(data));
    return button;
  }
  explicit HomePackage37Node(float scale) : scale_(scale) {}
  const char* getDescription() const override { return "HomePackage37Node"; }

  // Sets the red point, stores the data and restarts the countdown; absent data: the button
  // stops and removes itself.
  void resetData(Value data);
  void resetRemainTime(const Value& data);
  void updateRedPoint(std::int64_t count);
  void stopShowRemainTime() override;
  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  eng::Size getSize() const { return getContentSize(); }
  bool isRedPointShown() const;

 protected:
  void showCountdownParts(bool visible) override;

 private:
  void build();

  float scale_ = 1.0f;
  Value data_;
  bool hadData_ = false;
  std::shared_ptr<eng::Node> redPoint_;
  std::shared_ptr<eng::Scale9Sprite> plate1_;
  std::shared_ptr<eng::Scale9Sprite> plate2_;
};

// ---- the tip bubble of the stored-packages button
class HomePackageTipNode : public CountdownView<NodeBase> {
 public:
  static constexpr int kMaxShowTicks = 8;
  static constexpr const char* kFixedText = "抓紧时间别错过优惠哦";

  static std::shared_ptr<HomePackageTipNode> create() { return makeView<HomePackageTipNode>(); }
  const char* getDescription() const override { return "HomePackageTipNode"; }
  void init() override;

  // Names the package, counts down to its end, shows the bubble and starts its wobble; true.
  // Nothing when either value is missing (or the package has no name, which debug builds
  // report as an error).
  std::optional<bool> resetTipNode(const Value& params);
  void hideTipNode();
  std::string getPackageNameByPid(std::int64_t pid) const;
  std::string getCountDownTxt(std::int64_t end) const;
  void resetRemainTime(std::int64_t end);
  void playAnim();
  void stopShowRemainTime() override { hideTipNode(); }
  int getShowTime() const { return showTime_; }
  const std::shared_ptr<eng::Label>& getPackageNameLabel() const { return nameLabel_; }
  const std::shared_ptr<eng::Node>& getCloud() const { return cloud_; }

 protected:
  std::string countdownText(std::int64_t end) const override { return getCountDownTxt(end); }
  // One shown second more; the eighth hides the bubble.
  void secondTick() override;
  void showCountdownParts(bool) override {}

 private:
  int showTime_ = 0;
  std::shared_ptr<eng::Label> nameLabel_;
  std::shared_ptr<eng::Node> cloud_;
};

// ---- the stored-packages button
class HomePackageNode : public CountdownView<RZButton> {
 public:
  static constexpr float kSize = 102.0f;
  static constexpr const char* kClosedBox = "#menu_icon_storage_close.png";
  static constexpr const char* kOpenBox = "#menu_icon_storage_open.png";

  static std::shared_ptr<HomePackageNode> create() {
    auto button = makeView<HomePackageNode>();
    button->build();
    return button;
  }
  const char* getDescription() const override { return "HomePackageNode"; }

  // {info, totalRedPoint, redPointData}; ignored when absent.
  void resetData(const Value& data);
  // The closed-box face (true) or the open-box face while the board is open; data replaces the
  // stored data when given.
  void showUI(bool closedFace, const Value& data = Value());
  std::optional<bool> resetTipNode();
  void hideTipNode();
  void stopShowRemainTime() override;

  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  bool getIsShowBoardLayer() const { return isShowBoardLayer_; }
  void setIsShowBoardLayer(bool on) { isShowBoardLayer_ = on; }
  std::int64_t getTotalRedPoint() const { return totalRedPoint_; }
  const std::shared_ptr<HomePackageTipNode>& getTipNode() const { return tipNode_; }
  void setTipNode(std::shared_ptr<HomePackageTipNode> tip) { tipNode_ = std::move(tip); }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const std::shared_ptr<eng::Sprite>& getIcon() const { return icon_; }
  const std::shared_ptr<eng::Sprite>& getCaption() const { return fontImg_; }
  const std::shared_ptr<eng::Scale9Sprite>& getPlate() const { return plate_; }

 protected:
  void showCountdownParts(bool visible) override;

 private:
  void build();
  // The first row of the list with an end time above 0.
  std::optional<std::int64_t> firstEnd() const;
  void showTotal();

  Value data_;
  std::int64_t totalRedPoint_ = 0;
  bool isShowBoardLayer_ = true;
  std::shared_ptr<eng::Sprite> icon_;
  std::shared_ptr<eng::Sprite> fontImg_;
  std::shared_ptr<RedPointNode> redPoint_;
  std::shared_ptr<eng::Scale9Sprite> plate_;
  std::shared_ptr<HomePackageTipNode> tipNode_;
};

// ---- the animated sign-in face
class HomeSignNode : public RZButton {
 public:
  static std::shared_ptr<HomeSignNode> create() {
    auto button = makeView<HomeSignNode>();
    button->build();
    return button;
  }
  const char* getDescription() const override { return "HomeSignNode"; }
  void updateRedPoint(std::int64_t count);
  const Value& getData() const { return data_; }
  void setData(Value data) { data_ = std::move(data); }
  double getDeltaTime() const { return deltaTime_; }
  void setDeltaTime(double t) { deltaTime_ = t; }
  std::optional<std::int64_t> getEndTimestamp() const { return endTimestamp_; }
  int getBodyFrame() const { return frame_; }

 private:
  void build();
  void step(float dt);

  Value data_;
  double deltaTime_ = 0.0;
  std::optional<std::int64_t> endTimestamp_;
  std::shared_ptr<eng::Sprite> body_;
  std::shared_ptr<eng::Sprite> glowLeft_;
  std::shared_ptr<eng::Sprite> glowRight_;
  std::shared_ptr<RedPointNode> redPoint_;
  double frameClock_ = 0.0;
  double glowClock_ = 0.0;
  int frame_ = 0;
  int glowStep_ = 0;
};

}  // namespace mj
