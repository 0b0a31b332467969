/*
 * Checks the application's decision functions by passing plain input records and comparing the
 * outcome, with no engine or managers involved. Most tests are tables: a lambda copies a base
 * record and changes a few fields, so a row shows just what differs from the defaults, and the
 * row's label is printed when an expectation fails. The remaining tests pin down time limits,
 * result order and the reuse of a stored random number.
 */
#include <gtest/gtest.h>

#include "app/AppDecisions.h"
#include "app/DisplayTable.h"

namespace mj {
namespace {

TEST(FirstScene, DecisionTable) {
  struct Case {
    const char* label;
    FirstSceneInputs in;
    const char* scene;
    Value args;
    const char* transition;
    double time;
  };
  FirstSceneInputs base;
  // Changes a copy of the base record, so rows cannot influence each other.
  auto with = [&](auto change) {
    FirstSceneInputs in = base;
    change(in);
    return in;
  };
  // A finished authorization outranks the network state: the last row is offline with offline
  // entry allowed and still goes to LoginScene. HomeScene needs all three of authorization
  // pending, no network and offline entry allowed, and it is the one outcome here with a fade.
  const Case cases[] = {
      {"no authorization needed", base, "LoginScene", Value(), "", 0},
      {"authorization done", with([](auto& i) {
         i.needAuthorize = true;
         i.authorizeSucceeded = true;
       }),
       "LoginScene", Value(), "", 0},
      {"authorization pending", with([](auto& i) { i.needAuthorize = true; }), "AuthorizeScene",
       Value::list({Value::map({{"mode", 0}})}), "", 0},
      {"authorization pending, guest shown", with([](auto& i) {
         i.needAuthorize = true;
         i.youkeShowOpen = true;
       }),
       "AuthorizeScene", Value::list({Value::map({{"mode", 1}})}), "", 0},
      {"no network, offline not allowed", with([](auto& i) {
         i.needAuthorize = true;
         i.networkReachable = false;
       }),
       "AuthorizeScene", Value::list({Value::map({{"mode", 0}})}), "", 0},
      {"no network, offline allowed", with([](auto& i) {
         i.needAuthorize = true;
         i.networkReachable = false;
         i.enableEnterHomeWhenNotReachable = true;
       }),
       "HomeScene", Value::list({Value::map({{"toast", "当前未登录账号,只能进行单机游戏"}})}), "FADE", 0.5},
      {"no network, offline allowed, single play switched off", with([](auto& i) {
         i.needAuthorize = true;
         i.networkReachable = false;
         i.enableEnterHomeWhenNotReachable = true;
         // The row above leaves this field at its default and gets the longer toast. Switching it
         // off still leads to HomeScene but drops the part of the text about single-player games.
         i.singleOpen = false;
       }),
       "HomeScene", Value::list({Value::map({{"toast", "当前未登录账号"}})}), "FADE", 0.5},
      {"no network but authorized", with([](auto& i) {
         i.needAuthorize = true;
         i.authorizeSucceeded = true;
         i.networkReachable = false;
         i.enableEnterHomeWhenNotReachable = true;
       }),
       "LoginScene", Value(), "", 0},
  };
  for (const Case& c : cases) {
    const SceneRequest r = decideFirstScene(c.in);
    EXPECT_EQ(r.name, c.scene) << c.label;
    // The actual arguments are added as JSON to make a mismatch in nested values readable.
    EXPECT_EQ(r.args, c.args) << c.label << ": " << r.args.toJson();
    EXPECT_EQ(r.transition, c.transition) << c.label;
    EXPECT_DOUBLE_EQ(r.time, c.time) << c.label;
  }
}

TEST(AiModes, DecisionTable) {
  struct Case {
    const char* label;
    AiModeInputs in;
    int mode2, mode3, mode4;
    const char* param4;
  };
  // The first number is the saved game's mode 2, the second its mode 3. Mode 3 stays on only when
  // both are 1, so saved(0, 1) gives 0 and 0 while saved(1, 0) gives 1 and 0.
  auto saved = [](int a, int b) {
    AiModeInputs in;
    in.oldAb = std::make_pair(a, b);
    return in;
  };
  AiModeInputs useB;
  useB.aiMode4IsUseA = false;
  // aiMode4IsUseA keeps its default here, which by itself gives "A" and mode 0. The expected "AB"
  // and 1 show that the open choice wins, with the group taken from the kept number 4.
  AiModeInputs needAbTakesPrecedence;
  needAbTakesPrecedence.aiMode4IsNeedAb = true;
  needAbTakesPrecedence.storedAiRandomNum = 4;
  const Case cases[] = {
      {"defaults, no saved game", AiModeInputs{}, 1, 1, 0, "A"},
      {"saved game on the old engine", saved(0, 1), 0, 0, 0, "A"},
      {"saved game, old mode 3", saved(1, 0), 1, 0, 0, "A"},
      {"saved game, both new", saved(1, 1), 1, 1, 0, "A"},
      {"saved game, both old", saved(0, 0), 0, 0, 0, "A"},
      {"mode 4 parameter B", useB, 1, 1, 1, "B"},
      {"mode 4 left open", needAbTakesPrecedence, 1, 1, 1, "AB"},
  };
  for (const Case& c : cases) {
    int draws = 0;
    // The draw function counts its calls, so a needless draw is noticed even if the number it
    // returns would not change the modes.
    const AiModeDecision d = decideAiModes(c.in, [&] {
      ++draws;
      return std::int64_t{0};
    });
    EXPECT_EQ(d.kAiMode2, c.mode2) << c.label;
    EXPECT_EQ(d.kAiMode3, c.mode3) << c.label;
    EXPECT_EQ(d.kAiMode4, c.mode4) << c.label;
    EXPECT_EQ(d.paramAb4, c.param4) << c.label;
    EXPECT_EQ(d.paramAb2, "B");
    EXPECT_EQ(d.paramAb3, "B");
    EXPECT_EQ(draws, 0) << c.label;  // nothing to draw: a number is kept or none is needed
    EXPECT_FALSE(d.aiRandomNumToStore) << c.label;
  }
}

// The group is the bit worth 4. 12 is 1100 in binary and has it, 8 is 1000 and has not. 1700000000
// is divisible by 8, so adding 4 sets the bit. Negative numbers follow two's complement: -1 has
// every bit set, while -5 ends in 1011 and has this one clear.
TEST(AiModes, ModeFourGroupIsBitTwoOfTheKeptNumber) {
  struct Case {
    std::int64_t number;
    int mode4;
  };
  const Case cases[] = {{0, 0},  {3, 0},          {4, 1},          {7, 1},  {8, 0},
                        {12, 1}, {1700000004, 1}, {1700000000, 0}, {-1, 1}, {-5, 0}};
  for (const Case& c : cases) {
    AiModeInputs in;
    in.aiMode4IsNeedAb = true;
    in.storedAiRandomNum = c.number;
    // The draw function may be null because a kept number leaves nothing to draw.
    EXPECT_EQ(decideAiModes(in, nullptr).kAiMode4, c.mode4) << c.number;
  }
}

// With the choice open and no kept number, exactly one number is drawn and handed back for
// storing. 1700000005 ends in 101 in binary, so its bit worth 4 is set and the group is 1.
TEST(AiModes, FirstOpenChoiceDrawsAndKeepsTheNumber) {
  AiModeInputs in;
  in.aiMode4IsNeedAb = true;
  int draws = 0;
  const AiModeDecision d = decideAiModes(in, [&] {
    ++draws;
    return std::int64_t{1700000005};
  });
  EXPECT_EQ(draws, 1);
  // An assertion that stops the test, since the next line dereferences the optional.
  ASSERT_TRUE(d.aiRandomNumToStore);
  EXPECT_EQ(*d.aiRandomNumToStore, 1700000005);
  EXPECT_EQ(d.kAiMode4, 1);

  // The next start reads the kept number and lands in the same group.
  in.storedAiRandomNum = *d.aiRandomNumToStore;
  // A second draw would show twice: the count would become 2, and the returned 0 would move the
  // player to group 0.
  const AiModeDecision again = decideAiModes(in, [&] {
    ++draws;
    return std::int64_t{0};
  });
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(again.kAiMode4, 1);
}

// The record keeps the decided modes beside the saved ones. With the pair (0, 1) mode 3 is decided
// as 0 although the saved game had 1, so newAb3 and oldAb3 differ.
TEST(AiModes, RecordOfTheDecision) {
  AiModeInputs in;
  in.oldAb = std::make_pair(0, 1);
  const Value t = decideAiModes(in, nullptr).aiTbl();
  EXPECT_EQ(t["paramAb2"].str(), "B");
  EXPECT_EQ(t["newAb2"].asInt(), 0);
  EXPECT_EQ(t["oldAb2"].asInt(), 0);
  EXPECT_EQ(t["newAb3"].asInt(), 0);
  EXPECT_EQ(t["oldAb3"].asInt(), 1);
  EXPECT_EQ(t["paramAb4"].str(), "A");
  EXPECT_EQ(t["newAb4"].asInt(), 0);
  // Tested with has() because reading a missing key through asInt() gives 0, the same as a saved
  // mode of 0.
  EXPECT_FALSE(decideAiModes(AiModeInputs{}, nullptr).aiTbl().has("oldAb2"));
}

TEST(ForegroundReturnDecision, Table) {
  ForegroundTableState online;
  online.hasSeatData = true;
  online.isLogin = true;
  online.seatStatus = kSeatPlaying;
  online.roomModeType = kGameOnlineMode;
  // The state is taken by value, so the derived states below leave their source unchanged. The
  // offline state keeps the seat data and login of the online one, and the tutorial differs from
  // offline in the room mode alone.
  auto with = [](ForegroundTableState s, auto change) {
    change(s);
    return s;
  };
  const ForegroundTableState offline = with(online, [](auto& s) {
    s.isSingle = true;
    s.roomModeType = kGameSingleMode;
  });
  const ForegroundTableState tutorial = with(offline, [](auto& s) { s.roomModeType = kGameTutorialMode; });

  struct Case {
    const char* label;
    ForegroundTableState table;
    bool pay;
    double away;
    ForegroundReturn expected;
  };
  // The online limit includes 30 seconds; 31 fails the connection. That needs a logged-in player
  // whose seat is playing or choosing the void suit. A payment that counts starts the computer
  // players even after 31 seconds online, and an offline table does so without a login or time
  // rule being involved in these rows.
  const Case cases[] = {
      {"online, back after 30 s", online, false, 30, ForegroundReturn::RestoreSeatData},
      {"online, back after 31 s", online, false, 31, ForegroundReturn::PostSocketConnectFail},
      {"online, choosing the void suit", with(online, [](auto& s) { s.seatStatus = kSeatLack; }), false, 31,
       ForegroundReturn::PostSocketConnectFail},
      {"online, hand over", with(online, [](auto& s) { s.seatStatus = kSeatEnd; }), false, 31, ForegroundReturn::None},
      {"online, not logged in", with(online, [](auto& s) { s.isLogin = false; }), false, 31, ForegroundReturn::None},
      {"no table", ForegroundTableState{}, false, 31, ForegroundReturn::None},
      {"online, payment counts", online, true, 31, ForegroundReturn::StartGameAi},
      {"offline", offline, false, 300, ForegroundReturn::StartGameAi},
      {"tutorial", tutorial, false, 300, ForegroundReturn::None},
      {"offline without a table", with(offline, [](auto& s) { s.hasSeatData = false; }), false, 1,
       ForegroundReturn::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decideForegroundReturn(c.table, c.pay, 1000.0, 1000.0 + c.away), c.expected) << c.label;
  }
  // An unknown background time counts as no time away.
  EXPECT_EQ(decideForegroundReturn(online, false, std::nullopt, 1e9), ForegroundReturn::RestoreSeatData);
}

// The limit includes the 45th second and applies only while a payment is flagged. An unknown start
// time does not end the payment, whatever the clock says.
TEST(ForegroundReturnDecision, PaymentCountsFor45Seconds) {
  EXPECT_TRUE(payStillCounts(true, 100.0, 145.0));
  EXPECT_FALSE(payStillCounts(true, 100.0, 146.0));
  EXPECT_FALSE(payStillCounts(false, 100.0, 101.0));
  EXPECT_TRUE(payStillCounts(true, std::nullopt, 1e9));
}

TEST(AppDecisions, AtlasesSharedWithTheNewControllerStayLoaded) {
  const std::vector<std::string> old{"a.plist", "shared.plist", "b.plist"};
  const std::vector<std::string> fresh{"shared.plist", "c.plist"};
  // The comparison includes order: the atlases come out in the reverse of the old list, with the
  // shared one left out.
  const std::vector<std::string> expected{"b.plist", "a.plist"};
  EXPECT_EQ(atlasesToUnload(old, fresh), expected);
  EXPECT_TRUE(atlasesToUnload({}, fresh).empty());
  EXPECT_EQ(atlasesToUnload(old, {}).size(), 3u);
}

// A migration opens the package name followed by "://" when the file is matched, names an
// installed package and does not name the app's own channel. Here that channel is "1001", and the
// number 1001 counts as the same. A file that names no channel still migrates.
TEST(AppDecisions, MigrationOpensOnlyAnInstalledPlainPackage) {
  auto file = [](Value award, bool match = true) {
    return Value::map({{"uid", 7}, {"info", Value::map({{"match", match}, {"award", std::move(award)}})}});
  };
  const auto installed = [](const std::string& p) { return p == "com.example.mj2"; };
  struct Case {
    const char* label;
    Value content;
    std::optional<std::string> url;
  };
  const Case cases[] = {
      {"moved to an installed app", file(Value::map({{"qianyiChannel", 2002}, {"qianyiPackage", "com.example.mj2"}})),
       "com.example.mj2://"},
      {"no channel named", file(Value::map({{"qianyiPackage", "com.example.mj2"}})), "com.example.mj2://"},
      {"same channel", file(Value::map({{"qianyiChannel", 1001}, {"qianyiPackage", "com.example.mj2"}})), std::nullopt},
      {"same channel as text", file(Value::map({{"qianyiChannel", "1001"}, {"qianyiPackage", "com.example.mj2"}})),
       std::nullopt},
      {"not installed", file(Value::map({{"qianyiChannel", 2002}, {"qianyiPackage", "com.other"}})), std::nullopt},
      {"no package", file(Value::map({{"qianyiChannel", 2002}})), std::nullopt},
      {"not matched", file(Value::map({{"qianyiChannel", 2002}, {"qianyiPackage", "com.example.mj2"}}), false),
       std::nullopt},
      {"no award", Value::map({{"info", Value::map({{"match", true}})}}), std::nullopt},
      {"empty file", Value::map(), std::nullopt},
      {"not a package name", file(Value::map({{"qianyiChannel", 2002}, {"qianyiPackage", "https://evil.test/x?"}})),
       std::nullopt},
  };
  // Accepts every package, so the refusal below must come from the form of the name and not from
  // the installation check. Index 9 is the last row of the table; a row inserted before it would
  // shift the index.
  const auto anything = [](const std::string&) { return true; };
  for (const Case& c : cases) { EXPECT_EQ(decideMigration(c.content, "1001", installed), c.url) << c.label; }
  EXPECT_FALSE(decideMigration(cases[9].content, "1001", anything));  // refused even if "installed"
}

TEST(AppDecisions, PlatformCodesPathsAndScale) {
  EXPECT_EQ(osPlatformTypeFor("android"), "1");
  EXPECT_EQ(osPlatformTypeFor("windows"), "1");
  EXPECT_EQ(osPlatformTypeFor("ios"), "2");
  EXPECT_EQ(osPlatformTypeFor("linux"), "2");
  EXPECT_EQ(osPlatformTypeFor(""), "2");

  // Order matters in this comparison: both directories under the given root come before the two
  // relative ones.
  const std::vector<std::string> paths{"/data/regeng/res/equip", "/data/regeng/res/image/icon", "res/equip",
                                       "res/image/icon"};
  EXPECT_EQ(frontSearchPaths("/data/regeng/"), paths);

  EXPECT_DOUBLE_EQ(uiScaleForScreen(1920, 1080), 1.0);
  EXPECT_DOUBLE_EQ(uiScaleForScreen(1138, 640), 1.0);
  // The width at a height of 640 is divided by 1138: 2400x1080 gives about 1422 / 1138, or 1.25.
  // For 1920x1080 the same sum gives slightly under 1, yet 1.0 is expected, so the scale is not
  // reduced there. A screen of 0x0 also gives 1.0.
  EXPECT_DOUBLE_EQ(uiScaleForScreen(2400, 1080), 640.0 * (2400.0 / 1080.0) / 1138.0);
  EXPECT_GT(uiScaleForScreen(2400, 1080), 1.2);
  EXPECT_DOUBLE_EQ(uiScaleForScreen(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(displayTable.cx, 569);
  EXPECT_DOUBLE_EQ(displayTable.top, 640);
}

}  // namespace
}  // namespace mj
