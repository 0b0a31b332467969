// The layout check on small screens made for it: each kind of finding on a screen that has the
// fault, and nothing on the same screen without it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver/LayoutCheck.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/NodeTree.h"
#include "engine/EngineFixture.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

using drive::LayoutFinding;

class LayoutCheckTest : public engtest::EngineTest {
 protected:
  std::shared_ptr<eng::Label> label(const std::string& text, float x, float y, eng::Node* parent = nullptr,
                                    const std::string& name = "") {
    auto l = eng::Label::createWithTTF(text, "fonts/font_use.ttf", 20);
    l->setName(name.empty() ? text : name);
    l->setAnchorPoint({0, 0});
    l->setPosition(x, y);
    (parent ? *parent : static_cast<eng::Node&>(scene())).addChild(l);
    return l;
  }
  // A node answering touches, its box at (x, y, w, h) on the screen.
  std::shared_ptr<eng::Node> control(const std::string& name, eng::Rect r, eng::Node* parent = nullptr) {
    auto n = eng::Node::create();
    n->setName(name);
    n->setContentSize(r.size);
    n->setPosition(r.origin.x, r.origin.y);
    (parent ? *parent : static_cast<eng::Node&>(scene())).addChild(n);
    auto l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](const eng::Touch&) { return true; };
    director().eventDispatcher().addEventListenerWithSceneGraphPriority(l, *n);
    return n;
  }
  std::vector<LayoutFinding> check(const eng::Node* modalTop = nullptr) {
    drive::LayoutScope scope;
    scope.screen = "Fixture";
    scope.screenSize = director().getVisibleSize();
    scope.modalTop = modalTop;
    scope.touchable = drive::touchableNodeIds();
    return drive::checkLayout(scene(), scope);
  }
  static std::vector<std::string> named(const std::vector<LayoutFinding>& findings, const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& f : findings) {
      if (f.kind == kind) out.push_back(f.node.substr(f.node.rfind('/') + 1));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string all(const std::vector<LayoutFinding>& findings) {
    std::string out;
    for (const auto& f : findings) out += f.toValue().toJson() + "\n";
    return out;
  }
};

TEST_F(LayoutCheckTest, TextCutByItsOwnBoxAClippingParentOrTheScreen) {
  // Its own box: ten characters wrapped into a box one line high.
  auto cramped = label("一二三四五六七八九十", 100, 500, nullptr, "cramped");
  cramped->setDimensions(60, 24);
  auto roomy = label("一二三四五六七八九十", 100, 400, nullptr, "roomy");
  roomy->setDimensions(300, 0);
  // A clipping parent whose window holds half of one text and all of another.
  auto clip = eng::ClippingRectangleNode::create(eng::Rect{0, 0, 120, 40});
  clip->setName("window");
  clip->setPosition(400, 300);
  scene().addChild(clip);
  label("被裁掉的文字很长", 60, 5, clip.get(), "clipped");
  label("完整", 5, 5, clip.get(), "whole");
  // A scrolling list's content is cut at the list's edge on purpose.
  auto list = eng::ScrollView::create({120, 40});
  list->setName("list");
  list->setPosition(400, 100);
  scene().addChild(list);
  label("滚动列表中的长文字", 60, 5, list->getContainer().get(), "scrolled");
  // The screen: half of one text past the right edge, another entirely past it.
  const float right = director().getVisibleSize().width;
  label("屏幕边缘", right - 30, 200, nullptr, "atEdge");
  label("滑出屏幕", right + 200, 200, nullptr, "slidOut");

  const auto findings = check();
  EXPECT_EQ(named(findings, drive::kTextCut), (std::vector<std::string>{"atEdge", "clipped", "cramped"}))
      << all(findings);
}

TEST_F(LayoutCheckTest, TwoTextsDrawnOverEachOther) {
  label("金币", 100, 100, nullptr, "gold");
  label("钻石数量", 110, 104, nullptr, "diamond");
  // The same words two points off are a text and its shadow; texts apart do not meet.
  label("标题", 300, 100, nullptr, "title");
  label("标题", 302, 98, nullptr, "titleShadow");
  label("左边", 500, 100, nullptr, "left");
  label("右边", 600, 100, nullptr, "right");
  const auto findings = check();
  EXPECT_EQ(named(findings, drive::kTextOverlap), (std::vector<std::string>{"diamond"})) << all(findings);
}

