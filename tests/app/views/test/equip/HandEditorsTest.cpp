// The hand-skin table editors against the real table store and seat hand: what an editor writes
// is read back through equip::FrameConfigStore (the reader the seats use) and drawn by a fresh
// seat hand; boxes, frame, entry, sample and release/landing controls as a finger uses them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../TestPanelsTestSupport.h"
#include "app/configs/MjConfig.h"
#include "app/configs/equip/FrameConfigStore.h"
#include "app/configs/equip/HandTableEditing.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/test/equip/TestHandEditorLayers.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj::debugtest {
namespace {

namespace fs = std::filesystem;
using equip::FrameConfigStore;
using Box = TestFrameEditorLayerBase::Box;

// The seat hand reads its tables under these module paths, and each is also the save path of the
// first entry (for the ring, the first adornment of the first entry) in its editor. A freshly
// opened editor therefore works on these tables without any stepping. If the entry order changes,
// the savePath checks at the start of the tests fail first.
constexpr const char* kBottomHand = "app.configs.equip.hand_default.mode_1.bottom.hand.frame_config";
constexpr const char* kBottomCard = "app.configs.equip.hand_default.mode_1.bottom.card.frame_config";
constexpr const char* kBottomRing = "app.configs.equip.hand_default.mode_1.bottom.jz_huangbs.frame_config";

// A sprite without a picture gives an empty string, so a comparison with an expected name fails as
// a normal test failure and no null is dereferenced.
std::string tvFrameName(const eng::Sprite& sprite) {
  return sprite.getSpriteFrame() ? sprite.getSpriteFrame()->getName() : std::string();
}

// Binary mode keeps line ends exactly as the editor wrote them, which matters because the caller
// searches for text that contains "\n". A file that cannot be opened yields an empty string, and
// the search then fails.
std::string readText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Drives the editor panels through the inherited finger helpers and checks results in two places:
// the table store and a newly built seat hand. State that outlives a panel is the writable folder,
// the search paths and the shared store, so both ends of each test deal with all three.
class HandEditorsTest : public DebugPanelTest {
 protected:
  using DebugPanelTest::press;
  // The fixture's writable folder is a fresh temporary one per test, and its search paths are
  // reset afterwards; the shared table store must forget what the editors wrote.
  void SetUp() override {
    // The store is one object for the whole test program, so a table cached by an earlier test
    // would otherwise be handed out here in place of the one on disk.
    FrameConfigStore::shared().dropAll();
    DebugPanelTest::SetUp();
    dir_ = eng::FileUtils::instance().getWritablePath();
    // Several tests count on starting with nothing edited, for example a first opening that writes
    // a new table. A fatal failure in SetUp keeps the test body from running on leftovers.
    ASSERT_FALSE(fs::exists(dir_ / "equip_edit"));
  }
  void TearDown() override {
    DebugPanelTest::TearDown();
    // Emptied after the base class has finished, so a table read from the edited folder during its
    // teardown cannot stay cached for the next test.
    FrameConfigStore::shared().dropAll();
  }
  // Goes through the whole input cycle, keyboard open, retype, submit, keyboard close, and then
  // runs one frame, so the panel handles the text as an ended edit. The ASSERT inside leaves only
  // this helper, not the calling test.
  void type(TestFrameEditorLayerBase& panel, Box which, const std::string& text) {
    const auto& input = panel.box(which)->getInput();
    ASSERT_NE(input, nullptr);
    input->openKeyboard();
    retype(*input, text);
    input->submit();
    input->closeKeyboard();
    frames(1);
  }
  // Builds a new node on each call, so what it draws comes from the tables stored at that moment;
  // call it after the edit has been saved. The two frames let the node settle before its sprites
  // are read.
  std::shared_ptr<BottomHandNode> seatHand(std::vector<std::int64_t> adorns = {}) {
    auto node = makeView<BottomHandNode>(HandNodeOptions{1, std::move(adorns), false, false});
    controller_->addChild(node);
    frames(2);
    return node;
  }
  // Maps a module path to the file an editor writes for it, for checks on the file itself: whether
  // it exists, when it was written, and its raw text.
  std::string edited(const char* module) { return equipedit::editedTableFile(module); }

