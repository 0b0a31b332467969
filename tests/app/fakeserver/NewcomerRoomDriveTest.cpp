// Where quick start seats a new guest of the one-machine service (its 200,000 gold), in every
// online hall, by the mode picker's quick start as a player taps it: the room searched for is the
// hall's highest whose range holds his gold (the quick entry's rule), and one hand there cannot
// take most of his gold. The bound is the loss a player of the variant takes in one hand out of
// ten, in bases (the 90th percentile of the largest loss per hand, over 500 autoplayed hands of
// each offline hall): a room's base times twice that is at most his gold.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ServiceDrive.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "fakes/LoopbackGame.h"

namespace mj::newcomer_room_drive_test {
namespace {

using testing::service::OnlineDrive;

struct HallCase {
  const char* hall;     // the picker's driver name of the hall
  double bigHandBases;  // a big hand's loss in the variant, in bases
};

void PrintTo(const HallCase& c, std::ostream* os) { *os << c.hall; }

std::optional<Value> shippedRoom(std::int64_t roomId) {
  const Value rooms = excel::tableCopy("RoomClientConfig");
  for (const Value& row : rooms.items()) {
    if (row["roomId"].asInt() == roomId) return row;
  }
  return std::nullopt;
}

class NewcomerRoomDriveTest : public ::testing::TestWithParam<HallCase> {};

TEST_P(NewcomerRoomDriveTest, QuickStartSeatsANewGuestWhereOneHandCannotTakeMostOfHisGold) {
  const HallCase c = GetParam();
  OnlineDrive drive(testing::service::pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  const std::int64_t gold = service.goldOf(uid);
  ASSERT_EQ(gold, 200000) << "the service's new guest";

  ASSERT_TRUE(client.tapNamed("moreModes")) << testing::service::texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed(c.hall)) << testing::touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.findByName("quickStart").has_value(); }, 3))
      << testing::touchables(client.tree());
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("quickStart")) << testing::touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return service.game().count("seat_enter_new") > 0; }, 10)) << client.scene();

  std::optional<Value> asked;
  for (const auto& r : service.game().received()) {
    if (r.name == "seat_enter_new") asked = r.body;
  }
  ASSERT_TRUE(asked);
  const std::int64_t hall = (*asked)["hall"].asInt();
  const auto room = shippedRoom((*asked)["room"].asInt());
  ASSERT_TRUE(room) << asked->toJson();
  EXPECT_EQ(std::string("hall_") + std::to_string(hall), c.hall);
  EXPECT_LE((*room)["min"].asInt(), gold) << room->toJson();
  const std::int64_t max = (*room)["max"].asInt();
  EXPECT_TRUE(max <= 0 || gold <= max) << room->toJson();
  const Value rooms = excel::tableCopy("RoomClientConfig");
  for (const Value& other : rooms.items()) {
    if (other["hallId"].asInt() != hall || other["ab"].asInt() != (*room)["ab"].asInt()) continue;
    if (other["roomLevel"].asInt() > (*room)["roomLevel"].asInt()) {
      EXPECT_GT(other["min"].asInt(), gold) << "a higher room holds his gold: " << other.toJson();
    }
  }
  const double base = static_cast<double>((*room)["base"].asInt());
  EXPECT_LE(base * 2.0 * c.bigHandBases, static_cast<double>(gold))
      << "a big hand at " << room->toJson() << " takes most of " << gold;
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(OnlineHalls, NewcomerRoomDriveTest,
                         ::testing::Values(HallCase{"hall_201", 178}, HallCase{"hall_202", 89},
                                           HallCase{"hall_203", 44}, HallCase{"hall_204", 44}, HallCase{"hall_205", 22},
                                           HallCase{"hall_206", 20}),
                         [](const ::testing::TestParamInfo<HallCase>& info) { return std::string(info.param.hall); });

}  // namespace
}  // namespace mj::newcomer_room_drive_test
