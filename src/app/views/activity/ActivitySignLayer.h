#pragma once
// The panel of the daily draw (tab 1000023): a poster of the prize wheel and "打开转盘", which
// reports the home menu's "每日抽奖" with whether today's wheel has something to take, opens the
// sign-in wheel dialog and closes the activity centre. Made with {size} (682 x 466 without one);
// driver name "openDraw".

#include <memory>

#include "app/views/activity/ActivityPanels.h"

namespace mj {

class RZButton;

class ActivitySignLayer : public NodeBase {
 public:
  static constexpr const char* kClassName = "ActivitySignLayer";
  static constexpr eng::Size kDefaultSize{682, 466};
  static constexpr const char* kSheet = "texture/activity_023.plist";
  static constexpr const char* kPackageSheet = "texture/package_public.plist";
  static constexpr const char* kPoster = "#activity_023_bg.jpg";
  // The sign-in wheel dialog, registered by its screen under this view path.
  static constexpr const char* kWheelView = "SignAlertLayer";

  static std::shared_ptr<ActivitySignLayer> create(const Value& args = Value()) {
    return makeView<ActivitySignLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivitySignLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivitySignLayer"; }
  void init() override;
  void openDrawOnClicked(RZButton& button);

  const std::shared_ptr<RZButton>& getOpenButton() const { return open_; }

 private:
  eng::Size size_{};
  std::shared_ptr<RZButton> open_;
};

}  // namespace mj
