#pragma once
// The fixture of the activity-centre panels that run on the game clock: the scene framework with
// the centre's panels and the item tip registered, "now" held by the test (`now_`, whole seconds;
// the panels' one-second ticks read it) and the centre opened on one tab.

#include <memory>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/sign/SignViews.h"

namespace mj::dialogtest {

// A UTC+8 midnight (2024-10-04).
inline constexpr std::int64_t kTestMidnight = 20000LL * 86400 - 28800;

class ActivityPanelClockTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RZTime::resetForTests();
    RZTime::setDeviceClock([this] { return now_; });
    registerActivityViews();
    registerSignViews();
  }
  void TearDown() override {
    DialogsTest::TearDown();
    RZTime::setDeviceClock(nullptr);
    RZTime::resetForTests();
  }
  // The panel of tab `id` of a centre opened on it; nothing when the centre shows another tab.
  template <class Panel>
  std::shared_ptr<Panel> openTab(ControllerBase& c, std::int64_t id) {
    dialog_ = std::dynamic_pointer_cast<ActivityAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, Value::map({{"tabId", id}})));
    settleDialogs();
    if (!dialog_ || dialog_->getSelectedTabId() != id) return nullptr;
    return std::dynamic_pointer_cast<Panel>(dialog_->getCurrentContentLayer());
  }

  std::int64_t now_ = kTestMidnight + 20 * 3600;
  std::shared_ptr<ActivityAlertLayer> dialog_;
};

}  // namespace mj::dialogtest
