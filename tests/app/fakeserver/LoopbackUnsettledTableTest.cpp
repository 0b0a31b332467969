// The loopback game service's tables that nobody will settle, on the wire: a weak table whose
// client names it no more at its login (it keeps no copy, or counts one left over 90 seconds as
// gone), and a table the service ran when the service stopped. Each gives back the fee its start
// took, once, told as any change of gold is; a hand that was settled keeps its fee. The real
// client's road through an outage is VoidedHandFeeDriveTest.cpp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ServiceClient.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::fakes::unsettled {
namespace {

using fakes::testing::ServiceClient;
namespace fs = std::filesystem;

constexpr std::int64_t kGold = 200000;

ServiceClient clientOf(LoopbackGame& s) {
  return ServiceClient(mj::testing::shippedSchema(), s.httpPort(), s.gamePort());
}

std::int64_t code(const Value& v) { return v["code"].asInt(-1); }

Value seatRequest(std::int64_t uid, std::int64_t hall, std::int64_t room) {
  return Value::map({{"uid", uid}, {"hall", hall}, {"room", room}});
}

// The gold an item push tells; -1 when it does not name gold.
std::int64_t pushedGold(const Value& push) {
  for (const Value& row : push["items"].items()) {
    if (row["id"].asInt() == 101) return row["count"].asInt();
  }
  return -1;
}

TEST(LoopbackUnsettledTable, AWeakTableItsClientNamesNoMoreGivesItsFeeBackOnce) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  // Room 20305 (the master room of hall 203) takes 7500 as the hand starts.
  ASSERT_EQ(code(c.call("seat_enter_new", seatRequest(c.uid(), 203, 20305))), 200);
  ASSERT_TRUE(c.takePush("on_seat_start"));
  ASSERT_EQ(service.goldOf(c.uid()), kGold - 7500);
  c.takePush("on_user_items");

  const Value self = c.call("user_self_info", Value::map({{"uid", c.uid()}, {"gameId", 0}}));
  EXPECT_EQ(self["gameId"].asInt(), 0) << "the hand is gone for both";
  EXPECT_EQ(self["user"]["gold"].asInt(), kGold) << "the profile answered carries the fee given back";
  const auto told = c.takePush("on_user_items");
  ASSERT_TRUE(told);
  EXPECT_EQ(pushedGold(*told), kGold);
  EXPECT_EQ(service.goldOf(c.uid()), kGold);
  // Once: the next login finds no table to give back.
  EXPECT_EQ(c.call("user_self_info", Value::map({{"uid", c.uid()}, {"gameId", 0}}))["user"]["gold"].asInt(), kGold);
  EXPECT_EQ(service.goldOf(c.uid()), kGold);
}

TEST(LoopbackUnsettledTable, ASettledHandKeepsItsFee) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  ASSERT_EQ(code(c.call("seat_enter_new", seatRequest(c.uid(), 203, 20301))), 200);
  const auto start = c.takePush("on_seat_start");
  ASSERT_TRUE(start);
  ASSERT_EQ(
      code(c.call("seat_weak_settle", Value::map({{"gameId", (*start)["gameId"]},
                                                  {"roomId", 20301},
                                                  {"settles", Value::list({Value::map({{"uid", c.uid()},
                                                                                       {"gold", kGold - 200 - 900},
                                                                                       {"deltaGold", -900},
                                                                                       {"winStatus", -1}})})}}))),
      200);
  c.call("user_self_info", Value::map({{"uid", c.uid()}, {"gameId", 0}}));
  EXPECT_EQ(service.goldOf(c.uid()), kGold - 200 - 900);
}

TEST(LoopbackUnsettledTable, ATableTheServiceRanGivesEverySeatItsFeeBackWhenTheServiceStopped) {
  const fs::path file = fs::temp_directory_path() / ("loopback-unsettled-" + std::to_string(::getpid()) + ".json");
  fs::remove(file);
  LoopbackGameOptions options;
  options.humansPerTable = 2;
  options.dataFile = file.string();
  std::int64_t first = 0;
  std::int64_t second = 0;
  {
    LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient a = clientOf(service);
    ServiceClient b = clientOf(service);
    a.loginAsGuest("phone-a");
    b.loginAsGuest("phone-b");
    first = a.uid();
    second = b.uid();
    ASSERT_EQ(code(a.call("seat_enter_new", seatRequest(first, 202, 20201))), 200);
    ASSERT_EQ(code(b.call("seat_enter_new", seatRequest(second, 202, 20201))), 200);
    ASSERT_TRUE(a.takePush("on_seat_start"));
    ASSERT_TRUE(b.takePush("on_seat_start"));
    ASSERT_EQ(service.goldOf(first), kGold - 360);
    ASSERT_EQ(service.goldOf(second), kGold - 360);
  }
  // The hand went with the process that ran it.
  LoopbackGame restarted(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(restarted.dataLoaded());
  EXPECT_EQ(restarted.goldOf(first), kGold);
  EXPECT_EQ(restarted.goldOf(second), kGold);
  EXPECT_FALSE(restarted.account(first)->table);
  // Once: a second restart gives nothing more.
  {
    LoopbackGame again(mj::testing::shippedSchema(), options);
    EXPECT_EQ(again.goldOf(first), kGold);
  }
  fs::remove(file);
}

}  // namespace
}  // namespace mj::fakes::unsettled
