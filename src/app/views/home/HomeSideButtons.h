#pragma once
// The buttons of the home screen's side columns that are not package buttons, and the small
// pieces of the activity, gift-package and robot-challenge screens that the home screen shows
// (built here with the home screen, the only screen that places them):
//
// - HomeActivityAnimNode: the activity button (102 x 102): a looping animation, a caption, a red
//   point ("有金币") and a bubble ("有新活动"), both hidden at first.
// - HomeAdNativeNode: the native-ad button (120 x 110).
// - GoldenEggsIconNode: the golden-egg icon; a talk tip (5 s on, 10 s off) while an egg is
//   ready, a per-second countdown while the hen is eating, and a click that tells its target
//   whether the offer has expired.
// - HomePackageIconNode: one stored package on the package board (102 x 102): its icon, a
//   countdown to its end and a red point for its news.
// - SurpassNoticeNode: the robot challenge's notice on the quick-start button: shown for 5 s
//   with a countdown "%d:%02d" when the challenge runs and its notice is due at home.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/views/home/HomePackageButtons.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class RedPointNode;

class HomeActivityAnimNode : public RZButton {
 public:
  static constexpr float kSize = 102.0f;
  // Where the red point and the bubble start (their left middle), in the button's points.
  static constexpr eng::Vec2 kBadgePlace{69.0f, 94.0f};
  static std::shared_ptr<HomeActivityAnimNode> create() {
    auto button = makeView<HomeActivityAnimNode>();
    button->build();
    return button;
  }
  const char* getDescription() const override { return "HomeActivityAnimNode"; }
  void showRedPoint(const std::string& text);
  void showBubble(const std::string& text);
  void hideRedPoint();
  void hideBubble();
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }
  const std::shared_ptr<RedPointNode>& getBubble() const { return bubble_; }

 private:
  void build();
  std::shared_ptr<RedPointNode> redPoint_;
  std::shared_ptr<RedPointNode> bubble_;
};

class HomeAdNativeNode : public RZButton {
 public:
  static std::shared_ptr<HomeAdNativeNode> create() {
    auto button = makeView<HomeAdNativeNode>();
    button->build();
    return button;
  }
  const char* getDescription() const override { return "HomeAdNativeNode"; }

 private:
  void build();
};

class GoldenEggsIconNode : public RZButton {
 public:
  static constexpr float kSize = 102.0f;
  static std::shared_ptr<GoldenEggsIconNode> create() {
    auto button = makeView<GoldenEggsIconNode>();
    button->build();
    return button;
  }
  const char* getDescription() const override { return "GoldenEggsIconNode"; }

  void setEndTimestamp(std::optional<std::int64_t> end) { endTimestamp_ = end; }
  std::optional<std::int64_t> getEndTimestamp() const { return endTimestamp_; }
  void showTalkTip();
  void hideTalkTip();
  // Moves the speech bubble by (dx, dy) from where it stands (the table's icon puts it up and
  // to the left, clear of the table's edge).
  void setTalkTipOffestPos(float dx, float dy);
  void showRemainTime();
  void hideRemainTime();
  // The table's idle bob: 5 points down in 1 s and back in 1 s, without end; after each bob an
  // icon whose time is up asks for fresh info. A new call starts over from the place the first
  // call found, so refreshes during a bob do not let the icon creep down.
  void startIdle();
  bool isExpired() const;
  const std::shared_ptr<eng::Node>& getTalkTip() const { return tip_; }
  const std::shared_ptr<eng::Label>& getRemainLabel() const { return remain_; }

 private:
  void build();
  void remainStep();

  std::optional<std::int64_t> endTimestamp_;
  std::optional<eng::Vec2> idleHome_;
  std::shared_ptr<eng::Node> tip_;
  std::shared_ptr<eng::Node> tipHolder_;
  std::shared_ptr<eng::Label> remain_;
};

class HomePackageIconNode : public CountdownView<RZButton> {
 public:
  static constexpr float kSize = 102.0f;
  static std::shared_ptr<HomePackageIconNode> create(Value data, std::optional<double> deltaTime = std::nullopt) {
    auto button = makeView<HomePackageIconNode>(std::move(data), deltaTime);
    button->build();
    return button;
  }
  HomePackageIconNode(Value data, std::optional<double> deltaTime) : data_(std::move(data)), firstDelta_(deltaTime) {}
  const char* getDescription() const override { return "HomePackageIconNode"; }

  // {data = a storage row, redPoint = its two news flags}.
  void resetData(const Value& params);
  void setPackageId(std::int64_t pid) { pid_ = pid; }
  std::optional<std::int64_t> getPackageId() const { return pid_; }
  const Value& getData() const { return data_; }
  // Records flag number `index` (1 goods, 2 award) and shows the red point when it is 1.
  void updateRedPoint(int index, std::int64_t value);
  void stopShowRemainTime() override;
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }

 private:
  void build();

  Value data_;
  std::optional<double> firstDelta_;
  std::optional<std::int64_t> pid_;
  std::array<std::int64_t, 2> flags_{{0, 0}};
  std::shared_ptr<eng::Sprite> icon_;
  std::shared_ptr<RedPointNode> redPoint_;
};

class SurpassNoticeNode : public NodeBase {
 public:
  static constexpr double kShowSeconds = 5.0;
  static std::shared_ptr<SurpassNoticeNode> create() { return makeView<SurpassNoticeNode>(); }
  const char* getDescription() const override { return "SurpassNoticeNode"; }
  void init() override;
  void reloadData();
  const std::shared_ptr<eng::Label>& getTimeLabel() const { return time_; }

 private:
  void showTime();
  std::optional<std::int64_t> endTime_;
  std::shared_ptr<eng::Label> time_;
};

}  // namespace mj
