#pragma once
// Package30AlertLayer: the fortune-cat package (alert id 1070, view package.Package30AlertLayer).
// The player shakes the cat for free ("摇一摇"); the server fills the box with an amount of gold,
// shown in ten-thousands ("万金币"). Shaking again costs diamonds ("再摇一次" with the cost; too few
// open the not-enough-diamonds offer with the shortfall); the package is bought at its price with
// the gold last drawn ("%s元购买"). A draw asks the package manager (requestPackageUpdate {pid,
// level, wid}) and disables the pressed button; the cat shakes ("animation1" looped) for at
// least 3 s: "package30UpdateSuccessful" takes the new data at once and shows it ("animation2")
// once the shaking time is over; "package30UpdateFailed" gives back the visible draw button. An
// update that no press of this dialog asked for changes nothing on screen.
//
// Buying, the payment answers, the countdown and closing (EVENT_PACKAGE_ALERT_CLOSED) are the
// shared package steps. Neither the back key nor a tap outside closes it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDrawFrame.h"
#include "platform/value/Value.h"

namespace mj {

class UiRichLabel;

class Package30AlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize = package::kDrawDialogSize;
  static constexpr std::int64_t kPid = 30;
  static constexpr std::string_view kOpenTitle = "摇一摇";
  static constexpr std::string_view kAgainTitle = "再摇一次";
  static constexpr std::string_view kBuyLabel = "购买";
  // The cat shakes at least this long before a draw's amount shows.
  static constexpr double kShakeSeconds = 3.0;

  struct Params {
    Value data = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Package30AlertLayer> create(Params params) { return makeView<Package30AlertLayer>(std::move(params)); }
  explicit Package30AlertLayer(Params params);
  const char* getDescription() const override { return "Package30AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return steps_.getName(); }

  // The drawn gold's markup: whole ten-thousands in yellow digits, then 万金币.
  static std::string goldMarkup(double gold);

  void openButtonOnClicked(RZButton& button);
  void openAgainButtonOnClicked(RZButton& button);
  void closeButtonOnClicked(RZButton& button);
  void onUpdate(const Value& msg);
  void onUpdateFailed();

  bool isOpened() const { return data_["diamond"].isNumber() && data_["gold"].isNumber(); }
  const Value& getData() const { return data_; }
  const std::shared_ptr<eng::Node>& getRoot() const { return root_; }
  const std::shared_ptr<RZButton>& getOpenButton() const { return open_; }
  const std::shared_ptr<RZButton>& getOpenAgainButton() const { return again_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return steps_.getBuyButton(); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  const std::shared_ptr<eng::Node>& getBox() const { return box_; }
  // The gold markup on screen ("" while the box is hidden).
  std::string getGoldShown() const;
  // The cat animation now playing ("animation0", "animation1" or "animation2").
  const std::string& getCatAnimation() const { return catAnimation_; }

 private:
  void reload(bool first);
  void playCat(const std::string& name);
  void startDraw(RZButton& button, std::string_view label);

  Value data_;
  GoodsDataPtr goods_;
  package::PackageDialogSteps steps_;
  bool drawing_ = false;
  package::DrawAnswerWait answerWait_;
  std::string catAnimation_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> anim_;
  std::shared_ptr<eng::Node> box_;
  std::shared_ptr<eng::Node> container_;
  std::shared_ptr<RZButton> open_;
  std::shared_ptr<RZButton> again_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<UiRichLabel> gold_;
  MsgListener listener_;
};

// Registers the dialog by its package number.
void registerPackage30Dialog();

}  // namespace mj
