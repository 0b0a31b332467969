// The area picker: the three levels in key order, the tab rules, what a new choice clears, the
// names given back, the long-name cells, and the dialog's closing.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/area/AreaSelectAlertLayer.h"
#include "engine/nodes/LayerColor.h"

namespace mj::dialogtest {
namespace {

// Keys out of the names' order; a city of eleven characters (33 bytes) without districts; a
// province without cities.
Value fixtureAreas() {
  // Provinces and cities are objects with a name and a child table, while districts are plain
  // strings. Each table with several entries except the outer tail is written against its codes:
  // 20 before 10, 2002 before 2001, 200202 before 200201, so a picker that kept the written order
  // would fail the name checks.
  auto parsed = Value::parseJson(R"({
    "20": {"name": "乙省", "child": {
      "2002": {"name": "乙二市", "child": {"200202": "乙二南区", "200201": "乙二北区"}},
      "2001": {"name": "乙一市", "child": {"200101": "乙一区"}}}},
    "10": {"name": "甲省", "child": {
      "1001": {"name": "甲市", "child": {"100101": "甲东区"}},
      "1002": {"name": "克孜勒苏柯尔克孜自治州", "child": {}}}},
    "30": {"name": "空省", "child": {}}})");
  // A failed parse gives an absent Value, which open() treats as no table given, so the tests fail
  // on the names rather than on a null dereference here.
  return parsed ? *parsed : Value();
}

std::vector<std::string> namesOf(const std::vector<AreaSelectNode::Entry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.name);
  return out;
}

class AreaSelectTest : public DialogsTest {
 protected:
  // Opened as the real-goods form does; the table given, or the shipped one.
  std::shared_ptr<AreaSelectAlertLayer> open(ControllerBase& c, const Value& areas = Value()) {
    std::shared_ptr<AlertLayerBase> alert;
    // Absent and empty differ: the default Value() leads to the shipped table, while Value::map()
    // is a given table with no provinces and takes the other branch.
    if (areas.isAbsent()) {
      alert = c.getAlertRootLayer()->showAreaSelectAlertLayer(
          [this](const std::vector<std::string>& names) { answers_.push_back(names); });
    } else {
      auto dialog = AreaSelectAlertLayer::create(Value::map({{"areas", areas}}));
      // Set before the dialog is pushed, so no choice can be made while the opener is still
      // unknown.
      dialog->setCallback([this](const std::vector<std::string>& names) { answers_.push_back(names); });
      c.getAlertRootLayer()->pushAlertLayer(dialog);
      alert = dialog;
    }
    frames(2);
    // Null when the stack gave back nothing or another kind of dialog, hence the ASSERT_NE after
    // each call that goes on to use the picker.
    return std::dynamic_pointer_cast<AreaSelectAlertLayer>(alert);
  }
  // Taps the grid cell showing `name`, dragging the grid a row at a time first, as a player
  // does, while the cell lies outside the grid's visible box.
  bool tapName(AreaSelectNode& picker, const std::string& name) {
    // Cells are counted from 1 and stand in data source order; with equal names the first one is
    // taken.
    for (int i = 1; i <= static_cast<int>(picker.getDataSource().size()); ++i) {
      auto cell = picker.getGrid()->getCell(i);
      if (!cell || cell->getName() != name) continue;
      const eng::Rect view = worldBox(*picker.getGrid());
      // The cell's centre is measured again after every drag, and 40 drags of 56 bound the search
      // at 2240 units, so a grid that doesn't move can't hang the test.
      for (int step = 0; step < 40 && !view.containsPoint(centreOf(*cell)); ++step) {
        // World y points up, so a cell below the box needs an upward drag: a centre at -51 under a
        // lower edge near 0 gives +56.
        const float dy = centreOf(*cell).y < view.getMinY() ? 56.0f : -56.0f;
        const eng::Vec2 from{view.getMidX(), view.getMidY()};
        press(from);
        // Four moves of 14 with a frame after each make a gradual drag instead of one jump.
        for (int k = 1; k <= 4; ++k) {
          drag({from.x, from.y + dy * static_cast<float>(k) / 4.0f});
          frames(1);
        }
        release({from.x, from.y + dy});
        // Gives the grid time to come to rest, since a centre measured while it still moves would
        // send the tap to the wrong place.
        frames(30);
      }
      if (!view.containsPoint(centreOf(*cell))) return false;
      // The tap may change the level and with it the data source, so the function returns without
      // touching the loop's cell or index again.
      tapNode(*cell);
      return true;
    }
    return false;
  }
  static std::shared_ptr<eng::Label> cellLabel(AreaSelectNode& picker, int index) {
    // A missing cell and a cell without a label both end in null, because findAll accepts a null
    // root.
    auto labels = findAll<eng::Label>(picker.getGrid()->getCell(index));
    return labels.empty() ? nullptr : labels.front();
  }
  // One entry per call of the callback, so its size tells how often the opener was answered.
  std::vector<std::vector<std::string>> answers_;
};

