// The factories of nine-slices, bitmap-font labels, table views, edit boxes and masked sprites.

#include <gtest/gtest.h>

#include "app/engineExt/DisplayFactories.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

// Builds widgets through the display factories and checks the size, position and settings of what
// comes back. Before a test body runs, the fixture loads the font registry and the demo atlas,
// whose frames the nine-slice tests then ask for by name. Many checks only read getters, while the
// tests of tapping, typing and masking put their node into the scene and send input or a rendered
// frame through it. Bad input is checked by the result, which is null, a placeholder or an empty
// widget depending on the factory, and in several cases by the error log as well.
class DisplayWidgetFactoriesTest : public engtest::EngineTest {
 protected:
  // The base fixture is set up first, because the fonts and frames are loaded into the engine it
  // prepares.
  void SetUp() override {
    EngineTest::SetUp();
    initFontRegistry();
    // A fatal failure in SetUp makes googletest skip the test body, so an atlas that does not load
    // is reported here and not as a string of wrong sizes later.
    ASSERT_TRUE(addPVRSpriteFrames("texture/compat_demo.plist"));
  }
};

TEST_F(DisplayWidgetFactoriesTest, NineSlicesOfAFrameStretchToTheirSizeWithTheGivenInsets) {
  // The insets describe the stretchable middle as x, y, width and height inside the 90 x 40
  // picture. The borders follow from it: left 10, right 90 - 10 - 70 = 10, top 8, bottom 40 - 8 -
  // 24 = 8.
  auto panel = newScale9Sprite("#compat_demo_blue.png", 10, 20, eng::Size{300, 120}, eng::Rect{10, 8, 70, 24});
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isPlaceholder());
  EXPECT_EQ(panel->getOriginalSize(), (eng::Size{90, 40}));
  EXPECT_EQ(panel->getContentSize(), (eng::Size{300, 120}));
  EXPECT_EQ(panel->getPosition(), (eng::Vec2{10, 20}));
  EXPECT_EQ(panel->getCapInsets(), (eng::Rect{10, 8, 70, 24}));
  // The corners keep their size: top-left 10 x 8, bottom-right 10 x 8.
  const auto slices = panel->getSlices();
  EXPECT_EQ(slices[0].dest.size, (eng::Size{10, 8}));
  EXPECT_EQ(slices[8].dest.size, (eng::Size{10, 8}));
  // Slice 4 is the middle and takes what the fixed borders leave: 300 - 10 - 10 = 280 wide and 120
  // - 8 - 8 = 104 high.
  EXPECT_EQ(slices[4].dest.size, (eng::Size{280, 104}));

  // Without a size it keeps the picture's; the kind of newSpriteOf carries the insets too.
  auto natural = newScale9Sprite("#compat_demo_red.png");
  EXPECT_EQ(natural->getContentSize(), (eng::Size{60, 60}));
  // Size and insets travel in the parameter struct here. The middle 20 x 20 of the 60 x 60 picture
  // stretches, which leaves a border of 20 on all four sides.
  auto viaParams = newSpriteOf<eng::Scale9Sprite>("#compat_demo_red.png", std::nullopt, std::nullopt,
                                                  {.size = eng::Size{100, 70}, .capInsets = eng::Rect{20, 20, 20, 20}});
  EXPECT_EQ(viaParams->getCapInsets(), (eng::Rect{20, 20, 20, 20}));
  EXPECT_EQ(viaParams->getContentSize(), (eng::Size{100, 70}));
}

TEST_F(DisplayWidgetFactoriesTest, AMissingNineSliceFrameDrawsAStretchedPlaceholderAndIsLogged) {
  auto missing = newScale9Sprite("#no_such_frame.png", std::nullopt, std::nullopt, eng::Size{200, 50});
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->isPlaceholder());
  // The requested size holds although there is no picture behind it, so a layout built around the
  // panel keeps its shape.
  EXPECT_EQ(missing->getContentSize(), (eng::Size{200, 50}));
  EXPECT_GE(errorsMentioning("no_such_frame.png"), 1u);

  // An invalid source gives an empty nine-slice without position.
  auto invalid = newScale9Sprite(SpriteSource(Value(12)), 5, 5, eng::Size{10, 10});
  EXPECT_EQ(invalid->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_EQ(invalid->getSpriteFrame(), nullptr);
}

