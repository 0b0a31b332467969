// The table's key editors against the real stores and the readers that follow them: the rows in
// their order (the online counters under the uid of the moment the panel opens), what each kind
// of line stores, the pickers' lists, the test hand read back by the animated hand's override,
// and the today editor that lists nothing.

#include <gtest/gtest.h>

#include "../TestPanelsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/equip/HandTableEditing.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/configs/fromExcel/MjSCPointConfig.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/views/test/TestPickerNode.h"
#include "app/views/test/table/TestSeatKeyLayers.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {
namespace {

// Finds the control of a stored key in any of the editors. The lookup goes from the key to its
// row, scrolls the grid there, and then searches by node name, so the tests need not know where a
// line stands.
class SeatKeyLayersTest : public DebugPanelTest {
 protected:
  // The line of a key, scrolled into view.
  std::shared_ptr<eng::Node> lineOf(TestGameStateLayerBase& panel, std::string_view key) {
    const Value& rows = panel.getConfigKeys();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      if (rows[i]["key"].str() == key) {
        // Rows count from 0 but the grid's cells count from 1, so the row at index 0 is cell 1.
        // The frames afterwards let the scroll take effect before the line is searched for by
        // name.
        panel.getGrid()->scrollToCellWithIndex(i + 1);
        frames(2);
        return named(panel.getGrid(), "key_" + std::string(key));
      }
    }
    return nullptr;
  }
  // Returns the text input of a key whether its line holds a plain edit box or a picker with an
  // input of its own. A key that is not listed, or a line with neither control, gives null, so
  // callers check the result before typing.
  std::shared_ptr<eng::EditBox> boxOf(TestGameStateLayerBase& panel, std::string_view key) {
    auto line = lineOf(panel, key);
    if (!line) return nullptr;
    if (auto box = named<eng::EditBox>(line, "keyEdit")) return box;
    auto picker = named<TestPickerNode>(line, "keyPicker");
    return picker ? picker->getInputNode()->getInput() : nullptr;
  }
  // Keeps the rows' order, so comparing the result also checks the sequence of the lines.
  static std::vector<std::string> keysOf(const TestGameStateLayerBase& panel) {
    std::vector<std::string> keys;
    for (const Value& row : panel.getConfigKeys().items()) keys.push_back(row["key"].str());
    return keys;
  }
};

TEST_F(SeatKeyLayersTest, TheTableRowsComeInTheirOrderWithTheOnlineCountersUnderTheUidOfTheOpening) {
  struct Case {
    Value uid;
    std::string suffix;
  };
  // The uid may be stored as a number or as text, and both end up as the same kind of suffix. With
  // no uid stored the suffix is "0", so the last key is then "loses0".
  const Case cases[] = {{Value(4242), "4242"}, {Value("77"), "77"}, {Value::absent(), "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    if (c.uid.isAbsent()) {
      setValue(kUid, Value::absent());
    } else {
      setValue(kUid, c.uid);
    }
    auto panel = openFromMenu<TestSeatDataValueLayer>("牌桌键值");
    ASSERT_NE(panel, nullptr);
    // Seventeen fixed keys come first, then seven that carry the suffix. With uid 4242 the first
    // of those is "uproom_cr4242".
    const std::vector<std::string> expected = {"debugBankerIndex",
                                               "testGuoBiaoWinPoint",
                                               "testRaVaravWinPoint",
                                               "mingGard",
                                               "debugAutoGame",
                                               "debugAutoZnLevel",
                                               "AiDelayTime",
                                               "showDrawLevelToast",
                                               "lateHallId",
                                               "hallEnterInfoDict",
                                               "s_uproom_cr",
                                               "s_downroom_cr",
                                               "s_downroom",
                                               "s_broke_cr",
                                               "s_broke",
                                               "s_wins",
                                               "s_loses",
                                               "uproom_cr" + c.suffix,
                                               "downroom_cr" + c.suffix,
                                               "downroom" + c.suffix,
                                               "broke_cr" + c.suffix,
                                               "broke" + c.suffix,
                                               "wins" + c.suffix,
                                               "loses" + c.suffix};
    EXPECT_EQ(keysOf(*panel), expected);
    panel->close();
    frames(10);
  }
}