TEST_F(LayoutCheckTest, TextOverAControlItDoesNotBelongTo) {
  auto button = control("button", {100, 100, 200, 60});
  // Its caption: below it in the tree, or elsewhere in the tree and inside it.
  label("确定", 20, 20, button.get(), "caption");
  label("取消", 150, 120, nullptr, "sideCaption");
  // A text from elsewhere reaching onto it.
  label("这段说明文字太长了", 260, 130, nullptr, "stray");
  // Over a disabled control there is nothing to take the touch away from.
  auto off = control("disabled", {500, 100, 200, 60});
  off->setTouchDisabled(true);
  label("这段说明文字也很长", 660, 130, nullptr, "overDisabled");
  const auto findings = check();
  EXPECT_EQ(named(findings, drive::kTextOverControl), (std::vector<std::string>{"stray"})) << all(findings);
}

TEST_F(LayoutCheckTest, ControlPartlyOffTheScreenOrCoveredByAnother) {
  const eng::Size screen = director().getVisibleSize();
  control("offEdge", {screen.width - 40, 300, 100, 50});
  control("inside", {100, 300, 100, 50});
  control("slidOut", {screen.width + 100, 300, 100, 50});
  // A corner button whose touch box reaches a few points past two edges.
  control("corner", {-5, screen.height - 70, 100, 88});
  // A touch layer over the whole screen is a dialog's blocker, drawn first here.
  auto blocker = control("blocker", {0, 0, screen.width, screen.height});
  blocker->setLocalZOrder(-1);
  // One control drawn over the middle of another; one touching another's edge; one inside its
  // parent control.
  control("under", {300, 100, 120, 50});
  control("over", {340, 110, 120, 50});
  control("leftOfPair", {600, 100, 100, 50});
  control("rightOfPair", {699, 100, 100, 50});
  auto parent = control("parent", {800, 100, 200, 80});
  control("child", {20, 20, 60, 30}, parent.get());
  // A list whose window is on the screen, holding a row that reaches below the screen's edge
  // outside the window: only the part in the window is drawn.
  auto list = eng::ScrollView::create({300, 100});
  list->setName("list");
  list->setPosition(100, 20);
  scene().addChild(list);
  auto row = control("rowBelow", {0, -60, 300, 100}, list->getContainer().get());
  row->setPosition(0, -40);
  const auto findings = check();
  EXPECT_EQ(named(findings, drive::kControlOffScreen), (std::vector<std::string>{"offEdge"})) << all(findings);
  EXPECT_EQ(named(findings, drive::kControlCovered), (std::vector<std::string>{"under"})) << all(findings);
}

TEST_F(LayoutCheckTest, ATurnedControlIsMeasuredByItsTurnedBoxNotTheFrameAroundIt) {
  const eng::Size screen = director().getVisibleSize();
  const auto turned = [&](const std::string& name, eng::Vec2 centre, float degrees) {
    auto n = control(name, {0, 0, 100, 100});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(centre);
    n->setRotation(degrees);
  };
  // A gift rocking in the top-left corner: turned 30 degrees, the frame around it reaches 18
  // points past the left edge and 33 past the top (a third of the frame is off), while five
  // sixths of the button itself stays on the screen.
  turned("rocking", {50, screen.height - 35}, -30);
  // Turned 45 degrees on the left edge, half of the button is off whichever way it is measured.
  turned("halfOff", {0, 300}, 45);
  // Near the right edge, only the turned corner reaches past it: 29 % of the frame, 17 % of the
  // button.
  turned("cornerOut", {screen.width - 30, 300}, 45);
  const auto findings = check();
  EXPECT_EQ(named(findings, drive::kControlOffScreen), (std::vector<std::string>{"halfOff"})) << all(findings);
}

TEST_F(LayoutCheckTest, AnySliverTwoControlsShareIsFoundAndTouchingEdgesAreNot) {
  // Each case: a control drawn first at (100, 100, 100, 50), then a second one placed so the two
  // share the given strip; the first loses the strip's touches to the second.
  struct Case {
    const char* name;
    eng::Rect second;
    bool found;
  };
  const Case cases[] = {
      {"sliverRight", {195, 100, 100, 50}, true},       // 5 points of its right edge
      {"sliverTop", {100, 147, 100, 50}, true},         // 3 points of its top edge
      {"corner", {190, 140, 60, 60}, true},             // a small corner, its middle clear
      {"thinStrip", {198, 80, 100, 20}, false},         // touches below it, shares nothing
      {"edgeToEdge", {200, 100, 100, 50}, false},       // side by side
      {"roundingOnly", {199.5f, 100, 100, 50}, false},  // less than a point: rounding
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().removeAllChildren();
    control("first", {100, 100, 100, 50});
    control("second", c.second);
    const auto findings = check();
    const auto covered = named(findings, drive::kControlCovered);
    EXPECT_EQ(covered, c.found ? std::vector<std::string>{"first"} : std::vector<std::string>{}) << all(findings);
  }
}

