// Whether the table manager's hall is an offline one, as the hall catalogue answers it: through
// every change of hall, room and installed services, never an answer left from before.

#include <gtest/gtest.h>

#include "app/models/seat/table/SeatManagerTestSupport.h"

namespace mj {
namespace {

class SeatManagerHallTest : public test::SeatManagerFixture {};

TEST_F(SeatManagerHallTest, TheAnswerFollowsTheHall) {
  const auto offline = test::room(kGameSingleMode, 2);
  const auto online = test::room(kGameOnlineMode, 2);
  rooms_ = {offline, online};
  struct Step {
    std::optional<std::int64_t> hall;
    bool single;
  };
  const Step steps[] = {
      {offline.hallId, true}, {online.hallId, false}, {std::nullopt, false},
      {offline.hallId, true}, {offline.hallId, true}, {9999, false},  // a hall the catalogue does not know
      {online.hallId, false}, {offline.hallId, true},
  };
  for (const Step& s : steps) {
    manager_->setHallId(s.hall);
    EXPECT_EQ(manager_->getIsSingle(), s.single) << s.hall.value_or(-1);
    EXPECT_EQ(manager_->isLocalPublish(), s.single) << s.hall.value_or(-1);
    EXPECT_EQ(manager_->getSelfUid(), s.single ? UserData::kSelfRobotId : kOwnUid) << s.hall.value_or(-1);
  }
  // A room brings its hall.
  manager_->setRoomData(online);
  EXPECT_FALSE(manager_->getIsSingle());
  manager_->setRoomData(offline);
  EXPECT_TRUE(manager_->getIsSingle());
}

TEST_F(SeatManagerHallTest, NewlyInstalledServicesAnswerAgain) {
  const auto offline = test::room(kGameSingleMode, 2);
  rooms_ = {offline};
  manager_->setRoomData(offline);
  ASSERT_TRUE(manager_->getIsSingle());

  // Other services that call every hall an online one, installed with the hall unchanged.
  SeatManagerServices online;
  online.hallIsSingle = [](std::int64_t) -> std::optional<bool> { return false; };
  setSeatManagerServices(std::move(online));
  EXPECT_FALSE(manager_->getIsSingle());
  EXPECT_FALSE(manager_->isLocalPublish());

  // The shipped catalogue of the real start-up: an offline hall and an online one of its own.
  resetSeatManagerServices();
  manager_->setHallId(103);
  EXPECT_TRUE(manager_->getIsSingle());
  manager_->setHallId(203);
  EXPECT_FALSE(manager_->getIsSingle());
  manager_->setHallId(103);
  EXPECT_TRUE(manager_->getIsSingle());
}

}  // namespace
}  // namespace mj
