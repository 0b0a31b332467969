// The red-packet withdrawal on the scene framework: the balance from the server's answer, what
// "红包提现" does for each balance, binding and WeChat, the help button and the steps dialog (copy
// buttons, page turns and the swipe hint once ever, closing), and a screenshot read by pixel.
// The balance comes from a loopback game server; the device bridge is the test's.

#include <gtest/gtest.h>

#include "../../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/activity/hongbao/HongBaoWithdrawal.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

// Answers for the device through two plain fields, so a test can change what the device reports
// between two taps. The fixture keeps a raw pointer to it for that purpose.
class WithdrawalBridge : public AppMiddleManager {
 public:
  bool checkInstallWeChat() override { return weChat; }
  // The text is recorded before the result is returned, so a copy that reports failure still
  // leaves its text in copied and can be checked there.
  bool device_copyString(std::string_view text) override {
    copied.emplace_back(text);
    return copyWorks;
  }
  bool weChat = true;
  bool copyWorks = true;
  std::vector<std::string> copied;
};

class HongBaoWithdrawalTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The manager is cleared here and again in TearDown, because account writes a balance into it
    // that would otherwise reach the next test.
    gMgr().clearManager(ManagerPath::kHongBaoManager);
    auto b = std::make_unique<WithdrawalBridge>();
    bridge_ = b.get();
    // Ownership of the bridge moves away here, and the one installed before is kept in previous_.
    // bridge_ was read before the move and is usable until TearDown puts the previous bridge back.
    previous_ = setAppMiddleMgr(std::move(b));
    params_["companyName"] = Value("麻将公众号");
    connectGameServer();
  }
  void TearDown() override {
    setAppMiddleMgr(std::move(previous_));
    gMgr().clearManager(ManagerPath::kHongBaoManager);
    DialogsTest::TearDown();
  }
  // The server's red-packet account, asked for and answered.
  void account(std::int64_t fen, bool bound, const char* code = "HB-7788") {
    // The responder runs later, when the request arrives, so it captures by value. For code that
    // copies the pointer and not the text, so callers must pass a string that outlives the test,
    // such as a literal.
    gameServer_->respond("user_get_red_info", [=](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"red", fen}, {"redCode", code}, {"bindWx", bound}});
    });
    // The listener is registered before the request goes out, so the answer cannot slip past it.
    bool answered = false;
    regMsg(
        listener_, [&answered](const MsgEvent&) { answered = true; }, "responseGetHongBaoInfo");
    ASSERT_TRUE(gMgr().getHongBaoManager().requestGetHongBaoInfo());
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return answered; }));
    // Every call registers a new lambda on the same listener_. Removing it keeps a later answer
    // from writing to this call's local flag.
    unregAllMsg(listener_);
    // The message alone shows that an answer came; this shows that the manager stored the balance
    // from it. A failing ASSERT leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(gMgr().getHongBaoManager().getRemainMoney(), fen);
  }
  std::shared_ptr<ActivityHongBaoTiXianLayer> openTab(ControllerBase& c) {
    auto tab = ActivityHongBaoTiXianLayer::create(Value::map());
    c.addChild(tab, 20);
    frames(2);
    return tab;
  }
  // Walks the alert root's children and keeps the last dialog that is not hiding, so later
  // children count as higher. A dialog on its way out is passed over, and null means that none is
  // open.
  std::shared_ptr<AlertLayerBase> topAlert(ControllerBase& c) const {
    std::shared_ptr<AlertLayerBase> top;
    for (const auto& node : c.getAlertRootLayer()->getChildren()) {
      if (auto a = std::dynamic_pointer_cast<AlertLayerBase>(node); a && !a->getHiding()) top = a;
    }
    return top;
  }
  struct Listener : MsgListener {};
  Listener listener_;
  WithdrawalBridge* bridge_ = nullptr;
  std::unique_ptr<AppMiddleMgr> previous_;
};

