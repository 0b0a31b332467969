// The record, the queue, the send rules and the two messages of the statistics reporter.

#include <gtest/gtest.h>

#include "StatisticsTestSupport.h"
#include "app/configs/ProtoConfig.h"
#include "app/network/HttpClient.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

using sttest::kChannel;
using sttest::kUdid;
using sttest::kVersion;

// Drives the statistics reporter through test hooks, with a settable clock, version and player id
// and with outgoing requests caught in sent_. A record passes from addEvent, which stamps it with
// context and a sequence number, into the queue, and a send turns the queue into a pending batch.
// The tests then complete the request or let it fail, and check whether the records are gone or
// back at the front. The reporter must be in batch mode for records to wait; make() alone leaves
// it sending at once.
class StQueue : public sttest::StatisticsTest {};

TEST_F(StQueue, ARecordCarriesThePlayerTheVersionTheChannelTheClockAndTheGoldPrefix) {
  setUid(42);
  at(1700000123);
  STManager& st = makeBatching();
  st.addEvent(110, "菜单;false");
  ASSERT_EQ(st.getAllEvent().size(), 1u);
  const StRecord& r = st.getAllEvent()[0];
  EXPECT_EQ(r.uid, 42);
  EXPECT_EQ(r.ver, kVersion);
  EXPECT_EQ(r.chn, kChannel);
  EXPECT_EQ(r.id, 110);
  EXPECT_EQ(r.time, 1700000123);
  EXPECT_EQ(r.label, "1200;菜单;false");
  EXPECT_EQ(r.seq, 2);
}

// A null hook stands for a source that isn't there: gold becomes -1, the channel 0 and the version
// a fixed text. An id that isn't a number becomes 0, and a missing label still leaves the gold
// prefix with its semicolon.
TEST_F(StQueue, MissingIdLabelGoldAndDeviceAnswersHaveTheirFallbacks) {
  struct Case {
    const char* name;
    bool goldKnown;
    Value id;
    Value label;
    std::int64_t expectedId;
    const char* expectedLabel;
  };
  const Case cases[] = {
      {"nothing given", true, Value(), Value(), 0, "1200;"},
      {"gold unknown", false, Value(), Value(), 0, "-1;"},
      {"id not a number", true, Value("x"), Value("a"), 0, "1200;a"},
      {"number label", true, Value(5), Value(3.5), 5, "1200;3.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    STManager::Hooks hooks = baseHooks();
    if (!c.goldKnown) hooks.gold = nullptr;
    hooks.version = nullptr;
    hooks.channelId = nullptr;
    STManager& st = makeBatching(hooks);
    st.addEvent(c.id, c.label);
    ASSERT_EQ(st.getAllEvent().size(), 1u);
    EXPECT_EQ(st.getAllEvent()[0].id, c.expectedId);
    EXPECT_EQ(st.getAllEvent()[0].label, c.expectedLabel);
    EXPECT_EQ(st.getAllEvent()[0].ver, "unkown");
    EXPECT_EQ(st.getAllEvent()[0].chn, 0);
  }
}

TEST_F(StQueue, TheSequenceNumberFollowsTheStoredCounterAndWrapsAt10000) {
  struct Case {
    Value stored;
    std::int64_t expected;
  };
  // The next number is the stored one plus one, modulo 10000 and kept non-negative: 9999 gives 0,
  // and -3 gives -2, which wraps to 9998. A missing or non-numeric counter counts as 1, so the
  // first record gets 2.
  const Case cases[] = {
      {Value(), 2},     {Value(1), 2},        {Value(41), 42},   {Value(9998), 9999},
      {Value(9999), 0}, {Value("broken"), 2}, {Value(-3), 9998},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toString());
    if (c.stored.isAbsent()) {
      RZData()->erase(kStnumber);
    } else {
      RZData()->set(kStnumber, c.stored);
    }
    STManager& st = makeBatching();
    st.addEvent(100, "x");
    EXPECT_EQ(st.getAllEvent().back().seq, c.expected);
    EXPECT_EQ((*RZData())[kStnumber], Value(c.expected));
  }
}

