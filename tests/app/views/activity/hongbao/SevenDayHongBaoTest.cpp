// The new player's seven-day red packets on the scene framework with the shipped seven-day table:
// the balance in yuan, each card's look by its status, what a tap on a card does, the claim answer
// (the reveal, the day-1 bubble once, the redraw), the countdown, the balance strip and its
// button, and a screenshot read by pixel. Claims go to a loopback game server.

#include <gtest/gtest.h>

#include "../../dialogs/DialogsTestSupport.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/eggs/RewardDialogs.h"
#include "app/views/activity/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "app/views/activity/hongbao/ShouQiHongBaoPanel.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

constexpr const char* kClaim = "user_get_sign_award_new";

// These tests write the sign-in state straight into the shared manager through signIn, and most
// send the answers on the message bus themselves. The manager is cleared before and after each
// test so no state carries over.
class SevenDayHongBaoTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerRewardDialogs();
    gMgr().clearManager(ManagerPath::kHongBaoManager);
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kHongBaoManager);
    DialogsTest::TearDown();
  }
  // Day `today` of the sign-in, the days of `taken` (1-based) taken.
  static void signIn(std::int64_t today, std::initializer_list<int> taken, bool takenToday = false) {
    HongBaoManager& m = gMgr().getHongBaoManager();
    std::int64_t mask = 0;
    // Day d is bit d - 1: {1} gives 1, and {1, 2, 3, 4, 5, 6} gives 63. An empty list gives 0,
    // with no day taken.
    for (int d : taken) mask |= std::int64_t{1} << (d - 1);
    m.setRedSignOpen(true);
    m.setRedSignNowDay(today);
    m.setRedSignStatus(mask);
    // Kept apart from the mask: a test can say that today's packet is taken without setting
    // today's bit, and the tap test relies on that.
    m.setTodayHongBaoAwardGot(takenToday);
  }
  std::shared_ptr<ActivityShouQiHongBaoLayer> openTab(ControllerBase& c) {
    auto tab = ActivityShouQiHongBaoLayer::create(Value::map());
    c.addChild(tab, 20);
    frames(2);
    return tab;
  }
  // Returns the first reveal among the alert root's children, or null. It does not look at whether
  // the dialog is hiding, so one that is still closing is found until it has been removed.
  std::shared_ptr<ShouQiHongBaoAnimAlertLayer> reveal(ControllerBase& c) const {
    for (const auto& node : c.getAlertRootLayer()->getChildren()) {
      if (auto d = std::dynamic_pointer_cast<ShouQiHongBaoAnimAlertLayer>(node)) return d;
    }
    return nullptr;
  }
};

TEST_F(SevenDayHongBaoTest, BalancesShowInYuanInTheirShortestForm) {
  struct Case {
    std::int64_t fen;
    const char* yuan;
  };
  // Fen are divided by 100 and needless zeros dropped: 1050 gives 10.5 and 1000 gives 10. Zeros
  // that carry the value stay, as in 0.05 for 5 fen, and thousands get no separator.
  for (const Case& k : {Case{1000, "10"}, Case{1050, "10.5"}, Case{1234, "12.34"}, Case{999, "9.99"}, Case{5, "0.05"},
                        Case{0, "0"}, Case{100001, "1000.01"}}) {
    EXPECT_EQ(yuanText(k.fen), k.yuan) << k.fen;
  }
}

