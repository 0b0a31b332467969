// The online room picker a logged-in player opens from a home hall card: its quick-start button,
// set below the room frame near the screen's foot, keeps its whole border on the screen.

#include <gtest/gtest.h>

#include <string>

#include "../../fakeserver/ServiceDrive.h"
#include "../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "platform/value/Value.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;

constexpr float kScreenWidth = 1138;

// Through the home screen's hall card to the hall's room picker, as a player past the guide goes.
void openRoomPicker(DriverSession& client, const std::string& hall) {
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  ASSERT_TRUE(client.until([&] { return client.findByName(hall).has_value(); }, 10));
  const auto card = client.findByName(hall);
  ASSERT_TRUE(card);
  ASSERT_TRUE(client.tap(*card));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  client.wait(1.0);
}

class RoomPickerQuickStartDrive : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomPickerQuickStartDrive, TheButtonStandsClearOfTheScreensFoot) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema(), testing::service::pastTheGuides());
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_NO_FATAL_FAILURE(openRoomPicker(client, GetParam()));

  const auto quick = client.findByName("quickStart");
  ASSERT_TRUE(quick) << testing::touchables(client.tree());
  // Its right edge stays 60 points in from the screen's right; its foot stays up by more than
  // the growth of a press (3 % of its 92-point height each way), so neither cuts its border.
  EXPECT_NEAR(quick->x + quick->width, kScreenWidth - 60, 0.5) << quick->describe();
  EXPECT_GE(quick->y, 3.0f) << quick->describe();
  const DriveNode& button = *quick;

  // On the screenshot: the bottom rows under the button are the screen's background, the colour
  // the same rows have just left of it, not the button's border.
  const std::string path = testing::keepShot(client, std::string("room_picker_quick_start_") + GetParam() + ".png");
  auto shot = testing::PngImage::load(path);
  ASSERT_TRUE(shot);
  const SDL_Color under = shot->mean(button.centreX() - 40, 0, 80, 2);
  const SDL_Color beside = shot->mean(button.x - 40, 0, 30, 2);
  EXPECT_NEAR(under.r, beside.r, 24) << button.describe();
  EXPECT_NEAR(under.g, beside.g, 24) << button.describe();
  EXPECT_NEAR(under.b, beside.b, 24) << button.describe();

  // The layout check finds nothing wrong with it.
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  for (const Value& f : answer["findings"].items()) {
    EXPECT_EQ(f["node"].asString().find("quickStart"), std::string::npos) << f.toJson();
  }
}

INSTANTIATE_TEST_SUITE_P(Halls, RoomPickerQuickStartDrive, ::testing::Values("hall_203", "hall_202"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "hall_203" ? std::string("XueLiuChengHe")
                                                                        : std::string("GuoBiaoFourSeat");
                         });

}  // namespace
}  // namespace mj