TEST_F(AreaSelectTest, ThePanelStandsAtTheBottomWithTheProvincesInKeyOrder) {
  auto c = enter("HomeScene");
  auto dialog = open(*c);
  ASSERT_NE(dialog, nullptr);
  auto& picker = *dialog->getPicker();
  EXPECT_EQ(picker.getLevel(), 1);
  const eng::Rect panel = worldBox(picker);
  EXPECT_FLOAT_EQ(panel.origin.x, 0.0f);
  EXPECT_FLOAT_EQ(panel.origin.y, 0.0f);
  EXPECT_FLOAT_EQ(panel.size.width, 1138.0f);
  EXPECT_FLOAT_EQ(panel.size.height, 314.0f);
  // Every provincial region of the shipped table, in the order of their codes.
  EXPECT_EQ(
      namesOf(picker.getDataSource()),
      (std::vector<std::string>{
          "北京市",   "天津市",         "河北省",           "山西省", "内蒙古自治区",   "辽宁省",         "吉林省",
          "黑龙江省", "上海市",         "江苏省",           "浙江省", "安徽省",         "福建省",         "江西省",
          "山东省",   "河南省",         "湖北省",           "湖南省", "广东省",         "广西壮族自治区", "海南省",
          "重庆市",   "四川省",         "贵州省",           "云南省", "西藏自治区",     "陕西省",         "甘肃省",
          "青海省",   "宁夏回族自治区", "新疆维吾尔自治区", "台湾省", "香港特别行政区", "澳门特别行政区"}));
  EXPECT_EQ(picker.getGrid()->getCellNumber(), 34);
  EXPECT_EQ(picker.getTitle()->getString(), AreaSelectNode::kFirstTitle);
  // Tabs 250 apart; the shown one red with the line beneath it.
  EXPECT_FLOAT_EQ(picker.getTab(2)->getPositionX() - picker.getTab(1)->getPositionX(), 250.0f);
  EXPECT_EQ(picker.getTab(1)->getTitle()->getString(), "<div1 fontcolor=#ff0000>请选择省</div1>");
  EXPECT_EQ(picker.getTab(2)->getTitle()->getString(), "<div1 fontcolor=#401800>请选择市</div1>");
  EXPECT_EQ(picker.getTab(3)->getTitle()->getString(), "<div1 fontcolor=#401800>请选择区/县</div1>");
  EXPECT_FLOAT_EQ(picker.getLine()->getContentSize().width, 160.0f);
  // The line is placed by its left edge: half of its 160 added to that gives its middle, which
  // must fall on the tab's x.
  EXPECT_FLOAT_EQ(picker.getLine()->getPositionX() + 80.0f, picker.getTab(1)->getPositionX());
  // Five columns of 225.2 x 56 from the top.
  auto first = picker.getGrid()->getCell(1);
  auto sixth = picker.getGrid()->getCell(6);
  ASSERT_TRUE(first && sixth);
  EXPECT_NEAR(worldBox(*first).getMinX(), 3.0f, 0.01f);
  // The column width of 225.2 plus a gap of 2.
  EXPECT_NEAR(worldBox(*picker.getGrid()->getCell(2)).getMinX() - worldBox(*first).getMinX(), 227.2f, 0.01f);
  EXPECT_NEAR(worldBox(*first).getMaxY(), 204.0f - 3.0f, 0.01f);
  // With five columns the sixth cell opens the second row.
  EXPECT_LT(worldBox(*sixth).getMaxY(), worldBox(*first).getMinY());
  EXPECT_FLOAT_EQ(cellLabel(picker, 1)->getFontSize(), 28.0f);

  settleDialogs();
  auto shot = screenshot("area_select");
  // Must stop the test on failure, as the pixel reads below dereference the surface.
  ASSERT_TRUE(shot->ok());
  // The pale panel at the bottom, the dimmed scene above it, names drawn in the grid.
  EXPECT_GT(shot->at(80, 300).r, 220);
  // The panel is 314 high, so y 300 lies just inside it and y 500 well above.
  EXPECT_LT(shot->at(80, 500).r, 120);
  EXPECT_GT(shot->colours(worldBox(*first)), 2);
}

