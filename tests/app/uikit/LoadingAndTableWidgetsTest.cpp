/*
 * Checks the loading screen and its tips, then the widgets used at the game table, by building
 * nodes, stepping frames and reading the node tree back. Time moves through frames(n), 60 frames
 * to a second, so the durations inside the widgets turn into frame counts here, with some slack
 * around a boundary. The mediator finds its parts by element name, so the hand-built layout and
 * the lookups must agree on the names. Nodes whose animation is checked join scene() before frames
 * are stepped. Logged errors are counted through errorsMentioning, which lets a test tell a
 * reported failure from a silent one.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/configs/IdConfig.h"
#include "app/uikit/LoadingBackground.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/TableWidgets.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

// Varies one measure of the layout, the background width, and keeps the rest fixed. Calling
// layout() twice in a test gives two separate roots in the same scene.
class LoadingBackgroundTest : public uitest::UiKitTest {
 protected:
  // The loading background's layout, built in code with the element names it looks up.
  std::shared_ptr<eng::Node> layout(float backgroundWidth = 1200) {
    auto root = eng::Node::create();
    // Returns the node so that a call can be chained, as for the size of Sprite_bg1, or kept, as
    // for the panel that receives the progress parts.
    const auto add = [&root](std::shared_ptr<eng::Node> node, const char* name) {
      node->setName(name);
      root->addChild(node, 0, name);
      return node;
    };
    add(newSprite("#public_head_frame_3.png"), "Sprite_logo");
    add(newSprite(), "Sprite_bg1")->setContentSize({backgroundWidth, 640});
    add(newSprite("#public_topbar_kefu.png"), "Sprite_hand");
    add(eng::Node::create(), "Node_tipsCenterBottom");
    add(newRZLable({.text = ""}), "Text_version");
    auto panel = add(eng::Node::create(), "Panel_progress");
    // The starting width of 400 counts as 100 percent of the bar: at a progress of 40 the fill is
    // 400 * 0.4 = 160 wide.
    auto fill = newScale9Sprite("#public_progress_thick_fill.png", std::nullopt, std::nullopt, eng::Size{400, 20});
    panel->addChild(fill, 0, "Image_progress");
    panel->addChild(eng::Node::create(), 0, "Node_point");
    panel->addChild(newRZLable({.text = ""}), 0, "Text_progress_point");
    scene().addChild(root);
    return root;
  }
  static std::string text(const std::shared_ptr<eng::Node>& node) {
    // The pointer must not be null, as it is dereferenced first. A node that is no label makes the
    // reference cast throw std::bad_cast.
    return dynamic_cast<eng::Label&>(*node).getString();
  }
};

TEST_F(LoadingBackgroundTest, TheBackgroundIsSetUpFromItsNamedElements) {
  auto root = layout();
  LoadingBackgroundMediator loading(root, {.appVersion = "2.32.1", .resVersion = "17", .tips = {"多练习", "看规则"}});
  EXPECT_FLOAT_EQ(root->getChildByName("Sprite_logo")->getScale(), 0.7f) << "a 640-point screen is below 852";
  EXPECT_EQ(text(root->getChildByName("Text_version")), "版本号:2.32.1 资源号:17");
  // The panel stays hidden until progress is set; the next test finds it visible after
  // setProgress.
  EXPECT_FALSE(root->getChildByName("Panel_progress")->isVisible());
  ASSERT_NE(loading.getTips(), nullptr);
  EXPECT_EQ(loading.getTips()->getParent(), root->getChildByName("Node_tipsCenterBottom").get());
  // Which of the two tips comes first is not pinned here, so the check asks just for some text.
  EXPECT_FALSE(loading.getTips()->getTipString().empty());

  auto hand = std::dynamic_pointer_cast<eng::Sprite>(root->getChildByName("Sprite_hand"));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u) << "the hand starts one frame later";
  frames(1);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
  frames(2);
  // rfind with position 0 can match at the start alone, so a result of 0 means that the frame name
  // begins with the prefix.
  EXPECT_EQ(hand->getSpriteFrame()->getName().rfind("anim_loading_hand_", 0), 0u);
  EXPECT_TRUE(director().animationCache().getAnimation("anim_loading_hand") != nullptr);

  // The same layout with a background 800 wide instead of 1200. Two frames go by, one more than
  // the first hand needed, so a count of 0 means no start rather than one still to come.
  auto narrow = layout(800);
  LoadingBackgroundMediator still(narrow, {});
  frames(2);
  EXPECT_EQ(narrow->getChildByName("Sprite_hand")->getNumberOfRunningActions(), 0u) << "a narrow picture: no hand";
}

TEST_F(LoadingBackgroundTest, TheBarRunsToItsTargetAtItsSpeedAndJumpsOtherwise) {
  auto root = layout();
  LoadingBackgroundMediator loading(root, {});
  auto panel = root->getChildByName("Panel_progress");
  auto fill = panel->getChildByName("Image_progress");
  // The speed is distance over time: (40 - 0) / 2 s = 20 per second, a third of a point per frame.
  // After 31 frames the bar stands at 10.33, which the label shows as 10.
  loading.setProgress(40, 2);
  EXPECT_DOUBLE_EQ(loading.getProgressSpeed(), 20);
  frames(31);
  EXPECT_NEAR(loading.getCurrentProgress(), 31.0 / 3.0, 0.01);
  EXPECT_EQ(text(panel->getChildByName("Text_progress_point")), "10") << "whole numbers, rounded down";
  EXPECT_TRUE(panel->isVisible());
  // 131 frames at a third of a point each would come to 43.67, so an exact 40 shows that the bar
  // stops on its target. The fill's width and the point's x both follow it.
  frames(100);
  EXPECT_DOUBLE_EQ(loading.getCurrentProgress(), 40);
  EXPECT_FLOAT_EQ(fill->getContentSize().width, 160);
  EXPECT_FLOAT_EQ(fill->getContentSize().height, 20);
  EXPECT_FLOAT_EQ(panel->getChildByName("Node_point")->getPositionX(), 160);
  EXPECT_EQ(text(panel->getChildByName("Text_progress_point")), "40");

  // A target above 100 is cut to 100. No frame is stepped before the next call, so the bar has not
  // moved on from 40 by then.
  loading.setProgress(150, 1);
  EXPECT_DOUBLE_EQ(loading.getMaxProgress(), 100);
  // A time of 0 gives no finite speed; the value is 60 straight after the call, without a frame
  // being stepped.
  loading.setProgress(60, 0);
  EXPECT_DOUBLE_EQ(loading.getCurrentProgress(), 60);
  // The 5 seconds are ignored because 30 lies below the current 60: the bar does not run
  // backwards.
  loading.setProgress(30, 5);
  EXPECT_DOUBLE_EQ(loading.getCurrentProgress(), 30) << "a lower target shows at once";
  loading.setProgress(100, 0);
  EXPECT_DOUBLE_EQ(loading.getCurrentProgress(), 100);
  EXPECT_FLOAT_EQ(fill->getContentSize().width, 400);
}

TEST_F(LoadingBackgroundTest, TipsRotateEveryFiveSecondsAndTheSameTipStays) {
  auto one = TipsLabelNode::create({"唯一的提示"});
  scene().addChild(one);
  auto first = one->getLabelNode();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getScaleY(), 1.0f) << "the first tip shows at once";
  // Eleven seconds cover two turns of five seconds. The label must still be the same object, with
  // no second one left beside it.
  frames(60 * 11);
  EXPECT_EQ(one->getLabelNode(), first) << "one tip is never animated again";
  EXPECT_EQ(one->getChildrenCount(), 1u);

  auto tips = TipsLabelNode::create({"甲", "乙"});
  scene().addChild(tips);
  // No frame passes between the two calls, so the second meets a tip that has had no time to
  // unfold. The handle in old keeps that label alive, so its parent can still be read after it is
  // taken out.
  tips->showTip("丙");
  auto old = tips->getLabelNode();
  tips->showTip("丁");
  // The old label is anchored at its top edge and shrinks towards it, while the new one starts
  // from a vertical scale of 0.
  EXPECT_EQ(old->getAnchorPoint(), (eng::Vec2{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(tips->getLabelNode()->getScaleY(), 0.0f);
  // Half a second is 30 frames; the extra one leaves room for the removal that follows the fold.
  frames(31);
  EXPECT_EQ(old->getParent(), nullptr) << "the old tip folds away in 0.5 s";
  EXPECT_FLOAT_EQ(tips->getLabelNode()->getScaleY(), 1.0f);
  // The tip is 8 wider and 4 higher than a plain label with the same text at size 24. Measuring
  // such a label keeps the check free of the font's actual metrics.
  const eng::Size size = tips->getLabelNode()->getContentSize();
  auto label = newRZLable({.text = "丁", .size = 24});
  EXPECT_EQ(size, (eng::Size{label->getContentSize().width + 8, label->getContentSize().height + 4}));

  auto none = TipsLabelNode::create({});
  scene().addChild(none);
  EXPECT_EQ(none->getLabelNode(), nullptr);
}

TEST_F(LoadingBackgroundTest, AMediatorFindsAndRemembersNamedNodesAndForgetsACleanedComponent) {
  auto root = layout();
  // Adds nothing but the inherited constructors, so the test sees the behaviour of Mediator
  // itself.
  struct Plain : Mediator {
    using Mediator::Mediator;
  };
  Plain mediator(root);
  // Node_point lies under Panel_progress, not directly under the root, so the search has to go
  // down more than one level.
  auto panel = mediator.findViewByName("Node_point");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(mediator.findViewByName("Node_point"), panel);
  EXPECT_EQ(mediator.findViewByName("Nothing_here"), nullptr);
  EXPECT_EQ(errorsMentioning("can not find : Nothing_here"), 1u);
  mediator.setVisible(false);
  EXPECT_FALSE(root->isVisible());
  // The local root still owns the node after its removal, so the component is forgotten because of
  // the cleanup, not because the node was destroyed.
  root->removeFromParent();
  EXPECT_EQ(mediator.getComponent(), nullptr);
}

using TableWidgetsTest = uitest::UiKitTest;

TEST_F(TableWidgetsTest, AHeadWithoutAMaskShowsThePictureUnclippedAndAFrameAboveIt) {
  auto plain = HeadButtonNode::create();
  EXPECT_EQ(plain->getContentSize(), (eng::Size{100, 100}));
  EXPECT_EQ(plain->getHeadImage()->getParent(), plain->getContentNode().get());
  EXPECT_EQ(plain->getClipping(), nullptr);
  EXPECT_EQ(plain->getHeadImage()->getDefaultSpriteName(), kDefaultHeadFemale);
  EXPECT_EQ(plain->getOnScale(), std::optional<float>(HeadButtonNode::kPressScale));

  // Virtual calls in a base constructor do not reach a derived class, so these overrides take
  // effect only if the parts are built after construction. That is why the head is made through
  // create<Framed>().
  struct Framed : HeadButtonNode {
    using HeadButtonNode::HeadButtonNode;
    eng::Size getSize() const override { return {82, 82}; }
    std::shared_ptr<eng::Node> getFrameSprite() override { return newSprite("#public_head_frame_3.png"); }
  };
  auto framed = HeadButtonNode::create<Framed>();
  EXPECT_EQ(framed->getContentSize(), (eng::Size{82, 82}));
  ASSERT_NE(framed->getFrameNode(), nullptr);
  EXPECT_GT(framed->getFrameNode()->getLocalZOrder(), framed->getHeadImage()->getLocalZOrder());
  EXPECT_EQ(framed->getHeadImage()->getParent(), framed->getContentNode().get());

  // A mask brings in a clipping node, and the picture hangs on that instead of on the content
  // node. The decoration goes in there too.
  struct Round : HeadButtonNode {
    using HeadButtonNode::HeadButtonNode;
    std::shared_ptr<eng::Node> getMarkSprite() override { return newCircleNode(40); }
    std::shared_ptr<eng::Node> getClippingDecorateNode() override { return newSprite("#public_red_point.png"); }
  };
  auto round = HeadButtonNode::create<Round>();
  ASSERT_NE(round->getClipping(), nullptr);
  EXPECT_EQ(round->getHeadImage()->getParent(), round->getClipping().get());
  EXPECT_EQ(round->getClipping()->getChildrenCount(), 2u) << "the picture and the decoration";
}

TEST_F(TableWidgetsTest, TheDefaultPictureFollowsTheSexAndAUrlLoads) {
  auto head = HeadButtonNode::create();
  head->setSex(kMale);
  EXPECT_EQ(head->getHeadImage()->getDefaultSpriteName(), kDefaultHeadMale);
  // Values other than kMale fall back to the female picture, a negative one included.
  for (int other : {0, 2, -1}) {
    head->setSex(other);
    EXPECT_EQ(head->getHeadImage()->getDefaultSpriteName(), kDefaultHeadFemale) << other;
  }
  // The second argument replaces the default picture chosen by sex. The request is recorded by
  // offlineImages_, and comparing the whole list also shows that the URL was asked for once.
  head->setIconUrl("http://head.invalid/kolt/res/7.jpg", "#public_red_point.png");
  EXPECT_EQ(head->getHeadImage()->getUrl(), "http://head.invalid/kolt/res/7.jpg");
  EXPECT_EQ(head->getHeadImage()->getDefaultSpriteName(), "#public_red_point.png");
  EXPECT_EQ(offlineImages_->downloads, std::vector<std::string>{"http://head.invalid/kolt/res/7.jpg"});
  int clicks = 0;
  head->setClickedListener([&clicks](RZButton&) { ++clicks; });
  head->setPosition(200, 200);
  scene().addChild(head);
  // The point lies within the 100 by 100 head placed at 200, 200. The scale has to be read between
  // press and release, and on the content node.
  press({250, 250});
  EXPECT_FLOAT_EQ(head->getContentNode()->getScale(), 1.05f);
  release({250, 250});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TableWidgetsTest, TheFeeLabelNamesTheCurrencyOfTheMode) {
  auto fee = FeeLabelNode::create();
  EXPECT_EQ(fee->getContentSize(), (eng::Size{246, 44}));
  EXPECT_EQ(fee->getLabel()->getString(), "");
  EXPECT_FALSE(fee->getBacking()->isVisible());
  EXPECT_EQ(fee->getBacking()->getOpacity(), 77);
  struct Case {
    int mode;
    const char* currency;
  };
  // Of these modes just 1 gives 金豆; 9 and 0 have no currency of their own and share that of 2.
  for (const Case& c : {Case{1, "金豆"}, Case{2, "金币"}, Case{9, "金币"}, Case{0, "金币"}}) {
    fee->setFeeInfo(c.mode, 500);
    EXPECT_EQ(fee->getLabel()->getString(),
              std::string("<div1>本局桌费</div1><div1 fontcolor=#ffff00>500</div1><div1>") + c.currency + "</div1>");
    EXPECT_TRUE(fee->getBacking()->isVisible());
    // The three div1 parts of the markup, which are the caption, the amount and the currency, give
    // three elements.
    EXPECT_EQ(fee->getLabel()->getElementCount(), 3u);
  }
  // Mode 2 showed a fee a moment ago, so it is the amount of 0 that hides the backing.
  fee->setFeeInfo(2, 0);
  EXPECT_EQ(fee->getLabel()->getString(), "");
  EXPECT_FALSE(fee->getBacking()->isVisible());
  EXPECT_EQ(FeeLabelNode::create(300, 1)->getLabel()->getElementCount(), 3u);
}

TEST_F(TableWidgetsTest, ChatFacesPlayFiveTimesLoopAndKeepTheirFirstFrameTime) {
  auto face = ChatFaceAnimateNode::create();
  scene().addChild(face);
  int done = 0;
  face->playAnim("chat_face_01", 1, 2, [&done](ChatFaceAnimateNode&) { ++done; });
  EXPECT_TRUE(face->getSprite()->isVisible());
  // Five plays take 5 * 2 * 0.2 = 2 s, or 120 frames. The checks sit on either side of that, at
  // 117 and 123.
  frames(60 * 2 - 3);
  EXPECT_EQ(done, 0);
  frames(6);
  EXPECT_EQ(done, 1) << "5 plays of 2 frames at 0.2 s";

  face->playAnim("chat_face_02", 1, 2);
  face->playAnim("chat_face_03", 1, 2);  // stops the first at once
  // One running action, not two, shows that the later call replaced the earlier one instead of
  // adding to it.
  EXPECT_EQ(face->getSprite()->getNumberOfRunningActions(), 1u);
  frames(60 * 2 + 5);
  EXPECT_FALSE(face->getSprite()->isVisible()) << "no callback: cleared";

  // Looped first, the face keeps 0.5 s a frame, so five plays last 5 s.
  face->playRepeatForeverAnim("chat_face_04", 1, 2, true);
  EXPECT_TRUE(face->getSprite()->isFlippedX());
  // At 0.5 s a frame one pass lasts 1 s, so the face is still showing after three passes.
  frames(60 * 3);
  EXPECT_TRUE(face->getSprite()->isVisible());
  face->playAnim("chat_face_04", 1, 2, [&done](ChatFaceAnimateNode&) { ++done; });
  // At 0.2 s a frame this would have ended after 2 s. That done is still 1 after 4 s shows the
  // slower timing was kept; the next 65 frames carry it past 5 s.
  frames(60 * 4);
  EXPECT_EQ(done, 1);
  frames(60 + 5);
  EXPECT_EQ(done, 2);
  face->clear();
  EXPECT_FALSE(face->getSprite()->isVisible());
}

TEST_F(TableWidgetsTest, TheEntranceAnimationResetsThenMovesScalesAndFades) {
  // Both calls give null, but each logs its own message: one for no parameters at all, the other
  // for parameters without a node.
  EXPECT_EQ(GameEffect::getMoveToScaleToFadeToActionWithNode(std::nullopt), nullptr);
  EXPECT_EQ(errorsMentioning("GameEffect.getMoveToScaleToFadeToActionWithNode() - invalid params "), 1u);
  EXPECT_EQ(GameEffect::getMoveToScaleToFadeToActionWithNode(GameEffectParams{}), nullptr);
  EXPECT_EQ(errorsMentioning("invalid params.effectNode"), 1u);

  // Place, opacity and scale start away from the values expected below, so those must have been
  // set by the action.
  auto node = newSprite("#public_red_point.png", 300, 300);
  node->setOpacity(20);
  node->setScale(3);
  scene().addChild(node);
  auto only = GameEffect::getMoveToScaleToFadeToActionWithNode(GameEffectParams{.effectNode = node});
  ASSERT_NE(only, nullptr);
  node->runAction(only);
  frames(2);
  EXPECT_EQ(node->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);

  bool ended = false;
  // The move lasts 0.5 s, or 30 frames. At 16 frames x is part of the way from 100 to 200; at 36
  // the end values hold and the end action has run.
  auto title = GameEffect::getMoveToScaleToFadeToActionWithNode(
      GameEffectParams{.effectNode = node,
                       .actionTime = 0.5,
                       .startScale = 2,
                       .endScale = 1,
                       .startPos = {100, 0},
                       .endPos = {200, 100},
                       .startOpacity = 0,
                       .endOpacity = 200,
                       .endAction = eng::CallFunc::create([&ended] { ended = true; })});
  node->runAction(title);
  frames(1);
  frames(15);
  EXPECT_GT(node->getPositionX(), 100);
  EXPECT_LT(node->getPositionX(), 200);
  frames(20);
  EXPECT_EQ(node->getPosition(), (eng::Vec2{200, 100}));
  EXPECT_EQ(node->getOpacity(), 200);
  EXPECT_TRUE(ended);

  GameEffect::setNodePositionOpacityScale__(nullptr, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(errorsMentioning("setNodePositionOpacityScale__() - invalid effectNode"), 1u);
  // Absent values mean the origin for the position but 1 for the opacity, unlike the 255 reached
  // above when no opacity was named.
  GameEffect::setNodePositionOpacityScale__(node.get(), std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(node->getOpacity(), 1);
  EXPECT_EQ(node->getPosition(), (eng::Vec2{0, 0}));
}

}  // namespace
}  // namespace mj
