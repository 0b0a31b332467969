/*
 * Builds four preview panels that put dialogs, a region picker, toasts and a relief offer on
 * screen without the game events that normally raise them. The alert browser is the largest: it
 * keeps a list of rows and a signed index, and the toolbar buttons, the picker and the timer all
 * change the index and then redraw through showRow. The other panels put their content up in init
 * and pass taps to the controller or the managers. The debug toast switch lives in the key-value
 * store, so it is read from there each time it is needed and not cached in the panel.
 */
#include "app/views/test/ui/TestDialogPreviews.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/alert/AlertManager.h"
#include "app/models/marquee/MarqueeManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/views/public/relief/ReliefAlertLayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

constexpr float kToolTextSize = 32.0f;

// The position 1..count of a signed index, wrapping both ways.
std::size_t wrapped(std::int64_t index, std::size_t count) {
  // The count is made signed first, because an unsigned operand would turn a negative index into a
  // huge number. The count must not be zero.
  const auto n = static_cast<std::int64_t>(count);
  // The result is zero-based, ready for subscripting. C++ keeps the sign of the dividend in %, so
  // n is added and the remainder taken again: with 5 rows, index 0 gives -1, then 4, the last row,
  // while index 6 gives 0, the first.
  return static_cast<std::size_t>(((index - 1) % n + n) % n);
}

}  // namespace

// ---- alert browser

Value TestAlertLayer::alertRows() {
  Value rows = Value::list();
  AlertManager& alerts = gMgr().getAlertManager();
  for (const Value& row : excel::table(excel::AlertTable::kModule).items()) {
    const auto id = row["id"].toNumber();
    // Rows without a numeric id are skipped, as are ids for which the manager returns nothing, so
    // the list can be shorter than the table and a position in it is not an id.
    if (!id) continue;
    if (auto current = alerts.getAlertData(static_cast<std::int64_t>(*id))) rows.push(std::move(*current));
  }
  return rows;
}

void TestAlertLayer::init() {
  TestLayerBase::init();
  if (auto controller = ControllerBase::current()) controller->addPlist(kSheet);
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestAlertLayer>();
  rows_ = alertRows();

  toolbar_ = eng::LayerColor::create({128, 128, 128, 255}, screen.width, kToolbarHeight);
  toolbar_->setName("alertToolbar");
  // The toolbar's top edge meets the bottom of the title band.
  toolbar_->setPosition(0.0f, screen.height - kTitleBand - kToolbarHeight);
  addChild(toolbar_, 10);
  struct Action {
    const char* title;
    void (TestAlertLayer::*handler)();
  };
  const Action actions[] = {{"自动", &TestAlertLayer::autoOnClicked},
                            {"停止", &TestAlertLayer::stopOnClicked},
                            {"上一个", &TestAlertLayer::previousOnClicked},
                            {"下一个", &TestAlertLayer::nextOnClicked}};
  float x = 40.0f;
  const float y = kToolbarHeight / 2.0f;
  for (const Action& a : actions) {
    auto button = newButton(a.title, kToolTextSize);
    button->setName(a.title);
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(x, y);
    toolbar_->addChild(button, 1);
    onClick(*button, self, a.handler);
    // The next button starts 50 units after this one's right edge, so titles of any length fit;
    // the picker later starts from the x left here.
    x += button->getContentSize().width + 50.0f;
  }
  TestPickerParams params;
  params.title = "选择弹框";
  params.inputWidth = 100.0f;
  params.defaultText = "1";
  params.target = self;
  params.dataSource = rows_;
  picker_ = TestPickerNode::create(std::move(params));
  picker_->setName("alertPicker");
  picker_->setPosition(x + 40.0f, (kToolbarHeight - TestInputNode::kHeight) / 2.0f - 6.0f);
  toolbar_->addChild(picker_, 1);
  // This has to come last: showRow writes the shown id into the picker, which must exist by then.
  showRow();
}

Value TestAlertLayer::shownRow() const {
  // An absent value stands for an empty list. It keeps the zero count away from the modulo in
  // wrapped, and showRow returns on it before touching the picker or the preview.
  if (rows_.empty()) return Value();
  return rows_[wrapped(index_, rows_.size())];
}

void TestAlertLayer::showRow() {
  const Value row = shownRow();
  if (row.isAbsent()) return;
  // Stepping by button or timer also changes the row, so the picker is brought into line with it
  // here.
  picker_->resetData(TestPickerNode::getDataId(row));
  if (preview_) preview_->removeFromParent();
  preview_.reset();
  print_app("TestAlertLayer: " + row.toJson());
  AlertData data = AlertData::fromRow(row);
  preview_ = NormalAlertLayer::create(std::move(data));
  preview_->setName("alertPreview");
  addChild(preview_, 4);
  preview_->setTarget(selfAs<TestAlertLayer>());
  // Shown at once: the browser is for reading the dialogs, not their entrance.
  if (const auto& root = preview_->getRootNode()) {
    // The actions are stopped before the scale is set, since one still running could overwrite the
    // final value on a later frame.
    root->stopAllActions();
    root->setScale(1.0f);
    root->setVisible(true);
  }
  for (const auto& child : preview_->getChildren()) {
    // The dimmer is found by its type among the dialog's children; its fade is stopped and it is
    // shown with zero duration.
    if (auto dimmer = std::dynamic_pointer_cast<BlockLayer>(child)) {
      if (const auto& colour = dimmer->getColorLayer()) colour->stopAllActions();
      dimmer->show(0.0, kShownDimmerOpacity);
    }
  }
}

