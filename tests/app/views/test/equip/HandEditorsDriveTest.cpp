// The hand-skin table editors in the real client (`mahjong --headless --drive --debug-entry`),
// opened as an animator opens them: the "调试" button, "牌桌预览", "手型编辑" and the editor's row.
// Each draws its pictures over the table cloth, and an edit typed into a box and saved lands in
// the table file of the writable folder, in the text form the seats read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::debugdrive;

constexpr const char* kEdited = "equip_edit/configs/equip/hand_default/mode_1/bottom/";

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
bool cloth(SDL_Color c) { return c.b > c.r + 60 && c.b > c.g + 25 && c.r < 60; }

// The pairs of the editor's buttons (named by their titles) whose boxes overlap.
std::vector<std::string> overlappingButtons(const DriveTree& tree, const std::vector<std::string>& titles) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    for (std::size_t j = i + 1; j < titles.size(); ++j) {
      const auto a = newestNamed(tree, titles[i]);
      const auto b = newestNamed(tree, titles[j]);
      if (!a || !b) {
        found.push_back("missing " + (a ? titles[j] : titles[i]));
        continue;
      }
      if (a->x < b->x + b->width && b->x < a->x + a->width && a->y < b->y + b->height && b->y < a->y + a->height)
        found.push_back(titles[i] + " / " + titles[j]);
    }
  }
  return found;
}