TEST_F(LayoutCheckTest, APanelTakingTouchesIsNoControl) {
  // A dialog's frame takes the touches on its body; its texts and buttons stand on it.
  auto frame = control("frame", {200, 100, 600, 400});
  control("close", {760, 460, 60, 60});
  // Its texts come from a body node of their own, not from the frame.
  auto body = eng::Node::create();
  scene().addChild(body);
  // A text reaching past the frame's edge: over the frame, were the frame a control.
  label("昵称", 185, 400, body.get(), "nickname");
  drive::LayoutScope scope;
  scope.screen = "Fixture";
  scope.screenSize = director().getVisibleSize();
  scope.touchable = drive::touchableNodeIds();
  const auto before = drive::checkLayout(scene(), scope);
  // Without being told, the frame is a control the text lies over, partly under the close button.
  EXPECT_EQ(named(before, drive::kTextOverControl), (std::vector<std::string>{"nickname"})) << all(before);
  scope.isPanel = [&](const eng::Node& n) { return &n == frame.get(); };
  const auto after = drive::checkLayout(scene(), scope);
  EXPECT_TRUE(after.empty()) << all(after);
  // A control held entirely inside a touch-taking node drawn over it makes that node a panel.
  control("inner", {300, 200, 100, 50});
  const auto held = check();
  EXPECT_TRUE(named(held, drive::kTextOverControl).empty()) << all(held);
  EXPECT_TRUE(named(held, drive::kControlCovered).empty()) << all(held);
}

TEST_F(LayoutCheckTest, ATouchBlockerIsCoveredWithoutLossButStillCoversWhatLiesUnderIt) {
  // A blocker behind a list: its cells are drawn over its middle and reach past its right edge,
  // and it starts past the screen's left edge.
  auto catcher = eng::Node::create();
  catcher->setName("catcher");
  catcher->setContentSize({300, 300});
  catcher->setPosition(-100, 100);
  scene().addChild(catcher);
  setBlock(*catcher, true);
  control("cellA", {40, 220, 220, 60});
  control("cellB", {40, 150, 220, 60});
  // A button under a blocker drawn above it cannot be touched: that is still found.
  control("buried", {500, 100, 120, 50});
  auto lid = eng::Node::create();
  lid->setName("lid");
  lid->setContentSize({200, 100});
  lid->setPosition(480, 80);
  scene().addChild(lid);
  setBlock(*lid, true);
  auto findings = check();
  EXPECT_EQ(named(findings, drive::kControlCovered), (std::vector<std::string>{"buried"})) << all(findings);
  EXPECT_TRUE(named(findings, drive::kControlOffScreen).empty()) << all(findings);
  // The same area as a control of its own (it answers taps) is found under the cells and off the screen.
  setBlock(*catcher, false);
  auto l = eng::EventListenerTouchOneByOne::create();
  l->onTouchBegan = [](const eng::Touch&) { return true; };
  director().eventDispatcher().addEventListenerWithSceneGraphPriority(l, *catcher);
  findings = check();
  EXPECT_EQ(named(findings, drive::kControlOffScreen), (std::vector<std::string>{"catcher"})) << all(findings);
  EXPECT_EQ(named(findings, drive::kControlCovered), (std::vector<std::string>{"buried", "catcher"})) << all(findings);
}

