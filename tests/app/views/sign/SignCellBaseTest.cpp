// The day cell of the red-packet sign-in calendar on the scene framework with its generated
// pictures: the day record's backdrop and VIP readings, the looks of the signed, expired and
// today states, the glow and sparks kept between fills, the reward buttons and their listener,
// a long name shrunk to fit, and the stamp animation of a signing.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/models/hongbao/HongBaoData.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/DialogParts.h"
#include "app/views/sign/SignCellBase.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"

namespace mj::dialogtest {
namespace {

// Each test builds a day record with day(), puts a cell into a live scene with place(), fills it
// through resetData() and then reads the cell's nodes back. The three flags of resetData() are
// signed, expired and today, in that order, and they decide the backdrop, stamp, glow and sparks
// together. The cell holds state between fills, so some tests take a fresh cell per case while
// others refill one cell on purpose. The last test leaves the getters aside and checks the drawn
// pixels. Expected positions derive from the size below: its middle is (75, 95).
constexpr eng::Size kCell{150, 190};

// The day number is 1 for every record, so a name such as "第2天" is only the text shown. A default
// Value() stands for a column the row doesn't have, which is a different input from an empty
// string or false.
HongBaoData day(std::string name, Value items, Value bgName = Value(), Value vipDouble = Value(), bool red = false) {
  HongBaoData d;
  d.day = 1;
  d.name = std::move(name);
  d.items = std::move(items);
  d.bgName = std::move(bgName);
  d.isVipDouble = std::move(vipDouble);
  d.hasRed = Value(red);
  return d;
}

Value gold(std::int64_t count) { return Value::list({Value::map({{"id", 101}, {"count", count}})}); }

// A node without a frame gives "", so a comparison fails with a readable message instead of
// dereferencing null. Frame names carry no leading "#", while getBgName() keeps the one from the
// record.
std::string frameOf(const eng::Scale9Sprite& s) { return s.getSpriteFrame() ? s.getSpriteFrame()->getName() : ""; }
std::string frameOf(const eng::Sprite& s) { return s.getSpriteFrame() ? s.getSpriteFrame()->getName() : ""; }

TEST(HongBaoDayRecord, BackdropAndVipDoubleReadTheRow) {
  struct Case {
    Value bgName, vipDouble;
    std::optional<std::string> bg;
    bool vip;
  };
  // A backdrop counts only when it is a non-empty string: null, "" and the number 7 all read as
  // none. The VIP flag is looser, since the number 1 reads as true just like a real true.
  const Case cases[] = {
      {Value(), Value(), std::nullopt, false},
      {Value(""), Value(false), std::nullopt, false},
      {Value("#alert_bg_sign_03.png"), Value(true), "#alert_bg_sign_03.png", true},
      {Value(7), Value(1), std::nullopt, true},
  };
  for (const Case& k : cases) {
    const HongBaoData d = day("第1天", gold(1), k.bgName, k.vipDouble);
    EXPECT_EQ(d.getBgName(), k.bg) << k.bgName.toJson();
    EXPECT_EQ(d.getIsVipDouble(), k.vip) << k.vipDouble.toJson();
  }
  EXPECT_EQ(HongBaoData{}.getName(), "");
}

class SignCellBaseTest : public DialogsTest {
 protected:
  // The scene is entered on the first call and reused after that, so several cells can share it.
  // They all land on the same point, which is why callers remove a cell or move it before relying
  // on taps or pixels.
  std::shared_ptr<SignCellBase> place(int itemCount = 1) {
    if (!c_) c_ = enter("ProbeScene");
    auto cell = SignCellBase::create(kCell, itemCount);
    cell->setPosition(300, 320);
    c_->getSceneRootLayer()->addChild(cell, 500);
    return cell;
  }
  std::shared_ptr<ControllerBase> c_;
};

TEST_F(SignCellBaseTest, TheStatesOfADay) {
  struct Case {
    const char* what;
    bool isSigned, expired, today;
    const char* bg;
    const char* stamp;  // nullptr: no stamp
    bool greyVip, glow, sparks;
  };
  // The rows differ where the flags interact. Today's unsigned cell shows picture 02 although the
  // record names 03; once signed it returns to 03 and loses its sparks but keeps its glow. An
  // expired day is stamped without its VIP badge turning grey.
  const Case cases[] = {
      {"a day to come", false, false, false, "alert_bg_sign_03.png", nullptr, false, false, false},
      {"today, not signed", false, false, true, "alert_bg_sign_02.png", nullptr, false, true, true},
      {"today, signed", true, false, true, "alert_bg_sign_03.png", "public_icon_status_1_ylq.png", true, true, false},
      {"signed", true, false, false, "alert_bg_sign_03.png", "public_icon_status_1_ylq.png", true, false, false},
      {"expired", false, true, false, "alert_bg_sign_03.png", "public_icon_status_1_ygq.png", false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new cell per row matters: glow and sparks stay in a cell once made, so on a reused one the
    // checks for zero glows and a null emitter would fail after the first today row.
    auto cell = place();
    cell->resetData(day("第2天", gold(1000), Value("#alert_bg_sign_03.png"), Value(true)), k.isSigned, k.expired,
                    k.today);
    EXPECT_EQ(frameOf(*cell->getBgNode()), k.bg);
    EXPECT_EQ(cell->getBgNode()->getContentSize(), kCell);
    // The name kept is the record's own, even while today's picture is the one drawn.
    EXPECT_EQ(cell->getBgName(), "#alert_bg_sign_03.png");
    EXPECT_TRUE(cell->getVipNode()->isVisible());
    EXPECT_EQ(cell->getVipNode()->getColor(),
              k.greyVip ? (eng::Color3B{200, 200, 200}) : (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(cell->getSignNode()->isVisible(), k.stamp != nullptr);
    EXPECT_EQ(cell->getSignMark()->isVisible(), k.stamp != nullptr);
    if (k.stamp) { EXPECT_EQ(frameOf(*cell->getSignNode()), k.stamp); }
    EXPECT_EQ(cell->getGrowNode().size(), k.glow ? 1u : 0u);
    for (const auto& glow : cell->getGrowNode()) {
      EXPECT_EQ(glow->getParent(), cell->getClippingNode().get());
      // 204 is 80% of the full 255.
      EXPECT_EQ(glow->getOpacity(), 204);
    }
    EXPECT_EQ(cell->getEmitterNode() != nullptr, k.sparks);
    if (k.sparks) {
      EXPECT_EQ(cell->getEmitterNode()->getParent(), cell->getClippingNode().get());
      // The sparks start centred across the cell and 68 below its middle, at (75, 27).
      EXPECT_EQ(cell->getEmitterNode()->getPosition(), (eng::Vec2{75, 95 - 68}));
    }
    cell->removeFromParent();
  }
}

TEST_F(SignCellBaseTest, ADayWithoutItsOwnBackdropUsesTheDefaultAndNoVipBadge) {
  auto cell = place();
  cell->resetData(day("第1天", gold(500)), false, false, false);
  EXPECT_EQ(frameOf(*cell->getBgNode()), "alert_bg_sign_01.png");
  EXPECT_EQ(cell->getBgName(), "#alert_bg_sign_01.png");
  EXPECT_FALSE(cell->getVipNode()->isVisible());
  // An expired day keeps its VIP badge's colour.
  cell->resetData(day("第1天", gold(500), Value(), Value(true)), false, true, false);
  EXPECT_TRUE(cell->getVipNode()->isVisible());
  EXPECT_EQ(cell->getVipNode()->getColor(), (eng::Color3B{255, 255, 255}));
}

TEST_F(SignCellBaseTest, GlowAndSparksAreMadeOnceAndFollowTheFlags) {
  auto cell = place(2);
  // Two rewards in a cell made for two, so one glow is expected behind each.
  const HongBaoData d =
      day("第3天", Value::list({Value::map({{"id", 101}, {"count", 1500}}), Value::map({{"id", 301}, {"count", 1}})}));
  cell->resetData(d, false, false, true);
  ASSERT_EQ(cell->getGrowNode().size(), 2u);
  const auto glow = cell->getGrowNode()[0];
  const auto sparks = cell->getEmitterNode();
  ASSERT_NE(sparks, nullptr);
  EXPECT_FLOAT_EQ(sparks->getConfig().maxParticles, 50);
  // The spread is 75 to either side of the centre, which covers the cell's full width of 150.
  EXPECT_FLOAT_EQ(sparks->getConfig().positionVar.x, kCell.width / 2.0f);
  EXPECT_TRUE(sparks->getConfig().additive);
  // The glow turns backwards, 20 degrees a second.
  const float turned = glow->getRotation();
  frames(60);
  EXPECT_NEAR(glow->getRotation() - turned, -20.0f, 1.0f);
  // Another fill: the same nodes, hidden or shown.
  cell->resetData(d, false, false, false);
  // Comparing the pointers shows that the node was hidden and kept, not replaced by a new one.
  EXPECT_EQ(cell->getGrowNode()[0], glow);
  EXPECT_FALSE(glow->isVisible());
  EXPECT_EQ(cell->getEmitterNode(), sparks);
  EXPECT_FALSE(sparks->isVisible());
  cell->resetData(d, true, false, true);
  EXPECT_TRUE(glow->isVisible());
  EXPECT_FALSE(sparks->isVisible()) << "no sparks once signed";
  cell->resetData(d, false, false, true);
  EXPECT_TRUE(sparks->isVisible());
}

TEST_F(SignCellBaseTest, RewardButtonsStandByTheirCountAndTellTheListener) {
  struct Case {
    int itemCount;
    std::vector<float> xs;
  };
  // One button stands at half the width; two stand at a third and two thirds of it, 50 and 100.
  // Counts of 0 and 3 get no buttons at all.
  const Case cases[] = {{1, {75}}, {2, {50, 100}}, {3, {}}, {0, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.itemCount);
    auto cell = place(k.itemCount);
    ASSERT_EQ(cell->getItemNodeArr().size(), k.xs.size());
    for (std::size_t i = 0; i < k.xs.size(); ++i) {
      EXPECT_FLOAT_EQ(cell->getItemNodeArr()[i]->getPositionX(), k.xs[i]);
      EXPECT_FLOAT_EQ(cell->getItemNodeArr()[i]->getPositionY(), 95 + 20);
      EXPECT_EQ(cell->getItemNodeArr()[i]->getContentSize(), (eng::Size{100, 100}));
    }
    cell->removeFromParent();
  }

  // A red-packet day shows the red packet first, then the gold; a tap tells which.
  auto cell = place(2);
  cell->resetData(day("第2天", gold(800), Value(), Value(), true), false, false, false);
  ASSERT_EQ(SignCellBase::itemOf(*cell->getItemNodeArr()[0])->id, 401);
  ASSERT_EQ(SignCellBase::itemOf(*cell->getItemNodeArr()[1])->id, 101);
  std::vector<std::pair<SignCellBase*, ItemRecord>> got;
  // The item is copied into the list, so it can be checked after the callback returns; the cell is
  // kept as a pointer to compare identity.
  cell->setClickedListener([&got](SignCellBase& c, const ItemRecord& item) { got.emplace_back(&c, item); });
  frames(2);
  tapNode(*cell->getItemNodeArr()[1]);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, cell.get());
  EXPECT_EQ(got[0].second.id, 101);
  EXPECT_EQ(got[0].second.count, 800);
  // A day with one reward leaves the second button empty: a tap on it tells nothing.
  cell->resetData(day("第3天", gold(900)), false, false, false);
  EXPECT_FALSE(SignCellBase::itemOf(*cell->getItemNodeArr()[1]));
  // The pause separates this tap from the previous one, so its silence comes from the empty button
  // and not from two taps close together.
  frames(70);
  tapNode(*cell->getItemNodeArr()[1]);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(SignCellBaseTest, ALongNameShrinksToFitAndAShortOneKeepsItsSize) {
  auto cell = place();
  cell->resetData(day("第1天", gold(1)), false, false, false);
  const auto& label = cell->getNameLabel();
  EXPECT_EQ(label->getString(), "第1天");
  EXPECT_FLOAT_EQ(label->getFontSize(), 23.0f);
  EXPECT_LE(label->getContentSize().width, 150.0f);
  EXPECT_EQ(label->getPosition(), (eng::Vec2{75, 28}));
  const std::string longName = "连续签到第七天的超级大礼包奖励";
  cell->resetData(day(longName, gold(1)), false, false, false);
  EXPECT_LT(label->getFontSize(), 23.0f);
  // The size follows 26 x 150 / the width at the normal size.
  auto probe = dialogs::label(longName, 23.0f);
  // The formula applies only to a name wider than 150 at size 23, so a replacement text must stay
  // long enough. The check above needs more still: 26 x 150 / width drops below 23 only past a
  // width of about 169.6.
  ASSERT_GT(probe->getContentSize().width, 150.0f);
  // For example, a name 300 wide at size 23 would get 26 x 150 / 300 = 13.
  EXPECT_NEAR(label->getFontSize(), 26.0f * 150.0f / probe->getContentSize().width, 0.01f);
  // The next short name is back at the normal size.
  cell->resetData(day("第2天", gold(1)), false, false, false);
  EXPECT_FLOAT_EQ(label->getFontSize(), 23.0f);
}

TEST_F(SignCellBaseTest, SigningStampsTheDayThenTheNormalBackdropReturnsAndTheGlowGoes) {
  auto cell = place();
  cell->resetData(day("第4天", gold(1500), Value(), Value(true)), false, false, true);
  ASSERT_EQ(frameOf(*cell->getBgNode()), "alert_bg_sign_02.png");
  ASSERT_EQ(cell->getGrowNode().size(), 1u);
  // Holding both nodes here keeps them alive after the cell lets go of them, so their missing
  // parent can be checked at the end.
  const auto glow = cell->getGrowNode()[0];
  const auto sparks = cell->getEmitterNode();
  ASSERT_NE(sparks, nullptr);
  frames(2);
  cell->showSignAnimate();
  EXPECT_TRUE(cell->getSignNode()->isVisible());
  // The stamp begins at five times its size and fully transparent in the same call, before any
  // frame has run.
  EXPECT_FLOAT_EQ(cell->getSignNode()->getScale(), 5.0f);
  EXPECT_EQ(cell->getSignNode()->getOpacity(), 0);
  EXPECT_TRUE(cell->getSignMark()->isVisible());
  EXPECT_EQ(cell->getSignMark()->getOpacity(), 0);
  frames(6);
  EXPECT_GT(cell->getSignNode()->getScale(), 1.0f);
  EXPECT_LT(cell->getSignNode()->getScale(), 5.0f);
  // With the 6 frames before, the stamp has 16 frames to land; a longer animation needs a larger
  // count here.
  frames(10);
  EXPECT_FLOAT_EQ(cell->getSignNode()->getScale(), 1.0f);
  EXPECT_EQ(cell->getSignNode()->getOpacity(), 255);
  // The mark stops at 100 of 255, so the backdrop still shows through it.
  EXPECT_EQ(cell->getSignMark()->getOpacity(), 100);
  EXPECT_EQ(cell->getVipNode()->getColor(), (eng::Color3B{200, 200, 200}));
  EXPECT_EQ(frameOf(*cell->getSignNode()), "public_icon_status_1_ylq.png");
  EXPECT_EQ(frameOf(*cell->getBgNode()), "alert_bg_sign_01.png");
  EXPECT_EQ(cell->getBgNode()->getContentSize(), kCell);
  // The animation drops the glow and sparks altogether, unlike a fill with signed and today set,
  // which keeps the glow and merely hides the sparks.
  EXPECT_TRUE(cell->getGrowNode().empty());
  EXPECT_EQ(cell->getEmitterNode(), nullptr);
  EXPECT_EQ(glow->getParent(), nullptr);
  EXPECT_EQ(sparks->getParent(), nullptr);
  // The next fill as today makes them again.
  cell->resetData(day("第4天", gold(1500)), false, false, true);
  EXPECT_EQ(cell->getGrowNode().size(), 1u);
  EXPECT_NE(cell->getEmitterNode(), nullptr);
}

TEST_F(SignCellBaseTest, TheCellIsDrawnWithItsPictures) {
  auto today = place();
  today->setPosition(300, 320);
  today->resetData(day("第1天", gold(1000)), false, false, true);
  auto expired = place();
  // Moved clear of the first cell, as both are placed at the same point.
  expired->setPosition(600, 320);
  expired->resetData(day("第2天", gold(1000)), false, true, false);
  frames(3);
  auto shot = screenshot("sign_cell");
  ASSERT_TRUE(shot->ok());
  // Today's orange backdrop in the bottom band's corner (clear of the sparks); the expired
  // day's red backdrop under its dark veil; the grey expired stamp's frame.
  const eng::Rect t = worldBox(*today);
  const eng::Color4B band = shot->at(t.getMinX() + 12, t.getMinY() + 8);
  EXPECT_TRUE(near(band, {0xC0, 0x64, 0x0A, 255}, 40)) << int(band.r) << "," << int(band.g) << "," << int(band.b);
  const eng::Rect e = worldBox(*expired);
  const eng::Color4B veiled = shot->at(e.getMinX() + 12, e.getMaxY() - 30);
  // The unveiled red is taken as about 0xC0, or 192, so the veil must bring it below 152.
  EXPECT_LT(veiled.r, 0xC0 - 40) << int(veiled.r) << "," << int(veiled.g) << "," << int(veiled.b);
  EXPECT_GT(veiled.r, veiled.g) << "still the red backdrop under the veil";
  EXPECT_GT(shot->count(worldBox(*expired->getSignNode()),
                        [](eng::Color4B p) {
                          // A pixel counts as the stamp's grey when neighbouring channels differ
                          // by less than 20 and red lies between 90 and 150; more than 50 such
                          // pixels are needed.
                          return std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20 && p.r > 90 && p.r < 150;
                        }),
            50);
  // Every picture of both cells is in the generated art.
  for (const std::shared_ptr<eng::Node>& cell :
       {std::static_pointer_cast<eng::Node>(today), std::static_pointer_cast<eng::Node>(expired)}) {
    // The two sprite kinds are searched separately, and a failure prints the frame name of the
    // picture that is lacking.
    for (const auto& sprite : findAll<eng::Sprite>(cell)) EXPECT_FALSE(sprite->isPlaceholder()) << frameOf(*sprite);
    for (const auto& nine : findAll<eng::Scale9Sprite>(cell)) EXPECT_FALSE(nine->isPlaceholder()) << frameOf(*nine);
  }
}

}  // namespace
}  // namespace mj::dialogtest
