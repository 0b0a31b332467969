// The rules viewer: the shipped rules files and their parser, the text pages built a few lines a
// frame, the variant column and the content tabs, the picture pages, the tutorial bar and its
// button, and a screenshot.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "../room/RoomScreensTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/seat/SeatData.h"
#include "app/uikit/RZButton.h"
#include "app/views/game/rules/RuleTextView.h"
#include "app/views/game/rules/RulesAlertLayer.h"
#include "app/views/game/rules/RulesContentLayer.h"
#include "app/views/game/rules/RulesText.h"
#include "app/views/room/RoomScreensStartup.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj::roomtest {
namespace {

// Checks the rules viewer from its text helpers up to the open dialog. The plain tests feed short
// strings to the line reader, the styling and the checker, and two fixture tests run the rules
// files through the same helpers. The other fixture tests open the dialog on a scene and drive its
// variant column, content tabs and pages. Text pages fill over several frames, so a test has to
// run frames before it reads lines far down a page. The last picked variant outlives a dialog,
// which is why the fixture resets it for each test.
const std::vector<std::string> kSections = {"游戏简介", "游戏规则", "番型介绍"};

// Each call takes one line off the front of the string it is given, with the spaces around it
// trimmed. An empty line comes back as "", which differs from nullopt: nullopt means no break is
// left, and the rest then stays in the string untouched.
TEST(RulesTextTest, LinesEndAtTheirBreakAndTheTextAfterTheLastBreakIsNotALine) {
  std::string text = "  <title>一、规则 \n\n正文一行\n最后没有换行";
  EXPECT_EQ(takeRuleLine(text), "<title>一、规则");
  EXPECT_EQ(takeRuleLine(text), "");
  EXPECT_EQ(takeRuleLine(text), "正文一行");
  EXPECT_EQ(takeRuleLine(text), std::nullopt);
  EXPECT_EQ(text, "最后没有换行");
}

TEST(RulesTextTest, TheTitleTagStylesTheLineWhereverItStandsAndGoesEverywhere) {
  const auto formats = excel::RuleFormatTable::load();
  struct Case {
    const char* line;
    const char* style;
    const char* text;
  };
  // The tag counts anywhere in the line and however often it occurs: "<title>甲<title>乙<title>"
  // gives the style "title" and the text "甲乙". A line without it falls back to "text".
  const Case cases[] = {{"<title>番型", "title", "番型"},
                        {"番<title>型", "title", "番型"},
                        {"<title>甲<title>乙<title>", "title", "甲乙"},
                        {"普通", "text", "普通"}};
  for (const Case& c : cases) {
    const auto styled = formats.styleLine(c.line);
    ASSERT_NE(styled.style, nullptr);
    EXPECT_EQ(styled.style->contents, c.style) << c.line;
    EXPECT_EQ(styled.text, c.text) << c.line;
  }
}

// The checker returns one message per problem, so an empty list means the text passed. Each bad
// text below is a variation of the good one.
TEST(RulesTextTest, TheCheckFindsMissingSectionsUnknownMarkupAndLostLines) {
  const auto formats = excel::RuleFormatTable::load();
  const std::string good = "<游戏简介><title>简介\n一行\n</游戏简介>\n";
  EXPECT_TRUE(checkRulesText(good, {"游戏简介"}, formats).empty());
  EXPECT_EQ(checkRulesText(good, {"游戏简介", "番型介绍"}, formats), std::vector<std::string>{"no section 番型介绍"});
  // The <b> tag is not in the format table, so it must be reported and not shown as text.
  EXPECT_FALSE(checkRulesText("<游戏简介><title>简介\n<b>粗体\n</游戏简介>\n", {"游戏简介"}, formats).empty());
  // The body line has no break before the closing tag. As the line reader drops text after the
  // last break, this line would never show.
  EXPECT_FALSE(checkRulesText("<游戏简介><title>简介\n看不见</游戏简介>\n", {"游戏简介"}, formats).empty());
  // The section has a body but no title line.
  EXPECT_FALSE(checkRulesText("<游戏简介>只有正文\n</游戏简介>\n", {"游戏简介"}, formats).empty());
  // Differs from the good text twice: there is no body line, and no break follows the closing tag.
  EXPECT_FALSE(checkRulesText("<游戏简介><title>简介\n</游戏简介>", {"游戏简介"}, formats).empty());
}

class RulesViewerTest : public RoomScreensTest {
 protected:
  // The services are copied after the base has set its own, and two entries are replaced by the
  // real ones. Starting from the defaults instead would lose the recorder that fills fades_.
  void SetUp() override {
    RoomScreensTest::SetUp();
    SceneServices services = sceneServices();
    const SceneServices real = defaultSceneServices();
    services.loadAtlas = real.loadAtlas;
    services.fullPath = real.fullPath;
    setSceneServices(std::move(services));
    // The base put probe dialogs on ids 9 and 10 after its own registration. Registering again
    // gives the ids covered by this call their real dialogs back.
    registerRoomScreens();
    // This value is shared by all rules dialogs of the process, so without the reset a test would
    // start on the variant an earlier one picked.
    RulesAlertLayer::markTabId() = 1;
    controller_ = enter("StoreScene");
  }
  // The controller goes first, while the managers and stores that the base tears down still exist.
  void TearDown() override {
    controller_.reset();
    RoomScreensTest::TearDown();
  }
  // Returns null if the shown layer is not a rules dialog. The three frames also let a text page
  // grow, so callers see it partly filled.
  std::shared_ptr<RulesAlertLayer> open(const Value& params) {
    auto dialog =
        std::dynamic_pointer_cast<RulesAlertLayer>(controller_->getAlertRootLayer()->showRulesAlertLayer(params));
    frames(3);
    return dialog;
  }
  // The texts of a text page's labels, in order.
  static std::vector<std::string> lines(const eng::Node& page) {
    std::vector<std::string> out;
    // A picture page is no RuleTextView and gives an empty list.
    if (auto* view = dynamic_cast<const RuleTextView*>(&page))
      for (const auto& l : view->getLabels()) out.push_back(l->getString());
    return out;
  }
  std::shared_ptr<ControllerBase> controller_;
};

TEST_F(RulesViewerTest, EveryShippedRulesFileHasItsSectionsTitledAndNoUnknownMarkup) {
  const auto formats = excel::RuleFormatTable::load();
  const auto tabs = gMgr().getRuleManager().getTabDataArr();
  ASSERT_EQ(tabs.size(), 6u);
  // Files are found through the variant tabs' own data, so a tab whose file is absent fails here.
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab->getConfig());
    const std::string text = readRulesFile(tab->getConfig());
    ASSERT_FALSE(text.empty()) << "not shipped";
    EXPECT_EQ(checkRulesText(text, kSections, formats), std::vector<std::string>{});
  }
}

