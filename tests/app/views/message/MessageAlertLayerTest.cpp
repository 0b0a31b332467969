// The mail box on the home screen against the loopback game server: the empty box, the mail
// selected first and marked read, switching mails, receiving one reward (and a failed receive),
// deleting one mail and all mails through the home screen's confirmations, the loading indicator,
// and the content view's rules (the text cut, the time tip, the reward row and strip).

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/message/MessageManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/message/MessageAlertLayer.h"
#include "app/views/message/MessageDialogs.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest::message_alert_layer_test {
namespace {

constexpr const char* kListMessage = "message_get_sys";
constexpr const char* kAwardMessage = "message_get_award";

// Items share id 101 and differ by count: items(2) gives 1000 and 2000.
Value items(int n) {
  Value list = Value::list();
  for (int i = 0; i < n; ++i) list.push(Value::map({{"id", 101}, {"count", 1000 * (i + 1)}}));
  return list;
}

// A mail of the server; `rewards` items (none: no reward list).
Value mail(std::int64_t id, std::int64_t age, int status, int rewards = 0, const std::string& text = "正文") {
  // The reward items go inside the content, beside the title and text, not at the top level of the
  // mail.
  Value content = Value::map({{"title", "邮件" + std::to_string(id)}, {"message", text}});
  if (rewards > 0) content.set("items", items(rewards));
  // The content travels as a JSON string, not as a nested map. The timestamp is now minus `age` in
  // seconds, so a smaller age is a newer mail: 100 is newer than 300.
  return Value::map(
      {{"id", id}, {"timestamp", RZTime::GetCurrentTime() - age}, {"content", content.toJson()}, {"status", status}});
}

// Fixture with the real art, the message dialogs and a connected game server. The status numbers
// the tests use: 1 is new without a reward and becomes 3 when opened, 2 is new with a reward and
// becomes 4, and 5 is a mail whose reward was received.
class MessageAlertLayerTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    useRealArt();
    registerMessageDialogs();
    connectGameServer();
  }
  // The server answers the list request with these mails, the reward request with `award`.
  void serve(const Value& mails, Value award = Value()) {
    // The handlers run when a request arrives, after serve() has returned, so they capture the
    // values by copy.
    gameServer_->respond(kListMessage, [mails](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"msgs", mails}});
    });
    // Without an award no handler is set for the reward request.
    if (!award.isAbsent()) {
      gameServer_->respond(kAwardMessage, [award](const Value&) -> std::optional<Value> { return award; });
    }
  }
  // Opens the mail box and waits until the list answer has been shown, either as the empty tip or
  // as the message frame. Call serve() first, otherwise neither appears. Returns null when the
  // dialog is not of the expected type.
  std::shared_ptr<MessageAlertLayer> open(ControllerBase& c) {
    auto d = std::dynamic_pointer_cast<MessageAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kMessageAlertLayer, Value::map()));
    if (!d) return d;
    settleDialogs();
    EXPECT_TRUE(received(kListMessage));
    nettest::pumpUntil(headless(), [&] { return d->getTipNode()->isVisible() || d->getMessageFrame()->isVisible(); });
    return d;
  }
  // Id of the dialog on top, or 0 when none is open or the top one has no id.
  static std::int64_t topId(ControllerBase& c) {
    const auto& alerts = c.getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? 0 : alerts.back()->getId().value_or(0);
  }
  // Finds the tab by mail id, not by position; null when the list has no cell for that mail.
  static std::shared_ptr<MessageTabCell> tab(MessageAlertLayer& d, std::int64_t id) {
    for (const auto& cell : d.getMessageFrame()->getTabMenu()->getCells()) {
      if (cell->getCellId() == id) return cell;
    }
    return nullptr;
  }
  // Reads the status from the manager, not from the view; 0 means the mail is not stored.
  static int status(std::int64_t id) {
    auto m = gMgr().getMessageManager().getMessageDataWithId(id);
    return m ? m->getStatus() : 0;
  }
};

