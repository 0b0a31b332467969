/*
 * Holds three debug panels. The item browser keeps a 1-based position that the buttons, the timer
 * and the picker change; all of them end in reloadData, which maps the position to a table row,
 * updates the five widgets and rebuilds the two detail layers. The expired-items panel passes a
 * fixed list to the alert layer. The shake panel widens a running range with each reading while it
 * listens, and stops at the first axis that has swung far enough in both directions.
 */
#include "app/views/test/bag/TestBagPanels.h"

#include <cmath>
#include <random>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/item/ItemManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/bag/BagItemListView.h"
#include "app/views/test/TestItemTable.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

constexpr const char* kBagSheet = "texture/bag.plist";
constexpr float kStripHeight = 130.0f;
constexpr float kLowerHeight = 420.0f;

// Gives each listed action its own name for the log; actions without a case share the general
// name.
const char* actionName(ItemDetailAction action) {
  switch (action) {
    case ItemDetailAction::kSale: return "itemDetailDidClickedSale";
    case ItemDetailAction::kMerge: return "itemDetailDidClickedMerge";
    case ItemDetailAction::kInstall: return "itemDetailDidClickedInstall";
    case ItemDetailAction::kUninstall: return "itemDetailDidClickedUninstall";
    case ItemDetailAction::kUse: return "itemDetailDidClickedUse";
    case ItemDetailAction::kBatchUse: return "itemDetailDidClickedBatchUse";
    case ItemDetailAction::kExchangeHuafei: return "itemDetailDidClickedExchangeHuafei";
    case ItemDetailAction::kExchangeReal: return "itemDetailDidClickedExchangeReal";
    case ItemDetailAction::kCoupon: return "itemDetailDidClickedCoupon";
    default: return "itemDetailDidClicked";
  }
}

}  // namespace

// ---- the item browser

std::size_t TestItemLayer::rowIndexOf(std::int64_t position, std::size_t rows) {
  // An empty table would make the remainders below divide by zero. Callers still have to check for
  // emptiness, since index 0 is not a row then.
  if (rows == 0) return 0;
  const auto n = static_cast<std::int64_t>(rows);
  // Adding a multiple of the row count leaves the remainder unchanged, so it only lifts the
  // position above zero. With 5 rows, position 0 becomes 500000, and 499999 % 5 is 4, the last
  // row; position 6 gives 5 % 5, the first row again.
  if (position < 1) position += 100000 * n;
  // In C++ a remainder takes the sign of its left operand, so n is added and the remainder taken
  // again to keep the index from 0 to n - 1 even for positions too low for the shift above.
  return static_cast<std::size_t>((((position - 1) % n) + n) % n);
}

void TestItemLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  // Done before the widgets are created, and skipped when there is no current controller.
  if (auto controller = ControllerBase::current()) controller->addPlist(kBagSheet);
  for (const ItemDataPtr& item : itemTableRows())
    rows_.push(Value::map({{"id", item->getId()}, {"name", item->getName()}}));
  const eng::Size screen = screenSize();
  const float top = screen.height - kTitleBand;
  auto strip = eng::LayerColor::create({120, 120, 120, 255}, screen.width, kStripHeight);
  strip->setPosition(0.0f, top - kStripHeight);
  addChild(strip, 0);
  const float midY = top - kStripHeight / 2.0f;
  itemNode_ = ItemNode::create(true);
  middleNode_ = ItemMiddleNode::create();
  smallNode_ = ItemSmallNode::create();
  BagItemCellParams cellParams;
  cellParams.size = {100.0f, 100.0f};
  bagCell_ = BagItemCell::create(cellParams);
  signNode_ = SignItemNode::create(true);
  const std::shared_ptr<eng::Node> widgets[] = {itemNode_, middleNode_, smallNode_, bagCell_, signNode_};
  // Centres run 70, 175, 280, 385 and 490, which leaves the space from 600 on for the buttons.
  float x = 70.0f;
  for (const auto& w : widgets) {
    place(w, x, midY, {0.5f, 0.5f}, 2);
    x += 105.0f;
  }
  const auto self = selfAs<TestItemLayer>();
  struct Step {
    const char* title;
    void (TestItemLayer::*handler)();
  };
  const Step steps[] = {{"自动", &TestItemLayer::autoOnClicked},
                        {"停止", &TestItemLayer::stopOnClicked},
                        {"上一个", &TestItemLayer::previousOnClicked},
                        {"下一个", &TestItemLayer::nextOnClicked}};
  float bx = 600.0f;
  for (const Step& s : steps) {
    auto button = place(newButton(s.title, 32.0f, kTestWhite), bx, midY + 32.0f, {0.0f, 0.5f}, 2);
    button->setName(s.title);
    onClick(*button, self, s.handler);
    // Advances by the real width of the button, so titles of different lengths keep a gap of 24.
    bx += button->getContentSize().width + 24.0f;
  }
  TestPickerParams params;
  params.title = "选择物品";
  params.inputWidth = 100.0f;
  params.defaultText = "101";
  // The picker reports a chosen row to this layer, which arrives in itemPickerDidChangeValue.
  params.target = self;
  params.dataSource = rows_;
  picker_ = TestPickerNode::create(std::move(params));
  picker_->setName("itemPicker");
  place(picker_, 575.0f, midY - 60.0f, {0.0f, 0.0f}, 2);
  count_ = place(newInput("物品数量", 150.0f, "10000"), 870.0f, midY - 60.0f, {0.0f, 0.0f}, 2);
  count_->setName("itemCount");

  // Needed before the first reloadData, which reads this strip's position to place the two detail
  // layers.
  lower_ = eng::LayerColor::create({150, 150, 150, 255}, screen.width, kLowerHeight);
  lower_->setName("detailStrip");
  lower_->setPosition(0.0f, top - kStripHeight - 10.0f - kLowerHeight);
  addChild(lower_, 0);
  // Comes last because it writes to the widgets and the picker and reads the count input, all
  // created above.
  reloadData();
}

