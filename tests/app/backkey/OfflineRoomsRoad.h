#pragma once
// The road to the offline room list a player without a server takes from the home screen, shared
// by the back-key drives.
#include <gtest/gtest.h>

#include "../fakeserver/ServiceDrive.h"
#include "../views/home/HomeDriveSupport.h"

namespace mj::testing::backkey {

// From the home screen without a server: an online hall, the network error, its "挑战单机".
inline void offlineRoomsByTheNetworkError(DriverSession& client) {
  using namespace service;
  ASSERT_TRUE(hometest::untilHomeReady(client));
  auto hall = client.findByName("hall_206");
  ASSERT_TRUE(hall) << texts(client);
  ASSERT_TRUE(client.tap(*hall));
  ASSERT_TRUE(client.untilText("挑战单机", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("挑战单机"));
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.scene();
}

// Then the new player's bean gift taken when it shows, and the beginners' hall with its rooms.
inline void offlineBeginnersRooms(DriverSession& client) {
  using namespace service;
  ASSERT_NO_FATAL_FAILURE(offlineRoomsByTheNetworkError(client));
  client.wait(1.0);
  if (client.findByText("领   取")) {
    ASSERT_TRUE(client.tapText("领   取"));
    client.wait(1.0);
  }
  auto halls = client.findByName("hall_102");
  ASSERT_TRUE(halls) << texts(client);
  ASSERT_TRUE(client.tap(*halls));
  ASSERT_TRUE(client.untilType("RoomSmallCell", 3));
  client.wait(1.0);
}

}  // namespace mj::testing::backkey