TEST_F(SevenDayHongBaoTest, EachCardShowsItsDayByItsStatus) {
  // On day 3 with only day 1 taken, one screen shows every status: day 1 is taken (0), day 2
  // missed (-1), day 3 open today (1), and days 4 to 7 are still to come (2).
  signIn(3, {1});
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  const auto& cards = tab->getPanel()->getCards();
  ASSERT_EQ(cards.size(), 7u);
  // Title and stamp exclude each other in this table: cards to come show the title and have no
  // stamp, the others show a stamp instead. The glow marks today's card and the grey the two past
  // ones.
  struct Look {
    int status;
    bool title;
    const char* stamp;
    bool glow;
    bool grey;
  };
  const Look looks[7] = {{0, false, "public_icon_status_1_ylq.png", false, true},
                         {-1, false, "public_icon_status_1_ygq.png", false, true},
                         {1, false, "public_icon_status_1_klq.png", true, false},
                         {2, true, "", false, false},
                         {2, true, "", false, false},
                         {2, true, "", false, false},
                         {2, true, "", false, false}};
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    const auto& card = cards[i];
    EXPECT_EQ(card->getRow().day, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(card->getStatus(), looks[i].status);
    EXPECT_EQ(card->getTitle()->isVisible(), looks[i].title);
    EXPECT_EQ(card->getStamp(), looks[i].stamp);
    EXPECT_EQ(card->getGlow()->isVisible(), looks[i].glow);
    EXPECT_EQ(card->isGreyed(), looks[i].grey);
    // Days 2 and 7 are the double days of the shipped table.
    EXPECT_EQ(card->getRow().isDouble, i == 1 || i == 6);
  }
  // Four cards above, three centred below.
  const auto& buttons = tab->getPanel()->getCardButtons();
  EXPECT_FLOAT_EQ(buttons[0]->getPositionY(), buttons[3]->getPositionY());
  EXPECT_GT(buttons[0]->getPositionY(), buttons[4]->getPositionY());
  // A row is centred when the middle between its first and last button is the middle of the panel.
  // Indices 4 and 6 are the ends of the lower row, 0 and 3 those of the upper one.
  EXPECT_NEAR((buttons[4]->getPositionX() + buttons[6]->getPositionX()) / 2.0f, ShouQiHongBaoPanel::kSize.width / 2.0f,
              0.5f);
  EXPECT_NEAR((buttons[0]->getPositionX() + buttons[3]->getPositionX()) / 2.0f, ShouQiHongBaoPanel::kSize.width / 2.0f,
              0.5f);
}

TEST_F(SevenDayHongBaoTest, ATapOnACardTellsWhyOrClaimsTodaysPacket) {
  connectGameServer();
  struct Case {
    const char* name;
    int day;  // the card tapped
    bool takenToday;
    const char* toast;  // nullptr: no toast
    std::size_t claims;
  };
  // Each row taps one card on day 3 with day 1 taken. The toast for day 5 names day 3, the current
  // day and not the tapped one. In the fifth row the bit of day 3 is still clear, so takenToday
  // alone has to hold the claim back.
  const Case cases[] = {
      {"missed", 2, false, "这是一个过期的红包，不能再领取", 0},
      {"taken", 1, false, "这是一个已经领取过的红包", 0},
      {"to come, today taken", 5, true, "注册第3天，今日红包已领取", 0},
      {"to come, today open", 5, false, "请先领取当天红包", 0},
      {"today, already taken", 3, true, nullptr, 0},
      {"today", 3, false, nullptr, 1},
  };
  auto c = enter("ProbeScene");
  // The server counts over the whole test, so the expected number is a running total and not a
  // number per case.
  std::size_t claims = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    signIn(3, {1}, k.takenToday);
    auto tab = openTab(*c);
    // Toasts are counted before the tap because the scene is shared by all cases. The cases
    // without a toast then check that the number has not moved.
    const std::size_t toasts = toastTexts(*c).size();
    tapNode(*tab->getPanel()->getCardButtons()[static_cast<std::size_t>(k.day - 1)]);
    if (k.toast) {
      ASSERT_EQ(toastTexts(*c).size(), toasts + 1);
      EXPECT_EQ(toastTexts(*c).back(), k.toast);
    } else {
      EXPECT_EQ(toastTexts(*c).size(), toasts);
    }
    claims += k.claims;
    if (k.claims) {
      ASSERT_TRUE(received(kClaim, claims));
      EXPECT_EQ(lastReceived(kClaim)["uid"].asInt(), kUidValue);
    } else {
      // The frames give an unwanted claim time to reach the server; counting right after the tap
      // could miss it.
      frames(20);
      EXPECT_EQ(gameServer_->count(kClaim), claims);
    }
    tab->removeFromParent();
    frames(2);
  }
}

