// installGameModes binds the modes into the table model's, the table manager's and the account
// managers' seams: a table is handed to the manager of its room's mode, the catalogue answers
// the table manager, beans go through the robot balances, and the login asks the online manager.

#include <gtest/gtest.h>

#include "app/models/user/UserManager.h"
#include "app/modes/ModesTestSupport.h"

namespace mj::modestest {
namespace {

class GameModesInstallTest : public ModesTest {};

TEST_F(GameModesInstallTest, TheSeamsReachTheModesAndCatalogues) {
  const SeatManagerServices& m = seatManagerServices();
  EXPECT_EQ(m.hallIsSingle(103), true);
  EXPECT_EQ(m.hallIsSingle(203), false);
  EXPECT_EQ(m.hallIsSingle(999), std::nullopt);
  ASSERT_TRUE(m.roomWithRoomId(20301));
  EXPECT_EQ(m.roomWithRoomId(20301)->hallId, 203);
  robots().setRobotBean(RobotManager::kSelfRobotId, 777);
  EXPECT_EQ(m.getBean(), 777);
  EXPECT_TRUE(m.sendGameServer) << "members of other subsystems stay bound";

  const SeatServices& s = seatServices();
  ASSERT_TRUE(s.roomWithHallAndRoom(203, 20301));
  EXPECT_FALSE(s.roomWithHallAndRoom(204, 20301));
  EXPECT_EQ((*s.singleGamePlayerTable(-1000))["gold"], Value(777));
  EXPECT_FALSE(s.singleGamePlayerTable(5));
  EXPECT_EQ(s.singleGamePlayerGold(-1000), std::optional<std::int64_t>(777));
  EXPECT_EQ(s.singleGamePlayerGold(5), std::nullopt);
  s.setBeanWithDict(json(R"({"-1000":{"gold":12}})"));
  EXPECT_EQ(robots().getBean(), 12);
  const RobotBalance balances[] = {{RobotManager::kSelfRobotId, 15, 2, 1}, {-1003, 60, 4, 0}};
  s.storeBalances(balances);
  EXPECT_EQ(robots().getBean(), 15);
  EXPECT_EQ(robots().getRobotData(-1003)->toTable(), balances[1].toTable());
  EXPECT_EQ(&s.stepScheduler(), &scheduler_) << "the fixture's own members are kept";

  // The account side's bean operations land in the robot balances.
  UserManager& users = gMgr().getUserManager();
  users.addBean(-20);
  EXPECT_EQ(robots().getBean(), 0);
  users.addBean(500, -1004);
  EXPECT_EQ(robots().getRobotData(-1004)->gold, 500);
  EXPECT_EQ(users.getSingleGamePlayerTable(-1004)["gold"], Value(500));
  EXPECT_EQ(seatServices().singleGamePlayerGold(-1004), std::optional<std::int64_t>(500));
  gMgr().clearManager(ManagerPath::kUserManager);
}

TEST_F(GameModesInstallTest, ATableGoesToTheManagerOfItsMode) {
  useSettlingTables(3);
  const SeatManagerServices& m = seatManagerServices();
  seats().setRoomData(*rooms().getRoomWithRoomId(20301));
  seats().onPublishStart(test::seatTable("{\"hall\":203,\"room\":20301}", 0,
                                         {{kOwnUid}, {std::int64_t{12}}, {std::int64_t{345}}, {std::int64_t{999999}}},
                                         "", "", kNow - 10));
  ASSERT_TRUE(online().getSeatData());
  EXPECT_EQ(single().getSeatData(), nullptr);
  EXPECT_EQ(online().getSeatData(), seats().getSeatData());
  m.gameManagerSetSeatData(kGameSingleMode, seats().getSeatData());
  EXPECT_EQ(single().getSeatData(), seats().getSeatData());
  EXPECT_EQ(gameManagerOfMode(7), nullptr);

  // The login's questions go to the online manager.
  const AccountLinks& a = accountLinks();
  EXPECT_EQ(a.weakGameId(), online().getWeakGameId());
  EXPECT_EQ(a.weakGameId(), kNow - 10) << "the weak-network table was kept from its start";
  a.saveWeakGameNone();
  EXPECT_FALSE(online().getSeatFile().has("seat"));
}

}  // namespace
}  // namespace mj::modestest
