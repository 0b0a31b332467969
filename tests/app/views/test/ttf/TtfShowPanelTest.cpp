// The font and style preview against the real label, rich label and message dialog: colour
// texts, every control's effect on the preview, the palette, the alignment, the dialog and the
// style kept from one opening to the next, and the panel's picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../TestPanelsTestSupport.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/test/ttf/TestTTFShowLayer.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/FontLibrary.h"

namespace mj::debugtest {
namespace {

// Each row gives a text, whether alpha is wanted and the colour expected. The digits are counted
// from the end: #0000004D with alpha gives 0, 0, 0 and 0x4D = 77, while #12345 fails because its
// last six characters take in the hash sign.
TEST(TtfColorText, ReadsFromItsEndWithOrWithoutAlpha) {
  struct Case {
    const char* text;
    bool withAlpha;
    // Empty means that the text must be refused. A refusal is a result of its own, not black or
    // some default colour.
    std::optional<eng::Color4B> colour;
  };
  const Case cases[] = {
      {"#fdee87", false, eng::Color4B{253, 238, 135, 255}},
      {"#0000004D", true, eng::Color4B{0, 0, 0, 77}},
      {"#531311FF", true, eng::Color4B{83, 19, 17, 255}},
      {"#0000004D", false, eng::Color4B{0, 0, 77, 255}},    // no alpha wanted: the last six
      {"#FFFFFF", true, eng::Color4B{255, 255, 255, 255}},  // too short for alpha
      {"FF0000", false, eng::Color4B{255, 0, 0, 255}},      // no hash sign needed
      {"xx#90EE90", false, eng::Color4B{144, 238, 144, 255}},
      {"#GG0000", false, std::nullopt},
      {"#12345", false, std::nullopt},
      {"", false, std::nullopt},
      {"#00000GFF", true, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = parseColorText(c.text, c.withAlpha);
    // A mismatch ends the test here, so inside the branch below the expected colour is known to
    // hold a value as well.
    ASSERT_EQ(got.has_value(), c.colour.has_value()) << c.text;
    if (got) {
      EXPECT_EQ(got->r, c.colour->r) << c.text;
      EXPECT_EQ(got->g, c.colour->g) << c.text;
      EXPECT_EQ(got->b, c.colour->b) << c.text;
      EXPECT_EQ(got->a, c.colour->a) << c.text;
    }
  }
}

// The style record returned by ttfShowStyle() lives outside the panel and survives its closing, so
// this fixture puts it back to its defaults on both sides of each test. Without that, a size or
// switch left by one test would become the starting style of the next.
class TtfShowPanelTest : public DebugPanelTest {
 protected:
  void SetUp() override {
    DebugPanelTest::SetUp();
    // This has to happen before a panel opens, because the panel takes its first values from the
    // record.
    ttfShowStyle() = TTFShowStyle{};
  }
  void TearDown() override {
    // Restores the defaults for tests of other fixtures in the same process, which do not go
    // through this SetUp.
    ttfShowStyle() = TTFShowStyle{};
    DebugPanelTest::TearDown();
  }
  // Gives back null when the panel does not open, so callers assert on the result first. The
  // dialogs are settled before the panel is handed over, so tests start tapping and measuring
  // after that.
  std::shared_ptr<TestTTFShowLayer> openShow() {
    auto panel = openPanel<TestTTFShowLayer>("字体样式");
    if (panel) settleDialogs();
    return panel;
  }
  // Goes from the named input node to the edit box inside it, which is what retype() works on. A
  // name that is not found gives null.
  static std::shared_ptr<eng::EditBox> boxOf(const std::shared_ptr<TestTTFShowLayer>& panel, const std::string& name) {
    auto input = named<TestInputNode>(panel, name);
    return input ? input->getInput() : nullptr;
  }
  // Flips a switch as a finger does.
  void flip(const std::shared_ptr<TestTTFShowLayer>& panel, const std::string& name) {
    auto node = named<TestSwitchNode>(panel, name);
    // In a helper, a failed ASSERT leaves the helper and not the test: the failure is recorded,
    // the tap is skipped and the caller carries on.
    ASSERT_NE(node, nullptr) << name;
    tapNode(*node->getSwitchButton());
    frames(10);
  }
  // Null when the preview is not a plain label, as after the rich text switch, when a UiRichLabel
  // stands in its place. Because the preview node can be exchanged like this, tests ask again
  // after a change instead of holding on to an earlier pointer.
  static std::shared_ptr<eng::Label> label(const std::shared_ptr<TestTTFShowLayer>& panel) {
    return std::dynamic_pointer_cast<eng::Label>(panel->getPreview());
  }
  // The game's font file in place (the build ships none: its labels draw with the system font)
  // and its TTF switch on, so the effects of the TTF font can apply. False without a system font
  // to copy.
  bool withFontFile() {
    const std::string system = eng::FontLibrary::instance().systemFontPath("");
    if (system.empty()) return false;
    const std::filesystem::path folder = tempDir_ / "ttf_search";
    // copy_file does not create folders, so the target folder has to exist first. The system font
    // is then stored under the game font's own relative name, and a lookup of that name through
    // the search path added below can find it.
    std::filesystem::create_directories(folder / "fonts");
    std::filesystem::copy_file(system, folder / DEFAULT_TTF_FONT, std::filesystem::copy_options::overwrite_existing);
    eng::FileUtils::instance().addSearchPath(folder.string() + "/", true);
    // The switch is turned on last, once the file can be found, and its result tells the caller
    // whether TTF drawing holds. Tests call this before openShow(), so that the first preview is
    // already built with the font.
    return setUseTTF(DEFAULT_TTF_FONT, true);
  }
};

TEST_F(TtfShowPanelTest, ThePreviewStartsFromTheStartingStyle) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getTitle(), "字体样式");
  auto preview = label(panel);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->getString(), "胡牌后可继续打牌胡牌，可换张胡牌");
  EXPECT_FLOAT_EQ(preview->getFontSize(), 30.0f);
  // The same colour as #fdee87 in the colour text cases: 0xFD = 253, 0xEE = 238, 0x87 = 135.
  EXPECT_EQ(preview->getTextColor(), (eng::Color4B{253, 238, 135, 255}));
  EXPECT_TRUE(preview->hasShadow());
  EXPECT_FALSE(useTTF(DEFAULT_TTF_FONT)) << "the build ships no font file";
  EXPECT_FALSE(preview->hasOutline()) << "the outline is on, but a system font draws none";
  // The width is bounded at 760 while a height of 0 sets no bound, so the text wraps and the box
  // grows downwards with its lines.
  EXPECT_EQ(preview->getDimensions(), (eng::Size{760, 0}));
  EXPECT_EQ(preview->getHorizontalAlignment(), eng::TextHAlignment::Left);
  EXPECT_EQ(preview->getPosition(), TestTTFShowLayer::kPreviewAt);
  // The preview hangs in the output area, and that area's own colour is the background the text is
  // seen on.
  EXPECT_EQ(preview->getParent(), panel->getOutput().get());
  EXPECT_EQ(panel->getOutput()->getColor(), (eng::Color3B{234, 228, 211}));
  EXPECT_FALSE(panel->getPalette()->isVisible());
  // These are the option groups of the shadow and the outline. Both switches start on, so both
  // groups start visible.
  for (const char* shown : {"Panel_SDShow", "Panel_MBShow"}) EXPECT_TRUE(named(panel, shown)->isVisible()) << shown;
  EXPECT_EQ(named<eng::Label>(panel, "txtAlign")->getString(), "左对齐");
}