// The values a rules file gives its patterns are those of the fan tables the scoring reads.
TEST_F(RulesViewerTest, ThePatternValuesOfTheRulesFilesAreThoseOfTheFanTables) {
  struct File {
    const char* name;
    const char* table;
    const char* unit;
  };
  const File files[] = {{"ClassicTwo.txt", "MjPointConfig", "番"}, {"ClassicFour.txt", "MjPointConfig", "番"},
                        {"Xlch.txt", "MjSCPointConfig", "番"},     {"Fkxz.txt", "MjSCPointConfig", "番"},
                        {"Xzdz.txt", "MjSCPointConfig", "番"},     {"Gyzj.txt", "MjGYZJPointConfig", "分"}};
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    std::map<std::string, std::int64_t> points;
    const Value& table = excel::table(f.table);
    // Rows are keyed by the pattern's name, which is how the rules text refers to them. The lambda
    // serves both table shapes below, a list of rows or rows under keys.
    auto take = [&](const Value& row) { points[row["name"].str()] = row["point"].asInt(); };
    if (table.isList()) {
      for (const Value& row : table.items()) take(row);
    } else {
      for (const auto& [key, row] : table.entries()) take(row);
    }
    const auto section = excel::ruleSection(readRulesFile(f.name), "番型介绍");
    ASSERT_TRUE(section);
    // Lines of the form "name（N番）：..." (or "（加N分）") name a pattern and its value.
    int checked = 0;
    std::string remaining = *section;
    const std::string open = "（";
    const std::string close = std::string(f.unit) + "）";
    while (auto line = takeRuleLine(remaining)) {
      const auto at = line->find(open);
      // Skips lines without a bracket, such as titles and prose, and those that begin with one and
      // so have no name before it.
      if (at == std::string::npos || at == 0) continue;
      // For a line "X（加2分）" with the unit 分, the rest starts as "加2分）". Dropping 加 leaves one
      // digit followed by "分）", so the name is X and the value 2.
      std::string rest = line->substr(at + open.size());
      if (rest.rfind("加", 0) == 0) rest.erase(0, std::string("加").size());
      std::size_t digits = 0;
      while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
      // The unit and closing bracket must follow the digits directly. Other bracketed remarks are
      // passed over and not treated as errors.
      if (digits == 0 || rest.compare(digits, close.size(), close) != 0) continue;
      const std::string name = line->substr(0, at);
      // Must come before the lookup below, since operator[] would insert an unknown name with the
      // value 0.
      ASSERT_EQ(points.count(name), 1u) << name << " is not a pattern of " << f.table;
      EXPECT_EQ(points[name], std::stoll(rest.substr(0, digits))) << name;
      ++checked;
    }
    // Keeps the test from passing on nothing: if the wording of the files changed so that no line
    // matched, the loop would compare no values at all.
    EXPECT_GE(checked, 10);
  }
}

