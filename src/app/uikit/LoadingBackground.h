#pragma once
// The loading background of the authorization and login screens (a layout tree driven by
// LoadingBackgroundMediator: logo, animated hand, version line, rotating tip and a progress
// bar that runs to 100 %) and the rotating tip itself (TipsLabelNode).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
}

namespace mj {

// A tip shown for 5 seconds, then another drawn at random (the same one stays as it is).
class TipsLabelNode : public NodeBase {
 public:
  static constexpr double kTipSeconds = 5.0;
  static constexpr double kSwapSeconds = 0.5;

  static std::shared_ptr<TipsLabelNode> create(std::vector<std::string> textArr) {
    return makeView<TipsLabelNode>(std::move(textArr));
  }
  explicit TipsLabelNode(std::vector<std::string> textArr) : texts_(std::move(textArr)) {}
  const char* getDescription() const override { return "TipsLabelNode"; }
  // Starts the rotation.
  void init() override;

  void showRandomTip();
  void showTip(const std::string& text);
  const std::vector<std::string>& getTextArr() const { return texts_; }
  void setTextArr(std::vector<std::string> texts) { texts_ = std::move(texts); }
  const std::string& getTipString() const { return shown_; }
  const std::shared_ptr<eng::Node>& getLabelNode() const { return holder_; }

 private:
  std::vector<std::string> texts_;
  std::string shown_;
  std::shared_ptr<eng::Node> holder_;
};

// What the background shows besides its layout.
struct LoadingBackgroundInputs {
  std::string appVersion{};
  std::string resVersion{};
  std::vector<std::string> tips{};
  // The screen's height in points (the logo shrinks below 852).
  std::optional<float> screenHeight{};
};

class LoadingBackgroundMediator : public Mediator {
 public:
  static constexpr const char* kHandSheet = "anims/anim_loading_hand.plist";
  static constexpr const char* kHandAnimation = "anim_loading_hand";

  LoadingBackgroundMediator(const std::shared_ptr<eng::Node>& layout, LoadingBackgroundInputs inputs);

  // Moves the bar towards `target` percent (clamped to 0..100) over `seconds`; a target not
  // above the current value, or no time, shows it at once.
  void setProgress(double target, double seconds);
  // Shows a value at once.
  void updateProgress(double percent);
  // The per-frame step.
  void update(double dt);
  void newHandAnim();

  double getCurrentProgress() const { return current_; }
  void setCurrentProgress(double p) { current_ = p; }
  double getMaxProgress() const { return target_; }
  void setMaxProgress(double p) { target_ = p; }
  double getProgressSpeed() const { return speed_; }
  void setProgressSpeed(double s) { speed_ = s; }
  const std::shared_ptr<TipsLabelNode>& getTips() const { return tips_; }

 private:
  std::shared_ptr<eng::Node> logo_;
  std::shared_ptr<eng::Node> background_;
  std::shared_ptr<eng::Node> hand_;
  std::shared_ptr<eng::Node> panel_;
  std::shared_ptr<eng::Node> fill_;
  std::shared_ptr<eng::Node> point_;
  std::shared_ptr<eng::Label> percent_;
  std::shared_ptr<TipsLabelNode> tips_;
  float fullWidth_ = 0.0f;
  float barHeight_ = 0.0f;
  double current_ = 0.0;
  double target_ = 0.0;
  double speed_ = 0.0;
};

}  // namespace mj
