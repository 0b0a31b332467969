#pragma once
// The package dialogs assembled in code on a common frame.
//
// PackageNormalFrame: the frame around such a dialog: the border ("package_public_frame_2",
// whose texture `frameImage` replaces), the title background ("package_public_title_4") and
// pendant ("package_public_title_pd") that `titleBgImageName` / `titlePdImageName` may show in
// other frames, the title picture 236 points above the centre, an ornament 186 above it, and,
// with showCloseNode, the close button (358 right of and 240 above the centre) whose tap tells
// the target (frameNodeDidClickedClose).
//
// PackageNormalAlertBase: a package dialog drawn from a description record (alertInfo): the
// content picture, the current price, the original price struck through, the gold, the
// countdown and one action button inside the frame, on an 800 x 558 root node centred on the
// screen. Its countdown runs as every package dialog's (PackageDialogSteps); once it finds the
// offer over, isPackageDone() is true and subclasses refuse to buy. "didCancelPay" for its goods
// enables the action button again. The action button's tap only logs here; the frame's close
// hides the dialog without a statistic or an event; with closeTime the dialog hides itself that
// many seconds after it was built. Subclasses replace initLayout (creating their own countdown
// label and calling showStartRemainTime), onGetPackageClicked and frameNodeDidClickedClose.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/models/goods/GoodsData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogSteps.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class UiRichLabel;

class PackageNormalFrame : public NodeBase {
 public:
  static constexpr const char* kAtlas = "texture/package_public.plist";
  static constexpr eng::Size kSize{800.0f, 558.0f};
  static constexpr float kTitleRise = 236.0f;
  static constexpr float kAdornRise = 186.0f;
  static constexpr eng::Vec2 kClosePlace{358.0f, 240.0f};

  struct Params {
    std::string titleFile;
    std::string titleAdorn;
    std::string frameImage;
    std::string titleBgImageName;
    std::string titlePdImageName;
    bool showCloseNode = false;
  };
  static std::shared_ptr<PackageNormalFrame> create(Params params) {
    return makeView<PackageNormalFrame>(std::move(params));
  }
  explicit PackageNormalFrame(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "PackageNormalFrame"; }
  void init() override;

  const Params& getParams() const { return params_; }
  const std::shared_ptr<RZButton>& getCloseNode() const { return close_; }
  // The frame's element of that name ("package_public_frame_2", "title", ...).
  std::shared_ptr<eng::Node> element(std::string_view name) const;
  void closeOnClicked();

 private:
  Params params_;
  std::shared_ptr<RZButton> close_;
};

class PackageNormalAlertBase : public AlertLayerBase, public MsgListener, public FrameNodeDidClickedClose {
 public:
  static constexpr eng::Size kContentSize{800.0f, 558.0f};
  static constexpr const char* kGoldPlate = "#alert_bg_gradual_30.png";

  struct Params {
    GoodsDataPtr goodsData;
    Value alertInfo = Value::map();
    std::optional<std::int64_t> endTimestamp{};
    std::optional<double> closeTime{};
  };
  static std::shared_ptr<PackageNormalAlertBase> create(Params params) {
    return makeView<PackageNormalAlertBase>(std::move(params));
  }
  explicit PackageNormalAlertBase(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "PackageNormalAlertBase"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const GoodsDataPtr& getGoodsData() const { return params_.goodsData; }
  void setGoodsData(GoodsDataPtr goods) { params_.goodsData = std::move(goods); }
  const Value& getAlertInfo() const { return params_.alertInfo; }
  void setAlertInfo(Value info) { params_.alertInfo = std::move(info); }
  std::optional<std::int64_t> getEndTimestamp() const { return params_.endTimestamp; }
  void setEndTimestamp(std::optional<std::int64_t> end) { params_.endTimestamp = end; }
  bool isPackageDone() const { return packageDone_; }
  const std::shared_ptr<RZButton>& getActionButton() const { return action_; }
  const std::shared_ptr<eng::Label>& getCountdownLabel() const { return countdown_; }
  const std::shared_ptr<PackageNormalFrame>& getFrame() const { return frame_; }
  package::PackageDialogSteps& getSteps() { return steps_; }

  // The default content; a subclass may replace it whole.
  virtual void initLayout();
  std::shared_ptr<eng::Node> newOrginPriceNode(double price);
  std::shared_ptr<eng::Node> newCurrentPriceNode(double price);
  std::shared_ptr<eng::Node> newGoldNode(double gold);
  // A rich label of digit images with that spacing, aligned at the bottom.
  static std::shared_ptr<UiRichLabel> newAmountLabel(const std::string& markup, float charSpace);
  // Scales of the amounts: the original price at 0.95 above 100, else 1; the current price at
  // 1.2 below 100, else 1, with its yuan image 0.3 smaller.
  static double orginPriceScale(double price) { return price > 100 ? 0.95 : 1.0; }
  static double currentPriceScale(double price) { return price < 100 ? 1.2 : 1.0; }

  static std::string getCountDownTxt(std::optional<std::int64_t> endTimestamp);
  void showStartRemainTime(std::optional<std::int64_t> endTimestamp);
  void showRemainTime(std::optional<std::int64_t> start, std::optional<std::int64_t> endTimestamp);
  void startShowRemainTime();
  void updateRemainTime();
  // Hides the label; the ticks go on, so the offer still ends on time.
  void stopShowRemainTime();

  virtual void onGetPackageClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  virtual void handleDidCancelPay(const Value& event);

 protected:
  // The countdown label a subclass's own layout uses.
  void setCountdownLabel(std::shared_ptr<eng::Label> label) { countdown_ = std::move(label); }
  void setActionButton(std::shared_ptr<RZButton> button) { action_ = std::move(button); }
  void setFrame(std::shared_ptr<PackageNormalFrame> frame) { frame_ = std::move(frame); }

  Params params_;
  package::PackageDialogSteps steps_;
  std::optional<std::int64_t> startTimestamp_{};
  bool packageDone_ = false;
  std::shared_ptr<eng::Label> countdown_;
  std::shared_ptr<RZButton> action_;
  std::shared_ptr<PackageNormalFrame> frame_;
};

}  // namespace mj
