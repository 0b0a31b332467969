/*
 * Runs the mail manager against a test server, a hand-driven clock and a mail file on disk, and
 * checks the list it keeps, the unread number, the claims and what it saves. Mail gets in by two
 * paths: listAnswer() makes a real request and waits for the exchange, while earlierRun() writes
 * the account's file before the manager opens it. Results are read back through the manager's
 * getters, through recorded events and, once the clock has moved on to let the delayed save run,
 * from the file itself. Beans paid out arrive at a service hook that adds them up in the fixture.
 */
#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/message/MessageManager.h"
#include "app/network/NetCode.h"
#include "app/utils/StoreSettings.h"

namespace mj::liveopstest {
namespace {

// The content of a mail travels as JSON text inside the row, not as a nested map, hence the
// toJson() at the end. Without an award the "items" key is left out altogether, which is what
// makes it a plain mail.
Value content(const char* title, Value items = Value()) {
  Value c = Value::map({{"title", title}, {"message", std::string("正文") + title}});
  if (!items.isAbsent()) c.set("items", items);
  return Value(c.toJson());
}

// The "status" key is written only when a test gives one. Without it MessageData works the state
// out itself: 1 for a plain mail, 2 for one with an award.
Value mailRow(std::int64_t id, std::int64_t timestamp, Value items = Value(), Value status = Value()) {
  Value m = Value::map({{"id", id}, {"timestamp", timestamp}, {"content", content("邮件", items)}});
  if (!status.isAbsent()) m.set("status", status);
  return m;
}

Value items(std::int64_t id, std::int64_t count) { return Value::list({Value::map({{"id", id}, {"count", count}})}); }

// Adds mail helpers to the common live-ops fixture. A helper that uses ASSERT_* returns void, as
// gtest requires, and a failed ASSERT there leaves the helper but not the test that called it.
class MailTest : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    // The second argument is ignored, so tests check the sum paid and nothing else about the
    // payment.
    services().addBean = [this](std::int64_t delta, std::int64_t) { beans += delta; };
  }
  MessageManager& mail() { return gMgr().getMessageManager(); }
  // One file per account: uid 2002 has message_2002.data. The name has to match the one the
  // manager opens, or the seeded mail would not be found.
  std::string mailPath(std::int64_t uid) const { return stores_.dir.file("message_" + std::to_string(uid) + ".data"); }
  // Goes to the file by its path, apart from the manager, so a test can seed it beforehand and
  // read it afterwards. Key and secret must be the ones the manager uses, since both sides read
  // what the other wrote.
  std::shared_ptr<GameState> mailFile(std::int64_t uid) const {
    return GameState::create(store::kDataXXTEAKey, mailPath(uid), std::string(store::kDataSecretKey));
  }
  // What an earlier run left in the mail file of `uid`.
  void earlierRun(std::int64_t uid, const Value& mails, const Value& extra = Value::map()) {
    // `extra` supplies further keys of the file. The mail list is set after it and therefore wins
    // over a "sysListJson" in `extra`; like the content of a mail, it is held as JSON text.
    Value file = extra;
    file.set("sysListJson", mails.toJson());
    ASSERT_TRUE(mailFile(uid)->save(file));
  }
  // Gives an absent Value when the file cannot be loaded, so a test gets a failed expectation
  // instead of dereferencing an empty result.
  Value storedFile(std::int64_t uid) const {
    auto v = mailFile(uid)->load();
    return v ? *v : Value();
  }
  // Keeps the manager's own order, because several tests are about that order and not just about
  // which mails are present.
  std::vector<std::int64_t> ids() {
    std::vector<std::int64_t> out;
    for (const auto& m : mail().getSysDataArr()) out.push_back(m->getId());
    return out;
  }
  void listAnswer(const Value& msgs, int code = 200) {
    // The server's count runs on through the whole test. Waiting for a fixed count of 1 would be
    // met at once on a second call, before its own request was exchanged, so the wait is for one
    // more than before.
    const std::size_t before = server_->count(std::string(REQUEST_MSG_SYSTEM_MSG_LIST));
    answer(std::string(REQUEST_MSG_SYSTEM_MSG_LIST), Value::map({{"code", code}, {"msgs", msgs}}));
    ASSERT_TRUE(mail().requestSystemMessageList(Value(kPlayerUid)));
    ASSERT_TRUE(exchanged(std::string(REQUEST_MSG_SYSTEM_MSG_LIST), before + 1));
  }

