#include "app/utils/StoreSettings.h"

#include <algorithm>

namespace mj {

StoreKind storeKindOf(std::string_view fileName) {
  if (const auto slash = fileName.rfind('/'); slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const auto listed = [fileName](const auto& names) {
    return std::find(names.begin(), names.end(), fileName) != names.end();
  };
  if (listed(store::kCacheFileNames)) return StoreKind::kCache;
  if (listed(store::kLastingPlayerDataFileNames)) return StoreKind::kLastingPlayerData;
  return StoreKind::kPlayerData;
}

const Value& DefaultValueMap() {
  // Defaults of keys that code reads without a default of its own. A key absent here reads as
  // absent when it was never written.
  static const Value kDefaults = Value::map({
      {std::string(kUid), 0},
      {std::string(kPort), 0},
      {std::string(kSex), 0},
      {std::string(kSoundState), true},
      {std::string(kBgMusicState), true},
      {std::string(kChatState), true},
      {std::string(kClickDiscard), false},
      {std::string(kAutoPay), true},
      {std::string(kIsShowFPS), false},
      {std::string(kIsGuideFinish), false},
  });
  return kDefaults;
}

}  // namespace mj