TEST_F(RulesViewerTest, TheViewerOpensOnTheGivenVariantWithItsContentTabs) {
  auto dialog = open(Value::map({{"markTabId", 5}, {"subId", 3}, {"hallId", 205}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kRulesAlertLayer);
  // The variant column in display order, the given one selected.
  std::vector<std::string> names;
  for (const auto& tab : dialog->getTabMenuNode()->getDataSource()) names.push_back(tab->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"血战到底", "血流成河", "疯狂血战", "贵阳捉鸡", "二人模式", "大众模式"}));
  ASSERT_NE(dialog->getTabMenuNode()->getSelectedCell(), nullptr);
  EXPECT_EQ(dialog->getTabMenuNode()->getSelectedCell()->getData()->getTid(), 5);
  EXPECT_TRUE(dialog->getTabMenuNode()->getSelectedCell()->getSelected());
  // GuiYang has four content tabs; the special rules (3) are shown, as pictures 1 to 4.
  const auto& content = dialog->getContentLayer();
  EXPECT_EQ(content->getDataSource().size(), 4u);
  ASSERT_NE(content->getSelectedCell(), nullptr);
  EXPECT_EQ(content->getSelectedCell()->getData()->getName(), "特殊规则");
  auto page = content->getShownPage();
  ASSERT_NE(page, nullptr);
  auto* scroll = dynamic_cast<eng::ScrollView*>(page.get());
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->getContainer()->getChildren().size(), 4u);
}

// The same subId 3 that opens the special rules at variant 5 opens the patterns here, as this
// variant has no picture tab.
TEST_F(RulesViewerTest, TheGuoBiaoVariantsHaveThreeContentTabsTheThirdBeingThePatterns) {
  auto dialog = open(Value::map({{"markTabId", 1}, {"subId", 3}}));
  const auto& content = dialog->getContentLayer();
  ASSERT_EQ(content->getDataSource().size(), 3u);
  EXPECT_EQ(content->getDataSource()[2]->getName(), "番型介绍");
  auto page = content->getShownPage();
  ASSERT_NE(page, nullptr);
  // Gives the page time to build lines before they are read.
  frames(60);
  const auto shown = lines(*page);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "番型介绍");
}

