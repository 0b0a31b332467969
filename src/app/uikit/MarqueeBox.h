#pragma once
// MarqueeBox: the scrolling news line. It pulls the queued lines from its source (the marquee
// manager) and scrolls them right to left through a clipped window, one after the other with
// kMarqueeGap points between them, and hides itself once the queue is empty and the last line
// has left.
//
// The window is the box's width minus 285 wide and starts 160 points from its left edge. Lines
// are rich-text labels (one node per run) of size 20 in white. The scroll step runs every
// frame on a global timer from showMessage until the box stops.

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "engine/base/Scheduler.h"

namespace eng {
class ClippingRectangleNode;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class UiRichLabel;

inline constexpr float kMarqueeGap = 80.0f;

// Where the lines come from (the marquee manager implements it).
class MarqueeMessageSource {
 public:
  virtual ~MarqueeMessageSource() = default;
  virtual std::size_t getMessageCount() = 0;
  // Removes and gives the next line; nothing when none is queued.
  virtual std::optional<std::string> getMessage() = 0;
};

struct MarqueeParams {
  float speed = 1.0f;               // points per frame
  std::optional<eng::Size> size{};  // default: the screen's width by 30
  std::shared_ptr<MarqueeMessageSource> source{};
};

class MarqueeBox : public NodeBase {
 public:
  static constexpr const char* kBackground = "#public_marquee_bg.png";

  static std::shared_ptr<MarqueeBox> create(MarqueeParams params = {}) {
    return makeView<MarqueeBox>(std::move(params));
  }
  explicit MarqueeBox(MarqueeParams params);
  ~MarqueeBox() override;
  const char* getDescription() const override { return "MarqueeBox"; }

  void setMessageSource(std::shared_ptr<MarqueeMessageSource> source) { source_ = std::move(source); }
  // Shows the background and starts the scroll timer unless it runs.
  void showMessage();
  // Stops the timer and hides the background; the lines stay until the next reset.
  void stopScroll();
  bool isShowing() const;
  // Removes every line and puts the content back; a running timer goes on.
  void clearShowContent();
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }

  void onExitTransitionStart() override;
  void onCleanup() override;

  // The scroll step (the timer runs it every frame; tests may call it).
  void step();

  float getScrollWidth() const { return scrollWidth_; }
  bool isScrolling() const { return scrolling_; }
  bool isTimerRunning() const { return timer_ != eng::kInvalidTimer; }
  const std::shared_ptr<eng::Node>& getContent() const { return content_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }
  float getNextPosition() const { return nextPosition_; }
  float getNextOffset() const { return nextOffset_; }

 private:
  void addLine();
  void reset();
  void stopTimer();

  float speed_ = 1.0f;
  eng::Size size_;
  float scrollWidth_ = 0.0f;
  std::shared_ptr<MarqueeMessageSource> source_;
  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::ClippingRectangleNode> window_;
  std::shared_ptr<eng::Node> content_;
  float nextPosition_ = 0.0f;
  float nextOffset_ = 0.0f;
  float lastWidth_ = 0.0f;
  bool scrolling_ = false;
  eng::TimerId timer_ = eng::kInvalidTimer;
};

}  // namespace mj
