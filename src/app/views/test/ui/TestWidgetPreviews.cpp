/*
 * Builds five test panels that show shared UI widgets with fixed or typed sample data. In the
 * curve panel a drag moves one of four squares, and the release reads all four positions to
 * rebuild the text and restart the moving dots. The two panels with grids hand themselves to
 * GridViewLayer as target, set up count, sizes and fill order, and reload last; the grid then asks
 * gridCellAtIndex for cells by an index that starts at 1. The gold panel reads its inputs at the
 * click, and the image panel loads one address twice.
 */
#include "app/views/test/ui/TestWidgetPreviews.h"

#include <cstdio>

#include "app/UpdateAgentFix.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/fromExcel/ButtonTables.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/Effects.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

// Solid blue, used both for the corner marks on the squares and for the dots that run the curve.
constexpr eng::Color4B kDotColour{0, 0, 255, 255};

std::shared_ptr<eng::LayerColor> dot() {
  return eng::LayerColor::create(kDotColour, TestBezierLayer::kDot, TestBezierLayer::kDot);
}

}  // namespace

// ---- curve editor

std::string TestBezierLayer::describe(eng::Vec2 start, eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 end) {
  // Offsets are taken from the start, and ratios divide them by the start-to-end distance of the
  // same axis. With the layout of init, dx is -400 and dy is 400, so control point 1 has offset
  // (-400, 0) and ratio (1, 0). A zero offset over a negative distance prints as -0.00.
  const double dx = static_cast<double>(end.x) - start.x;
  const double dy = static_cast<double>(end.y) - start.y;
  const double ox[4] = {0.0, static_cast<double>(p1.x) - start.x, static_cast<double>(p2.x) - start.x, dx};
  const double oy[4] = {0.0, static_cast<double>(p1.y) - start.y, static_cast<double>(p2.y) - start.y, dy};
  // snprintf cuts the text at the buffer's end rather than writing past it, so longer wording
  // needs a larger buffer.
  char text[512];
  std::snprintf(text, sizeof text,
                "起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。\n"
                "相对距离：start:(%.1f, %.1f); p1:(%.1f, %.1f); p2:(%.1f, %.1f); end:(%.1f, %.1f)\n"
                "相对比例：start:(%.2f, %.2f); p1:(%.2f, %.2f); p2:(%.2f, %.2f); end:(%.2f, %.2f)",
                ox[0], oy[0], ox[1], oy[1], ox[2], oy[2], ox[3], oy[3], ox[0] / dx, oy[0] / dy, ox[1] / dx, oy[1] / dy,
                ox[2] / dx, oy[2] / dy, ox[3] / dx, oy[3] / dy);
  return text;
}

void TestBezierLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  const eng::Vec2 centre{screen.width / 2.0f, screen.height / 2.0f};
  struct Look {
    Square square;
    eng::Color4B colour;
    const char* label;
    eng::Vec2 offset;
    const char* name;
  };
  // Offsets are from the screen's centre. Each entry carries its own Square value, so the order
  // here is free of the enum's order.
  const Look looks[] = {
      {kStart, {0, 0, 0, 120}, "", {200.0f, -200.0f}, "bezierStart"},
      {kEnd, {0, 0, 0, 120}, "", {-200.0f, 200.0f}, "bezierEnd"},
      {kControl1, {255, 0, 0, 255}, "1", {-200.0f, -200.0f}, "bezierControl1"},
      {kControl2, {0, 160, 0, 255}, "2", {200.0f, 200.0f}, "bezierControl2"},
  };
  for (const Look& look : looks) {
    auto square = eng::LayerColor::create(look.colour, kSquare, kSquare);
    square->setName(look.name);
    square->setPosition(centre.x + look.offset.x, centre.y + look.offset.y);
    if (*look.label) {
      auto label = newLabel(look.label, 24.0f, kTestWhite);
      label->setAnchorPoint({0.5f, 0.5f});
      label->setPosition(kSquare / 2.0f, kSquare / 2.0f);
      square->addChild(label, 1);
    }
    // The small mark sits on the square's lower left corner because getPosition returns that
    // corner, and updateCurve takes it as the curve's point. The curve therefore runs through the
    // marks, not through the middles of the squares.
    auto corner = dot();
    corner->setPosition(0.0f, 0.0f);
    square->addChild(corner, 2);
    addChild(square, 3);
    // Stored by enum value, since touchBegan and updateCurve look squares up that way.
    squares_[look.square] = square;
  }
  // Runners are drawn above the squares (4 over 3) and below the text (5). They get no position
  // here; updateCurve puts them on the start.
  for (int i = 1; i <= kRunners; ++i) {
    auto runner = dot();
    runner->setName("runner" + std::to_string(i));
    addChild(runner, 4);
    runners_.push_back(std::move(runner));
  }
  label_ = newLabel("", 24.0f, kTestBlack);
  label_->setName("bezierText");
  label_->setAnchorPoint({0.5f, 0.0f});
  label_->setPosition(screen.width / 2.0f, 45.0f);
  addChild(label_, 5);
  // A light ground below the title line: the translucent black squares and the black text read
  // on it, not on the dark backdrop.
  auto ground = eng::LayerColor::create({230, 230, 230, 255}, screen.width, screen.height - kTitleBand);
  ground->setName("bezierGround");
  addChild(ground, 2);

  // The listener is kept by this node itself, so a strong pointer in it would be a cycle that
  // keeps the panel alive. A weak one lets the panel go, and a late event then returns false.
  std::weak_ptr<TestBezierLayer> weak = weakSelfAs<TestBezierLayer>();
  addNodeEventListener(
      *this, NODE_TOUCH_EVENT,
      [weak](const NodeTouchEvent& event) {
        auto self = weak.lock();
        if (!self) return false;
        const eng::Vec2 point{event.x, event.y};
        // Only a touch that starts on a square is accepted; the result of touchBegan is passed on
        // as the answer to the event.
        if (event.name == "began") return self->touchBegan(point);
        if (event.name == "moved") self->touchMoved(point);
        // A cancelled touch ends the drag like a normal release: the square stays where it was
        // moved to and the curve follows it.
        if (event.name == "ended" || event.name == "cancelled") self->touchEnded();
        return true;
      },
      true);
  // Has to come last, as it uses the four squares, the label and the runners made above.
  updateCurve();
}

