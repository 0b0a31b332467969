// Pictures the client downloads from the icon server, in the real client (`mahjong --headless
// --drive`) against the loopback game service (`mjtool fake-server` plays the same): the
// one-time gifts (特惠大礼包), the titles, the day's tasks and the diamonds-for-gold panels each show
// the service's picture of the row, not the stand-in of a picture still loading or never found.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/PeerWait.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::service;

// The picture shown by the network image inside each row of `rowType` (in drawing order).
std::vector<DriveNode> rowPictures(const DriveTree& tree, const std::string& rowType) {
  std::vector<DriveNode> out;
  for (const DriveNode& row : tree.allOfType(rowType)) {
    for (const DriveNode& n : tree.subtree(row.id)) {
      if (n.type == "Sprite" && n.image && tree.ancestorOfType(n, "NetImage")) {
        out.push_back(n);
        break;
      }
    }
  }
  return out;
}

bool downloaded(const DriveNode& picture) {
  return !picture.missing && picture.image && picture.image->find("icon_default") == std::string::npos;
}

// The pictures come from the client's own download thread, which fetches them from the icon
// server in real time, not on the client's clock: the client's seconds first, then the one
// real-time wait (untilPeer), short steps of the client's clock taking the arrived pictures in.
template <class Done>
bool untilPicturesArrive(DriverSession& client, Done done) {
  return client.until(done, 8) || testing::untilPeer(
                                      done, [&] { client.wait(0.05); }, std::chrono::seconds(30));
}

struct ListCase {
  const char* name;
  const char* opener;   // the home screen's button
  const char* dialog;   // the dialog it opens
  const char* tab;      // a tab to pick first, or nothing
  const char* rowType;  // the rows that each carry a picture
  std::size_t atLeast;  // rows on the screen
  // The look most of the picture has: at least `share` of a grid of points over it (the
  // stand-in box, beige paper with two dark words, has far less of it).
  bool (*looks)(SDL_Color);
  double share;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name << " (" << c.rowType << ")"; }

class ServerPicturesDrive : public ::testing::TestWithParam<ListCase> {};

TEST_P(ServerPicturesDrive, EveryRowShowsTheIconServersPicture) {
  const ListCase& c = GetParam();
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed(c.opener)) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByType(c.dialog).has_value(); }, 5)) << texts(client);
  if (c.tab) {
    ASSERT_TRUE(client.until([&] { return client.findByName(c.tab).has_value(); }, 5)) << texts(client);
    ASSERT_TRUE(client.tapNamed(c.tab));
  }
  // The rows come, then their pictures arrive from the icon server.
  std::vector<DriveNode> pictures;
  ASSERT_TRUE(untilPicturesArrive(client,
                                  [&] {
                                    pictures = rowPictures(client.tree(), c.rowType);
                                    return pictures.size() >= c.atLeast &&
                                           std::all_of(pictures.begin(), pictures.end(), downloaded);
                                  }))
      << pictures.size() << " rows; first: " << (pictures.empty() ? std::string("none") : pictures[0].describe());
  client.wait(0.5);
  const DriveTree tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.describe();
  pictures = rowPictures(tree, c.rowType);
  const std::string shotName = std::string(c.rowType) + ".png";
  ASSERT_TRUE(client.screenshot(client.folder() / shotName));
  auto image = PngImage::load(client.folder() / shotName);
  ASSERT_TRUE(image);
  // The first rows, those wholly in the list's window (top first for a column, left first for a row).
  std::sort(pictures.begin(), pictures.end(),
            [](const DriveNode& a, const DriveNode& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
  pictures.resize(std::min(pictures.size(), c.atLeast));
  for (const DriveNode& p : pictures) {
    int hits = 0;
    constexpr int kGrid = 12;
    for (int i = 0; i < kGrid; ++i) {
      for (int j = 0; j < kGrid; ++j) {
        if (c.looks(image->at(p.x + (i + 0.5f) * p.width / kGrid, p.y + (j + 0.5f) * p.height / kGrid))) ++hits;
      }
    }
    EXPECT_GE(hits, c.share * kGrid * kGrid) << p.describe();
  }
  client.quit();
}

bool coinGold(SDL_Color c) { return c.r > 190 && c.g > 120 && c.b < 110; }
// A medal, coloured or greyed (a title not complete yet is drawn grey): darker than paper.
bool darkerThanPaper(SDL_Color c) { return (c.r + c.g + c.b) / 3 < 170; }
// A task's frame and word band, far from the grey-beige of the stand-in box.
bool saturated(SDL_Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; }

INSTANTIATE_TEST_SUITE_P(
    Lists, ServerPicturesDrive,
    ::testing::Values(
        // The gifts' piles of coins.
        ListCase{"offers", "kActivityButton", "ActivityAlertLayer", "activityTab_1000001", "SpecialOfferGiftCell", 3,
                 coinGold, 0.12},
        // Each title's medal.
        ListCase{"titles", "titleOnClicked", "TitleAlertLayer", nullptr, "TitleTabCell", 3, darkerThanPaper, 0.35},
        // Each task's coloured frame and word band.
        ListCase{"tasks", "taskOnClicked", "TaskAlertLayer", nullptr, "TaskCell", 3, saturated, 0.3},
        // The diamonds-for-gold tab's two panels: the diamond and the gold it buys.
        ListCase{"exchange", "kActivityButton", "ActivityAlertLayer", "activityTab_1000014", "DiamondChangeInfoNode", 2,
                 saturated, 0.15}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The pay-type dialog draws each pay type's picture from the icon server: a full account's
// purchase in the shop that the payment refuses, then "换种方式", lists every pay type it may
// use, and none of them stays on the loading picture.
TEST(ServerPicturesPayTypes, ThePayTypeDialogShowsEveryPayTypesPicture) {
  setenv("MJ_DESKTOP_PAY", "cancel", 1);
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheGuides());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(setPasswordFromTheProfile(client, "abc123456"));  // a guest may not pay
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("storeOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(1.5);
  ASSERT_TRUE(client.tapText("3000金币")) << texts(client);
  ASSERT_TRUE(client.untilShows("立即购买", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("立即购买"));
  if (client.untilShows("实名认证", 3)) { ASSERT_TRUE(client.tapText("取  消")); }
  ASSERT_TRUE(client.untilShows("换种方式", 8)) << texts(client);
  ASSERT_TRUE(client.tapText("换种方式"));
  ASSERT_TRUE(client.untilShows("请选择支付方式", 5)) << texts(client);
  std::vector<DriveNode> pictures;
  std::size_t cells = 0;
  const bool drawn = untilPicturesArrive(client, [&] {
    const DriveTree tree = client.tree();
    cells = tree.allOfType("PayTypePickerCell").size();
    pictures = rowPictures(tree, "PayTypePickerCell");
    return cells >= 2 && pictures.size() == cells && std::all_of(pictures.begin(), pictures.end(), downloaded);
  });
  unsetenv("MJ_DESKTOP_PAY");
  ASSERT_TRUE(drawn) << cells << " pay types, " << pictures.size()
                     << " pictures; first: " << (pictures.empty() ? std::string("none") : pictures[0].describe());
  for (const DriveNode& p : pictures) EXPECT_FALSE(p.missing) << p.describe();
  client.quit();
}

}  // namespace
}  // namespace mj
