/*
 * Checks the message dialog's layout, its answers to input and its show and hide animation. Each
 * test fills an AlertData, builds the dialog from it, lets the show animation finish and then
 * reads sizes or taps buttons at their centres. With a target set, a tap ends up as a word in the
 * recording controller; without one, the same tap makes the dialog hide itself. The layout tests
 * share one sum: top strip, margin, message, button row and margin, held between a smallest and a
 * largest height.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZButton.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

// A controller that answers every report, or only some.
struct Controller : ViewTarget, AlertDidClickedLeft, AlertDidClickedRight, AlertDidClickedClose {
  // The left report also keeps its arguments, so a test can check that the dialog passes itself
  // and its own button. The other two record just the word.
  void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) override {
    answers.push_back("left");
    lastButton = &button;
    lastAlert = &alert;
  }
  void alertDidClickedRight(AlertLayerBase&, RZButton&) override { answers.push_back("right"); }
  void alertDidClickedClose(AlertLayerBase&) override { answers.push_back("close"); }
  std::vector<std::string> answers;
  // Plain pointers that own nothing, kept to compare identity with the live dialog and button.
  RZButton* lastButton = nullptr;
  AlertLayerBase* lastAlert = nullptr;
};

class NormalAlertLayerTest : public uitest::UiKitTest {
 protected:
  std::shared_ptr<NormalAlertLayer> make(AlertData data) {
    auto dialog = NormalAlertLayer::create(std::move(data));
    // The dialog has to be in the scene before frames run, or its show animation would not
    // advance.
    scene().addChild(dialog);
    frames(15);  // past the animated show
    return dialog;
  }
  // Close button, back key and outside taps stay at their defaults; a test that needs them
  // switches them on in the returned copy.
  static AlertData twoButtons(std::string msg) {
    AlertData d;
    d.id = 9;
    d.title = "提示";
    d.msg = std::move(msg);
    d.leftBtnTitle = "取消";
    d.leftBtnType = kNewOrangeButton;
    d.rightBtnTitle = "确定";
    d.rightBtnType = kNewGreenButton;
    return d;
  }
  // Centre of a button in the scene.
  static eng::Vec2 at(const RZButton& b) { return centreOf(b); }
};

TEST_F(NormalAlertLayerTest, ANoTitleNoButtonOneLineDialogIsTheMinimumWithTheLineCentred) {
  AlertData d;
  d.msg = "一行消息";
  auto dialog = make(d);
  // One line needs less than the smallest height, so the dialog is 300 high and the message area
  // takes what is left.
  EXPECT_EQ(dialog->getContentSize(), (eng::Size{578, 300}));
  EXPECT_EQ(dialog->getRootNode()->getContentSize(), (eng::Size{578, 300}));
  EXPECT_EQ(dialog->getRootNode()->getPosition(), (eng::Vec2{569, 320}));
  EXPECT_NE(dialog->getFrameNode()->getThinBar(), nullptr);
  EXPECT_EQ(dialog->getFrameNode()->getTitleBar(), nullptr);
  EXPECT_EQ(dialog->getLeftButton(), nullptr);
  EXPECT_EQ(dialog->getRightButton(), nullptr);
  const auto& area = dialog->getMessageArea();
  // Width is 578 - 2 * 40 = 498. Height is 300 less the 28-point strip of an untitled dialog and
  // two margins of 30, which is 212. The label sits at half of both, (249, 106).
  EXPECT_EQ(area->getViewSize(), (eng::Size{498, 212}));
  EXPECT_EQ(area->getPosition(), (eng::Vec2{40, 30}));
  EXPECT_FALSE(area->isBounceable());
  EXPECT_EQ(dialog->getMessageLabel()->getPosition(), (eng::Vec2{249, 106}));
  EXPECT_EQ(dialog->getMessageLabel()->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
  auto* rich = dynamic_cast<UiRichLabel*>(dialog->getMessageLabel().get());
  ASSERT_NE(rich, nullptr) << "without the app's font file the message is rich text";
  EXPECT_EQ(rich->getFontSize(), 23.0f);
  EXPECT_EQ(rich->getFontColor(), (eng::Color3B{64, 24, 0}));
  EXPECT_EQ(rich->getMaxWidth(), 498.0f);
  EXPECT_EQ(rich->getLineSpace(), 5.0f);
  EXPECT_EQ(rich->getAlignFactor(), 0.5f);
}

TEST_F(NormalAlertLayerTest, AHundredPointMessageWithTitleAndTwoButtonsFillsItsAreaExactly) {
  // A 90-point picture on one line: 90 plus two line spaces of 5.
  auto dialog = make(twoButtons("<img src='#public_head_frame_3.png' />"));
  // Every height below is built on this 100, so the test stops if the picture or line spacing
  // gives another value.
  ASSERT_FLOAT_EQ(dialog->getMessageLabel()->getContentSize().height, 100);
  EXPECT_FLOAT_EQ(dialog->getContentSize().height, 56 + 30 + 100 + 98 + 30);
  EXPECT_EQ(dialog->getMessageArea()->getViewSize(), (eng::Size{498, 100}));
  // The area starts above the bottom margin and the button row: 30 + 98 = 128.
  EXPECT_EQ(dialog->getMessageArea()->getPosition(), (eng::Vec2{40, 128}));
  // A message that fits exactly must not scroll; 314 lies between the limits 300 and 500, so the
  // area has just the message's height.
  EXPECT_FALSE(dialog->getMessageArea()->isBounceable());
  ASSERT_NE(dialog->getFrameNode()->getTitleBar(), nullptr);
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "提示");
  EXPECT_FALSE(dialog->isSingleButton());
  EXPECT_FLOAT_EQ(dialog->getLeftButton()->getPositionX(), 289 - 130);
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), 289 + 130);
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionY(), 30);
  EXPECT_EQ(dialog->getRightButton()->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
  EXPECT_GT(dialog->getRightButton()->getLocalZOrder(), dialog->getFrameNode()->getLocalZOrder());
  EXPECT_EQ(dialog->getId(), std::optional<std::int64_t>(9));
}

TEST_F(NormalAlertLayerTest, ATallMessageMakesTheTallestDialogAndScrolls) {
  auto dialog = make(twoButtons("<img src='#public_head_frame_3.png' scale=3.5 />"));
  EXPECT_FLOAT_EQ(dialog->getContentSize().height, 500);
  const auto& area = dialog->getMessageArea();
  // The dialog stops growing at 500. Taking off 56 + 30 + 98 + 30 = 214 leaves 286, and the
  // picture alone is 90 * 3.5 = 315 high, so the message has to scroll.
  EXPECT_EQ(area->getViewSize(), (eng::Size{498, 286}));
  EXPECT_TRUE(area->isBounceable());
  EXPECT_EQ(area->getDirection(), eng::ScrollDirection::Vertical);
  EXPECT_FLOAT_EQ(area->getContainerSize().height, dialog->getMessageLabel()->getContentSize().height);
  EXPECT_EQ(dialog->getMessageLabel()->getPosition(), (eng::Vec2{249, 0}));
  // The offset is negative by the part that does not fit, which lines the container's top up with
  // the top of the view.
  EXPECT_FLOAT_EQ(area->getContentOffset().y, 286 - area->getContainerSize().height) << "the start shows first";
}

TEST_F(NormalAlertLayerTest, ASingleButtonStandsOnTheCentreLine) {
  AlertData d;
  d.msg = "只有右边";
  d.rightBtnTitle = "知道了";
  d.rightBtnType = kNewGreenButton;
  auto dialog = make(d);
  EXPECT_TRUE(dialog->isSingleButton());
  EXPECT_FLOAT_EQ(dialog->getRightButton()->getPositionX(), 289);
  EXPECT_FLOAT_EQ(dialog->getContentSize().height, 300);
  // 28 is the untitled strip and 158 is 30 + 98 + 30, the button row with its margins, so 114
  // points remain. One button costs the message as much height as two.
  EXPECT_FLOAT_EQ(dialog->getMessageArea()->getViewSize().height, 300 - 28 - 158);

  AlertData missingStyle = d;
  // Title and message stay the same, so only the unknown style can be why the button is gone.
  missingStyle.rightBtnType = 22;
  auto noButton = make(missingStyle);
  EXPECT_EQ(noButton->getRightButton(), nullptr) << "a style without a row gives no button";
}

TEST_F(NormalAlertLayerTest, TheTargetAnswersButtonsCloseBackKeyAndOutsideTaps) {
  auto controller = std::make_shared<Controller>();
  AlertData d = twoButtons("要继续吗？");
  d.needCloseBtn = true;
  d.enableBack = true;
  d.enableOutside = true;
  auto dialog = make(d);
  dialog->setTarget(controller);
  tap(at(*dialog->getLeftButton()));
  tap(at(*dialog->getRightButton()));
  tap(at(*dialog->getFrameNode()->getCloseButton()));
  // True tells the caller that the key was used up; a dialog without enableBack answers false.
  EXPECT_TRUE(dialog->backKeyOnClicked());
  // The dialog is 578 wide around x = 569 and so begins at 280, which puts this point well outside
  // it.
  tap({20, 20});
  EXPECT_EQ(controller->answers, (std::vector<std::string>{"left", "right", "close", "close", "close"}));
  // Only the left report stores a button, so the later answers have not overwritten it.
  EXPECT_EQ(controller->lastButton, dialog->getLeftButton().get());
  EXPECT_EQ(controller->lastAlert, dialog.get());
  EXPECT_FALSE(dialog->getHiding()) << "an answering target decides; the dialog does not hide itself";
  // A tap on the dialog's body is not a tap outside.
  tap({569, 320});
  EXPECT_EQ(controller->answers.size(), 5u);
}

TEST_F(NormalAlertLayerTest, WithoutATargetEveryAnswerHidesTheDialog) {
  // Gives one kind of answer by name. The close button exists because the loop below asks for it
  // in the data.
  const auto trigger = [this](const std::string& how, NormalAlertLayer& dialog) {
    if (how == "left") tap(at(*dialog.getLeftButton()));
    if (how == "right") tap(at(*dialog.getRightButton()));
    if (how == "close") tap(at(*dialog.getFrameNode()->getCloseButton()));
    if (how == "back") dialog.backKeyOnClicked();
  };
  for (const std::string how : {"left", "right", "close", "back"}) {
    AlertData d = twoButtons("没有人回答");
    d.needCloseBtn = true;
    d.enableBack = true;
    auto dialog = make(d);
    trigger(how, *dialog);
    // Hiding begins at once, but the dialog leaves its parent only after the animation. The local
    // pointer keeps it alive, so its parent can still be read after the removal.
    EXPECT_TRUE(dialog->getHiding()) << how;
    frames(10);
    EXPECT_EQ(dialog->getParent(), nullptr) << how;
  }
}

TEST_F(NormalAlertLayerTest, ClosingSettingsAndTheDefaultMessage) {
  auto controller = std::make_shared<Controller>();
  // Left entirely at its defaults, to pin down what a caller gets without setting anything.
  AlertData d;
  auto dialog = make(d);
  dialog->setTarget(controller);
  EXPECT_FALSE(dialog->backKeyOnClicked()) << "enableBack defaults to false";
  tap({20, 20});
  EXPECT_TRUE(controller->answers.empty()) << "outside closing is off";
  auto* rich = dynamic_cast<UiRichLabel*>(dialog->getMessageLabel().get());
  EXPECT_EQ(rich->getString(), "您有一条消息");
  EXPECT_EQ(dialog->getFrameNode()->getCloseButton(), nullptr);

  const Value row = Value::map({{"id", 6},
                                {"title", "网络错误"},
                                {"msg", "<div1>网络连接失败</div1>"},
                                {"alignment", "左对齐"},
                                {"enableOutside", true}});
  AlertData fromRow = AlertData::fromRow(row);
  EXPECT_EQ(fromRow.id, std::optional<std::int64_t>(6));
  EXPECT_TRUE(fromRow.enableOutside);
  auto left = make(fromRow);
  // Left alignment in the row becomes the factor 0, where the default is 0.5. The reference cast
  // throws if the message is not rich text, which fails the test.
  EXPECT_EQ(dynamic_cast<UiRichLabel&>(*left->getMessageLabel()).getAlignFactor(), 0.0f);
}

TEST_F(NormalAlertLayerTest, ItShowsItselfAnimatedWhenBuilt) {
  // Built without make(), which would run the animation to its end before the start could be seen.
  auto dialog = NormalAlertLayer::create(twoButtons("动画"));
  scene().addChild(dialog);
  EXPECT_TRUE(dialog->getShowing());
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 0.0f);
  frames(15);
  EXPECT_FALSE(dialog->getShowing());
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
}

}  // namespace
}  // namespace mj
