#pragma once
// The Android bridge. Each operation is a static method of the host app's bridge class, called
// through JNI with a signature made from the arguments' kinds (jniSignature). The JNI layer
// itself (finding the JVM, converting arguments, catching Java exceptions) belongs to the
// Android build and is not part of this tree: until one is attached, every host call fails and
// each operation gives its answer for a host that does not answer.
//
// Android's own answers: sound files are "ogg"; the device name is "Android UN" when the host
// does not answer; never an App Store build; st_pay sends its five values as whole numbers in
// the order cash, item id, amount, price, source.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/bridge/AppMiddleHost.h"

namespace mj {

// The host app's bridge class, as JNI names it.
inline constexpr std::string_view kAndroidBridgeClass = "com/rovan/velmora/AppMiddle";

// The seam to the JNI layer of the Android build.
class JniStaticCaller {
 public:
  virtual ~JniStaticCaller() = default;
  // Calls the static method `method` with JNI signature `signature` of `className` with
  // `args` (in the signature's order). The answer as a value (absent for a void method), or
  // nothing when the call could not be made.
  virtual std::optional<Value> callStaticMethod(std::string_view className, std::string_view method,
                                                std::string_view signature, const Value::List& args) = 0;
};

// "(" the argument types ")" the answer type: Z boolean, I int, F float,
// Ljava/lang/String; text, V no answer. speech_stopRecord(isCancel) is "(Z)V".
std::string jniSignature(const HostCall& call);

class AppMiddleManager_android : public AppMiddleHostBridge {
 public:
  explicit AppMiddleManager_android(AppMiddleServices services = defaultAppMiddleServices(),
                                    std::shared_ptr<JniStaticCaller> jni = nullptr);

  // Attaches the JNI layer (null detaches it).
  void setJniCaller(std::shared_ptr<JniStaticCaller> jni) { jni_ = std::move(jni); }

  std::string_view platformName() const override { return "android"; }
  std::string getAudioFileSuffix() override { return "ogg"; }
  bool app_isAppStore() override { return false; }
  bool apk_install(std::string_view url, std::string_view packageName) override;
  void st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount, double price) override;
  void st_onProfileSignIn(std::string_view provider, std::string_view userId) override;

 protected:
  std::optional<Value> invokeHost(const HostCall& call) override;
  std::string deviceNameFor(const std::optional<std::string>& answer) const override;

 private:
  std::shared_ptr<JniStaticCaller> jni_;
};

}  // namespace mj