  fs::path dir_;
};

// Nothing is typed or saved here: opening the panel alone has to create the table file and make it
// the one the store finds.
TEST_F(HandEditorsTest, OpeningTheHandEditorWritesANewTableThatTheSeatsReadBack) {
  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->entries().empty());
  EXPECT_EQ(panel->entries().front().savePath, kBottomHand);
  EXPECT_TRUE(fs::exists(edited(kBottomHand)));
  // The edited folder must come first in the search paths, because a lookup takes the first match
  // and the shipped table would otherwise hide the edited one.
  EXPECT_EQ(eng::FileUtils::instance().getSearchPaths().front(), equipedit::editedTableFolder());
  const auto table = FrameConfigStore::shared().handTable(kBottomHand);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->plistName, "default/h_default_bottom_1.plist");
  ASSERT_TRUE(table->delay);
  // 0.125 is exact in binary, so rounding it to two decimals is a true tie and gives 0.12, not
  // 0.13. The stored delay thus differs slightly from the 0.125 it was made from, and the delay
  // box shows the stored value.
  EXPECT_DOUBLE_EQ(*table->delay, 0.12) << "0.125 is written with two decimals, the half to even";
  ASSERT_EQ(table->frames.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    char name[64];
    // Picture numbers start at 1 while the vector starts at 0: i = 0 expects "_01" and i = 8
    // expects "_09".
    std::snprintf(name, sizeof name, "h_default_bottom_1_%02zu.png", i + 1);
    EXPECT_EQ(table->frames[i], (equip::HandFrame{name, 0, 0, 0, 1})) << i;
  }
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kDelayBox)->getText(), "0.12");
  EXPECT_EQ(panel->getFrameLabel()->getString(), "h_default_bottom_1_01.png");
  EXPECT_FALSE(panel->button("上一帧")->getEnabled());
  EXPECT_FALSE(panel->button("上只手")->getEnabled());
}

// Follows each typed text through the record, the box, the sprite and the stored table. Text that
// is no number falls back to a fixed value: 0 for place and rotation, 1 for scale. A delay that is
// not above zero becomes 1.
TEST_F(HandEditorsTest, TheBoxesEditTheFrameAndRefuseWhatIsNoNumber) {
  struct Case {
    Box box;
    const char* text;
    double value;       // what the frame (or the delay) holds
    const char* shown;  // the box after the edit ended
  };
  const Case cases[] = {
      {TestFrameEditorLayerBase::kXBox, "-40", -40, "-40.00"},
      {TestFrameEditorLayerBase::kYBox, "12.5", 12.5, "12.50"},
      {TestFrameEditorLayerBase::kRotationBox, "30", 30, "30.00"},
      {TestFrameEditorLayerBase::kScaleBox, "0.8", 0.8, "0.80"},
      {TestFrameEditorLayerBase::kScaleBox, "abc", 1, "1.00"},
      {TestFrameEditorLayerBase::kXBox, "", 0, "0.00"},
      {TestFrameEditorLayerBase::kYBox, "1e2", 100, "100.00"},
      {TestFrameEditorLayerBase::kDelayBox, "0.2", 0.2, "0.20"},
      {TestFrameEditorLayerBase::kDelayBox, "0", 1, "1.00"},  // a frame must pass
      {TestFrameEditorLayerBase::kDelayBox, "-3", 1, "1.00"},
      {TestFrameEditorLayerBase::kRotationBox, "x9", 0, "0.00"},
  };
  // All cases share one writable folder, so what one case saved is on disk when the next opens its
  // panel. That sharpens the fallback cases: 0.80 has just been saved when "abc" is typed, and the
  // scale must still become 1 instead of keeping 0.80.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto panel = openPanel<TestHandEditorLayer>("手型表");
    ASSERT_NE(panel, nullptr);
    type(*panel, c.box, c.text);
    // Holds even where the value may not differ: "-3" falls back to a delay of 1, the same value
    // the case before it saved.
    EXPECT_TRUE(panel->isChanged());
    const auto& r = panel->record(1);
    // Indexed by the Box value, so the order must follow that enum: scale, x, y, rotation, delay.
    // The stored array further down needs the same order; a reordered enum would compare the wrong
    // fields.
    const double values[] = {r.scale, r.posX, r.posY, r.rotation, panel->getDelay()};
    EXPECT_DOUBLE_EQ(values[c.box], c.value);
    EXPECT_EQ(panel->box(c.box)->getText(), c.shown);
    // The picture follows the record.
    EXPECT_FLOAT_EQ(panel->getHandSprite()->getPosition().x, static_cast<float>(r.posX));
    // The record holds doubles and the node floats. 0.8 is exact in neither, so the record is
    // narrowed first to compare like with like.
    EXPECT_FLOAT_EQ(panel->getHandSprite()->getScale(), static_cast<float>(r.scale));
    ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
    tapNode(*panel->button("保存配置"));
    EXPECT_FALSE(panel->isChanged());
    const auto table = FrameConfigStore::shared().handTable(kBottomHand);
    ASSERT_TRUE(table);
    const equip::HandFrame& f = table->frames.front();
    const double stored[] = {f.scale, f.posX, f.posY, f.rotation, *table->delay};
    EXPECT_DOUBLE_EQ(stored[c.box], c.value);
    panel->close();
    // Gives the closing panel time to go before the next case opens another one.
    frames(10);
  }
}

