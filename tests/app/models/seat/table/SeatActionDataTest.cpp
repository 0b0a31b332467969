// Actions: the record and its sent form, and the builders with their checks and the kinds of
// win and kong a generic request becomes.

#include <gtest/gtest.h>

#include <functional>

#include "app/configs/BuildConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::seatTable;
using test::tile;

// Comparing whole tables catches a surplus key as well as a missing one. The empty competeUids
// list must survive as an empty list, because present but empty differs from absent.
TEST(SeatActionDataTest, SentFormHoldsExactlyThePresentFields) {
  const Value sent = json(R"({"uid":3,"action":4,"cards":[5],"fromUid":0,"nextUids":[4,1],"competeUids":[],
                              "number":12,"doneTask":false,"isWaitWin":true})");
  auto a = SeatActionData::create(sent);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->toTable(), sent);
  // With only a code given, uid, fromUid, number and doneTask are still sent with their defaults,
  // while cards, nextUids, competeUids and isWaitWin stay out of the table.
  auto bare = SeatActionData::create(json(R"({"action":15})"));
  EXPECT_EQ(bare->toTable(), json(R"({"uid":0,"action":15,"fromUid":0,"number":0,"doneTask":false})"));
  // An empty Value is not a table, so create returns a null pointer instead of an action full of
  // defaults.
  EXPECT_FALSE(SeatActionData::create(Value()));
}

// The getter for the next players does more than read: when the field is absent it works out a
// default from the action code and stores it, which changes what toTable sends from then on.
TEST(SeatActionDataTest, NextPlayersDefaultByKindAndAreThenPartOfTheSentForm) {
  struct Case {
    int code;
    std::vector<std::int64_t> next;
  };
  // Codes 4, 5, 11 and 15 default to nobody, and the other listed codes default to the acting
  // player. Code 2 by uid 3, for example, gives {3}.
  for (const Case& c : {Case{1, {3}}, Case{2, {3}}, Case{3, {3}}, Case{4, {}}, Case{5, {}}, Case{6, {3}}, Case{7, {3}},
                        Case{8, {3}}, Case{9, {3}}, Case{10, {3}}, Case{11, {}}, Case{14, {3}}, Case{15, {}}}) {
    auto a = SeatActionData::create(json("{\"uid\":3,\"action\":" + std::to_string(c.code) + "}"));
    ASSERT_TRUE(a) << c.code;
    // The table must be inspected before getNextUids is called, since that call is what adds the
    // field.
    EXPECT_FALSE(a->toTable().has("nextUids"));
    EXPECT_EQ(a->getNextUids(), c.next) << c.code;
    // The key appears even when the default is an empty list, as for code 4, so a reader of the
    // table can tell "nobody" from "not worked out yet".
    EXPECT_TRUE(a->toTable().has("nextUids"));
  }
}

// Id 0 stands for a tile that is not shown, so the search steps over zeros: [0,0,5] gives 5, and
// [0,0] gives 0 because nothing else is left.
TEST(SeatActionDataTest, TheFirstTileIdIsTheFirstIdThatIsATile) {
  struct Case {
    const char* cards;
    int first;
  };
  for (const Case& c : {Case{"[0,17]", 17}, Case{"[0,0]", 0}, Case{"[]", 0}, Case{"[28,17]", 28}, Case{"[0,0,5]", 5}}) {
    auto a = SeatActionData::create(json(std::string(R"({"uid":3,"action":4,"cards":)") + c.cards + "}"));
    ASSERT_TRUE(a) << c.cards;
    EXPECT_EQ(a->getFirstCardId(), c.first) << c.cards;
    const auto tile = a->getFirstCard();
    // A null tile is read as 0 here, which lets one comparison cover both the found and the not
    // found cases.
    EXPECT_EQ(tile ? tile->getId() : 0, c.first) << c.cards;
  }
  // An action with no cards field at all must behave like one with an empty list, without failing
  // on the absent optional.
  auto none = SeatActionData::create(json(R"({"uid":3,"action":4})"));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->getFirstCardId(), 0);
  EXPECT_FALSE(none->getFirstCard());
}

