/*
 * Pins the text format of the frame tables and the store that loads them. A table goes from struct
 * to text through the writer, back through a parser that knows only syntax, and then through a
 * typed reader that checks the values; the tests take these stages one at a time and also as a
 * round trip. Because the writer keeps two decimals, a round trip is exact just for values that
 * fit them. The last two tests work on real files in a temporary folder through the shared file
 * reader, which the fixture installs and removes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/configs/equip/FrameConfig.h"
#include "app/configs/equip/FrameConfigStore.h"
#include "app/configs/equip/HandConfig.h"

namespace mj::equip {
namespace {

TEST(FrameConfig, ModuleNamesAndFiles) {
  // The number after the skin path is the gesture, 1 or 2, and becomes mode_N; the next is the
  // direction, 0 bottom, 1 right, 2 top, 3 left. Either one out of range gives an empty name, as 3
  // and 4 do below.
  EXPECT_EQ(frameConfigModule("app.configs.equip.hand_default", 1, 0, kHandPart),
            "app.configs.equip.hand_default.mode_1.bottom.hand.frame_config");
  EXPECT_EQ(frameConfigModule("app.configs.equip.hand_default", 2, 3, "jz_qinglong"),
            "app.configs.equip.hand_default.mode_2.left.jz_qinglong.frame_config");
  EXPECT_EQ(frameConfigModule("app.configs.equip.hand_mao", 2, 1, kCardPart),
            "app.configs.equip.hand_mao.mode_2.right.card.frame_config");
  EXPECT_EQ(frameConfigModule("app.configs.equip.hand_default", 3, 0, kHandPart), "");
  EXPECT_EQ(frameConfigModule("app.configs.equip.hand_default", 1, 4, kHandPart), "");
  EXPECT_EQ(frameConfigFile("app.configs.equip.hand_default.mode_2.top.card.frame_config"),
            "configs/equip/hand_default/mode_2/top/card/frame_config.lua");
  // Names from data never leave the table folder.
  for (const char* bad : {"app.configs.equip", "app.configs.other.x.frame_config", "app.configs.equip..x",
                          "app.configs.equip.hand/../../x", "app.configs.equip.Hand", "", "app.configs.equip.x."}) {
    EXPECT_FALSE(frameConfigFile(bad)) << bad;
  }
}

TEST(FrameConfig, HandTableText) {
  HandTable t;
  t.plistName = "default/h_default_top_1.plist";
  t.delay = 0.1;
  t.width = 182;
  t.height = 190;
  // The initialiser order is posX, posY, rotation, scale, while the text puts scale before
  // rotation: -3 and 1.126 come out as scale 1.13 and rotation -3.00.
  t.frames = {{"h_default_top_1_01.png", 0, 0, 0, 1}, {"h_default_top_1_02.png", -5.856, 26.5, -3, 1.126}};
  // The whole text is compared, so tabs, field order, the missing comma after a last field and the
  // missing newline at the end are all fixed by this test.
  EXPECT_EQ(moduleText(t),
            "local root = {\n"
            "\tplistName = \"default/h_default_top_1.plist\",\n"
            "\tdelay = 0.10,\n"
            "\twidth = 182.00,\n"
            "\theight = 190.00,\n"
            "\tframes = {\n"
            "\t\t{\n"
            "\t\t\tframeName = \"h_default_top_1_01.png\",\n"
            "\t\t\tposX = 0.00,\n"
            "\t\t\tposY = 0.00,\n"
            "\t\t\tscale = 1.00,\n"
            "\t\t\trotation = 0.00\n"
            "\t\t},\n"
            "\t\t{\n"
            "\t\t\tframeName = \"h_default_top_1_02.png\",\n"
            "\t\t\tposX = -5.86,\n"
            "\t\t\tposY = 26.50,\n"
            "\t\t\tscale = 1.13,\n"
            "\t\t\trotation = -3.00\n"
            "\t\t}\n"
            "\t}\n"
            "}\n"
            "return root");
}

TEST(FrameConfig, CardTableText) {
  CardTable t;
  t.endX = -191;
  t.endY = -118;
  t.endIdx = 1;
  t.fallingIdx = 1;
  t.frames = {{"RIGHT", 52, 1, -191, -118, 0, 1}};
  // Indices, state and column are whole numbers and are written without decimals, unlike
  // positions, scale and rotation.
  EXPECT_EQ(moduleText(t),
            "local root = {\n\tendX = -191.00,\n\tendY = -118.00,\n\tendIdx = 1,\n\tfallingIdx = 1,\n\tframes = {\n"
            "\t\t{\n\t\t\tdir = \"RIGHT\",\n\t\t\tstate = 52,\n\t\t\tcol = 1,\n\t\t\tposX = -191.00,\n"
            "\t\t\tposY = -118.00,\n\t\t\tscale = 1.00,\n\t\t\trotation = 0.00\n\t\t}\n\t}\n}\nreturn root");
}

TEST(FrameConfig, NumbersAreWrittenWithTwoDecimalsAsPrintfRoundsThem) {
  // From the number's exact binary value, an exact half to the even digit; a small negative
  // number keeps its sign.
  struct Case {
    double value;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary and lie halfway, so they go to the even digits 0.12 and
  // 0.38. 2.675 is stored slightly below its decimal value and gives 2.67, while -0.005 is stored
  // slightly further from zero and gives -0.01.
  const Case cases[] = {{0.125, "0.12"},   {0.375, "0.38"},   {-135, "-135.00"}, {-0.001, "-0.00"},
                        {-0.004, "-0.00"}, {-0.005, "-0.01"}, {0, "0.00"},       {2.675, "2.67"}};
  for (const Case& c : cases) {
    AdornTable t;
    t.plistName = "a.plist";
    t.frames = {{"a_01.png", c.value, 0, 0, 1}};
    const std::string text = moduleText(t);
    // The tabs before and the comma after the number make the match cover the whole field, so a
    // third decimal would fail.
    EXPECT_NE(text.find(std::string("\t\t\tposX = ") + c.text + ",\n"), std::string::npos) << c.value << "\n" << text;
  }
}

// Builds a table whose numbers survive two decimals, as the round trip needs. Frame 3, for
// instance, has posX 65.75, posY -1.5, rotation -1 and scale 1.03.
HandTable sampleHand(int frames, std::optional<double> delay) {
  HandTable t;
  t.plistName = "x/h_x_right_2.plist";
  t.delay = delay;
  t.width = 630;
  t.height = 310.5;
  for (int i = 1; i <= frames; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "h_x_right_2_%02d.png", i);
    t.frames.push_back({name, 62 + i * 1.25, -i * 0.5, i * 2.0 - 7, 1 + i * 0.01});
  }
  return t;
}

TEST(FrameConfig, WriteThenReadGivesTheSameTables) {
  // Run with and without a delay, since an absent delay has to stay absent and not come back as
  // the default step time.
  for (std::optional<double> delay : {std::optional<double>(0.05), std::optional<double>()}) {
    const HandTable hand = sampleHand(10, delay);
    const std::string text = moduleText(hand);
    EXPECT_NE(text.find("\"h_x_right_2_10.png\""), std::string::npos);
    excel::Problems problems;
    auto root = parseModuleText(text);
    ASSERT_TRUE(root);
    auto back = readHandTable(*root, "hand", problems);
    ASSERT_TRUE(back) << (problems.empty() ? "" : problems.front());
    EXPECT_EQ(*back, hand);
    EXPECT_EQ(moduleText(*back), text);
  }
  CardTable card;
  card.endX = 69.5;
  card.endY = -70;
  card.endIdx = 6;
  card.fallingIdx = 1;
  for (int i = 1; i <= 8; ++i) {
    // Quarter points also fit in two decimals. Frame 1 stands at 68, -69.25, turned by 20 and
    // scaled to 0.65; from frame 3 on the tile is BOTTOM at full size.
    card.frames.push_back({i <= 2 ? "TOP" : "BOTTOM", i <= 2 ? 1 : 20, 4, 69.0 - i, -70.25 + i, i == 1 ? 20.0 : 0.0,
                           i <= 2 ? 0.65 : 1.0});
  }
  excel::Problems problems;
  auto cardBack = readCardTable(*parseModuleText(moduleText(card)), "card", problems);
  ASSERT_TRUE(cardBack);
  EXPECT_EQ(*cardBack, card);

  AdornTable adorn;
  adorn.plistName = "xianxi/jz_ql_xianxi_bottom_1.plist";
  adorn.delay = 0.12;
  adorn.frames = {{"jz_ql_xianxi_bottom_1_01.png", -30, 55, 10, 0.5}, {"jz_ql_xianxi_bottom_1_02.png", 4, 5.5, 0, 1.2}};
  auto adornBack = readAdornTable(*parseModuleText(moduleText(adorn)), "adorn", problems);
  ASSERT_TRUE(adornBack);
  EXPECT_EQ(*adornBack, adorn);
  EXPECT_TRUE(problems.empty());
}

TEST(FrameConfig, FieldsAreTakenByName) {
  // Any order, any number of decimals, comments, a trailing comma, whole numbers as numbers.
  const char* text =
      "-- written by hand\n"
      "local t = {\n"
      "  frames = { { rotation = 6, scale = 1.125, posY = -47.2149, posX = 35.76, frameName = \"a.png\", }, },\n"
      "  height = 346, width = 380.000, plistName = \"a.plist\"\n"
      "}\n"
      "return t";
  excel::Problems problems;
  auto root = parseModuleText(text);
  ASSERT_TRUE(root);
  auto hand = readHandTable(*root, "hand", problems);
  ASSERT_TRUE(hand);
  // The delay field itself stays empty; frameTime() is what supplies 0.1 for it.
  EXPECT_FALSE(hand->delay);
  EXPECT_DOUBLE_EQ(hand->frameTime(), 0.1);
  // Reading keeps the decimals it finds. Rounding to two happens on writing, where this would
  // become -47.21.
  EXPECT_DOUBLE_EQ(hand->frames[0].posY, -47.2149);
  EXPECT_DOUBLE_EQ(hand->frames[0].scale, 1.125);
  EXPECT_DOUBLE_EQ(hand->width, 380);
}

TEST(FrameConfig, AbsentFieldsTakeTheEditorsDefaults) {
  excel::Problems problems;
  auto card = readCardTable(
      *parseModuleText("return { endX = 1, endY = 2, endIdx = 1, fallingIdx = 1, frames = { {} } }"), "card", problems);
  ASSERT_TRUE(card) << (problems.empty() ? "" : problems.front());
  // An empty record still counts as a frame, which keeps endIdx 1 in range. The default direction
  // and state agree with each other, since 17 is a BOTTOM state.
  EXPECT_EQ(card->frames[0], (CardFrame{"BOTTOM", 17, 4, 0, 0, 0, 1}));
}

TEST(FrameConfig, MalformedTextIsRefused) {
  const char* cases[] = {
      "",
      "local root = { a = 1 }",                                                  // no return
      "local root = { a = 1 } return other",                                     // returns another name
      "local root = { a = 1 } return root junk",                                 // text after the record
      "local root = { a = 1, 2 } return root",                                   // fields and list items mixed
      "local root = { a = 1, a = 2 } return root",                               // a field twice
      "local root = { a = \"open } return root",                                 // unclosed text
      "local root = { a = 1 return root",                                        // unclosed table
      "local root = { a = 1.2.3 } return root",                                  // malformed number
      "local root = { a = nil } return root",                                    // not a value of the format
      "local root = { a = \"x\\q\" } return root",                               // unknown escape
      "return { 1, 2 }",                                                         // a list, not a record
      "local root = { a = {{{{{{{{{{{{{{{{{{1}}}}}}}}}}}}}}}}}} } return root",  // too deep
  };
  for (const char* text : cases) {
    // Declared inside the loop so that a message left by an earlier case cannot stand in for a
    // missing one.
    std::string error;
    EXPECT_FALSE(parseModuleText(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(FrameConfig, BadTablesAreRefusedWhole) {
  // Both frames are valid by themselves, so where the cases below use them the refusal comes from
  // the reason named beside it. cardFrame leaves out its position, which falls back to a default.
  const std::string frame = "{ frameName = \"a.png\", posX = 0, posY = 0, scale = 1, rotation = 0 }";
  const std::string cardFrame = "{ dir = \"BOTTOM\", state = 20, col = 4 }";
  struct Case {
    const char* why;
    std::string text;
    bool card;
  };
  // The index cases follow one rule: fallingIdx is at least 1, endIdx is not below it, and endIdx
  // does not exceed the number of frames. With two frames, fallingIdx 2 over endIdx 1 breaks the
  // middle part, and endIdx 3 breaks the last.
  const Case cases[] = {
      {"negative delay",
       "return { plistName = \"a.plist\", delay = -0.05, width = 1, height = 1, frames = {" + frame + "} }", false},
      {"zero delay", "return { plistName = \"a.plist\", delay = 0, width = 1, height = 1, frames = {" + frame + "} }",
       false},
      {"no sheet", "return { delay = 0.05, width = 1, height = 1, frames = {" + frame + "} }", false},
      {"sheet outside", "return { plistName = \"../../x.plist\", width = 1, height = 1, frames = {" + frame + "} }",
       false},
      {"absolute sheet", "return { plistName = \"/etc/x.plist\", width = 1, height = 1, frames = {" + frame + "} }",
       false},
      {"sheet not a plist", "return { plistName = \"default/a.png\", width = 1, height = 1, frames = {" + frame + "} }",
       false},
      {"no frames", "return { plistName = \"a.plist\", width = 1, height = 1, frames = {} }", false},
      {"no box", "return { plistName = \"a.plist\", frames = {" + frame + "} }", false},
      {"negative box", "return { plistName = \"a.plist\", width = -1, height = 1, frames = {" + frame + "} }", false},
      {"text position",
       "return { plistName = \"a.plist\", width = 1, height = 1, frames = { { frameName = \"a\", posX = \"0\" } } }",
       false},
      {"no frame name", "return { plistName = \"a.plist\", width = 1, height = 1, frames = { { posX = 1 } } }", false},
      {"frame not a record", "return { plistName = \"a.plist\", width = 1, height = 1, frames = { 5 } }", false},
      {"state out of set", "return { endX = 0, endY = 0, endIdx = 1, fallingIdx = 1, frames = { { state = 11 } } }",
       true},
      {"column out of row", "return { endX = 0, endY = 0, endIdx = 1, fallingIdx = 1, frames = { { col = 8 } } }",
       true},
      {"unknown direction", "return { endX = 0, endY = 0, endIdx = 1, fallingIdx = 1, frames = { { dir = \"UP\" } } }",
       true},
      {"falls after rest",
       "return { endX = 0, endY = 0, endIdx = 1, fallingIdx = 2, frames = {" + cardFrame + "," + cardFrame + "} }",
       true},
      {"rests after the end",
       "return { endX = 0, endY = 0, endIdx = 3, fallingIdx = 1, frames = {" + cardFrame + "," + cardFrame + "} }",
       true},
      {"falls before the start",
       "return { endX = 0, endY = 0, endIdx = 1, fallingIdx = 0, frames = {" + cardFrame + "} }", true},
      {"fractional index", "return { endX = 0, endY = 0, endIdx = 1.5, fallingIdx = 1, frames = {" + cardFrame + "} }",
       true},
  };
  for (const Case& c : cases) {
    auto root = parseModuleText(c.text);
    // All the texts are well-formed, so the parser must accept them; judging the values is left to
    // the typed readers.
    ASSERT_TRUE(root) << c.why;
    excel::Problems problems;
    const bool read =
        c.card ? readCardTable(*root, "t", problems).has_value() : readHandTable(*root, "t", problems).has_value();
    EXPECT_FALSE(read) << c.why;
    EXPECT_FALSE(problems.empty()) << c.why;
  }
}

TEST(FrameConfig, StatesAndTheirDirections) {
  EXPECT_EQ(directionOfState(1), "TOP");
  EXPECT_EQ(directionOfState(10), "TOP");
  EXPECT_EQ(directionOfState(17), "BOTTOM");
  EXPECT_EQ(directionOfState(36), "LEFT");
  EXPECT_EQ(directionOfState(52), "RIGHT");
  // Several of these sit right beside accepted values: 11 follows 10, 16 precedes 17, 37 follows
  // 36 and 53 follows 52. An unknown state gives an empty direction.
  for (int state : {0, 11, 16, 27, 32, 37, 48, 53}) {
    EXPECT_FALSE(isCardState(state)) << state;
    EXPECT_EQ(directionOfState(state), "") << state;
  }
}

// Gives a test a folder of its own and points the shared file reader at it, so store look-ups see
// just what the test wrote there.
class StoreFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps the two tests of this fixture apart when they run at the same time, and
    // remove_all clears what an interrupted earlier run may have left.
    folder_ = std::filesystem::temp_directory_path() /
              ("mj_equip_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    setFileReader([this](const std::string& path) -> std::optional<std::string> {
      std::ifstream in(folder_ / path, std::ios::binary);
      if (!in) return std::nullopt;
      std::ostringstream buf;
      buf << in.rdbuf();
      return buf.str();
    });
  }
  void TearDown() override {
    // The reader captures the fixture and uses folder_, so it is taken out before the folder and
    // the fixture go.
    setFileReader(nullptr);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

TEST_F(StoreFiles, SavedTablesAreReadBackAndReplaceTheLoadedCopy) {
  FrameConfigStore store;
  const std::string module = "app.configs.equip.hand_test.mode_2.right.hand.frame_config";
  // Asked before the file exists on purpose: the save below must also replace a remembered miss,
  // or the next look-up would still give null.
  EXPECT_EQ(store.handTable(module), nullptr);  // missing: quietly nothing
  EXPECT_TRUE(store.problems().empty());
  const HandTable first = sampleHand(10, 0.05);
  ASSERT_TRUE(store.save(module, first, folder_.string()));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "configs/equip/hand_test/mode_2/right/hand/frame_config.lua"));
  const auto loaded = store.handTable(module);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, first);
  EXPECT_EQ(store.handTable(module).get(), loaded.get());  // shared, read once

  HandTable second = first;
  second.delay = 0.126;
  second.frames.resize(3);
  ASSERT_TRUE(store.save(module, second, folder_.string() + "/"));
  const auto reloaded = store.handTable(module);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->frames.size(), 3u);
  EXPECT_DOUBLE_EQ(*reloaded->delay, 0.13);  // written with two decimals
  EXPECT_EQ(loaded->frames.size(), 10u);     // a holder of the old copy keeps it whole
}

TEST_F(StoreFiles, BrokenTablesAreLoggedOnceAndAnswerNothing) {
  const std::string module = "app.configs.equip.hand_test.mode_1.top.card.frame_config";
  const auto path = folder_ / "configs/equip/hand_test/mode_1/top/card/frame_config.lua";
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // store reads it. It parses, but endIdx 2 with a single frame is refused.
  std::ofstream(path)
      << "local root = { endX = 0, endY = 0, endIdx = 2, fallingIdx = 1, frames = { {} } }\nreturn root\n";
  FrameConfigStore store;
  EXPECT_EQ(store.cardTable(module), nullptr);
  // The failure is remembered: a second look-up gives null again without adding an entry.
  EXPECT_EQ(store.cardTable(module), nullptr);
  EXPECT_EQ(store.problems().size(), 1u);
  EXPECT_FALSE(store.save("../escape", CardTable{}, folder_.string()));
  EXPECT_EQ(store.handTable("app.configs.equip.x/../../y"), nullptr);
  // The refused save and the look-up of a malformed name add one entry between them.
  EXPECT_EQ(store.problems().size(), 2u);
}

}  // namespace
}  // namespace mj::equip