TEST_F(StQueue, TheCounterReachesThePlayerStoreFileOneSecondAfterARecord) {
  env_.scheduler->advance(0.2);  // the first-run save of the fresh store
  RZData()->set(kStnumber, 7);
  STManager& st = makeBatching();
  st.addEvent(100, "x");
  const std::string path = env_.dir.file(std::string(store::kUserDefaultFileName));
  // Loading through a new GameState reads the file itself, so a value that exists only in RZData()
  // doesn't show.
  auto stored = [&] {
    auto values = GameState::create(store::kDataXXTEAKey, path, std::string(store::kDataSecretKey))->load();
    return values ? (*values)[kStnumber] : Value();
  };
  env_.scheduler->advance(0.9);
  EXPECT_NE(stored(), Value(8));
  // 0.9 + 0.2 = 1.1 s since the record, just past the one-second delay.
  env_.scheduler->advance(0.2);
  EXPECT_EQ(stored(), Value(8));
}

TEST_F(StQueue, BeforeTheTimerStartsEachRecordGoesOutAtOnceByItself) {
  setUid(42);
  // make() doesn't start the timer, so two events give two messages of one record apiece and leave
  // the queue empty.
  STManager& st = make();
  EXPECT_FALSE(st.isBatchMode());
  st.addEvent(100, "a");
  st.addEvent(101, "b");
  ASSERT_EQ(sent_.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(sent_[i].name, REQUEST_EVENT);
    EXPECT_EQ(sent_[i].body["events"].size(), 1u);
  }
  EXPECT_EQ(sent_[0].body["events"][0]["label"], Value("1200;a"));
  EXPECT_EQ(sent_[1].body["events"][0]["label"], Value("1200;b"));
  EXPECT_TRUE(st.getAllEvent().empty());
}

TEST_F(StQueue, ARecordMessageHoldsTheBatchAndNamesContextOnlyWhereARecordDiffers) {
  // Two records made while logged out on an older version, one after login.
  at(1000);
  version_ = "2.3.0.40";
  STManager& st = makeBatching();
  st.addEvent(100, "a");
  version_ = kVersion;
  at(1001);
  st.addEvent(101, "b");
  setUid(42);
  at(1002);
  st.addEvent(102, "c");
  st.sendEvent(1);

  ASSERT_EQ(sent_.size(), 1u);
  // The header is taken when sending, with player 42 on the current version, and a record names a
  // field only where its own value differs. The first record carries uid 0 and the older version,
  // the second just uid 0, the third neither.
  const Value expected = Value::map({
      {"uid", 42},
      {"ver", kVersion},
      {"chn", kChannel},
      {"uuid", kUdid},
      {"events",
       Value::list({
           Value::map({{"id", 100}, {"time", 1000}, {"label", "1200;a"}, {"seq", 2}, {"uid", 0}, {"ver", "2.3.0.40"}}),
           Value::map({{"id", 101}, {"time", 1001}, {"label", "1200;b"}, {"seq", 3}, {"uid", 0}}),
           Value::map({{"id", 102}, {"time", 1002}, {"label", "1200;c"}, {"seq", 4}}),
       })},
  });
  EXPECT_EQ(sent_[0].name, REQUEST_EVENT);
  EXPECT_EQ(sent_[0].body, expected);
  EXPECT_TRUE(st.getAllEvent().empty());
  EXPECT_EQ(st.getOldSendTime(), 1002);
}