// The tile is kept once read: each change of the tiles must show in the next read.
TEST(SeatActionDataTest, TheFirstTileFollowsEveryChangeOfTheTiles) {
  auto a = SeatActionData::create(json(R"({"uid":3,"action":1,"cards":[5]})"));
  ASSERT_TRUE(a);
  // This first read is what makes the tile be kept. Without it the setter below would have nothing
  // stale to replace.
  ASSERT_EQ(a->getFirstCard()->getId(), 5);
  a->setFirstCardId(17);
  EXPECT_EQ(a->getFirstCard()->getId(), 17);
  // The zero in front is skipped after a change too, so the tile becomes 22 and not "none".
  a->setCards(std::vector<int>{0, 22});
  EXPECT_EQ(a->getFirstCard()->getId(), 22);
  // Clearing the first id leaves the list {0} and clearing the cards leaves no list. Both must
  // drop the kept tile 22.
  a->setFirstCardId(std::nullopt);
  EXPECT_FALSE(a->getFirstCard());
  a->setCards(std::nullopt);
  EXPECT_FALSE(a->getFirstCard());
  a->setCards(std::vector<int>{9});
  // The copy is taken before tile 9 has been read on the original, so the copy has to find the
  // tile from its own list.
  const SeatActionData copy = *a;
  EXPECT_EQ(copy.getFirstCard()->getId(), 9);
  // Changing the original after the copy has read its tile shows that neither the list nor the
  // kept tile is shared between the two.
  a->setFirstCardId(28);
  EXPECT_EQ(copy.getFirstCard()->getId(), 9) << "a copy keeps its own tiles";
  EXPECT_EQ(a->getFirstCard()->getId(), 28);
}

// The replaced tiles are the one given tile, whatever the action held before.
TEST(SeatActionDataTest, ReplacingTheFirstTileLeavesThatTileAlone) {
  struct Case {
    const char* table;
    std::optional<int> id;
    std::vector<int> cards;
  };
  // The setter replaces the whole list and does not check it against the action code: the three
  // tiles 21, 22, 23 of code 6 become just {9}. A missing id is stored as {0}, not as an empty
  // list.
  const Case cases[] = {
      {R"({"uid":3,"action":2})", 17, {17}},
      {R"({"uid":3,"action":2,"cards":[5]})", 17, {17}},
      {R"({"uid":3,"action":6,"cards":[21,22,23]})", 9, {9}},
      {R"({"uid":3,"action":2,"cards":[5,6]})", std::nullopt, {0}},
  };
  for (const Case& c : cases) {
    auto a = SeatActionData::create(json(c.table));
    ASSERT_TRUE(a) << c.table;
    // Reading first fills the kept tile, so a setter that forgot to drop it would show up in the
    // last check of the loop.
    a->getFirstCard();
    a->setFirstCardId(c.id);
    EXPECT_EQ(a->getCards(), std::optional<std::vector<int>>(c.cards)) << c.table;
    const auto tile = a->getFirstCard();
    EXPECT_EQ(tile ? tile->getId() : 0, c.cards.front()) << c.table;
  }
}

// A draw whose tile is hidden carries the id 0. It still counts as a draw for the default next
// player, but it yields no tile objects, so callers must expect a null first tile.
TEST(SeatActionDataTest, AHiddenDrawHasNoTileObjects) {
  auto a = SeatActionData::create(json(R"({"uid":3,"action":2,"cards":[0]})"));
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->getCardDataArr().empty());
  EXPECT_FALSE(a->getFirstCard());
  EXPECT_EQ(a->getNextUids(), (std::vector<std::int64_t>{3}));
  // Giving the id later replaces the 0 in place of adding to it, so the list is {17} and not
  // {0,17}.
  a->setFirstCardId(17);
  EXPECT_EQ(a->getFirstCardId(), 17);
  EXPECT_EQ(a->getCards(), (std::optional<std::vector<int>>{{17}}));
}

// Giver and code of the entries come from the action and override what an entry says: the second
// entry asks for giver 9 and code 12 but ends with 4 and 11. Only the uid is the entry's own, and
// it falls back to the action's uid when absent.
TEST(SeatActionDataTest, WinListEntriesBelongToTheirAction) {
  auto a = SeatActionData::create(json(R"({"uid":2,"action":11,"fromUid":4,"cards":[5],
      "huList":[{"points":[1],"allPoint":8},{"uid":3,"action":12,"fromUid":9,"allPoint":6}]})"));
  ASSERT_TRUE(a);
  ASSERT_EQ(a->getWinDataArr().size(), 2u);
  EXPECT_EQ(a->getWinDataArr()[0].getUid(), 2) << "the action's uid";
  EXPECT_EQ(a->getWinDataArr()[1].getUid(), 3);
  for (const auto& w : a->getWinDataArr()) {
    EXPECT_EQ(w.getFromUid(), 4);
    EXPECT_EQ(w.getAction(), 11);
  }
  // Uid 3 is found through its entry in the list, although the action itself belongs to uid 2. The
  // giver 4 is no winner.
  EXPECT_TRUE(a->isWinnerUid(3));
  EXPECT_FALSE(a->isWinnerUid(4));
  // A lone hu record fills the same array as a huList does, with one element, so callers can loop
  // over the wins without asking which field was sent.
  auto single =
      SeatActionData::create(json(R"({"uid":2,"action":12,"cards":[5],"hu":{"uid":2,"action":12,"allPoint":9}})"));
  ASSERT_EQ(single->getWinDataArr().size(), 1u);
  EXPECT_EQ(single->getWinDataArr()[0].getAllPoint(), 9);
}