  std::int64_t beans = 0;
};

// Content must parse and must hold a message; failing that, create() gives null. The state of a
// mail that is made comes from its row: a taken award gives 5, a status in the row is kept (4), an
// untaken award gives 2 and the rest give 1.
TEST_F(MailTest, AMailIsMadeOnlyFromReadableContentAndItsStateFollowsItsAward) {
  struct Case {
    const char* name;
    Value table;
    bool made;
    int status;
  };
  const Case cases[] = {
      {"no content", Value::map({{"id", 1}}), false, 0},
      {"empty content", Value::map({{"id", 1}, {"content", ""}}), false, 0},
      {"not json", Value::map({{"id", 1}, {"content", "{oops"}}), false, 0},
      {"no message", Value::map({{"id", 1}, {"content", R"({"title":"t"})"}}), false, 0},
      {"plain mail", mailRow(1, kNow), true, 1},
      {"award mail", mailRow(1, kNow, items(101, 10)), true, 2},
      {"award taken",
       [] {
         // mailRow() has no parameter for "get", so the row is built and completed in a lambda
         // that is called on the spot.
         Value m = mailRow(1, kNow, items(101, 10));
         m.set("get", true);
         return m;
       }(),
       true, 5},
      {"read award mail", mailRow(1, kNow, items(101, 10), 4), true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MessageData::create(c.table);
    // ASSERT and not EXPECT, because the lines below dereference the mail when one is expected.
    // Cases that expect none have nothing more to check.
    ASSERT_EQ(m != nullptr, c.made);
    if (!m) continue;
    EXPECT_EQ(m->getStatus(), c.status);
    EXPECT_EQ(m->getTitle(), "邮件");
    // The row handed back must carry the content as the same text that came in, not as a parsed
    // map.
    EXPECT_EQ(m->toTable()["content"], c.table["content"]);
  }
  auto m = MessageData::create(mailRow(1, kNow, items(101, 10)));
  // Reading a mail whose award still waits moves it from 2 to 4, not to the 3 of a plain read
  // mail. The icon name is built from the new state.
  m->updateRead();
  EXPECT_EQ(m->getStatus(), 4);
  EXPECT_EQ(m->getTimeStr(), "2023-11-15");
  EXPECT_EQ(m->getStatusIconUrl(), "#mail_icon_4.png");
}

TEST_F(MailTest, RequestsAskOnlyForMailNewerThanWhatIsKnown) {
  answer(std::string(REQUEST_MSG_SYSTEM_MSG_LIST), Value::map({{"code", 200}}));
  ASSERT_TRUE(mail().requestSystemMessageList(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged(std::string(REQUEST_MSG_SYSTEM_MSG_LIST)));
  // With no mail known the request reaches back seven days: 604800 seconds, plus one to start just
  // after that limit.
  EXPECT_EQ(lastRequest(std::string(REQUEST_MSG_SYSTEM_MSG_LIST))["lastTimestamp"].asInt(), kNow - 604800 + 1);

  listAnswer(Value::list({mailRow(1, kNow - 100), mailRow(2, kNow - 50)}));
  answer(std::string(REQUEST_MSG_UNREAD), Value::map({{"code", 200}, {"sysNum", 0}}));
  ASSERT_TRUE(mail().requestMessageUnread(Value(kPlayerUid)));
  ASSERT_TRUE(exchanged(std::string(REQUEST_MSG_UNREAD)));
  // The newest known mail is from kNow - 50, so the next request asks from kNow - 49. Without the
  // added second the same mail would be within the range asked for again.
  EXPECT_EQ(lastRequest(std::string(REQUEST_MSG_UNREAD)),
            Value::map({{"uid", kPlayerUid}, {"sysLastTime", kNow - 50 + 1}, {"usrLastTime", 0}}));

  // Deleting the newest mail keeps its time as the known time; deleting all adds one more.
  ASSERT_TRUE(mail().deleteMessageDataWithId(2));
  EXPECT_EQ(mail().getSysLastTime(), kNow - 50);
  mail().deleteAllMessage();
  EXPECT_TRUE(mail().getSysDataArr().empty());
  EXPECT_EQ(mail().getSysLastTime(), kNow - 49);
  // Saving is delayed, so the clock has to move before the file shows the deletion.
  stores_.scheduler->advance(0.2);
  EXPECT_TRUE(storedFile(kPlayerUid)["sysListJson"].isAbsent());
  EXPECT_EQ(storedFile(kPlayerUid)["lastDeleteMessageTime"].asInt(), kNow - 49);

  // A claim without a mail id is refused at the call and gives its reason in the result, so there
  // is no exchange to wait for.
  const RequestResult refused = mail().requestMessageAward(Value(kPlayerUid), Value());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason, "参数错误");
}

TEST_F(MailTest, AListAnswerReplacesKnownMailInPlaceAndPutsNewMailInFront) {
  EventRecorder events{"responseSystemMessageList", "kDidUpdateMessageIsHasUnread"};
  listAnswer(Value::list({mailRow(1, kNow - 300), mailRow(2, kNow - 200, items(101, 5))}));
  // The answer lists mail 1 before mail 2, and each new mail goes to the front, which gives 2, 1.
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{2, 1}));
  // The server now says mail 2's award was taken, and sends mail 3.
  Value taken = mailRow(2, kNow - 200, items(101, 5));
  taken.set("get", true);
  listAnswer(Value::list({taken, mailRow(3, kNow - 10)}));
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{3, 2, 1}));
  EXPECT_EQ(mail().getSysDataArr()[1]->getStatus(), 5);
  ASSERT_EQ(events.count("responseSystemMessageList"), 2u);
  // Two kinds of event are recorded and the unread one may follow the list one. The list event is
  // therefore either the last entry or the one before it.
  const Value last = events.events.back().name == "responseSystemMessageList"
                         ? events.events.back().msg
                         : events.events[events.events.size() - 2].msg;
  EXPECT_EQ(last["data"][0][0]["id"].asInt(), 3);  // newest first
  EXPECT_TRUE(last["data"][1].asBool());
  EXPECT_EQ(mail().getUnreadNum(), 2);  // mails 1 and 3 are new without award

  stores_.scheduler->advance(0.2);
  // The saved list is text within the file's value and needs a second parse before its mails can
  // be counted.
  auto stored = Value::parseJson(storedFile(kPlayerUid)["sysListJson"].str());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 3u);
  EXPECT_EQ(storedFile(kPlayerUid)["lastMessageTime"].asInt(), kNow - 10);

  // An empty answer changes nothing and says so.
  listAnswer(Value::list());
  EXPECT_FALSE(events.events.back().msg["data"].isAbsent());
  EXPECT_EQ(ids().size(), 3u);
}

