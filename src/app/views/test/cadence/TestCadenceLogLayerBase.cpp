/*
 * Common base for panels that pair a few controls with a scrolling text log. init lays out the log
 * area and an empty one-column grid; showLog then stores the lines and reloads the grid, which
 * builds its rows through gridCellAtIndex from those stored lines. The remaining helpers build
 * buttons, named inputs and a goods picker, with callbacks that hold the panel weakly. Inputs are
 * found again by title, so a derived panel need not keep its own pointers to them.
 */
#include "app/views/test/cadence/TestCadenceLogLayerBase.h"

#include <cmath>

#include "app/controllers/ControllerBase.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

void TestCadenceLogLayerBase::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  // The log fills the screen from the bottom up to logTop_ below the top edge, which leaves that
  // band for the controls.
  const float height = screen.height - logTop_;
  auto white = eng::LayerColor::create({255, 255, 255, 255}, screen.width, height);
  white->setName("logBack");
  white->setPosition(0, 0);
  addChild(white, 1);
  grid_ = GridViewLayer::create();
  grid_->setName("logGrid");
  // The target is the object asked for row nodes, so it is set before the first reloadView.
  grid_->setTarget(selfAs<TestCadenceLogLayerBase>());
  grid_->setColumn(1);
  // Starts with no rows; showLog sets the real number.
  grid_->setCellNumber(0);
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  // The same width and height that gridCellAtIndex gives its rows; change them together or rows
  // will no longer fit their slots.
  grid_->setCellSize({screen.width - 2 * kMargin, kRowHeight});
  grid_->setCellPaddingSize({0, kRowGap});
  grid_->setViewPaddingRect({kMargin, kMargin, kMargin, kMargin});
  grid_->setSize({screen.width, height});
  grid_->setPosition(0, 0);
  addChild(grid_, 2);
  grid_->reloadView();
}

void TestCadenceLogLayerBase::showLog(std::vector<std::string> lines) {
  // An empty log becomes one placeholder line, so the grid has at least one row after this call.
  if (lines.empty()) lines.push_back(kNoLog);
  lines_ = std::move(lines);
  // Before init there is no grid to update, and the lines are only stored.
  if (!grid_) return;
  grid_->setCellNumber(static_cast<int>(lines_.size()));
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestCadenceLogLayerBase::gridCellAtIndex(GridViewLayer&, int index) {
  const eng::Size screen = screenSize();
  const float width = screen.width - 2 * kMargin;
  auto cell = eng::LayerColor::create({220, 220, 220, 255}, width, kRowHeight);
  cell->setName("logRow");
  // The grid counts rows from 1, the vector from 0. An index outside the lines gets a blank row
  // instead of a null node or a read past the end.
  if (index < 1 || static_cast<std::size_t>(index) > lines_.size()) return cell;
  auto label =
      eng::Label::createWithSystemFont(lines_[static_cast<std::size_t>(index - 1)], "Arial", kLogTextSize,
                                       {width - 20.0f, 0.0f}, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
  label->setTextColor({0, 0, 0, 255});
  label->setName("logText");
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(10.0f, kRowHeight / 2.0f);
  cell->addChild(label);
  return cell;
}

double TestCadenceLogLayerBase::numberOf(const std::string& text, double def) {
  const auto number = Value(text).toNumber();
  // Text that is not a number gives the default, and so do infinities and NaN, which would
  // otherwise spread through later arithmetic.
  return number && std::isfinite(*number) ? *number : def;
}

void TestCadenceLogLayerBase::pushPanel(const std::shared_ptr<eng::Node>& panel) {
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  // The panel is dropped silently when there is no controller, no alert layer or no panel.
  if (alerts && panel) alerts->pushAlertLayer(panel);
}

std::shared_ptr<RZButton> TestCadenceLogLayerBase::addButton(const std::string& title, float x, float y,
                                                             std::function<void()> clicked) {
  auto button = newButton(title, 32.0f);
  button->setName(title);
  // The button is a child of this layer, so a strong reference in its listener would form a cycle.
  // Locking it for the click also keeps the layer alive while the callback runs. A callback passed
  // in should not hold the layer strongly either.
  std::weak_ptr<TestCadenceLogLayerBase> weak = selfAs<TestCadenceLogLayerBase>();
  button->setClickedListener([weak, clicked = std::move(clicked)](RZButton&) {
    if (auto self = weak.lock()) clicked();
  });
  place(button, x, y, {0.5f, 0.5f}, 3);
  return button;
}

std::shared_ptr<RZButton> TestCadenceLogLayerBase::addEventRow(float y, const std::string& title,
                                                               std::function<void()> fire, std::function<void()> show,
                                                               std::function<void()> edit) {
  const float middle = screenSize().width / 2.0f;
  auto button = addButton(title, middle, y, std::move(fire));
  // An empty function means the button is left out. The side buttons sit 200 to the left and right
  // of the middle one, on the same line.
  if (show) addButton(kShowTitle, middle - 200.0f, y, std::move(show));
  if (edit) addButton(kEditTitle, middle + 200.0f, y, std::move(edit));
  return button;
}

void TestCadenceLogLayerBase::addEventButton(float y, const std::string& title, bool openers) {
  std::weak_ptr<TestCadenceLogLayerBase> weak = selfAs<TestCadenceLogLayerBase>();
  // Turns a member function into a callback that does nothing once the layer is gone, so the three
  // buttons need no lambda each.
  auto call = [weak](void (TestCadenceLogLayerBase::*method)()) {
    return [weak, method] {
      if (auto self = weak.lock()) ((*self).*method)();
    };
  };
  eventButton_ = addEventRow(y, title, call(&TestCadenceLogLayerBase::fire),
                             openers ? call(&TestCadenceLogLayerBase::showOnClicked) : std::function<void()>(),
                             openers ? call(&TestCadenceLogLayerBase::editOnClicked) : std::function<void()>());
  // Replaces the name addButton took from the title, so the button can be found whatever its title
  // is.
  eventButton_->setName("eventButton");
}

std::shared_ptr<TestInputNode> TestCadenceLogLayerBase::newKeptInput(const std::string& title, float width,
                                                                     const std::string& text) {
  auto input = newInput(title, width, text);
  // The prefixed title is the key getInput compares with, so the two must build it alike. Titles
  // should be unique within a panel, as the first match wins.
  input->setName("input_" + title);
  inputs_.push_back(input);
  return input;
}

std::shared_ptr<TestInputNode> TestCadenceLogLayerBase::getInput(const std::string& title) const {
  for (const auto& input : inputs_) {
    if (input->getName() == "input_" + title) return input;
  }
  return nullptr;
}

double TestCadenceLogLayerBase::inputNumber(const std::string& title, double def) const {
  auto input = getInput(title);
  // The default covers both cases: no input of that title, and an input whose text is not a finite
  // number.
  return input ? numberOf(input->getText(), def) : def;
}

const std::shared_ptr<TestPickerNode>& TestCadenceLogLayerBase::newGoodsPicker(const Value& rows) {
  TestPickerParams params;
  params.title = "商品";
  params.inputWidth = 70.0f;
  // Preselects the first row's id; the size check avoids indexing an empty list, which leaves the
  // text blank.
  params.defaultText = rows.size() > 0 ? rows[0]["id"].toString() : "";
  params.target = selfAs<TestCadenceLogLayerBase>();
  params.dataSource = rows;
  goodsPicker_ = TestPickerNode::create(std::move(params));
  goodsPicker_->setName("goodsPicker");
  // Refers to the member itself, so a later call replaces the picker that an earlier result refers
  // to.
  return goodsPicker_;
}

}  // namespace mj