// The reference for a pushed copy is create(toTable()): the copy must equal that result, and must
// be null exactly when create refuses the table. Every case compares the two routes, so a new
// field or check in one of them has to be matched in the other.
TEST(SeatActionDataTest, APushedCopyIsWhatTheTableFormReadsBackAsOrNothing) {
  struct Case {
    const char* what;
    const char* table;
    // Runs after create has accepted the table, which makes it possible to reach states that
    // create itself would never let in.
    std::function<void(SeatActionData&)> change;
    bool copied;
  };
  const auto keep = [](SeatActionData&) {};
  const Case cases[] = {
      {"a discard with every field",
       R"({"uid":-1000,"action":4,"cards":[5],"fromUid":-1003,"nextUids":[-1001,-1002],"competeUids":[-1002],
           "number":7,"doneTask":true,"isWaitWin":false})",
       keep, true},
      {"a hidden draw", R"({"uid":-1001,"action":2,"cards":[0],"number":3})", keep, true},
      {"the merged action of several players, whose uid reads back as 0", R"({"action":7,"cards":[5,5,5],"number":4})",
       [](SeatActionData& a) { a.setUid(std::nullopt); }, true},
      {"next players stored once asked for", R"({"uid":-1000,"action":1,"number":1})",
       [](SeatActionData& a) { (void)a.getNextUids(); }, true},
      {"a bare pass", R"({"action":15})", keep, true},
      {"tiles that no longer make the pung", R"({"uid":-1000,"action":7,"cards":[5,5,5]})",
       [](SeatActionData& a) {
         // The setter accepts two unlike tiles on a pung. The mismatch is noticed only when the
         // action is copied or read back.
         a.setCards(std::vector<int>{5, 6});
       },
       false},
      {"a tile that is not a tile id", R"({"uid":-1000,"action":4,"cards":[5]})",
       [](SeatActionData& a) { a.setCards(std::vector<int>{43}); }, false},
      {"a negative number", R"({"uid":-1000,"action":4,"cards":[5]})", [](SeatActionData& a) { a.setNumber(-1); },
       false},
      {"an unknown code", R"({"uid":-1000,"action":4,"cards":[5]})",
       [](SeatActionData& a) { a.setAction(static_cast<MjAction>(30)); }, false},
      {"a win", R"({"uid":2,"action":12,"cards":[5],"hu":{"uid":2,"action":12,"points":[3,0],"allPoint":9}})", keep,
       true},
      {"a claim won by several", R"({"uid":2,"action":11,"fromUid":4,"cards":[5],"huList":[{"allPoint":8}]})", keep,
       true},
      {"a claim won by several, whose entries took another giver and code since",
       R"({"action":11,"fromUid":4,"cards":[5],"number":9,"huList":[{"uid":3,"points":[7]},{"uid":1}]})",
       [](SeatActionData& a) {
         // The list is edited as a local copy and then set again. The entries now say giver 6 and
         // code 12, and the action's giver turns to 5 afterwards. Reading back puts the action's
         // own giver and code into each entry, so the pushed copy has to do the same.
         auto list = *a.getHuList();
         list[0].setFromUid(6);
         list[1].setAction(12);
         a.setHuList(list);
         a.setFromUid(5);
       },
       true},
      {"a win with its list left empty", R"({"uid":2,"action":12,"cards":[5],"hu":{"uid":2,"allPoint":9},"huList":[]})",
       keep, true},
      {"win records set apart from the wins, which the table form leaves out",
       R"({"uid":2,"action":12,"cards":[5],"hu":{"uid":2,"allPoint":9}})",
       [](SeatActionData& a) { a.setWinDataArr({}); }, true},
      {"a win whose code the win table refuses", R"({"uid":2,"action":12,"cards":[5],"hu":{"uid":2}})",
       [](SeatActionData& a) {
         // The action still has the valid code 12. The bad code 300 sits only in the nested win,
         // so a copy that checked just the outer fields would wrongly succeed.
         auto hu = *a.getHu();
         hu.setAction(300);
         a.setHu(hu);
       },
       false},
      {"an entry whose pattern the win table refuses",
       R"({"uid":2,"action":11,"cards":[5],"huList":[{"uid":2},{"uid":3}]})",
       [](SeatActionData& a) {
         // The first entry stays valid and only the second gets the pattern -1. One refused entry
         // makes the whole action uncopyable, it is not dropped from the list.
         auto list = *a.getHuList();
         list[1].setPoints(std::vector<int>{4, -1});
         a.setHuList(list);
       },
       false},
  };
  // The win records are compared separately because toTable leaves them out when they were set
  // apart from hu and huList, so equal action tables do not prove equal records.
  const auto winTables = [](const SeatActionData& a) {
    std::vector<Value> out;
    for (const SeatWinData& w : a.getWinDataArr()) out.push_back(w.toTable());
    return out;
  };
  for (const Case& c : cases) {
    auto a = SeatActionData::create(json(c.table));
    ASSERT_TRUE(a) << c.what;
    c.change(*a);
    // Taken before the copy is made, so the later comparison can reveal a side effect of copying,
    // such as default next players being stored in the source.
    const Value before = a->toTable();
    const auto readBack = SeatActionData::create(before);
    const auto copy = a->pushedCopy();
    EXPECT_EQ(static_cast<bool>(copy), c.copied) << c.what;
    EXPECT_EQ(static_cast<bool>(readBack), c.copied) << c.what << ": exactly what reads back is copied";
    // A refused case ends here, since there is no copy to compare. The two checks above have
    // already failed the test if only one of the routes gave a result.
    if (!copy || !readBack) continue;
    EXPECT_NE(copy.get(), a.get()) << c.what;
    EXPECT_EQ(copy->toTable(), readBack->toTable()) << c.what;
    EXPECT_EQ(winTables(*copy), winTables(*readBack)) << c.what;
    EXPECT_EQ(copy->getFirstCardId(), readBack->getFirstCardId()) << c.what;
    EXPECT_EQ(a->toTable(), before) << c.what << ": copying leaves the action as it was";
    // Independence is tested in both directions: first the copy changes and the source must keep
    // its number, then the source changes and the copy must keep its wins and tile.
    copy->setNumber(99);
    EXPECT_EQ(a->getNumber(), readBack->getNumber()) << c.what << ": the copy is the listener's own";
    // The source is stripped of its wins and given tile 28. The record read back from the table
    // serves as the yardstick, because it shares nothing with the source.
    a->setHuList(std::vector<SeatWinData>{});
    a->setHu(std::nullopt);
    a->setFirstCardId(28);
    EXPECT_EQ(copy->toTable()["huList"], readBack->toTable()["huList"]) << c.what << ": later changes stay away";
    EXPECT_EQ(copy->toTable()["hu"], readBack->toTable()["hu"]) << c.what;
    EXPECT_EQ(copy->getFirstCardId(), readBack->getFirstCardId()) << c.what;
  }
}