TEST_F(RulesViewerTest, AnotherVariantOpensOnItsFirstTabAndTheLastVariantIsRemembered) {
  // Starts on content tab 2, so that index 1 after the tap shows the tab was reset and not carried
  // over.
  auto dialog = open(Value::map({{"markTabId", 2}, {"subId", 2}}));
  auto cell = dialog->getTabMenuNode()->cellOfTab(6);
  ASSERT_NE(cell, nullptr);
  tap(centreOf(*cell));
  frames(3);
  EXPECT_EQ(dialog->getSelectedTabId(), 6);
  EXPECT_EQ(dialog->getContentLayer()->getSelectedIndex(), 1);
  auto page = dialog->getContentLayer()->getShownPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(lines(*page)[0], "血战到底");
  // Tapping the selected variant changes nothing.
  tap(centreOf(*cell));
  frames(3);
  // Compares the page object itself, so a page rebuilt with equal text would fail.
  EXPECT_EQ(dialog->getContentLayer()->getShownPage(), page);
  dialog->close();
  frames(20);
  // No markTabId is passed, so the dialog falls back on the variant picked last, 6, and not on 2,
  // with which the first dialog was opened.
  auto again = open(Value::map({{"subId", 1}}));
  EXPECT_EQ(again->getSelectedTabId(), 6);
}

TEST_F(RulesViewerTest, TextPagesGrowFiveLinesAFrameAndBlankLinesTake46Points) {
  auto dialog = open(Value::map({{"markTabId", 2}, {"subId", 2}}));
  auto page = dialog->getContentLayer()->getShownPage();
  auto* view = dynamic_cast<RuleTextView*>(page.get());
  ASSERT_NE(view, nullptr);
  const std::size_t first = view->getLabels().size();
  // The bound is 5 + 3 * 5 = 20 labels, the three frames being those run by open().
  EXPECT_LE(first, 5u + 3u * 5u) << "five at once, then at most five a frame";
  frames(120);
  ASSERT_TRUE(view->isDone());
  std::size_t blanks = 0;
  float tops = view->getContentHeight();
  for (const auto& label : view->getLabels()) {
    EXPECT_FLOAT_EQ(label->getPositionY(), tops) << label->getString();
    const float h = label->getString().empty() ? 46.0f : label->getContentSize().height;
    if (label->getString().empty()) ++blanks;
    tops -= h;
  }
  EXPECT_GT(blanks, 0u);
  // The heights used up must equal the content height, or the page would scroll past its text or
  // cut it off.
  EXPECT_NEAR(tops, 0.0f, 0.5f);
  // The page keeps its rules file: switching tabs and back reads nothing again.
  const int reads = dialog->getContentLayer()->getFileReads();
  dialog->getContentLayer()->showView(1);
  dialog->getContentLayer()->showView(2);
  EXPECT_EQ(dialog->getContentLayer()->getFileReads(), reads);
  // Tab 1 was shown in between, so getting the same object back means the page was kept.
  EXPECT_EQ(dialog->getContentLayer()->getShownPage(), page);
}

// No content has the id 9, so the lookup gives null and showView leaves the current page in place
// instead of blanking the viewer.
TEST_F(RulesViewerTest, ARulesViewWithoutItsSectionKeepsThePageShownBefore) {
  auto dialog = open(Value::map({{"markTabId", 3}, {"subId", 1}}));
  auto page = dialog->getContentLayer()->getShownPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(dialog->getContentLayer()->getContentById(9), nullptr);
  dialog->getContentLayer()->showView(9);
  EXPECT_EQ(dialog->getContentLayer()->getShownPage(), page);
}

TEST_F(RulesViewerTest, TheTutorialBarShowsOnTheIntroductionOfTheBloodBattleVariantsOnly) {
  struct Case {
    std::int64_t gameType;
    bool switchOn;
    bool bar;
  };
  // Variants 3, 4 and 6 have the bar while the switch is on. Variants 5 and 1 lack it even then,
  // and the last case turns the switch off for a variant that otherwise has it.
  const Case cases[] = {{3, true, true},  {4, true, true},  {6, true, true},
                        {5, true, false}, {1, true, false}, {3, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.gameType);
    switches_["tutorialOpen"] = k.switchOn;
    auto dialog = open(Value::map({{"markTabId", k.gameType}, {"subId", 1}}));
    const auto& bar = dialog->getContentLayer()->getBottomBar();
    // The bar may be null when it does not apply, so a missing bar and a hidden one both count as
    // not shown.
    EXPECT_EQ(bar && bar->isVisible(), k.bar);
    if (k.bar) {
      // The page is 80 points shorter, its top unchanged.
      auto* view = dynamic_cast<RuleTextView*>(dialog->getContentLayer()->getShownPage().get());
      ASSERT_NE(view, nullptr);
      EXPECT_FLOAT_EQ(view->getContentSize().height, 300.0f);
      // Another tab hides the bar.
      dialog->getContentLayer()->showView(2);
      EXPECT_FALSE(bar->isVisible());
    }
    // Each case opens its own dialog, so this one is closed and given frames to go before the
    // next.
    dialog->close();
    frames(20);
  }
}

