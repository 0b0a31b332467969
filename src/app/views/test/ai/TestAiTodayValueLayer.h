#pragma once
// TestAiTodayValueLayer: the key editor of the older computer-player engine's keys in the today
// store: today's K band, whether today's AI set-up ran, the protected-hand limit, today's hand
// count, gold, points and win streak, and the counters never zeroed during the day. Every edit
// is stored at once; the engine reads the keys as it always does.

#include <string>

#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

class TestAiTodayValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.ai.TestAiTodayValueLayer";
  explicit TestAiTodayValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAiTodayValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

}  // namespace mj