// A record handed on as it is must be what its table reads back as: anything that reading would
// change (a win's records, a field left out of the table, a table create refuses) is copied.
TEST(SeatActionDataTest, ARecordReadsBackAsItIsOnlyWhenItsTableGivesItBackUnchanged) {
  struct Case {
    const char* what;
    const char* table;
    std::function<void(SeatActionData&)> change;
    bool asItIs;
  };
  const auto keep = [](SeatActionData&) {};
  const Case cases[] = {
      {"a discard with every field",
       R"({"uid":-1000,"action":4,"cards":[5],"fromUid":-1003,"nextUids":[-1001,-1002],"competeUids":[-1002],
           "number":7,"doneTask":true,"isWaitWin":false})",
       keep, true},
      {"a hidden draw", R"({"uid":-1001,"action":2,"cards":[0],"number":3})", keep, true},
      {"a pung made by a builder", R"({"uid":-1000,"action":1})",
       [](SeatActionData& a) {
         // The action starts as code 1 and gets its fields one by one. The answer has to depend on
         // the final state and not on whether the action came straight from a table.
         a.setAction(MjAction::kPeng);
         a.setCards(std::vector<int>{5, 5, 5});
         a.setFromUid(-1003);
         a.setNextUids(std::vector<std::int64_t>{-1000});
         a.setNumber(8);
       },
       true},
      {"the merged action of several players, whose table leaves the uid out",
       R"({"action":7,"cards":[5,5,5],"number":4})", [](SeatActionData& a) { a.setUid(std::nullopt); }, false},
      {"a win", R"({"uid":2,"action":12,"cards":[5],"hu":{"uid":2,"action":12,"points":[3,0],"allPoint":9}})", keep,
       false},
      {"a win code without its win", R"({"uid":2,"action":12,"cards":[5]})", keep, false},
      {"win records set apart, which the table form leaves out", R"({"uid":2,"action":4,"cards":[5]})",
       [](SeatActionData& a) { a.setWinDataArr(std::vector<SeatWinData>(1)); }, false},
      {"tiles that no longer make the pung", R"({"uid":-1000,"action":7,"cards":[5,5,5]})",
       [](SeatActionData& a) {
         a.setCards(std::vector<int>{5, 6});
       },
       false},
      {"a tile that is not a tile id", R"({"uid":-1000,"action":4,"cards":[5]})",
       [](SeatActionData& a) { a.setCards(std::vector<int>{43}); }, false},
      {"a negative number", R"({"uid":-1000,"action":4,"cards":[5]})", [](SeatActionData& a) { a.setNumber(-1); },
       false},
  };
  for (const Case& c : cases) {
    auto a = SeatActionData::create(json(c.table));
    ASSERT_TRUE(a) << c.what;
    c.change(*a);
    EXPECT_EQ(a->readsBackAsItIs(), c.asItIs) << c.what;
    // For the refused cases only the answer matters. Some of them, such as the negative number,
    // have no readable table to compare with.
    if (!c.asItIs) continue;
    const auto readBack = SeatActionData::create(a->toTable());
    ASSERT_TRUE(readBack) << c.what;
    EXPECT_EQ(readBack->toTable(), a->toTable()) << c.what;
    // The getters are compared besides the tables because a field can differ while the tables
    // agree: an unset uid is left out of the table and comes back as 0.
    EXPECT_EQ(readBack->getUid(), a->getUid()) << c.what;
    EXPECT_EQ(readBack->getFromUid(), a->getFromUid()) << c.what;
    EXPECT_EQ(readBack->getNumber(), a->getNumber()) << c.what;
    EXPECT_EQ(readBack->getDoneTask(), a->getDoneTask()) << c.what;
    EXPECT_EQ(readBack->getNextUids(), a->getNextUids()) << c.what;
    EXPECT_EQ(readBack->getFirstCardId(), a->getFirstCardId()) << c.what;
    EXPECT_TRUE(readBack->getWinDataArr().empty()) << c.what;
  }
}