TEST_F(HandEditorsTest, FrameAndEntryButtonsStopAtTheEndsAndAChangedEntryIsSavedBeforeTheNext) {
  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  // Eight taps lead from frame 1 to frame 9; the other four land on the end and must neither wrap
  // round nor run past it.
  for (int i = 0; i < 12; ++i) {
    ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
    tapNode(*panel->button("下一帧"));
  }
  EXPECT_EQ(panel->getFrame(), 9);
  EXPECT_FALSE(panel->button("下一帧")->getEnabled());
  EXPECT_TRUE(panel->button("上一帧")->getEnabled());
  EXPECT_EQ(panel->getFrameLabel()->getString(), "h_default_bottom_1_09.png");
  // Typed while frame 9 is shown, so the value belongs to index 8 of the stored frames. No save
  // button is tapped: stepping to the next hand has to save it.
  type(*panel, TestFrameEditorLayerBase::kXBox, "7");
  ASSERT_NE(panel->button("下只手"), nullptr) << "下只手";
  tapNode(*panel->button("下只手"));
  EXPECT_EQ(panel->getEntryIndex(), 1);
  EXPECT_TRUE(panel->button("上只手")->getEnabled());
  EXPECT_EQ(panel->getFrame(), 1);
  const auto first = FrameConfigStore::shared().handTable(kBottomHand);
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->frames[8].posX, 7) << "frame 9 saved before the next entry loaded";
  EXPECT_DOUBLE_EQ(first->frames[0].posX, 0);
  // Back without a change: nothing is rewritten, and the stored frame comes back.
  const auto before = fs::last_write_time(edited(kBottomHand));
  ASSERT_NE(panel->button("上只手"), nullptr) << "上只手";
  tapNode(*panel->button("上只手"));
  ASSERT_NE(panel->button("下只手"), nullptr) << "下只手";
  tapNode(*panel->button("下只手"));
  ASSERT_NE(panel->button("上只手"), nullptr) << "上只手";
  tapNode(*panel->button("上只手"));
  EXPECT_EQ(fs::last_write_time(edited(kBottomHand)), before);
  EXPECT_FALSE(panel->button("上只手")->getEnabled());
  // Loading an entry starts at frame 1 again, so eight taps are needed to get back to the edited
  // frame 9.
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
    tapNode(*panel->button("下一帧"));
  }
  EXPECT_DOUBLE_EQ(panel->record(9).posX, 7);
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kXBox)->getText(), "7.00");
}

// One tap on a direction button is one point: x goes from -30 to -29 with one tap to the right, y
// from 0 to 2 with two taps up. The seat hand must then stand at the same numbers, so table units
// and node positions are one to one.
TEST_F(HandEditorsTest, NudgesMoveTheHandAPointAndTheSeatHandDrawsTheSavedPlace) {
  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  type(*panel, TestFrameEditorLayerBase::kXBox, "-30");
  ASSERT_NE(panel->button("右"), nullptr) << "右";
  tapNode(*panel->button("右"));
  ASSERT_NE(panel->button("上"), nullptr) << "上";
  tapNode(*panel->button("上"));
  ASSERT_NE(panel->button("上"), nullptr) << "上";
  tapNode(*panel->button("上"));
  EXPECT_DOUBLE_EQ(panel->record(1).posX, -29);
  EXPECT_DOUBLE_EQ(panel->record(1).posY, 2);
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kXBox)->getText(), "-29.00");
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kYBox)->getText(), "2");
  ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
  tapNode(*panel->button("保存配置"));
  const auto hand = seatHand();
  ASSERT_TRUE(hand->getHandSprite());
  EXPECT_FLOAT_EQ(hand->getHandSprite()->getPosition().x, -29);
  EXPECT_FLOAT_EQ(hand->getHandSprite()->getPosition().y, 2);
  // The gesture-2 table was never edited: the seat keeps its shipped frame time.
  EXPECT_DOUBLE_EQ(hand->getPlan().frameTime, 0.05);
}

