// The lucky red packet's reveal on the scene framework with its real sheet: the amount text, the
// timelines from the packet coming up to the close or the fly into the balance, the close tip's
// countdown, the sounds, the taps before and after the reveal, the back key, and a screenshot.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../dialogs/DialogsTestSupport.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

using Dialog = ShouQiHongBaoAnimAlertLayer;

class HongBaoOpenDialogTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerRewardDialogs();
  }
  std::shared_ptr<Dialog> open(ControllerBase& c, const Value& data) {
    auto d = std::dynamic_pointer_cast<Dialog>(c.getAlertRootLayer()->showRegisteredView(Dialog::kViewPath, data));
    frames(1);
    return d;
  }
  static int seconds(double s) { return static_cast<int>(s * 60.0 + 0.5); }
  bool gone(const Dialog& d) const { return d.getHiding() || !d.getParent(); }
  std::size_t flySounds() const {
    return static_cast<std::size_t>(std::count(sounds_.begin(), sounds_.end(), std::string("sound/goods_fly.mp3")));
  }
};

TEST_F(HongBaoOpenDialogTest, TheAmountIsTheClaimInYuanHalvedOnADoubleDay) {
  struct Case {
    std::int64_t money;
    bool isDouble;
    const char* text;
  };
  for (const Case& k : {Case{88, false, "0.88元"}, Case{176, true, "0.88元"}, Case{179, true, "0.90元"},
                        Case{1000, false, "10.00元"}, Case{0, false, "0.00元"}}) {
    EXPECT_EQ(Dialog::amountText(k.money, k.isDouble), k.text) << k.money << (k.isDouble ? " double" : "");
  }
  // A record without money shows nothing won.
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getAmountText(), "0.00元");
  EXPECT_EQ(d->getLayoutName(), "hongbao_open");
  EXPECT_EQ(open(*c, Value::map({{"money", 176}, {"isDouble", true}}))->getLayoutName(), "hongbao_open_double");
}

TEST_F(HongBaoOpenDialogTest, ThePacketRevealsItsAmountTurnsOnOutsideTapsAndClosesWhenTheOpenEnds) {
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map({{"money", 88}}));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getTimeline(), "animation0");
  EXPECT_FALSE(d->isRevealed());
  EXPECT_FALSE(d->getEnableBackKeyToClose());
  // Frames are counted from the reveal on.
  int since = 0;
  const auto until = [&](double s) {
    frames(seconds(s) - since);
    since = seconds(s);
  };
  frames(seconds(Dialog::kShowSeconds) + 1);
  ASSERT_TRUE(d->isRevealed());
  EXPECT_EQ(d->getTimeline(), "animation3");
  EXPECT_EQ(d->getResultLabel()->getString(), "0.88元");
  EXPECT_TRUE(d->getOpenedFace()->isVisible());
  EXPECT_FALSE(d->getTapFace()->isVisible());
  const float angle = d->getRing()->getRotation();
  until(0.5);
  EXPECT_GT(d->getRing()->getRotation(), angle + 8.0f) << "the ring turns 2 degrees every 0.1 s";
  EXPECT_EQ(flySounds(), 0u);
  until(0.85);
  EXPECT_EQ(flySounds(), 1u) << "the first sound at 0.8 s";
  EXPECT_FALSE(d->getEnableOutside());
  EXPECT_EQ(d->getCloseTip(), nullptr);
  pressBack();
  frames(2);
  since += 2;
  EXPECT_FALSE(gone(*d)) << "the back key never closes it";

  until(Dialog::kOutsideOnAt + 0.05);
  EXPECT_TRUE(d->getEnableOutside());
  EXPECT_EQ(flySounds(), 2u);
  ASSERT_NE(d->getCloseTipLabel(), nullptr);
  EXPECT_EQ(d->getCloseTipLabel()->getString(), "点击任意区域关闭 3秒");
  until(Dialog::kOutsideOnAt + 1.05);
  ASSERT_NE(d->getCloseTipLabel(), nullptr);
  EXPECT_EQ(d->getCloseTipLabel()->getString(), "点击任意区域关闭 2秒");
  until(Dialog::kOutsideOnAt + 2.05);
  ASSERT_NE(d->getCloseTipLabel(), nullptr);
  EXPECT_EQ(d->getCloseTipLabel()->getString(), "点击任意区域关闭 1秒");
  until(Dialog::kOutsideOnAt + 3.05);
  EXPECT_EQ(d->getCloseTip(), nullptr) << "the tip goes after 3 s";
  EXPECT_FALSE(gone(*d)) << "the dialog stays until the open ends";
  // Without a fly point the end of the open timeline closes it.
  until(Dialog::kOpenSeconds + 0.05);
  EXPECT_TRUE(gone(*d));
}