TEST_F(TtfShowPanelTest, EachInputChangesThePreview) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* field;
    const char* typed;
    std::function<void(const eng::Label&)> check;
  };
  // The cases run in order on one panel and their effects add up, so the order matters: #nothex
  // expects the red typed by the case before it. A new case has to allow for everything typed
  // above it.
  const Case cases[] = {
      {"txtInput", "牌局", [](const eng::Label& l) { EXPECT_EQ(l.getString(), "牌局"); }},
      {"txtSize", "44", [](const eng::Label& l) { EXPECT_FLOAT_EQ(l.getFontSize(), 44.0f); }},
      {"txtSize", "abc",
       [](const eng::Label& l) {
         // A size that is no number does not keep the 44 typed before, unlike an unreadable
         // colour, which keeps the last good one.
         EXPECT_FLOAT_EQ(l.getFontSize(), eng::kDefaultFontSize) << "the label factory's own size";
       }},
      {"txtInput", "第一行\\第二行",
       [](const eng::Label& l) {
         EXPECT_EQ(l.getString(), "第一行\n第二行");
         EXPECT_EQ(l.getStringNumLines(), 2u);
       }},
      {"txtMaxWidth", "300", [](const eng::Label& l) { EXPECT_FLOAT_EQ(l.getDimensions().width, 300.0f); }},
      {"txtMaxHeight", "120", [](const eng::Label& l) { EXPECT_FLOAT_EQ(l.getDimensions().height, 120.0f); }},
      {"txtFTColor", "#FF0000",
       [](const eng::Label& l) {
         EXPECT_EQ(l.getTextColor(), (eng::Color4B{255, 0, 0, 255}));
       }},
      {"txtFTColor", "#nothex",
       [](const eng::Label& l) {
         EXPECT_EQ(l.getTextColor(), (eng::Color4B{255, 0, 0, 255})) << "an unreadable colour keeps the last one";
       }},
      {"txtFTColor", "#00ff7f",
       [](const eng::Label& l) {
         EXPECT_EQ(l.getTextColor(), (eng::Color4B{0, 255, 127, 255}));
       }},
  };
  for (const Case& c : cases) {
    auto box = boxOf(panel, c.field);
    ASSERT_NE(box, nullptr) << c.field;
    retype(*box, c.typed);
    frames(1);
    // The label is fetched after the typing, so the check sees the preview as it stands now and
    // not a node from before the change.
    auto preview = label(panel);
    ASSERT_NE(preview, nullptr) << c.field;
    SCOPED_TRACE(std::string(c.field) + " = " + c.typed);
    c.check(*preview);
  }
  // The background is no property of the label, so it is checked outside the table: on the output
  // area and on the swatch beside the field, which must agree.
  retype(*boxOf(panel, "txtBGColor"), "#0000FF");
  EXPECT_EQ(panel->getOutput()->getColor(), (eng::Color3B{0, 0, 255}));
  EXPECT_EQ(named<eng::LayerColor>(panel, "Panel_BGColor")->getColor(), (eng::Color3B{0, 0, 255}));
}

