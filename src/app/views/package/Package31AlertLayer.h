#pragma once
// Package31AlertLayer: the lucky-shake package (alert id 1071, view package.Package31AlertLayer).
// The player presses the shake button (or shakes the phone, onAcceleration) to reveal an amount
// of gold, which can then be bought for the package's price ("%s元购买"); or pays diamonds to
// shake again for another amount ("再摇一次" with the cost). A shake asks the package manager
// (requestPackageUpdate {pid, level, wid}); "package31UpdateSuccessful" brings the new amount, at
// once after the first shake, not before 2 s after a shake-again; "package31UpdateFailed" gives
// back the visible shake buttons. Buying, the answers and the countdown are the shared package
// steps (PackageDialogSteps); the close button closes with EVENT_PACKAGE_ALERT_CLOSED. Too few
// diamonds for a shake-again open the not-enough-diamonds offer and change nothing. Neither the
// back key nor a tap outside closes it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDrawFrame.h"
#include "platform/value/Value.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace mj {

class Package31AlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize = package::kDrawDialogSize;
  static constexpr std::int64_t kPid = 31;
  static constexpr const char* kAgainTitle = "再摇一次";
  // The wait before a shake-again shows its result.
  static constexpr double kShakeAgainSeconds = 2.0;
  // The reading beyond which a swing counts on an axis.
  static constexpr double kShakeReading = 3.0;

  struct Params {
    Value data = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Package31AlertLayer> create(Params params) { return makeView<Package31AlertLayer>(std::move(params)); }
  explicit Package31AlertLayer(Params params);
  const char* getDescription() const override { return "Package31AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return steps_.getName(); }

  // The shake-again title for a cost, and the gold text's markup.
  static std::string againTitle(std::int64_t diamonds);
  static std::string goldMarkup(double gold);

  void openButtonOnClicked(RZButton& button);
  void openAgainButtonOnClicked(RZButton& button);
  void closeButtonOnClicked(RZButton& button);
  // One reading of the phone's accelerometer while it is listened to.
  void onAcceleration(double x, double y, double z);
  void onUpdate(const Value& msg);
  void onUpdateFailed();

  bool hasResult() const { return data_["diamond"].isNumber(); }
  bool isListeningToShakes() const { return accelerometer_; }
  const Value& getData() const { return data_; }
  const std::shared_ptr<RZButton>& getOpenButton() const { return open_; }
  const std::shared_ptr<RZButton>& getOpenAgainButton() const { return again_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return steps_.getBuyButton(); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  const std::shared_ptr<eng::Node>& getBox() const { return box_; }
  const std::shared_ptr<eng::Sprite>& getPhone() const { return phone_; }
  std::string getGoldMarkupShown() const;

 private:
  void reload(bool first);
  void playShake();
  void sendShake();

  Value data_;
  GoodsDataPtr goods_;
  package::PackageDialogSteps steps_;
  double low_[3] = {0, 0, 0};
  double high_[3] = {0, 0, 0};
  bool accelerometer_ = false;
  package::DrawAnswerWait answerWait_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<RZButton> open_;
  std::shared_ptr<RZButton> again_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<eng::Sprite> phone_;
  std::shared_ptr<eng::Node> box_;
  std::shared_ptr<eng::Node> container_;
  std::shared_ptr<eng::Node> gold_;
  MsgListener listener_;
};

// Registers the dialog by its package number.
void registerPackage31Dialog();

}  // namespace mj
