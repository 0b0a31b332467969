// The new-player gift dialog: its layout from the alert row, the item strip, and what its buttons
// do through the controller (the offline gift is granted only by its left button).

#include <gtest/gtest.h>

#include <map>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/uikit/ScrollBar.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/gift/NewPlayerGiftAlertLayer.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest {
namespace {

// One item, id 901, whose count is the number of beans; the offline gift adds that count to the
// player's balance.
Value beans(std::int64_t count) {
  return Value::map({{"items", Value::list({Value::map({{"id", 901}, {"count", count}})})}});
}

// All n items share one id and differ in their counts, from 1000 up. Only their number matters to
// the layout tests.
Value items(int n) {
  Value list = Value::list();
  for (int i = 0; i < n; ++i) list.push(Value::map({{"id", 101}, {"count", 1000 + i}}));
  return Value::map({{"items", list}});
}

// Replaces the account links by a map of balances, so that a test can set a balance, press a
// button and read the result without a real account.
class NewPlayerGiftTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    AccountLinks links;
    // Looking up an unknown uid with [] inserts a zero, so this link always answers with a number
    // and never with nullopt.
    links.robotBean = [this](std::int64_t uid) -> std::optional<std::int64_t> { return beans_[uid]; };
    links.setRobotBean = [this](std::int64_t uid, std::int64_t bean) { beans_[uid] = bean; };
    setAccountLinks(std::move(links));
  }
  void TearDown() override {
    // The links hold lambdas that capture this fixture, so they are reset before it goes; left in
    // place they would point at a destroyed object in the next test.
    resetAccountLinks();
    DialogsTest::TearDown();
  }
  // Null when the controller shows nothing or another kind of dialog.
  std::shared_ptr<NewPlayerGiftAlertLayer> offlineGift(ControllerBase& c, const Value& award) {
    return std::dynamic_pointer_cast<NewPlayerGiftAlertLayer>(c.getAlertRootLayer()->showSingleNewPlayerGift(award));
  }
  std::map<std::int64_t, std::int64_t> beans_;
};

TEST_F(NewPlayerGiftTest, TheOfflineGiftShowsItsRowItsBeansAndIsDrawn) {
  auto c = enter("RoomScene");
  auto gift = offlineGift(*c, beans(3000));
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->getId(), AlertId::kSingleNewPlayerGift);
  EXPECT_EQ(gift->getRootNode()->getContentSize().height, 458.0f);
  EXPECT_EQ(gift->getRootNode()->getContentSize().width, 618.0f);
  EXPECT_EQ(gift->getMessageRichLabel()->getString(), "欢迎来到单机场！送您一份金豆礼包，快去牌桌上试试手气吧！");
  ASSERT_NE(gift->getLeftButton(), nullptr);
  // The offline row has no right button, so the getter gives null.
  EXPECT_EQ(gift->getRightButton(), nullptr);
  // The lone left button stands in the middle, 30 above the bottom.
  EXPECT_FLOAT_EQ(gift->getLeftButton()->getPositionX(), 309.0f);
  EXPECT_FLOAT_EQ(gift->getLeftButton()->getPositionY(), 30.0f);
  ASSERT_EQ(gift->getItemNodes().size(), 1u);
  EXPECT_EQ(gift->getItemNodes()[0]->getData()->id, 901);
  EXPECT_FLOAT_EQ(gift->getItemNodes()[0]->getScale(), 0.8f);
  // The award is kept unchanged in the alert's extras.
  EXPECT_EQ(alertExtrasOf(*gift)["awardData"], beans(3000));

  settleDialogs();
  auto shot = screenshot("new_player_gift");
  ASSERT_TRUE(shot->ok());
  // The frame's body is drawn over the dimmer, and the lone button is yellow.
  const eng::Rect frame = worldBox(*gift->getFrameNode());
  EXPECT_GT(shot->colours({frame.getMinX() + 20, frame.getMinY() + 140, frame.size.width - 40, 120}), 6);
  const eng::Rect button = worldBox(*gift->getLeftButton());
  EXPECT_GT(shot->count(button, [](eng::Color4B p) { return p.r > 200 && p.g > 170 && p.b < 120; }), 800);
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