TEST_F(AreaSelectTest, ThreeTapsGiveTheOpenerExactlyThreeNamesAndCloseTheDialogAtOnce) {
  auto c = enter("HomeScene");
  auto dialog = open(*c);
  ASSERT_NE(dialog, nullptr);
  auto& picker = *dialog->getPicker();
  // The 24th province stands in the fifth row; even without row gaps its centre would be at 201 -
  // 4 * 56 - 28 = -51, so this tap also exercises the dragging.
  ASSERT_TRUE(tapName(picker, "贵州省"));
  EXPECT_EQ(picker.getLevel(), 2);
  EXPECT_EQ(namesOf(picker.getDataSource()),
            (std::vector<std::string>{"贵阳市", "六盘水市", "遵义市", "安顺市", "毕节市", "铜仁市",
                                      "黔西南布依族苗族自治州", "黔东南苗族侗族自治州", "黔南布依族苗族自治州"}));
  // The title joins three names with single spaces; the two still empty leave the two trailing
  // spaces.
  EXPECT_EQ(picker.getTitle()->getString(), "<img src=#public_icon_address.png /> 所在地区：贵州省  ");
  EXPECT_EQ(picker.getTab(2)->getTitle()->getString(), "<div1 fontcolor=#ff0000>请选择市</div1>");
  ASSERT_TRUE(tapName(picker, "贵阳市"));
  EXPECT_EQ(picker.getLevel(), 3);
  EXPECT_EQ(namesOf(picker.getDataSource()),
            (std::vector<std::string>{"南明区", "云岩区", "花溪区", "乌当区", "白云区", "观山湖区", "开阳县", "息烽县",
                                      "修文县", "清镇市"}));
  EXPECT_TRUE(answers_.empty());
  ASSERT_TRUE(tapName(picker, "花溪区"));
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0], (std::vector<std::string>{"贵州省", "贵阳市", "花溪区"}));
  EXPECT_EQ(picker.getTitle()->getString(), "<img src=#public_icon_address.png /> 所在地区：贵州省 贵阳市 花溪区");
  // Hiding is set by the tap itself, while leaving the parent is given two more frames; the local
  // pointer keeps the dialog readable after that.
  EXPECT_TRUE(dialog->getHiding());
  frames(2);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(AreaSelectTest, TheTabsAskForTheLevelsAboveAndANewProvinceClearsTheChoicesBelow) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, fixtureAreas());
  ASSERT_NE(dialog, nullptr);
  auto& picker = *dialog->getPicker();
  EXPECT_EQ(namesOf(picker.getDataSource()), (std::vector<std::string>{"甲省", "乙省", "空省"}));
  // These references are used until the end of the test, so the tabs' buttons must survive every
  // change of level.
  RZButton& second = *picker.getTab(2)->getButton();
  RZButton& third = *picker.getTab(3)->getButton();
  tapNode(second);
  tapNode(third);
  // The message names what is missing: tab 2 lacks a province, tab 3 lacks both. A refused tab
  // leaves the level alone.
  EXPECT_EQ(toastTexts(*c), (std::vector<std::string>{"请先选择省", "请先选择省、市"}));
  EXPECT_EQ(picker.getLevel(), 1);

  ASSERT_TRUE(tapName(picker, "乙省"));
  EXPECT_EQ(namesOf(picker.getDataSource()), (std::vector<std::string>{"乙一市", "乙二市"}));
  tapNode(third);
  EXPECT_EQ(toastTexts(*c).back(), "请先选择市");
  EXPECT_EQ(picker.getLevel(), 2);
  ASSERT_TRUE(tapName(picker, "乙二市"));
  EXPECT_EQ(namesOf(picker.getDataSource()), (std::vector<std::string>{"乙二北区", "乙二南区"}));

  // The chosen province again: back on the cities with the city and its districts kept.
  tapNode(*picker.getTab(1)->getButton());
  EXPECT_EQ(picker.getLevel(), 1);
  ASSERT_TRUE(tapName(picker, "乙省"));
  EXPECT_EQ(picker.getLevel(), 2);
  // There are three slots whatever has been chosen, with an empty string for a level still open.
  EXPECT_EQ(picker.getNames(), (std::vector<std::string>{"乙省", "乙二市", ""}));
  EXPECT_EQ(namesOf(picker.getLevelList(3)).size(), 2u);
  // The chosen city is red among the cities.
  EXPECT_EQ(cellLabel(picker, 2)->getTextColor().r, 255);
  EXPECT_EQ(cellLabel(picker, 2)->getTextColor().g, 0);
  // 64 is 0x40, the red part of the #401800 that the tabs not shown also use.
  EXPECT_EQ(cellLabel(picker, 1)->getTextColor().r, 64);

  // Another province clears the city and the district.
  tapNode(*picker.getTab(1)->getButton());
  ASSERT_TRUE(tapName(picker, "甲省"));
  EXPECT_EQ(picker.getNames(), (std::vector<std::string>{"甲省", "", ""}));
  // Districts left over from the former city would otherwise be offered under the new province.
  EXPECT_TRUE(picker.getLevelList(3).empty());
  tapNode(third);
  EXPECT_EQ(toastTexts(*c).back(), "请先选择市");
  EXPECT_EQ(picker.getLevel(), 2);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(AreaSelectTest, ALongNameIsSmallerAndWrappedAndAnEmptyLevelLeavesOnlyCancel) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, fixtureAreas());
  ASSERT_NE(dialog, nullptr);
  auto& picker = *dialog->getPicker();
  ASSERT_TRUE(tapName(picker, "甲省"));
  auto longName = cellLabel(picker, 2);
  ASSERT_NE(longName, nullptr);
  EXPECT_EQ(longName->getString(), "克孜勒苏柯尔克孜自治州");
  EXPECT_FLOAT_EQ(longName->getFontSize(), 22.0f);
  // 225.2 less 40. Eleven full-width characters take about 308 at size 28 and still about 242 at
  // 22, so the name has to wrap as well as shrink.
  EXPECT_FLOAT_EQ(longName->getDimensions().width, 185.2f);
  EXPECT_LE(longName->getContentSize().width * longName->getScaleX(), 185.21f);
  EXPECT_FLOAT_EQ(cellLabel(picker, 1)->getFontSize(), 28.0f);
  // A city without districts: the district level is empty.
  ASSERT_TRUE(tapName(picker, "克孜勒苏柯尔克孜自治州"));
  // The level advances even with nothing to show, so no district can be tapped and no answer
  // given.
  EXPECT_EQ(picker.getLevel(), 3);
  EXPECT_EQ(picker.getGrid()->getCellNumber(), 0);
  // A province without cities likewise.
  tapNode(*picker.getTab(1)->getButton());
  ASSERT_TRUE(tapName(picker, "空省"));
  EXPECT_EQ(picker.getGrid()->getCellNumber(), 0);
  // Cancel hides at once, without a callback.
  tapNode(*picker.getCancelButton());
  EXPECT_TRUE(dialog->getHiding());
  frames(2);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(AreaSelectTest, WithoutATableOnlyCancelIsLeftAndTheBackKeyClosesButATapOutsideDoesNot) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, Value::map());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getPicker()->getGrid()->getCellNumber(), 0);
  // The middle of the 1138 wide screen, far above the panel's top at 314.
  tap({569, 560});
  frames(2);
  EXPECT_FALSE(dialog->getHiding());
  pressBack();
  frames(1);
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_TRUE(answers_.empty());
}

TEST_F(AreaSelectTest, APickerWithoutATargetRemovesItselfOnCancel) {
  auto c = enter("HomeScene");
  // Stands directly in the scene with no dialog around it to hide, so cancelling has to take the
  // picker itself out of its parent.
  auto picker = AreaSelectNode::create(fixtureAreas());
  c->addChild(picker, 50);
  frames(1);
  tapNode(*picker->getCancelButton());
  EXPECT_EQ(picker->getParent(), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
