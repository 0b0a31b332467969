#pragma once
// The table's key editors (TestGameStateLayerBase panels): every edit is stored at once.
//   TestHandAdornsLayer      the test hand skin, ring and tattoo (settings store)
//   TestSeatDataValueLayer   the fixed dealer, the forced fans, the table switches, the trustee
//                            AI level, the last hall and the hall entries, and the local and
//                            online streak and room counters (settings store; the online ones
//                            under keys ending in the uid of the moment the panel opens)
//   TestSeatTodayValueLayer  the today store, with no rows

#include <string>

#include "app/views/test/TestGameStateLayerBase.h"

namespace mj {

class TestHandAdornsLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestHandAdornsLayer";
  explicit TestHandAdornsLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestHandAdornsLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

class TestSeatDataValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestSeatDataValueLayer";
  static constexpr const char* kNoDebug = "不调试";
  explicit TestSeatDataValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestSeatDataValueLayer"; }
  Value initConfigKeys() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;

  // The picker lists: the seats, the two fan tables (each after "不调试"), the halls.
  static Value bankerChoices();
  static Value guoBiaoFanChoices();
  static Value raVaravFanChoices();
  static Value hallChoices();
};

class TestSeatTodayValueLayer : public TestGameStateLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestSeatTodayValueLayer";
  // Said on the empty panel, so an empty editor is not taken for a broken one.
  static constexpr const char* kEmptyText = "今日存储中没有牌桌键值";
  explicit TestSeatTodayValueLayer(Value params) : TestGameStateLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestSeatTodayValueLayer"; }
  void init() override;
  Value getConfigValue(const std::string& key, const Value& def) override;
  void setConfigValue(const std::string& key, const Value& value) override;
};

}  // namespace mj