// The limit is inclusive: a mail exactly 604800 seconds old stays and one a second older goes.
// Mail 4 has unreadable content and is dropped without harming its neighbours. The kept mails stay
// in file order, 2 before 3.
TEST_F(MailTest, MailOlderThanSevenDaysIsDroppedAtLoad) {
  earlierRun(kPlayerUid,
             Value::list({mailRow(1, kNow - 604800 - 1, items(101, 1)), mailRow(2, kNow - 604800, items(101, 1)),
                          mailRow(3, kNow - 5), Value::map({{"id", 4}, {"content", "broken"}})}));
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{2, 3}));
  // Mail 3 is new as well but does not count here, unlike the plain mails that come with a list
  // answer in the other tests.
  EXPECT_EQ(mail().getUnreadNum(), 1);  // the award of mail 2
  EXPECT_EQ(mail().getLastMessageTime(), kNow - 5);
}

TEST_F(MailTest, ClaimingOneAwardMarksTheMailAndPaysItsBeans) {
  listAnswer(Value::list(
      {mailRow(7, kNow - 5,
               Value::list({Value::map({{"id", 901}, {"count", 3000}}), Value::map({{"id", 101}, {"count", 10}})}))}));
  EventRecorder events{"responseMessageAward"};
  // Any id but 7 is answered with code 500, so one handler serves both the failed and the
  // successful claim.
  server_->respond(std::string(REQUEST_MSG_AWARD), [](const Value& req) -> std::optional<Value> {
    if (req["id"].asInt() != 7) return Value::map({{"code", 500}});
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 901}, {"count", 3000}})})}});
  });
  // The failed claim comes first, while mail 7 still waits: it must leave the state at 2 and pay
  // nothing. The failure is still announced, which is why two events are expected below.
  ASSERT_TRUE(mail().requestMessageAward(Value(kPlayerUid), Value(8)));
  ASSERT_TRUE(exchanged(std::string(REQUEST_MSG_AWARD)));
  EXPECT_EQ(mail().getSysDataArr()[0]->getStatus(), 2);
  EXPECT_EQ(beans, 0);

  ASSERT_TRUE(mail().requestMessageAward(Value(kPlayerUid), Value(7)));
  // The 2 is the total for this test, counting the failed claim.
  ASSERT_TRUE(exchanged(std::string(REQUEST_MSG_AWARD), 2));
  ASSERT_EQ(events.count("responseMessageAward"), 2u);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 500);
  EXPECT_EQ(events.events[1].msg["code"].asInt(), 200);
  EXPECT_EQ(events.events[1].msg["data"]["msgData"]["status"].asInt(), 5);
  EXPECT_EQ(events.events[1].msg["data"]["awardData"]["items"][0]["count"].asInt(), 3000);
  EXPECT_EQ(mail().getSysDataArr()[0]->getStatus(), 5);
  EXPECT_EQ(beans, 3000);
  EXPECT_EQ(mail().getUnreadNum(), 0);
}