TEST_F(SeatKeyLayersTest, ThePickersListNoDebugFirstThenTheSeatsTheFansOfEachTableAndTheHalls) {
  const Value banker = TestSeatDataValueLayer::bankerChoices();
  ASSERT_EQ(banker.size(), 5u);
  // The first entry has empty text as its id, which is what the editor treats as nothing chosen.
  // The four seats follow, and the last one has id 4.
  EXPECT_EQ(banker[0]["id"], Value(""));
  EXPECT_EQ(banker[0]["name"].str(), "不调试");
  EXPECT_EQ(banker[4]["id"], Value(4));
  EXPECT_EQ(banker[4]["name"].str(), "上家");
  struct Case {
    const char* what;
    Value list;
    std::vector<std::pair<int, std::string>> table;
  };
  std::vector<std::pair<int, std::string>> guoBiao, raVarav;
  for (const auto& r : MjPointConfig::rows()) guoBiao.emplace_back(r.id, r.name);
  for (const auto& r : MjSCPointConfig::rows()) raVarav.emplace_back(r.id, r.name);
  const Case cases[] = {{"GuoBiao", TestSeatDataValueLayer::guoBiaoFanChoices(), guoBiao},
                        {"RaVarav", TestSeatDataValueLayer::raVaravFanChoices(), raVarav}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty or nearly empty table would let the loop below pass without comparing much, so a
    // minimum size is required first.
    ASSERT_GT(c.table.size(), 10u);
    // The extra leading entry moves each table row down by one: row 0 is found at entry 1, and row
    // i at entry i + 1.
    ASSERT_EQ(c.list.size(), c.table.size() + 1);
    EXPECT_EQ(c.list[0]["id"], Value(""));
    for (std::size_t i = 0; i < c.table.size(); ++i) {
      EXPECT_EQ(c.list[i + 1]["id"], Value(c.table[i].first));
      EXPECT_EQ(c.list[i + 1]["name"].str(), c.table[i].second);
    }
  }
  const Value halls = TestSeatDataValueLayer::hallChoices();
  const excel::HallTable table = excel::HallTable::load();
  ASSERT_EQ(halls.size(), table.rows().size()) << "no 不调试 row among the halls";
  // The hall list has no leading entry, so its positions match the table's directly.
  EXPECT_EQ(halls[0]["id"], Value(table.rows()[0].id));
}