// Imitates a restart inside one process: the search paths and the store are put back to their
// starting state while the saved file stays on disk. Only useSavedEditedTables can then bring the
// edit back.
TEST_F(HandEditorsTest, ANextRunPlaysTheSavedTablesFromItsStartAndARunWithoutThemKeepsItsPaths) {
  auto& files = eng::FileUtils::instance();
  // Copied before any panel opens, because opening an editor puts its folder in front. The copy
  // serves twice: for the comparison just below and to undo the change later.
  const auto before = files.getSearchPaths();
  equipedit::useSavedEditedTables();
  EXPECT_EQ(files.getSearchPaths(), before) << "nothing saved: no folder joins the search paths";

  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  type(*panel, TestFrameEditorLayerBase::kXBox, "-30");
  ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
  tapNode(*panel->button("保存配置"));
  // The next run starts with the paths and the table store of a fresh start.
  files.setSearchPaths(before);
  FrameConfigStore::shared().dropAll();
  ASSERT_NE(FrameConfigStore::shared().handTable(kBottomHand)->frames[0].posX, -30) << "the shipped table";
  // The check above made the store read and cache the shipped table. Without this second drop the
  // seat hand would get that cached copy, whatever the search paths say.
  FrameConfigStore::shared().dropAll();

  equipedit::useSavedEditedTables();
  EXPECT_EQ(files.getSearchPaths().front(), equipedit::editedTableFolder());
  EXPECT_FLOAT_EQ(seatHand()->getHandSprite()->getPosition().x, -30) << "the seat plays the saved place";
}

TEST_F(HandEditorsTest, DraggingTheHandWritesItsPlaceIntoTheBoxesAndTheFrame) {
  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
  tapNode(*panel->button("下一帧"));
  // Measured once, before the drag. The later points are offsets from this spot and do not add up:
  // after +10 and then +30 the hand stands at x = 30, not 40.
  const eng::Vec2 start = centreOf(*panel->getHandSprite());
  press(start);
  drag(start + eng::Vec2{10, -4});
  drag(start + eng::Vec2{30, -10});
  release(start + eng::Vec2{30, -10});
  frames(1);
  EXPECT_DOUBLE_EQ(panel->record(2).posX, 30);
  EXPECT_DOUBLE_EQ(panel->record(2).posY, -10);
  // Only the shown frame takes the drag; frame 1 keeps its place although the panel opened on it.
  EXPECT_DOUBLE_EQ(panel->record(1).posX, 0);
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kXBox)->getText(), "30.00");
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kYBox)->getText(), "-10.00");
  EXPECT_TRUE(panel->isChanged());
  // A drag that starts away from the hand moves nothing.
  press(start + eng::Vec2{-300, 200});
  // This move covers 50 points to the right, so a hand caught by mistake would end at x = 80
  // instead of 30.
  drag(start + eng::Vec2{-250, 200});
  release(start + eng::Vec2{-250, 200});
  frames(1);
  EXPECT_DOUBLE_EQ(panel->record(2).posX, 30);
}