// Beans come from the content of the waiting mails, as the answer holds no item 901. Mail 2 pays
// 1000; mail 1 was taken before, and paying it again would give 1500.
TEST_F(MailTest, ClaimingAllMergesStackableItemsAndNeverPaysATakenMailTwice) {
  services().itemConfig = [](std::int64_t id) {
    // Only item 101 may be merged. Its two entries become one of 100 + 200 = 300, while the two
    // entries of item 2001 stay apart, so four entries turn into three.
    return Value::map({{"id", id}, {"type", 1}, {"enableComposite", id == 101}});
  };
  Value taken = mailRow(1, kNow - 30, items(901, 500));
  taken.set("get", true);
  listAnswer(Value::list({taken, mailRow(2, kNow - 20, items(901, 1000)), mailRow(3, kNow - 10)}));
  EventRecorder events{"responseMessageGetAllAward"};
  answer(std::string(REQUEST_MSG_ALL_AWARD),
         Value::map(
             {{"code", 200},
              {"items",
               Value::list({Value::map({{"id", 101}, {"count", 100}}), Value::map({{"id", 101}, {"count", 200}}),
                            Value::map({{"id", 2001}, {"count", 1}}), Value::map({{"id", 2001}, {"count", 1}})})}}));
  ASSERT_TRUE(mail().requestMessageGetAllAward());
  ASSERT_TRUE(exchanged(std::string(REQUEST_MSG_ALL_AWARD)));
  ASSERT_EQ(events.count("responseMessageGetAllAward"), 1u);
  const Value merged = events.events[0].msg["data"]["items"];
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0], Value::map({{"id", 101}, {"count", 300}}));
  EXPECT_EQ(merged[1]["id"].asInt(), 2001);
  EXPECT_EQ(merged[2]["id"].asInt(), 2001);
  EXPECT_EQ(beans, 1000);
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{3, 2, 1}));
  EXPECT_EQ(mail().getSysDataArr()[1]->getStatus(), 5);
  EXPECT_EQ(mail().getSysDataArr()[0]->getStatus(), 1);  // no award: unchanged
}

