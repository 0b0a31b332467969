#pragma once
// TestMenuLayer: the draggable "调试" button of debug builds and the selection handler of the
// debug menu.
//
// The node covers the screen; the button is a 176 x 88 block with a light grey ground, starting
// at the left edge, kStartBottom above the bottom edge (centred at (88, 154)), where it lies over
// no control of the lobby or the tables. Its one touch registration hears every touch and never
// swallows one, so what lies below still receives it:
//   began   outside the block: the block is dimmed to opacity 10 and the touch is not followed;
//           inside: full opacity, the point is remembered and the touch followed;
//   moved   a drag starts once the finger is more than 44 points from the block's centre; while
//           dragging, the block moves by the finger's movement since the remembered point;
//   ended   (a cancelled touch ends too) without a drag, inside the block: the root menu opens.
// Open menus and panels lie above it on the alert stack and take the touches meant for them.
//
// Selecting a menu row (homeDidSelected): a row with `sceneName` enters that scene; else a row
// with `viewName` makes its panel with the row as its parameters (TestConfig.h), pushes it on
// the current controller's alert stack and hands it this same handler as its callback, so a
// submenu is one more menu panel; a row with neither does nothing.

#include <memory>
#include <string>

#include "app/uikit/NodeBase.h"
#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class LayerColor;
}  // namespace eng

namespace mj {

class TestLayerBase;

class TestMenuLayer : public NodeBase {
 public:
  static constexpr eng::Size kButtonSize{176.0f, 88.0f};
  static constexpr float kDragDistance = 44.0f;
  static constexpr std::uint8_t kDimmedOpacity = 10;
  // The block's start height above the bottom edge: clear of the table's own hand row.
  static constexpr float kStartBottom = 110.0f;
  static constexpr const char* kTitle = "调试";

  static std::shared_ptr<TestMenuLayer> create() { return makeView<TestMenuLayer>(); }
  const char* getDescription() const override { return "TestMenuLayer"; }
  void init() override;

  // The block's start: its bottom-left corner, on the left edge kStartBottom above the bottom,
  // where it covers no control of the lobby or the table.
  static eng::Vec2 startOrigin();
  // A system-font label centred both ways.
  static std::shared_ptr<eng::Label> newLabel(const std::string& text, float fontSize = 26.0f,
                                              eng::Color3B colour = {255, 255, 255});

  // Opens the root menu (TestConfig, no title) on the current controller's alert stack.
  void showTestMenu();
  static void openRootMenu();
  // The selection handler of every menu and of every panel opened from one.
  static void homeDidSelected(TestLayerBase& panel, const Value& row);

  const std::shared_ptr<eng::Node>& getButton() const { return block_; }
  bool isDragging() const { return dragging_; }

 private:
  bool touchBegan(eng::Vec2 point);
  void touchMoved(eng::Vec2 point);
  void touchEnded(eng::Vec2 point);
  bool blockContains(eng::Vec2 point) const;

  std::shared_ptr<eng::Node> block_;
  std::shared_ptr<eng::LayerColor> ground_;
  std::shared_ptr<eng::Label> label_;
  bool dragging_ = false;
  eng::Vec2 last_;
};

}  // namespace mj
