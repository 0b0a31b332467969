#pragma once
// AlertLayerProtocal: the answers of every screen to the three buttons of the dialogs on its
// alert stack: the close control (close button, and where the dialog allows them the back key
// and an outside tap), the left button and the right button. Every controller carries it, so a
// dialog id is answered the same way everywhere; screens differ only through the operations
// they offer (AlertRouting.h).
//
// A press first reports its statistic where the dialog has one (the exit dialogs, the forced
// exits, the running-game question, the broke package's warning, the mini-game's gold), then
// runs the effect of the dialog id's row and finally hides the dialog with its animation. Some
// rows stop before the hide (the dialog stays open: a refused network check, a missing profile,
// a purchase from a surrender offer, a refused call, the migration notices) or hide the dialog
// at once. A dialog without an id, or with an id that has no row for the pressed button, is
// only hidden. The component keeps no state.
//
// Not answered here: the purchase flow's own dialogs (the purchase component makes itself their
// target), the profile's save question, and the dialogs with answers of their own (reward, level
// up, title, diamond purchase, gift packages, the bag's forms).

#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/uikit/NormalAlertLayer.h"

namespace mj {

class AlertLayerProtocal : public ControllerComponent,
                           public AlertDidClickedClose,
                           public AlertDidClickedLeft,
                           public AlertDidClickedRight {
 public:
  // Texts the answers show or pass on.
  static constexpr std::string_view kNoProfileToast = "正在获取个人信息...";
  static constexpr std::string_view kPackageOverToast = "亲爱的玩家活动已结束";
  static constexpr std::string_view kCannotCallToast = "不能拨打电话";
  static constexpr std::string_view kNoWeChatToast = "请先安装微信应用";
  static constexpr std::string_view kWeChatScheme = "weixin://";
  // The hall of the exit dialog's "试试手气" when no online game was played (XueLiuChengHe).
  static constexpr std::int64_t kDefaultExitHall = 203;

  std::string_view getName() const override { return "AlertLayerProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"alertDidClickedClose", "alertDidClickedLeft", "alertDidClickedRight"};
  }

  void alertDidClickedClose(AlertLayerBase& alert) override;
  void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, RZButton& button) override;
};

}  // namespace mj
