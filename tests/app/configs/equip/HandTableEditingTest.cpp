/*
 * Checks the helpers for editing hand tables: expanding a frame-name pattern, creating new hand,
 * overlay and card tables, and replacing the worn ids with stored test values. New tables are also
 * written out as module text and read back, so the creating, writing and reading code must agree.
 * Bad input to the creating helpers gives an empty result.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/configs/equip/HandTableEditing.h"

namespace mj::equip {
namespace {

TEST(HandTableEditing, FrameNames) {
  EXPECT_EQ(frameNameOf("h_default_bottom_1_%02d.png", 3), "h_default_bottom_1_03.png");
  EXPECT_EQ(frameNameOf("h_default_right_2_%02d.png", 10), "h_default_right_2_10.png");
  EXPECT_EQ(frameNameOf("f%d.png", 12), "f12.png");
  EXPECT_EQ(frameNameOf("100%%_%d", 1), "100%_1");
  // A pattern needs exactly one decimal number conversion. These have none, a wrong type, two of
  // them, or one that is cut off.
  for (const char* bad : {"no_number.png", "%s.png", "%d_%d.png", "%x", "%", "%02"})
    EXPECT_FALSE(frameNameOf(bad, 1)) << bad;
}

TEST(HandTableEditing, NewTablesHoldTheEditorsDefaults) {
  const auto hand = newHandTable("default/h_default_bottom_1.plist", "h_default_bottom_1_%02d.png", 1, 9, 380, 346);
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->delay, kNewTableDelay);
  EXPECT_EQ(std::pair(hand->width, hand->height), std::pair(380.0, 346.0));
  // The first and last numbers are both included, so 1 to 9 makes nine frames and frames[8] is
  // picture 09.
  ASSERT_EQ(hand->frames.size(), 9u);
  EXPECT_EQ(hand->frames[8], (HandFrame{"h_default_bottom_1_09.png", 0, 0, 0, 1}));
  EXPECT_NE(moduleText(*hand).find("\tdelay = 0.12,\n"), std::string::npos);

  const auto adorn = newAdornTable("xianxi/jz_ql_xianxi_left_2.plist", "jz_ql_xianxi_left_2_%02d.png", 1, 8);
  ASSERT_TRUE(adorn);
  EXPECT_FALSE(adorn->delay);
  EXPECT_EQ(adorn->frames.front().frameName, "jz_ql_xianxi_left_2_01.png");
  // An unset delay is left out of the text altogether, not written as zero.
  EXPECT_EQ(moduleText(*adorn).find("delay"), std::string::npos);

  const auto card = newCardTable(6);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->endIdx, 1);
  EXPECT_EQ(card->fallingIdx, 1);
  EXPECT_EQ(std::pair(card->endX, card->endY), std::pair(0.0, 0.0));
  ASSERT_EQ(card->frames.size(), 6u);
  for (const auto& f : card->frames) EXPECT_EQ(f, (CardFrame{"BOTTOM", 17, 4, 0, 0, 0, 1}));
  // What the editors create reads back as a valid table.
  excel::Problems problems;
  EXPECT_TRUE(readCardTable(*parseModuleText(moduleText(*card)), "card", problems));
  EXPECT_TRUE(readHandTable(*parseModuleText(moduleText(*hand)), "hand", problems));

  // Refused in turn: a last number before the first, an empty sheet name, a pattern without a
  // number, and a card table of no frames.
  EXPECT_FALSE(newHandTable("a.plist", "a_%02d.png", 5, 4, 1, 1));
  EXPECT_FALSE(newHandTable("", "a_%02d.png", 1, 4, 1, 1));
  EXPECT_FALSE(newAdornTable("a.plist", "a.png", 1, 4));
  EXPECT_FALSE(newCardTable(0));
}

TEST(HandTableEditing, TestOverrides) {
  std::map<std::string, Value, std::less<>> store;
  // Captures the map by reference, so each case assigned to it below is seen by the next lookup.
  // An absent key gives an empty Value.
  auto stored = [&](std::string_view key) {
    auto it = store.find(key);
    return it == store.end() ? Value() : it->second;
  };
  HandSkinRequest worn;
  worn.handId = 3001;
  worn.adornIds = {3101, 3201};

  struct Case {
    const char* why;
    std::map<std::string, Value, std::less<>> values;
    std::optional<std::int64_t> hand;
    std::vector<std::int64_t> adorns;
  };
  // A stored ring or tattoo replaces the whole worn list, so a ring alone drops the worn tattoo;
  // with both, the ring comes first. Digits in a string count as an id, while other text, a
  // boolean, zero or a negative number leaves the worn ids in place.
  const Case cases[] = {
      {"nothing stored", {}, 3001, {3101, 3201}},
      {"a skin", {{"testSeatHandId", Value(3005)}}, 3005, {3101, 3201}},
      {"a typed skin", {{"testSeatHandId", Value("3006")}}, 3006, {3101, 3201}},
      {"a ring alone", {{"testSeatHandJZ", Value(3104)}}, 3001, {3104}},
      {"a tattoo alone", {{"testSeatHandWS", Value(3203)}}, 3001, {3203}},
      {"ring and tattoo", {{"testSeatHandWS", Value(3203)}, {"testSeatHandJZ", Value(3102)}}, 3001, {3102, 3203}},
      {"not numbers", {{"testSeatHandId", Value("x")}, {"testSeatHandJZ", Value(true)}}, 3001, {3101, 3201}},
      {"no id", {{"testSeatHandId", Value(0)}, {"testSeatHandJZ", Value(-3104)}}, 3001, {3101, 3201}},
  };
  for (const Case& c : cases) {
    store = c.values;
    const HandSkinRequest r = withTestOverrides(worn, stored, false);
    EXPECT_EQ(r.handId, c.hand) << c.why;
    EXPECT_EQ(r.adornIds, c.adorns) << c.why;
  }
  store = {{"testSeatHandId", Value(3005)}, {"testSeatHandJZ", Value(3104)}};
  // With the last argument true, the stored ids are ignored although both are valid.
  const HandSkinRequest release = withTestOverrides(worn, stored, true);
  EXPECT_EQ(release.handId, 3001);
  EXPECT_EQ(release.adornIds, (std::vector<std::int64_t>{3101, 3201}));
}

}  // namespace
}  // namespace mj::equip