bool TestBezierLayer::touchBegan(eng::Vec2 point) {
  // Goes through the squares in the reverse of the order init adds them, and the first hit wins,
  // so where control point 2 overlaps another square it is the one picked up. The edges count as
  // inside.
  for (const Square s : {kControl2, kControl1, kEnd, kStart}) {
    const auto& square = squares_[s];
    const eng::Vec2 at = square->getPosition();
    if (point.x >= at.x && point.x <= at.x + kSquare && point.y >= at.y && point.y <= at.y + kSquare) {
      dragged_ = s;
      lastTouch_ = point;
      return true;
    }
  }
  return false;
}

void TestBezierLayer::touchMoved(eng::Vec2 point) {
  // Moves without a picked square change nothing, so lastTouch_ is only read after touchBegan has
  // set it.
  if (!dragged_) return;
  const auto& square = squares_[*dragged_];
  const eng::Vec2 at = square->getPosition();
  // Moves by the finger's step since the last event, so the square keeps its place under the
  // finger instead of jumping to it. A square at (100, 100) gripped at (110, 120) goes to (105,
  // 98) when the touch moves to (115, 118).
  square->setPosition(at.x + point.x - lastTouch_.x, at.y + point.y - lastTouch_.y);
  lastTouch_ = point;
}

void TestBezierLayer::touchEnded() {
  // The curve and the text are brought up to date only here, not during the drag; until the
  // release the runners keep to the old points.
  dragged_.reset();
  updateCurve();
}

void TestBezierLayer::updateCurve() {
  const eng::Vec2 s = squares_[kStart]->getPosition();
  const eng::Vec2 p1 = squares_[kControl1]->getPosition();
  const eng::Vec2 p2 = squares_[kControl2]->getPosition();
  const eng::Vec2 e = squares_[kEnd]->getPosition();
  label_->setString(describe(s, p1, p2, e));
  for (std::size_t i = 0; i < runners_.size(); ++i) {
    auto& runner = runners_[i];
    // The old action repeats forever and holds the old points by value, so it must be stopped
    // before a new one starts, or both would move the same dot.
    runner->stopAllActions();
    runner->setPosition(s);
    // The step is 2.0 / 20 = 0.1 s, so the first runner waits 0.1 s and the last 2.0 s. The wait
    // is part of the repeated sequence: one round takes 2.1 s for the first runner and 4.0 s for
    // the last.
    const double wait = static_cast<double>(i + 1) * (kRunSeconds / kRunners);
    // Place brings the runner back to the start for each round, since BezierTo begins wherever the
    // node stands and ends at the end point.
    runner->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::Place::create(s), eng::DelayTime::create(wait), eng::BezierTo::create(kRunSeconds, {p1, p2, e})})));
  }
}

// ---- button styles

std::string TestButtonLayer::columnTitle(int column, std::int64_t styleId) {
  // Column 1 shows the style's id as the title; column 2 puts one space between the two characters
  // and column 5 puts four.
  if (column <= 1) return std::to_string(styleId);
  return "购" + std::string(static_cast<std::size_t>(column - 1), ' ') + "买";
}

