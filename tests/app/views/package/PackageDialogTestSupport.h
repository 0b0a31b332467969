#pragma once
// The package dialogs on the headless engine: the purchase fixture on the store screen with the
// package dialogs registered, payments without their confirmation, the close events heard; and
// screenshots of the dialogs, kept under MJ_SCREENSHOT_DIR when set.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogsStartup.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/files/FileUtils.h"
#include "support/ScreenshotFolder.h"

namespace mj::packageviewtest {

using dialogtest::Screenshot;
using dialogtest::worldBox;

// The case's own folder is the engine's writable folder (the engine fixture's).
inline std::unique_ptr<Screenshot> packageShot(eng::HeadlessBackend& headless, const std::string& name) {
  const std::filesystem::path folder = testing::screenshotFolder(eng::FileUtils::instance().getWritablePath());
  const std::string path = (folder / (name + ".png")).string();
  if (!headless.saveScreenshot(path)) return std::make_unique<Screenshot>(nullptr);
  return std::make_unique<Screenshot>(eng::loadImageSurface(path));
}

using purchasetest::yellowish;

class PackageDialogTest : public purchasetest::PurchaseTest {
 protected:
  struct Heard : MsgListener {
    std::vector<Value> closed;
  };
  void SetUp() override {
    PurchaseTest::SetUp();
    registerPackageDialogsA();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
    params[std::string(kConfigSmsIsNeedConfirm)] = false;
    regMsg(heard_, [this](const MsgEvent& e) { heard_.closed.push_back(e.msg); }, EVENT_PACKAGE_ALERT_CLOSED);
  }
  void TearDown() override {
    unregAllMsg(heard_);
    PurchaseTest::TearDown();
  }
  // EVENT_PACKAGE_ALERT_CLOSED as heard, oldest first.
  std::vector<Value>& closedEvents() { return heard_.closed; }

  std::shared_ptr<ControllerBase> c;

 private:
  Heard heard_;
};

}  // namespace mj::packageviewtest
