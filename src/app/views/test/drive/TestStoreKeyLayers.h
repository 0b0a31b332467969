#pragma once
// The key editors of the debug switches (TestGameStateLayerBase panels):
//   TestCommonUserDefaultLayer   seven common debug keys of the settings store; the channel id
//                                is copied into the launcher's store, the FPS switch shows or
//                                hides the engine's frame statistics at once
//   TestOnlineParamsLayer        the debug overrides of the online parameters (one row per
//                                parameter of the catalogue, in its order), the switch that turns
//                                them on, and "打印在线参数", which turns the overrides off and
//                                shows what the service answers for every key
//   TestAuthorizeDataValueLayer  the six keys of the simulated platform authorization
// Every change is stored at once; the subsystems that own the behaviour read the keys.

#include <memory>
#include <string>

#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

class NormalAlertLayer;

class TestCommonUserDefaultLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestCommonUserDefaultLayer";
  explicit TestCommonUserDefaultLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestCommonUserDefaultLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestOnlineParamsLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestOnlineParamsLayer";
  explicit TestOnlineParamsLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestOnlineParamsLayer"; }
  void init() override;
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;

  // Flips the override switch and stores it.
  void switchOnClicked();
  // The overrides off, then every row's live value in a dialog on the panel.
  void printOnClicked();
  // "key=value" of every row, one a line, as the service answers now.
  std::string liveValuesText() const;

  const std::shared_ptr<RZButton>& getSwitchButton() const { return switch_; }
  const std::shared_ptr<RZButton>& getPrintButton() const { return print_; }
  const std::shared_ptr<NormalAlertLayer>& getPrintDialog() const { return dialog_; }

 private:
  std::shared_ptr<RZButton> switch_;
  std::shared_ptr<RZButton> print_;
  std::shared_ptr<NormalAlertLayer> dialog_;
};

class TestAuthorizeDataValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestAuthorizeDataValueLayer";
  explicit TestAuthorizeDataValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAuthorizeDataValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

}  // namespace mj