std::string TestButtonLayer::columnDescription(int column) {
  // Must count spaces the same way as columnTitle, as it describes that title below the button.
  if (column <= 1) return "id";
  return std::to_string(column - 1) + "个空格";
}

void TestButtonLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto count = static_cast<int>(ButtonHelper::styles().styles().size());
  grid_ = GridViewLayer::create();
  grid_->setName("buttonGrid");
  grid_->setTarget(selfAs<TestButtonLayer>());
  grid_->setColumn(kColumns);
  // One row for each style and one column for each title variant.
  grid_->setCellNumber(kColumns * count);
  grid_->setIsFillTopDown(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize({screen.width / kColumns - 4.0f, kCellHeight});
  grid_->setCellPaddingSize({2.0f, 2.0f});
  grid_->setViewPaddingRect({2.0f, 2.0f, 2.0f, 2.0f});
  grid_->setSize({screen.width, screen.height - kTitleBand});
  grid_->setPosition(0.0f, 0.0f);
  addChild(grid_, 1);
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestButtonLayer::gridCellAtIndex(GridViewLayer&, int index) {
  const auto& styles = ButtonHelper::styles().styles();
  // The index starts at 1 and runs along the rows: index 7 gives (7 - 1) / 5 = 1, the second
  // style, and 6 % 5 + 1 = 2, the second column.
  const std::size_t style = static_cast<std::size_t>((index - 1) / kColumns);
  const int column = (index - 1) % kColumns + 1;
  // Has to agree with the cell size that init gives the grid.
  const eng::Size size{screenSize().width / kColumns - 4.0f, kCellHeight};
  auto cell = eng::LayerColor::create({151, 151, 151, 255}, size.width, size.height);
  cell->setName("buttonCell" + std::to_string(index));
  // An index past the table, or a style that yields no button, still returns the grey cell, so the
  // grid gets a node in both cases.
  if (style >= styles.size()) return cell;
  auto button = ButtonHelper::createButtonWithConfig(styles[style], ButtonTitle(columnTitle(column, styles[style].id)),
                                                     std::nullopt, false);
  if (!button) return cell;
  button->setName("styleButton");
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(size.width / 2.0f, size.height / 2.0f + 10.0f);
  cell->addChild(button, 1);
  // Read from the finished button, so it shows the size that style and title led to; the casts
  // below drop fractions, 87.6 becoming 87.
  const eng::Size built = button->getContentSize();
  char text[128];
  std::snprintf(text, sizeof text, "%s。宽%d, 高%d", columnDescription(column).c_str(), static_cast<int>(built.width),
                static_cast<int>(built.height));
  auto label = newLabel(text, 18.0f, kTestBlack);
  label->setName("styleSize");
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(size.width / 2.0f, 12.0f);
  cell->addChild(label, 2);
  return cell;
}

// ---- gold rain

void TestGoldDropAnimateNode::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  struct Row {
    const char* title;
    const char* text;
    const char* unit;
  };
  const Row rows[] = {{"掉落金币数量:", "50", "个"},
                      {"掉落最短时间:", "1.5", "秒"},
                      {"掉落最长时间:", "2.5", "秒"},
                      {"反弹衰减率:", "0.2", ""}};
  constexpr float kBoxLeft = 360.0f;
  float y = screen.height - kTitleBand - 60.0f;
  for (std::size_t i = 0; i < 4; ++i) {
    auto title = newLabel(rows[i].title, 32.0f, kTestWhite);
    title->setAnchorPoint({1.0f, 0.5f});
    title->setPosition(kBoxLeft - 10.0f, y);
    addChild(title, 1);
    inputs_[i] =
        place(newInput("", 100.0f, rows[i].text), kBoxLeft - 10.0f, y - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});
    inputs_[i]->setName("goldInput" + std::to_string(i + 1));
    if (*rows[i].unit) place(newLabel(rows[i].unit, 32.0f, kTestWhite), kBoxLeft + 110.0f, y);
    y -= 70.0f;
  }
  // After the loop y is already one step below the last row, which is where the button goes.
  auto play = place(newButton("播  放", 32.0f), kBoxLeft, y);
  play->setName("goldPlay");
  std::weak_ptr<TestGoldDropAnimateNode> weak = weakSelfAs<TestGoldDropAnimateNode>();
  play->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->playOnClicked();
  });
}