TEST_F(TtfShowPanelTest, SwitchesShowTheirOptionsAndChangeThePreview) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  // The label's content size includes the room for its shadow, so the height measured here is
  // compared with the one after the shadow is switched off.
  const float shadowed = label(panel)->getContentSize().height;
  flip(panel, "boxShadow");
  EXPECT_FALSE(ttfShowStyle().shadow);
  EXPECT_FALSE(named(panel, "Panel_SDShow")->isVisible());
  EXPECT_LT(label(panel)->getContentSize().height, shadowed) << "the shadow's room is gone";
  flip(panel, "boxOutline");
  EXPECT_FALSE(named(panel, "Panel_MBShow")->isVisible());
  EXPECT_FALSE(ttfShowStyle().outline);
  flip(panel, "boxOutline");
  EXPECT_TRUE(named(panel, "Panel_MBShow")->isVisible());
  EXPECT_TRUE(ttfShowStyle().outline);
  // Measured while the maximum width is still 760. The check further down shows that the box then
  // has the bound's width, whatever the text needs.
  const float plainWidth = label(panel)->getContentSize().width;
  // With a bound in force the width would stay 760 and bold could not show in it. At 0 the box
  // follows the text, so the widths before and after bold can be compared.
  retype(*boxOf(panel, "txtMaxWidth"), "0");
  const float unboxed = label(panel)->getContentSize().width;
  flip(panel, "boxBold");
  EXPECT_TRUE(ttfShowStyle().bold);
  // Equality is allowed: bold must not make the text narrower, but need not make it wider.
  EXPECT_GE(label(panel)->getContentSize().width, unboxed);
  EXPECT_FLOAT_EQ(plainWidth, 760.0f);
  // The rich text shows the same text in the rich label's own form: of the record only the
  // alignment counts.
  flip(panel, "boxShadow");
  // Kerning 6 and size 40, with the shadow switched on again just above, are set so that the rich
  // label has something to ignore. It must still report a character space of 0, size 23 and no
  // shadow.
  retype(*boxOf(panel, "txtKerning"), "6");
  retype(*boxOf(panel, "txtSize"), "40");
  ASSERT_NE(named<RZButton>(panel, "imgAlign"), nullptr);
  // One step from the starting left alignment gives centre, which the rich label reports as the
  // factor 0.5.
  tapNode(*named<RZButton>(panel, "imgAlign"));
  flip(panel, "boxRichText");
  auto rich = std::dynamic_pointer_cast<UiRichLabel>(panel->getPreview());
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->getString(), panel->getSampleText());
  EXPECT_FLOAT_EQ(rich->getFontSize(), 23.0f);
  EXPECT_FLOAT_EQ(rich->getLineSpace(), 5.0f);
  EXPECT_FLOAT_EQ(rich->getMaxWidth(), 498.0f);
  EXPECT_EQ(rich->getFontColor(), (eng::Color3B{64, 24, 0}));
  EXPECT_FLOAT_EQ(rich->getCharSpace(), 0.0f);
  EXPECT_FALSE(rich->getShadow()) << "the record's shadow is not the rich text's";
  EXPECT_FLOAT_EQ(rich->getAlignFactor(), 0.5f) << "centred, as the record says";
  // The app's font switch holds only with the font file present; the box shows what holds.
  flip(panel, "boxOnOff");
  auto onOff = named<TestSwitchNode>(panel, "boxOnOff");
  // The expected value is read from useTTF() and not fixed, because turning the switch on can be
  // refused when the font file is absent. The button must then show the refused state and not the
  // one tapped.
  EXPECT_EQ(onOff->getSwitchButton()->getOn(), useTTF(DEFAULT_TTF_FONT));
}

