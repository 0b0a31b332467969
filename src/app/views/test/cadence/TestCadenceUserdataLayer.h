#pragma once
// TestCadenceUserdataLayer: edits the player's cadence data in place, one row per lifetime or
// daily cadence parameter (by id), each showing the value as the engine reads it and storing
// every change at once through the engine, which clamps what it stores and puts the default in
// place of nothing; the cadence file is saved after each store. Per-game-type and live
// parameters are not listed. A bool row is a "否"/"是" switch, every other row an edit box read
// by the parameter's value type (number, date "YYYY-MM-DD[ HH[:MM[:SS]]]" in UTC+8, JSON table,
// else text).

#include <memory>
#include <string>
#include <vector>

#include "app/mahjong-zn/cadence/CadenceTypes.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestCadenceUserdataLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.cadence.TestCadenceUserdataLayer";
  static constexpr const char* kTitle = "编辑节奏参数";
  static constexpr float kRowHeight = 80.0f;

  explicit TestCadenceUserdataLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestCadenceUserdataLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  // The listed parameter ids, ascending.
  const std::vector<zn::ParamId>& getConfigKeys() const { return configKeys_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  // The text a row shows for a value of that value type.
  static std::string shownText(const std::string& valueType, const Value& value);
  // The value a typed text stores (absent: nothing, the engine stores the default).
  static Value convert(const std::string& valueType, const std::string& text);
  // Stores one value as a change of its row does.
  static void store(zn::ParamId id, Value value);

 private:
  std::vector<zn::ParamId> configKeys_{};
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
