#pragma once
// The panels over the older computer-player engine and the user's K value.
//
// TestAiKLayer: moves the user's K one step up or down (held within -11..11; a fixed test K is
// cleared, since it would hide the stored one), shows the parameter sets the engine hands the
// four seats of a table of the chosen hall for the current K, or, with "查看当前参数" on, the
// sets of the table being played (a cover then keeps every other control from being used), and
// switches the computer players' discard and draw toasts. Asking for fresh sets is the step
// that starts a local hand, with its side effects on the engine (its hall, its last
// parameters, its best-robot mark).
//
// TestAiKPlayerNode: one seat's set, in labelled boxes ("--" until a set is shown); the
// right-hand seat (node 2) also shows the doubling rows.
//
// TestAiConfigLayer: a text snapshot of the engine's per-user state (times, counters, K and
// its factors, deal-id weights, the last parameters handed out) and of the prepared deals of the
// current table.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/NodeBase.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace eng {
class Label;
}

namespace mj {

class SeatData;

class TestAiKPlayerNode : public NodeBase {
 public:
  static constexpr const char* kViewName = "test.layers.ai.TestAiKPlayerNode";
  static constexpr const char* kEmpty = "--";

  explicit TestAiKPlayerNode(int index) : index_(index) {}
  const char* getDescription() const override { return "TestAiKPlayerNode"; }
  void init() override;

  // Shows a set (nothing given: the node keeps what it showed).
  void setParamsValue(const Value& params);
  // The text of the row titled `title` (empty when the node has no such row).
  std::string rowText(const std::string& title) const;
  const Value& getParams() const { return params_; }
  int getIndex() const { return index_; }

 private:
  struct Row {
    std::string title;
    std::string field;
    bool split = false;  // "before/after" of the two K rows
    std::shared_ptr<TestInputNode> input;
  };
  int index_ = 1;
  Value params_;
  std::vector<Row> rows_{};
};

class TestAiKLayer : public TestLayerBase, public ItemPickerDidChangeValue {
 public:
  static constexpr const char* kViewName = "test.ai.TestAiKLayer";
  static constexpr const char* kLegend = "AI级别：［1极好］［2较好］［3普通］［4笨笨］［0：玩家］";
  static constexpr const char* kClearedFixedK = "已清理固定的k系数";
  static constexpr const char* kNoTable = "无牌局可查看";
  static constexpr const char* kCoverToast = "正在查看当前牌局参数，不可编辑";
  static constexpr const char* kNoRoom = "该大厅没有房间";
  static constexpr double kMaxK = 11;
  static constexpr double kMinK = -11;

  explicit TestAiKLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAiKLayer"; }
  void init() override;
  void itemPickerDidChangeValue(TestPickerNode&, const Value&) override {}

  void addK();
  void minusK();
  // Fresh sets of the hall in the picker for the current K.
  void useConfig();
  // The sets of a table's players.
  void useSeatData(SeatData& seat);
  void lookOnChanged(bool on);

  const std::array<std::shared_ptr<TestAiKPlayerNode>, 4>& getNodes() const { return nodes_; }
  const std::shared_ptr<TestPickerNode>& getHallPicker() const { return hallPicker_; }
  const std::shared_ptr<eng::Label>& getKLabel() const { return kLabel_; }
  const std::shared_ptr<RZButton>& getCover() const { return cover_; }
  const std::shared_ptr<TestSwitchNode>& getLookSwitch() const { return lookSwitch_; }

 private:
  void stepK(double delta);
  void showK(double k);
  std::shared_ptr<TestPickerNode> hallPicker_;
  std::shared_ptr<eng::Label> kLabel_;
  std::array<std::shared_ptr<TestAiKPlayerNode>, 4> nodes_{};
  std::shared_ptr<TestSwitchNode> lookSwitch_;
  std::shared_ptr<RZButton> cover_;
};

class TestAiConfigLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ai.TestAiConfigLayer";

  explicit TestAiConfigLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAiConfigLayer"; }
  void init() override;

  // The dump of the engine's state and the current table's prepared deals.
  static std::string composeText();
  static Value getTodayValue(std::string_view key, const Value& def);
  const std::shared_ptr<eng::Label>& getTextLabel() const { return text_; }

 private:
  std::shared_ptr<eng::Label> text_;
};

}  // namespace mj