TEST(MessageContentRules, TextTimeTipAndRewardPlaces) {
  // The text is cut where the reward list begins, since the items are shown as nodes. A text that
  // starts with it becomes empty, and one without it stays whole.
  EXPECT_EQ(MessageContentLayer::shownText("欢迎回来奖励物品：金币x100"), "欢迎回来");
  EXPECT_EQ(MessageContentLayer::shownText("奖励物品：金币x100"), "");
  EXPECT_EQ(MessageContentLayer::shownText("没有奖励"), "没有奖励");
  // Sent exactly seven days ago: nothing left.
  const std::int64_t now = 1700000000;
  // 604800 is 7 * 24 * 3600, the seconds a mail is kept.
  EXPECT_EQ(MessageContentLayer::getTimeTipText(now - 604800, false, now),
            "<div1 fontColor=#ff0000>0秒<div1> 后自动删除</div1></div1>");
  // 90 seconds are left, written as 1 minute 30. The flag chooses the ending: true for a reward
  // that will be received automatically, false for a mail that will be deleted.
  EXPECT_EQ(MessageContentLayer::getTimeTipText(now - 604800 + 90, true, now),
            "<div1 fontColor=#ff0000>1分30秒<div1> 后自动领取</div1></div1>");
  // Two items 58 either side of the middle; four 116 apart.
  EXPECT_FLOAT_EQ(MessageContentLayer::rowItemX(0, 2, 336), 278);
  EXPECT_FLOAT_EQ(MessageContentLayer::rowItemX(1, 2, 336), 394);
  // The last of four stands one and a half steps right of the middle: 336 + 1.5 * 116 = 510.
  EXPECT_FLOAT_EQ(MessageContentLayer::rowItemX(3, 4, 336), 510);
}

TEST_F(MessageAlertLayerTest, AnEmptyBoxSaysSoOnTheInnerPanelWithoutListOrButton) {
  serve(Value::list());
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kMessageAlertLayer);
  EXPECT_TRUE(d->getTipNode()->isVisible());
  EXPECT_TRUE(hasText(d->getTipNode(), MessageAlertLayer::kEmptyText));
  EXPECT_FALSE(d->getMessageFrame()->isVisible());
  ASSERT_NE(d->getFrameNode()->getFrameBg(), nullptr);
  EXPECT_TRUE(d->getFrameNode()->getFrameBg()->isVisible());
  // The answer came before 0.3 s: the indicator was never built.
  frames(30);
  // Both a missing and a hidden indicator pass, as the node is built only when it is first needed.
  EXPECT_TRUE(!d->getLoadingNode() || !d->getLoadingNode()->isVisible());
}

TEST_F(MessageAlertLayerTest, WithoutAnAnswerTheLoadingIndicatorShowsAfterAThirdOfASecond) {
  auto c = enter("HomeScene");  // the server never answers the list
  auto d = std::dynamic_pointer_cast<MessageAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kMessageAlertLayer, Value::map()));
  ASSERT_NE(d, nullptr);
  // The two waits of 12 frames stand on either side of the 0.3 s after which the indicator
  // appears.
  frames(12);  // 0.2 s
  EXPECT_TRUE(!d->getLoadingNode() || !d->getLoadingNode()->isVisible());
  frames(12);  // 0.4 s
  ASSERT_NE(d->getLoadingNode(), nullptr);
  EXPECT_TRUE(d->getLoadingNode()->isVisible());
  EXPECT_TRUE(hasText(d->getLoadingNode(), MessageAlertLayer::kLoadingText));
}

