// The material of every debug panel: the base panel (backdrop, title, close button, factories),
// the id picker and its chooser, the record dump, and the key editor's controls and parsing.

#include <gtest/gtest.h>

#include <map>

#include "TestPanelsTestSupport.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/utils/RZTime.h"
#include "app/views/test/TestDumpNode.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestPickerLayer.h"
#include "app/views/test/TestPickerNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj::debugtest {
namespace {

// Checks the shared parts of the debug panels by tapping, typing and drawing them, then reading
// back labels, pixels, reports and stored values. The suite adds nothing to DebugPanelTest; the
// key editor has its own fixture, which also owns a map standing in for the settings. Owner
// collects what a picker reports, pickerRows feeds the picker, the chooser and the key editor
// alike, and MapEditor turns the editor's reads and writes towards the fixture's map. Typed
// changes are reported to the owner or the store, while text set by the program is not, and
// several tests rest on that difference.
class PanelBaseTest : public DebugPanelTest {};

// ---- the base panel

TEST_F(PanelBaseTest, APanelBlocksTouchesOverADarkBackdropWithItsTitleAndCloses) {
  auto panel = makeView<TestLayerBase>(Value::map({{"name", "标题"}}));
  controller_->getAlertRootLayer()->pushAlertLayer(panel);
  panel->show(false);
  // The catcher sits in the scene layer and the panel in the alert layer, so a count of 0 after
  // the tap means the panel itself took the touch.
  uitest::TouchCatcher below(*controller_->getSceneRootLayer());
  frames(2);
  tap({500, 300});
  EXPECT_EQ(below.began, 0) << "nothing below a panel hears a touch on it";
  EXPECT_EQ(panel->getTitleLabel()->getString(), "标题");
  EXPECT_TRUE(hasText(panel->getCloseButton(), "关闭"));
  EXPECT_EQ(makeView<TestLayerBase>(Value::map())->getTitleLabel()->getString(), "") << "no name, no title";

  auto shot = screenshot("debug_panel_base");
  ASSERT_TRUE(shot->ok());
  // The backdrop darkens the screen; the title is white at the top left, "关闭" light blue at the
  // top right.
  const eng::Rect title = worldBox(*panel->getTitleLabel());
  EXPECT_LT(title.getMinX(), 12.0f);
  EXPECT_GT(shot->count(title, [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 20);
  const eng::Rect close = worldBox(*panel->getCloseButton());
  EXPECT_GT(close.getMaxX(), screenSize().width - 20.0f);
  // The filter asks for much blue and little red. The factories' default text colour {51, 133,
  // 200} passes, with 200 over 150 and 51 under 120, while white text fails on red.
  EXPECT_GT(shot->count(close, [](eng::Color4B c) { return c.b > 150 && c.r < 120; }), 50);
  const eng::Color4B backdrop = shot->at(600, 300);
  // The three channels are summed, so the backdrop may carry a tint as long as its mean stays
  // under 60 a channel.
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 3 * 60);

  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  // Closing has two stages: the panel leaves the alert list with the tap, but its node stays in
  // the scene until the delay has run. Code that looks for the node straight after a close still
  // finds it.
  EXPECT_TRUE(controller_->getAlertRootLayer()->getAlertArr().empty());
  frames(10);
  EXPECT_EQ(panel->getParent(), nullptr) << "removed 0.1 s after it closed";
}

TEST_F(PanelBaseTest, TheFactoriesMakeLabelsButtonsSwitchesAndLabelledInputs) {
  auto label = TestLayerBase::newLabel("文字");
  EXPECT_EQ(label->getString(), "文字");
  EXPECT_FLOAT_EQ(label->getFontSize(), 26.0f);
  EXPECT_EQ(label->getTextColor(), (eng::Color4B{51, 133, 200, 255}));

  auto button = TestLayerBase::newButton("按钮", 30.0f);
  // The button is as wide as a label of the same text and size, so it adds no padding of its own.
  EXPECT_EQ(button->getContentSize().width, TestLayerBase::newLabel("按钮", 30.0f)->getContentSize().width);
  EXPECT_EQ(button->getOnScale(), std::optional<float>(1.06f));

  auto toggle = TestLayerBase::newSwitchButton("否", "是");
  EXPECT_TRUE(hasText(toggle, "否"));
  toggle->setSelected(true);
  EXPECT_TRUE(hasText(toggle, "是"));
  EXPECT_FALSE(hasText(toggle, "否"));

  std::vector<std::string> changes;
  auto input = TestLayerBase::newInput("名称", 200.0f, "起始",
                                       [&](eng::EditBox&, const std::string& text) { changes.push_back(text); });
  ASSERT_NE(input->getInput(), nullptr);
  EXPECT_EQ(input->getText(), "起始");
  // The width is the title's own width, a gap of 10 and the box. A title 50 wide with this box of
  // 200 gives 260.
  EXPECT_FLOAT_EQ(input->getContentSize().width, input->getTitleLabel()->getContentSize().width + 10 + 200);
  EXPECT_FLOAT_EQ(input->getContentSize().height, 38.0f);
  retype(*input->getInput(), "ab");
  // Retyping first deletes the old text one character at a time, which reports "起" and then the
  // empty text. The new text goes in as one insertion, so "ab" is a single report and not two.
  EXPECT_EQ(changes, (std::vector<std::string>{"起", "", "ab"})) << "every change of the typed text";
  input->setText("程序");
  EXPECT_EQ(changes.size(), 3u) << "text set by the program is no change";
  auto disabled = TestLayerBase::newInput("名称", 100.0f, "", {}, kTestWhite, true);
  EXPECT_FALSE(disabled->getInput()->isEnabled());

  auto sw = TestLayerBase::newSwitchButtonEx("开关", true);
  ASSERT_NE(sw->getSwitchButton(), nullptr);
  EXPECT_TRUE(sw->getSwitchButton()->getOn());
  EXPECT_TRUE(hasText(sw, "开关"));
}

// ---- the picker

class Owner : public ViewTarget, public ItemPickerDidChangeValue {
 public:
  void itemPickerDidChangeValue(TestPickerNode&, const Value& row) override { told.push_back(row); }
  std::vector<Value> told;
};

// The rows mix the key spellings and id types a picker has to take: an empty id, numbers, a text
// id, id_ with hallName_, a title alone, and a date. Later tests count on the order, with id 4
// fifth, and on "3" being a text.
Value pickerRows() {
  return Value::list({
      Value::map({{"id", ""}, {"name", "不调试"}}),
      Value::map({{"id", 1}, {"name", "一"}}),
      Value::map({{"id_", 2}, {"hallName_", "二号大厅"}}),
      Value::map({{"id", "3"}, {"title", "只有标题"}}),
      Value::map({{"id", 4}, {"date", "2024-05-01"}, {"name", "四"}}),
  });
}

// The owner is a target but no node, so a chooser opened from this picker goes over the picker's
// parent. That is why the picker must be added to one here.
std::shared_ptr<TestPickerNode> makePicker(const std::shared_ptr<Owner>& owner, const std::string& text,
                                           eng::Node& parent) {
  TestPickerParams params;
  params.title = "选择";
  params.inputWidth = 70.0f;
  params.defaultText = text;
  params.target = owner;
  params.dataSource = pickerRows();
  auto picker = TestPickerNode::create(std::move(params));
  parent.addChild(picker);
  return picker;
}

TEST_F(PanelBaseTest, ThePickerAcceptsTypedIdsOfItsRowsAndTellsItsOwnerOnce) {
  auto owner = std::make_shared<Owner>();
  auto picker = makePicker(owner, "1", *controller_->getSceneRootLayer());
  EXPECT_EQ(picker->getLabelString(), "一");
  // The row's id is the number 1, but the picker answers the text "1" it was given, so comparing
  // getId with a row's id needs care about types.
  EXPECT_EQ(picker->getId(), Value("1"));
  EXPECT_TRUE(owner->told.empty()) << "the starting id is not reported";
  auto& box = *picker->getInputNode()->getInput();

  struct Step {
    const char* typed;
    const char* label;  // after the typing
    int told;           // reports so far
  };
  const Step steps[] = {
      {"2", "二号大厅", 1},                     // an id_ row, named by hallName_
      {"3", "3", 2},                            // a row with only a title shows its id here
      {"9", "3", 2},                            // no such row: nothing changes
      {"4", "四", 3},       {"", "不调试", 4},  // the empty id is a row too
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    // Emptying the box by program reports nothing. If it did, the empty id would match the first
    // row and the report counts below would run ahead.
    box.setText("");
    if (*s.typed) {
      box.insertText(s.typed);
    } else {
      // An empty text can only be typed by deleting something. The "x" matches no row and so adds
      // no report, and its deletion leaves the empty id, which takes the count from 3 to 4.
      box.insertText("x");
      box.deleteBackward();
    }
    EXPECT_EQ(picker->getLabelString(), s.label);
    EXPECT_EQ(static_cast<int>(owner->told.size()), s.told);
  }
  EXPECT_EQ(owner->told.back()["name"], Value("不调试"));
  // The id already accepted, typed again, tells nothing.
  picker->handleInputChangeValue("");
  EXPECT_EQ(owner->told.size(), 4u);
  // setText shows a row without telling.
  picker->setText(Value(1));
  EXPECT_EQ(picker->getText(), "1");
  EXPECT_EQ(owner->told.size(), 4u);
}

TEST_F(PanelBaseTest, ChoosingOpensTheChooserOverTheRowsAndAPickIsAcceptedAsATypedId) {
  auto owner = std::make_shared<Owner>();
  auto host = eng::Node::create();
  controller_->getSceneRootLayer()->addChild(host);
  auto picker = makePicker(owner, "4", *host);
  ASSERT_NE(picker->getChooseButton(), nullptr);
  tapNode(*picker->getChooseButton());
  auto choosers = findAll<TestPickerLayer>(host);
  ASSERT_EQ(choosers.size(), 1u) << "over the node's parent without a node target";
  auto chooser = choosers.front();
  EXPECT_EQ(chooser->getLocalZOrder(), 100);
  // The index counts from 1: id 4 stands in the fifth row, which gives 5.
  EXPECT_EQ(chooser->getSelectedIndex(), std::optional<int>(5));
  auto selected = named<RZButton>(chooser->getGrid(), "testPickerSelected");
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(hasText(selected, "4\n2024-05-01\n四")) << "id, date and name, one a line";
  // This row has no date, and the missing field leaves no blank line between id and title.
  auto titleOnly = buttonTitled(chooser->getGrid(), "3\n只有标题");
  ASSERT_NE(titleOnly, nullptr) << "the chooser names a row by its title";
  ASSERT_NE(titleOnly, nullptr);
  tapNode(*titleOnly);
  ASSERT_EQ(owner->told.size(), 1u);
  EXPECT_EQ(owner->told[0]["id"], Value("3"));
  EXPECT_EQ(picker->getText(), "3");
  frames(6);
  EXPECT_TRUE(findAll<TestPickerLayer>(host).empty()) << "gone 0.05 s after the pick";
}

TEST_F(PanelBaseTest, AChooserHighlightsTextIdsByTextButScrollsOnlyToAnEqualValue) {
  // Two comparisons are at work. The highlight compares ids as text, so 3 marks the row "3"; the
  // index compares values, so the number 3 and the text "3" differ and there is no row to scroll
  // to.
  auto chooser = TestPickerLayer::create(Value::map({{"selectedId", 3}, {"dataSource", pickerRows()}}));
  controller_->getSceneRootLayer()->addChild(chooser);
  EXPECT_EQ(chooser->getSelectedIndex(), std::nullopt) << "the number 3 is no text \"3\"";
  EXPECT_NE(named<RZButton>(chooser->getGrid(), "testPickerSelected"), nullptr);
  auto none = TestPickerLayer::create(Value::map({{"selectedId", 77}, {"dataSource", pickerRows()}}));
  EXPECT_EQ(named<RZButton>(none->getGrid(), "testPickerSelected"), nullptr);
  // Four columns over the screen by default.
  EXPECT_FLOAT_EQ(chooser->getCellSize().width, (screenSize().width - 40 + 2) / 4 - 10);
  EXPECT_FLOAT_EQ(chooser->getCellSize().height, 90.0f);
}

// ---- the dump

TEST(TestDumpNodeDump, PrintsLabelledKeysSortedWithNestedRecordsAndRepeatsAsPaths) {
  struct Case {
    const char* name;
    Value record;
    std::string text;
  };
  // One record is stored under two keys to bring out the repeat rule. Byte order puts "下叫前的参数"
  // before "下叫后的参数", so the first prints the contents and the second only the path to it.
  const Value shared = Value::map({{"k", 1.5}, {"level", 2}});
  const std::vector<Case> cases = {
      {"labels sort by their bytes", Value::map({{"uid", -1000}, {"k", 3}}), "\nk值 = 3\nuid = -1000"},
      {"unlabelled keys and list elements are skipped",
       Value::map({{"nope", 1}, {"dealCards", Value::list({1, 2, 3})}}), "\n发牌-13张 = "},
      {"texts keep their quotes escaped, truth values print as words",
       Value::map({{"uid", "a\"b"}, {"isZhuoji", true}}), "\nuid = a\\\"b\n翻鸡-是否控制 = true"},
      {"a nested record prints one level deeper; a repeat as its path",
       Value::map({{"normalKPlayer", shared}, {"tingKPlayer", shared}}),
       "\n下叫前的参数 = \n\tai等级 = 2\n\tk值 = 1.5\n下叫后的参数 = \".normalKPlayer.\""},
      {"numbers in their shortest form", Value::map({{"doublePro", 0.1234567890123456}}),
       "\n加倍-选择加倍的概率 = 0.12345678901235"},
  };
  for (const Case& c : cases) EXPECT_EQ(TestDumpNode::dump(c.record), c.text) << c.name;
  // The count pins the label table: a label added or removed has to be matched here.
  EXPECT_EQ(TestDumpNode::labels().size(), 26u);
}

// ---- the key editor

// A key editor over a map of its own.
class MapEditor : public TestGameStateLayerBase {
 public:
  // The store is held by reference, so a test can fill it beforehand and look into it afterwards.
  // The map has to outlive the editor's use of it.
  MapEditor(Value params, Value rows, std::map<std::string, Value>& store)
      : TestGameStateLayerBase(std::move(params)), rows_(std::move(rows)), store_(store) {}
  Value initConfigKeys() override { return rows_; }
  Value getConfigValue(const std::string& key, const Value& def) override {
    auto it = store_.find(key);
    return it != store_.end() ? it->second : def;
  }
  void setConfigValue(const std::string& key, const Value& value) override {
    // The key is noted before the value is looked at, so a removal counts as a write too.
    writes.push_back(key);
    // An absent value erases the entry instead of being stored, so the next read falls back to the
    // row's default.
    if (value.isAbsent()) {
      store_.erase(key);
    } else {
      store_[key] = value;
    }
  }
  std::vector<std::string> writes;

 private:
  Value rows_;
  std::map<std::string, Value>& store_;
};

class KeyEditorTest : public DebugPanelTest {
 protected:
  std::shared_ptr<MapEditor> editor(Value rows) {
    auto e = std::make_shared<MapEditor>(Value::map({{"name", "键值"}}), std::move(rows), store_);
    // init runs on the finished object because it needs the overridden initConfigKeys; during the
    // base constructor a virtual call would not reach MapEditor.
    e->init();
    controller_->getAlertRootLayer()->pushAlertLayer(e);
    frames(2);
    return e;
  }
  std::shared_ptr<eng::Node> line(const std::shared_ptr<MapEditor>& e, const std::string& key) {
    return named(e->getGrid(), "key_" + key);
  }
  std::map<std::string, Value> store_;
};

using Kind = TestKeyKind;

TEST_F(KeyEditorTest, EachKindShowsItsControlAndItsValueText) {
  store_ = {{"count", 1},
            {"when", RZTime::GetTimestamp(Value("2024-05-01 08:30"))},
            {"table", Value::map({{"a", 1}})},
            {"badDate", "text"},
            {"static", Value::map({{"x", 2}})}};
  Value bothFlags = TestGameStateLayerBase::configRow("both", "两者", false, Kind::kBool);
  // A data source does not replace the control of a truth value: this row still shows a switch. On
  // the number row "picked" the same source turns the edit box into a picker.
  bothFlags.set("pickerDataSource", pickerRows());
  Value locked = TestGameStateLayerBase::configRow("locked", "只读", 5, Kind::kNumber);
  locked.set("isEditable", false);
  Value picked = TestGameStateLayerBase::configRow("picked", "选择", Value(), Kind::kNumber);
  picked.set("pickerDataSource", pickerRows());
  auto e = editor(Value::list({
      TestGameStateLayerBase::configRow("flag", "开关", "false", Kind::kBool),
      TestGameStateLayerBase::configRow("count", "数字", "", Kind::kNumber),
      TestGameStateLayerBase::configRow("nothing", "无默认", Value(), Kind::kText),
      TestGameStateLayerBase::configRow("when", "日期", Value(), Kind::kDate),
      TestGameStateLayerBase::configRow("badDate", "坏日期", Value(), Kind::kDate),
      TestGameStateLayerBase::configRow("table", "表", Value(), Kind::kJson),
      TestGameStateLayerBase::configRow("static", "详情", Value(), Kind::kStatic),
      bothFlags,
      locked,
      picked,
  }));
  struct Shown {
    const char* key;
    const char* control;
    const char* text;
  };
  // A stored value wins over the default, so "count" shows 1 and not its empty default. Without
  // either, a text or a picker shows "nil", while a date whose stored value is a text shows
  // nothing.
  const Shown shown[] = {
      {"flag", "keySwitch", "否"},      {"count", "keyEdit", "1"},
      {"nothing", "keyEdit", "nil"},    {"when", "keyEdit", "2024-05-01 08:30"},
      {"badDate", "keyEdit", ""},       {"table", "keyEdit", "{\"a\":1}"},
      {"static", "keyDetails", "详情"}, {"both", "keySwitch", "否"},
      {"locked", "keyValue", "5"},      {"picked", "keyPicker", "nil"},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.key);
    auto l = line(e, s.key);
    ASSERT_NE(l, nullptr);
    auto control = named(l, s.control);
    ASSERT_NE(control, nullptr);
    // An edit box and a picker hold their text themselves and are asked for it; the other controls
    // are searched for a label with that text.
    if (auto box = std::dynamic_pointer_cast<eng::EditBox>(control)) {
      EXPECT_EQ(box->getText(), s.text);
    } else if (auto picker = std::dynamic_pointer_cast<TestPickerNode>(control)) {
      EXPECT_EQ(picker->getText(), s.text);
    } else {
      EXPECT_TRUE(hasText(control, s.text));
    }
  }
  EXPECT_TRUE(e->writes.empty()) << "nothing is stored until a value is changed";
  // The details dialog shows the title and the value's text on the panel itself.
  ASSERT_NE(std::dynamic_pointer_cast<RZButton>(named(line(e, "static"), "keyDetails")), nullptr);
  tapNode(*std::dynamic_pointer_cast<RZButton>(named(line(e, "static"), "keyDetails")));
  auto details = findAll<NormalAlertLayer>(e);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0]->getData().title, "详情");
  EXPECT_EQ(details[0]->getData().msg, "{\"x\":2}");
  EXPECT_EQ(details[0]->getData().alignment, "左对齐");
}

