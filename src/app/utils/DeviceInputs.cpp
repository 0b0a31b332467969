#include "app/utils/DeviceInputs.h"

#include "engine/files/FileUtils.h"

namespace mj {

DeviceInputs& deviceInputs() {
  static DeviceInputs inputs;
  return inputs;
}

std::int64_t deviceChannelId() {
  const auto& f = deviceInputs().channelId;
  return f ? f() : 0;
}

std::int64_t deviceVersionCode() {
  const auto& f = deviceInputs().versionCode;
  return f ? f() : 0;
}

std::optional<std::string> deviceConfigString(std::string_view key) {
  const auto& f = deviceInputs().configString;
  return f ? f(key) : std::nullopt;
}

int deviceNetworkType() {
  const auto& f = deviceInputs().networkType;
  return f ? f() : 1;
}

std::string deviceTargetPlatform() {
  const auto& f = deviceInputs().targetPlatform;
  return f ? f() : std::string("linux");
}

std::string deviceUserDataSavePath() {
  const auto& f = deviceInputs().userDataSavePath;
  return f ? f() : eng::FileUtils::instance().getWritablePath();
}

}  // namespace mj
