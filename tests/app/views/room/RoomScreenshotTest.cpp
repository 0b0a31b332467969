// Screenshots of the room screens, checked by pixels at known places: the room list with a hall's
// room sheet, the variant list and the room picker, and the matchmaking search. With
// MJ_SCREENSHOT_DIR set the pictures are kept there to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RoomScreensTestSupport.h"
#include "app/controllers/room/ChooseMjModeController.h"
#include "app/controllers/room/RoomController.h"
#include "app/controllers/room/SearchController.h"
#include "app/uikit/RZButton.h"
#include "app/views/choosemjmode/ChooseMjModeRootLayer.h"
#include "app/views/choosemjmode/RoomPickerNode.h"
#include "app/views/room/RoomHallMenuNode.h"
#include "app/views/room/RoomRootLayer.h"
#include "app/views/room/RoomSmallPickerLayer.h"
#include "app/views/search/SearchRootLayer.h"

namespace mj::roomtest {
namespace {

bool near(eng::Color4B c, eng::Color4B want, int tolerance = 24) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

std::string describe(eng::Color4B c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class RoomScreenshotTest : public RoomScreensTest {
 protected:
  void SetUp() override {
    RoomScreensTest::SetUp();
    useRealArt();
    addPVRSpriteFrames("texture/public.plist");
    setValue(kTutorialIds, Value::map({{"singlereward", true}}));
    RoomRootLayer::remembered() = {};
    isLogin_ = true;
    giveProfile(8000);
  }
  void shoot(const std::string& name) {
    headless().renderFrame();
    const char* dir = std::getenv("MJ_SCREENSHOT_DIR");
    const std::filesystem::path path =
        (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / ("mj-rooms-" + name + ".png");
    ASSERT_TRUE(headless().saveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    if (!dir) std::filesystem::remove(path);
  }
  eng::Color4B pixel(const eng::Node& node, float x, float y) {
    return headless().readDesignPixel(node.convertToWorldSpace({x, y}));
  }
};

TEST_F(RoomScreenshotTest, TheRoomListDrawsItsCardsAndTheSheetOfAHall) {
  auto c = enter<RoomController>(
      "RoomScene", Value::map({{"isSingle", true}, {"hallIdList", Value::list({103, 106, 102, 101, 105})}}));
  frames(10);
  shoot("room-list");
  // The background between the cards' bottom and the screen's bottom.
  EXPECT_TRUE(near(headless().readDesignPixel({10, 20}), {0x2E, 0x5E, 0x4E}))
      << describe(headless().readDesignPixel({10, 20}));
  // The first card (血流成河, dark red) at its middle.
  auto card =
      std::dynamic_pointer_cast<RoomHallCell>(c->getRoomRootLayer()->getHallMenuNode()->getTableView()->getCell(1));
  ASSERT_NE(card, nullptr);
  const auto cardPixel = pixel(*card->getHallImage(), 20, 200);
  EXPECT_TRUE(near(cardPixel, {0x9B, 0x23, 0x35})) << describe(cardPixel);

  c->getRoomRootLayer()->showSmallPickerLayer(halls().getHallWithId(103));
  screenProbe().wait(0.5);
  shoot("room-sheet");
  std::shared_ptr<RoomSmallPickerLayer> sheet;
  for (const auto& a : c->getAlertRootLayer()->getAlertArr())
    if (auto s = std::dynamic_pointer_cast<RoomSmallPickerLayer>(a)) sheet = s;
  ASSERT_NE(sheet, nullptr);
  // A room cell's brown frame, the quick-start button's yellow, the dimmed screen above the sheet.
  const auto cellPixel = pixel(*sheet->getRoomButtons()[0], 10, 65);
  EXPECT_TRUE(near(cellPixel, {0x8C, 0x5A, 0x2B})) << describe(cellPixel);
  const auto quick = pixel(*sheet->getQuickBtn(), 30, 51);
  EXPECT_TRUE(near(quick, {0xF5, 0xB8, 0x2E})) << describe(quick);
  const auto dimmed = headless().readDesignPixel({10, 600});
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0x2E + 0x5E + 0x4E) << describe(dimmed);
}

TEST_F(RoomScreenshotTest, TheVariantScreenDrawsTheRoomPicker) {
  auto c = enter<ChooseMjModeController>("ChooseMjModeScene", Value::map({{"isRoomPick", true}, {"hallId", 203}}));
  frames(10);
  shoot("room-picker");
  const auto& picker = c->getChooseRootLayer()->getRoomByMjMode();
  ASSERT_NE(picker, nullptr);
  // The sky, the cream frame, the first room cell's level colour and the quick-start yellow.
  EXPECT_TRUE(near(headless().readDesignPixel({20, 40}), {0x6F, 0xA8, 0xDC}))
      << describe(headless().readDesignPixel({20, 40}));
  const auto frame = pixel(*picker->getFrame(), 800, 20);
  EXPECT_TRUE(near(frame, {0xF3, 0xE3, 0xC3})) << describe(frame);
  const auto cell = pixel(*picker->getCellButtons()[0], 10, 100);
  EXPECT_TRUE(near(cell, {0x6F, 0xA8, 0xDC})) << describe(cell);
  const auto quick = pixel(*picker->getQuickStartBtn(), 30, 51);
  EXPECT_TRUE(near(quick, {0xF5, 0xB8, 0x2E})) << describe(quick);
}

TEST_F(RoomScreenshotTest, TheSearchScreenDrawsTheTitleHeadsAndTheVersusEmblem) {
  gMgr().getGameOnlineManager().enterRoomWithData(cloneRoom(*rooms().getRoomWithRoomId(20302)), false);
  auto c = enter<SearchController>("SearchScene");
  frames(30);
  shoot("search");
  auto layer = std::dynamic_pointer_cast<SearchRootLayer>(c->getSceneRootLayer());
  ASSERT_NE(layer, nullptr);
  // The dark blue night behind, the room's name plate, the own head's frame.
  const auto own = layer->getHeads()[SearchRootLayer::kBottomIndex];
  const auto framePixel = pixel(*own, 45 + 2 - 46, 45 - 8);
  EXPECT_TRUE(near(framePixel, {0xF2, 0xC4, 0x6D}, 40)) << describe(framePixel);
  layer->searchOver();
  screenProbe().wait(0.3);
  shoot("search-versus");
  const auto versus = pixel(*layer->getVersusEmblem(), 20, 80);
  EXPECT_TRUE(near(versus, {0xD9, 0x34, 0x2B})) << describe(versus);
}

}  // namespace
}  // namespace mj::roomtest
