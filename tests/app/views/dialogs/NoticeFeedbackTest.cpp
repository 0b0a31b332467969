// The notice board (built one element a frame, stacked from the top, its jump button) and the
// feedback dialog (its checks before it asks its target, the hotline, the close).

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/notice/NoticeManager.h"
#include "app/models/sensitive/SensitiveWordManager.h"
#include "app/uikit/NetImage.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"
#include "app/views/public/notice/NoticeAlertLayer.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest {
namespace {

Value threeElements() {
  return Value::list({Value::map({{"text", "新版本上线啦"}, {"size", 30}, {"align", "居中"}}),
                      Value::map({{"space", 20}}),
                      Value::map({{"image", "notice_banner.png"}, {"width", 600}, {"height", 200}})});
}

class NoticeTest : public DialogsTest {
 protected:
  void pushNotice(const Value& content, const std::string& button, const Value& action) {
    gMgr().getNoticeManager().updateNoticeInfo(
        Value::map({{"id", 7}, {"content", content.toJson()}, {"btnTitle", button}, {"actionInfo", action.toJson()}}));
  }
  std::shared_ptr<NoticeAlertLayer> open(ControllerBase& c) {
    return std::dynamic_pointer_cast<NoticeAlertLayer>(c.getAlertRootLayer()->showNotice());
  }
  std::vector<std::string> noticeClicks() const { return stLabels(kLEClickedNoticeButton); }
};

TEST_F(NoticeTest, ElementsAreBuiltOneAFrameAndHangFromTheTopOfTheArea) {
  pushNotice(threeElements(), "", Value::map());
  auto c = enter("HomeScene");
  auto notice = open(*c);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getId(), AlertId::kNotice);
  EXPECT_EQ(notice->getFrameNode()->getTitleLabel()->getString(), "公  告");
  EXPECT_EQ(notice->getActionButton(), nullptr);
  // Without a button the area starts 20 above the bottom and stops under the close button
  // (centred 48 below the top of the 592-high frame, 60 high), 2 short of its 496.
  EXPECT_FLOAT_EQ(notice->getFrameNode()->getBodyTop(), 592.0f - 48.0f - 30.0f);
  EXPECT_EQ(notice->getContentArea()->getViewSize().height, 494.0f);
  EXPECT_FLOAT_EQ(notice->getContentArea()->getPositionY(), 20.0f);
  EXPECT_FLOAT_EQ(notice->getContentArea()->getPositionX(), 13.5f);

  EXPECT_TRUE(notice->getContentNodes().empty());
  frames(1);
  EXPECT_EQ(notice->getContentNodes().size(), 1u);
  frames(2);
  ASSERT_EQ(notice->getContentNodes().size(), 3u);
  frames(2);
  EXPECT_EQ(notice->getContentNodes().size(), 3u);

  const auto& nodes = notice->getContentNodes();
  const float text = nodes[0]->getContentSize().height;
  const float total = text + 20.0f + 200.0f;
  EXPECT_FLOAT_EQ(notice->getContentHeight(), total);
  // From the top: the text, the gap, the picture; all centred on 474.
  EXPECT_FLOAT_EQ(nodes[0]->getPositionY(), total - text);
  EXPECT_FLOAT_EQ(nodes[1]->getPositionY(), 200.0f);
  EXPECT_FLOAT_EQ(nodes[2]->getPositionY(), 0.0f);
  for (const auto& n : nodes) EXPECT_FLOAT_EQ(n->getPositionX(), 474.0f);
  // Lower than the area: the block's top meets the area's top.
  EXPECT_FLOAT_EQ(notice->getContentBlock()->getPositionY(), 494.0f - total);
  auto label = std::dynamic_pointer_cast<eng::Label>(nodes[0]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "新版本上线啦");
  auto image = std::dynamic_pointer_cast<NetImage>(nodes[2]);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getContentSize(), (eng::Size{600, 200}));
  EXPECT_EQ(image->getDefaultSpriteName(), kDefaultLoadImage);

  settleDialogs();
  auto shot = screenshot("notice");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*notice->getFrameNode())), 8);
}

