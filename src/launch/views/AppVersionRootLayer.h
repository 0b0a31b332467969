#pragma once
// AppVersionRootLayer: the launcher's version layer, which every controller of the app stage
// puts above its scene (depth 110, with an empty progress node at depth 90 below it).
//
// One frame after creation, when a resource update downloads in the background, it adds that
// update's progress bar to the progress node. While it is in the scene it listens on the
// launcher's bus: a version answer with an update marks the app-update (or resource-update)
// dialog pending and shows it at once when LaunchToApp::shouldAutoShowUpdateAlert() allows,
// else shows a toast; "e_app_auto_show_alert" shows the pending app-update dialog, or else the
// pending resource-update dialog. A check the player asked for that finds nothing, or fails,
// says so in a toast. Its dialogs stand on the layer itself above a dimmer.

#include <memory>

#include "app/utils/MsgBus.h"
#include "engine/nodes/Node.h"

namespace mj {

class LaunchProgressBar;

inline constexpr std::string_view kVersionNoUpdateText = "当前已是最新版本";
inline constexpr std::string_view kVersionCheckFailedText = "检查更新失败，请稍后再试";
inline constexpr std::string_view kVersionUpdateLaterText = "发现新版本，牌局结束后提示更新";
inline constexpr std::string_view kResUpdateTitle = "发现资源更新";
inline constexpr std::string_view kResUpdateText = "是否现在下载新的资源？";
inline constexpr std::string_view kResUpdateDoneText = "资源更新完成，重新启动游戏后生效";
inline constexpr std::string_view kResUpdateFailedText = "资源更新失败，请稍后再试";

class AppVersionRootLayer : public eng::Node, public MsgListener {
 public:
  struct Params {
    std::weak_ptr<eng::Node> progressRootNode;
  };
  static std::shared_ptr<AppVersionRootLayer> create(Params params);
  explicit AppVersionRootLayer(Params params);
  ~AppVersionRootLayer() override;
  const char* getDescription() const override { return "AppVersionRootLayer"; }

  void onEnter() override;
  void onExit() override;

  // The dialogs; nothing when one is shown already.
  void showAppUpdateAlert();
  void showResUpdateAlert();
  void closeAlert();
  bool isShowingAlert() const { return alert_ != nullptr; }
  const std::shared_ptr<eng::Node>& alert() const { return alert_; }
  const std::shared_ptr<LaunchProgressBar>& progressBar() const { return progressBar_; }

 private:
  void attachProgressBar();
  void onCheckUpdate(const Value& answer);
  void onAutoShow();
  void onRegengProgress(const Value& progress);
  void onRegengFinished(const Value& result);
  void openAlert(std::shared_ptr<eng::Node> dialog, std::string_view kind);

  Params params_;
  std::shared_ptr<eng::Node> alert_;
  std::shared_ptr<eng::Node> dimmer_;
  std::shared_ptr<LaunchProgressBar> progressBar_;
  std::string alertKind_;
};

}  // namespace mj