TEST_F(HandEditorsTest, ThePreviewPlaysTheSavedTableUntilAFrameButtonStopsIt) {
  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
  tapNode(*panel->button("下一帧"));
  // Frame 2 is the only one off zero. Every glide in the preview therefore has known ends: 50 to 0
  // during frame 1, 0 to 50 during frame 2.
  type(*panel, TestFrameEditorLayerBase::kXBox, "50");
  type(*panel, TestFrameEditorLayerBase::kDelayBox, "0.5");
  ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
  tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
  ASSERT_TRUE(panel->isPlaying());
  EXPECT_FALSE(panel->isChanged()) << "saved before playing";
  // The button is still found under kPlayTitle while it displays kStopTitle, so the lookup does
  // not depend on the text on show.
  EXPECT_TRUE(hasText(panel->button(TestFrameEditorLayerBase::kPlayTitle), TestFrameEditorLayerBase::kStopTitle));
  EXPECT_FALSE(panel->getReferenceSprite()->isVisible());
  // Frame 1's picture at once, gliding from where the edited frame 2 left the hand.
  EXPECT_EQ(tvFrameName(*panel->getHandSprite()), "h_default_bottom_1_01.png");
  // The picture changes at once but the place glides over the frame's delay, so right after the
  // start x is still close to 50.
  EXPECT_GT(panel->getHandSprite()->getPosition().x, 40.0f);
  // At 60 frames a second 33 frames are 0.55 s, about 0.05 s into frame 2. A tenth of the way from
  // 0 to 50 is 5, hence the bound of 10 below.
  frames(33);  // just over one frame delay: frame 2's picture, gliding towards its place
  EXPECT_EQ(tvFrameName(*panel->getHandSprite()), "h_default_bottom_1_02.png");
  EXPECT_LT(panel->getHandSprite()->getPosition().x, 10.0f);
  // Now about 0.75 s, halfway through frame 2, where an even glide stands near 25. The bounds of
  // 15 and 40 leave room for a few frames of offset.
  frames(12);
  const float midway = panel->getHandSprite()->getPosition().x;
  EXPECT_GT(midway, 15.0f);
  EXPECT_LT(midway, 40.0f);
  // Close to 1.0 s, when frame 2 ends and its place of 50 should be nearly reached. Many more
  // frames would start the glide to frame 3, back towards 0.
  frames(13);
  EXPECT_NEAR(panel->getHandSprite()->getPosition().x, 50.0f, 3.0f) << "there by the end of the frame";
  ASSERT_NE(panel->button("上一帧"), nullptr) << "上一帧";
  tapNode(*panel->button("上一帧"));
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_TRUE(panel->getReferenceSprite()->isVisible());
  EXPECT_TRUE(hasText(panel->button(TestFrameEditorLayerBase::kPlayTitle), TestFrameEditorLayerBase::kPlayTitle));

  // A pass of nine frames at 0.1 s, then two seconds on the last frame before the next pass.
  type(*panel, TestFrameEditorLayerBase::kDelayBox, "0.1");
  ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
  tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
  ASSERT_TRUE(panel->isPlaying());
  // The ninth picture appears at 0.8 s and its own time ends at 0.9 s; the two-second hold then
  // lasts until about 2.9 s, so 2.0 s falls well inside it.
  frames(120);  // 2.0 s
  EXPECT_EQ(tvFrameName(*panel->getHandSprite()), "h_default_bottom_1_09.png");
  // 177 frames in all, just after the new pass begins at about 2.9 s and before its second picture
  // at about 3.0 s. This window is only 0.1 s wide, so a change to the delay or the hold needs a
  // new frame count.
  frames(57);  // 2.95 s
  EXPECT_EQ(tvFrameName(*panel->getHandSprite()), "h_default_bottom_1_01.png");
  ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
  tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
  EXPECT_FALSE(panel->isPlaying());
  const auto stored = FrameConfigStore::shared().handTable(kBottomHand);
  ASSERT_TRUE(stored);
  EXPECT_DOUBLE_EQ(*stored->delay, 0.1) << "the typed delay saved before playing";
}

