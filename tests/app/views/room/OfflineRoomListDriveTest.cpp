// The offline room list in the real client with no server, reached from start-up as a person
// reaches it (the home screen's offline entry, the new-player gift taken): the bean-package
// dialog its top bar opens is closed by its cross and not by the back key; a hall card's room
// sheet keeps its quick start whole on the screen, standing above the screen's foot.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../home/HomeDriveSupport.h"
#include "app/road/RoadSteps.h"

namespace mj::hometest {
namespace {

// The touchable node that holds `node`, or nothing.
// From start-up to the room list of the offline halls, the new-player gift taken.
void toOfflineRoomList(DriverSession& client) {
  ASSERT_TRUE(untilHomeReady(client));
  const auto offline = testing::untilImage(client, "public_topbar_djc.png", 5);
  ASSERT_TRUE(offline) << "the home screen's offline entry\n" << testing::touchables(client.tree());
  ASSERT_TRUE(client.tap(*offline));
  ASSERT_TRUE(client.untilScene("RoomScene", 3)) << client.scene();
  ASSERT_TRUE(client.untilText("领   取", 3)) << "the new-player gift";
  const DriveTree tree = client.tree();
  const auto take = touchableAround(tree, *tree.byText("领   取"));
  ASSERT_TRUE(take);
  ASSERT_TRUE(client.tap(*take));
  ASSERT_TRUE(client.wait(1.5));
  ASSERT_FALSE(client.findByText("新手礼包"));
}

bool beanPackageDialogShown(DriverSession& client) { return client.findByType("BeanPackageAlertLayer").has_value(); }

TEST(OfflineRoomListDrive, TheBeanPackageDialogStaysOnTheBackKeyAndClosesByItsCross) {
  DriverSession client(std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(toOfflineRoomList(client));
  std::optional<DriveNode> gift;
  {
    const DriveTree tree = client.tree();
    const auto node = tree.byType("BeanPackageNode");
    ASSERT_TRUE(node) << "bean packages are on sale offline";
    for (const auto& n : tree.subtree(node->id))
      if (n.touchable) gift = n;
  }
  ASSERT_TRUE(gift);
  ASSERT_TRUE(client.tap(*gift));
  ASSERT_TRUE(client.untilType("BeanPackageAlertLayer", 2)) << testing::touchables(client.tree());
  ASSERT_TRUE(client.wait(1.0));  // past the dialog's entry

  // A player choosing a package is not thrown out of the list by the back key.
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.wait(1.0));
  EXPECT_TRUE(beanPackageDialogShown(client)) << "the back key closed the bean-package dialog";
  EXPECT_EQ(client.scene(), "RoomScene") << "the back key left the room list under the dialog";

  // Its cross closes it.
  const DriveTree tree = client.tree();
  const auto dialog = tree.byType("BeanPackageAlertLayer");
  ASSERT_TRUE(dialog);
  std::optional<DriveNode> cross;
  for (const auto& n : tree.subtree(dialog->id))
    if (n.image == "public_alert_btn_close.png") cross = touchableAround(tree, n);
  ASSERT_TRUE(cross) << testing::touchables(tree);
  ASSERT_TRUE(client.tap(*cross));
  ASSERT_TRUE(client.wait(1.0));
  EXPECT_FALSE(beanPackageDialogShown(client));
  EXPECT_EQ(client.scene(), "RoomScene");
  client.quit();
}

TEST(OfflineRoomListDrive, TheRoomSheetsQuickStartStandsWholeAboveTheScreensFoot) {
  DriverSession client(std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(toOfflineRoomList(client));
  const auto card = client.findByName("hall_103");
  ASSERT_TRUE(card) << testing::touchables(client.tree());
  ASSERT_TRUE(client.tap(*card));
  ASSERT_TRUE(client.untilType("RoomSmallPickerLayer", 2));
  ASSERT_TRUE(client.wait(1.0));  // the sheet has slid up to its place

  const auto quick = client.findByName("quickStart");
  ASSERT_TRUE(quick) << testing::touchables(client.tree());
  // Its bottom centre 336 points right of the screen's centre and 10 above the foot; drawn at
  // 0.8 of the 274 x 102 button.
  EXPECT_NEAR(quick->centreX(), 1138 / 2.0f + 336, 1.0f) << quick->describe();
  EXPECT_NEAR(quick->y, 10, 0.5f) << quick->describe();
  EXPECT_NEAR(quick->height, 102 * 0.8f, 1.0f) << quick->describe();
  EXPECT_LE(quick->x + quick->width, 1138) << quick->describe();
  EXPECT_LE(quick->y + quick->height, 640) << quick->describe();

  const auto shotPath = testing::keepShot(client, "room_sheet_quick_start.png");
  ASSERT_FALSE(shotPath.empty());
  const auto image = PngImage::load(shotPath);
  ASSERT_TRUE(image);
  // The button's yellow just above its bottom edge, and the sheet's dark ground between that
  // edge and the screen's foot.
  const SDL_Color face = image->at(quick->centreX(), quick->y + 6);
  EXPECT_TRUE(near(face, 0xF5, 0xB8, 0x2E, 40)) << "the button's yellow " << describe(face);
  const SDL_Color below = image->at(quick->centreX(), 4);
  EXPECT_FALSE(near(below, 0xF5, 0xB8, 0x2E, 60)) << "the button reaches the screen's foot " << describe(below);
  client.quit();
}

}  // namespace
}  // namespace mj::hometest