TEST_F(RulesViewerTest, TheTutorialButtonRefusesDuringAHandAndElseStartsTheVariantsTutorial) {
  switches_["tutorialOpen"] = true;
  auto dialog = open(Value::map({{"markTabId", 4}, {"subId", 1}}));
  // A seat with the playing status stands for a hand in progress. The click must then only show a
  // toast: no scene change is recorded and the dialog stays open.
  auto seat = std::make_shared<SeatData>();
  seat->setStatus(kSeatPlaying);
  gMgr().getSeatManager().setSeatData(seat);
  dialog->getContentLayer()->onTutorialOnClicked();
  EXPECT_EQ(toastTexts(*controller_), std::vector<std::string>{"您还有牌局在进行中，暂不能进入牌局教学"});
  EXPECT_TRUE(fades_.empty());
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRulesAlertLayer), dialog);
  // With the seat gone the same button works. The single fade recorded afterwards comes from this
  // second click.
  gMgr().getSeatManager().setSeatData(nullptr);
  dialog->getContentLayer()->onTutorialOnClicked();
  ASSERT_EQ(fades_.size(), 1u);
  EXPECT_EQ(fades_[0].name, "GameTutorialScene");
  EXPECT_EQ(fades_[0].params["needConfirm"], Value(false));
  EXPECT_DOUBLE_EQ(fades_[0].fade, 0.1);
  // The tutorial's room is set up along with the scene change: variant 4 plays in hall 904, while
  // 204 is kept as the original hall.
  ASSERT_NE(gMgr().getGameTutorialManager().getRoomData(), nullptr);
  EXPECT_EQ(gMgr().getGameTutorialManager().getRoomData()->hallId, 904);
  EXPECT_EQ(gMgr().getGameTutorialManager().getOriginalHallId(), 204);
}

TEST_F(RulesViewerTest, ItClosesByItsFrameButtonAndTheScreenshotShowsTabsAndText) {
  auto dialog = open(Value::map({{"markTabId", 6}, {"subId", 2}}));
  frames(30);
  // The screenshot and the pixel reads below look at the drawn picture, so a frame is rendered
  // after the page had time to fill.
  headless().renderFrame();
  const char* dir = std::getenv("MJ_SCREENSHOT_DIR");
  const auto path = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / "mj-rules.png";
  ASSERT_TRUE(headless().saveScreenshot(path.string()));
  // The selected variant tab's bright face, an unselected one's, the page's cream paper.
  auto pixel = [this](const eng::Node& n, float x, float y) {
    return headless().readDesignPixel(n.convertToWorldSpace({x, y}));
  };
  const auto selected = pixel(*dialog->getTabMenuNode()->cellOfTab(6), 20, 48);
  EXPECT_GT(selected.r, 0xF0) << int(selected.r) << "," << int(selected.g) << "," << int(selected.b);
  const auto other = pixel(*dialog->getTabMenuNode()->cellOfTab(3), 20, 48);
  EXPECT_NEAR(other.r, 0xE9, 20);
  EXPECT_NEAR(other.g, 0xCF, 20);
  const auto paper = pixel(*dialog->getContentLayer(), 680, 200);
  EXPECT_NEAR(paper.r, 0xFB, 12);
  EXPECT_NEAR(paper.g, 0xF1, 12);
  // The picture is kept only when a folder was asked for.
  if (!dir) std::filesystem::remove(path);
  // A real tap on the frame's button, not a call to close(), so the button's place and its handler
  // are tested too. The frames let the dialog leave before it is looked up by id.
  tap(centreOf(*dialog->getFrame()->getCloseButton()));
  frames(20);
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRulesAlertLayer), nullptr);
}

}  // namespace
}  // namespace mj::roomtest