TEST_F(TtfShowPanelTest, TheAlignmentStepsRoundAndThePaletteSetsTheChosenColour) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  // The names after each of four taps, starting from left: three taps complete the round, and the
  // fourth shows that it goes on from the beginning.
  const char* names[] = {"居中", "右对齐", "左对齐", "居中"};
  const eng::TextHAlignment aligns[] = {eng::TextHAlignment::Center, eng::TextHAlignment::Right,
                                        eng::TextHAlignment::Left, eng::TextHAlignment::Center};
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(named<RZButton>(panel, "imgAlign"), nullptr);
    tapNode(*named<RZButton>(panel, "imgAlign"));
    EXPECT_EQ(named<eng::Label>(panel, "txtAlign")->getString(), names[i]);
    EXPECT_EQ(label(panel)->getHorizontalAlignment(), aligns[i]);
  }
  struct Case {
    const char* button;
    const char* palette;
    const char* field;
    const char* text;
  };
  // The font and background colours are written with six digits. The shadow and outline colours
  // carry alpha, so the palette's blue arrives there as #0000FFFF, with full alpha added at the
  // end.
  const Case cases[] = {{"btnFTColor", "红色", "txtFTColor", "#FF0000"},
                        {"btnBGColor", "青色", "txtBGColor", "#90EE90"},
                        {"btnSDColor", "蓝色", "txtSDColor", "#0000FFFF"},
                        {"btnMBColor", "绿色", "txtMBColor", "#008000FF"}};
  for (const Case& c : cases) {
    ASSERT_NE(named<RZButton>(panel, c.button), nullptr);
    tapNode(*named<RZButton>(panel, c.button));
    // The colour button opens the palette and a pick closes it again, so each case starts with the
    // palette hidden. The field then shows which of the colours the pick went to.
    EXPECT_TRUE(panel->getPalette()->isVisible()) << c.button;
    ASSERT_NE(buttonTitled(panel->getPalette(), c.palette), nullptr);
    tapNode(*buttonTitled(panel->getPalette(), c.palette));
    EXPECT_FALSE(panel->getPalette()->isVisible()) << c.button;
    EXPECT_EQ(named<TestInputNode>(panel, c.field)->getText(), c.text) << c.button;
  }
  // The later picks for the background, shadow and outline must have left the text colour at the
  // red of the first case.
  EXPECT_EQ(label(panel)->getTextColor(), (eng::Color4B{255, 0, 0, 255}));
  EXPECT_EQ(panel->getOutput()->getColor(), (eng::Color3B{144, 238, 144}));
}

TEST_F(TtfShowPanelTest, TheDialogShowsTheSampleTextAndTheStyleOutlivesThePanel) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  retype(*boxOf(panel, "txtInput"), "第一行\\第二行");
  ASSERT_NE(named<RZButton>(panel, "imgAlign"), nullptr);
  tapNode(*named<RZButton>(panel, "imgAlign"));
  ASSERT_NE(named<RZButton>(panel, "btnAlert"), nullptr);
  tapNode(*named<RZButton>(panel, "btnAlert"));
  ASSERT_NE(panel->getAlert(), nullptr);
  // A reference into the dialog's own data, so it is read before the dialog is closed below.
  const AlertData& data = panel->getAlert()->getData();
  EXPECT_EQ(data.title, "通用弹窗");
  // The backslash reaches the dialog already turned into a line break, as it does the preview.
  EXPECT_EQ(data.msg, "第一行\n第二行");
  // The dialog takes the alignment as the text shown beside the button, not as an enum value.
  EXPECT_EQ(data.alignment, "居中");
  EXPECT_TRUE(data.needCloseBtn);
  EXPECT_FALSE(data.enableBack);
  EXPECT_TRUE(data.enableOutside);
  // The dialog is the last entry of the controller's alert list, so it was opened through the
  // common alert layer and not as a child of the panel.
  EXPECT_EQ(controller_->getAlertRootLayer()->getAlertArr().back(), panel->getAlert());
  // The dialog is closed and given some frames to go before the panel's own controls are used
  // again.
  panel->getAlert()->close();
  frames(20);

  retype(*boxOf(panel, "txtSize"), "36");
  flip(panel, "boxShadow");
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(20);
  // A second panel built from the kept record. Size 36 and the shadow switched off come back,
  // while the sample text and the alignment return to their starting values.
  auto again = openShow();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(named<TestInputNode>(again, "txtSize")->getText(), "36");
  EXPECT_EQ(named<TestInputNode>(again, "txtInput")->getText(), "胡牌后可继续打牌胡牌，可换张胡牌")
      << "the sample text starts afresh";
  EXPECT_FALSE(named<TestSwitchNode>(again, "boxShadow")->getSwitchButton()->getOn());
  EXPECT_FALSE(named(again, "Panel_SDShow")->isVisible());
  EXPECT_FLOAT_EQ(label(again)->getFontSize(), 36.0f);
  EXPECT_EQ(named<eng::Label>(again, "txtAlign")->getString(), "左对齐") << "the alignment starts from the left";
}