TEST_F(MessageAlertLayerTest, TheHighestRankedMailIsSelectedMarkedReadAndShownAndTabsSwitchTheContent) {
  // Newest first: a read mail with a pending reward, a new one without, a new one with a reward.
  serve(Value::list({mail(1, 100, 4, 2), mail(2, 200, 1), mail(3, 300, 2, 1)}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->getMessageFrame()->isVisible());
  EXPECT_FALSE(d->getTipNode()->isVisible());
  auto frame = d->getMessageFrame();
  // Mail 3 is the oldest but is both new and rewarded, which ranks it above the new mail without a
  // reward and the read one with a reward.
  EXPECT_EQ(frame->getSelectedId(), 3);
  EXPECT_EQ(status(3), 4) << "opening a new mail marks it read";
  EXPECT_EQ(tab(*d, 3)->getIconUrl(), "#mail_icon_4.png");
  auto content = frame->getCurrentView();
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->getConfirmBtn(), nullptr);
  EXPECT_TRUE(content->getConfirmBtn()->isVisible());
  EXPECT_FALSE(content->getDeleteBtn()->isVisible());
  EXPECT_EQ(content->getCellArr().size(), 1u);
  // The reward is still pending, so the tip speaks of receiving, not of deleting.
  EXPECT_NE(content->getTimeTip()->getString().find(" 后自动领取"), std::string::npos);
  // Unread mail left: the receive-all button.
  auto list = frame->getTabMenu();
  // Mail 2 is still unread at this point.
  EXPECT_TRUE(list->getGetAllButton()->isVisible());
  EXPECT_FALSE(list->getDeleteAllButton()->isVisible());

  auto shot = screenshot("mail_box");
  ASSERT_TRUE(shot->ok());
  // More than six colours inside the content's box show that the view was really drawn, not left
  // blank.
  EXPECT_GT(shot->colours(worldBox(*content)), 6);

  // The new mail without a reward: read now, only the delete button, the deleting suffix.
  tapNode(*tab(*d, 2));
  EXPECT_EQ(frame->getSelectedId(), 2);
  EXPECT_EQ(status(2), 3);
  EXPECT_EQ(tab(*d, 2)->getIconUrl(), "#mail_icon_3.png");
  auto second = frame->getCurrentView();
  // Without a reward the button is not built at all, so this is null; after a receive it exists
  // and is hidden.
  EXPECT_EQ(second->getConfirmBtn(), nullptr);
  EXPECT_TRUE(second->getDeleteBtn()->isVisible());
  EXPECT_TRUE(second->getCellArr().empty());
  EXPECT_NE(second->getTimeTip()->getString().find(" 后自动删除"), std::string::npos);
  // The earlier view is hidden and kept, which lets a return to mail 3 bring back the same object.
  EXPECT_FALSE(content->isVisible());
  // Touching the selected tab again changes nothing; back to the first keeps its view.
  tapNode(*tab(*d, 2));
  // Views are built when a mail is first opened: two exist for three mails, and the second touch
  // added none.
  EXPECT_EQ(frame->getContents().size(), 2u);
  tapNode(*tab(*d, 3));
  EXPECT_EQ(frame->getCurrentView(), content);
}

TEST_F(MessageAlertLayerTest, ReceivingOneRewardShowsItMarksTheItemsAndTheTab) {
  // The answer lists one item while the mail shows two. Both must get the mark, so marking does
  // not follow the answer's list.
  serve(Value::list({mail(1, 100, 2, 2), mail(2, 200, 1)}),
        Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 1000}})})}}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto content = d->getMessageFrame()->getCurrentView();
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->getConfirmBtn(), nullptr);
  tapNode(*content->getConfirmBtn());
  // Checked before the test waits for the answer, while the request is still open.
  EXPECT_FALSE(content->getConfirmBtn()->getEnabled()) << "no second press while the request is out";
  ASSERT_TRUE(received(kAwardMessage));
  EXPECT_EQ(lastReceived(kAwardMessage)["id"].asInt(), 1);
  // The award dialog on top is the sign that the answer has been handled; the views are checked
  // only after it.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return topId(*c) == AlertId::kGainAward; }));
  EXPECT_FALSE(content->getConfirmBtn()->isVisible());
  EXPECT_TRUE(content->getDeleteBtn()->isVisible());
  for (const auto& item : content->getCellArr()) EXPECT_TRUE(item->getDoneSprite()->isVisible());
  EXPECT_EQ(tab(*d, 1)->getIconUrl(), "#mail_icon_5.png");
  // The new mail 2 was never opened: it stays unread and keeps the receive-all button.
  EXPECT_EQ(status(2), 1);
  EXPECT_TRUE(d->getMessageFrame()->getTabMenu()->getGetAllButton()->isVisible());
  EXPECT_FALSE(d->getMessageFrame()->getTabMenu()->getDeleteAllButton()->isVisible());
}