TEST_F(MailTest, UnreadCountsJoinTheServersCountAndThePhoneCreditAndRealGoodsFlags) {
  // Item type 73 is what raises the phone credit flag; the flag for real goods comes with the
  // server's count further down.
  services().itemConfig = [](std::int64_t id) { return Value::map({{"id", id}, {"type", id == 5001 ? 73 : 1}}); };
  listAnswer(Value::list({mailRow(1, kNow - 30, items(5001, 1)), mailRow(2, kNow - 20)}));
  EXPECT_TRUE(mail().getHasHuafei());
  EXPECT_FALSE(mail().getHasReal());
  EXPECT_EQ(mail().getUnreadNum(), 2);
  mail().updateMessageNumInfo(Value::map({{"sysNum", 3}, {"hasReal", true}}));
  // Two mails of the list plus the server's 3.
  EXPECT_EQ(mail().getUnreadNum(), 5);
  EXPECT_TRUE(mail().getHasReal());
  EXPECT_TRUE(mail().getIsHasUnread());
  // While logged out nothing is reported as unread, although the counts themselves are kept: the
  // socket close below is what clears the flags.
  loggedIn = false;
  EXPECT_FALSE(mail().getIsHasUnread());
  loggedIn = true;
  // Opening the plain mail leaves one unread.
  mail().saveMessageStaus(2, 3);
  // An answer without "sysNum" sets the server's part back to 0. Had the earlier 3 been kept, the
  // number would be 4 instead of 1.
  mail().updateMessageNumInfo(Value::map());
  EXPECT_EQ(mail().getUnreadNum(), 1);
  sendMsg(EVENT_SOCKET_CLOSE);
  EXPECT_FALSE(mail().getIsHasUnread());
  EXPECT_FALSE(mail().getHasHuafei());
}

// The order of rank is 2, then 4, then 1, then 3 and 5 together. Within one rank the newer
// timestamp decides and not the place in the list: in the last case mail 2 is listed second but is
// ten seconds newer, so it wins.
TEST_F(MailTest, TheDialogOpensOnTheMailOfHighestRank) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, int>> mails;  // timestamp offset, status (newest first)
    std::int64_t expected;
  };
  const Case cases[] = {
      {"first waits with an award", {{0, 2}, {-10, 2}}, 1}, {"award waiting beats new", {{0, 1}, {-10, 2}}, 2},
      {"read award beats new", {{0, 4}, {-10, 1}}, 1},      {"new beats read", {{0, 3}, {-10, 1}}, 2},
      {"read award beats read", {{0, 3}, {-10, 4}}, 2},     {"equal rank: the newer", {{-10, 3}, {0, 5}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Managers go first and the file is written next, so that the mail() call below creates a
    // manager that loads this case's list.
    clearManagers();
    Value list = Value::list();
    std::int64_t id = 1;
    for (const auto& [offset, status] : c.mails) {
      // Ids follow the place in the list, starting at 1, which is what `expected` refers to.
      // States 2, 4 and 5 belong to mails with an award and get an item to match.
      list.push(mailRow(id++, kNow - 100 + offset, status == 2 || status == 4 || status == 5 ? items(101, 1) : Value(),
                        status));
    }
    earlierRun(kPlayerUid, list);
    ASSERT_TRUE(mail().getPriorityMessageId());
    EXPECT_EQ(*mail().getPriorityMessageId(), c.expected);
  }
}

TEST_F(MailTest, AnotherAccountsProfileOpensItsOwnMailFile) {
  earlierRun(2002, Value::list({mailRow(9, kNow - 1)}));
  EXPECT_TRUE(mail().getSysDataArr().empty());
  EXPECT_EQ(mail().openUid().asInt(), kPlayerUid);
  // The uid has to change before the event is sent: the event carries nothing but a code, so the
  // manager must take the new account from the stored value.
  setValue(kUid, 2002);
  sendMsg("didResponseSelfInfo", Value::map({{"code", 200}}));
  EXPECT_EQ(mail().openUid().asInt(), 2002);
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{9}));
}

}  // namespace
}  // namespace mj::liveopstest