TEST_F(DisplayWidgetFactoriesTest, NineSlicesOfAFrameObjectAndOfATexture) {
  auto frame = director().spriteFrameCache().getSpriteFrameByName("compat_demo_blue.png");
  // The frame is dereferenced further down for its texture, so a null one has to end the test
  // here.
  ASSERT_NE(frame, nullptr);
  auto fromFrame = newScale9Sprite(SpriteSource(frame), std::nullopt, std::nullopt, eng::Size{180, 40});
  EXPECT_EQ(fromFrame->getSpriteFrame(), frame);
  EXPECT_EQ(fromFrame->getContentSize(), (eng::Size{180, 40}));
  auto fromTexture = newScale9Sprite(SpriteSource(frame->getTexture()));
  ASSERT_NE(fromTexture->getSpriteFrame(), nullptr);
  // A bare texture is wrapped in a frame that covers all of it, so the original size is the
  // texture's and not that of the frame it was reached through.
  EXPECT_EQ(fromTexture->getOriginalSize(), frame->getTexture()->getContentSize());
}

TEST_F(DisplayWidgetFactoriesTest, BitmapFontLabelsTakeTheirParameters) {
  auto label = newBMFontLabel({.text = "3/10", .font = "fonts/white_num_s.fnt", .x = 40, .y = 50});
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->hasFont());
  EXPECT_EQ(label->getString(), "3/10");
  EXPECT_GT(label->getContentSize().width, 0.0f);
  EXPECT_EQ(label->getPosition(), (eng::Vec2{40, 50}));

  auto onlyX = newBMFontLabel({.text = "1", .font = "fonts/white_num_s.fnt", .x = 40});
  EXPECT_EQ(onlyX->getPosition(), (eng::Vec2{0, 0})) << "the position needs both coordinates";

  EXPECT_EQ(newBMFontLabel({.text = "1"}), nullptr) << "a font file is required";
  EXPECT_GE(errorsMentioning("newBMFontLabel"), 1u);
  // A font file that cannot be loaded is treated differently from no font at all: the caller gets
  // a label object, and only hasFont() tells that it has nothing to draw with.
  auto missingFont = newBMFontLabel({.text = "1", .font = "fonts/none.fnt"});
  ASSERT_NE(missingFont, nullptr);
  EXPECT_FALSE(missingFont->hasFont());
}

