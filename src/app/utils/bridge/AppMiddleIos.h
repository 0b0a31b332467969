#pragma once
// The iOS bridge. Each operation is a class method of the host app's bridge class, called with
// a table of named arguments. The Objective-C layer belongs to the iOS build and is not part of
// this tree: until one is attached, every host call fails and each operation gives its answer
// for a host that does not answer.
//
// iOS's own answers: sound files are "mp3"; the device name is "iPhone UN" when the host does
// not answer and "iPhone" when it answers an empty name; whether this is an App Store build is
// asked once and kept; apps are never installed by the bridge; st_pay sends the named fields
// cash, source, itemId, amount and price; st_onProfileSignIn does nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/bridge/AppMiddleHost.h"

namespace mj {

inline constexpr std::string_view kIosBridgeClass = "AppMiddle";

// The seam to the Objective-C layer of the iOS build.
class ObjcClassCaller {
 public:
  virtual ~ObjcClassCaller() = default;
  // Calls the class method `method` of `className` with `args` (a map of named arguments, empty
  // for none). The answer as a value (absent for none), or nothing when the call failed.
  virtual std::optional<Value> callStaticMethod(std::string_view className, std::string_view method,
                                                const Value& args) = 0;
};

class AppMiddleManager_ios : public AppMiddleHostBridge {
 public:
  explicit AppMiddleManager_ios(AppMiddleServices services = defaultAppMiddleServices(),
                                std::shared_ptr<ObjcClassCaller> objc = nullptr);

  void setObjcCaller(std::shared_ptr<ObjcClassCaller> objc) { objc_ = std::move(objc); }

  std::string_view platformName() const override { return "ios"; }
  std::string getAudioFileSuffix() override { return "mp3"; }
  bool app_isAppStore() override;
  bool apk_install(std::string_view, std::string_view) override { return false; }
  void st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount, double price) override;
  void st_onProfileSignIn(std::string_view, std::string_view) override {}

 protected:
  std::optional<Value> invokeHost(const HostCall& call) override;
  std::string deviceNameFor(const std::optional<std::string>& answer) const override;

 private:
  std::shared_ptr<ObjcClassCaller> objc_;
  std::optional<bool> isAppStore_;
};

}  // namespace mj