TEST_F(SevenDayHongBaoTest, AClaimAnswerOpensTheRevealShowsTheDayOneBubbleOnceAndRedrawsTheCards) {
  signIn(1, {});
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  auto panel = tab->getPanel();
  ASSERT_EQ(panel->getCards()[0]->getStatus(), 1);
  // A failed claim changes nothing.
  sendMsg("responseRedSignAward", Value::map({{"code", 500}}));
  frames(2);
  EXPECT_EQ(reveal(*c), nullptr);
  EXPECT_EQ(panel->getDoubleTip(), nullptr);

  // The server counts the claim, then answers it.
  gMgr().getHongBaoManager().setRedSignStatus(1);
  // The counts of all items are added up: 60 and 28 fen make 88, shown as 0.88元.
  sendMsg("responseRedSignAward",
          Value::map({{"code", 200},
                      {"data", Value::map({{"items", Value::list({Value::map({{"id", 401}, {"count", 60}}),
                                                                  Value::map({{"id", 401}, {"count", 28}})})}})}}));
  frames(2);
  auto d = reveal(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getAmountText(), "0.88元");
  EXPECT_EQ(d->getLayoutName(), "hongbao_open") << "day 1 is no double day";
  ASSERT_NE(panel->getDoubleTip(), nullptr);
  // The stored key is what makes the bubble appear once: the second successful claim below finds
  // it set.
  EXPECT_EQ(getValue(ShouQiHongBaoPanel::kDoubleTipKey).asBool(), true);
  EXPECT_EQ(panel->getCards()[0]->getStatus(), 0);
  EXPECT_TRUE(panel->getCards()[0]->isGreyed());
  // Once the reveal is closed, the next tap on a card takes the bubble away.
  frames(20);
  c->getAlertRootLayer()->popAllAlertLayer(true);
  // reveal also finds a dialog that is still closing, so these frames must let it leave the alert
  // root before the null check.
  frames(20);
  ASSERT_EQ(reveal(*c), nullptr);
  tapNode(*panel->getCardButtons()[3]);
  EXPECT_EQ(panel->getDoubleTip(), nullptr);

  // A later claim on day 1 (another packet of the day) shows no second bubble.
  sendMsg("responseRedSignAward", Value::map({{"code", 200}, {"data", Value::map({{"items", Value::list()}})}}));
  frames(2);
  EXPECT_EQ(panel->getDoubleTip(), nullptr);
  ASSERT_NE(reveal(*c), nullptr);
  EXPECT_EQ(reveal(*c)->getAmountText(), "0.00元");
}

TEST_F(SevenDayHongBaoTest, ADoubleDayClaimPassesTheWholeAmountToTheReveal) {
  // Day 2 is a double day of the table, so the reveal uses the double layout. The claim brings 176
  // fen, and the amount read two frames after the answer is half of it, 0.88元.
  signIn(2, {1});
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  sendMsg("responseRedSignAward",
          Value::map({{"code", 200},
                      {"data", Value::map({{"items", Value::list({Value::map({{"id", 401}, {"count", 176}})})}})}}));
  frames(2);
  auto d = reveal(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getLayoutName(), "hongbao_open_double");
  EXPECT_EQ(d->getAmountText(), "0.88元");
  EXPECT_EQ(tab->getPanel()->getDoubleTip(), nullptr) << "the bubble belongs to day 1";
}

