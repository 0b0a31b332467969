#pragma once
// The panels that drive the turret mini-game's cadence engine by hand: one per event of the
// engine (entering, a shot, a shot's settlement, a purchase, a mahjong hand's settlement), each
// firing the event with the values typed on it and showing the engine's log of what it tested
// and changed; the rule runner, which applies one rule in isolation (in memory only); the
// viewer of every parameter; the editor of the stored lifetime and today parameters; and the
// switch of the mini-game's debug flag. They keep nothing of their own: everything lives in the
// mini-game's record and the engine.
//
// The mini-game's rule runner and viewer share their names with the table's cadence panels, so
// they live in the namespace `minigame`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/configs/fromExcel/MiniGameTables.h"
#include "app/models/minigame/game202/util202_minigame.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/cadence/TestCadenceLogLayerBase.h"

namespace mj {

class TestMiniCadenceEventLayerBase : public TestCadenceLogLayerBase {
 public:
  static constexpr float kLogTop = 120.0f;
  static constexpr const char* kBaseHint = "(200,1000,5000,20000)";

  explicit TestMiniCadenceEventLayerBase(Value params) : TestCadenceLogLayerBase(std::move(params), kLogTop) {}
  const char* getDescription() const override { return "TestMiniCadenceEventLayerBase"; }
  void init() override;

  virtual Value makeRecord() const { return Value::map(); }
  void fire() override;
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;
  void showOnClicked() override;
  void editOnClicked() override;

 protected:
  virtual const char* eventTitle() const = 0;
  virtual game202::TraceLines operation(const Value& record) = 0;
  virtual void buildInputs() {}
  virtual bool hasOpeners() const { return true; }
  std::shared_ptr<TestInputNode> addInput(const std::string& title, float width, const std::string& text,
                                          bool baseHint = false);
  void addGoodsInputs();
  float eventRowY() const;

 private:
  float nextX_ = 0;
};

class TestCadenceEventEnterLayer : public TestMiniCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestCadenceEventEnterLayer";
  using TestMiniCadenceEventLayerBase::TestMiniCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceEventEnterLayer"; }

 protected:
  const char* eventTitle() const override { return "进入小游戏"; }
  game202::TraceLines operation(const Value& record) override;
};

class TestCadenceEventShotLayer : public TestMiniCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestCadenceEventShotLayer";
  using TestMiniCadenceEventLayerBase::TestMiniCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceEventShotLayer"; }
  Value makeRecord() const override;

 protected:
  const char* eventTitle() const override { return "射击"; }
  game202::TraceLines operation(const Value& record) override;
  void buildInputs() override;
};

class TestCadenceEventSettleLayer : public TestMiniCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestCadenceEventSettleLayer";
  using TestMiniCadenceEventLayerBase::TestMiniCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceEventSettleLayer"; }
  Value makeRecord() const override;

 protected:
  const char* eventTitle() const override { return "射击结算"; }
  game202::TraceLines operation(const Value& record) override;
  void buildInputs() override;
};

class TestCadenceEventChargeLayer : public TestMiniCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestCadenceEventChargeLayer";
  using TestMiniCadenceEventLayerBase::TestMiniCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceEventChargeLayer"; }
  Value makeRecord() const override;

 protected:
  const char* eventTitle() const override { return "充值"; }
  game202::TraceLines operation(const Value& record) override;
  void buildInputs() override { addGoodsInputs(); }
};

class TestCadenceEventMJSettleLayer : public TestMiniCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestCadenceEventMJSettleLayer";
  using TestMiniCadenceEventLayerBase::TestMiniCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceEventMJSettleLayer"; }

 protected:
  const char* eventTitle() const override { return "牌局结算"; }
  game202::TraceLines operation(const Value& record) override;
};

// The switch of the mini-game's debug flag (in memory only, off at every start).
class TestDebugInfoLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestDebugInfoLayer";
  explicit TestDebugInfoLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestDebugInfoLayer"; }
  void init() override;
  void flagOnClicked();
  const std::shared_ptr<RZButton>& getFlagButton() const { return flag_; }

 private:
  std::shared_ptr<RZButton> flag_;
  std::shared_ptr<eng::Label> flagText_;
};

namespace minigame {

// Applies one rule of the mini-game's cadence: every condition checked and logged, the actions
// applied whatever the check gave, and the changed record kept.
class TestCadenceConfigLayer : public TestMiniCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.minigame.TestCadenceConfigLayer";
  static constexpr const char* kNoRules = "没有节奏规则";
  static constexpr const char* kNoRuleWithId = "没有这个节奏ID：";
  using TestMiniCadenceEventLayerBase::TestMiniCadenceEventLayerBase;
  const char* getDescription() const override { return "minigame::TestCadenceConfigLayer"; }
  void init() override;
  Value makeRecord() const override;
  void fire() override;
  void previousOnClicked() { step(-1); }
  void nextOnClicked() { step(1); }
  std::size_t getRuleCount() const;
  const std::shared_ptr<TestInputNode>& getRuleInput() const { return ruleInput_; }

 protected:
  const char* eventTitle() const override { return "执行"; }
  game202::TraceLines operation(const Value&) override { return {}; }
  void buildInputs() override;
  bool hasOpeners() const override { return false; }

 private:
  void step(int delta);
  std::shared_ptr<TestInputNode> ruleInput_;
};

// Every parameter with its value, read once on opening (current gold: the star balance; base 0).
class TestCadenceShowLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "app.views.test.layers.minigame.TestCadenceShowLayer";
  static constexpr const char* kTitle = "查看节奏参数";
  static constexpr float kRowHeight = 30.0f;
  explicit TestCadenceShowLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestChangeShowLayer"; }
  void init() override;
  // The shown value of a parameter (empty when not listed).
  std::string valueOf(std::int64_t id) const;
  std::size_t rowCount() const { return values_.size(); }

 private:
  std::vector<std::pair<std::int64_t, std::string>> values_{};
};

}  // namespace minigame

// The editor of the stored lifetime and today parameters, each change stored at once (clamped
// by the engine) and the mini-games file saved. By the parameter's type: a switch for "bool"; an
// edit box for the others, showing a "date" as its date text (UTC+8) and a "table" as its JSON,
// and storing the number, the time stamp of the date text or the decoded table; a text that
// gives no value stores the default.
class TestCadenceEditLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "app.views.test.layers.minigame.TestCadenceEditLayer";
  static constexpr const char* kTitle = "编辑节奏参数";
  explicit TestCadenceEditLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestCadenceEditLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  const std::vector<std::int64_t>& getConfigKeys() const { return configKeys_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  static void store(std::int64_t id, Value value);
  // The box's text of a value, and the value of a typed text (none: the default is stored).
  static std::string shownText(excel::MiniGameParam::ValueType type, const Value& value);
  static Value typedValue(excel::MiniGameParam::ValueType type, const std::string& text);

 private:
  std::vector<std::int64_t> configKeys_{};
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
