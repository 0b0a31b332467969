/*
 * Covers the two ways server data reaches the app's code: requests, which complete once with an
 * answer or a failure, and push objects, which listen on the app's message bus and hand each
 * post's data to a handler. The request tests call complete directly, without a connection, and
 * the push tests post with sendMsg and run engine frames where handling is delayed. Both groups
 * include handlers that destroy their own object while it is still at work. The tests at the end
 * pin the server codes to their numbers and debug texts.
 */
#include <gtest/gtest.h>

#include "app/configs/ProtoConfig.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/Requests.h"
#include "app/utils/RZTime.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/EngineFixture.h"

namespace mj {
namespace {

TEST(RequestBase, CompletesOnceWithTheAnswersCodeAndModel) {
  struct Case {
    const char* what;
    Value answer;
    int code;
  };
  // The code is taken from the answer when it is a number and is 0 otherwise; the string "200" is
  // not converted, so it does not count as success.
  const Case cases[] = {
      {"success", Value::map({{"code", 200}, {"seat", Value::map({{"gameId", 9}})}}), 200},
      {"a seat error", Value::map({{"code", NetCode::SEAT::SEAT_NUMBER_ERROR}}), 1006},
      {"an answer without a code", Value::map({{"seat", 1}}), 0},
      {"a code that is not a number", Value::map({{"code", "200"}}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    RequestBase* seen = nullptr;
    auto request = std::make_shared<RequestRestore>(Value::map({{"uid", 3}}), [&](RequestBase& r) {
      ++calls;
      seen = &r;
    });
    // extra holds the caller's own data beside the request model, and completing the request must
    // leave it alone.
    request->extra().set("position", 2);
    EXPECT_FALSE(request->isDone());
    request->complete(c.answer);
    request->complete(Value::map({{"code", 555}}));  // a second answer changes nothing
    // Had this call been accepted, the fail reason would be "late"; it has to stay empty, just as
    // the code must not become 555.
    request->completeWithoutAnswer("late");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, request.get());
    EXPECT_EQ(request->getCode(), c.code);
    // The answer is kept exactly as it came, so in the rows that report code 0 for lack of a
    // usable one, no code is written into the model.
    EXPECT_EQ(request->getResponseModel(), c.answer);
    EXPECT_EQ(request->getRequestModel()["uid"].asInt(), 3);
    EXPECT_EQ(request->extra()["position"].asInt(), 2);
    EXPECT_EQ(request->getName(), "seat_restore");
    EXPECT_TRUE(request->getFailReason().empty());
  }
}

TEST(RequestBase, NoAnswerCompletesWithCodeZero) {
  int calls = 0;
  auto request = std::make_shared<RequestEvent>(Value::map({{"uid", 1}}), [&](RequestBase&) { ++calls; });
  request->completeWithoutAnswer("HTTP 500");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request->getCode(), 0);
  // With no answer to keep, a model holding code 0 is made up, so a callback that reads the code
  // from the model finds the same value as getCode gives.
  EXPECT_EQ(request->getResponseModel(), Value::map({{"code", 0}}));
  EXPECT_EQ(request->getFailReason(), "HTTP 500");
}

TEST(RequestBase, AnAnswersServerTimeSetsTheClock) {
  testing::StoreEnvironment env;
  env.deviceNow = 1700000000;
  struct Case {
    std::int64_t sysTime;
    std::int64_t clock;
  };
  // The rows build on each other, so their order matters. The first moves the clock 600 seconds
  // ahead of the device's. The second sends exactly kMinServerTime, which is refused, so the clock
  // still shows the first row's time. The third sets it back to 1699990000, which shows that an
  // earlier server time is accepted as well.
  const Case cases[] = {
      {1700000600, 1700000600},
      {RequestBase::kMinServerTime, 1700000600},  // not above the threshold: ignored
      {1699990000, 1699990000},
  };
  for (const Case& c : cases) {
    // No callback is passed, so this also shows that a request completes without one.
    auto request = std::make_shared<RequestUserInfo>(Value::map({{"uid", 1}}));
    request->complete(Value::map({{"code", 200}, {"sysTime", c.sysTime}}));
    EXPECT_EQ(RZTime::GetCurrentTime(), c.clock) << c.sysTime;
  }
}

TEST(RequestBase, ACallbackMayDropTheLastOwnerOfItsRequest) {
  std::shared_ptr<RequestBase> holder;
  int calls = 0;
  holder = std::make_shared<RequestHost>(Value::map({{"uid", 1}}), [&](RequestBase& r) {
    // The captures used after this line live in the callback, which the request holds. complete
    // therefore has to keep the request or its callback alive until the callback returns, even
    // though the last owner is gone.
    holder.reset();
    ++calls;
    EXPECT_EQ(r.getCode(), 200);  // still alive during its callback
  });
  // complete is called through a raw pointer because holder is emptied during the call. The
  // pointer must not be used afterwards, so the checks look at calls and holder instead.
  RequestBase* raw = holder.get();
  raw->complete(Value::map({{"code", 200}}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(holder, nullptr);
}

TEST(RequestClasses, CarryTheirMessageNames) {
  // Message names cannot be derived from class names: enter, ready and change end in _new, and
  // RequestSettle sends seat_weak_settle. The names are stored as std::string because the requests
  // are temporaries that are gone before the loop reads them.
  const std::pair<std::string, std::string_view> names[] = {
      {RequestAction(Value()).getName(), "seat_action"},
      {RequestHost(Value()).getName(), "seat_host"},
      {RequestNohost(Value()).getName(), "seat_nohost"},
      {RequestLack(Value()).getName(), "seat_lack"},
      {RequestConfirmLose(Value()).getName(), "seat_confirm_lose"},
      {RequestRestore(Value()).getName(), "seat_restore"},
      {RequestEnter(Value()).getName(), "seat_enter_new"},
      {RequestReady(Value()).getName(), "seat_ready_new"},
      {RequestChange(Value()).getName(), "seat_change_new"},
      {RequestLeave(Value()).getName(), "seat_leave"},
      {RequestForceLeave(Value()).getName(), "seat_force_leave"},
      {RequestChat(Value()).getName(), "seat_chat"},
      {RequestSettle(Value()).getName(), "seat_weak_settle"},
      {RequestHallOnlineNum(Value()).getName(), "seat_hall_online_number"},
      {RequestEvent(Value()).getName(), "event_client_event_v3"},
      {RequestEventCount(Value()).getName(), "event_client_event_count"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);
}

class PublishTest : public engtest::EngineTest {};

TEST_F(PublishTest, APushObjectTakesTheDataOfEachPostUntilCleared) {
  std::vector<Value> handled;
  auto push = std::make_shared<PublishLack>([&](PublishBase& p) { handled.push_back(p.getResponseModel()); });
  // Constructing the object is enough to register it; there is no separate start call.
  EXPECT_EQ(appMsgBus().registrationCount(ON_SEAT_LACK), 1u);
  sendMsg("on_seat_lack", Value::map({{"data", Value::map({{"uid", 3}, {"lack", 1}})}}));
  sendMsg("ON_SEAT_LACK", Value::map({{"data", Value::map({{"uid", 4}, {"lack", 2}})}}));  // bus names fold case
  // Another event's name, which must not reach this object.
  sendMsg("on_seat_host", Value::map({{"data", Value::map({{"uid", 5}})}}));
  sendMsg("on_seat_lack");  // a post without data
  // Three of the four posts count: the two with data and the one without, which is handled with an
  // absent model rather than skipped.
  ASSERT_EQ(handled.size(), 3u);
  EXPECT_EQ(handled[0]["uid"].asInt(), 3);
  EXPECT_EQ(handled[1]["lack"].asInt(), 2);
  EXPECT_TRUE(handled[2].isAbsent());
  EXPECT_EQ(push->getPushCount(), 3);

  push->clearEventListener();
  // Clearing a second time must do no harm, as a caller may clear an object that is later cleared
  // again.
  push->clearEventListener();
  sendMsg("on_seat_lack", Value::map({{"data", Value::map({{"uid", 6}})}}));
  EXPECT_EQ(handled.size(), 3u);
  EXPECT_EQ(appMsgBus().registrationCount(ON_SEAT_LACK), 0u);

  auto again = std::make_shared<PublishLack>([](PublishBase&) {});
  again.reset();  // destruction unregisters too
  EXPECT_EQ(appMsgBus().registrationCount(ON_SEAT_LACK), 0u);
}

TEST_F(PublishTest, AHandlerMayDropItsOwnPushObject) {
  std::shared_ptr<PublishBase> push;
  int calls = 0;
  push = std::make_shared<PublishFlow>([&](PublishBase& p) {
    ++calls;
    // This drops the last owner in the middle of the handler, yet p has to stay usable on the next
    // line. The second post then finds no listener, so calls stays at 1.
    push.reset();
    EXPECT_EQ(p.getName(), "on_seat_flow");
  });
  sendMsg("on_seat_flow", Value::map({{"data", Value::map({{"gameId", 1}})}}));
  sendMsg("on_seat_flow", Value::map({{"data", Value::map({{"gameId", 2}})}}));
  EXPECT_EQ(calls, 1);
}

// A record made from push data, standing in for the table's and the shop's records.
struct TestOrder {
  // A null result for absent data lets a handler tell a push without data from a record with an
  // empty id.
  static std::shared_ptr<TestOrder> create(const Value& v) {
    if (v.isAbsent()) return nullptr;
    auto o = std::make_shared<TestOrder>();
    o->id = v["orderId"].str();
    return o;
  }
  std::string id;
};

TEST_F(PublishTest, ARecordPushBuildsItsRecordFromTheData) {
  std::vector<std::string> ids;
  PublishRecord<TestOrder> push(
      [&](PublishBase& p) {
        // The cast selects the record's getResponseModel, which returns the built record; through
        // PublishBase the same name returns the raw data. The record is built before the handler
        // runs, so it belongs to the push being handled.
        auto record = static_cast<PublishRecord<TestOrder>&>(p).getResponseModel();
        ids.push_back(record ? record->id : "none");
      },
      "on_test_order");
  sendMsg("on_test_order", Value::map({{"data", Value::map({{"orderId", "A1"}})}}));
  sendMsg("on_test_order", Value::map());
  EXPECT_EQ(ids, (std::vector<std::string>{"A1", "none"}));
  // The post without data replaced the record of A1 by none; an older record is not kept on.
  EXPECT_FALSE(push.getResponseModel());
}

TEST_F(PublishTest, TheModelAndTheDataOfAPushAreThoseOfTheLatestPush) {
  // The plain push object's model is the data; the marquee's is its lines; a record push keeps
  // the data as its model too, under its record.
  const Value lines = Value::list({Value::map({{"content", "b"}})});
  // Three shapes in turn: data with lines, data without lines and no data at all. Since the
  // objects live through the loop, a value left over from the push before would show in the second
  // and third rounds.
  const Value pushes[] = {Value::map({{"uid", 7}, {"infos", lines}}), Value::map({{"uid", 8}}), Value()};
  PublishLack plain([](PublishBase&) {});
  PublishMarqueeInfo marquee([](PublishBase&) {});
  PublishRecord<TestOrder> record([](PublishBase&) {}, "on_test_order");
  for (const Value& data : pushes) {
    // Absent data becomes a post without a "data" key, not a key with an absent value.
    const Value post = data.isAbsent() ? Value::map() : Value::map({{"data", data}});
    sendMsg(ON_SEAT_LACK, post);
    sendMsg(ON_SYS_MARQUEE_INFO, post);
    sendMsg("on_test_order", post);
    EXPECT_EQ(plain.getResponseData(), data);
    EXPECT_EQ(plain.getResponseModel(), data);
    EXPECT_EQ(marquee.getResponseData(), data);
    // Indexing absent data gives a value that is not a list, so this expression also covers the
    // third round, where the marquee has an empty list while its data is absent.
    EXPECT_EQ(marquee.getResponseModel(), data["infos"].isList() ? lines : Value::list());
    // Through the base reference the record's own getResponseModel is out of reach, so this reads
    // the data.
    const PublishBase& asBase = record;
    EXPECT_EQ(asBase.getResponseData(), data);
    EXPECT_EQ(asBase.getResponseModel(), data);
  }
}

TEST_F(PublishTest, APushObjectThatKeepsNothingReadsEachPushWhileItsHandlerRuns) {
  // The handler of a push sends the same name again once: the inner handling sees its own push,
  // and the outer one sees its push again when the inner one has returned. Between pushes
  // nothing is kept, and a record push still builds and keeps its record.
  std::vector<std::string> seen;
  auto plain = std::make_shared<PublishLack>([&](PublishBase& p) {
    const Value& model = p.getResponseModel();
    seen.push_back("in " + std::to_string(model["uid"].asInt()));
    // Sending is synchronous, so the inner handler runs to its end inside this call. The test for
    // uid 1 stops the chain: push 2 sends nothing.
    if (model["uid"].asInt() == 1) sendMsg(ON_SEAT_LACK, Value::map({{"data", Value::map({{"uid", 2}})}}));
    // The data is read again after the nested send, so "out 1" proves that the outer push was put
    // back once push 2 had finished.
    seen.push_back("out " + std::to_string(p.getResponseData()["uid"].asInt()));
  });
  plain->setKeepsLatestPush(false);
  sendMsg(ON_SEAT_LACK, Value::map({{"data", Value::map({{"uid", 1}})}}));
  EXPECT_EQ(seen, (std::vector<std::string>{"in 1", "in 2", "out 2", "out 1"}));
  EXPECT_EQ(plain->getPushCount(), 2);
  EXPECT_TRUE(plain->getResponseData().isAbsent());
  EXPECT_TRUE(plain->getResponseModel().isAbsent());

  // A push object that kept its pushes drops what it kept when it stops keeping them.
  PublishRecord<TestOrder> record([](PublishBase&) {}, "on_test_order");
  sendMsg("on_test_order", Value::map({{"data", Value::map({{"orderId", "A1"}})}}));
  ASSERT_FALSE(record.getResponseData().isAbsent());
  // Switching off takes effect at once, without waiting for the next push.
  record.setKeepsLatestPush(false);
  EXPECT_TRUE(record.getResponseData().isAbsent());
  sendMsg("on_test_order", Value::map({{"data", Value::map({{"orderId", "B2"}})}}));
  ASSERT_TRUE(record.getResponseModel());
  EXPECT_EQ(record.getResponseModel()->id, "B2");
  // The record B2 outlives its push, but the data it was built from does not.
  EXPECT_TRUE(static_cast<const PublishBase&>(record).getResponseModel().isAbsent());
}

// Handling is put off by 0.2 s, counted from each push. The first is sent at 0 and due at 0.2, the
// second is sent at 0.1 and due at 0.3. Both wait together for a while, so each has to carry its
// own order; with a shared one the first handler would already report "second".
TEST_F(PublishTest, AnOrderPushIsHandledAFifthOfASecondLaterWithItsOwnOrder) {
  std::vector<std::string> ids;
  auto push = std::make_shared<BasicPublishOrder<TestOrder>>(
      [&](PublishBase& p) { ids.push_back(static_cast<BasicPublishOrder<TestOrder>&>(p).getResponseModel()->id); });
  // The order sits one level deeper than in other pushes, under "order" within the data.
  auto order = [](const char* id) {
    return Value::map({{"data", Value::map({{"order", Value::map({{"orderId", id}})}})}});
  };
  sendMsg(ON_SHOP_ORDER, order("first"));
  frames(6);  // 0.1 s
  sendMsg(ON_SHOP_ORDER, order("second"));
  frames(3);  // 0.15 s
  EXPECT_TRUE(ids.empty());
  frames(4);  // 0.217 s
  EXPECT_EQ(ids, std::vector<std::string>{"first"});
  frames(6);  // 0.317 s
  EXPECT_EQ(ids, (std::vector<std::string>{"first", "second"}));

  sendMsg(ON_SHOP_ORDER, order("third"));
  push->clearEventListener();  // a push already waiting is not handled any more
  // Half a second, well past the delay, so a push that had survived the clearing would have been
  // handled by now.
  frames(30);
  EXPECT_EQ(ids.size(), 2u);
}

TEST_F(PublishTest, MarqueeLinesAreAlwaysAList) {
  Value model;
  PublishMarqueeInfo push([&](PublishBase& p) { model = p.getResponseModel(); });
  const Value lines = Value::list({Value::map({{"content", "a"}, {"times", 2}})});
  sendMsg(ON_SYS_MARQUEE_INFO, Value::map({{"data", Value::map({{"infos", lines}})}}));
  EXPECT_EQ(model, lines);
  // Data without infos and a post without data both give an empty list, so a handler can walk the
  // lines without checking for them first.
  sendMsg(ON_SYS_MARQUEE_INFO, Value::map({{"data", Value::map()}}));
  EXPECT_EQ(model, Value::list());
  sendMsg(ON_SYS_MARQUEE_INFO);
  EXPECT_EQ(model, Value::list());
}

TEST(NetCodeTexts, DebugTextsOfServerCodes) {
  EXPECT_EQ(NetCode::textOf(2004), std::optional<std::string_view>("密码错误"));
  EXPECT_EQ(NetCode::textOf(NetCode::USR::COUPON_ORDER_ERROR),
            std::optional<std::string_view>("抵用卷解锁订单号不匹配"));
  EXPECT_EQ(NetCode::textOf(15206), std::optional<std::string_view>("已绑定该手机号"));
  EXPECT_EQ(NetCode::textOf(13001), std::optional<std::string_view>("小游戏不对玩家开放"));
  // Success has no text, so the result is empty rather than an empty string.
  EXPECT_FALSE(NetCode::textOf(NetCode::OK));
  // The exchange codes' texts name the refusal each number stands for.
  EXPECT_EQ(NetCode::textOf(2011), std::optional<std::string_view>("兑换码已经使用了"));
  EXPECT_EQ(NetCode::textOf(2015), std::optional<std::string_view>("兑换码错误"));
  EXPECT_EQ(NetCode::textOf(2016), std::optional<std::string_view>("您已经兑换过该礼包"));
  EXPECT_EQ(NetCode::textOf(2017), std::optional<std::string_view>("兑换码过期"));
}

// The codes whose numbers the servers fix, written out as numbers: a constant that drifts from
// its server's number fails here, not on a player's screen.
TEST(NetCodeValues, EveryCodeWithAKnownNumberHasIt) {
  struct Case {
    // The name is carried along because a failure would otherwise show two bare numbers.
    const char* name;
    int constant;
    int number;
  };
  const Case cases[] = {
      {"OK", NetCode::OK, 200},
      {"SEAT::ALREADY_ENTER", NetCode::SEAT::ALREADY_ENTER, 1001},
      {"SEAT::NOT_ENTER", NetCode::SEAT::NOT_ENTER, 1002},
      {"SEAT::LEVAE_FAILURE", NetCode::SEAT::LEVAE_FAILURE, 1003},
      {"SEAT::SEAT_START", NetCode::SEAT::SEAT_START, 1004},
      {"SEAT::SEAT_NOT_START", NetCode::SEAT::SEAT_NOT_START, 1005},
      {"SEAT::SEAT_NUMBER_ERROR", NetCode::SEAT::SEAT_NUMBER_ERROR, 1006},
      {"SEAT::LACK_OF_GOLD", NetCode::SEAT::LACK_OF_GOLD, 1007},
      {"SEAT::TREASURE_UNFINISHED", NetCode::SEAT::TREASURE_UNFINISHED, 1008},
      {"SEAT::TOO_MUCH_GOLD", NetCode::SEAT::TOO_MUCH_GOLD, 1009},
      {"SEAT::GOLD_MISMATCHING", NetCode::SEAT::GOLD_MISMATCHING, 1010},
      {"SEAT::ACTION_FAILURE", NetCode::SEAT::ACTION_FAILURE, 1011},
      {"SEAT::DRAW_CARD_FLOW", NetCode::SEAT::DRAW_CARD_FLOW, 1012},
      {"SEAT::POP_CARD_NOT_EXIST", NetCode::SEAT::POP_CARD_NOT_EXIST, 1013},
      {"USR::RELIEF_USE_UP", NetCode::USR::RELIEF_USE_UP, 2001},
      {"USR::LOGIN_PASSWORD_ERROR", NetCode::USR::LOGIN_PASSWORD_ERROR, 2004},
      {"USR::EXCHANGE_CODE_USED", NetCode::USR::EXCHANGE_CODE_USED, 2011},
      {"USR::QUESTION_ALREAY_SUBMIT", NetCode::USR::QUESTION_ALREAY_SUBMIT, 2012},
      {"USR::EXCHANGE_CODE_ERROR", NetCode::USR::EXCHANGE_CODE_ERROR, 2015},
      {"USR::EXCHANGE_ALRAEDY_EXCHANGE", NetCode::USR::EXCHANGE_ALRAEDY_EXCHANGE, 2016},
      {"USR::EXCHANGE_CODE_TIMEOUT", NetCode::USR::EXCHANGE_CODE_TIMEOUT, 2017},
      {"USR::COUPON_NOT_EXISTS", NetCode::USR::COUPON_NOT_EXISTS, 2032},
      {"USR::COUPON_USING", NetCode::USR::COUPON_USING, 2033},
      {"USR::COUPON_ORDER_ERROR", NetCode::USR::COUPON_ORDER_ERROR, 2034},
      {"USR::FREE_PACKAGE_ALREADY_GET", NetCode::USR::FREE_PACKAGE_ALREADY_GET, 2038},
      {"MINI_GAME::NOT_OPEN", NetCode::MINI_GAME::NOT_OPEN, 12001},
      {"MINI_GAME::TICKET_NOT_ENOUGH", NetCode::MINI_GAME::TICKET_NOT_ENOUGH, 12002},
      {"MINI_GAME::SEQUENCE_ERROR", NetCode::MINI_GAME::SEQUENCE_ERROR, 12003},
      {"MINI_GAME::TASK_UNFINISHED", NetCode::MINI_GAME::TASK_UNFINISHED, 12004},
      {"MINI_GAME::TASK_AWARD_ALREADY", NetCode::MINI_GAME::TASK_AWARD_ALREADY, 12005},
      {"MINI_GAME::TASK_NOT_EXIST", NetCode::MINI_GAME::TASK_NOT_EXIST, 12006},
      {"MINI_GAME::NOT_OPEN_COUNTED", NetCode::MINI_GAME::NOT_OPEN_COUNTED, 13001},
      {"ALI_SMS::PHONE_MISTAKE", NetCode::ALI_SMS::PHONE_MISTAKE, 15202},
      {"ALI_SMS::VERIFY_CODE_ERROR", NetCode::ALI_SMS::VERIFY_CODE_ERROR, 15203},
      {"ALI_SMS::VERIFY_CODE_TIMEOUT", NetCode::ALI_SMS::VERIFY_CODE_TIMEOUT, 15204},
      {"ALI_SMS::PHONE_BINDING_ALREADY", NetCode::ALI_SMS::PHONE_BINDING_ALREADY, 15206},
  };
  // EXPECT lets the loop go on, so one run lists every constant that differs.
  for (const Case& c : cases) EXPECT_EQ(c.constant, c.number) << c.name;
}

}  // namespace
}  // namespace mj