TEST_F(StQueue, EachTickSendsByTheTimeSinceTheLastRecordMessageAndTheRecordsWaiting) {
  struct Case {
    std::int64_t secondsSinceLast;
    int queued;
    bool sends;
  };
  // The rows sit on both sides of three limits: more than 10 records go whatever the time, even
  // with the clock five seconds back; from 15 s on, 5 records are enough; from 30 s on, 1 is. So
  // 14 s with 10 records waits and 15 s with 5 sends.
  const Case cases[] = {
      {3, 0, false},  {3, 10, false},  {3, 11, true},  {3, 12, true}, {-5, 10, false},
      {-5, 11, true}, {14, 10, false}, {15, 4, false}, {15, 5, true}, {20, 7, true},
      {29, 4, false}, {30, 0, false},  {30, 1, true},  {30, 4, true}, {600, 1, true},
  };
  setUid(42);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.secondsSinceLast) + " s, " + std::to_string(c.queued) + " records");
    sent_.clear();
    STManager& st = makeBatching();
    // A first record message sets the time of the last one.
    at(100000);
    st.addEvent(100, "first");
    // With no earlier send time, a single record goes out at the first check.
    st.checkAndSendEvent();
    ASSERT_EQ(sent_.size(), 1u);
    ASSERT_EQ(st.getOldSendTime(), 100000);

    for (int i = 0; i < c.queued; ++i) st.addEvent(100, "r");
    at(100000 + c.secondsSinceLast);
    st.checkAndSendEvent();
    EXPECT_EQ(sent_.size(), c.sends ? 2u : 1u);
    if (c.sends) {
      EXPECT_EQ(sent_[1].body["events"].size(), static_cast<std::size_t>(c.queued));
      EXPECT_TRUE(st.getAllEvent().empty());
    } else {
      EXPECT_EQ(st.getAllEvent().size(), static_cast<std::size_t>(c.queued));
    }
  }
}

TEST_F(StQueue, AHundredRecordsGoAsOneRecordMessageAndMoreAsOneCountMessage) {
  setUid(42);
  // 100 records is the largest batch that keeps its labels; the 101st turns the same check into
  // one counted group.
  for (const int queued : {100, 101}) {
    SCOPED_TRACE(queued);
    sent_.clear();
    STManager& st = makeBatching();
    for (int i = 0; i < queued; ++i) st.addEvent(110, "r" + std::to_string(i));
    st.checkAndSendEvent();
    ASSERT_EQ(sent_.size(), 1u);
    if (queued == 100) {
      EXPECT_EQ(sent_[0].name, REQUEST_EVENT);
      EXPECT_EQ(sent_[0].body["events"].size(), 100u);
    } else {
      EXPECT_EQ(sent_[0].name, REQUEST_EVENT_COUNT);
      EXPECT_EQ(sent_[0].body["events"],
                Value::list({Value::map(
                    {{"id", 110}, {"count", 101}, {"beginTime", env_.deviceNow}, {"endTime", env_.deviceNow}})}));
      EXPECT_FALSE(sent_[0].body.has("uuid"));
    }
    EXPECT_TRUE(st.getAllEvent().empty());
  }
}

TEST_F(StQueue, ACountMessageGroupsByPlayerVersionChannelAndIdAndLeavesTheSendTimeAlone) {
  setUid(42);
  STManager& st = makeBatching();
  at(100);
  st.addEvent(110, "a");
  at(105);
  st.addEvent(110, "b");
  at(107);
  st.addEvent(111, "c");
  at(112);
  st.addEvent(110, "d");
  setUid(43);  // the next account: the earlier records name their player
  at(113);
  st.addEvent(110, "e");
  st.sendEventCount();

  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].name, REQUEST_EVENT_COUNT);
  EXPECT_EQ(sent_[0].body["uid"], Value(43));
  EXPECT_EQ(sent_[0].body["ver"], Value(kVersion));
  EXPECT_EQ(sent_[0].body["chn"], Value(kChannel));
  // Groups come in the order their first record was queued. Player 42 recorded id 110 at 100, 105
  // and 112, so that group counts 3 over 100 to 112 although 111 came between. The record of
  // player 43 starts a new group and needs no uid, as it matches the header.
  const Value expected = Value::list({
      Value::map({{"id", 110}, {"count", 3}, {"beginTime", 100}, {"endTime", 112}, {"uid", 42}}),
      Value::map({{"id", 111}, {"count", 1}, {"beginTime", 107}, {"endTime", 107}, {"uid", 42}}),
      Value::map({{"id", 110}, {"count", 1}, {"beginTime", 113}, {"endTime", 113}}),
  });
  EXPECT_EQ(sent_[0].body["events"], expected);
  EXPECT_FALSE(st.getOldSendTime().has_value());
}