TEST_F(DisplayWidgetFactoriesTest, TableViewsNeedACellHandlerAndTakeFixedCountsAndSizes) {
  // The cell handler is the one callback a table cannot do without. A count alone gives null and a
  // logged error.
  EXPECT_EQ(newTableView({.viewSize = {100, 100}, .numberOfCells = 3}), nullptr);
  EXPECT_GE(errorsMentioning("tableCellAtIndex == nil"), 1u);

  // The handler below captures this list by reference, so it is declared before the view and
  // outlives it.
  std::vector<std::size_t> asked;
  auto view = newTableView({.viewSize = {200, 100},
                            .bottomLeftPos = {30, 40},
                            .tableCellAtIndex =
                                [&asked](eng::TableView& table, std::size_t idx) {
                                  asked.push_back(idx);
                                  // dequeueCell() gives null when there is no cell to reuse, so
                                  // the handler has to be ready to create one.
                                  auto cell = table.dequeueCell();
                                  return cell ? cell : eng::TableViewCell::create();
                                },
                            .numberOfCells = 5,
                            .cellSize = eng::Size{200, 40}});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getNumberOfCells(), 5u);
  EXPECT_EQ(view->getPosition(), (eng::Vec2{30, 40}));
  // Five rows of 40 make the container 200 high, twice the window of 100.
  EXPECT_EQ(view->getContainerSize(), (eng::Size{200, 200}));
  // Filled from the top: the cells in the 100-point window are 0, 1 and 2.
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 2}));

  // The handlers win over the fixed values.
  auto handled =
      newTableView({.viewSize = {100, 100},
                    .direction = eng::ScrollDirection::Horizontal,
                    .tableCellAtIndex = [](eng::TableView&, std::size_t) { return eng::TableViewCell::create(); },
                    .numberOfCellsInTableView = [](eng::TableView&) -> std::size_t { return 2; },
                    .numberOfCells = 9,
                    .cellSizeForTable =
                        [](eng::TableView&, std::size_t) {
                          return eng::Size{70, 100};
                        },
                    .cellSize = eng::Size{10, 10}});
  EXPECT_EQ(handled->getNumberOfCells(), 2u);
  // Two cells of 70 from the handlers give 140. The fixed values would have given 9 x 10 = 90, so
  // the width shows that both handlers were used.
  EXPECT_EQ(handled->getContainerSize().width, 140.0f);

  auto empty = newTableView({.viewSize = {100, 100}, .tableCellAtIndex = [](eng::TableView&, std::size_t) {
                               return eng::TableViewCell::create();
                             }});
  EXPECT_EQ(empty->getNumberOfCells(), 0u) << "neither a count handler nor a count gives 0";
}

TEST_F(DisplayWidgetFactoriesTest, ATappedCellAndAScrollReachTheirHandlers) {
  int scrolled = 0;
  std::vector<std::size_t> touched;
  auto view =
      newTableView({.viewSize = {200, 100},
                    .tableCellAtIndex = [](eng::TableView&, std::size_t) { return eng::TableViewCell::create(); },
                    .numberOfCells = 10,
                    .cellSize = eng::Size{200, 50},
                    .scrollViewDidScroll = [&scrolled](eng::TableView&) { ++scrolled; },
                    .tableCellTouched = [&touched](eng::TableView&,
                                                   eng::TableViewCell& cell) { touched.push_back(cell.getIdx()); }});
  scene().addChild(view);
  frames(1);
  // The view stands at the origin and y grows upwards, so the first row of 50 fills y 50 to 100 of
  // the window and 75 is its middle.
  headless().tap({100, 75});  // the top cell of the window
  EXPECT_EQ(touched, (std::vector<std::size_t>{0}));
  // Layout or the tap may already have reported scrolling, so the counter is compared with its
  // value just before the offset changes and not with zero.
  const int before = scrolled;
  view->setContentOffset({0, view->getContentOffset().y + 60});
  EXPECT_GT(scrolled, before);
}