void TestItemLayer::reloadData() {
  if (rows_.empty()) return;
  const Value& row = rows_[rowIndexOf(position_, rows_.size())];
  // Text that is not a number selects the random count; a typed 0 is a number and is kept. A
  // fraction loses its decimals in the cast.
  const auto typed = Value(count_->getText()).toNumber();
  const std::int64_t count = typed ? static_cast<std::int64_t>(*typed)
                                   : std::uniform_int_distribution<std::int64_t>(1, 999999)(globalRandom());
  // Nothing is redrawn while the item stays the same, so a newly typed count takes effect only on
  // moving to a different item.
  if (shown_.isMap() && shown_["id"] == row["id"]) return;
  shown_ = Value::map({{"id", row["id"]}, {"count", count}});
  picker_->setText(row["id"]);
  const ItemRecord record{row["id"].asInt(0), count};
  itemNode_->resetData(record);
  middleNode_->resetData(record);
  smallNode_->resetData(record);
  signNode_->resetData(record);
  // The bag widgets take a fuller entry than the others: it also has a bid and an end time, set
  // ahead of the current time so that the item has not already ended.
  const Value entry =
      Value::map({{"bid", 1}, {"id", row["id"]}, {"count", count}, {"endTime", RZTime::GetCurrentTime() + 100}});
  bagCell_->resetData(BagItemData::create(entry));

  // The two layers are built anew for each item, so the previous pair must leave the tree first or
  // they would pile up on top of each other.
  if (detail_) detail_->removeFromParent();
  if (card_) card_->removeFromParent();
  const auto self = selfAs<TestItemLayer>();
  detail_ = ItemDetailLayer::create(Value::map({{"data", entry}}));
  detail_->setName("itemDetail");
  detail_->setTarget(self);
  addChild(detail_, 3);
  card_ = SignCellInfoLayer::create(Value::map({{"data", shown_}}));
  card_->setName("itemCard");
  card_->setTarget(self);
  addChild(card_, 3);
  // Side by side in the lower strip, 16 points apart: each goes beside a 20-point rectangle on the
  // side with more room, the detail's nudged left of the middle and the card's right of it.
  const eng::Size screen = screenSize();
  const float bottom = lower_->getPositionY() + 10.0f;
  // On a screen 1280 wide the detail's rectangle spans 632 to 652, leaving 632 on the left and 628
  // on the right, so it opens left. The card's spans 628 to 648 and opens right.
  detail_->setItemCellRect({screen.width / 2.0f - 8.0f, bottom, 20.0f, 1.0f});
  card_->setItemCellRect({screen.width / 2.0f - 12.0f, bottom, 20.0f, 1.0f});
}

void TestItemLayer::stepAndShow(int by) {
  // The position is not clamped; it may go below 1 or past the last row, and rowIndexOf wraps it
  // when it is used.
  position_ += by;
  reloadData();
}

void TestItemLayer::previousOnClicked() { stepAndShow(-1); }

void TestItemLayer::nextOnClicked() { stepAndShow(1); }

void TestItemLayer::scheduleAuto() {
  // The callback holds the layer weakly, because the layer runs the action and a strong reference
  // would make the two keep each other alive.
  std::weak_ptr<TestItemLayer> weak = selfAs<TestItemLayer>();
  auto action = performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        // Each run is a single delayed step that schedules the next one, so returning here without
        // doing so ends the chain.
        if (!self || !self->auto_) return;
        self->stepAndShow(1);
        self->scheduleAuto();
      },
      kAutoSeconds);
  // The tag is what lets the start and stop buttons find and cancel the pending step.
  if (action) action->setTag(kAutoTag);
}

void TestItemLayer::autoOnClicked() {
  auto_ = true;
  // Cancels a step already waiting, so pressing the button twice does not leave two chains running
  // at double speed. The first step is then taken at once, and the next after kAutoSeconds.
  stopActionByTag(kAutoTag);
  stepAndShow(1);
  scheduleAuto();
}

void TestItemLayer::stopOnClicked() {
  // Clearing the flag stops the chain from renewing itself, and removing the action cancels the
  // step already waiting.
  auto_ = false;
  stopActionByTag(kAutoTag);
}