// An action without a uid is logged with 0, and the next and compete lists print as empty brackets
// even though neither was given.
TEST(SeatActionDataTest, MergedWinLogTextShowsUidZero) {
  auto a = SeatActionData::create(json(R"({"action":11,"fromUid":4,"cards":[5],"number":7,"huList":[{"uid":3}]})"));
  const std::string text = a->tostring();
  EXPECT_TRUE(text.starts_with("[uid:0][fromUid:4][吃胡:11]")) << text;
  EXPECT_NE(text.find("[next:[]][compete:[]]"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("[number:7]")) << text;
  // In a release build the tile names are left out of the text, so the expected value depends on
  // the build kind.
  EXPECT_EQ(a->getCardsString(), kIsRelease ? "" : tile(5).getName());
}

TEST(SeatActionDataTest, ActionNamesAndKinds) {
  EXPECT_EQ(SeatActionData::actionName(MjAction::kGangDrawWin), "杠上花");
  EXPECT_EQ(SeatActionData::actionName(MjAction::kPass), "PASS");
  // kGang and kWin are generic requests that the builders turn into a specific kind, so they have
  // no display name of their own.
  for (MjAction code :
       {MjAction::kUnkown, MjAction::kTuiShui, MjAction::kHuJiaoZhuanYi, MjAction::kGang, MjAction::kWin}) {
    EXPECT_EQ(SeatActionData::actionName(code), "UNKNOWN");
  }
  auto kong = SeatActionData::create(json(R"({"uid":1,"action":9,"cards":[5]})"));
  EXPECT_TRUE(kong->isGangAction());
  // The meld is derived from the code and the tile: code 9 with tile 5 gives an added kong. A
  // discard of the same tile gives none.
  ASSERT_TRUE(kong->getPairData());
  EXPECT_EQ(kong->getPairData()->getAction(), MjPairType::kMingGang);
  EXPECT_FALSE(SeatActionData::create(json(R"({"uid":1,"action":4,"cards":[5]})"))->getPairData());
  EXPECT_TRUE(SeatActionData::create(json(R"({"uid":1,"action":3})"))->isGangDrawAction());
}

TEST(SeatActionDataTest, MalformedActionsAreRefused) {
  // The number 4294967300 is 2^32 + 4. Cut to 32 bits it would become 4, a valid discard, so the
  // range has to be checked before narrowing. The other tables fail on type, tile range, sign or
  // meld shape.
  for (const char* t :
       {R"({"action":22})", R"({"action":"4"})", R"({"action":4,"cards":[43]})", R"({"action":4,"cards":[-1]})",
        R"({"action":4,"nextUids":["a"]})", R"({"action":4,"number":-3})", R"({"action":11,"hu":5})",
        R"({"action":11,"huList":[{"uid":"x"}]})", R"({"action":6,"cards":[1,5,9]})", R"({"action":7,"cards":[5,6]})",
        R"({"action":4,"doneTask":1})", R"({"action":4294967300})", R"([4])"}) {
    EXPECT_FALSE(SeatActionData::create(json(t))) << t;
  }
}

// ---- builders --------------------------------------------------------------------------------

class SeatActionBuildersTest : public test::SeatServicesFixture {
 protected:
  // A has discarded 5 (after a replacement draw when `afterKong`); B is next and may chow, C may
  // pung, D waits on 5.
  SeatData::Ptr table(const std::string& lastAction,
                      const char* dHand = R"("handList":[6,7,14,15,16,23,24,25,28,28,28,9,9])") {
    // D holds 13 tiles: 14-15-16, 23-24-25, three 28, the pair 9-9 and the open 6-7, which the
    // discarded 5 completes. B can use it between 4 and 6, and C has exactly two 5s, enough for a
    // pung but not for an exposed kong.
    return SeatData::create(seatTable(
        roomJson(test::room(kGameSingleMode, 2)), -1000,
        {{-1000, 0,
          R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31],"outList":[{"card":5,"status":2}],"pairList":[])"},
         {-1001, 0, R"("handList":[4,6,14,15,16,23,24,25,32,32,33,33,34])"},
         {-1002, 0, R"("handList":[5,5,10,10,17,18,26,27,30,31,34,34,19])"},
         {-1003, 0, dHand}},
        lastAction));
  }
  const std::string discard5_ = R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1001,-1002,-1003],"number":5})";
};

