#pragma once
// The panel of a picture activity (tabs 1900001 to 1900100): the server's banner and up to two
// yellow buttons, their bottoms 16 points above the panel's bottom, 120 points either side of the
// middle (a lone one in the middle). The left one opens the rules alert (kPicActionRule, the
// record's ruleTitle and ruleMsg); the right one performs the record's jump action when the
// current controller knows it, then, with isClose, closes the activity centre. A button whose
// title is empty or missing is not made. Made with {size (676 x 458 without one), data = the
// picture record (an empty record without one)}; it has none of the optional panel operations.

#include <memory>

#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace mj {

class NetImage;
class RZButton;

class ActivityPicActionLayer : public NodeBase {
 public:
  static constexpr const char* kClassName = "ActivityPicActionLayer";
  static constexpr eng::Size kDefaultSize{676, 458};
  static constexpr const char* kPlaceholder = "image/icon_default/icon_default_load.png";
  static constexpr float kButtonOffset = 120.0f;
  static constexpr float kButtonBottom = 16.0f;

  static std::shared_ptr<ActivityPicActionLayer> create(const Value& args = Value()) {
    return makeView<ActivityPicActionLayer>(args);
  }
  explicit ActivityPicActionLayer(const Value& args);
  const char* getDescription() const override { return "ActivityPicActionLayer"; }
  void init() override;

  void leftOnClicked(RZButton& button);
  void rightOnClicked(RZButton& button);

  const Value& getData() const { return data_; }
  const std::shared_ptr<NetImage>& getBanner() const { return banner_; }
  // Nothing when the record gives no title.
  const std::shared_ptr<RZButton>& getLeftButton() const { return left_; }
  const std::shared_ptr<RZButton>& getRightButton() const { return right_; }

 private:
  eng::Size size_{};
  Value data_;
  std::shared_ptr<NetImage> banner_;
  std::shared_ptr<RZButton> left_;
  std::shared_ptr<RZButton> right_;
};

}  // namespace mj
