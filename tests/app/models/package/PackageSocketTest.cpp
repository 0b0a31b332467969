// The package manager against a loopback game server speaking the real framing and schemas:
// every package message has a schema, answers decode into the manager and pushes reach their
// helpers.
#include "app/models/commerce/GameSocketFixture.h"
#include "app/models/package/PackageTestSupport.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "fakes/FakeGameServer.h"

namespace mj {
namespace {

using packagetest::BusRecorder;
using packagetest::PackageTest;

using PackageSocketTest = commercetest::GameSocketFixture<PackageTest>;

// A new package message belongs in this list, next to both the manager's own names and the
// protocol constants; a name left out here is not checked by this test.
TEST_F(PackageSocketTest, EveryPackageMessageHasASchema) {
  for (std::string_view name : {PackageManager::kGetAllowTriggerList,
                                PackageManager::kGetInfo,
                                PackageManager::kTrigger,
                                PackageManager::kUpdate,
                                PackageManager::kGetAward,
                                PackageManager::kPullAward,
                                PackageManager::kGetSeatPackageList,
                                PackageManager::kGoldnessGetInfo,
                                PackageManager::kPeakednessGetInfo,
                                PackageManager::kOnPackageTrigger,
                                PackageManager::kOnPackageUpdate,
                                PackageManager::kOnPackageGoldness,
                                REQUEST_GET_PACKAGE_CONDITIONS,
                                REQUEST_HUI_GUI_GET_INFO,
                                REQUEST_HUI_GUI_GET_SIGN_INFO,
                                REQUEST_PACKAGE_COMMON_TRIGGER,
                                REQUEST_PACKAGE_COMMON_TRIGGER_EX,
                                REQUEST_PACKAGE_COMMON_GET_INFO,
                                REQUEST_PACKAGE_REFUSE,
                                ON_PACKAGE_ZHUAN_YUN_ACHIEVE}) {
    // One assertion line serves the whole list, so the name is streamed to tell which entry
    // failed. EXPECT lets the loop go on, and one run reports each missing schema.
    EXPECT_TRUE(schemas_->hasMessage(name)) << name;
  }
}

TEST_F(PackageSocketTest, ConditionsAndInfosArriveOverTheSocket) {
  // Both answers are registered before a request goes out, so the server has a body ready when the
  // request arrives.
  game_->respond(std::string(REQUEST_GET_PACKAGE_CONDITIONS), [](const Value&) -> std::optional<Value> {
    return Value::map(
        {{"code", 200},
         {"totalPay", 2000},
         {"countPayTimes", 1},
         {"lastPay", 20.5},
         {"packageBuyTimes", Value::list({Value::map({{"id", 23}, {"dayTriggeTimes", 1}})})},
         {"dayStatementList", Value::list({Value::map({{"date", 1700000000}, {"payTimes", 1}, {"payCount", 2000}})})}});
  });
  // The end time is worked out when the request is answered, not here, so it lies 900 seconds
  // after the clock of that moment.
  game_->respond(std::string(PackageManager::kGetInfo), [this](const Value&) -> std::optional<Value> {
    return Value::map(
        {{"code", 200},
         {"packageInfo",
          Value::list({Value::map(
              {{"pid", 23}, {"gid", 603}, {"endTimestamp", now() + 900}, {"status", -1}, {"level", 4}})})}});
  });
  // The recorder has to be listening before the requests are sent, or an answer's event could pass
  // unrecorded.
  BusRecorder events({std::string(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS), "responsePackageGetAllInfo"});
  ASSERT_TRUE(manager().requestGetPackageConditions());
  ASSERT_TRUE(manager().requestPackageGetAllInfo(uid));
  // The wait names only the info answer, which was asked for second. The condition checks below
  // rely on the first request having been answered by then.
  ASSERT_TRUE(peer_.until([&] { return events.count("responsePackageGetAllInfo") == 1; }));
  EXPECT_EQ(conditions().getTotalPay(), 2000);
  EXPECT_DOUBLE_EQ(conditions().getLastPay(), 20.5);
  EXPECT_EQ(conditions().getPackageTriggeTimes(23), 1);
  EXPECT_TRUE(box().isExistStorageInfo(23));
  // F = 20 / 3 lies below grade 3's 12 yuan: one grade down from 4.
  const auto row = manager().getPackageTriggerInfo(23);
  // Stops the test here when there is no row, since the next line reads through it.
  ASSERT_TRUE(row);
  EXPECT_EQ(row->gradeId, 3);
  // Checks the request side of the same exchange: a list of maps survives the encoding, with its
  // first entry as the manager wrote it.
  EXPECT_EQ(lastReceived(std::string(PackageManager::kGetInfo))["verList"][0], Value::map({{"pid", 34}, {"ver", 1}}));
}

TEST_F(PackageSocketTest, PushesReachTheirHelpers) {
  // Called for its side effect. The first call creates the manager and starts its listeners;
  // without it the pushes below would find no package manager to take them.
  manager();
  BusRecorder events(
      {"package29UpdateSuccessful", "reset_unlimit_gold_info", std::string(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE)});
  game_->push(std::string(PackageManager::kOnPackageTrigger),
              Value::map({{"packageInfo",
                           Value::list({Value::map({{"pid", 24}, {"gid", 625}, {"endTimestamp", now() + 600}})})}}));
  game_->push(std::string(PackageManager::kOnPackageUpdate),
              Value::map({{"packageInfo", Value::list({Value::map({{"pid", 29}, {"gid", 746}, {"level", 3}})})}}));
  game_->push(std::string(PackageManager::kOnPackageGoldness),
              Value::map({{"pid", 18}, {"plan", 1}, {"showEndTimestamp", now() + 60}}));
  game_->push(std::string(ON_PACKAGE_ZHUAN_YUN_ACHIEVE), Value::map({{"pid", 7}, {"gid", 528}, {"gold", 78000}}));
  // Only the last push is waited for, so the checks on the three earlier ones rely on pushes being
  // handled in the order they were sent.
  ASSERT_TRUE(peer_.until([&] { return events.count(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE) == 1; }));
  EXPECT_EQ(manager().getPackageLaunchTriggerTimes(24), 1);
  EXPECT_TRUE(box().isExistStorageInfo(24));
  EXPECT_EQ(box().getShowPackageStorageTipPid(), std::nullopt) << "a pushed trigger sets no tip";
  // The level 3 pushed for package 29 comes out as wid 3 in the event.
  EXPECT_EQ(events.lastOf("package29UpdateSuccessful")["data"]["wid"].asInt(), 3);
  // The push for package 18 names a plan but no goods, so 554 is a gid found on this side and not
  // one decoded from the message.
  EXPECT_EQ(manager().getPackageInfo(18)["gid"].asInt(), 554);
  // The counter is raised by the fixture's relief service, so the four pushes together must lead
  // to exactly one relief request.
  EXPECT_EQ(reliefRequests, 1);
  EXPECT_EQ(events.count("reset_unlimit_gold_info"), 1u);
  // The amount is pushed as gold and handed on as addGold.
  EXPECT_EQ(events.lastOf(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE)["data"]["addGold"].asInt(), 78000);
}

TEST_F(PackageSocketTest, RequestsEncodeTheirFields) {
  // No answer is registered in this test; it looks only at what the server receives.
  ASSERT_TRUE(manager().requestPackageTrigger(
      uid, Value::map({{"pid", 23}, {"gids", Value::list({604})}, {"price", 30}, {"level", 5}})));
  // No uid is passed here, yet the body expected below carries one: the manager adds it. The last
  // argument, 2, travels as level.
  ASSERT_TRUE(manager().requestCommonTriggerEx(22, {569, 558}, 2));
  ASSERT_TRUE(
      manager().requestPackageUpdate(uid, Value::map({{"pid", 33}, {"price", 12}, {"gids", Value::list({436, 437})}})));
  // A true result from a request does not show that it has arrived, so the test waits until the
  // server holds three messages before reading any of them.
  ASSERT_TRUE(peer_.until([&] { return game_->received().size() >= 3; }));
  // Comparing the whole map also catches a field that is missing or added, and shows the separate
  // uid argument merged into the body.
  EXPECT_EQ(lastReceived(std::string(PackageManager::kTrigger)),
            Value::map({{"uid", uid}, {"pid", 23}, {"gids", Value::list({604})}, {"price", 30}, {"level", 5}}));
  EXPECT_EQ(lastReceived(std::string(REQUEST_PACKAGE_COMMON_TRIGGER_EX)),
            Value::map({{"uid", uid}, {"pid", 22}, {"gids", Value::list({569, 558})}, {"level", 2}}));
  EXPECT_EQ(lastReceived(std::string(PackageManager::kUpdate))["gids"], Value::list({436, 437}));
}

}  // namespace
}  // namespace mj