TEST_F(HongBaoOpenDialogTest, ATapOnceOutsideTapsAreOnClosesOrFliesIntoTheBalance) {
  auto c = enter("ProbeScene");
  struct Case {
    const char* name;
    bool fly;
  };
  for (const Case& k : {Case{"no fly point", false}, Case{"fly point", true}}) {
    SCOPED_TRACE(k.name);
    int landed = 0;
    Value data = Value::map({{"money", 500}});
    if (k.fly) data.set("flyPos", Value::map({{"x", 100}, {"y", 560}}));
    auto d = Dialog::create(data, [&landed] { ++landed; });
    c->getAlertRootLayer()->pushAlertLayer(d);
    d->show(false);
    frames(seconds(Dialog::kShowSeconds + Dialog::kOutsideOnAt) + 4);
    ASSERT_TRUE(d->getEnableOutside());
    ASSERT_NE(d->getCloseTip(), nullptr);
    tap({1100.0f, 320.0f});
    frames(1);
    EXPECT_EQ(d->getCloseTip(), nullptr);
    EXPECT_FALSE(d->getEnableOutside());
    if (!k.fly) {
      EXPECT_TRUE(gone(*d));
      EXPECT_EQ(landed, 0);
    } else {
      EXPECT_EQ(d->getTimeline(), "animation4");
      EXPECT_FALSE(gone(*d));
      EXPECT_EQ(d->getBlockLayer()->getColorLayer()->getOpacity(), 0) << "the dimmer clears for the fly";
      frames(seconds(0.2 + 0.1 + 0.1) + 3);
      EXPECT_EQ(landed, 1);
      ASSERT_NE(d->getWhirl(), nullptr);
      EXPECT_NEAR(d->getWhirl()->getPositionX(), 112.0f, 0.5f);
      EXPECT_NEAR(d->getWhirl()->getPositionY(), 585.0f, 0.5f);
      EXPECT_LT(d->getAnimRoot()->getScale(), 0.2f);
      EXPECT_FALSE(gone(*d));
      frames(seconds(0.4) + 2);
      EXPECT_TRUE(gone(*d));
      EXPECT_EQ(landed, 1);
    }
    frames(20);
  }
}

TEST_F(HongBaoOpenDialogTest, ATapBeforeTheRevealHurriesThePacketOpenAndLaterTapsWaitForTheTip) {
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map({{"money", 88}}));
  // A touch on the packet: it trembles open and reveals after one tremble.
  press(centreOf(*d->getTapFace()));
  release(centreOf(*d->getTapFace()));
  frames(1);
  EXPECT_EQ(d->getTimeline(), "animation2");
  EXPECT_FALSE(d->isRevealed());
  frames(seconds(0.3) + 2);
  EXPECT_TRUE(d->isRevealed());
  EXPECT_EQ(d->getTimeline(), "animation3");
  EXPECT_EQ(d->getResultLabel()->getString(), "0.88元");
  // Before outside taps are on, a tap on the dimmer changes nothing.
  tap({1100.0f, 320.0f});
  frames(5);
  EXPECT_FALSE(gone(*d));
  EXPECT_EQ(d->getTimeline(), "animation3");

  // A tap on the dimmer before the reveal hurries it too.
  c->getAlertRootLayer()->popAllAlertLayer(false);
  frames(5);
  d = open(*c, Value::map({{"money", 42}}));
  frames(seconds(AlertLayerBase::kShowSeconds) + 1);
  tap({1100.0f, 320.0f});
  frames(seconds(0.3) + 2);
  EXPECT_TRUE(d->isRevealed());
  EXPECT_EQ(d->getResultLabel()->getString(), "0.42元");
  EXPECT_FALSE(gone(*d));
}

TEST_F(HongBaoOpenDialogTest, TheScreenShowsTheOpenedPacketWithItsAmount) {
  auto c = enter("ProbeScene");
  auto d = open(*c, Value::map({{"money", 176}, {"isDouble", true}}));
  frames(seconds(Dialog::kShowSeconds) + 20);
  ASSERT_TRUE(d->isRevealed());
  auto shot = screenshot("hongbao_open_revealed");
  ASSERT_TRUE(shot->ok());
  const eng::Rect face = worldBox(*d->getOpenedFace());
  // The red packet below its light top band, and the amount's light letters on the red.
  EXPECT_TRUE(near(shot->at(face.getMidX() - 120.0f, face.getMinY() + 40.0f), {229, 57, 53, 255}, 30));
  EXPECT_TRUE(near(shot->at(face.getMidX(), face.getMaxY() - 40.0f), {255, 243, 224, 255}, 30));
  EXPECT_GT(shot->colours(worldBox(*d->getResultLabel())), 3);
  // The screen around the packet is dimmed.
  EXPECT_LT(shot->at(40.0f, 40.0f).r, 80);
}

}  // namespace
}  // namespace mj::dialogtest
