/*
 * Runs the text helpers of the bridge over tables of inputs and compares the answers, without a
 * bridge, bus or clock. The tables cover splitting, number reading, the ad position, the channel
 * choice, network names and the check of host paths. Most rows sit at an edge, such as an empty
 * text, a value one past the 64-bit range or a path that climbs out of its root. A failing row
 * prints its input, so a new case needs just one more row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/utils/bridge/BridgeText.h"

namespace mj {
namespace {

TEST(BridgeText, SplitKeepsEmptyPiecesAndWholeSeparators) {
  struct Case {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
  };
  // The scan goes from left to right and takes a whole separator at once: "a###b" gives "a" and
  // "#b", not "a#" and "b". An empty text still gives one empty piece.
  const Case cases[] = {
      {"", "|", {""}},
      {"a", "|", {"a"}},
      {"a|b|c", "|", {"a", "b", "c"}},
      {"a||b", "|", {"a", "", "b"}},
      {"|a|", "|", {"", "a", ""}},
      {"a##b##c##17", "##", {"a", "b", "c", "17"}},
      {"a#b##c", "##", {"a#b", "c"}},
      {"a###b", "##", {"a", "#b"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> got = splitFields(c.text, c.separator);
    // The pieces come back as views, so they are copied into strings to compare with the expected
    // list.
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.pieces) << c.text;
  }
}

TEST(BridgeText, WholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // The last row is one more than INT64_MAX and must be refused rather than wrapped or clamped.
  const Case cases[] = {
      {"0", 0},
      {"200", 200},
      {" 17 ", 17},
      {"-3", -3},
      {"+5", 5},
      {"9223372036854775807", INT64_MAX},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"17.5", std::nullopt},
      {"1e3", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"9223372036854775808", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
  // A callback's numeric field may be left empty; garbage still is refused.
  EXPECT_EQ(parseNumericField(""), 0);
  // A blank field counts as empty here, while parseWholeNumber refuses the same kind of text.
  EXPECT_EQ(parseNumericField(" "), 0);
  EXPECT_EQ(parseNumericField("404"), 404);
  EXPECT_EQ(parseNumericField("x"), std::nullopt);
}

TEST(BridgeText, AdPositionIdIsTheFourthField) {
  struct Case {
    const char* msg;
    std::int64_t positionId;
  };
  // Empty fields count as fields: "945001##ok####3" splits into "945001", "ok", "" and "3", so the
  // fourth is 3. Text that is no whole number gives 0.
  const Case cases[] = {
      {"a##b##c##17", 17},
      {"a##b##c##17##no fill", 17},
      {"945001##ok####3", 3},
      {"a##b##c##-2", -2},
      {"a##b##c", 0},
      {"a##b", 0},
      {"", 0},
      {"a|b|c|17", 0},
      {"a##b##c##", 0},
      {"a##b##c##x7", 0},
      {"a##b##c##1.5", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(adPositionIdFromMsg(c.msg), c.positionId) << c.msg;
}

TEST(BridgeText, DebugChannelOverrideOnlyInDebugBuilds) {
  struct Case {
    std::int64_t built;
    std::int64_t stored;
    bool isRelease;
    std::int64_t answer;
  };
  // A stored id replaces the built one when it is positive and the build is no release, so -5
  // leaves 999 in place.
  const Case cases[] = {
      {999, 0, false, 999},   {999, 1234, false, 1234}, {999, -5, false, 999},
      {999, 1234, true, 999}, {999, 0, true, 999},      {0, 7, false, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolveChannelId(c.built, c.stored, c.isRelease), c.answer)
        << c.built << " " << c.stored << " release=" << c.isRelease;
  }
  // This is checked while compiling, so resolveChannelId has to stay constexpr.
  static_assert(resolveChannelId(999, 1234, true) == 999, "a release build never takes the override");
}

TEST(BridgeText, ApnTypeNames) {
  // -1 has a name of its own, while 0 and 5 share the fallback name.
  const std::pair<int, const char*> cases[] = {{1, "WiFi"},    {2, "G"},    {3, "2/3G"}, {4, "4G"},
                                               {-1, "无网络"}, {0, "未知"}, {5, "未知"}};
  for (const auto& [type, name] : cases) EXPECT_EQ(apnTypeName(type), name) << type;
}

TEST(BridgeText, HostFoldersMustLieInsideTheRoots) {
  // One root ends in a slash and the other does not; both must work, and an accepted folder comes
  // back with a slash at its end. "/data/app/filesystem/" begins with the same letters as the
  // first root but is another folder.
  const std::vector<std::string> roots = {"/data/app/files/", "/data/app/extra"};
  struct Case {
    const char* path;
    std::optional<std::string> accepted;
  };
  const Case cases[] = {
      {"/data/app/files/", "/data/app/files/"},
      {"/data/app/files", "/data/app/files/"},
      {"/data/app/files/user", "/data/app/files/user/"},
      {"/data/app/extra/x/", "/data/app/extra/x/"},
      {"/data/app/files/../../etc", std::nullopt},
      {"/data/app/files/./user", std::nullopt},
      {"/data/app/filesystem/", std::nullopt},
      {"/data/app/", std::nullopt},
      {"data/app/files/", std::nullopt},
      {"/sdcard/", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(acceptHostFolder(c.path, roots), c.accepted) << c.path;
  EXPECT_EQ(acceptHostFolder(std::string("/data/app/files/a\nb", 19), roots), std::nullopt);
  // The length 19 is needed: without it the string would end at the zero byte and the test would
  // pass "/data/app/files/a".
  EXPECT_EQ(acceptHostFolder(std::string("/data/app/files/a\0b", 19), roots), std::nullopt);
  EXPECT_EQ(acceptHostFolder("/data/app/files/", {}), std::nullopt);
}

TEST(BridgeText, HostFilesMustLieBelowTheRoots) {
  // The empty root must match nothing. Taken as a plain prefix it would let "/other/head.png"
  // through.
  const std::vector<std::string> roots = {"/w/", ""};
  struct Case {
    const char* path;
    bool accepted;
  };
  const Case cases[] = {
      {"/w/head.png", true},
      {"/w/record/temp.amr", true},
      {"/w/", false},
      {"/w", false},
      {"/w/../etc/passwd", false},
      {"/w/a/../../b", false},
      {"/wx/head.png", false},
      {"w/head.png", false},
      {"/w/dir/", false},
      {"/other/head.png", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(acceptHostFile(c.path, roots), c.accepted) << c.path;
}

}  // namespace
}  // namespace mj
