/*
 * Holds the process's one set of device bindings and asks the matching one afresh on each call.
 */
#include "app/utils/DeviceInputs.h"

#include "engine/files/FileUtils.h"

namespace mj {

DeviceInputs& deviceInputs() {
  static DeviceInputs inputs;
  return inputs;
}

// Also the unbound answer of userDataSavePath, so calling deviceUserDataSavePath() from here would
// recurse without end.
std::string engineWritablePath() { return eng::FileUtils::instance().getWritablePath(); }

std::int64_t deviceChannelId() { return deviceInputs().channelId(); }
std::int64_t deviceVersionCode() { return deviceInputs().versionCode(); }
std::optional<std::string> deviceConfigString(std::string_view key) { return deviceInputs().configString(key); }
int deviceNetworkType() { return deviceInputs().networkType(); }
std::string deviceTargetPlatform() { return deviceInputs().targetPlatform(); }
std::string deviceUserDataSavePath() { return deviceInputs().userDataSavePath(); }

}  // namespace mj