TEST_F(NewPlayerGiftTest, OnlyTheLeftButtonGrantsTheOfflineGift) {
  struct Case {
    const char* press;
    bool granted;
  };
  // The two ways out differ only in the grant: both hide the dialog, but closing leaves the flag
  // unset and the balance alone.
  for (const Case& k : {Case{"left", true}, Case{"close", false}}) {
    SCOPED_TRACE(k.press);
    // Set afresh for each case, since the first one writes singlereward; a flag left over from it
    // would make the second case fail. The balance goes back to 100 for the same reason.
    setValue(kTutorialIds, Value::map({{"guide", true}}));
    beans_[UserData::kSelfRobotId] = 100;
    auto c = enter("RoomScene");
    auto gift = offlineGift(*c, beans(3000));
    ASSERT_NE(gift, nullptr);
    if (std::string(k.press) == "left") {
      gift->leftOnClicked(*gift->getLeftButton());
    } else {
      gift->close();
    }
    EXPECT_TRUE(gift->getHiding());
    EXPECT_EQ(getValue(kTutorialIds)["singlereward"].asBool(), k.granted);
    EXPECT_TRUE(getValue(kTutorialIds)["guide"].asBool());  // the other flags stay
    // The gift is added to what is there: 100 + 3000 = 3100. A grant that overwrote the balance
    // would give 3000.
    EXPECT_EQ(beans_[UserData::kSelfRobotId], k.granted ? 3100 : 100);
  }
}

TEST_F(NewPlayerGiftTest, TheOnlineGiftNeedsTheConnectionAndTheProfileBeforeTheRoomList) {
  auto c = enter("HomeScene");
  // Opens a fresh online gift each time, because an answered one is already hiding.
  auto open = [&] {
    return std::dynamic_pointer_cast<NewPlayerGiftAlertLayer>(c->getAlertRootLayer()->showNewPlayerGift(items(1)));
  };
  // The online row has only "领   取" on the right: it leads to the bag.
  auto gift = open();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->getId(), AlertId::kNewPlayerGift);
  ASSERT_NE(gift->getRightButton(), nullptr);
  gift->rightOnClicked(*gift->getRightButton());
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "BagScene");
  EXPECT_TRUE(gift->getHiding());

  // The left answer (for a row that offers it): without a connection the network failure takes
  // the screen and no scene is entered; without the profile a toast and the gift stays.
  auto left = open();
  const std::size_t before = requests_.size();
  // The login state and the profile are taken away one at a time, so each check is seen on its
  // own.
  isLogin_ = false;
  // The online row makes no left button, so the first gift's right one stands in as the sender.
  left->leftOnClicked(*gift->getRightButton());
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  EXPECT_EQ(requests_.size(), before);
  // The connection is back before the profile goes; otherwise the network failure would answer
  // first and hide the profile check.
  isLogin_ = true;
  profile_.reset();
  left = open();
  left->leftOnClicked(*gift->getRightButton());
  EXPECT_FALSE(left->getHiding());
  EXPECT_EQ(toastTexts(*c).back(), "正在获取个人信息...");
  // An empty record is enough: the check asks whether a profile is there, not what it holds.
  profile_ = ProfileRecord{};
  // The same dialog is pressed again: the refusal left it usable, so the player can simply retry.
  left->leftOnClicked(*gift->getRightButton());
  EXPECT_TRUE(left->getHiding());
  // Exactly one request more than before, so neither of the refused presses entered a scene.
  ASSERT_EQ(requests_.size(), before + 1);
  EXPECT_EQ(requests_.back().name, "RoomScene");
  EXPECT_FALSE(requests_.back().params["isSingle"].asBool());
  EXPECT_EQ(requests_.back().params["hallIdList"], Value::list({203, 204, 202, 205, 206}));
}

TEST_F(NewPlayerGiftTest, FiveItemsStandCentredAndSixScrollWithABar) {
  auto c = enter("RoomScene");
  auto five = offlineGift(*c, items(5));
  ASSERT_EQ(five->getItemNodes().size(), 5u);
  // Five cells fit, so the strip takes no scrolling at all and has no bar; getScrollBar is null.
  EXPECT_EQ(five->getItemStrip()->getDirection(), eng::ScrollDirection::None);
  EXPECT_EQ(five->getScrollBar(), nullptr);
  // 5 x 104 = 520 centred in 550: the first cell's centre at 15 + 52.
  EXPECT_FLOAT_EQ(five->getItemNodes()[0]->getPositionX(), 67.0f);
  // Four cells further on: 67 + 4 x 104 = 483.
  EXPECT_FLOAT_EQ(five->getItemNodes()[4]->getPositionX(), 483.0f);

  auto six = offlineGift(*c, items(6));
  // The sixth cell brings the row to 6 x 104 = 624, past the 550 in view, which turns on the
  // scrolling and the bar together.
  EXPECT_EQ(six->getItemStrip()->getDirection(), eng::ScrollDirection::Horizontal);
  EXPECT_FALSE(six->getItemStrip()->isBounceable());
  EXPECT_NE(six->getScrollBar(), nullptr);
  // A scrolling row has no centring margin: the first centre is half a cell, 52, from the edge.
  EXPECT_FLOAT_EQ(six->getItemNodes()[0]->getPositionX(), 52.0f);

  auto none = offlineGift(*c, Value::map({{"items", Value::list()}}));
  // An empty list still gives a dialog, just without a strip.
  EXPECT_EQ(none->getItemStrip(), nullptr);
}

