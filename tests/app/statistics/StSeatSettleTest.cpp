// The streaks and K-engine hand-over of every finished hand.

#include <gtest/gtest.h>

#include "StatisticsTestSupport.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

// Keeps just the room id from the room handed to the hook, while SmartKCall keeps the whole room
// so that its base, hall and game type can be checked too.
struct OldKCall {
  int winStatus = 0;
  std::int64_t oldGold = 0;
  std::int64_t deltaGold = 0;
  Value roomId;
};

struct SmartKCall {
  std::int64_t gold = 0;
  std::int64_t oldGold = 0;
  std::int64_t deltaGold = 0;
  StRoom room;
};

// Each test settles hands through the manager from reporter() and then looks at two results: the
// streak counters in the player store, and the calls recorded by the two engine hooks. An empty
// vector means that the engine was not called.
class StSeatSettle : public sttest::StatisticsTest {
 protected:
  // The hooks capture this and append to the fixture's vectors, so the manager may settle hands
  // only while the fixture is alive.
  STManager& reporter() {
    STManager::Hooks h = baseHooks();
    h.oldKDidSettle = [this](int winStatus, std::int64_t oldGold, std::int64_t deltaGold, const StRoom& room) {
      oldK_.push_back(OldKCall{winStatus, oldGold, deltaGold, room.roomId});
    };
    h.smartDidSettle = [this](std::int64_t gold, std::int64_t oldGold, std::int64_t deltaGold, const StRoom& room) {
      smartK_.push_back(SmartKCall{gold, oldGold, deltaGold, room});
      return std::vector<std::string>{"k 0.4 -> 0.5"};
    };
    return makeBatching(h);
  }

  // The offline flag changes the room and hall ids as well as the flag itself (1031 and 103
  // against 2031 and 203); base 100 and game type 3 stay the same.
  static StSeatTable table(bool offline) {
    StSeatTable t;
    t.gameId = 9;
    t.selfUid = 42;
    t.room = StRoom{offline ? 1031 : 2031, 100, offline ? 103 : 203, 3, offline};
    return t;
  }
  // The own line, uid 42, comes second behind another player's, so a lookup by position instead of
  // uid would pick the wrong result.
  static std::vector<StSettleLine> summary(int winStatus, std::int64_t gold = 5000, std::int64_t delta = 300) {
    return {StSettleLine{7, 1, -1, -1}, StSettleLine{42, gold, delta, winStatus}};
  }
  Value counter(const std::string& key) const { return (*RZData())[key]; }

  std::vector<OldKCall> oldK_;
  std::vector<SmartKCall> smartK_;
};

TEST_F(StSeatSettle, WinsAndLossesCountInARowAndATieBreaksBoth) {
  setUid(42);
  STManager& st = reporter();
  struct Step {
    int winStatus;
    int wins;
    int losses;
  };
  // The steps build on each other: three wins count to 3, the tie sets both counters to 0, two
  // losses count to 2, and the last win restarts at 1 and clears the losses.
  const Step steps[] = {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {0, 0, 0}, {-1, 0, 1}, {-1, 0, 2}, {1, 1, 0}};
  for (const Step& s : steps) {
    st.stSeatSettle(summary(s.winStatus), table(false));
    EXPECT_EQ(counter("wins42"), Value(s.wins));
    EXPECT_EQ(counter("loses42"), Value(s.losses));
  }
  EXPECT_TRUE(st.getAllEvent().empty());  // no record of its own
}

TEST_F(StSeatSettle, AccountsKeepTheirOwnStreaksAndOfflineTablesShareOne) {
  STManager& st = reporter();
  setUid(42);
  st.stSeatSettle(summary(1), table(false));
  st.stSeatSettle(summary(1), table(true));
  // The table still names uid 42, so the lost hand is found under 42 but lands in loses43, and
  // wins42 stays at 1.
  setUid(43);
  st.stSeatSettle(summary(-1), table(false));  // counted for the account the store names
  StSeatTable other = table(true);
  other.selfUid = 43;
  std::vector<StSettleLine> offlineWin = summary(1);
  // The own line has to carry the table's selfUid; left at 42, it would not be found and the
  // shared offline streak would clear instead of reaching 2.
  offlineWin[1].uid = 43;
  st.stSeatSettle(offlineWin, other);

  EXPECT_EQ(counter("wins42"), Value(1));
  EXPECT_EQ(counter("loses42"), Value(0));
  EXPECT_EQ(counter("wins43"), Value(0));
  EXPECT_EQ(counter("loses43"), Value(1));
  EXPECT_EQ(counter(std::string(StStoreKey::kSingleWins)), Value(2));
  EXPECT_EQ(counter(std::string(StStoreKey::kSingleLoses)), Value(0));
}

TEST_F(StSeatSettle, BothEnginesHearTheOwnResult) {
  setUid(42);
  STManager& st = reporter();
  st.stSeatSettle(summary(1, 5000, 300), table(false));
  ASSERT_EQ(oldK_.size(), 1u);
  EXPECT_EQ(oldK_[0].winStatus, 1);
  // The gold before the hand is derived from the settle line: 5000 after it minus the change of
  // 300 gives 4700.
  EXPECT_EQ(oldK_[0].oldGold, 4700);
  EXPECT_EQ(oldK_[0].deltaGold, 300);
  EXPECT_EQ(oldK_[0].roomId, Value(2031));
  ASSERT_EQ(smartK_.size(), 1u);
  EXPECT_EQ(smartK_[0].gold, 5000);
  EXPECT_EQ(smartK_[0].oldGold, 4700);
  EXPECT_EQ(smartK_[0].deltaGold, 300);
  EXPECT_EQ(smartK_[0].room.base, Value(100));
  EXPECT_EQ(smartK_[0].room.hallId, Value(203));
  EXPECT_EQ(smartK_[0].room.roomId, Value(2031));
  EXPECT_EQ(smartK_[0].room.gameType, Value(3));
}