TEST_F(SevenDayHongBaoTest, TheCountdownRunsToTheEndAndThenSaysTheOfferIsOver) {
  signIn(7, {1, 2, 3, 4, 5, 6});
  auto c = enter("ProbeScene");
  auto panel = openTab(*c)->getPanel();
  // 3 hours and 125 seconds are 3 hours, 2 minutes and 5 seconds. The label shows the two larger
  // units and leaves the seconds out.
  panel->showStartRemainTime(server_ + 3 * 3600 + 125);
  EXPECT_EQ(panel->getCountDown()->getString(), "活动结束剩余时间：3时2分");
  // The server clock jumps to 25 seconds before the end, which leaves seconds as the only unit.
  // The label changes once the countdown ticks, hence the frames that follow.
  server_ += 3 * 3600 + 100;
  frames(62);
  EXPECT_EQ(panel->getCountDown()->getString(), "活动结束剩余时间：25秒");
  // 26 more seconds put the clock one second past the end, so the text changes to the expired one
  // and no negative time is shown.
  server_ += 26;
  frames(62);
  EXPECT_EQ(panel->getCountDown()->getString(), ShouQiHongBaoPanel::kExpired);
  // Outside the sign-in the end time is 0: over at the first tick.
  panel->showStartRemainTime(0);
  EXPECT_EQ(panel->getCountDown()->getString(), ShouQiHongBaoPanel::kExpired);
}

TEST_F(SevenDayHongBaoTest, TheStripShowsTheBalanceFollowsTheInfoAnswerAndLeadsToTheWithdrawal) {
  signIn(3, {1});
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  auto info = tab->getInfo();
  EXPECT_EQ(info->getAmountMarkup(), "累计<div fontcolor=#fff000>0元</div>");
  // updateMoney changes the label and not the manager's balance. The manager was cleared and never
  // got an answer, so the next info message brings the label back to 0.
  info->updateMoney(999);
  EXPECT_EQ(info->getAmountMarkup(), "累计<div fontcolor=#fff000>9.99元</div>");
  // Every info answer redraws from the manager's balance, whatever its code.
  sendMsg("responseGetHongBaoInfo", Value::map({{"code", 500}}));
  // Read with no frame in between: sendMsg has redrawn the strip by the time it returns.
  EXPECT_EQ(info->getAmountMarkup(), "累计<div fontcolor=#fff000>0元</div>");

  int opened = 0;
  // The tab does not fix what the button leads to; the owner sets it here. The report beside it
  // carries the manager's balance in fen, 0 in this test.
  tab->setWithdrawalOpener([&opened] { ++opened; });
  ASSERT_NE(info->getButton(), nullptr);
  tapNode(*info->getButton());
  EXPECT_EQ(opened, 1);
  const auto reports = tails(stLabels(kLEHongBaoAlertBtnClick));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "前往提现;0");
}

TEST_F(SevenDayHongBaoTest, TheScreenShowsTheCardsByTheirStatus) {
  signIn(3, {1});
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  // The tab is moved before the screenshot and drawn for a few frames, so the picture holds its
  // new place.
  tab->setPosition(224.0f, 90.0f);
  frames(3);
  auto shot = screenshot("hongbao_seven_days");
  ASSERT_TRUE(shot->ok());
  const auto& cards = tab->getPanel()->getCards();
  // Day 4 a red card, day 2 a greyed yellow one, day 7 a bright yellow one.
  const auto colourAt = [&](std::size_t i) {
    // The point is given inside the card's own background and converted to the screen, so the
    // samples follow the cards wherever the tab stands.
    const eng::Vec2 p = cards[i]->getBackground()->convertToWorldSpace({20.0f, 80.0f});
    return shot->at(p.x, p.y);
  };
  EXPECT_TRUE(near(colourAt(3), {211, 47, 47, 255}, 30)) << "red";
  EXPECT_TRUE(near(colourAt(6), {249, 168, 37, 255}, 30)) << "yellow";
  // Greying scales each channel by 171/255: the yellow 249, 168, 37 becomes 166, 112, 24. The
  // bright yellow's red lies 83 above that, well outside the tolerance of 30, so a card that was
  // not greyed fails.
  const eng::Color4B grey = colourAt(1);
  EXPECT_LT(grey.r, 200);
  EXPECT_TRUE(near(grey,
                   {static_cast<std::uint8_t>(249 * 171 / 255), static_cast<std::uint8_t>(168 * 171 / 255),
                    static_cast<std::uint8_t>(37 * 171 / 255), 255},
                   30))
      << "greyed";
}

}  // namespace
}  // namespace mj::dialogtest
