#pragma once
// Key editors (TestGameStateLayerBase panels) of the test values kept for the gift packages in
// the settings store, one map each:
//   TestPackageEditAnyoneActiveLayer  "debugPackageAnyoneActive": a day statement per active day
//                                     ("0" today to "29"), typed as "date,payTimes,payCount,
//                                     gameTimes,settleTimes"
//   TestPackageEditAnyoneParamsLayer  "debugPackageAnyoneParams": the six buy, refusal and
//                                     trigger counts of each package of the trigger table
//   TestPackageEditLocalParamsLayer   "debugPackageLocalParams": no rows of its own (a note says so)
//   TestPackageEditServerParamsLayer  "debugPackageServerParams": the twelve number fields of the
//                                     package conditions record (a number, or none: removed)
// Every edit is written to the map at once, and the package engine lays the maps afresh over
// the server's condition data (PackageDebugOverrides.h).
//
// And two editors of the values the payment and package code keep themselves, under their own
// keys:
//   TestPackageTodayValueLayer  day store: the player paid today, the table's recharge offer was
//                               shown today
//   TestPackageValueLayer       settings store: a money payment ever succeeded, the default pay
//                               type (picked from the pay types), the SMS pay error score, the
//                               broke offer and refusal counts and the lucky wheel's last cell of
//                               the player logged in when the panel opens

#include <string>
#include <string_view>
#include <vector>

#include "app/models/package/PackageDebugOverrides.h"
#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

namespace testpackage {
// The map stored under `store` (an empty map when there is none or it is no map).
Value storedMap(std::string_view store);
// The map's value under `key`, else `def`.
Value valueInMap(std::string_view store, const std::string& key, const Value& def);
// Writes `value` under `key` into the map of `store` (absent: removes the key); the package
// engine takes the changed test values at once.
void storeInMap(std::string_view store, const std::string& key, const Value& value);
// The comma-separated parts of a text, empty parts included.
std::vector<std::string> splitParts(const std::string& text);
// A part as a number, 0 when it is none.
Value numberPart(const std::vector<std::string>& parts, std::size_t index);
}  // namespace testpackage

class TestPackageEditAnyoneActiveLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageEditAnyoneActiveLayer";
  static constexpr std::string_view kStore = kDebugPackageAnyoneActive;
  static constexpr const char* kNote =
      "示例：2018-08-01 10:00,1,2,3,4\n示例解释：2018-08-01 10:00首次登陆,支付1次,支付2分,开局3次,结算4次";
  explicit TestPackageEditAnyoneActiveLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageEditAnyoneActiveLayer"; }
  void init() override;
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestPackageEditAnyoneParamsLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageEditAnyoneParamsLayer";
  static constexpr std::string_view kStore = kDebugPackageAnyoneParams;
  static constexpr const char* kNote =
      "示例：1,2,3,4,5,6\n示例解释：当天购买1次,总购买2次,当天拒绝3次,总拒绝4次,当天触发5次,总触发6次";
  explicit TestPackageEditAnyoneParamsLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageEditAnyoneParamsLayer"; }
  void init() override;
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestPackageEditServerParamsLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageEditServerParamsLayer";
  static constexpr std::string_view kStore = kDebugPackageServerParams;
  explicit TestPackageEditServerParamsLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageEditServerParamsLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestPackageTodayValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageTodayValueLayer";
  explicit TestPackageTodayValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageTodayValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestPackageValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageValueLayer";
  // A count of refused broke packages that only this panel keeps.
  static constexpr std::string_view kRefusedBrokePackageTimes = "refusedBrokePackageTimes";
  explicit TestPackageValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
  // The picker rows of the default pay type: {0, "无"}, then the pay types in table order.
  static Value payTypeChoices();
};

class TestPackageEditLocalParamsLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageEditLocalParamsLayer";
  static constexpr std::string_view kStore = kDebugPackageLocalParams;
  static constexpr const char* kEmptyNote = "没有可编辑的键值";
  explicit TestPackageEditLocalParamsLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageEditLocalParamsLayer"; }
  // The editor with no rows says so in the middle, so an empty screen is not taken for a fault.
  void init() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

}  // namespace mj
