#pragma once
// The app's frames around the ads the phone's ad service draws, and the desktop's stand-in:
//
// - ADAlertLayer (dialog kAdAlertLayer 1082, drawn above ordinary dialogs): one ad position's ad in
//   the background of its UI scheme (ADUiBg1Layer to ADUiBg4Layer). The background shows at once
//   for a rewarded video, else on the position's first successful show, or 2 s after the dialog
//   was made. The ad events of its position close it (a rewarded video only when it played to its
//   end); giving up the reward ("abandonAdChance") closes it too. Its close button asks first when
//   a rewarded ad of scheme 1 would lose its reward (the close warnings 146, or 149 for the
//   sign-in wheel). Closing always clears the position's ad.
// - ADNormalLayer: a banner holder that a screen places itself: it loads the position's ad into its
//   rectangle, hides it while dialogs are open (except at positions 10 and 12, which sit inside
//   dialogs) and shows it again 0.5 s after the last one closed, and reloads the home and table
//   banners of the native kinds every 30 s while the ad rules allow.
// - ADTestNode: on the desktop, the box drawn where the native ad would be: "展位" with the
//   position and its kind; a tap on it, its close button, and a test video's 5-second countdown
//   post the ad service's events as a real ad would.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace eng {
class Label;
}

namespace mj {

class RZButton;

// Where the native ad goes, in world coordinates: {adPos {x, y}, adSize {width, height}} and, for
// scheme 1, needClose false.
Value adPanelInfo(eng::Vec2 corner, eng::Size size, std::optional<bool> needClose = std::nullopt);

// The reports of a background to its dialog.
class ADBackgroundReports {
 public:
  virtual ~ADBackgroundReports() = default;
  virtual void closeOnClicked() = 0;
  virtual void videoOnClicked() = 0;
};

// The background of a UI scheme: full-screen, created hidden with {positionId, adType}.
class ADUiBgLayer : public LayerBase {
 public:
  ADUiBgLayer(int scheme, const Value& params);
  const char* getDescription() const override { return "ADUiBgLayer"; }
  void init() override;
  int getScheme() const { return scheme_; }
  // The ad rectangle record (empty when the scheme drew nothing).
  const Value& getAdPanelInfo() const { return panelInfo_; }
  void closeOnClicked();
  void videoOnClicked();
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  const std::shared_ptr<RZButton>& getVideoButton() const { return video_; }
  const std::shared_ptr<eng::Node>& getLayout() const { return layout_; }

 protected:
  std::int64_t positionId_ = 0;
  std::int64_t adType_ = 0;

 private:
  void buildScheme1(const Value& record);
  void buildScheme2(const Value& record);
  void buildScheme3();
  void buildScheme4();
  std::shared_ptr<RZButton> newCloseButton();
  // Replaces the layout's ad panel by the watch-video button (rewarded videos of schemes 1, 2).
  void addVideoButton(const std::shared_ptr<eng::Node>& panel, const Value& record);
  void takePanel(const std::shared_ptr<eng::Node>& panel, std::optional<bool> needClose);

  int scheme_ = 0;
  Value params_;
  Value panelInfo_;
  std::shared_ptr<eng::Node> layout_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<RZButton> video_;
};

#define MJ_AD_BACKGROUND(Name, Scheme)                                                          \
  class Name : public ADUiBgLayer {                                                             \
   public:                                                                                      \
    static std::shared_ptr<Name> create(const Value& params) { return makeView<Name>(params); } \
    explicit Name(const Value& params) : ADUiBgLayer(Scheme, params) {}                         \
    const char* getDescription() const override { return #Name; }                               \
  };
MJ_AD_BACKGROUND(ADUiBg1Layer, 1)
MJ_AD_BACKGROUND(ADUiBg2Layer, 2)
MJ_AD_BACKGROUND(ADUiBg3Layer, 3)
MJ_AD_BACKGROUND(ADUiBg4Layer, 4)
#undef MJ_AD_BACKGROUND

class ADAlertLayer : public AlertLayerBase, public ADBackgroundReports, public MsgListener {
 public:
  static constexpr double kFallbackShowSeconds = 2.0;
  static constexpr std::int64_t kRewardedVideo = 5;
  static constexpr std::int64_t kSignInWheelPosition = 4;

  static std::shared_ptr<ADAlertLayer> create(const Value& params) { return makeView<ADAlertLayer>(params); }
  explicit ADAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ADAlertLayer"; }
  void init() override;

  void closeOnClicked() override;
  void videoOnClicked() override;
  void close() override;

  bool needsConfirmation() const { return confirm_; }
  const std::shared_ptr<ADUiBgLayer>& getBackground() const { return background_; }
  const Value& getAdPanelInfo() const { return panelInfo_; }
  std::int64_t getPositionId() const { return positionId_; }
  bool isClosed() const { return closed_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void handleEvent(const std::string& name, const Value& event);
  bool isOwn(const Value& event) const;
  bool isVideo() const { return adType_ == kRewardedVideo; }

  Value params_;
  std::int64_t positionId_ = 0;
  std::int64_t adType_ = 0;
  int scheme_ = 0;
  bool confirm_ = false;
  bool closed_ = false;
  Value lastShowMsg_;
  Value panelInfo_;
  std::shared_ptr<ADUiBgLayer> background_;
};

class ADNormalLayer : public LayerBase, public MsgListener {
 public:
  static constexpr double kRefreshSeconds = 30.0;
  static constexpr double kShowDelay = 0.5;

  static std::shared_ptr<ADNormalLayer> create(const Value& params) { return makeView<ADNormalLayer>(params); }
  explicit ADNormalLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ADNormalLayer"; }
  void init() override;

  void checkAndShowAd();
  void setAdVisible(bool visible);
  void startTimer();
  void stopTimer();

  std::int64_t getPositionId() const { return positionId_; }
  double getRefreshTime() const { return refresh_; }
  bool getWish() const { return wish_; }
  bool isStopped() const { return stopped_; }
  bool hidesWithDialogs() const { return hidesWithDialogs_; }
  const Value& getAdPanelInfo() const { return panelInfo_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  Value params_;
  std::int64_t positionId_ = 0;
  double refresh_ = 0.0;
  bool isTest_ = false;
  bool wish_ = true;
  bool stopped_ = false;
  bool hidesWithDialogs_ = true;
  Value panelInfo_;
};

class ADTestNode : public NodeBase, public MsgListener {
 public:
  static constexpr int kVideoSeconds = 5;
  static std::shared_ptr<ADTestNode> create(const Value& params) { return makeView<ADTestNode>(params); }
  explicit ADTestNode(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ADTestNode"; }
  void init() override;

  std::int64_t getPositionId() const { return positionId_; }
  void close();
  // "原生广告，点我呀", ... by ad type (and UI scheme).
  static std::string kindText(std::int64_t adType, std::int64_t uiId);

  const Value& getEventData() const { return eventData_; }
  const std::shared_ptr<eng::Label>& getKindLabel() const { return kind_; }
  const std::shared_ptr<eng::Label>& getCountdownLabel() const { return countdown_; }
  const std::shared_ptr<RZButton>& getBoxButton() const { return box_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void tickVideo();

  Value params_;
  std::int64_t positionId_ = 0;
  std::int64_t adType_ = 0;
  Value eventData_;
  int remaining_ = kVideoSeconds;
  std::shared_ptr<eng::Label> kind_;
  std::shared_ptr<eng::Label> countdown_;
  std::shared_ptr<RZButton> box_;
  std::shared_ptr<RZButton> close_;
};

// Registers the ad views with the controllers and the alert stack.
void registerAdViews();

}  // namespace mj
