// A new head picture, as a desktop player uploads it against the loopback service: profile,
// "更改头像", "本地上传" (the desktop frames its built-in picture), "上    传". When the toast
// says "更改成功" the head really changed: the service keeps the picture as the account's head,
// the profile shows it, and the title task "修改一次头像" is done. The square frames a picture a
// player can tell apart from an empty head, and both files sent and the profile's head show
// exactly what the square showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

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

// A square of a picture as a grid of mean colours, inset from its edges (a frame, a rounded
// corner), so that two drawings of one picture at different sizes compare cell by cell.
constexpr int kGrid = 3;
constexpr float kInset = 0.12f;

std::vector<SDL_Color> gridOf(const testing::PngImage& image, float x, float y, float side) {
  std::vector<SDL_Color> cells;
  const float inner = side * (1.0f - 2.0f * kInset);
  const float cell = inner / kGrid;
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      cells.push_back(image.mean(x + side * kInset + col * cell, y + side * kInset + row * cell, cell, cell));
    }
  }
  return cells;
}

int channelGap(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The largest difference between two cells: a plain fill has none.
int contrastOf(const std::vector<SDL_Color>& cells) {
  int most = 0;
  for (const auto& a : cells) {
    for (const auto& b : cells) most = std::max(most, channelGap(a, b));
  }
  return most;
}

// Whether a drawing shows the same picture as `framed`, cell by cell (resampling and JPEG
// forgive a little).
void expectSameGrid(const std::vector<SDL_Color>& framed, const std::vector<SDL_Color>& shown, const char* what) {
  ASSERT_EQ(framed.size(), shown.size());
  for (std::size_t i = 0; i < framed.size(); ++i) {
    EXPECT_LE(channelGap(framed[i], shown[i]), 28)
        << what << ": cell " << i << " is " << int(shown[i].r) << "," << int(shown[i].g) << "," << int(shown[i].b)
        << " where the frame showed " << int(framed[i].r) << "," << int(framed[i].g) << "," << int(framed[i].b);
  }
}

TEST(HeadUploadDrive, AChangedHeadIsTheProfilesHeadAndDoneForItsTitleTask) {
  OnlineDrive drive(pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  ASSERT_EQ(service.iconOf(uid), "") << "a new guest has the default head";

  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  client.wait(0.5);
  ASSERT_TRUE(client.tapNamed("changeHead")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType("CameraChoiceAlertLayer").has_value(); }, 5))
      << texts(client);
  client.wait(0.5);
  ASSERT_TRUE(client.tapNamed("album")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType("UploadHeadLayer").has_value(); }, 5)) << texts(client);
  client.wait(0.5);

  // What the square shows before the upload: a picture a player can tell, not one plain fill.
  std::vector<SDL_Color> framed;
  {
    const auto layer = client.findByType("UploadHeadLayer");
    ASSERT_TRUE(layer);
    const auto path = client.folder() / "drive_framing.png";
    ASSERT_TRUE(client.screenshot(path));
    const auto shot = testing::PngImage::load(path);
    ASSERT_TRUE(shot);
    constexpr float kSide = 484.0f;
    framed = gridOf(*shot, layer->centreX() - kSide / 2, layer->centreY() - kSide / 2, kSide);
    EXPECT_GT(contrastOf(framed), 60)
        << "the square shows one plain colour: the upload could not be told from an empty head";
  }

  const auto upload = client.tree().byText("上    传");
  ASSERT_TRUE(upload) << texts(client);
  ASSERT_TRUE(client.tapAt(upload->centreX(), upload->centreY()));
  ASSERT_TRUE(client.until([&] { return client.shows("更改成功") || client.shows("更改失败"); }, 10)) << texts(client);
  ASSERT_TRUE(client.shows("更改成功")) << texts(client);

  // Both files sent hold exactly the square, opaque, at their own sizes.
  for (const auto& [file, size] : {std::pair{"head_big.jpg", 334}, std::pair{"head_small.jpg", 170}}) {
    const auto picture = testing::PngImage::load(client.writableFolder() / file);
    ASSERT_TRUE(picture) << file << " was not written";
    EXPECT_EQ(picture->width(), size) << file;
    EXPECT_EQ(picture->height(), size) << file;
    // Measured in the image's own units: its width is 1138 of them.
    const auto cells = gridOf(*picture, 0, 0, 1138.0f);
    expectSameGrid(framed, cells, file);
    for (const auto& c : cells) EXPECT_EQ(c.a, 255) << file << " is partly transparent";
  }

  // The service keeps the picture; the changed head gains its title, whose celebration is taken.
  ASSERT_FALSE(service.iconOf(uid).empty()) << "success was told, yet the account's head did not change";
  ASSERT_TRUE(client.until([&] { return client.shows("我收下了"); }, 10)) << texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("我收下了")) << texts(client);
  ASSERT_TRUE(client.until([&] { return !client.shows("我收下了"); }, 5)) << texts(client);

  // The profile, asked again, shows the new head instead of the default one.
  std::optional<DriveNode> head;
  EXPECT_TRUE(client.until(
      [&] {
        const DriveTree tree = client.tree();
        const auto profile = tree.byType("DetailedInfoAlertLayer");
        if (!profile) return false;
        for (const auto& n : tree.subtree(profile->id)) {
          if (n.image && n.image->find("icon_default_head") != std::string::npos) return false;
        }
        head = tree.byType("DetailedInfoHeadImage");
        return head.has_value();
      },
      10))
      << "the profile still shows the default head\n"
      << texts(client);
  if (head) {
    // What it shows is the picture framed for the upload, not the default head of a female player.
    client.wait(0.5);
    const auto path = client.folder() / "drive_uploaded_head.png";
    ASSERT_TRUE(client.screenshot(path));
    const auto shot = testing::PngImage::load(path);
    ASSERT_TRUE(shot);
    const float side = std::min(head->width, head->height);
    expectSameGrid(framed, gridOf(*shot, head->centreX() - side / 2, head->centreY() - side / 2, side),
                   "the profile's head");
  }

  // The title task of a changed head reads as done.
  ASSERT_TRUE(client.tapNamed("profileClose")) << texts(client);
  ASSERT_TRUE(client.until([&] { return !client.findByType("DetailedInfoAlertLayer"); }, 5)) << texts(client);
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("titleOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType("TitleAlertLayer").has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  {
    const DriveTree tree = client.tree();
    const auto name = tree.byText("安全可靠");
    ASSERT_TRUE(name) << texts(client);
    const auto tab = tree.ancestorOfType(*name, "TitleTabCell");
    ASSERT_TRUE(tab) << texts(client);
    ASSERT_TRUE(client.tap(*tab));
  }
  client.wait(1.0);
  EXPECT_TRUE(client.shows("修改一次头像(已达成)")) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