// Outline, glow, line height and kerning are the TTF font's: with the font file drawn as TTF they
// apply, and with the TTF switch off (a system font) they do not, while the shadow does in both.
TEST_F(TtfShowPanelTest, TheTtfEffectsApplyOnlyWhileTheFontIsDrawnAsTtf) {
  // Has to come before the panel opens, so that the switch starts on and the first label is drawn
  // with the font file.
  ASSERT_TRUE(withFontFile());
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  flip(panel, "boxGlow");
  retype(*boxOf(panel, "txtLineHeight"), "50");
  // Without a bound the content width follows the text, which the kerning measurement below
  // depends on.
  retype(*boxOf(panel, "txtMaxWidth"), "0");
  retype(*boxOf(panel, "txtInput"), "口口口口");
  ASSERT_TRUE(named<TestSwitchNode>(panel, "boxOnOff")->getSwitchButton()->getOn());
  auto ttf = label(panel);
  ASSERT_NE(ttf, nullptr);
  EXPECT_FALSE(ttf->isSystemFont());
  EXPECT_TRUE(ttf->hasOutline());
  EXPECT_TRUE(ttf->hasGlow());
  EXPECT_FLOAT_EQ(ttf->getLineHeight(), 50.0f);
  EXPECT_TRUE(ttf->hasShadow());
  // The kerning spaces the four characters apart: three gaps wider.
  const float unkerned = ttf->getContentSize().width;
  // Kerning must be 0 when the reference width is taken, or the comparison would not start from
  // zero.
  EXPECT_FLOAT_EQ(ttf->getAdditionalKerning(), 0.0f);
  retype(*boxOf(panel, "txtKerning"), "6");
  EXPECT_FLOAT_EQ(label(panel)->getAdditionalKerning(), 6.0f);
  // Four characters have three gaps, and 3 × 6 = 18 points. The tolerance leaves room for rounding
  // of the glyph widths.
  EXPECT_NEAR(label(panel)->getContentSize().width, unkerned + 18.0f, 1.5f);
  retype(*boxOf(panel, "txtMBWidth"), "0");
  EXPECT_FALSE(label(panel)->hasOutline()) << "an outline of width 0 draws none";
  // The width is put back so that the missing outline after the font switch can be due to the
  // system font alone and not to a width of 0.
  retype(*boxOf(panel, "txtMBWidth"), "3");

  flip(panel, "boxOnOff");
  EXPECT_FALSE(useTTF(DEFAULT_TTF_FONT));
  auto plain = label(panel);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->isSystemFont());
  EXPECT_FALSE(plain->hasOutline());
  EXPECT_FALSE(plain->hasGlow());
  // The typed 50 is not passed on to a system font label, whose line height is its own.
  EXPECT_NE(plain->getLineHeight(), 50.0f);
  EXPECT_FLOAT_EQ(plain->getAdditionalKerning(), 0.0f);
  EXPECT_TRUE(plain->hasShadow()) << "the shadow is every label's";
  // The record says what the user chose, and the label shows what the current font can draw.
  // Losing an effect on the label must not clear it in the record.
  EXPECT_TRUE(ttfShowStyle().outline && ttfShowStyle().glow) << "the switches keep their state";
}

TEST_F(TtfShowPanelTest, ColourTextsAreKeptUpperCasedAndTheBoxesShowThem) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* field;
    const char* typed;
    const char* kept;
    // A function and not a value, so that the record is read after the typing and not when the
    // table is built.
    std::function<std::string()> stored;
  };
  const Case cases[] = {
      {"txtFTColor", "#ab12cd", "#AB12CD", [] { return ttfShowStyle().fontColor; }},
      {"txtBGColor", "#00ff00", "#00FF00", [] { return ttfShowStyle().bgColor; }},
      {"txtSDColor", "#0000004d", "#0000004D", [] { return ttfShowStyle().shadowColor; }},
      {"txtMBColor", "#531311ff", "#531311FF", [] { return ttfShowStyle().outlineColor; }},
      {"txtGLColor", "#ffffff80", "#FFFFFF80", [] { return ttfShowStyle().glowColor; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    retype(*boxOf(panel, c.field), c.typed);
    // The edit box itself is rewritten, so the user sees the same capitals that the record stores.
    EXPECT_EQ(boxOf(panel, c.field)->getText(), c.kept);
    EXPECT_EQ(c.stored(), c.kept);
  }
  EXPECT_EQ(label(panel)->getTextColor(), (eng::Color4B{0xAB, 0x12, 0xCD, 255}));
  EXPECT_EQ(panel->getOutput()->getColor(), (eng::Color3B{0, 255, 0}));
}

TEST_F(TtfShowPanelTest, ThePanelDrawsThePreviewOnItsBackground) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  // Dark red text with no outline or shadow, so its own colour shows.
  retype(*boxOf(panel, "txtFTColor"), "#C00000");
  flip(panel, "boxShadow");
  flip(panel, "boxOutline");
  retype(*boxOf(panel, "txtInput"), "麻将麻将麻将麻将");
  retype(*boxOf(panel, "txtSize"), "40");
  retype(*boxOf(panel, "txtLineHeight"), "48");
  frames(2);
  auto shot = screenshot("ttf_show");
  ASSERT_TRUE(shot->ok());
  // The background right of the text, and under the controls the dimmed panel.
  EXPECT_TRUE(near(shot->at(1100, 20), {234, 228, 211, 255})) << "the preview's background";
  const eng::Rect text = worldBox(*panel->getPreview());
  // #C00000 is 192, 0, 0, which passes these limits, while the background 234, 228, 211 fails on
  // green and blue.
  const int red = shot->count(text, [](eng::Color4B c) { return c.r > 150 && c.g < 60 && c.b < 60; });
  EXPECT_GT(red, 100) << "the sample text is drawn in its colour";
  // A point outside the preview area, showing that the background colour stays inside that area
  // and does not cover the controls.
  EXPECT_LT(shot->at(1100, 400).r, 80) << "the controls lie on the dark backdrop";
  // A blue background shows at once.
  retype(*boxOf(panel, "txtBGColor"), "#0000FF");
  frames(2);
  auto blue = screenshot("ttf_show_blue");
  ASSERT_TRUE(blue->ok());
  EXPECT_TRUE(near(blue->at(1100, 20), {0, 0, 255, 255}));
}

