#pragma once
// TestLaunchDataValueLayer: the key editor of the launcher's own store (its debug failure
// points, delays and statistics keys). The launcher reads them at its next launch or hot update,
// while its own debug switch is on; the channel id is copied into the settings store as well.

#include <string>

#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

class TestLaunchDataValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.launch.TestLaunchDataValueLayer";
  explicit TestLaunchDataValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestLaunchDataValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

}  // namespace mj