TEST_F(DisplayWidgetFactoriesTest, EditBoxesTakeEveryGivenSettingAndThePasswordFlagWins) {
  std::vector<std::string> events;
  auto box = newEditbox({.size = {240, 50},
                         .placeHolder = "请输入",
                         .placeHolderFontColor = eng::Color4B{200, 200, 200, 255},
                         .placeHolderFontSize = 18,
                         .text = "abc",
                         .textColor = eng::Color4B{0, 0, 0, 255},
                         .fontSize = 22,
                         .isPassword = true,
                         .inputFlag = eng::EditBoxInputFlag::Sensitive,
                         .maxLength = 6,
                         .inputMode = eng::EditBoxInputMode::Numeric,
                         .returnType = eng::EditBoxReturnType::Done,
                         .callback = [&events](const EditBoxEventRecord& record) {
                           // ASSERT_NE returns from the enclosing function, which must return
                           // void. Here that is the callback, so a null target skips the line that
                           // would dereference it while the test itself runs on.
                           ASSERT_NE(record.target, nullptr);
                           events.push_back(record.name + ":" + record.target->getText());
                         }});
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getContentSize(), (eng::Size{240, 50}));
  EXPECT_EQ(box->getPlaceHolder(), "请输入");
  EXPECT_EQ(box->getPlaceholderFontSize(), 18.0f);
  EXPECT_EQ(box->getText(), "abc");
  EXPECT_EQ(box->getFontSize(), 22.0f);
  // Both isPassword and an input flag were given, and the flag Sensitive loses whatever its place
  // in the parameters.
  EXPECT_EQ(box->getInputFlag(), eng::EditBoxInputFlag::Password);
  EXPECT_EQ(box->getMaxLength(), 6);
  EXPECT_EQ(box->getInputMode(), eng::EditBoxInputMode::Numeric);
  EXPECT_EQ(box->getReturnType(), eng::EditBoxReturnType::Done);
  // Only the display is masked, one star for each of the three letters; getText() above still
  // returns the real text.
  EXPECT_EQ(box->getDisplayedText(), "***");

  scene().addChild(box);
  box->setPosition(100, 100);
  frames(1);
  box->openKeyboard();
  // The new text has 4 characters and stays below the maximum of 6, so the letter is not cut off.
  // The numeric input mode does not filter it out either.
  box->insertText("d");
  box->submit();
  // The order is part of the contract: "began" sees the old text, "changed" already sees the new
  // one, and submitting reports "return" before "ended".
  EXPECT_EQ(events, (std::vector<std::string>{"began:abc", "changed:abcd", "return:abcd", "ended:abcd"}));

  auto plain = newEditbox({.size = {100, 40}, .inputFlag = eng::EditBoxInputFlag::Sensitive});
  EXPECT_EQ(plain->getInputFlag(), eng::EditBoxInputFlag::Sensitive);
  EXPECT_EQ(plain->getPlaceHolder(), "") << "a setting not given is left as the box has it";
}

TEST_F(DisplayWidgetFactoriesTest, AMaskedSpriteShowsTheImageOnlyWhereTheMaskIsOpaque) {
  // The mask: the left half of a 40 x 20 picture is opaque.
  auto mask = eng::Node::create();
  mask->setContentSize({40, 20});
  // A child of half the width leaves the right half of the mask without any drawing, and so
  // transparent.
  auto opaque = eng::LayerColor::create({255, 255, 255, 255});
  opaque->setContentSize({20, 20});
  mask->addChild(opaque);
  auto image = eng::LayerColor::create({200, 30, 60, 255});
  image->setContentSize({40, 20});
  image->setPosition(7, 9);
  // The result takes the mask's size, 40 x 20. The image's own offset of 7, 9 must not leak into
  // the picture and must be intact afterwards.
  auto sprite = newMaskedSprite(*mask, *image);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), (eng::Size{40, 20}));
  EXPECT_EQ(image->getPosition(), (eng::Vec2{7, 9})) << "the image is put back where it stood";

  // The blue layer is added before the sprite, so it lies underneath and gives the transparent
  // half a known colour.
  auto holder = eng::LayerColor::create({0, 0, 255, 255});
  holder->setContentSize({1138, 640});
  scene().addChild(holder);
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(100, 100);
  scene().addChild(sprite);
  headless().renderFrame();
  // With its lower left corner at 100, 100 the sprite covers x 100 to 140. The point at x = 110 is
  // 10 into it, in the opaque half; x = 130 is 30 into it, past the edge at 20.
  const eng::Color4B inside = headless().readDesignPixel({110, 110});
  const eng::Color4B outside = headless().readDesignPixel({130, 110});
  // The masked colour may be off by a few steps from rounding on its way to the screen, hence the
  // tolerance of 3.
  EXPECT_NEAR(inside.r, 200, 3);
  EXPECT_NEAR(inside.g, 30, 3);
  EXPECT_EQ(outside.b, 255) << "where the mask is clear the blue below shows through";
  EXPECT_EQ(outside.r, 0);

  // A node without a content size gives no area to draw the mask into, so the factory returns
  // null.
  auto noSize = eng::Node::create();
  EXPECT_EQ(newMaskedSprite(*noSize, *image), nullptr);
}

}  // namespace
}  // namespace mj
