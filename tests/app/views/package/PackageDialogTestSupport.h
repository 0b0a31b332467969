#pragma once
// The package dialogs on the headless engine: the purchase fixture on the store screen with the
// package dialogs registered, payments without their confirmation, the close events heard; and
// screenshots of the dialogs, kept under MJ_SCREENSHOT_DIR when set.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageDialogsStartup.h"
#include "app/views/public/GeneralDialogs.h"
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
    regMsg(
        heard_, [this](const MsgEvent& e) { heard_.closed.push_back(e.msg); }, EVENT_PACKAGE_ALERT_CLOSED);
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

// A draw package's dialog (the lucky bag, the fortune cat, the shaking tree: `Layer`, package
// `kPid`, dialog id `kAlert`, registered by `kRegister`): opened on the store screen as the
// package's offer opens it, its draw answered as the package manager announces an update, and
// the draws the pay server got.
template <class Layer, std::int64_t kPid, int kAlert, void (*kRegister)()>
class DrawPackageTest : public PackageDialogTest {
 protected:
  void SetUp() override {
    PackageDialogTest::SetUp();
    registerGeneralDialogs();
    kRegister();
  }
  // The package's offer: level 2, an hour left, `gold` drawn, `diamond` the next draw's price.
  static Value info(std::optional<std::int64_t> diamond, std::int64_t gold) {
    Value v = Value::map({{"pid", kPid},
                          {"gid", 780},
                          {"level", 2},
                          {"endTimestamp", RZTime::GetCurrentTime() + 3600},
                          {"items", Value::list({Value::map({{"id", 101}, {"count", gold}})})}});
    if (diamond) v.set("diamond", *diamond);
    return v;
  }
  std::shared_ptr<Layer> open(const Value& i) {
    gMgr().getPackageManager().setPackageInfo(kPid, i);
    auto d = std::dynamic_pointer_cast<Layer>(
        c->getAlertRootLayer()->showRegisteredDialog(kAlert, Value::map({{"isAuto", false}})));
    frames(30);
    return d;
  }
  void answer(const Value& i) {
    gMgr().getPackageManager().setPackageInfo(kPid, i);
    const auto data = gMgr().getPackageManager().getPackageAlertData(kPid);
    ASSERT_TRUE(data.has_value());
    sendMsg("package" + std::to_string(kPid) + "UpdateSuccessful", Value::map({{"data", data->toValue()}}));
  }
  // The draw requests sent, oldest first.
  std::vector<Value> draws() const {
    std::vector<Value> out;
    for (const auto& r : server.sent) {
      if (r->getName() == PackageManager::kUpdate) out.push_back(r->getRequestData());
    }
    return out;
  }
};

}  // namespace mj::packageviewtest
