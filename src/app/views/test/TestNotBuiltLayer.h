#pragma once
// TestNotBuiltLayer: what a debug menu entry opens while its panel is not built yet. It says so
// on screen ("此面板尚未实现") with the panel's module name, so a tester never taps an entry that
// silently does nothing.

#include <memory>

#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestNotBuiltLayer : public TestLayerBase {
 public:
  static constexpr const char* kText = "此面板尚未实现";

  explicit TestNotBuiltLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestNotBuiltLayer"; }
  void init() override;
};

}  // namespace mj