TEST_F(MessageAlertLayerTest, ReceivingAllMarksEveryBuiltViewAndSelectsTheManagersFirstMail) {
  serve(Value::list({mail(1, 100, 2, 2), mail(2, 200, 1)}));
  gameServer_->respond("message_get_all_award", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", items(2)}});
  });
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto list = d->getMessageFrame()->getTabMenu();
  auto content = d->getMessageFrame()->getCurrentView();
  ASSERT_EQ(d->getMessageFrame()->getSelectedId(), 1);
  ASSERT_TRUE(list->getGetAllButton()->isVisible());
  tapNode(*list->getGetAllButton());
  ASSERT_TRUE(received("message_get_all_award"));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return topId(*c) == AlertId::kGainAward; }));
  // Opening the mail took it from 2 to 4, and receiving takes it to 5.
  EXPECT_EQ(status(1), 5);
  EXPECT_EQ(tab(*d, 1)->getIconUrl(), "#mail_icon_5.png");
  EXPECT_FALSE(content->getConfirmBtn()->isVisible());
  for (const auto& item : content->getCellArr()) EXPECT_TRUE(item->getDoneSprite()->isVisible());
  // The list is rebuilt with the manager's mail to select first: the new mail 2, now read, and
  // nothing is unread any more.
  EXPECT_EQ(d->getMessageFrame()->getSelectedId(), 2);
  // Being selected counts as opening, so mail 2 goes from 1 to 3. That leaves nothing unread, and
  // the delete-all button takes the place of receive-all.
  EXPECT_EQ(status(2), 3);
  EXPECT_FALSE(list->getGetAllButton()->isVisible());
  EXPECT_TRUE(list->getDeleteAllButton()->isVisible());
}

