#pragma once
// The key editors of the two local stores (TestGameStateLayerBase panels):
//   TestNormalValueLayer       the general settings of the settings store (switches, A/B number,
//                              debug channel, clock and network offsets, sound, guide, pushes,
//                              exchange addresses); the channel id is copied into the launcher's
//                              store and the FPS switch shows or hides the frame statistics at once
//   TestUserValueLayer         the account's endpoints, credentials and stored profile; the token
//                              and the password edit through a masked box
//   TestNormalTodayValueLayer  four keys of the day store, three of them per account (the key
//                              followed by the uid stored when the panel is built)
// Every change is stored at once; the features that own a key read it from the store.

#include <string>

#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

class TestNormalValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestNormalValueLayer";
  explicit TestNormalValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestNormalValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestUserValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestUserValueLayer";
  explicit TestUserValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestUserValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestNormalTodayValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.drive.TestNormalTodayValueLayer";
  explicit TestNormalTodayValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestNormalTodayValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
  // A per-account key of the day store: `key` followed by the stored uid.
  static std::string accountKey(std::string_view key);
};

}  // namespace mj
