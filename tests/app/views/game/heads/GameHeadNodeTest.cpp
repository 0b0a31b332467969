// One player's head: what an empty seat shows, the amount with its currency icon and its short
// forms, the nickname trimmed and scrolled, the VIP badge, the turn glow, the fire, the head
// frame; and the ready mark.

#include <gtest/gtest.h>

#include "app/uikit/NetImage.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"
#include "engine/nodes/Label.h"

namespace mj::tableuitest {
namespace {

// Puts head widgets into the test's scene, feeds them player records or calls their setters, and
// then reads back the child nodes: visibility, frame names, label text, positions and running
// actions. The records are built from JSON fragments, and rich labels are read by walking their
// elements, so an amount's icon and its digits can be checked apart. Most tests reuse one head
// across several values, which also shows that a new value replaces what the earlier one left. The
// ready mark is a separate node and is tested on its own at the end.
class GameHeadNodeTest : public TableUiTest {
 protected:
  std::shared_ptr<GameHeadNode> head() {
    auto h = GameHeadNode::create();
    h->setPosition(225, 180);
    current_->addChild(h, 10);
    settle();
    return h;
  }
  // The braces are added here, so callers pass bare fields. A field left out is truly absent from
  // the record, which is how the case without a uid is made.
  static std::shared_ptr<SeatPlayerData> player(const std::string& fields) {
    return SeatPlayerData::create(json("{" + fields + "}"));
  }
  // The frame names of the images in a rich label, in order (the walk stops at a true answer).
  static std::vector<std::string> images(const UiRichLabel& label) {
    std::vector<std::string> out;
    label.walkElements([&out](eng::Node& n, int) {
      if (auto* sprite = dynamic_cast<eng::Sprite*>(&n)) out.push_back(frameOf(sprite));
      return false;
    });
    return out;
  }
  // Joins the label elements and skips sprites, so a currency icon in front of an amount adds
  // nothing to the compared string.
  static std::string text(const UiRichLabel& label) {
    std::string out;
    label.walkElements([&out](eng::Node& n, int) {
      if (auto* l = dynamic_cast<eng::Label*>(&n)) out += l->getString();
      return false;
    });
    return out;
  }
};

TEST_F(GameHeadNodeTest, AnEmptySeatShowsOnlyTheBackingAndTheFrame) {
  auto h = head();
  // Fill the head and light the glow first: the null record then has something to clear, and the
  // checks below cannot pass just because a new head starts out empty.
  h->resetData(player("\"uid\":5,\"nickname\":\"a\",\"gold\":3,\"vipLevel\":2"));
  h->startBreathe();
  h->resetData(nullptr);
  EXPECT_TRUE(h->getBacking()->isVisible());
  EXPECT_EQ(frameOf(h->getBacking().get()), "public_head_table_bg.png");
  EXPECT_EQ(frameOf(h->getFramePicture().get()), "public_head_table_frame.png");
  EXPECT_FALSE(h->getHeadImage()->isVisible());
  EXPECT_FALSE(h->getNicknameStrip()->isVisible());
  EXPECT_FALSE(h->getGoldStrip()->isVisible());
  EXPECT_FALSE(h->getVipBadge()->isVisible());
  EXPECT_FALSE(h->getGlow()->isVisible());
  EXPECT_FALSE(h->getBuffInfoNode()->isVisible());
  EXPECT_EQ(h->getContentSize(), (eng::Size{90, 90}));
  EXPECT_EQ(h->getHeadImage()->getContentSize(), (eng::Size{83, 83}));
}

TEST_F(GameHeadNodeTest, LocalPlayersShowBeansAndOthersGold) {
  struct Case {
    const char* fields;
    const char* icon;
  };
  // The sign of the uid picks the currency: -1000 gets the 901 icon, 1000007 the 101 icon. A
  // record with no uid falls on the gold side.
  const Case cases[] = {
      {"\"uid\":-1000,\"gold\":5", "icon_item_small_b_901.png"},
      {"\"uid\":1000007,\"gold\":5", "icon_item_small_b_101.png"},
      {"\"gold\":5", "icon_item_small_b_101.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    auto h = head();
    h->resetData(player(c.fields));
    ASSERT_TRUE(h->getGoldStrip()->isVisible());
    EXPECT_EQ(images(*h->getGoldLabel()), std::vector<std::string>{c.icon});
  }
}

TEST_F(GameHeadNodeTest, AmountsUseHundredMillionsAndTenMillions) {
  struct Case {
    std::int64_t amount;
    const char* shown;
  };
  // 99999999 is one below the first short form and stays in full. 150000000 is one hundred million
  // plus five ten-millions, so both units show; in 105000000 the remaining 5000000 is less than
  // one ten-million and is dropped, not rounded up.
  const Case cases[] = {{99999999, "99999999"}, {100000000, "1亿"},       {150000000, "1亿5千万"},
                        {105000000, "1亿"},     {250000000000, "2500亿"}, {0, "0"}};
  auto h = head();
  h->resetData(player("\"uid\":3"));
  for (const Case& c : cases) {
    h->setGold(c.amount);
    EXPECT_EQ(text(*h->getGoldLabel()), c.shown) << c.amount;
  }
  // The strip is at least the head's width and grows with the label.
  EXPECT_GE(h->getGoldStrip()->getChildren().front()->getContentSize().width, 90.0f);
  // No amount and an amount of zero differ: 0 was shown as "0" above, while nullopt hides the
  // strip.
  h->setGold(std::nullopt);
  EXPECT_FALSE(h->getGoldStrip()->isVisible());
}

TEST_F(GameHeadNodeTest, TheNicknameIsTrimmedAndATooWideOneIsCutAtItsEndToFitTheStrip) {
  auto h = head();
  h->setNickname(std::string("  小明  "));
  EXPECT_EQ(h->getNicknameLabel()->getString(), "小明");
  EXPECT_TRUE(h->getNicknameStrip()->isVisible());
  EXPECT_EQ(h->getNicknameLabel()->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(h->getNicknameLabel()->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
  EXPECT_FLOAT_EQ(h->getNicknameLabel()->getPositionX(), 45);

  // The second name has blanks in front, yet the shown text must begin with "Simu", so the
  // trimming has to come before the cut.
  struct Case {
    const char* name;
    const char* begins;
  } cases[] = {{"一个非常非常长的玩家昵称啊", "一个"}, {"  Simulator Mac mini  ", "Simu"}};
  for (const auto& c : cases) {
    h->setNickname(std::string(c.name));
    const auto& label = h->getNicknameLabel();
    const std::string shown = label->getString();
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix check.
    EXPECT_EQ(shown.rfind(c.begins, 0), 0u) << shown;
    // Must stop the test here: with fewer than 3 bytes the subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
    EXPECT_LE(label->getContentSize().width, GameHeadNode::kNicknameRoom) << shown;
    // Centred on the strip and still: both of its ends stay inside the 83-point clip.
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(label->getPositionX(), 45);
    // Looks again after 3 s, since a scroll that begins after a pause would escape the check made
    // right after the name was set.
    wait(3.0);
    EXPECT_FLOAT_EQ(label->getPositionX(), 45);
  }
  h->setNickname(std::nullopt);
  EXPECT_FALSE(h->getNicknameStrip()->isVisible());
}

TEST_F(GameHeadNodeTest, TheVipBadgeShowsAPositiveLevelOnlyWhenSwitchedOn) {
  auto h = head();
  h->resetData(player("\"uid\":3,\"vipLevel\":0"));
  EXPECT_FALSE(h->getVipBadge()->isVisible());
  // Level 12 becomes the title picture followed by one picture per digit, "1" and then "2".
  h->setVipLv(12);
  EXPECT_TRUE(h->getVipBadge()->isVisible());
  EXPECT_EQ(images(*h->getVipLabel()),
            (std::vector<std::string>{"public_head_table_vip_title.png", "font_num_jiesuan_yellow_1.png",
                                      "font_num_jiesuan_yellow_2.png"}));
  auto off = head();
  // Switched off before the record arrives, so level 6 must not bring the badge up on the reset.
  off->setIsShowVip(false);
  off->resetData(player("\"uid\":4,\"vipLevel\":6"));
  EXPECT_FALSE(off->getVipBadge()->isVisible());
}

TEST_F(GameHeadNodeTest, TheNicknameColourComesFromTheVipColourOrIsWhite) {
  auto h = head();
  // The first byte is not red: in 0xff713815 the red is 0x71 and the blue 0x15, after a leading
  // ff.
  h->resetData(player("\"uid\":3,\"nickname\":\"a\",\"vipNicknameColor\":\"0xff713815\""));
  EXPECT_EQ(h->getNicknameLabel()->getTextColor().r, 0x71);
  EXPECT_EQ(h->getNicknameLabel()->getTextColor().b, 0x15);
  // The same head gets a text that is no colour. Its green must go to 255 rather than keep the
  // 0x38 of the colour before.
  h->resetData(player("\"uid\":3,\"nickname\":\"a\",\"vipNicknameColor\":\"zz\""));
  EXPECT_EQ(h->getNicknameColor().g, 255);
}

TEST_F(GameHeadNodeTest, TheTurnGlowBreathesOnceAndTheFireBurnsOnce) {
  auto h = head();
  h->startBreathe();
  // A second start must not stack another action on the glow; two at once would both drive its
  // opacity. Hence the count of 1 below.
  h->startBreathe();
  EXPECT_TRUE(h->getGlow()->isVisible());
  EXPECT_EQ(h->getGlow()->getNumberOfRunningActions(), 1u);
  wait(1.0);
  EXPECT_LT(h->getGlow()->getOpacity(), 20);
  wait(1.0);
  EXPECT_GT(h->getGlow()->getOpacity(), 230) << "one breath every 2 s";
  h->stopBreathe();
  h->stopBreathe();
  EXPECT_FALSE(h->getGlow()->isVisible());

  h->addFireEffect();
  // Keeps its own hold on the sprite, so that after removal it can still be asked for its parent,
  // and so that the second addFireEffect can be seen to reuse the same sprite.
  const auto fire = h->getFireSprite();
  ASSERT_TRUE(fire);
  h->addFireEffect();
  EXPECT_EQ(h->getFireSprite(), fire);
  EXPECT_EQ(fire->getPosition(), (eng::Vec2{45, 55}));
  EXPECT_LT(fire->getLocalZOrder(), 0) << "behind the picture";
  wait(0.1);
  EXPECT_EQ(frameOf(fire.get()), "anim_head_fire_02.png");
  h->removeFireEffect();
  EXPECT_FALSE(h->getFireSprite());
  EXPECT_EQ(fire->getParent(), nullptr);
}

TEST_F(GameHeadNodeTest, AHeadFrameTakesAnotherPictureOnlyWhenItChanges) {
  auto h = head();
  // The leading # is not part of the frame name: the picture then reports the name without it. The
  // answer tells whether the picture changed, so the same name again and an unknown name both give
  // false, and the unknown one leaves the old picture in place.
  EXPECT_TRUE(h->setHeadFrame("#public_head_table_glow.png"));
  EXPECT_EQ(frameOf(h->getFramePicture().get()), "public_head_table_glow.png");
  EXPECT_FALSE(h->setHeadFrame("#public_head_table_glow.png"));
  EXPECT_FALSE(h->setHeadFrame("#no_such_frame.png"));
  EXPECT_EQ(frameOf(h->getFramePicture().get()), "public_head_table_glow.png");
  // The expected (50, 35) is (47, 37) moved by (3, -2): the offset is not itself the position.
  h->setHeadFrameOffset(3, -2);
  EXPECT_EQ(h->getFramePicture()->getPosition(), (eng::Vec2{50, 35}));
}

TEST_F(GameHeadNodeTest, TheReadyMarkSwitchesItsSpriteAndKeepsTheNodeVisible) {
  auto ready = GameReadyNode::create();
  current_->addChild(ready);
  EXPECT_EQ(frameOf(ready->getSprite().get()), "table_public_status_word_zhunbei.png");
  EXPECT_EQ(ready->getContentSize(), ready->getSprite()->getContentSize());
  EXPECT_FALSE(ready->isShowing());
  ready->show();
  EXPECT_TRUE(ready->isShowing());
  ready->clear();
  EXPECT_FALSE(ready->isShowing());
  // clear() hides the sprite inside and not the node, so isVisible() says nothing about the mark;
  // ask isShowing().
  EXPECT_TRUE(ready->isVisible());
}

}  // namespace
}  // namespace mj::tableuitest
