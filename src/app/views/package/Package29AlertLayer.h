#pragma once
// Package29AlertLayer: the lucky-bag package (alert id 1069, view package.Package29AlertLayer).
// The bag is closed until the player opens it for free ("打开福袋"); the server then fills it with
// an amount of gold, shown in ten-thousands on the award tip. The player may pay diamonds to draw
// the amount again ("刷新金币" with the cost) as long as the diamonds held suffice, else the
// not-enough-diamonds offer opens with the shortfall; finally the package is bought at its price
// with the gold last drawn ("%s元" over "立即获得"). A draw asks the package manager
// (requestPackageUpdate {pid, level, wid}); "package29UpdateSuccessful" brings the new data, the
// bag opens and shows the amount; "package29UpdateFailed" only allows the next draw. While a draw
// is under way another press gives the toast "正在打开中..." and sends nothing.
//
// The bag's animations run on "fudaiNode": "close" looped from creation, "open" once after an
// answer, switching to the "opened" loop at its end (the frame event "event_open_finish").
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

class Package29AlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize = package::kDrawDialogSize;
  static constexpr std::int64_t kPid = 29;
  static constexpr std::string_view kOpenTitle = "打开福袋";
  static constexpr std::string_view kAgainTitle = "刷新金币";
  static constexpr std::string_view kBuyWord = "立即获得";
  static constexpr std::string_view kBusyToast = "正在打开中...";
  // The drawn gold fades out this fast on a draw again, and shows again this long after an answer.
  static constexpr double kFadeSeconds = 0.1;
  static constexpr const char* kAwardTimeline = "awardGoldNodeAnim";
  static constexpr const char* kOpenFinishEvent = "event_open_finish";

  struct Params {
    Value data = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Package29AlertLayer> create(Params params) { return makeView<Package29AlertLayer>(std::move(params)); }
  explicit Package29AlertLayer(Params params);
  const char* getDescription() const override { return "Package29AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return steps_.getName(); }

  // The drawn gold's markup: whole ten-thousands in yellow digits, smaller from 100 on.
  static std::string goldMarkup(double gold);
  // The buy button's title for a price in yuan.
  static std::string buyTitle(double price);

  void openButtonOnClicked(RZButton& button);
  void openAgainButtonOnClicked(RZButton& button);
  void closeButtonOnClicked(RZButton& button);
  void onUpdate(const Value& msg);
  void onUpdateFailed();

  // Opened once the server has filled the bag (a cost of 0 diamonds counts).
  bool isOpened() const { return data_["diamond"].isNumber() && data_["gold"].isNumber(); }
  bool isOpening() const { return opening_; }
  const Value& getData() const { return data_; }
  const GoodsDataPtr& getGoodsData() const { return goods_; }
  const std::shared_ptr<eng::Node>& getRoot() const { return root_; }
  const std::shared_ptr<RZButton>& getOpenButton() const { return open_; }
  const std::shared_ptr<RZButton>& getOpenAgainButton() const { return again_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return steps_.getBuyButton(); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  const std::shared_ptr<eng::Node>& getBag() const { return bag_; }
  const std::shared_ptr<eng::Node>& getOpenTip() const { return openTip_; }
  const std::shared_ptr<eng::Node>& getAwardTip() const { return awardTip_; }
  const std::shared_ptr<UiRichLabel>& getGoldLabel() const { return gold_; }
  // The bag animation now playing ("close", "open" or "opened").
  const std::string& getBagAnimation() const { return bagAnimation_; }

 private:
  void reload(bool first);
  void showGold(bool animated);
  void playAwardTimeline(double speed);
  void playBag(const std::string& name);
  void sendDraw();
  void layoutDescription();

  Value data_;
  GoodsDataPtr goods_;
  package::PackageDialogSteps steps_;
  bool opening_ = false;
  std::string bagAnimation_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Node> bag_;
  std::shared_ptr<eng::Node> openTip_;
  std::shared_ptr<eng::Node> awardTip_;
  std::shared_ptr<eng::Node> goldNode_;
  std::shared_ptr<eng::Node> goldContainer_;
  std::shared_ptr<eng::Node> desc_;
  std::shared_ptr<RZButton> open_;
  std::shared_ptr<RZButton> again_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<UiRichLabel> gold_;
  MsgListener listener_;
};

// Registers the dialog by its package number.
void registerPackage29Dialog();

}  // namespace mj