TEST(HandEditorsDrive, TheHandEditorDrawsTheHandOverTheClothAndSavesATypedPlace) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "手型编辑", "手型表"})) << client.stderrText();
  client.wait(0.5);
  DriveTree tree = client.tree();
  const auto title = newestNamed(tree, "testTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text.value_or(""), "手型表");
  const auto label = newestNamed(tree, "frameLabel");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text.value_or(""), "h_default_bottom_1_01.png");
  const auto hand = newestNamed(tree, "handImage");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->image.value_or(""), "h_default_bottom_1_01.png");
  EXPECT_EQ(overlappingButtons(tree, {"保存配置", "上只手", "下只手", "播放动画", "上一帧", "下一帧"}),
            std::vector<std::string>{});
  // A new table stands at once in the writable folder: every frame at the origin.
  const auto file = client.writableFolder() / (std::string(kEdited) + "hand/frame_config.lua");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(readText(file).find("\t\t\tposX = 0.00,"), std::string::npos);

  ASSERT_TRUE(client.screenshot(client.folder() / "hand_editor.png"));
  auto shot = PngImage::load(client.folder() / "hand_editor.png");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(cloth(shot->mean(280, 520, 60, 40))) << "the table cloth shows between the controls";
  ASSERT_GT(hand->width, 40.0f);
  EXPECT_FALSE(cloth(shot->mean(hand->x + hand->width / 2 - 10, hand->y + hand->height / 2 - 10, 20, 20)))
      << "the hand is drawn at the preview point";

  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "box1", "input"), "-40"));
  tree = client.tree();
  const auto moved = newestNamed(tree, "handImage");
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->x, hand->x - 40.0f, 1.5f) << "the typed place moves the hand";
  EXPECT_EQ(namedIn(tree, "box1", "input")->text.value_or(""), "-40.00");
  ASSERT_TRUE(client.tapTextOnceShown("保存配置", 3));
  client.wait(kTapLands);
  const std::string saved = readText(file);
  EXPECT_NE(saved.find("\t\t\tposX = -40.00,"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\tdelay = 0.12,"), std::string::npos) << saved;
  // The table's last line is "return root", with no line feed after it.
  ASSERT_GE(saved.size(), 12u);
  EXPECT_EQ(saved.substr(saved.size() - 12), "\nreturn root");
  // A place a little left of the origin is written as two decimals write it, its sign kept.
  ASSERT_TRUE(typeInto(client, namedIn(client.tree(), "box1", "input"), "-0.004"));
  const auto nearOriginBox = namedIn(client.tree(), "box1", "input");
  ASSERT_TRUE(nearOriginBox);
  EXPECT_EQ(nearOriginBox->text.value_or(""), "-0.00");
  ASSERT_TRUE(client.tapTextOnceShown("保存配置", 3));
  client.wait(kTapLands);
  const std::string nearOrigin = readText(file);
  EXPECT_NE(nearOrigin.find("\t\t\tposX = -0.00,"), std::string::npos) << nearOrigin;
  ASSERT_EQ(client.quit(), 0);
}

TEST(HandEditorsDrive, TheCardAndAdornmentEditorsDrawTheirPicturesOverTheHand) {
  if (kIsRelease) GTEST_SKIP() << "the debug panels are a debug build's";
  DriverSession client(debugArgs());
  ASSERT_TRUE(reachHome(client)) << client.stderrText();
  ASSERT_TRUE(openFromMenu(client, {"牌桌预览", "手型编辑", "手牌表"})) << client.stderrText();
  client.wait(0.5);
  DriveTree tree = client.tree();
  EXPECT_EQ(newestNamed(tree, "testTitle")->text.value_or(""), "手牌表");
  EXPECT_EQ(
      overlappingButtons(tree, {"保存配置", "上只手", "下只手", "播放动画", "起手帧", "落地帧", "上一帧", "下一帧"}),
      std::vector<std::string>{});
  const auto card = newestNamed(tree, "carriedCard");
  ASSERT_TRUE(card);
  ASSERT_TRUE(client.screenshot(client.folder() / "card_editor.png"));
  auto shot = PngImage::load(client.folder() / "card_editor.png");
  ASSERT_TRUE(shot);
  ASSERT_GT(card->width, 20.0f);
  EXPECT_FALSE(cloth(shot->mean(card->x + 4, card->y + 4, card->width - 8, card->height - 8))) << "the tile is drawn";
  for (int i : {1, 11, 28}) {
    const auto sample = newestNamed(tree, "sample" + std::to_string(i));
    ASSERT_TRUE(sample) << i;
    EXPECT_FALSE(cloth(shot->mean(sample->x + sample->width / 2 - 3, sample->y + sample->height / 2 - 3, 6, 6)))
        << "sample " << i;
  }
  // The side seat's standing look from the samples, then the release frame: saved at once.
  ASSERT_TRUE(client.tap(*newestNamed(tree, "sample25")));
  client.wait(0.3);
  ASSERT_TRUE(client.tapTextOnceShown("起手帧", 3));
  client.wait(kTapLands);
  const std::string saved = readText(client.writableFolder() / (std::string(kEdited) + "card/frame_config.lua"));
  EXPECT_NE(saved.find("\t\t\tstate = 49,"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\tendIdx = 1,"), std::string::npos) << saved;
  ASSERT_TRUE(client.tapTextOnceShown("关闭", 3));
  client.wait(kTapLands);

  ASSERT_TRUE(client.tapTextOnceShown("饰品表", 3));
  client.wait(kTapLands);
  client.wait(0.5);
  tree = client.tree();
  EXPECT_EQ(newestNamed(tree, "testTitle")->text.value_or(""), "饰品表");
  EXPECT_EQ(overlappingButtons(tree, {"保存配置", "上个装饰", "下个装饰", "上只手", "下只手"}),
            std::vector<std::string>{});
  const auto adorn = newestNamed(tree, "adornImage");
  ASSERT_TRUE(adorn);
  EXPECT_EQ(adorn->image.value_or(""), "jz_huangbs_default_bottom_1_01.png");
  ASSERT_TRUE(client.screenshot(client.folder() / "adorn_editor.png"));
  shot = PngImage::load(client.folder() / "adorn_editor.png");
  ASSERT_TRUE(shot);
  ASSERT_GT(adorn->width, 4.0f);
  EXPECT_FALSE(cloth(shot->mean(adorn->x + adorn->width / 2 - 2, adorn->y + adorn->height / 2 - 2, 4, 4)))
      << "the ring is drawn";
  ASSERT_TRUE(
      std::filesystem::exists(client.writableFolder() / (std::string(kEdited) + "jz_huangbs/frame_config.lua")));
  ASSERT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj
