/*
 * Builds the rows of a key editor and passes its reads and writes straight to the launcher's user
 * default manager, so nothing is cached between the panel and that store.
 */
#include "app/views/test/launch/TestLaunchDataValueLayer.h"

#include "app/configs/SettingKeyConfig.h"
#include "app/utils/Stores.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj {

Value TestLaunchDataValueLayer::initConfigKeys() {
  using Kind = TestKeyKind;
  // The rows differ only in key, title and kind, and the kind tells what sort of value the key
  // holds; the third argument stays an empty Value for all of them.
  const auto row = [](std::string_view key, std::string_view title, Kind kind) {
    return configRow(key, title, Value(), kind);
  };
  return Value::list({
      row(kDebugChannelId, "调试-渠道号", Kind::kNumber),
      row(kDebugDownloadFailIndex1, "调试-热更新 第1次失败的剩余文件数量", Kind::kNumber),
      row(kDebugDownloadFailIndex2, "调试-热更新 第2次失败的剩余文件数量", Kind::kNumber),
      row(kDebugGetVersionDuration, "调试-获取版本信息最小的时间", Kind::kNumber),
      row(kDebugIsShowRegengDebugInfo, "调试-热更新 是否展示热更新调试信息", Kind::kBool),
      row(kDebugMinDownloadDuration, "调试-热更新 单个文件最小的下载时间", Kind::kNumber),
      row(kLuanchClientActivateTime, "客户端激活时间", Kind::kDate),
      row(kLuanchStnumber, "启动模块的统计序号", Kind::kNumber),
      row(kLuanchUid, "uid", Kind::kNumber),
      row(kLuanchUuid, "uuid", Kind::kText),
  });
}

Value TestLaunchDataValueLayer::getConfigValue(const std::string& key, const Value& def) {
  return gLaunchMgr().getUserDefaultManager().getValueForKey(key, def);
}

void TestLaunchDataValueLayer::setConfigValue(const std::string& key, const Value& value) {
  gLaunchMgr().getUserDefaultManager().setValueForKey(key, value);
  // The other nine keys end with the launcher's store; this one is written a second time through
  // setValue.
  if (key == kDebugChannelId) setValue(key, value);
}

}  // namespace mj