// The dark red ink of the preview in a screenshot, row 0 at the top of the preview's box.
struct PreviewInk {
  eng::Rect box;
  int w = 0;
  int h = 0;
  // One entry for each pixel, row after row, w * h in all. inkIn() fills it in the same order in
  // which at() reads it.
  std::vector<bool> ink;
  // No range check: x must be below w and y below h. With w = 100 the pixel x = 3, y = 2 is entry
  // 203; an x of 100 would read the first pixel of the next row.
  bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * w + x)]; }
  // The rows that hold ink, each once and in rising order, so front() is the top of the glyphs and
  // back() their bottom. Blank rows are left out, and a picture without ink gives an empty list.
  std::vector<int> rows() const {
    std::vector<int> out;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (at(x, y)) {
          out.push_back(y);
          break;
        }
      }
    }
    return out;
  }
  // The same by columns: front() and back() are the left and right ends of the text, and the
  // numbers missing between them are the gaps between glyphs.
  std::vector<int> columns() const {
    std::vector<int> out;
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) {
        if (at(x, y)) {
          out.push_back(x);
          break;
        }
      }
    }
    return out;
  }
  // How far the ink of the top quarter of the rows lies right of that of the bottom quarter.
  double slant() const {
    const auto r = rows();
    if (r.empty()) return 0.0;
    // With ink from row 10 to row 50 a quarter is 10 rows, so rows 10 to 19 are compared with rows
    // 41 to 50. The minimum of 1 keeps both bands from being empty when the glyphs are less than
    // four rows high.
    const int quarter = std::max(1, (r.back() - r.front()) / 4);
    auto meanX = [&](int y0, int y1) {
      double sum = 0;
      int n = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < w; ++x) {
          if (at(x, y)) {
            sum += x;
            ++n;
          }
        }
      }
      return n ? sum / n : 0.0;
    };
    // Upright text has its ink at about the same mean x in both bands, giving a value near 0. Tops
    // leaning right give a positive value.
    return meanX(r.front(), r.front() + quarter) - meanX(r.back() - quarter + 1, r.back() + 1);
  }
};

// Samples the screenshot over the box, one pixel for each whole unit; a fraction at the right or
// lower edge is dropped.
PreviewInk inkIn(const dialogtest::Screenshot& shot, eng::Rect box) {
  PreviewInk p;
  p.box = box;
  p.w = static_cast<int>(box.size.width);
  p.h = static_cast<int>(box.size.height);
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      // The half steps aim at pixel centres. Screenshot y runs upwards while rows count downwards,
      // hence the subtraction: with the box's top at 100, row 0 is read at 99.5 and row 1 at 98.5.
      const eng::Color4B c = shot.at(box.getMinX() + x + 0.5f, box.getMaxY() - y - 0.5f);
      // Fits text in #C00000. An edge pixel mixed half with the light background has a green of
      // about 114 and is not counted, so blurred edges do not widen the glyphs.
      p.ink.push_back(c.r > 140 && c.g < 70 && c.b < 70);
    }
  }
  return p;
}