TEST_F(SeatKeyLayersTest, EachKindOfLineStoresWhatItsControlGivesAndDefaultsStoreNothing) {
  auto panel = openFromMenu<TestSeatDataValueLayer>("牌桌键值");
  ASSERT_NE(panel, nullptr);
  // Shown while nothing is stored.
  auto level = boxOf(*panel, kDebugAutoZnLevel);
  ASSERT_NE(level, nullptr);
  // The box shows 4 while the store has no such key. Opening the panel must not write the default,
  // or an unset key could no longer be told from a chosen one.
  EXPECT_EQ(level->getText(), "4");
  EXPECT_FALSE(RZData()->has(kDebugAutoZnLevel)) << "a default is only shown";
  struct Case {
    std::string_view key;
    const char* typed;
    Value stored;  // absent: the key is removed
  };
  // The id is taken from the table's second row, not written out as a number. The string is a
  // named local so that the pointer held in the cases stays valid through the loop.
  const std::string raVaravId = std::to_string(MjSCPointConfig::rows()[1].id);
  // The cases share one panel and run in order, so each clearing case follows one that stored a
  // value for the same key. "x" after "0.5" thus proves a removal, not merely that nothing was
  // written. The half-typed dictionary differs: it replaces the stored map with an empty one and
  // leaves the key present.
  const Case cases[] = {
      {kDebugAutoZnLevel, "3", Value(3)},
      {kDebugAutoZnLevel, "", Value::absent()},
      {kDebugBankerIndex, "2", Value(2)},
      {kDebugBankerIndex, "", Value::absent()},  // "不调试"
      {kTestGuoBiaoWinPoint, "1", Value(1)},
      {kTestRaVaravWinPoint, raVaravId.c_str(), Value(MjSCPointConfig::rows()[1].id)},
      {kAiDelayTime, "0.5", Value(0.5)},
      {kAiDelayTime, "x", Value::absent()},
      {kHallEnterInfoDict, "{\"101\":{\"hallId\":101,\"count\":2}}",
       Value::map({{"101", Value::map({{"hallId", 101}, {"count", 2}})}})},
      {kHallEnterInfoDict, "{\"101\":", Value::map()},  // half typed
      {"s_wins", "5", Value(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " <- " + c.typed);
    // The box is looked up again for each case because the lookup also scrolls the line into view,
    // where it can be typed into.
    auto box = boxOf(*panel, c.key);
    ASSERT_NE(box, nullptr);
    retype(*box, c.typed);
    const Value stored = getValue(c.key);
    if (c.stored.isAbsent()) {
      EXPECT_TRUE(stored.isAbsent()) << stored.toString();
    } else {
      EXPECT_EQ(stored, c.stored) << stored.toString();
    }
  }
  // A switch starts at "否" with nothing stored. The first tap stores true. The second stores false
  // and does not remove the key, unlike an emptied text line.
  for (std::string_view key : {kMingGard, kDebugAutoGame, kShowDrawLevelToast}) {
    SCOPED_TRACE(std::string(key));
    auto button = named<RZButton>(lineOf(*panel, key), "keySwitch");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(hasText(button, "否"));
    ASSERT_NE(button, nullptr);
    tapNode(*button);
    EXPECT_EQ(getValue(key), Value(true));
    EXPECT_TRUE(hasText(button, "是"));
    ASSERT_NE(button, nullptr);
    tapNode(*button);
    EXPECT_EQ(getValue(key), Value(false));
  }
}

TEST_F(SeatKeyLayersTest, TheTestHandTypedIsWhatTheAnimatedHandWears) {
  auto panel = openFromMenu<TestHandAdornsLayer>("饰品键值");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(keysOf(*panel), (std::vector<std::string>{"testSeatHandId", "testSeatHandJZ", "testSeatHandWS"}));
  // Hands the override a reader for the real store, so what is typed into the panel reaches it
  // only by way of the stored keys.
  const auto stored = [](std::string_view key) { return getValue(key); };
  equip::HandSkinRequest worn;
  worn.handId = 2;
  worn.adornIds = {3102};
  struct Case {
    const char* hand;
    const char* ring;
    const char* tattoo;
    std::optional<std::int64_t> handId;
    std::vector<std::int64_t> adorns;
  };
  // A typed hand id replaces only the hand and leaves the worn adornment 3102. A typed ring or
  // tattoo replaces the whole worn list: 3203 alone gives just 3203. When both are typed, the ring
  // comes before the tattoo.
  const Case cases[] = {
      {"", "", "", 2, {3102}},  // nothing set: what is worn
      {"5", "", "", 5, {3102}},    {"5", "3104", "", 5, {3104}}, {"5", "3104", "3201", 5, {3104, 3201}},
      {"", "", "3203", 2, {3203}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + "/" + c.ring + "/" + c.tattoo);
    // All three fields are retyped each time, blanks included, since an empty text clears what the
    // case before left behind. The last case relies on this to get back from hand 5 to the worn
    // hand 2.
    retype(*boxOf(*panel, equip::kTestSeatHandIdKey), c.hand);
    retype(*boxOf(*panel, equip::kTestSeatHandJZKey), c.ring);
    retype(*boxOf(*panel, equip::kTestSeatHandWSKey), c.tattoo);
    const auto result = equip::withTestOverrides(worn, stored, false);
    EXPECT_EQ(result.handId, c.handId);
    EXPECT_EQ(result.adornIds, c.adorns);
  }
}

TEST_F(SeatKeyLayersTest, TheTodayEditorListsNothingAndWritesTheTodayStore) {
  // A value is stored before the opening, so the empty list checked below cannot be explained by
  // an empty store.
  gTodayMgr()->setValueForKey("someTodayKey", Value(3));
  auto panel = openFromMenu<TestSeatTodayValueLayer>("牌桌今日键值");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getConfigKeys().size(), 0u);
  EXPECT_TRUE(hasText(panel, TestSeatTodayValueLayer::kEmptyText));
  EXPECT_EQ(named(panel->getGrid(), "key_someTodayKey"), nullptr);
  // The panel lists no keys, yet reading and writing by key still work, and both go to the today
  // store.
  EXPECT_EQ(panel->getConfigValue("someTodayKey", Value()), Value(3));
  panel->setConfigValue("otherTodayKey", Value(8));
  EXPECT_EQ(gTodayMgr()->getValueForKey("otherTodayKey"), Value(8));
  EXPECT_FALSE(RZData()->has("otherTodayKey")) << "not the settings store";
}

}  // namespace
}  // namespace mj::debugtest
