#pragma once
// AchievementCompleteProtocal: the answers of the achievement-complete dialog (a base component
// of every controller). Confirm and close hide it; share keeps it open and shares the game's web
// link while the online switch kConfigShareIsHasLink is on, else a screenshot (the choice the
// title-complete dialog's share makes too).

#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/controllers/protocals/PurchaseReports.h"

namespace mj {

class AchievementCompleteProtocal : public ControllerComponent,
                                    public AchievementCompleteAlertDidClickedConfirm,
                                    public AchievementCompleteAlertDidClickedShare,
                                    public AchievementCompleteAlertDidClickedClose {
 public:
  std::string_view getName() const override { return "AchievementCompleteProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"achievementCompleteAlertDidClickedConfirm", "achievementCompleteAlertDidClickedShare",
            "achievementCompleteAlertDidClickedClose"};
  }
  void achievementCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) override { dialog.hide(true); }
  void achievementCompleteAlertDidClickedShare(AlertLayerBase& dialog) override;
  void achievementCompleteAlertDidClickedClose(AlertLayerBase& dialog) override { dialog.hide(true); }
};

}  // namespace mj