TEST_F(LayoutCheckTest, AControlGrazingAScreenEdgeIsFoundAndOneSetOnTheEdgeIsNot) {
  const eng::Size screen = director().getVisibleSize();
  struct Case {
    const char* name;
    eng::Rect box;
    bool found;
  };
  const Case cases[] = {
      {"footAFifthInside", {800, 0.2f, 240, 92}, true},  // placed from a frame above
      {"footHalfPast", {800, -0.5f, 240, 92}, true},
      {"rightSideGrazing", {screen.width - 100.4f, 300, 100, 50}, true},
      {"topGrazing", {300, screen.height - 50.6f, 100, 50}, true},
      {"barButtonOnTheFoot", {60.19f, 0, 74, 62}, false},  // a bar's button set on the edge
      {"cornerOnTheTopAndLeft", {0, screen.height - 56, 56, 56}, false},
      {"clearOfTheFoot", {800, 6, 240, 92}, false},
      {"aPointAndAHalfIn", {800, 1.5f, 240, 92}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().removeAllChildren();
    control(c.name, c.box);
    const auto findings = check();
    EXPECT_EQ(named(findings, drive::kControlOffScreen),
              c.found ? std::vector<std::string>{c.name} : std::vector<std::string>{})
        << all(findings);
  }
}

TEST_F(LayoutCheckTest, ATextRunningIntoASmallMarkIsFoundButNotOneOnItsPlateOrAroundItsIcon) {
  const auto picture = [&](const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 90, 90, 255));
    const std::string file = (tempDir_ / (name + ".png")).string();
    EXPECT_TRUE(eng::saveImageFile(s, file, eng::ImageFormat::Png));
    SDL_FreeSurface(s);
    return file;
  };
  const std::string mark = picture("mark", 28, 28);
  const std::string plate = picture("plate", 400, 90);
  // Each case: a picture's centre given from the text's box (w by h, its bottom-left corner at
  // (100, 100)).
  struct Case {
    const char* name;
    const std::string* file;
    eng::Vec2 (*centre)(eng::Size text);
    bool found;
  };
  const Case cases[] = {
      {"markIntoTheTextsEnd", &mark,
       [](eng::Size t) {
         return eng::Vec2{100 + t.width + 10, 100 + t.height / 2};
       },
       true},
      {"markIntoTheTextsFoot", &mark,
       [](eng::Size t) {
         return eng::Vec2{100 + t.width / 2, 100 - 11};
       },
       true},
      {"markBesideTheText", &mark,
       [](eng::Size t) {
         return eng::Vec2{100 + t.width + 16, 100 + t.height / 2};
       },
       false},
      {"iconInsideTheLine", &mark,
       [](eng::Size t) {
         return eng::Vec2{100 + t.width / 2, 100 + t.height / 2};
       },
       false},
      {"plateUnderTheText", &plate,
       [](eng::Size t) {
         return eng::Vec2{100 + t.width / 2, 100 + t.height / 2};
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().removeAllChildren();
    auto text = eng::Label::createWithTTF("x104", "fonts/font_use.ttf", 40);
    text->setName("count");
    text->setAnchorPoint({0, 0});
    text->setPosition(100, 100);
    scene().addChild(text, 1);
    const eng::Size t = text->getContentSize();
    ASSERT_GT(t.height, 30) << "the icon case needs a line taller than the mark";
    auto sprite = eng::Sprite::create(*c.file);
    sprite->setName("picture");
    sprite->setPosition(c.centre(t));
    scene().addChild(sprite, std::string(c.name) == "plateUnderTheText" ? 0 : 2);
    const auto findings = check();
    EXPECT_EQ(named(findings, drive::kTextOnMark),
              c.found ? std::vector<std::string>{"count"} : std::vector<std::string>{})
        << all(findings);
  }
}

TEST_F(LayoutCheckTest, PictureDrawnAsTheMissingArtPlaceholder) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 90, 200, 255));
  const std::string file = (tempDir_ / "found.png").string();
  ASSERT_TRUE(eng::saveImageFile(s, file, eng::ImageFormat::Png));
  SDL_FreeSurface(s);
  auto found = eng::Sprite::create(file);
  found->setName("found");
  found->setPosition(100, 100);
  scene().addChild(found);
  auto missing = eng::Sprite::create("texture/no_such_picture.png");
  missing->setName("missing");
  missing->setPosition(300, 100);
  scene().addChild(missing);
  const auto findings = check();
  EXPECT_EQ(named(findings, drive::kMissingArt), (std::vector<std::string>{"missing"})) << all(findings);
}

