#pragma once
// The panel of the exchange centre (tab 1000002): the player types a gift code (at most 30
// characters, sent as typed) and redeems it through the activity manager; the reward shows in
// the award dialog, a refused code as a red tip for 3 seconds ("您输入的兑换码已被使用..." and the
// others by the answer's code). After every answer the entry empties and the button is enabled
// again. At the bottom, the help text of the exchange table row the online parameters choose.
// While another tab is shown its entry box stands off the screen (a native entry would float
// above the other panel). Made with {size} (680 x 476 without one); driver names
// "exchangeCodeInput", "exchangeCodeRedeem".

#include <memory>
#include <string>

#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"

namespace eng {
class EditBox;
class Label;
}  // namespace eng

namespace mj {

class RZButton;

class ActivityExchangeCodeLayer : public NodeBase, public ActivityPanelVisibility, public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityExchangeCodeLayer";
  static constexpr eng::Size kDefaultSize{680, 476};
  static constexpr int kMaxLength = 30;
  static constexpr double kTipSeconds = 3.0;
  // Between the tip line's foot and the redeem button's top.
  static constexpr float kTipButtonGap = 6.0f;
  static constexpr const char* kEmptyTip = "兑换码不能为空";
  static constexpr const char* kUsedTip = "您输入的兑换码已被使用，请输入其他兑换码";
  static constexpr const char* kAlreadyTip = "您已经使用过此类兑换码，请勿重复使用";
  static constexpr const char* kTimeoutTip = "您输入的兑换码已过期，请输入其他兑换码";
  static constexpr const char* kWrongTip = "您输入的兑换码有误，请重新输入";

  static std::shared_ptr<ActivityExchangeCodeLayer> create(const Value& args = Value()) {
    return makeView<ActivityExchangeCodeLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivityExchangeCodeLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityExchangeCodeLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // Empties the entry and enables the button.
  void reloadView();
  void onDuiHuanOnClicked(RZButton& button);
  void setTipLabelTxt(const std::string& text);
  void handleExchangeCode(const Value& msg);
  void hideLayer() override;
  void showLayer() override;

  const std::shared_ptr<eng::EditBox>& getInput() const { return input_; }
  const std::shared_ptr<eng::Label>& getTipLabel() const { return tip_; }
  const std::shared_ptr<RZButton>& getRedeemButton() const { return redeem_; }
  // Nothing without a help row.
  const std::shared_ptr<eng::Label>& getDescTitle() const { return descTitle_; }

 private:
  eng::Size size_{};
  eng::Vec2 inputPlace_{};
  float tipPlaceY_ = 0.0f;
  std::shared_ptr<eng::EditBox> input_;
  std::shared_ptr<eng::Label> tip_;
  std::shared_ptr<RZButton> redeem_;
  std::shared_ptr<eng::Label> descTitle_;
};

}  // namespace mj