TEST_F(StSeatSettle, WithoutTheOwnEntryBothStreaksClearAndTheEnginesHearZeros) {
  setUid(42);
  // Starting from 4 shows that the streak is actively reset, not merely never counted.
  RZData()->set("wins42", 4);
  STManager& st = reporter();
  StSeatTable t = table(false);
  // Uid 99 matches neither line of the summary, so the hand is handled like a tie with no gold,
  // although the summary holds a win for account 42. Both engines are still called once.
  t.selfUid = 99;
  st.stSeatSettle(summary(1), t);
  EXPECT_EQ(counter("wins42"), Value(0));
  EXPECT_EQ(counter("loses42"), Value(0));
  ASSERT_EQ(oldK_.size(), 1u);
  EXPECT_EQ(oldK_[0].winStatus, 0);
  EXPECT_EQ(oldK_[0].oldGold, 0);
  EXPECT_EQ(oldK_[0].deltaGold, 0);
  ASSERT_EQ(smartK_.size(), 1u);
  EXPECT_EQ(smartK_[0].gold, 0);
  EXPECT_EQ(smartK_[0].oldGold, 0);
  EXPECT_EQ(smartK_[0].deltaGold, 0);
}

// Unlike a missing own line, which clears the streaks, a missing table or room leaves the 4 wins
// in place and calls neither engine.
TEST_F(StSeatSettle, AHandWithoutTableOrRoomChangesNothing) {
  setUid(42);
  RZData()->set("wins42", 4);
  STManager& st = reporter();
  StSeatTable noRoom = table(false);
  noRoom.room.reset();
  st.stSeatSettle(summary(1), std::nullopt);
  st.stSeatSettle(summary(1), noRoom);
  EXPECT_EQ(counter("wins42"), Value(4));
  EXPECT_TRUE(oldK_.empty());
  EXPECT_TRUE(smartK_.empty());
}

TEST_F(StSeatSettle, TheStreaksReachThePlayerStoreFileATenthOfASecondLater) {
  // Running this save before the hand is settled keeps it from being mistaken for the one that
  // writes the streak.
  env_.scheduler->advance(0.2);  // the first-run save of the fresh store
  setUid(42);
  STManager& st = reporter();
  st.stSeatSettle(summary(1), table(false));
  const std::string path = env_.dir.file(std::string(store::kUserDefaultFileName));
  // Loads the file anew on each call, so it sees what was saved and not the store in memory. An
  // empty Value comes back when loading fails.
  auto stored = [&] {
    auto values = GameState::create(store::kDataXXTEAKey, path, std::string(store::kDataSecretKey))->load();
    return values ? (*values)["wins42"] : Value();
  };
  EXPECT_EQ(stored(), Value());
  // Just past the tenth of a second; the check before it shows that settling alone does not write
  // the streak at once.
  env_.scheduler->advance(0.11);
  EXPECT_EQ(stored(), Value(1));
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The streaks an earlier version stored under its own keys move to the kept ones, so the next
// hand counts on from them.
TEST(StStreakKeys, TheEarlierVersionsStreaksMoveToTheKeptKeys) {
  // The literals are spelled out because streaks are stored under these names; a renamed constant
  // would no longer find the saved counts.
  EXPECT_EQ(StStoreKey::kSingleWins, "s_wins");
  EXPECT_EQ(StStoreKey::kSingleLoses, "s_loses");
  EXPECT_EQ(StStoreKey::kWins, "wins");
  EXPECT_EQ(StStoreKey::kLoses, "loses");
  struct Case {
    const char* why;
    Value before;
    Value after;
  };
  // An account key moves only when digits follow the old name, and each key moves by itself:
  // kLoses77 needs no kWins77. When both names exist, the new one wins, so 5 stays and the old 2
  // is dropped.
  const Case cases[] = {
      {"offline and per-account keys",
       Value::map({{"kSingleWins", 2}, {"kSingleLoses", 0}, {"kWins1001", 4}, {"kLoses1001", 0}, {"kLoses77", 3}}),
       Value::map({{"s_wins", 2}, {"s_loses", 0}, {"wins1001", 4}, {"loses1001", 0}, {"loses77", 3}})},
      {"a streak kept under the new key stays", Value::map({{"kSingleWins", 2}, {"s_wins", 5}}),
       Value::map({{"s_wins", 5}})},
      {"keys that only start alike stay", Value::map({{"kWinsTotal", 1}, {"kLoses", 2}, {"kSingleWinsX", 3}}),
       Value::map({{"kWinsTotal", 1}, {"kLoses", 2}, {"kSingleWinsX", 3}})},
  };
  for (const Case& c : cases) {
    Value store = c.before;
    const bool changed = migrateStoredStreakKeys(store);
    EXPECT_EQ(store, c.after) << c.why;
    // The return value must tell whether the map was altered: true for the second case, where only
    // the old key goes, and false for the third, where nothing matches.
    EXPECT_EQ(changed, c.before != c.after) << c.why;
  }
  // A value that is not a map has no keys to move, so the call reports no change.
  Value notAMap = Value::list();
  EXPECT_FALSE(migrateStoredStreakKeys(notAMap));
}

}  // namespace
}  // namespace mj
