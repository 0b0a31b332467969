// A new head picture, as a desktop player uploads it against the loopback service: profile,
// "更改头像", "本地上传" (the desktop frames its built-in picture), "上    传". When the toast
// says "更改成功" the head really changed: the service keeps the picture as the account's head,
// the profile shows it, and the title task "修改一次头像" is done.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

TEST(HeadUploadDrive, AChangedHeadIsTheProfilesHeadAndDoneForItsTitleTask) {
  OnlineDrive drive(pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  ASSERT_EQ(service.iconOf(uid), "") << "a new guest has the default head";

  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  settle(client, 0.5);
  ASSERT_TRUE(tapNamed(client, "changeHead")) << texts(client);
  ASSERT_TRUE(within(client, 5, [&] { return client.findByType("CameraChoiceAlertLayer").has_value(); })) << texts(client);
  settle(client, 0.5);
  ASSERT_TRUE(tapNamed(client, "album")) << texts(client);
  ASSERT_TRUE(within(client, 5, [&] { return client.findByType("UploadHeadLayer").has_value(); })) << texts(client);
  settle(client, 0.5);
  const auto upload = client.tree().byText("上    传");
  ASSERT_TRUE(upload) << texts(client);
  ASSERT_TRUE(client.tapAt(upload->centreX(), upload->centreY()));
  ASSERT_TRUE(within(client, 10, [&] { return shows(client, "更改成功") || shows(client, "更改失败"); })) << texts(client);
  ASSERT_TRUE(shows(client, "更改成功")) << texts(client);

  // The service keeps the picture; the changed head gains its title, whose celebration is taken.
  ASSERT_FALSE(service.iconOf(uid).empty()) << "success was told, yet the account's head did not change";
  ASSERT_TRUE(within(client, 10, [&] { return shows(client, "我收下了"); })) << texts(client);
  settle(client, 1.0);
  ASSERT_TRUE(tapButton(client, "我收下了")) << texts(client);
  ASSERT_TRUE(within(client, 5, [&] { return !shows(client, "我收下了"); })) << texts(client);

  // The profile, asked again, shows the new head instead of the default one.
  std::optional<DriveNode> head;
  EXPECT_TRUE(within(client, 10, [&] {
    const DriveTree tree = client.tree();
    const auto profile = tree.byType("DetailedInfoAlertLayer");
    if (!profile) return false;
    for (const auto& n : tree.subtree(profile->id)) {
      if (n.image && n.image->find("icon_default_head") != std::string::npos) return false;
    }
    head = tree.byType("DetailedInfoHeadImage");
    return head.has_value();
  })) << "the profile still shows the default head\n" << texts(client);
  if (head) {
    // What it shows is the picture framed for the upload (the desktop's built-in one, blue),
    // not the pink default head of a female player.
    settle(client, 0.5);
    const auto path = client.folder() / "drive_uploaded_head.png";
    ASSERT_TRUE(client.screenshot(path));
    const auto shot = testing::PngImage::load(path);
    ASSERT_TRUE(shot);
    const SDL_Color c = shot->mean(head->centreX() - 40, head->centreY() - 40, 80, 80);
    EXPECT_GT(c.b, c.r + 40) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }

  // The title task of a changed head reads as done.
  ASSERT_TRUE(tapNamed(client, "profileClose")) << texts(client);
  ASSERT_TRUE(within(client, 5, [&] { return !client.findByType("DetailedInfoAlertLayer"); })) << texts(client);
  clearDialogs(client);
  ASSERT_TRUE(tapNamed(client, "titleOnClicked")) << texts(client);
  ASSERT_TRUE(within(client, 5, [&] { return client.findByType("TitleAlertLayer").has_value(); })) << texts(client);
  settle(client, 1.0);
  {
    const DriveTree tree = client.tree();
    const auto name = tree.byText("安全可靠");
    ASSERT_TRUE(name) << texts(client);
    const auto tab = tree.ancestorOfType(*name, "TitleTabCell");
    ASSERT_TRUE(tab) << texts(client);
    ASSERT_TRUE(client.tap(*tab));
  }
  settle(client, 1.0);
  EXPECT_TRUE(shows(client, "修改一次头像(已达成)")) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