std::shared_ptr<eng::Node> TestGoldDropAnimateNode::playOnClicked() {
  double values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto number = Value(inputs_[i]->getText()).toNumber();
    // A text that is no number plays nothing: the animation needs every value.
    if (!number) return nullptr;
    values[i] = *number;
  }
  GoldDropParams params;
  // The count is cut to a whole number, 50.9 giving 50, while times and decay keep their
  // fractions.
  params.count = static_cast<int>(values[0]);
  params.minTotalTime = values[1];
  params.maxTotalTime = values[2];
  params.shuaijian = values[3];
  // The rain takes itself off the panel through this callback. Each click adds a new rain and does
  // not touch those still there.
  params.callback = [](eng::Node& rain) { rain.removeFromParent(); };
  auto rain = GoldDropAnimateNode::create(std::move(params));
  rain->setName("goldRain");
  rain->setPosition(0.0f, 0.0f);
  addChild(rain, 50);
  return rain;
}

// ---- grids

void TestGridLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestGridLayer>();
  struct Grid {
    bool columns;
    eng::Size view;
    float centreX;
  };
  // The fixed side is sized for three cells: 314 is 3 * 88 + 50 and 182 is 3 * 44 + 50, the 50
  // being left for gaps and borders. The other side depends on the screen.
  const Grid grids[] = {{true, {314.0f, screen.height * 0.8f}, screen.width / 4.0f},
                        {false, {screen.width * 0.4f, 182.0f}, screen.width * 3.0f / 4.0f}};
  for (const Grid& g : grids) {
    auto ground = eng::LayerColor::create({100, 100, 100, 200}, g.view.width, g.view.height);
    ground->setPosition(g.centreX - g.view.width / 2.0f, (screen.height - g.view.height) / 2.0f);
    addChild(ground, 1);
    auto grid = GridViewLayer::create();
    grid->setName(g.columns ? "columnsGrid" : "rowsGrid");
    // Both grids share this target, and gridCellAtIndex builds the same kind of cell for either.
    grid->setTarget(self);
    if (g.columns) {
      grid->setColumn(3);
      grid->setAutoEnableScroll(true);
    } else {
      grid->setRow(3);
      grid->setAutoEnableScroll(false);
    }
    grid->setCellNumber(kCells);
    grid->setCellSize({88.0f, 44.0f});
    grid->setCellPaddingSize({10.0f, 10.0f});
    grid->setViewPaddingRect({10.0f, 10.0f, 10.0f, 10.0f});
    grid->setIsFillTopDown(true);
    grid->setIsFillLeftRight(true);
    grid->setOnceUpdateCellCount(-1);
    grid->setSize(g.view);
    grid->setPosition(g.centreX - g.view.width / 2.0f, (screen.height - g.view.height) / 2.0f);
    addChild(grid, 2);
    // The reload takes the index it scrolls to as its argument (a value set before is replaced).
    grid->reloadView(kDefaultScrollIndex, false);
    (g.columns ? columns_ : rows_) = grid;
  }
}

std::shared_ptr<eng::Node> TestGridLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // Colours come from the shared generator, so building cells advances it, and a cell built again
  // gets another colour. No channel is asked to be 0.
  RandomEngine& rng = globalRandom();
  const auto channel = [&rng] { return static_cast<std::uint8_t>(excel::uniformInt(1, 255, rng)); };
  const eng::Color4B colour{channel(), channel(), channel(), 255};
  auto ground = eng::LayerColor::create(colour, 88.0f, 44.0f);
  auto number = newLabel(std::to_string(index), 24.0f, kTestWhite);
  number->setAnchorPoint({0.5f, 0.5f});
  number->setPosition(44.0f, 22.0f);
  ground->addChild(number, 1);
  auto button = RZButton::createWithNode({88.0f, 44.0f}, ground, nullptr, nullptr, nullptr, nullptr, false);
  button->setOnScale(1.06f);
  button->setName("gridCell" + std::to_string(index));
  return button;
}

// ---- network images

std::string TestNetImageLayer::pictureUrl() { return iconImageUrl(serverEndpoints(), kPictureName); }

void TestNetImageLayer::init() {
  TestLayerBase::init();
  const std::string url = pictureUrl();
  // Both images use the same address and differ only in the placeholder, so they can be compared
  // side by side.
  const std::pair<eng::Vec2, const char*> places[] = {{{300.0f, 100.0f}, kPlaceholder}, {{500.0f, 100.0f}, ""}};
  for (std::size_t i = 0; i < 2; ++i) {
    images_[i] = NetImage::create(url, places[i].second);
    images_[i]->setName("netImage" + std::to_string(i + 1));
    images_[i]->setContentSize({100.0f, 100.0f});
    images_[i]->setPosition(places[i].first);
    addChild(images_[i], 2);
  }
}

}  // namespace mj