void TestItemLayer::itemPickerDidChangeValue(TestPickerNode&, const Value& row) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i]["id"] == TestPickerNode::getDataId(row)) {
      // Positions count from 1 while the index counts from 0. An id not found leaves the position
      // as it was, and reloadData then finds the same item and changes nothing.
      position_ = static_cast<std::int64_t>(i) + 1;
      break;
    }
  }
  reloadData();
}

void TestItemLayer::itemDetailDidClicked(ItemDetailLayer&, ItemDetailAction action) {
  // The actions are only logged, so pressing them here does nothing to the item.
  print_app(std::string("root:") + actionName(action));
}

void TestItemLayer::itemDetailDidClickedClose(ItemDetailLayer&) { print_app("root:itemDetailDidClickedClose"); }

void TestItemLayer::itemDetailDidClickedClose(SignCellInfoLayer&) { print_app("root:itemDetailDidClickedClose"); }

// ---- expired items

Value TestItemTimeOverLayer::expiredItems() {
  // Seven entries in all, one of the first id and six of the second, so the dialog is shown with
  // repeated items as well as different ones.
  Value items = Value::list({Value::map({{"id", 7401}, {"count", 0}})});
  for (int i = 0; i < 6; ++i) items.push(Value::map({{"id", 3003}, {"count", 0}}));
  return Value::map({{"items", items}});
}

void TestItemTimeOverLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  auto button = place(newButton("物品过期弹框", 32.0f), screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f});
  onClick(*button, selfAs<TestItemTimeOverLayer>(), &TestItemTimeOverLayer::showOnClicked);
}

void TestItemTimeOverLayer::showOnClicked() {
  auto controller = ControllerBase::current();
  // Without a controller or its alert layer there is nowhere to show the dialog, and the click
  // does nothing.
  if (controller && controller->getAlertRootLayer()) controller->getAlertRootLayer()->showItemTimeOver(expiredItems());
}

// ---- the shake test

bool TestAccelerometerLayer::hasSensor() {
  const std::string_view platform = gAppMiddleMgr().platformName();
  return platform == "android" || platform == "ios";
}

void TestAccelerometerLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const float cx = screen.width / 2.0f;
  const float cy = screen.height / 2.0f;
  range_ = place(newLabel("", 28.0f, kTestWhite), cx, cy + 60.0f, {0.5f, 0.5f});
  range_->setName("accelRange");
  sample_ = place(newLabel("", 28.0f, kTestWhite), cx, cy, {0.5f, 0.5f});
  sample_->setName("accelSample");
  condition_ = place(newLabel("", 24.0f, {255, 255, 0}), cx, cy - 60.0f, {0.5f, 0.5f});
  condition_->setName("accelCondition");
  if (!hasSensor()) {
    place(newLabel(kNoSensor, 28.0f, {255, 120, 120}), cx, cy + 160.0f, {0.5f, 0.5f})->setName("accelNoSensor");
  }
}

void TestAccelerometerLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // Readings arrive through onAcceleration from the engine's accelerometer input, which the
  // desktop engine does not have (the panel says so).
  listening_ = true;
}

void TestAccelerometerLayer::onExitTransitionStart() {
  listening_ = false;
  TestLayerBase::onExitTransitionStart();
}

void TestAccelerometerLayer::onAcceleration(double x, double y, double z, double) {
  // Readings are dropped before the panel has fully entered, once it starts to leave, and after
  // the condition has been met.
  if (!listening_) return;
  const std::array<double, 3> reading{x, y, z};
  for (int i = 0; i < 3; ++i) {
    // Both ends start at 0, so the range always includes 0: a first reading of 5 gives a range
    // from 0 to 5.
    min_[i] = std::min(min_[i], reading[i]);
    max_[i] = std::max(max_[i], reading[i]);
  }
  // Truncates towards zero for display only. A minimum of -3.7 is shown as -3 although it does
  // pass the test below, which uses the full value.
  const auto whole = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
  sample_->setString("x=" + whole(x) + ", y=" + whole(y) + ", z=" + whole(z));
  range_->setString("minX=" + whole(min_[0]) + ", minY=" + whole(min_[1]) + ", minZ=" + whole(min_[2]) +
                    ", maxX=" + whole(max_[0]) + ", maxY=" + whole(max_[1]) + ", maxZ=" + whole(max_[2]));
  for (int i = 0; i < 3; ++i) {
    // Both limits must be reached on the same axis, though not in the same reading: x at -4 and
    // later at 3 passes, x at -4 with y at 5 does not. The lower limit is strict and the upper one
    // is not, so exactly -3 is too little and exactly 3 is enough.
    if (min_[i] < -3 && max_[i] >= 3) {
      condition_->setString(kCondition);
      // Freezes the labels on the reading that met the condition, which was written to them before
      // this check.
      listening_ = false;
      return;
    }
  }
}

// These getters read the labels themselves, so they may be called only after init has created
// them.
std::string TestAccelerometerLayer::sampleText() const { return sample_->getString(); }
std::string TestAccelerometerLayer::rangeText() const { return range_->getString(); }
std::string TestAccelerometerLayer::conditionText() const { return condition_->getString(); }

}  // namespace mj
