#pragma once
// Previews of shared widgets of the UI kit (TestLayerBase panels):
//   TestBezierLayer          four draggable squares (start, end, two control points) and twenty
//                            dots running the cubic curve through them, one 0.1 s after the
//                            other; the label gives the points as offsets from the start and as
//                            ratios of the start-to-end distance
//   TestButtonLayer          every button style of the style table with titles of 0 to 4 spaces
//                            between two characters, and the size each button came out at
//   TestGoldDropAnimateNode  plays the gold rain with typed count, times and bounce decay
//   TestGridLayer            two grids of 50 cells from a default scroll index of 25: three
//                            columns scrolling only when needed, three rows always scrolling
//   TestNetImageLayer        two network images of a test picture, with and without placeholder

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class Label;
class LayerColor;
}  // namespace eng

namespace mj {

class NetImage;

class TestBezierLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestBezierLayer";
  static constexpr float kSquare = 44.0f;
  static constexpr float kDot = 4.0f;
  static constexpr int kRunners = 20;
  static constexpr double kRunSeconds = 2.0;
  // The squares, in the order a touch looks for them.
  enum Square { kControl2 = 0, kControl1 = 1, kEnd = 2, kStart = 3 };

  explicit TestBezierLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestBezierLayer"; }
  void init() override;

  // The label's text for the four points.
  static std::string describe(eng::Vec2 start, eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 end);
  // Takes the text, and restarts every runner on the curve.
  void updateCurve();
  bool touchBegan(eng::Vec2 point);
  void touchMoved(eng::Vec2 point);
  void touchEnded();

  const std::shared_ptr<eng::LayerColor>& getSquare(Square s) const { return squares_.at(s); }
  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }
  const std::vector<std::shared_ptr<eng::LayerColor>>& getRunners() const { return runners_; }
  std::optional<Square> getDragged() const { return dragged_; }

 private:
  std::array<std::shared_ptr<eng::LayerColor>, 4> squares_{};
  std::vector<std::shared_ptr<eng::LayerColor>> runners_;
  std::shared_ptr<eng::Label> label_;
  std::optional<Square> dragged_;
  eng::Vec2 lastTouch_{};
};

class TestButtonLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.ui.TestButtonLayer";
  static constexpr int kColumns = 5;
  static constexpr float kCellHeight = 100.0f;
  explicit TestButtonLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestButtonLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  // The title and the description of a column (1 to 5) for a style id.
  static std::string columnTitle(int column, std::int64_t styleId);
  static std::string columnDescription(int column);
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }

 private:
  std::shared_ptr<GridViewLayer> grid_;
};

class TestGoldDropAnimateNode : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestGoldDropAnimateNode";
  explicit TestGoldDropAnimateNode(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGoldDropAnimateNode"; }
  void init() override;
  // A new gold rain over the panel from the four inputs; nothing when one is no number.
  std::shared_ptr<eng::Node> playOnClicked();
  const std::shared_ptr<TestInputNode>& getInput(std::size_t i) const { return inputs_.at(i); }

 private:
  std::array<std::shared_ptr<TestInputNode>, 4> inputs_{};
};

class TestGridLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.ui.TestGridLayer";
  static constexpr int kCells = 50;
  static constexpr int kDefaultScrollIndex = 25;
  explicit TestGridLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGridLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  const std::shared_ptr<GridViewLayer>& getColumnsGrid() const { return columns_; }
  const std::shared_ptr<GridViewLayer>& getRowsGrid() const { return rows_; }

 private:
  std::shared_ptr<GridViewLayer> columns_;
  std::shared_ptr<GridViewLayer> rows_;
};

class TestNetImageLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.ui.TestNetImageLayer";
  // The test picture: an item icon, which the deployment's icon host serves.
  static constexpr const char* kPictureName = "icon_item_b_101.png";
  static std::string pictureUrl();
  static constexpr const char* kPlaceholder = "#btn_label_a1_juhuang.png";
  explicit TestNetImageLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestNetImageLayer"; }
  void init() override;
  const std::shared_ptr<NetImage>& getImage(std::size_t i) const { return images_.at(i); }

 private:
  std::array<std::shared_ptr<NetImage>, 2> images_{};
};

}  // namespace mj