TEST_F(SeatActionBuildersTest, BuildersRefuseAtTheirFirstFailedCheck) {
  auto seat = table(discard5_);
  ASSERT_TRUE(seat);
  struct Case {
    const char* name;
    // Every builder runs while the array is being filled, all on the same seat, so the loop at the
    // end only looks at finished results.
    SeatActionData::Ptr built;
  };
  const Case cases[] = {
      {"discard without a tile", SeatActionData::createWillDiscard(*seat, -1001, std::nullopt)},
      {"discard by a stranger", SeatActionData::createWillDiscard(*seat, -1009, tile(4))},
      {"discard out of turn", SeatActionData::createWillDiscard(*seat, -1001, tile(4))},
      {"ting out of turn", SeatActionData::createWillTing(*seat, -1001, tile(4))},
      {"draw out of turn", SeatActionData::createWillDraw(*seat, -1002, std::nullopt)},
      {"replacement draw without a kong", SeatActionData::createWillGangDraw(*seat, -1001, std::nullopt)},
      {"chow without a meld", SeatActionData::createWillChow(*seat, -1001, std::nullopt)},
      {"chow by a player who may not", SeatActionData::createWillChow(*seat, -1002, PairData::createChow(5, 5))},
      {"pung by a player who may not", SeatActionData::createWillPeng(*seat, -1001, PairData::createPeng(5))},
      {"exposed kong with two tiles", SeatActionData::createWillChowGang(*seat, -1002, PairData::createChowGang(5))},
      {"added kong out of turn", SeatActionData::createWillMingGang(*seat, -1002, PairData::createMingGang(5))},
      {"concealed kong out of turn", SeatActionData::createWillAnGang(*seat, -1002, PairData::createAnGang(10))},
      {"double where doubling is not played", SeatActionData::createWillDouble(*seat, -1003)},
      {"win by a player not waiting", SeatActionData::createWillChowWin(*seat, -1002)},
      {"self-drawn win on another's discard", SeatActionData::createWillDrawWin(*seat, -1002)},
      {"pass by a stranger", SeatActionData::createWillPass(*seat, -1009)},
      {"kong request without a meld",
       SeatActionData::createWillAction(seat.get(), -1002, toInt(MjAction::kGang), std::nullopt, std::nullopt)},
      {"kong request with a pung", SeatActionData::createWillAction(seat.get(), -1002, toInt(MjAction::kGang),
                                                                    std::nullopt, PairData::createPeng(5))},
      {"a code no builder makes",
       SeatActionData::createWillAction(seat.get(), -1002, toInt(MjAction::kTuiShui), std::nullopt, std::nullopt)},
      {"no table",
       SeatActionData::createWillAction(nullptr, -1002, toInt(MjAction::kPass), std::nullopt, std::nullopt)},
  };
  // A refusal is a null pointer, not an exception or an action with an error mark, so callers must
  // test the result before using it.
  for (const Case& c : cases) EXPECT_FALSE(c.built) << c.name;
}