TEST_F(KeyEditorTest, EveryEditIsStoredAtOnceByItsKind) {
  auto e = editor(Value::list({
      TestGameStateLayerBase::configRow("flag", "开关", Value(), Kind::kBool),
      TestGameStateLayerBase::configRow("count", "数字", "", Kind::kNumber),
      TestGameStateLayerBase::configRow("when", "日期", Value(), Kind::kDate),
      TestGameStateLayerBase::configRow("table", "表", Value(), Kind::kJson),
      TestGameStateLayerBase::configRow("text", "文本", Value(), Kind::kText),
  }));
  const auto edit = [&](const char* key) {
    return std::dynamic_pointer_cast<eng::EditBox>(named(line(e, key), "keyEdit"));
  };
  struct Typed {
    const char* key;
    const char* text;
    Value stored;  // absent: the key is removed
  };
  // The steps share one store and run in order. "12x" follows a stored 12, so its absence shows a
  // removal and not merely a refused write. A broken JSON text stores an empty map, and a date
  // without a day stores 0.
  const std::vector<Typed> typed = {
      {"count", "1", 1},
      {"count", "12", 12},
      {"count", "12x", Value()},
      {"count", "", Value()},
      {"when", "2024-05", 0},
      {"when", "2024-05-01", RZTime::GetTimestamp(Value("2024-05-01"))},
      {"when", "2024-05-01 08", RZTime::GetTimestamp(Value("2024-05-01 08:00"))},
      {"table", "{\"a\":[1,2]}", Value::map({{"a", Value::list({1, 2})}})},
      {"table", "{\"a\":", Value::map()},
      {"text", "abc", "abc"},
  };
  for (const Typed& t : typed) {
    SCOPED_TRACE(std::string(t.key) + " <- " + t.text);
    auto box = edit(t.key);
    ASSERT_NE(box, nullptr);
    retype(*box, t.text);
    if (t.stored.isAbsent()) {
      EXPECT_EQ(store_.count(t.key), 0u);
    } else {
      // The key is checked first because operator[] on the map would insert a missing one.
      ASSERT_EQ(store_.count(t.key), 1u);
      EXPECT_EQ(store_[t.key], t.stored);
    }
  }
  EXPECT_EQ(RZTime::GetTimestamp(Value("2024-05-01")), 1714492800) << "midnight in UTC+8";
  auto flag = std::dynamic_pointer_cast<RZButton>(named(line(e, "flag"), "keySwitch"));
  ASSERT_NE(flag, nullptr);
  tapNode(*flag);
  EXPECT_EQ(store_["flag"], Value(true));
  EXPECT_TRUE(hasText(flag, "是"));
  ASSERT_NE(flag, nullptr);
  // Switching off stores false and keeps the key, unlike a cleared number, which loses it.
  tapNode(*flag);
  EXPECT_EQ(store_["flag"], Value(false));
}

TEST_F(KeyEditorTest, APickedRowStoresItsIdAndTheEmptyIdRemovesANumberKey) {
  store_ = {{"level", 4}};
  Value row = TestGameStateLayerBase::configRow("level", "等级", Value(), Kind::kNumber);
  row.set("pickerDataSource", pickerRows());
  auto e = editor(Value::list({row}));
  auto picker = std::dynamic_pointer_cast<TestPickerNode>(named(line(e, "level"), "keyPicker"));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->getLabelString(), "四");
  // Choosing by id reports the row as a tap in the chooser would, so the editor writes at once;
  // setText would only change what is shown.
  picker->updateNameWithId(Value(1));
  EXPECT_EQ(store_["level"], Value(1));
  picker->updateNameWithId(Value(""));
  EXPECT_EQ(store_.count("level"), 0u) << "\"不调试\" removes the key";
}

}  // namespace
}  // namespace mj::debugtest