TEST_F(StQueue, ABatchThatDoesNotGetOutComesBackAndGoesWithTheNextOneOnce) {
  struct Case {
    const char* name;
    std::string refusal;  // the HTTP client refuses the hand-over
    bool noUid;           // the store holds no player id
    bool sendTimeMoves;
  };
  // An address refusal comes after the reporter has noted the send time, while a missing player id
  // stops it before that, which is why the time moves in the first row alone. The records return
  // in both.
  const Case cases[] = {
      {"no log-server address", std::string(HttpClient::kAddressError), false, true},
      {"no player id", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent_.clear();
    if (c.noUid) {
      RZData()->erase(kUid);
    } else {
      setUid(42);
    }
    refusal_ = c.refusal;
    STManager& st = makeBatching();
    at(5000);
    for (int i = 0; i < 3; ++i) st.addEvent(100 + i, "r");
    st.sendEvent(1);
    EXPECT_TRUE(sent_.empty());
    ASSERT_EQ(st.getAllEvent().size(), 3u);
    EXPECT_EQ(st.getAllEvent()[0].id, 100);
    EXPECT_EQ(st.getOldSendTime().has_value(), c.sendTimeMoves);

    // The cause goes away; a later record joins the kept ones behind them.
    refusal_.clear();
    setUid(42);
    st.addEvent(103, "later");
    st.sendEvent(1);
    ASSERT_EQ(sent_.size(), 1u);
    const Value& events = sent_[0].body["events"];
    ASSERT_EQ(events.size(), 4u);
    // Ids 100 to 103 in order show the kept records ahead of the later one, with no duplicate.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(events[i]["id"], Value(100 + i));
    EXPECT_TRUE(st.getAllEvent().empty());
  }
}

TEST_F(StQueue, AnUnansweredBatchIsSentAgainAndAnAnsweredOneNeverIs) {
  struct Case {
    const char* name;
    bool answered;
    int code;
  };
  // The code here sits inside an answer that did arrive, so even 500 settles the batch. It isn't
  // an HTTP status, which would leave the request unanswered.
  const Case cases[] = {{"answered 200", true, 200}, {"answered 500", true, 500}, {"no answer", false, 0}};
  setUid(42);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent_.clear();
    STManager& st = makeBatching();
    st.addEvent(100, "a");
    st.addEvent(101, "b");
    st.sendEvent(1);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(st.pendingBatches(), 1u);
    // Queued while the batch is out, so the order below shows that returning records go in front
    // of it.
    st.addEvent(102, "meanwhile");
    if (c.answered) {
      sent_[0].request->complete(Value::map({{"code", c.code}}));
    } else {
      sent_[0].request->completeWithoutAnswer("HTTP 503");
    }
    EXPECT_EQ(st.pendingBatches(), 0u);
    std::vector<std::int64_t> queued;
    for (const StRecord& r : st.getAllEvent()) queued.push_back(r.id);
    if (c.answered) {
      EXPECT_EQ(queued, (std::vector<std::int64_t>{102}));
    } else {
      EXPECT_EQ(queued, (std::vector<std::int64_t>{100, 101, 102}));
    }
  }
}

TEST_F(StQueue, ABatchThatCannotBeEncodedIsDroppedInsteadOfBlockingTheQueue) {
  setUid(42);
  // Trying this batch again would meet the same refusal and hold up the records behind it, so it
  // is given up; a batch refused for its address is kept.
  refusal_ = std::string(HttpClient::kNoPackage);
  STManager& st = makeBatching();
  st.addEvent(100, "a");
  st.sendEvent(1);
  EXPECT_TRUE(st.getAllEvent().empty());
  EXPECT_EQ(st.pendingBatches(), 0u);
}