// Six items scroll: the bar lies under the strip, as wide as it, its thumb the share in view
// (550 of 624) and at the left end, and it follows the strip to its right end.
TEST_F(NewPlayerGiftTest, TheScrollBarUnderTheStripFollowsIt) {
  auto c = enter("RoomScene");
  auto gift = offlineGift(*c, items(6));
  settleDialogs();
  auto bar = gift->getScrollBar();
  ASSERT_TRUE(bar);
  // The strip and its bar are compared as boxes on the screen, so the check holds whichever node
  // each of them hangs from.
  const eng::Rect strip = worldBox(*gift->getItemStrip());
  const eng::Rect track = worldBox(*bar);
  EXPECT_NEAR(track.getMinX(), strip.getMinX(), 0.01f);
  EXPECT_NEAR(track.size.width, strip.size.width, 0.01f);
  // The bar's middle line runs 4 below the strip's lower edge.
  EXPECT_NEAR(track.getMidY(), strip.getMinY() - 4.0f, 0.01f);
  const auto& thumb = *bar->getThumb();
  // The thumb is the track's 550 times the share in view, 550 / 624, which is about 484.8.
  EXPECT_NEAR(worldBox(thumb).size.width, 550.0f * 550.0f / 624.0f, 0.01f);
  EXPECT_NEAR(worldBox(thumb).getMinX(), strip.getMinX(), 0.01f);
  auto shot = screenshot("new_player_gift_six_items");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(thumb)), 1) << "the thumb's picture is drawn";
  // The furthest offset is the view less the content, 550 - 624 = -74: the content moves left
  // until its last cell meets the right edge.
  gift->getItemStrip()->setContentOffset({550.0f - 624.0f, 0.0f});
  // Checked before another frame runs, so the thumb must move with the offset itself and not at
  // the next update.
  EXPECT_NEAR(worldBox(thumb).getMaxX(), strip.getMaxX(), 0.01f);
  EXPECT_NEAR(worldBox(thumb).getMidY(), track.getMidY(), 0.01f);
  // The frames let the moved strip be drawn before the picture is taken.
  frames(2);
  screenshot("new_player_gift_six_items_scrolled");
}

TEST_F(NewPlayerGiftTest, AbsentFieldsTakeTheDialogsOwnDefaults) {
  auto c = enter("RoomScene");
  // The info is empty, so nothing comes from an alert row. The dialog then has the id 0, neither
  // button, no close button and no back key; a row must enable at least one way out for the
  // player.
  auto gift = NewPlayerGiftAlertLayer::create(Value::map({{"info", Value::map()}, {"data", items(1)}}));
  c->getAlertRootLayer()->pushAlertLayer(gift);
  EXPECT_EQ(gift->getId(), 0);
  EXPECT_EQ(gift->getMessageRichLabel()->getString(), "欢迎您的来临!");
  EXPECT_EQ(gift->getRootNode()->getContentSize().height, 458.0f);
  EXPECT_EQ(gift->getLeftButton(), nullptr);
  EXPECT_EQ(gift->getRightButton(), nullptr);
  EXPECT_FALSE(gift->getEnableBackKeyToClose());
  EXPECT_EQ(gift->getFrameNode()->getCloseButton(), nullptr);
}

TEST_F(NewPlayerGiftTest, AnOutsideTapClosesWhileItScalesInWhenTheRowAllowsIt) {
  auto c = enter("RoomScene");
  // Built by hand because the row must allow the outside tap, which is the setting under test.
  auto gift = NewPlayerGiftAlertLayer::create(
      Value::map({{"info", Value::map({{"id", 37}, {"enableOutside", true}})}, {"data", items(1)}}));
  c->getAlertRootLayer()->pushAlertLayer(gift);
  frames(2);  // still scaling in
  // A point near the screen's corner, outside the dialog's frame. The tap counts at once, without
  // waiting for the opening to end.
  tap({20, 20});
  frames(1);
  EXPECT_TRUE(gift->getHiding());
}

}  // namespace
}  // namespace mj::dialogtest