// The table pins the limit at 1000 fen, which is ten yuan: 1000 opens WeChat and 999 ends in a
// dialog. The third row has enough money but no binding, and leads to the code dialog instead of
// WeChat.
TEST_F(HongBaoWithdrawalTest, TheWithdrawButtonFollowsTheBalanceTheBindingAndWeChat) {
  struct Case {
    const char* name;
    std::int64_t fen;
    bool bound, weChat, sevenDays;
    const char* url;                    // opened, or nullptr
    const char* toast;                  // shown, or nullptr
    std::optional<std::int64_t> alert;  // the dialog shown, or none
  };
  const Case cases[] = {
      {"ten yuan, bound, WeChat", 1000, true, true, false, "weixin://", nullptr, std::nullopt},
      {"bound, no WeChat", 1200, true, false, false, nullptr, "请先安装微信应用", std::nullopt},
      {"not bound: the code", 1000, false, true, false, nullptr, nullptr, AlertId::kCopyHongBaoCode},
      {"999 fen in the seven days", 999, true, true, true, nullptr, nullptr, AlertId::kSumOfMoneyNotEnough},
      {"999 fen afterwards", 999, true, true, false, nullptr, nullptr, AlertId::kHongBaoNotEnough},
  };
  auto c = enter("ProbeScene");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(account(k.fen, k.bound));
    bridge_->weChat = k.weChat;
    HongBaoManager& m = gMgr().getHongBaoManager();
    // With 999 fen these two values alone decide the dialog: an open sign-in on day 3 gives
    // kSumOfMoneyNotEnough, a closed one with day 0 gives kHongBaoNotEnough.
    m.setRedSignOpen(k.sevenDays);
    m.setRedSignNowDay(k.sevenDays ? 3 : 0);
    auto tab = openTab(*c);
    // One scene serves all the cases, so opened addresses are cleared and toasts counted before
    // the tap. The checks below then measure this tap alone.
    opened_.clear();
    const std::size_t toasts = toastTexts(*c).size();
    tapNode(*tab->getWithdrawButton());
    settleDialogs();
    EXPECT_EQ(opened_.size(), k.url ? 1u : 0u);
    // EXPECT_EQ does not stop the test, so the vector is tested again before back(), which is
    // undefined on an empty one.
    if (k.url && !opened_.empty()) { EXPECT_EQ(opened_.back(), k.url); }
    if (k.toast) {
      ASSERT_EQ(toastTexts(*c).size(), toasts + 1);
      EXPECT_EQ(toastTexts(*c).back(), k.toast);
    }
    auto top = topAlert(*c);
    if (k.alert) {
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(top->getId(), *k.alert);
    } else {
      EXPECT_EQ(top, nullptr);
    }
    // An empty optional never equals a value, so this runs for the unbound case alone. The code is
    // the default argument of account, and it is already copied when the dialog shows, with no
    // further press.
    if (k.alert == AlertId::kCopyHongBaoCode) {
      ASSERT_FALSE(bridge_->copied.empty());
      EXPECT_EQ(bridge_->copied.back(), "HB-7788");
    }
    // The dialogs and the tab must be gone before the next case, or topAlert could report this
    // case's dialog there.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    tab->removeFromParent();
    frames(20);
  }
}

TEST_F(HongBaoWithdrawalTest, TheBalanceFollowsEveryInfoAnswer) {
  auto c = enter("ProbeScene");
  // The tab is opened before any answer and starts at 0. The later answer must change the same
  // label without reopening the tab: 1050 fen reads 10.5, with the last zero dropped.
  auto tab = openTab(*c);
  EXPECT_EQ(tab->getAmountMarkup(), "累计<div fontcolor=#fff000>0元</div>");
  ASSERT_NO_FATAL_FAILURE(account(1050, true));
  EXPECT_EQ(tab->getAmountMarkup(), "累计<div fontcolor=#fff000>10.5元</div>");
}

TEST_F(HongBaoWithdrawalTest, TheHelpButtonOpensTheStepsWhoseCopyButtonsCopyTheAccountName) {
  // The balance has to be in place before the help button is tapped, because the button's report
  // carries it in fen: 300 gives the tail checked below.
  ASSERT_NO_FATAL_FAILURE(account(300, false));
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  tapNode(*tab->getHelpButton());
  frames(2);
  auto steps = std::dynamic_pointer_cast<TiXianLiuChengAlertLayer>(topAlert(*c));
  ASSERT_NE(steps, nullptr);
  const auto reports = tails(stLabels(kLEHongBaoAlertBtnClick));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "提现流程;300");
  // Pages 1 and 7 have no copy button.
  const auto& copies = steps->getCopyButtons();
  // The vector has a slot for every page and holds null where a page has no button, so the index
  // is the page number minus one.
  ASSERT_EQ(copies.size(), 8u);
  for (int page = 1; page <= 8; ++page)
    EXPECT_EQ(copies[static_cast<std::size_t>(page - 1)] != nullptr, page != 1 && page != 7) << page;
  // Centres 182 points from the page's right on pages 2-4, 212 on 5, 6 and 8.
  const float width = TiXianLiuChengAlertLayer::kPageSize.width;
  // Positions are measured along the whole strip of pages. Page 2 ends at two page widths and page
  // 5 at five, and the button's distance is taken from that right edge.
  EXPECT_NEAR(copies[1]->getPositionX(), width * 2 - 182.0f, 0.5f);
  EXPECT_NEAR(copies[4]->getPositionX(), width * 5 - 212.0f, 0.5f);

  struct Copy {
    bool works;
    const char* toast;
  };
  for (const Copy& k : {Copy{true, "已复制至剪切板"}, Copy{false, "复制失败"}}) {
    bridge_->copyWorks = k.works;
    // The handler is called directly, as the dialog still shows its first page. The copied name is
    // the companyName set in SetUp, and the two toasts differ, so the second check cannot pass on
    // the first one's text.
    steps->copyOnClicked(*copies[1]);
    EXPECT_EQ(bridge_->copied.back(), "麻将公众号");
    EXPECT_EQ(toastTexts(*c).back(), k.toast);
  }
  // Closed by its button; a tap outside does nothing.
  tap({3.0f, 3.0f});
  frames(5);
  EXPECT_FALSE(steps->getHiding());
  tapNode(*steps->getCloseButton());
  frames(2);
  // Two frames after the tap the dialog may still be closing or may already be removed, so both
  // states are accepted.
  EXPECT_TRUE(steps->getHiding() || !steps->getParent());
}