TEST_F(NoticeTest, TextsTakeTheirColourAlignmentAndSize) {
  pushNotice(Value::list({Value::map({{"text", "左"}}),
                          Value::map({{"text", "右"}, {"align", "右对齐"}, {"color", "#FF0000"}}),
                          Value::map({{"nothing", 1}})}),
             "", Value::map());
  auto c = enter("HomeScene");
  auto notice = open(*c);
  frames(4);
  ASSERT_EQ(notice->getContentNodes().size(), 2u);  // an element of no kind adds nothing
  auto left = std::dynamic_pointer_cast<eng::Label>(notice->getContentNodes()[0]);
  auto right = std::dynamic_pointer_cast<eng::Label>(notice->getContentNodes()[1]);
  EXPECT_EQ(left->getTextColor(), (eng::Color4B{64, 24, 0, 255}));
  EXPECT_EQ(left->getHorizontalAlignment(), eng::TextHAlignment::Left);
  EXPECT_EQ(right->getTextColor(), (eng::Color4B{255, 0, 0, 255}));
  EXPECT_EQ(right->getHorizontalAlignment(), eng::TextHAlignment::Right);
  EXPECT_EQ(right->getDimensions().width, 898.0f);
}

TEST_F(NoticeTest, AKnownActionJumpsAndAnUnknownOneClosesLikeTheCloseButton) {
  // A known action: the button reads its title, hides the notice and runs the jump.
  pushNotice(threeElements(), "去商城", Value::map({{"id", 11}, {"params", Value::map({{"tabId", 2}})}}));
  auto c = enter("HomeScene");
  auto notice = open(*c);
  ASSERT_NE(notice->getActionButton(), nullptr);
  EXPECT_EQ(notice->getActionButton()->getTitleForState(kNormalButtonState), "去商城");
  // Above the button: from 129 up to the close button's lower edge, 11 short of its 396.
  EXPECT_EQ(notice->getContentArea()->getViewSize().height, 385.0f);
  EXPECT_FLOAT_EQ(notice->getContentArea()->getPositionY(), 129.0f);
  EXPECT_FLOAT_EQ(129.0f + 385.0f, notice->getFrameNode()->getBodyTop());
  notice->actionOnClicked(*notice->getActionButton());
  EXPECT_TRUE(notice->getHiding());
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "StoreScene");
  EXPECT_EQ(requests_.back().params["tabId"].asInt(), 2);

  // An unknown action: "确   定", and a tap closes through the controller.
  pushNotice(threeElements(), "看看", Value::map({{"id", 99}}));
  auto other = open(*c);
  EXPECT_EQ(other->getActionButton()->getTitleForState(kNormalButtonState), "确   定");
  const std::size_t scenes = requests_.size();
  other->actionOnClicked(*other->getActionButton());
  EXPECT_TRUE(other->getHiding());
  EXPECT_EQ(requests_.size(), scenes);
  other = open(*c);
  other->frameNodeDidClickedClose(*other->getFrameNode());
  EXPECT_TRUE(other->getHiding());
  EXPECT_EQ(tails(noticeClicks()), (std::vector<std::string>{"点击前往", "点击前往", "关闭"}));
}

TEST_F(NoticeTest, NoNoticeShowsNothingAndTheBackKeyDoesNotCloseIt) {
  auto c = enter("HomeScene");
  EXPECT_EQ(c->getAlertRootLayer()->showNotice(), nullptr);
  pushNotice(threeElements(), "", Value::map());
  auto notice = open(*c);
  frames(90);  // past the back-key guard of the screen
  pressBack();
  frames(1);
  EXPECT_FALSE(notice->getHiding());
  EXPECT_EQ(c->getAlertCount(), 1u);
}

// A target with the feedback answers.
struct FeedbackTarget : ViewTarget,
                        FeedbackAlertDidClickedSend,
                        FeedbackAlertDidClickedCallService,
                        FeedbackAlertDidClickedClose {
  void feedbackAlertDidClickedSend(AlertLayerBase&, const std::string& text) override { sent.push_back(text); }
  void feedbackAlertDidClickedCallService(AlertLayerBase&) override { ++calls; }
  void feedbackAlertDidClickedClose(AlertLayerBase&) override { ++closes; }
  std::vector<std::string> sent;
  int calls = 0;
  int closes = 0;
};

class FeedbackTest : public DialogsTest {
 protected:
  std::shared_ptr<FeedbackAlertLayer> open(ControllerBase& c) {
    return std::dynamic_pointer_cast<FeedbackAlertLayer>(c.getAlertRootLayer()->showFeedbackAlert());
  }
};