TEST_F(TtfShowPanelTest, TheStyleSwitchesReachTheRealLabel) {
  ASSERT_TRUE(withFontFile()) << "the glow is the TTF font's";
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"boxItalics", "boxUnderline", "boxStrikethrough", "boxGlow"}) {
    auto node = named<TestSwitchNode>(panel, name);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_FALSE(node->getSwitchButton()->getOn()) << name << " starts off";
  }
  EXPECT_FALSE(named(panel, "Panel_GLShow")->isVisible());
  struct Case {
    const char* box;
    // Reads the effect from the label, while the field below reads the switch in the record. Both
    // have to follow a flip.
    std::function<bool(const eng::Label&)> on;
    std::function<bool(const TTFShowStyle&)> kept;
  };
  const Case cases[] = {
      {"boxItalics", [](const eng::Label& l) { return l.isItalics(); },
       [](const TTFShowStyle& s) { return s.italics; }},
      {"boxUnderline", [](const eng::Label& l) { return l.hasUnderline(); },
       [](const TTFShowStyle& s) { return s.underline; }},
      {"boxStrikethrough", [](const eng::Label& l) { return l.hasStrikethrough(); },
       [](const TTFShowStyle& s) { return s.strikethrough; }},
      {"boxGlow", [](const eng::Label& l) { return l.hasGlow(); }, [](const TTFShowStyle& s) { return s.glow; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    flip(panel, c.box);
    ASSERT_NE(label(panel), nullptr);
    EXPECT_TRUE(c.on(*label(panel)));
    EXPECT_TRUE(c.kept(ttfShowStyle()));
    // The glow's options show in the glow's own case and in none of the others.
    EXPECT_EQ(named(panel, "Panel_GLShow")->isVisible(), std::string(c.box) == "boxGlow");
    // Flipped back so that the next case starts with all four switches off again.
    flip(panel, c.box);
    EXPECT_FALSE(c.on(*label(panel)));
    EXPECT_FALSE(c.kept(ttfShowStyle()));
  }
  EXPECT_FALSE(named(panel, "Panel_GLShow")->isVisible());

  // The glow's colour, typed with alpha or picked from the palette.
  flip(panel, "boxGlow");
  retype(*boxOf(panel, "txtGLColor"), "#00FF0080");
  // The last two digits are the alpha: 0x80 = 128.
  EXPECT_EQ(label(panel)->getGlowColor(), (eng::Color4B{0, 255, 0, 128}));
  ASSERT_NE(named<RZButton>(panel, "btnGLColor"), nullptr);
  tapNode(*named<RZButton>(panel, "btnGLColor"));
  // The palette is shared by the colour buttons, so the panel remembers which colour a pick is
  // meant for.
  EXPECT_EQ(panel->getColorTarget(), TestTTFShowLayer::kGlowTarget);
  ASSERT_NE(buttonTitled(panel->getPalette(), "蓝色"), nullptr);
  tapNode(*buttonTitled(panel->getPalette(), "蓝色"));
  EXPECT_EQ(named<TestInputNode>(panel, "txtGLColor")->getText(), "#0000FFFF");
  EXPECT_EQ(label(panel)->getGlowColor(), (eng::Color4B{0, 0, 255, 255}));
  // The record holds the glow both as text and as a parsed colour. The pick must renew both, and
  // its full alpha replaces the 128 typed before.
  EXPECT_EQ(ttfShowStyle().glow4B, (eng::Color4B{0, 0, 255, 255}));
}

TEST_F(TtfShowPanelTest, UnderlineAndStrikethroughAreNeverBothOn) {
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  auto isOn = [&](const char* name) { return named<TestSwitchNode>(panel, name)->getSwitchButton()->getOn(); };
  struct Step {
    const char* flipped;
    bool underline;
    bool strike;
  };
  // Each step starts from the state the last one left. Turning one switch on while the other is on
  // turns the other off; flipping the one that is on leaves both off.
  const Step steps[] = {{"boxUnderline", true, false},     {"boxStrikethrough", false, true},
                        {"boxUnderline", true, false},     {"boxUnderline", false, false},
                        {"boxStrikethrough", false, true}, {"boxStrikethrough", false, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("after ") + step.flipped);
    flip(panel, step.flipped);
    // The rule is checked in three places, the switches, the record and the label, since the
    // switch turned off indirectly was not tapped itself.
    EXPECT_EQ(isOn("boxUnderline"), step.underline);
    EXPECT_EQ(isOn("boxStrikethrough"), step.strike);
    EXPECT_EQ(ttfShowStyle().underline, step.underline);
    EXPECT_EQ(ttfShowStyle().strikethrough, step.strike);
    EXPECT_EQ(label(panel)->hasUnderline(), step.underline);
    EXPECT_EQ(label(panel)->hasStrikethrough(), step.strike);
  }
  // The choice outlives the panel, with its switch.
  flip(panel, "boxStrikethrough");
  flip(panel, "boxItalics");
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(20);
  auto again = openShow();
  ASSERT_NE(again, nullptr);
  // The reopened panel must show the kept choice on its switches, and the checks after the loop
  // show that its label is built with it too.
  for (const auto& [name, on] :
       {std::pair{"boxStrikethrough", true}, std::pair{"boxUnderline", false}, std::pair{"boxItalics", true}}) {
    EXPECT_EQ(named<TestSwitchNode>(again, name)->getSwitchButton()->getOn(), on) << name;
  }
  EXPECT_TRUE(label(again)->hasStrikethrough());
  EXPECT_TRUE(label(again)->isItalics());
}

TEST_F(TtfShowPanelTest, EachStyleSwitchShowsOnThePreviewsPixels) {
  ASSERT_TRUE(withFontFile()) << "the glow is the TTF font's";
  auto panel = openShow();
  ASSERT_NE(panel, nullptr);
  // Dark red text, no outline or shadow, the box tight round the text.
  retype(*boxOf(panel, "txtFTColor"), "#C00000");
  // Set while the glow is still off. The colour alone must draw nothing, which the count of green
  // pixels before each flip confirms.
  retype(*boxOf(panel, "txtGLColor"), "#00FF00FF");
  // Shadow and outline would add colours of their own round the glyphs and blur the split between
  // ink and gap.
  flip(panel, "boxShadow");
  flip(panel, "boxOutline");
  retype(*boxOf(panel, "txtMaxWidth"), "0");
  retype(*boxOf(panel, "txtSize"), "40");
  retype(*boxOf(panel, "txtLineHeight"), "48");
  // Wide enough for a faint halo: pure green mixed half with the light background gives about 117,
  // 242, 106 and still counts. The background itself fails on its red of 234.
  auto green = [](eng::Color4B c) { return c.g > 150 && c.r < 140 && c.b < 120; };
  struct Case {
    const char* box;
    const char* text;
    std::function<void(const PreviewInk& plain, const PreviewInk& styled, const dialogtest::Screenshot& shot)> check;
  };
  // Columns inside the text that the plain glyphs leave empty, and the styled ink there.
  auto gapRows = [](const PreviewInk& plain, const PreviewInk& styled) {
    std::vector<int> rows;
    const auto cols = plain.columns();
    // Needs at least one inked column, since front() of an empty list is undefined. The loop below
    // asserts that the plain text has ink before calling this.
    for (int x = cols.front(); x <= cols.back(); ++x) {
      if (std::find(cols.begin(), cols.end(), x) != cols.end()) continue;
      for (int y = 0; y < styled.h; ++y) {
        // The styled box can be narrower than the plain one, so x is held inside its last column;
        // otherwise at() would run on into the next row. A row is listed once for each gap column
        // it crosses, which does not disturb the checks using it.
        if (styled.at(std::min(x, styled.w - 1), y)) rows.push_back(y);
      }
    }
    return rows;
  };
  const Case cases[] = {
      {"boxUnderline", "口口口口",
       [&](const PreviewInk& plain, const PreviewInk& styled, const dialogtest::Screenshot&) {
         const auto rows = gapRows(plain, styled);
         ASSERT_FALSE(rows.empty()) << "a line crosses the gaps between the characters";
         // Rows count downwards, so a larger number is lower. With the lowest glyph row at 40, the
         // line may start at row 39 or below; the one row allows for soft edges.
         EXPECT_GE(*std::min_element(rows.begin(), rows.end()), plain.rows().back() - 1) << "under the glyphs";
       }},
      {"boxStrikethrough", "口口口口",
       [&](const PreviewInk& plain, const PreviewInk& styled, const dialogtest::Screenshot&) {
         const auto rows = gapRows(plain, styled);
         ASSERT_FALSE(rows.empty()) << "a line crosses the gaps between the characters";
         const auto glyph = plain.rows();
         const double middle = (glyph.front() + glyph.back()) / 2.0;
         for (int y : rows) EXPECT_NEAR(y, middle, 8.0) << "through the middle";
       }},
      {"boxItalics", "IIII",
       [&](const PreviewInk& plain, const PreviewInk& styled, const dialogtest::Screenshot&) {
         EXPECT_NEAR(plain.slant(), 0.0, 1.0);
         EXPECT_GT(styled.slant(), 2.0) << "the tops lean right";
       }},
      {"boxGlow", "口口口口",
       [&](const PreviewInk&, const PreviewInk& styled, const dialogtest::Screenshot& shot) {
         // Counts on the screenshot itself, since the ink mask holds just the dark red pixels and
         // knows nothing of the halo.
         EXPECT_GT(shot.count(styled.box, green), 150) << "a green halo round the glyphs";
         EXPECT_GT(static_cast<int>(styled.columns().size()), 40) << "the text still drawn over it";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    retype(*boxOf(panel, "txtInput"), c.text);
    frames(2);
    auto before = screenshot("ttf_style_plain");
    ASSERT_TRUE(before->ok());
    // The box is measured anew for each text and again after the flip, because it is tight round
    // the text and can change size with either.
    const PreviewInk plain = inkIn(*before, worldBox(*panel->getPreview()));
    ASSERT_FALSE(plain.rows().empty()) << "the text is drawn";
    EXPECT_EQ(before->count(plain.box, green), 0) << "no halo without the glow";
    // Gap columns are by definition free of plain ink, so this tries the helper itself before its
    // result is used as evidence.
    EXPECT_TRUE(gapRows(plain, plain).empty());
    flip(panel, c.box);
    frames(2);
    auto after = screenshot(std::string("ttf_style_") + c.box);
    ASSERT_TRUE(after->ok());
    // A failed ASSERT inside a check leaves that check alone, so the flip below still runs and the
    // next case starts from the plain style.
    c.check(plain, inkIn(*after, worldBox(*panel->getPreview())), *after);
    flip(panel, c.box);
  }
}

}  // namespace
}  // namespace mj::debugtest