TEST_F(StQueue, TheQueueKeepsTheNewestRecordsWhenItIsFull) {
  RZData()->erase(kUid);  // nothing can be sent: every attempt keeps the records
  STManager& st = makeBatching();
  // Five over the limit, so ids 0 to 4 fall out and 5 is the oldest left.
  const int total = static_cast<int>(STManager::kMaxQueuedRecords) + 5;
  for (int i = 0; i < total; ++i) st.addEvent(i, "r");
  st.sendEvent(1);
  ASSERT_EQ(st.getAllEvent().size(), STManager::kMaxQueuedRecords);
  EXPECT_EQ(st.getAllEvent().front().id, 5);
  EXPECT_EQ(st.getAllEvent().back().id, total - 1);
}

TEST_F(StQueue, ABatchComingBackToAFullQueueLosesItsOldestRecordsFirst) {
  setUid(42);
  STManager& st = makeBatching();
  for (int i = 0; i < 3; ++i) st.addEvent(100 + i, "r");
  st.sendEvent(1);
  ASSERT_EQ(sent_.size(), 1u);
  // Records queued while the batch is out leave room for one of its three only.
  const int meanwhile = static_cast<int>(STManager::kMaxQueuedRecords) - 1;
  for (int i = 0; i < meanwhile; ++i) st.addEvent(200, "m" + std::to_string(i));
  // The queue stands one below its limit, so of 100, 101 and 102 just the last, the newest, fits
  // in at the front.
  sent_[0].request->completeWithoutAnswer("HTTP 503");
  const auto& queue = st.getAllEvent();
  ASSERT_EQ(queue.size(), STManager::kMaxQueuedRecords);
  EXPECT_EQ(queue[0].id, 102);
  // A label starts with the gold.
  EXPECT_TRUE(queue[1].label.ends_with(";m0")) << queue[1].label;
  EXPECT_TRUE(queue.back().label.ends_with(";m" + std::to_string(meanwhile - 1))) << queue.back().label;
  // What is kept goes out in that order, as one count message.
  st.sendEvent(1);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[1].name, REQUEST_EVENT_COUNT);
  const Value& events = sent_[1].body["events"];
  // More than 100 records makes it a count message, and the different labels don't split the group
  // of id 200.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["id"], Value(102));
  EXPECT_EQ(events[0]["count"], Value(1));
  EXPECT_EQ(events[1]["id"], Value(200));
  EXPECT_EQ(events[1]["count"], Value(meanwhile));
  EXPECT_TRUE(st.getAllEvent().empty());
}

TEST_F(StQueue, AnAnswerAfterTheReporterWentAwayIsDropped) {
  setUid(42);
  STManager& st = makeBatching();
  st.addEvent(100, "a");
  st.sendEvent(1);
  ASSERT_EQ(sent_.size(), 1u);
  // sent_ still holds the request, so it can complete after the reporter is gone; that completion
  // must not touch the destroyed reporter.
  manager_.reset();
  sent_[0].request->completeWithoutAnswer("HTTP 503");
  EXPECT_TRUE(sent_[0].request->isDone());
}

TEST_F(StQueue, ChangeStringCleansOnlyTexts) {
  // Seven characters are replaced one for one by an asterisk: semicolon, comma, dollar, double
  // quote, newline, carriage return and tab. The first three separate label fields, so a cleaned
  // text can't shift the fields after it.
  EXPECT_EQ(STManager::changeString(Value("a;b,c$d\"e\nf\rg\th")), Value("a*b*c*d*e*f*g*h"));
  EXPECT_EQ(STManager::changeString(Value(12)), Value(12));
  EXPECT_EQ(STManager::changeString(Value()), Value());
}

}  // namespace
}  // namespace mj
