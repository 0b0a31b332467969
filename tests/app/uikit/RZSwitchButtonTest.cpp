/*
 * Checks a sliding switch: where its parts stand, how taps and drags change its value, and when
 * its listener runs. make() builds a switch of fixed proportions, so expected positions can be
 * worked out by hand, and records in changes the value seen at each listener call. Touches are
 * sent through the scene, and tests then read the thumb, the value and that record. Setting the
 * value from code moves the parts but leaves the record empty.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/RZSwitchButton.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

class RZSwitchButtonTest : public uitest::UiKitTest {
 protected:
  // The standard proportions: a 174 x 64 mask and a 114-point thumb, so the thumb slides from
  // 57 to 117; the switch's bottom-left corner at (400, 300).
  std::shared_ptr<RZSwitchButton> make() {
    const auto sized = [](float w, float h) {
      auto n = eng::Node::create();
      n->setContentSize({w, h});
      return n;
    };
    offFrame = sized(174, 64);
    onFrame = sized(174, 64);
    // In order: the mask, the off and on nodes, the off and on thumbs, then the two frames. The on
    // thumb is null here, so one thumb serves both states.
    auto s = RZSwitchButton::create(sized(174, 64), sized(174, 64), sized(174, 64), sized(114, 64), nullptr, offFrame,
                                    onFrame);
    s->setPosition(400, 300);
    s->setChangeValueListener([this](RZSwitchButton& b) { changes.push_back(b.getOn()); });
    scene().addChild(s);
    return s;
  }
  float thumbX(const RZSwitchButton& s) const { return s.getThumbNode()->getPositionX(); }
  std::shared_ptr<eng::Node> offFrame, onFrame;
  std::vector<bool> changes;
};

TEST_F(RZSwitchButtonTest, TheSwitchIsBuiltOffWithItsPartsInPlace) {
  auto s = make();
  EXPECT_EQ(s->getContentSize(), (eng::Size{174, 64}));
  EXPECT_FALSE(s->getOn());
  // Half the thumb keeps it inside the mask: 114 / 2 = 57 on the left and 174 - 57 = 117 on the
  // right.
  EXPECT_FLOAT_EQ(s->getMinX(), 57);
  EXPECT_FLOAT_EQ(s->getMaxX(), 117);
  EXPECT_FLOAT_EQ(thumbX(*s), 57);
  // The mask's 174 plus the thumb's travel of 117 - 57 = 60 gives 234.
  EXPECT_EQ(s->getRootNode()->getContentSize(), (eng::Size{234, 64}));
  EXPECT_EQ(s->getOffNode()->getPosition(), (eng::Vec2{234, 32}));
  EXPECT_GT(s->getOffNode()->getLocalZOrder(), s->getOnNode()->getLocalZOrder());
  EXPECT_FLOAT_EQ(s->getClippingNode()->getAlphaThreshold(), 0.1f);
  EXPECT_TRUE(offFrame->isVisible());
  EXPECT_FALSE(onFrame->isVisible());
  s->setOn(true);
  EXPECT_FLOAT_EQ(thumbX(*s), 117);
  EXPECT_FLOAT_EQ(s->getRootNode()->getPositionX(), 117);
  EXPECT_GT(s->getOnNode()->getLocalZOrder(), s->getOffNode()->getLocalZOrder());
  EXPECT_TRUE(onFrame->isVisible());
  EXPECT_FALSE(offFrame->isVisible());
  EXPECT_TRUE(changes.empty()) << "setOn never calls the listener";
}

// Up to 3 points from the first touch count as a tap, and 483 is exactly 3 away from 480. Beyond
// that the last sideways step decides: 490 and then 480 ends leftwards, so the switch stays off
// although the finger is back where it began.
TEST_F(RZSwitchButtonTest, TapsToggleAndDragsFollowTheirLastDirection) {
  struct Case {
    const char* name;
    bool startOn;
    std::vector<float> xs;  // touch points after the first, the last is the release
    bool expected;
    // True just where expected differs from startOn: a drag that leaves the value as it was does
    // not call the listener.
    bool listener;
  };
  const Case cases[] = {
      {"tap toggles on", false, {481}, true, true},
      {"tap toggles off", true, {479}, false, true},
      {"within 3 points is a tap", false, {483, 480}, true, true},
      {"drag right turns on", false, {520, 560}, true, true},
      {"drag left turns off", true, {440, 400}, false, true},
      {"out and back ends by its last direction", false, {490, 480}, false, false},
      {"a level last step keeps the direction before", false, {520, 520}, true, true},
      {"right on a switch that is on", true, {520, 560}, true, false},
  };
  for (const Case& c : cases) {
    auto s = make();
    s->setOn(c.startOn);
    changes.clear();
    sounds_.clear();
    press({480, 330});
    // The last point is kept for the release, so a case with one point, such as {481}, has no drag
    // at all.
    for (std::size_t i = 0; i + 1 < c.xs.size(); ++i) drag({c.xs[i], 330});
    release({c.xs.back(), 330});
    EXPECT_EQ(s->getOn(), c.expected) << c.name;
    EXPECT_EQ(changes.size(), c.listener ? 1u : 0u) << c.name;
    EXPECT_EQ(sounds_, std::vector<std::string>{uitest::kClick}) << c.name << ": the click plays either way";
    // After the release the thumb stands at one of its two ends, not where the finger left it.
    EXPECT_FLOAT_EQ(thumbX(*s), c.expected ? 117 : 57) << c.name;
    s->removeFromParent();
  }
}

TEST_F(RZSwitchButtonTest, TheThumbFollowsTheFingerWithinItsLimits) {
  auto s = make();
  press({480, 330});
  drag({500, 330});
  // The thumb moves by the finger's distance and does not jump under it: 57 + (500 - 480) = 77.
  EXPECT_FLOAT_EQ(thumbX(*s), 77);
  EXPECT_FLOAT_EQ(s->getRootNode()->getPositionX(), 77);
  drag({900, 330});
  EXPECT_FLOAT_EQ(thumbX(*s), 117);
  // Unlimited, this would be 57 - 480, far left of the mask; the thumb stops at 57.
  drag({0, 330});
  EXPECT_FLOAT_EQ(thumbX(*s), 57);
  release({0, 330});
}

// The catcher's count is not reset between taps, so it grows to 2 with the touches that pass and
// stays there when the switch claims one.
TEST_F(RZSwitchButtonTest, TouchesOutsideOrOnAHiddenSwitchPassAndClaimedOnesAreSwallowed) {
  uitest::TouchCatcher below(scene());
  auto s = make();
  tap({100, 100});
  EXPECT_EQ(below.began, 1);
  s->setVisible(false);
  tap({480, 330});
  EXPECT_EQ(below.began, 2);
  EXPECT_FALSE(s->getOn());
  s->setVisible(true);
  tap({480, 330});
  EXPECT_EQ(below.began, 2);
  EXPECT_TRUE(s->getOn());
}

TEST_F(RZSwitchButtonTest, RequiredNodesAreCheckedAndASingleThumbShowsInBothStates) {
  // Makes a new node at each call, so no two parts of a switch share one.
  const auto n = [] {
    auto node = eng::Node::create();
    node->setContentSize({100, 40});
    return node;
  };
  EXPECT_EQ(RZSwitchButton::create(nullptr, n(), n()), nullptr);
  EXPECT_EQ(errorsMentioning("Warning: RZSwitchButton create failed. markNode == nil"), 1u);
  EXPECT_EQ(RZSwitchButton::create(n(), nullptr, n()), nullptr);
  EXPECT_EQ(errorsMentioning("offNode == nil"), 1u);
  EXPECT_EQ(RZSwitchButton::create(n(), n(), nullptr), nullptr);
  EXPECT_EQ(errorsMentioning("onNode == nil"), 1u);

  auto thumb = n();
  auto s = RZSwitchButton::create(n(), n(), n(), nullptr, thumb);
  ASSERT_NE(s, nullptr);
  // The lower limit is half the off thumb's width, and a thumb given only for the on state does
  // not count towards it.
  EXPECT_FLOAT_EQ(s->getMinX(), 0) << "no off thumb: no thumb width";
  s->setOn(true);
  EXPECT_TRUE(thumb->isVisible());
  s->setOn(false);
  EXPECT_TRUE(thumb->isVisible());
}

}  // namespace
}  // namespace mj