TEST_F(HongBaoWithdrawalTest, ASwipeTurnsThePageAndTheFirstTurnEverEndsTheHint) {
  auto c = enter("ProbeScene");
  auto steps = TiXianLiuChengAlertLayer::create();
  c->getAlertRootLayer()->pushAlertLayer(steps);
  steps->show(false);
  frames(2);
  ASSERT_NE(steps->getGuide(), nullptr);
  EXPECT_TRUE(steps->getGuide()->isVisible());
  // getPage counts from 0, so the eight pages run from 0 to 7.
  EXPECT_EQ(steps->getPage(), 0);
  // A swipe to the left turns forward, a short drag does nothing, one to the right turns back.
  const eng::Vec2 middle{569.0f, 320.0f};
  // The drag stops halfway before the release at the full distance. The 20 frames after it let the
  // strip come to rest before its position is read.
  const auto swipe = [&](float dx) {
    press(middle);
    drag({middle.x + dx / 2.0f, middle.y});
    release({middle.x + dx, middle.y});
    frames(20);
  };
  swipe(-120.0f);
  EXPECT_EQ(steps->getPage(), 1);
  EXPECT_FALSE(steps->getGuide()->isVisible());
  EXPECT_TRUE(getValue(TiXianLiuChengAlertLayer::kGuidedKey).asBool());
  // The strip itself moves: page 1 stands in view when the strip lies one page width to the left.
  EXPECT_NEAR(steps->getPages()->getPositionX(), -TiXianLiuChengAlertLayer::kPageSize.width, 0.5f);
  swipe(-20.0f);
  EXPECT_EQ(steps->getPage(), 1);
  swipe(120.0f);
  EXPECT_EQ(steps->getPage(), 0);
  swipe(120.0f);
  EXPECT_EQ(steps->getPage(), 0) << "no page before the first";
  // Ten turns are more than the seven that remain, so the last ones must leave the page at 7.
  for (int i = 0; i < 10; ++i) steps->turn(1);
  EXPECT_EQ(steps->getPage(), 7) << "no page after the eighth";
  const auto& dots = steps->getDots();
  ASSERT_EQ(dots.size(), 8u);
  EXPECT_EQ(dots[7]->getColor().r, 253);
  EXPECT_EQ(dots[7]->getColor().g, 155);
  EXPECT_EQ(dots[0]->getColor().g, 255);
  // The back key closes it; the next opening shows no hint.
  pressBack();
  frames(10);
  EXPECT_TRUE(steps->getHiding() || !steps->getParent());
  auto again = TiXianLiuChengAlertLayer::create();
  // The hint is decided in create from the stored key, so the new dialog has no guide node at all,
  // even before it is shown.
  EXPECT_EQ(again->getGuide(), nullptr);
}

TEST_F(HongBaoWithdrawalTest, TheScreenShowsTheStepPictureAndItsCopyButton) {
  auto c = enter("ProbeScene");
  auto steps = TiXianLiuChengAlertLayer::create();
  c->getAlertRootLayer()->pushAlertLayer(steps);
  steps->show(false);
  steps->turn(1);
  frames(20);
  auto shot = screenshot("hongbao_steps_page2");
  ASSERT_TRUE(shot->ok());
  // The step picture's white face with its pink top band, and the yellow copy button on it.
  EXPECT_TRUE(near(shot->at(569.0f - 250.0f, 320.0f - 80.0f), {255, 255, 255, 255}, 12)) << "picture";
  const eng::Rect copy = worldBox(*steps->getCopyButtons()[1]);
  EXPECT_GT(shot->colours(copy), 3) << "copy button";
  // Sampled a third of the width left of the centre. High red with low blue tells the yellow face
  // from the white picture, whose blue is near 255.
  const eng::Color4B button = shot->at(copy.getMidX() - copy.size.width / 3.0f, copy.getMidY());
  EXPECT_GT(button.r, 200);
  EXPECT_LT(button.b, 120);
}

}  // namespace
}  // namespace mj::dialogtest