TEST_F(MessageAlertLayerTest, AFailedReceiveEnablesTheButtonAgainAndShowsNothing) {
  serve(Value::list({mail(1, 100, 2, 1)}), Value::map({{"code", 500}}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto content = d->getMessageFrame()->getCurrentView();
  tapNode(*content->getConfirmBtn());
  ASSERT_TRUE(received(kAwardMessage));
  // The press disables the button, so its being enabled again marks the moment the failure was
  // handled.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return content->getConfirmBtn()->getEnabled(); }));
  EXPECT_TRUE(content->getConfirmBtn()->isVisible());
  EXPECT_NE(topId(*c), AlertId::kGainAward);
  EXPECT_FALSE(content->getCellArr().front()->getDoneSprite()->isVisible());
}

TEST_F(MessageAlertLayerTest, DeletingOneMailAfterTheConfirmationRemovesItFromTheBox) {
  // Both mails are read and carry no reward, so the newer one, mail 1, is selected.
  serve(Value::list({mail(1, 100, 3), mail(2, 200, 3)}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_EQ(d->getMessageFrame()->getSelectedId(), 1);
  tapNode(*d->getMessageFrame()->getCurrentView()->getDeleteBtn());
  // The confirmation has to finish opening before its button is tapped.
  settleDialogs();
  ASSERT_EQ(topId(*c), AlertId::kDeleteMessage);
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(confirm->getRightButton(), nullptr);
  // The right button confirms; the mail is deleted only after this tap.
  tapNode(*confirm->getRightButton());
  frames(20);
  EXPECT_EQ(gMgr().getMessageManager().getMessageDataWithId(1), nullptr) << "the confirmed mail is still stored";
  ASSERT_EQ(d->getMessageFrame()->getTabMenu()->getCells().size(), 1u);
  EXPECT_EQ(d->getMessageFrame()->getSelectedId(), 2);
}

TEST_F(MessageAlertLayerTest, DeletingAllLetsTheMailsLeaveFromTheBottomAFifthOfASecondApart) {
  serve(Value::list({mail(1, 100, 3), mail(2, 200, 5), mail(3, 300, 3)}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto list = d->getMessageFrame()->getTabMenu();
  ASSERT_TRUE(list->getDeleteAllButton()->isVisible());
  tapNode(*list->getDeleteAllButton());
  settleDialogs();
  ASSERT_EQ(topId(*c), AlertId::kDeleteAllMessage);
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  tapNode(*confirm->getRightButton());
  // The manager is emptied at once, while the list keeps its own data and lets the mails go one by
  // one. The two disagree until the last has left.
  EXPECT_TRUE(gMgr().getMessageManager().getSysDataArr().empty());
  EXPECT_TRUE(list->getDeleteAll());
  // One frame more than the 12 that make 0.2 s, so each check falls just after a step: 13, 25 and
  // 37 frames against steps at 12, 24 and 36.
  frames(13);  // 0.2 s: the third leaves, the second shows
  EXPECT_EQ(list->getDataSource().size(), 2u);
  // The selection moves to the lowest mail that is left, first 2 and then 1.
  EXPECT_EQ(d->getMessageFrame()->getSelectedId(), 2);
  frames(12);
  EXPECT_EQ(list->getDataSource().size(), 1u);
  EXPECT_EQ(d->getMessageFrame()->getSelectedId(), 1);
  // The tip for an empty box waits for the last mail to leave, even though the manager has held
  // none since the confirmation.
  EXPECT_FALSE(d->getTipNode()->isVisible());
  frames(12);
  EXPECT_TRUE(list->getDataSource().empty());
  EXPECT_TRUE(d->getTipNode()->isVisible());
  EXPECT_FALSE(d->getMessageFrame()->isVisible());
}

TEST_F(MessageAlertLayerTest, FiveRewardsStandInAStripThatFitsAndSixScroll) {
  serve(Value::list({mail(1, 100, 4, 5), mail(2, 200, 4, 6)}));
  auto c = enter("HomeScene");
  auto d = open(*c);
  auto frame = d->getMessageFrame();
  EXPECT_EQ(frame->getSelectedId(), 1) << "two read mails with rewards: the later one";
  tapNode(*tab(*d, 2));
  ASSERT_EQ(frame->getContents().size(), 2u);
  ASSERT_NE(frame->getContents().at(1)->getStrip(), nullptr);
  // The views are looked up by mail id. The strip grows by 116 for each item: 604 for five and 720
  // for six. The visible width is 627, so five fit and six have to scroll.
  EXPECT_FLOAT_EQ(frame->getContents().at(1)->getStrip()->getContainerSize().width, 604.0f);
  EXPECT_FLOAT_EQ(frame->getContents().at(2)->getStrip()->getContainerSize().width, 720.0f);
  EXPECT_FLOAT_EQ(frame->getContents().at(2)->getStrip()->getViewSize().width, 627.0f);
}

TEST_F(MessageAlertLayerTest, ClosingReportsHowLongTheBoxWasOpen) {
  serve(Value::list());
  auto c = enter("HomeScene");
  auto d = open(*c);
  tapNode(*d->getFrameNode()->getCloseButton());
  frames(30);
  // The dialog has left the scene; `d` still holds the object, so it can be asked.
  EXPECT_EQ(d->getParent(), nullptr);
  const auto labels = tails(stLabels(kLEAlertDuration));
  ASSERT_FALSE(labels.empty());
  // A result of 0 from rfind with start 0 means the label begins with this name. The rest is left
  // open, as the duration varies.
  EXPECT_EQ(labels.back().rfind("消息", 0), 0u) << labels.back();
}

}  // namespace
}  // namespace mj::dialogtest::message_alert_layer_test