TEST_F(SeatActionBuildersTest, ClaimBuildersFillTilesGiverNextAndCompetitors) {
  auto seat = table(discard5_);
  // B's 4 and 6 allow a single chow with the 5, so the front element is the meld 4-5-6.
  auto chow = SeatActionData::createWillChow(*seat, -1001,
                                             seat->getPlayerCardsDataWithUid(-1001)->getChowArr(tile(5))->front());
  ASSERT_TRUE(chow);
  // The claimed tile comes first in the list, followed by the two from the hand.
  EXPECT_EQ(chow->getCards(), (std::optional<std::vector<int>>{{5, 4, 6}}));
  EXPECT_EQ(chow->getFromUid(), -1000);
  EXPECT_EQ(chow->getNextUids(), (std::vector<std::int64_t>{-1001}));
  // C and D could also claim the 5, by pung and by win, so they are listed as rivals of the chow.
  EXPECT_EQ(chow->getCompeteUids(), (std::optional<std::vector<std::int64_t>>{{-1002, -1003}}));
  auto win = SeatActionData::createWillChowWin(*seat, -1003);
  ASSERT_TRUE(win);
  ASSERT_TRUE(win->getHu());
  EXPECT_EQ(win->getHu()->getAction(), toInt(MjAction::kChowWin));
  EXPECT_EQ(win->getHu()->getFromUid(), -1000);
  EXPECT_GT(win->getHu()->getAllPoint(), 0);
  ASSERT_TRUE(win->getHu()->getPoints());
  EXPECT_FALSE(win->getHu()->getPoints()->empty());
  EXPECT_TRUE(win->getNextUids().empty());
  // The field is set but empty: B's chow and C's pung do not compete with the win. The inner
  // vector is written out so that the expected optional holds an empty list and is not itself
  // empty.
  EXPECT_EQ(win->getCompeteUids(), (std::optional<std::vector<std::int64_t>>{std::vector<std::int64_t>{}}));
}

TEST_F(SeatActionBuildersTest, AGenericWinRequestBecomesTheWinOfTheSituation) {
  struct Case {
    const char* name;
    std::string last;
    std::int64_t requester;
    MjAction expected;
    // Cases that leave this out use the 13 tile hand waiting on 5. The self-drawn case gives 14
    // tiles, because the drawn 5 is already in the hand.
    const char* dHand = R"("handList":[6,7,14,15,16,23,24,25,28,28,28,9,9])";
  };
  const Case cases[] = {
      {"a win on the discard", discard5_, -1003, MjAction::kChowWin},
      {"a GuoBiao win after a discard made after a kong stays a win on the discard",
       R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1003],"number":5})", -1003, MjAction::kChowWin},
      {"a self-drawn win after the own draw", R"({"uid":-1003,"action":2,"cards":[5],"fromUid":-1002,"number":6})",
       -1003, MjAction::kDrawWin, R"("handList":[5,6,7,14,15,16,23,24,25,28,28,28,9,9],"draw":5)"},
      {"a robbed kong", R"({"uid":-1000,"action":9,"cards":[5],"nextUids":[-1000,-1003],"number":6})", -1003,
       MjAction::kQiangGangWin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto seat = table(c.last, c.dHand);
    ASSERT_TRUE(seat);
    // The request names neither tile nor meld. The kind of win follows from the last action on the
    // table: a discard by another gives kChowWin, the own draw kDrawWin, and an added kong by
    // another kQiangGangWin.
    auto a =
        SeatActionData::createWillAction(seat.get(), c.requester, toInt(MjAction::kWin), std::nullopt, std::nullopt);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAction(), c.expected);
  }
}

// The RaVarav and GuiYang families tell the win on a discard made right after a kong.
class KongFamilySeat : public SeatData {
 public:
  bool raVarav = false;
  bool getIsRaVaravGame() const override { return raVarav; }
  bool getIsGuiYangZhuoJiGame() const override { return !raVarav; }
};