TEST_F(FeedbackTest, EmptyAndBannedTextsAreRefusedWithToastsAndTheTextStays) {
  gMgr().getSensitiveWordManager().setWordList({"坏话"});
  auto c = enter("HomeScene");
  auto dialog = open(*c);
  ASSERT_NE(dialog, nullptr);
  auto target = std::make_shared<FeedbackTarget>();
  dialog->setTarget(target);
  dialog->sendOnClicked(*dialog->getSendButton());
  EXPECT_EQ(toastTexts(*c).back(), "请输入您要反馈的内容");
  dialog->getEditBox()->setText("说坏话了");
  dialog->sendOnClicked(*dialog->getSendButton());
  EXPECT_EQ(toastTexts(*c).back(), "反馈内容不符合要求，请重新输入");
  EXPECT_EQ(dialog->getEditBox()->getText(), "说坏话了");
  EXPECT_TRUE(target->sent.empty());
  // Spaces alone are not empty.
  dialog->getEditBox()->setText("   ");
  dialog->sendOnClicked(*dialog->getSendButton());
  EXPECT_EQ(target->sent, (std::vector<std::string>{"   "}));
  EXPECT_FALSE(dialog->getHiding());
}

TEST_F(FeedbackTest, TheButtonsAskTheTargetOrCloseTheDialog) {
  auto c = enter("LoginScene");
  auto plain = open(*c);
  plain->getEditBox()->setText("很好玩");
  plain->sendOnClicked(*plain->getSendButton());
  EXPECT_TRUE(plain->getHiding());  // the login screen has no answer
  auto hotline = open(*c);
  hotline->callServiceOnClicked(*hotline->getCallButton());
  EXPECT_TRUE(hotline->getHiding());

  auto dialog = open(*c);
  auto target = std::make_shared<FeedbackTarget>();
  dialog->setTarget(target);
  dialog->callServiceOnClicked(*dialog->getCallButton());
  dialog->frameNodeDidClickedClose(*dialog->getFrameNode());
  EXPECT_EQ(target->calls, 1);
  EXPECT_EQ(target->closes, 1);
  // An outside tap does not close it.
  settleDialogs();
  tap({10, 10});
  frames(1);
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_EQ(target->closes, 1);
}

TEST_F(FeedbackTest, TheBoxTakesAtMost140CharactersAndTheLayoutIsAsDrawn) {
  auto c = enter("HomeScene");
  auto dialog = open(*c);
  EXPECT_EQ(dialog->getEditBox()->getContentSize(), (eng::Size{550, 168}));
  // Its left edge 34 in, its top under the close button: 78 below the top of the 459-high frame
  // (the button is centred 48 down and 60 high), where 75 would put it over the button's edge.
  EXPECT_FLOAT_EQ(dialog->getFrameNode()->getBodyTop(), 459.0f - 78.0f);
  EXPECT_FLOAT_EQ(dialog->getEditBox()->getPositionX(), 34.0f + 275.0f);
  EXPECT_FLOAT_EQ(dialog->getEditBox()->getPositionY(), 459.0f - 78.0f - 84.0f);
  EXPECT_FLOAT_EQ(dialog->getSendButton()->getPositionX(), 309.0f + 130.0f);
  EXPECT_FLOAT_EQ(dialog->getCallButton()->getPositionX(), 309.0f - 130.0f);
  settleDialogs();
  tapNode(*dialog->getEditBox());
  headless().typeText(std::string(141, 'a'));
  frames(1);
  EXPECT_EQ(dialog->getEditBox()->getText().size(), 140u);

  auto shot = screenshot("feedback");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->count(worldBox(*dialog->getCallButton()), [](eng::Color4B p) { return p.g > 150 && p.r < 140; }),
            500);
}

TEST_F(FeedbackTest, TheEventActionOpensItAndLeavingReportsItsDuration) {
  auto c = enter("HomeScene");
  c->doEventAction(Value(14));
  auto dialog = c->getAlertRootLayer()->getAlertArr().empty() ? nullptr : c->getAlertRootLayer()->getAlertArr().back();
  ASSERT_NE(std::dynamic_pointer_cast<FeedbackAlertLayer>(dialog), nullptr);
  clock_ += 12;
  dialog->hide(false);
  frames(2);
  EXPECT_EQ(tails(stLabels(kLEAlertDuration)).front().rfind("联系我们;12", 0), 0u);
}

}  // namespace
}  // namespace mj::dialogtest
