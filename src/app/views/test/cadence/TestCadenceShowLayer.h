#pragma once
// TestCadenceShowLayer: a read-only snapshot of what the cadence engine knows about the player,
// taken when it opens: the A/B schemes, the cadence data (times, day counts, purchases, K and
// its coefficients, hand counts and today's results), the deal-id weights that the cadence data
// and the current K row give, and the K coefficients of every game type. Every value is read as
// the engine reads it (its default when unset, clamped to its bounds), with the running table's
// gold and room as the live context (0s without a table).
//
// TestZnParamsLayer: the per-hand AI parameters the engine gave every seat at the start of the
// last hand, or, after "刷新", freshly computed for the chosen game type with test players
// (-1000 the player, -1001 to -1003 robots) and the debug overrides a real local hand reads.
// A "刷新" replaces the engine's last per-hand parameters, as a hand's start does.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace mj {

class TestCadenceShowLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceShowLayer";
  static constexpr const char* kTitle = "查看节奏参数";
  static constexpr float kTextSize = 18.0f;
  static constexpr float kLineGap = 22.0f;

  explicit TestCadenceShowLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestCadenceShowLayer"; }
  void init() override;

  // The context record {gold, base, hallId, roomId, wfId} of the running table (0s without one).
  static Value contextRecord();
  // The value shown beside a title; a grid block's value as "header|title" ("不发牌|节奏控制机器人发牌：").
  // Empty when the view shows no such line.
  std::string valueOf(const std::string& title) const;

 private:
  using Line = std::pair<std::string, std::string>;
  void addBlock(const std::vector<Line>& lines, float centreX, float top);
  // A grid block: the header column, then one column per entry (its header first).
  void addGrid(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& columns, float left,
               float top, float columnWidth);
  std::shared_ptr<eng::Node> ground_;
  std::map<std::string, std::string> shown_{};
};

class TestZnParamsLayer : public TestLayerBase, public GridCellAtIndex, public ItemPickerDidChangeValue {
 public:
  static constexpr const char* kViewName = "test.cadence.TestZnParamsLayer";
  static constexpr const char* kShowingLast = "展示上一次的数据";

  explicit TestZnParamsLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestZnParamsLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void itemPickerDidChangeValue(TestPickerNode&, const Value&) override {}

  // "刷新": new parameters for the picker's game type (1 when no number).
  void refreshOnClicked();
  // The test players of a game type.
  static Value testPlayers(std::int64_t wfId);
  // What the dump shows of a per-hand record: the seat's uid, then the fields the engine keeps of
  // the record, its two draw rows cut to their number fields (the rows' lists are the engine's
  // working state, not parameters).
  static Value shownFields(const Value& record);

  const Value& getShownRecords() const { return records_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }

 private:
  void showRecords(Value records);
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<GridViewLayer> grid_;
  Value records_ = Value::list();
};

}  // namespace mj