TEST_F(SeatActionBuildersTest, FamiliesThatScoreADiscardAfterAKongAskTheDiscardsStatus) {
  for (bool raVarav : {true, false}) {
    SCOPED_TRACE(raVarav ? "RaVarav" : "GuiYang");
    // The out list marks the 5 with status 2. On a plain SeatData the same mark leaves the win at
    // kChowWin, while here it leads to kDiscardGangWin.
    auto seat = SeatData::createAs<KongFamilySeat>(
        seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                  {{-1000, 0, R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31],"outList":[{"card":5,"status":2}])"},
                   {-1003, 0, R"("handList":[6,7,14,15,16,23,24,25,28,28,28,9,9])"}},
                  R"({"uid":-1000,"action":4,"cards":[5],"nextUids":[-1003],"number":5})"));
    ASSERT_TRUE(seat);
    auto a = SeatActionData::createWillAction(seat.get(), -1003, toInt(MjAction::kWin), std::nullopt, std::nullopt);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getAction(), MjAction::kDiscardGangWin);
  }
}

TEST_F(SeatActionBuildersTest, AKongRequestGoesByItsMeld) {
  auto seat = SeatData::create(
      seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                {{-1000, 0, R"("handList":[5,5,5,5,9,11,12,13,20,21,22,28,29,30])"}, {-1001, 0, R"("handList":[1])"}},
                R"({"action":1,"number":1})"));
  ASSERT_TRUE(seat);
  // The request says only kGang. The meld passed with it decides the builder, here the concealed
  // kong of the four 5s in hand.
  auto kong = SeatActionData::createWillAction(seat.get(), -1000, toInt(MjAction::kGang), std::nullopt,
                                               PairData::createAnGang(5));
  ASSERT_TRUE(kong);
  EXPECT_EQ(kong->getAction(), MjAction::kAnGang);
  // The player who made the kong acts next, and the giver stays 0 because no other player supplied
  // a tile.
  EXPECT_EQ(kong->getNextUids(), (std::vector<std::int64_t>{-1000}));
  EXPECT_EQ(kong->getFromUid(), 0);
}

TEST_F(SeatActionBuildersTest, DiscardNextPlayersAreThoseWhoMayClaimAndTheDrawer) {
  // D is on turn with 14 tiles. A follows D in the turn order, so A is the one who draws if nobody
  // claims.
  auto seat = SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 2)), -1003,
                                         {{-1000, 0, R"("handList":[1,2,3,11,12,13,20,21,22,28,29,30,31])"},
                                          {-1001, 0, R"("handList":[4,6,14,15,16,23,24,25,32,32,33,33,34])"},
                                          {-1002, 0, R"("handList":[5,5,10,10,17,18,26,27,30,31,34,34,19])"},
                                          {-1003, 0, R"("handList":[6,7,14,15,16,23,24,25,28,28,28,9,9,5])"}},
                                         R"({"action":1,"number":1})"));
  ASSERT_TRUE(seat);
  auto discard = SeatActionData::createWillDiscard(*seat, -1003, tile(5));
  ASSERT_TRUE(discard);
  // B holds 4 and 6 but does not sit next after D, so the 5 gives B no chow and B is absent from
  // the list.
  EXPECT_EQ(discard->getNextUids(), (std::vector<std::int64_t>{-1000, -1002})) << "A draws next, C may pung";
  // Without the discarded 5, D's remaining 13 tiles have the open 6-7 and wait on a tile, so the
  // flag is true.
  EXPECT_EQ(discard->getIsWaitWin(), std::optional<bool>(true));
  auto scattered = SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 2)), -1000,
                                              {{-1000, 0, R"("handList":[1,1,1,5,9,11,15,19,23,27,29,30,32,34])"}},
                                              R"({"action":1,"number":1})"));
  auto notWaiting = SeatActionData::createWillDiscard(*scattered, -1000, tile(34));
  ASSERT_TRUE(notWaiting);
  // The flag is set to false and not left unset, so a hand that does not wait is told apart from
  // an action where the question does not arise.
  EXPECT_EQ(notWaiting->getIsWaitWin(), std::optional<bool>(false));
}

TEST_F(SeatActionBuildersTest, APassIsSentOnlyByAPlayerWithAClaimOption) {
  auto seat = table(discard5_);
  auto c = seat->getPlayerCardsDataWithUid(-1002);
  // The option has to be there beforehand, otherwise the later check that passing clears it would
  // prove nothing.
  ASSERT_TRUE(c->getEnablePeng());
  auto pass = SeatActionData::createWillPass(*seat, -1002);
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->getAction(), MjAction::kPass);
  // Building the pass already changes the seat: it takes away the player's pung option. The
  // builder is therefore not a mere query, and calling it twice gives a different answer the
  // second time.
  EXPECT_FALSE(c->getEnablePeng());
  EXPECT_FALSE(SeatActionData::createWillPass(*seat, -1002)) << "nothing left to decline";
  EXPECT_FALSE(SeatActionData::createWillPass(*seat, -1000)) << "the discarder has no option";
}

}  // namespace
}  // namespace mj