void TestAlertLayer::previousOnClicked() {
  // The index is not clamped, only wrapped when read: going back from 1 stores 0, which shows the
  // last row.
  --index_;
  showRow();
}

void TestAlertLayer::nextOnClicked() {
  ++index_;
  showRow();
}

void TestAlertLayer::itemPickerDidChangeValue(TestPickerNode&, const Value& row) {
  // Ids are compared as text, and the first match wins. The index becomes one-based again, so
  // stepping continues from the picked row; without a match the shown row stays.
  const std::string id = TestPickerNode::getDataId(row).toString();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (TestPickerNode::getDataId(rows_[i]).toString() == id) {
      index_ = static_cast<std::int64_t>(i) + 1;
      showRow();
      return;
    }
  }
}

void TestAlertLayer::scheduleStep() {
  // Removing the tagged action first leaves at most one step pending, however often this is
  // called.
  stopActionByTag(kAutoTag);
  // The callback holds a weak reference, so a pending step does not itself keep the panel alive.
  // Each step arms the next one only while auto_ is still set.
  std::weak_ptr<TestAlertLayer> weak = weakSelfAs<TestAlertLayer>();
  auto step = eng::Sequence::create({eng::DelayTime::create(kAutoSeconds), eng::CallFunc::create([weak] {
                                       auto self = weak.lock();
                                       if (!self || !self->auto_) return;
                                       self->nextOnClicked();
                                       self->scheduleStep();
                                     })});
  step->setTag(kAutoTag);
  runAction(std::move(step));
}

void TestAlertLayer::autoOnClicked() {
  auto_ = true;
  stopActionByTag(kAutoTag);
  // The first step happens at once, and the later ones follow after the delay. A second tap
  // therefore moves on one row and restarts the wait.
  nextOnClicked();
  scheduleStep();
}

void TestAlertLayer::stopOnClicked() {
  auto_ = false;
  stopActionByTag(kAutoTag);
}

// ---- address picker

void TestAddressLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  picker_ = AreaSelectNode::create(gMgr().getUserManager().getAreaConfigs());
  picker_->setName("areaPicker");
  picker_->setTarget(selfAs<TestAddressLayer>());
  picker_->setPosition(screen.width / 2.0f, 0.0f);
  addChild(picker_, 2);
}

void TestAddressLayer::closeOnClicked(AreaSelectNode&, const std::vector<std::string>&) {
  // A close already under way is not started again. The chosen names are ignored, as this panel
  // only shows the picker.
  if (getHiding()) return;
  close();
}

// ---- toasts and marquee

namespace {

// With nothing stored yet, the switch counts as off.
bool debugToastOn() { return getValue(PackageManager::kIsShowDebugToast, Value(false)).truthy(); }

}  // namespace

void TestToastLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestToastLayer>();
  float y = screen.height - kTitleBand - 60.0f;
  struct Action {
    const char* title;
    void (TestToastLayer::*handler)();
  };
  const Action actions[] = {{"显示Toast", &TestToastLayer::toastOnClicked},
                            {"请求跑马灯", &TestToastLayer::marqueeOnClicked},
                            {"显示调试包Toast", &TestToastLayer::debugToastOnClicked}};
  for (const Action& a : actions) {
    auto button = place(newButton(a.title, 32.0f), 60.0f, y);
    button->setName(a.title);
    onClick(*button, self, a.handler);
    // The state label belongs beside this one button, so it is placed 40 units past that button's
    // measured width, in the same row.
    if (a.handler == &TestToastLayer::debugToastOnClicked) {
      debugLabel_ = place(newLabel(debugToastOn() ? "是" : "否", 32.0f, {255, 0, 0}),
                          60.0f + button->getContentSize().width + 40.0f, y);
      debugLabel_->setName("debugToastState");
    }
    y -= 80.0f;
  }
}

void TestToastLayer::toastOnClicked() {
  // The number goes up even when there is no toast layer to show it, so numbers seen on screen can
  // have gaps.
  ++counter_;
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) {
    controller->getToastRootLayer()->addToast(std::string(kToastText) + std::to_string(counter_));
  }
}

void TestToastLayer::marqueeOnClicked() { gMgr().getMarqueeManager().requestMarqueeInfo(getValue(kUid)); }

void TestToastLayer::debugToastOnClicked() {
  const bool on = !debugToastOn();
  setValue(PackageManager::kIsShowDebugToast, on);
  debugLabel_->setString(on ? "是" : "否");
}

// ---- relief

Value TestReliefEffectLayer::madeUpOffer() {
  Value items = Value::list();
  for (const std::int64_t amount : {3000, 4000, 2000, 5000})
    items.push(Value::map({{"id", kBeanId}, {"count", amount}}));
  return Value::map({{"didAwardTimes", 2},
                     {"maxAwardTimes", 5},
                     {"index", excel::uniformInt(1, 4, globalRandom())},
                     {"awardData", Value::map({{"items", std::move(items)}})}});
}

void TestReliefEffectLayer::init() {
  TestLayerBase::init();
  const auto info = gMgr().getAlertManager().getAlertData(AlertId::kBeanRelief);
  // If the alert table gives no row for the relief, the dialog receives an empty map as its info.
  dialog_ = ReliefAlertLayer::create(Value::map({{"info", info ? *info : Value::map()}, {"data", madeUpOffer()}}));
  dialog_->setName("reliefPreview");
  // Below the title and "关闭" (depth 5), so the panel can still be closed over the dialog.
  addChild(dialog_, 4);
}

}  // namespace mj