// Covers the two marks of a card table. Each button stores the current frame number, counted from
// 1, and saves at once; the release button also copies the tile's place as the end point. Landing
// must stay at or before release, and a mark that breaks this is refused with a toast and leaves
// the table as it was.
TEST_F(HandEditorsTest, TheCardEditorMarksReleaseAndLandingAndTheSeatPlacesTheHandByTheEndPoint) {
  auto panel = openPanel<TestHandCardEditorLayer>("手牌表");
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->entries().empty());
  EXPECT_EQ(panel->entries().front().savePath, kBottomCard);
  EXPECT_EQ(panel->getSampleCards().size(), 28u);
  auto table = FrameConfigStore::shared().cardTable(kBottomCard);
  ASSERT_TRUE(table) << "a new card table at once";
  EXPECT_EQ(table->frames.size(), 9u);
  // An untouched frame equals a default-built CardFrame, so the editor's starting values and the
  // struct's defaults have to change together.
  EXPECT_EQ(table->frames[4], equip::CardFrame{});
  EXPECT_EQ(table->endIdx, 1);
  EXPECT_EQ(table->fallingIdx, 1);
  EXPECT_DOUBLE_EQ(table->endX, 0);

  // Four taps from frame 1 reach frame 5, which is index 4 in the stored frames and 5 in endIdx.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
    tapNode(*panel->button("下一帧"));
  }
  type(*panel, TestFrameEditorLayerBase::kXBox, "-55");
  type(*panel, TestFrameEditorLayerBase::kYBox, "140");
  ASSERT_NE(panel->button("起手帧"), nullptr) << "起手帧";
  tapNode(*panel->button("起手帧"));
  EXPECT_FALSE(panel->isChanged());
  table = FrameConfigStore::shared().cardTable(kBottomCard);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->endIdx, 5);
  EXPECT_DOUBLE_EQ(table->endX, -55);
  EXPECT_DOUBLE_EQ(table->endY, 140);
  const std::string text = readText(edited(kBottomCard));
  // Pins the raw text: the tab indent, the order of the keys, two decimals for the point and plain
  // integers for the frame numbers.
  EXPECT_NE(text.find("\tendX = -55.00,\n\tendY = 140.00,\n\tendIdx = 5,\n\tfallingIdx = 1,\n"), std::string::npos)
      << text;

  // Moving the tile afterwards leaves the end point until the button is pressed again.
  ASSERT_NE(panel->button("左"), nullptr) << "左";
  tapNode(*panel->button("左"));
  ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
  tapNode(*panel->button("保存配置"));
  table = FrameConfigStore::shared().cardTable(kBottomCard);
  EXPECT_DOUBLE_EQ(table->frames[4].posX, -56);
  EXPECT_DOUBLE_EQ(table->endX, -55);

  // The landing frame may not come after the release frame: the seats refuse such a table.
  ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
  // Frame 6 lies after the release frame 5, so marking it as the landing frame must be refused and
  // fallingIdx stays 1.
  tapNode(*panel->button("下一帧"));
  ASSERT_NE(panel->button("落地帧"), nullptr) << "落地帧";
  tapNode(*panel->button("落地帧"));
  EXPECT_EQ(lastToast(), TestHandCardEditorLayer::kOrderRefused);
  EXPECT_EQ(FrameConfigStore::shared().cardTable(kBottomCard)->fallingIdx, 1);
  ASSERT_NE(panel->button("上一帧"), nullptr) << "上一帧";
  tapNode(*panel->button("上一帧"));
  ASSERT_NE(panel->button("上一帧"), nullptr) << "上一帧";
  tapNode(*panel->button("上一帧"));
  ASSERT_NE(panel->button("落地帧"), nullptr) << "落地帧";
  tapNode(*panel->button("落地帧"));
  // Two steps back from frame 6 give frame 4, which is not after release frame 5, so the same
  // button is now accepted.
  EXPECT_EQ(FrameConfigStore::shared().cardTable(kBottomCard)->fallingIdx, 4);
  ASSERT_NE(panel->button("上一帧"), nullptr) << "上一帧";
  tapNode(*panel->button("上一帧"));
  ASSERT_NE(panel->button("起手帧"), nullptr) << "起手帧";
  // The opposite direction of the rule: a release at frame 3 would come before the landing at
  // frame 4, so endIdx stays 5.
  tapNode(*panel->button("起手帧"));
  EXPECT_EQ(lastToast(), TestHandCardEditorLayer::kOrderRefused) << "release before landing";
  table = FrameConfigStore::shared().cardTable(kBottomCard);
  EXPECT_EQ(table->endIdx, 5);

  const auto hand = seatHand();
  // -55 is the stored end point. Frame 5 itself was nudged to -56 afterwards, so this also shows
  // that the seat does not take the point from the frame.
  EXPECT_FLOAT_EQ(hand->getEndPos().x, -55);
  EXPECT_FLOAT_EQ(hand->getEndPos().y, 140);
}

// Picking a sample replaces the state of the shown frame, while its direction, column and place
// stay. Each case uses the next frame, so the six cases fill frames 1 to 6 and frame 7, at index
// 6, remains as created.
TEST_F(HandEditorsTest, ASampleTileChangesTheFramesLookOnly) {
  using namespace MjConfig;
  struct Case {
    int sample;  // 1-based
    int state;
  };
  const Case cases[] = {{1, kTopHandStandHideState}, {7, kTopOutFallShowC1State},    {14, kBottomOutFallShowC1State},
                        {24, kLeftOutFallShowState}, {25, kRightHandStandHideState}, {28, kRightOutFallShowState}};
  auto panel = openPanel<TestHandCardEditorLayer>("手牌表");
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getSampleCards().size(), 28u);
  int frame = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    const auto pick = named<RZButton>(panel, "sample" + std::to_string(c.sample));
    ASSERT_NE(pick, nullptr);
    tapNode(*pick);
    EXPECT_EQ(panel->getCarriedCard()->getCardState(), c.state);
    ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
    tapNode(*panel->button("保存配置"));
    const auto table = FrameConfigStore::shared().cardTable(kBottomCard);
    ASSERT_TRUE(table);
    const equip::CardFrame& f = table->frames[static_cast<std::size_t>(frame - 1)];
    EXPECT_EQ(f.state, c.state);
    // Stays "BOTTOM" even for samples with a top, left or right state: the direction belongs to
    // the edited seat, not to the sample.
    EXPECT_EQ(f.dir, "BOTTOM");
    EXPECT_EQ(f.col, 4);
    EXPECT_DOUBLE_EQ(f.posX, 0);
    ASSERT_NE(panel->button("下一帧"), nullptr) << "下一帧";
    tapNode(*panel->button("下一帧"));
    ++frame;
  }
  EXPECT_EQ(FrameConfigStore::shared().cardTable(kBottomCard)->frames[6].state, 17) << "later frames untouched";
}

