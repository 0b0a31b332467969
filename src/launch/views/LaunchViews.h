#pragma once
// The launch stage's screens, built with the engine directly: the logo, the transition screen
// (while no version answer has come), the app-update screen and the hot-update screen with its
// progress bar, and the parts they share (progress bar, buttons, dialog frame, the hot-update
// debug information). Placeholder art comes from the atlas "texture/launch.plist".
//
// Node names, for the scenes' users and tests: "logo", "tipLabel", "progressBar", "statusLabel",
// "updateButton", "laterButton", "descLabel", "regengDebugLayer".

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/nodes/Node.h"

namespace eng {
class Label;
class Scene;
class Sprite;
}  // namespace eng

namespace mj {

struct AppUpdateInfo;

inline constexpr std::string_view kLaunchAtlas = "texture/launch.plist";
// Texts of the launch screens.
inline constexpr std::string_view kLaunchCheckingText = "正在检查更新...";
inline constexpr std::string_view kLaunchAppUpdateTitle = "发现新版本";
inline constexpr std::string_view kLaunchUpdateNowText = "立即更新";
inline constexpr std::string_view kLaunchUpdateLaterText = "稍后再说";
inline constexpr std::string_view kLaunchRegengText = "正在更新资源...";
inline constexpr std::string_view kLaunchRegengFailedText = "资源更新失败，将使用当前版本";
inline constexpr std::string_view kLaunchRegengDoneText = "资源更新完成";
inline constexpr std::string_view kLaunchInstallFailedText = "无法自动安装，请前往应用商店下载新版本";

// Loads the launcher's atlas (once).
void loadLaunchAtlas();

// A horizontal bar that fills from the left, with a percentage text under it.
class LaunchProgressBar : public eng::Node {
 public:
  static std::shared_ptr<LaunchProgressBar> create();
  LaunchProgressBar();
  const char* getDescription() const override { return "LaunchProgressBar"; }
  // 0 to 100, clamped.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  const std::shared_ptr<eng::Label>& label() const { return label_; }

 private:
  void build();
  float percent_ = 0.0f;
  std::shared_ptr<eng::Sprite> fill_;
  std::shared_ptr<eng::Label> label_;
};

// A button: a frame of the atlas with a title, pressed through setClickHandler.
std::shared_ptr<eng::Node> createLaunchButton(std::string_view frame, std::string_view title,
                                              std::function<void()> onClick);
std::shared_ptr<eng::Label> createLaunchLabel(std::string_view text, float size, eng::Color3B color = {255, 255, 255});

// The hot-update debug information (folder, app and resource version), added by the logo,
// transition and hot-update screens when the launcher store's kDebugIsShowRegengDebugInfo is
// set (debug builds only).
std::shared_ptr<eng::Node> createRegengDebugLayer();
void addRegengDebugLayerIfAsked(eng::Node& parent);

std::shared_ptr<eng::Scene> createLogoScene();
std::shared_ptr<eng::Scene> createTransitionScene();
// The app-update screen: the new version's text and the update button; the later button only
// when the update is not forced.
std::shared_ptr<eng::Scene> createAppUpdateScene(const AppUpdateInfo& info, std::function<void()> onUpdate,
                                                 std::function<void()> onLater);
// The hot-update screen: a status text and the progress bar ("statusLabel", "progressBar").
std::shared_ptr<eng::Scene> createHotUpdateScene();

// A dialog frame of the version layer: title, text and buttons on the dialog frame.
std::shared_ptr<eng::Node> createUpdateDialog(std::string_view title, std::string_view text,
                                              std::function<void()> onConfirm, std::function<void()> onCancel);

}  // namespace mj