TEST_F(LayoutCheckTest, ContrastIsMeasuredOnTheDrawnFrame) {
  struct Case {
    const char* name;
    eng::Color4B background;
    eng::Color4B text;
    eng::Color3B tint;
    bool low;
    bool outlined = false;
  };
  const Case cases[] = {
      {"white on pale grey", {235, 235, 235, 255}, {255, 255, 255, 255}, {255, 255, 255}, true},
      {"black on pale grey", {235, 235, 235, 255}, {0, 0, 0, 255}, {255, 255, 255}, false},
      {"yellow on white", {255, 255, 255, 255}, {255, 230, 0, 255}, {255, 255, 255}, true},
      {"white tinted dark on white", {255, 255, 255, 255}, {255, 255, 255, 255}, {60, 60, 60}, false},
      {"dark red on black", {0, 0, 0, 255}, {90, 0, 0, 255}, {255, 255, 255}, true},
      {"half-transparent black on white", {255, 255, 255, 255}, {0, 0, 0, 60}, {255, 255, 255}, true},
      // A dark outline carries a light text on a light ground.
      {"yellow outlined in brown on cream", {252, 235, 199, 255}, {255, 210, 80, 255}, {255, 255, 255}, false, true},
      {"yellow on cream", {252, 235, 199, 255}, {255, 210, 80, 255}, {255, 255, 255}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene().removeAllChildren();
    const eng::Size screen = director().getVisibleSize();
    scene().addChild(eng::LayerColor::create(c.background, screen.width, screen.height));
    auto l = label("对比度测试文字", 400, 300, nullptr, "probe");
    l->setTextColor(c.text);
    l->setColor(c.tint);
    if (c.outlined) l->enableOutline({120, 40, 0, 255}, 3);
    const auto findings = drive::checkRunningScreen(headless(), "Fixture");
    EXPECT_EQ(named(findings, drive::kLowContrast).size(), c.low ? 1u : 0u) << all(findings);
  }
}

// An empty entry box's faint placeholder is a hint; once typed, the text is judged like any text.
TEST_F(LayoutCheckTest, AnEmptyEntryBoxsFaintPlaceholderIsNoFindingWhatIsTypedIs) {
  const eng::Size screen = director().getVisibleSize();
  scene().addChild(eng::LayerColor::create({255, 255, 255, 255}, screen.width, screen.height));
  auto box = eng::EditBox::create({300, 40});
  box->setName("entry");
  box->setPosition(400, 300);
  box->setPlaceHolder("请在此输入兑换码");
  box->setPlaceholderFontColor({0, 0, 0, 102});
  box->setFontColor({0, 0, 0, 102});
  scene().addChild(box);
  auto findings = drive::checkRunningScreen(headless(), "Fixture");
  EXPECT_TRUE(named(findings, drive::kLowContrast).empty()) << all(findings);

  box->setText("MJ8888");
  findings = drive::checkRunningScreen(headless(), "Fixture");
  EXPECT_EQ(named(findings, drive::kLowContrast).size(), 1u) << "typed text as faint as the hint\n" << all(findings);
}

TEST_F(LayoutCheckTest, WhatTheTopDialogCoversIsNotChecked) {
  label("金币", 100, 100, nullptr, "belowA");
  label("钻石数量", 110, 104, nullptr, "belowB");
  auto dialog = eng::Node::create();
  dialog->setName("dialog");
  scene().addChild(dialog);
  label("标题", 300, 300, dialog.get(), "inA");
  label("标题文字", 310, 304, dialog.get(), "inB");
  const auto findings = check(dialog.get());
  EXPECT_EQ(named(findings, drive::kTextOverlap), (std::vector<std::string>{"inB"})) << all(findings);
  // Hidden or fully transparent nodes are not looked at either.
  dialog->setVisible(false);
  const auto uncovered = check();
  EXPECT_EQ(named(uncovered, drive::kTextOverlap), (std::vector<std::string>{"belowB"})) << all(uncovered);
}

TEST_F(LayoutCheckTest, ContrastRatioFollowsTheLuminanceFormula) {
  struct Case {
    eng::Color3B a, b;
    double ratio;
  };
  const Case cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},       {{255, 255, 255}, {255, 255, 255}, 1.0},
      {{119, 119, 119}, {255, 255, 255}, 4.48}, {{255, 0, 0}, {255, 255, 255}, 4.0},
      {{0, 0, 255}, {0, 0, 0}, 2.44},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(drive::contrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(drive::contrastRatio(c.b, c.a), c.ratio, 0.01);
  }
}

TEST_F(LayoutCheckTest, AFindingIsOneJsonObjectWithItsFiveFields) {
  auto l = label("一二三四五六七八九十", 100, 500, nullptr, "cramped");
  l->setDimensions(60, 24);
  const auto findings = check();
  ASSERT_EQ(findings.size(), 1u) << all(findings);
  const Value v = findings[0].toValue();
  EXPECT_EQ(v["screen"].str(), "Fixture");
  EXPECT_EQ(v["node"].str(), "Scene/cramped");
  EXPECT_EQ(v["kind"].str(), "text-cut");
  ASSERT_EQ(v["rect"].size(), 4u);
  EXPECT_DOUBLE_EQ(v["rect"][0].asDouble(), 100.0);
  EXPECT_DOUBLE_EQ(v["rect"][2].asDouble(), 60.0);
  EXPECT_NE(v["detail"].str().find("一二三四五六七八九十"), std::string::npos) << v.toJson();
}

}  // namespace
}  // namespace mj