TEST_F(HandEditorsTest, TheCardPreviewWaitsForTheEditedHandTable) {
  auto panel = openPanel<TestHandCardEditorLayer>("手牌表");
  ASSERT_NE(panel, nullptr);
  // Makes sure that opening the card editor has not created a hand table as a side effect; the
  // refusal below depends on its absence.
  ASSERT_FALSE(fs::exists(edited(kBottomHand)));
  ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
  tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
  EXPECT_FALSE(panel->isPlaying()) << "no hand table in the writable folder";
  panel->close();
  frames(10);
  auto hands = openPanel<TestHandEditorLayer>("手型表");  // writes the new hand table
  ASSERT_NE(hands, nullptr);
  hands->close();
  frames(10);
  // Opened again after the hand table was written. The hand now serves as a half-transparent guide
  // at opacity 128 while tiles are edited and turns solid at 255 only while the preview plays.
  panel = openPanel<TestHandCardEditorLayer>("手牌表");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getHandSprite()->getOpacity(), 128);
  ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
  tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
  EXPECT_TRUE(panel->isPlaying());
  EXPECT_EQ(panel->getHandSprite()->getOpacity(), 255);
  ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
  tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_EQ(panel->getHandSprite()->getOpacity(), 128);
}

TEST_F(HandEditorsTest, TheAdornmentEditorStepsThroughTheRingsAndTattoosAndTheSeatDrawsTheEditedRing) {
  auto panel = openPanel<TestHandAdornEditorLayer>("饰品表");
  ASSERT_NE(panel, nullptr);
  ASSERT_FALSE(panel->entries().empty());
  // A reference into the panel's own entries, valid only as long as the panel is kept.
  const auto& list = panel->entries().front().adorn;
  ASSERT_EQ(list.size(), 8u) << "five rings and three tattoos at the bottom seat";
  EXPECT_EQ(list.front().savePath, kBottomRing);
  EXPECT_FALSE(panel->button("上个装饰")->getEnabled());
  EXPECT_TRUE(panel->button("下个装饰")->getEnabled());
  auto table = FrameConfigStore::shared().adornTable(kBottomRing);
  ASSERT_TRUE(table) << "a new adornment table at once";
  // Unlike a hand table, a new adornment table carries no delay of its own, so this optional has
  // to be empty.
  EXPECT_FALSE(table->delay);
  EXPECT_EQ(table->plistName, list.front().plistFile);
  EXPECT_EQ(table->frames[2], (equip::HandFrame{"jz_huangbs_default_bottom_1_03.png", 0, 0, 0, 1}));

  type(*panel, TestFrameEditorLayerBase::kXBox, "-20");
  type(*panel, TestFrameEditorLayerBase::kYBox, "108");
  ASSERT_NE(panel->button("下个装饰"), nullptr) << "下个装饰";
  tapNode(*panel->button("下个装饰"));
  EXPECT_EQ(panel->getAdornIndex(), 1);
  table = FrameConfigStore::shared().adornTable(kBottomRing);
  ASSERT_TRUE(table);
  EXPECT_DOUBLE_EQ(table->frames[0].posX, -20) << "saved before the next adornment loaded";
  EXPECT_EQ(panel->box(TestFrameEditorLayerBase::kXBox)->getText(), "0.00");
  // Already at index 1, so six taps reach the last adornment at index 7 and the remaining four
  // must change nothing.
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(panel->button("下个装饰"), nullptr) << "下个装饰";
    tapNode(*panel->button("下个装饰"));
  }
  EXPECT_EQ(panel->getAdornIndex(), 7);
  EXPECT_FALSE(panel->button("下个装饰")->getEnabled());
  EXPECT_TRUE(panel->button("上个装饰")->getEnabled());
  // Another hand starts at its first adornment.
  ASSERT_NE(panel->button("下只手"), nullptr) << "下只手";
  tapNode(*panel->button("下只手"));
  EXPECT_EQ(panel->getAdornIndex(), 0);
  EXPECT_FALSE(panel->button("上个装饰")->getEnabled());

  // A hand wearing adornment 3101 draws the ring edited above, which ties this number to the
  // kBottomRing table. Stepping on had already saved the ring, so no save tap comes first.
  const auto hand = seatHand({3101});
  ASSERT_EQ(hand->getAdornSprites().size(), 1u);
  ASSERT_TRUE(hand->getAdornSprites()[0]);
  EXPECT_FLOAT_EQ(hand->getAdornSprites()[0]->getPosition().x, -20);
  EXPECT_FLOAT_EQ(hand->getAdornSprites()[0]->getPosition().y, 108);
}

