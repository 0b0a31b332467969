#pragma once
// The panels that drive the smart engine's cadence by hand on the player's real cadence data:
// six event panels, each firing one operation of the K manager with a record built from what is
// typed on it (the daily initialisation, a purchase, the start and the settlement of a hand,
// relief gold, leaving the table), and the rule runner, which applies one cadence rule chosen
// by its id. Each shows the engine's log lines of that call. The event panels also open the
// cadence state view and the cadence data editor, so a tuner can fire an event, look at what
// changed, edit it and fire again.
//
// Typed values are read as numbers; a text that is no number counts as 0 (the rule number as
// 1), and a typed room id no listed room has is passed on as typed.

#include <memory>
#include <string>
#include <vector>

#include "app/mahjong-zn/cadence/util_cadence.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "app/views/test/cadence/TestCadenceLogLayerBase.h"

namespace mj {

// The rooms of the running AI scheme as picker rows {id, roomId, hallId, base, name, wfId}, in
// table order.
Value cadenceRoomRows();
// The goods this kind of build sells as picker rows {id, name, rmb}, in table order.
Value cadenceGoodsRows();

class TestCadenceEventLayerBase : public TestCadenceLogLayerBase {
 public:
  static constexpr float kLogTop = 180.0f;
  static constexpr const char* kDefaultGold = "10000";

  explicit TestCadenceEventLayerBase(Value params) : TestCadenceLogLayerBase(std::move(params), kLogTop) {}
  const char* getDescription() const override { return "TestCadenceEventLayerBase"; }
  void init() override;

  // The record the event button passes, from the inputs.
  virtual Value makeRecord() const { return Value::map(); }
  void fire() override;
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;

  const std::shared_ptr<TestPickerNode>& getRoomPicker() const { return roomPicker_; }
  std::int64_t getHallId() const { return hallId_; }
  std::int64_t getWfId() const { return wfId_; }

  void showOnClicked() override;
  void editOnClicked() override;

 protected:
  virtual const char* eventTitle() const = 0;
  virtual zn::ZnLogLines operation(const Value& record) = 0;
  virtual void buildInputs() {}
  virtual bool hasOpeners() const { return true; }

  std::shared_ptr<TestInputNode> addInput(const std::string& title, float width, const std::string& text);
  // The room picker with "底注" beside it, preselected from the cadence's last room.
  void addRoomInputs();
  void addGoodsInputs();
  double roomIdTyped() const;
  // What a picked room changes besides "底注".
  bool roomSetsHall_ = false;
  bool roomSetsWf_ = false;
  float eventRowY() const;

 private:
  // The place of the next input: row 0 right of the title, row 1 below.
  float nextX_ = 0;
  int row_ = 0;
  std::shared_ptr<TestPickerNode> roomPicker_;
  std::int64_t hallId_ = 0;
  std::int64_t wfId_ = 0;
};

class TestCadenceInitLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceInitLayer";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceInitLayer"; }

 protected:
  const char* eventTitle() const override { return "初始化"; }
  zn::ZnLogLines operation(const Value& record) override;
};

class TestCadenceChargeLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceChargeLayer";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceChargeLayer"; }
  Value makeRecord() const override;

 protected:
  const char* eventTitle() const override { return "充值"; }
  zn::ZnLogLines operation(const Value& record) override;
  void buildInputs() override { addGoodsInputs(); }
};

class TestCadenceStartGameLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceStartGameLayer";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceStartGameLayer"; }
  Value makeRecord() const override;

 protected:
  const char* eventTitle() const override { return "开局"; }
  zn::ZnLogLines operation(const Value& record) override;
  void buildInputs() override;
};

class TestCadenceSettleGameLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceSettleGameLayer";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceSettleGameLayer"; }
  Value makeRecord() const override;

 protected:
  const char* eventTitle() const override { return "结算"; }
  zn::ZnLogLines operation(const Value& record) override;
  void buildInputs() override;
};

class TestCadenceReliefLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceReliefLayer";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceReliefLayer"; }

 protected:
  const char* eventTitle() const override { return "领救济"; }
  zn::ZnLogLines operation(const Value& record) override;
};

class TestCadenceExitTableLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceExitTableLayer";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceExitTableLayer"; }

 protected:
  const char* eventTitle() const override { return "退出牌桌"; }
  zn::ZnLogLines operation(const Value& record) override;
};

// The rule runner: checks every condition of one rule (each logs its line, a failing one does
// not stop the check) and applies its actions whatever the check gave, in memory only; the next
// operation that saves the cadence data writes the change too. It runs rule 1 once on opening.
class TestCadenceConfigLayer : public TestCadenceEventLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceConfigLayer";
  static constexpr const char* kNoRules = "没有节奏规则";
  static constexpr const char* kNoRuleWithId = "没有这个节奏ID：";
  using TestCadenceEventLayerBase::TestCadenceEventLayerBase;
  const char* getDescription() const override { return "TestCadenceConfigLayer"; }
  void init() override;
  Value makeRecord() const override;
  void fire() override;
  void previousOnClicked();
  void nextOnClicked();
  // The typed rule number brought into 1 to the rule count.
  static std::int64_t wrapRuleId(std::int64_t n, std::int64_t count);
  // The rule of id `id` among `rules` (the table's or the mini-game's); nothing when none has it.
  template <class Rule>
  static const Rule* ruleWithId(const std::vector<Rule>& rules, std::int64_t id) {
    for (const Rule& r : rules) {
      if (r.id == id) return &r;
    }
    return nullptr;
  }
  std::size_t getRuleCount() const { return rules_.size(); }

 protected:
  const char* eventTitle() const override { return "执行"; }
  zn::ZnLogLines operation(const Value&) override { return {}; }
  void buildInputs() override;
  bool hasOpeners() const override { return false; }

 private:
  void step(int delta);
  std::vector<zn::CadenceRule> rules_{};
};

}  // namespace mj
