#pragma once
// The waiting overlay of a screen and the root layer that holds it (depth 300).
//
// LoadingLayer is a dialog without buttons: a spinner that turns without end and a line of text
// under it, a dimmer that blocks touches when asked, a time-out that ends with a callback (or
// the overlay hiding itself), and optional closing by the back key or an outside tap.
// LoadingRootLayer holds at most one overlay: showLoading makes it, or applies new settings to
// the one shown (its show delay is not applied again); the overlay tells the layer when it
// begins to hide, so the next showLoading makes a new one. The fixed waiting situations of the
// app (logging in again, paying, returning to a table, ...) are presets.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/uikit/AlertLayerBase.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class LoadingLayer;

struct LoadingOptions {
  std::optional<double> delayShowTime{};  // seconds before the picture shows (creation only)
  std::optional<double> delayTime{};      // time-out; absent: none (an earlier one stays)
  std::optional<bool> needBlock{};        // dimmer and swallowed touches
  std::optional<std::string> text{};
  std::function<void(LoadingLayer&)> callBack{};  // at the time-out; absent: the overlay hides
  std::optional<bool> enableBackKeyToClose{};
  std::optional<bool> enableOutside{};
  std::optional<eng::Vec2> pos{};  // the spinner group; absent: the screen's centre
};

class LoadingLayer : public AlertLayerBase {
 public:
  static constexpr const char* kSpinner = "#public_loading_01.png";
  static constexpr float kTextSize = 26.0f;
  static constexpr int kTimeoutTag = 0x10ad;

  static std::shared_ptr<LoadingLayer> create(LoadingOptions options) {
    return makeView<LoadingLayer>(std::move(options));
  }
  explicit LoadingLayer(LoadingOptions options);
  const char* getDescription() const override { return "LoadingLayer"; }
  // Builds the picture, applies the options and shows itself after the show delay.
  void init() override;

  // needBlock, enableBackKeyToClose, enableOutside, pos, text, then delayTime with callBack.
  void reset(const LoadingOptions& options);
  void setNeedBlock(bool on);
  bool getNeedBlock() const { return needBlock_; }
  void setCirclePosition(std::optional<float> x, std::optional<float> y);
  void setString(const std::optional<std::string>& text);
  const std::string& getString() const { return text_; }
  // With seconds: replaces the pending time-out with a new one; without: nothing changes.
  void setDelayTime(std::optional<double> seconds, std::function<void(LoadingLayer&)> callBack);
  bool hasTimeout() const;

  double getDelayShowTime() const { return delayShowTime_; }
  void setDelayShowTime(double seconds) { delayShowTime_ = seconds; }
  const std::shared_ptr<eng::Label>& getHintLabel() const { return hintLabel_; }
  void setHintLabel(std::shared_ptr<eng::Label> label) { hintLabel_ = std::move(label); }
  const std::shared_ptr<eng::Sprite>& getSpinner() const { return spinner_; }

 private:
  void placeHint();
  void applyTouchMode();

  LoadingOptions initial_;
  double delayShowTime_ = 0.0;
  bool needBlock_ = false;
  std::string text_;
  std::shared_ptr<eng::Sprite> spinner_;
  std::shared_ptr<eng::Label> hintLabel_;
};

// Set while the overlay of the return to a table is up (the online game manager does not start
// a second restore meanwhile).
bool& kRestoreLoading();

class LoadingRootLayer : public LayerBase, public DidCloseAlertLayer {
 public:
  static constexpr std::string_view kLoginAgainText = "正在登录...";
  static constexpr std::string_view kPayText = "正在支付...";
  static constexpr std::string_view kRestoreText = "正在回到牌局...";
  static constexpr std::string_view kActivityInfoText = "正在获取活动信息中...";
  static constexpr std::string_view kSwitchAccountText = "切换账号中...";
  // The version line's left end when nothing lies there, the room it keeps from what lies
  // beside it, the step by which it looks for a free place, and how often it looks.
  static constexpr float kVersionLineHomeX = 200.0f;
  static constexpr float kVersionLineGap = 3.0f;
  static constexpr float kVersionLineStep = 4.0f;
  static constexpr double kVersionLinePlaceInterval = 0.25;
  // Frames the line stays hidden after the last dialog's opening has ended, so that it is placed
  // by the dialog's settled pictures (the scale-in's last step lands after the timers of its
  // frame).
  static constexpr int kVersionLineSettleFrames = 2;

  static std::shared_ptr<LoadingRootLayer> create(const RootLayerParams& params) {
    return makeView<LoadingRootLayer>(params);
  }
  explicit LoadingRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "LoadingRootLayer"; }
  // In debug builds the grey version line at the top of the screen.
  void init() override;

  std::shared_ptr<ControllerBase> getController() const { return controller_.lock(); }
  void setController(const std::shared_ptr<ControllerBase>& controller) { controller_ = controller; }
  const std::shared_ptr<LoadingLayer>& getLoadingLayer() const { return loading_; }
  const std::shared_ptr<eng::Label>& getVersionLabel() const { return versionLabel_; }
  // Puts the version line at the place along the top edge nearest its home that lies on none
  // of the screen's texts and pictures (run a few times a second while the line shows).
  void placeVersionLine();
  // Each frame: while a dialog of the screen's alert stack scales in (its title band sweeping
  // over the top edge) the line is hidden; it comes back placed by the opened dialog.
  void followDialogOpenings();

  // Makes the overlay, or applies the options to the one shown; gives it.
  std::shared_ptr<LoadingLayer> showLoading(const LoadingOptions& options = {});
  // Clears kRestoreLoading, then hides the overlay (animated or at once).
  void hideLoading(bool animated = false);
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  // False without an overlay; otherwise the overlay gets the key and the answer is true.
  bool backKeyOnClicked();

  // ---- presets
  std::shared_ptr<LoadingLayer> showLoginAgain();
  std::shared_ptr<LoadingLayer> showPayLoading(bool appStoreBuild = false);
  std::shared_ptr<LoadingLayer> showRestoreLoading();
  std::shared_ptr<LoadingLayer> showGetingActivityInfoLoading();
  std::shared_ptr<LoadingLayer> showNetworkLoading(const std::string& text, double delay);
  std::shared_ptr<LoadingLayer> showSwitchAccount();

 private:
  // The time-out of the login presets: the network-error dialog with `reason`, then hiding.
  std::function<void(LoadingLayer&)> networkErrorAtTimeout(std::string reason);

  std::weak_ptr<ControllerBase> controller_;
  std::shared_ptr<LoadingLayer> loading_;
  std::shared_ptr<eng::Label> versionLabel_;
  int framesSinceOpening_ = 0;
};

}  // namespace mj