// The press lands on the tile, yet the holder around it is what moves and what the record
// describes. With the holder starting at zero, the drag offset of (-20, 15) is also the recorded
// place.
TEST_F(HandEditorsTest, ADragThatStartsOnTheCarriedTileMovesItsHolder) {
  auto panel = openPanel<TestHandCardEditorLayer>("手牌表");
  ASSERT_NE(panel, nullptr);
  const eng::Vec2 start = centreOf(*panel->getCarriedCard());
  press(start);
  drag(start + eng::Vec2{-20, 15});
  release(start + eng::Vec2{-20, 15});
  frames(1);
  EXPECT_DOUBLE_EQ(panel->record(1).posX, -20);
  EXPECT_DOUBLE_EQ(panel->record(1).posY, 15);
  EXPECT_FLOAT_EQ(panel->getHolder()->getPosition().x, -20);
  ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
  tapNode(*panel->button("保存配置"));
  const auto table = FrameConfigStore::shared().cardTable(kBottomCard);
  ASSERT_TRUE(table);
  EXPECT_DOUBLE_EQ(table->frames[0].posY, 15);
  EXPECT_DOUBLE_EQ(table->endY, 0) << "the end point waits for the release frame";
}

TEST_F(HandEditorsTest, ATableThatCannotBeWrittenIsSaidAndTheEditStaysMarked) {
  // A plain file where the editors' folder would go: nothing can be written below it.
  std::ofstream(dir_ / "equip_edit") << "in the way";
  auto panel = openPanel<TestHandEditorLayer>("手型表");
  ASSERT_NE(panel, nullptr);
  type(*panel, TestFrameEditorLayerBase::kXBox, "12");
  ASSERT_NE(panel->button("保存配置"), nullptr) << "保存配置";
  tapNode(*panel->button("保存配置"));
  EXPECT_TRUE(panel->isChanged()) << "an edit that was not written is not taken for saved";
  // rfind with position 0 can match only at the very start, which makes this a prefix test. The
  // rest of the message is left open and printed if the test fails.
  EXPECT_EQ(lastToast().rfind("保存失败 ", 0), 0u) << lastToast();
  // The seats keep the shipped table.
  const auto table = FrameConfigStore::shared().handTable(kBottomHand);
  ASSERT_TRUE(table);
  EXPECT_NE(table->frames[0].posX, 12);
}

TEST_F(HandEditorsTest, AHandTableNamingAPictureTheSheetsLackPlaysNoPreview) {
  // The pattern expands to names from "h_nowhere_01.png" to "h_nowhere_09.png", while the sheet
  // named beside it is a real one, so the table loads and only the pictures are missing.
  auto broken = equip::newHandTable("default/h_default_bottom_1.plist", "h_nowhere_%02d.png", 1, 9, 380, 346);
  ASSERT_TRUE(broken);
  // Saved straight through the store, without the hand editor, into the folder the editors use.
  // The card and adornment editors then find it as the edited hand table.
  ASSERT_TRUE(FrameConfigStore::shared().save(kBottomHand, *broken, equipedit::editedTableFolder()));
  for (const char* view : {TestHandCardEditorLayer::kViewName, TestHandAdornEditorLayer::kViewName}) {
    SCOPED_TRACE(view);
    // Opened by view name and held as the common base class, so one loop body serves both editors
    // that show the hand only as a guide.
    auto panel = open<TestFrameEditorLayerBase>(Value::map({{"name", "编辑"}, {"viewName", view}}));
    ASSERT_NE(panel, nullptr);
    // Proves that the panel works from the broken table: with the shipped one the label would show
    // another name and the refusal below would test nothing.
    EXPECT_EQ(panel->getFrameLabel()->getString(), "h_nowhere_01.png");
    ASSERT_NE(panel->button(TestFrameEditorLayerBase::kPlayTitle), nullptr) << TestFrameEditorLayerBase::kPlayTitle;
    tapNode(*panel->button(TestFrameEditorLayerBase::kPlayTitle));
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_TRUE(hasText(panel->button(TestFrameEditorLayerBase::kPlayTitle), TestFrameEditorLayerBase::kPlayTitle));
    panel->close();
    frames(10);
  }
}

}  // namespace
}  // namespace mj::debugtest
