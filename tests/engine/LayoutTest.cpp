/*
 * Loads layout files and checks three things: the node tree they build, the timeline that animates
 * it, and the refusal of bad input. A load returns the root node, the timeline, an ok flag and an
 * error text together. The timeline tests put the root in the scene, run the timeline on it and
 * step whole frames, so expected values follow from frame counts at 60 per second. The refusal
 * test feeds broken documents from strings and expects a plain empty node plus one logged refusal
 * for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "WidgetTestSupport.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TextField.h"

namespace engtest {
namespace {

using namespace eng;

class LayoutTest : public EngineTest {};

TEST_F(LayoutTest, BuildsTheNamedTreeOfTheDemoPanel) {
  LayoutResult layout = LayoutLoader::load("widget_demo_panel");
  ASSERT_TRUE(layout.ok) << layout.error;
  // The root comes back as a plain node, and the cast gives null if the file built another type,
  // hence the ASSERT before it is used.
  auto panel = std::dynamic_pointer_cast<Scale9Sprite>(layout.root);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getName(), "panel_root");
  EXPECT_EQ(panel->getContentSize(), (Size{300, 190}));
  EXPECT_EQ(panel->getCapInsets(), (Rect{24, 30, 48, 40}));

  auto button = findNodeByName<Button>(*layout.root, "button_ok");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->getPosition(), (Vec2{80, 118}));
  EXPECT_EQ(button->getContentSize(), (Size{130, 46}));
  EXPECT_EQ(button->getTitleText(), "确 定");
  EXPECT_EQ(button->getLocalZOrder(), 2);
  auto title = findNodeByName<Label>(*layout.root, "text_title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->getString(), "布局文件");
  EXPECT_EQ(title->getTextColor(), (Color4B{0x5A, 0x34, 0x10, 255}));
  auto score = findNodeByName<BitmapLabel>(*layout.root, "num_score");
  ASSERT_TRUE(score);
  EXPECT_TRUE(score->hasFont());
  EXPECT_EQ(score->getString(), "+1280");
  auto bar = findNodeByName<ProgressBar>(*layout.root, "bar_loading");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->getPercent(), 35);
  auto field = findNodeByName<TextField>(*layout.root, "input_name");
  ASSERT_TRUE(field);
  EXPECT_STREQ(field->getDescription(), "TextField");
  EXPECT_EQ(field->getPlaceHolder(), "请输入昵称");
  EXPECT_EQ(field->getMaxLength(), 30);
  EXPECT_FLOAT_EQ(field->getFontSize(), 20);
  EXPECT_EQ(findNodeByName(*layout.root, "no_such_node"), nullptr);
  // The search includes the node it starts from, so the root is found by its own name.
  EXPECT_EQ(findNodeByName(*layout.root, "panel_root"), layout.root);
}

TEST_F(LayoutTest, TimelineEndsAtFramesOverSixtyAndRaisesItsEvents) {
  LayoutResult layout = LayoutLoader::load("widget_demo_panel");
  ASSERT_TRUE(layout.timeline);
  EXPECT_EQ(layout.timeline->getDuration(), 90);
  // Frames turn into seconds at 60 per second: 90 / 60 = 1.5.
  EXPECT_DOUBLE_EQ(layout.timeline->getDurationSeconds(), 1.5);
  scene().addChild(layout.root);
  auto button = findNodeByName(*layout.root, "button_ok");
  std::vector<std::string> events;
  int ends = 0;
  // Each event is stored as name@frame, so one comparison checks both which event came and when.
  // The list is captured by reference and is cleared later between the two plays.
  layout.timeline->setFrameEventCallback([&events](Timeline&, const std::string& name, int frame) {
    events.push_back(name + "@" + std::to_string(frame));
  });
  layout.timeline->setLastFrameCallback([&ends](Timeline&) { ++ends; });
  // The timeline is itself an action. It runs on the root, yet its tracks move nodes below it,
  // such as the button.
  layout.root->runAction(layout.timeline);
  ASSERT_TRUE(layout.timeline->play("pulse", false));
  frames(15);
  // Frame 15 of the 30 leading up to the peak. Halfway between 1.0 and 1.12 is 1.06, and easing
  // that is even at both ends still passes through the middle.
  EXPECT_NEAR(button->getScaleX(), 1.06f, 0.01f);  // half way up, eased in and out
  frames(15);
  EXPECT_NEAR(button->getScaleX(), 1.12f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"event_pulse_top@30"}));
  // Brings the count to 15 + 15 + 29 = 59, one frame before the end, so the next step shows that
  // the end comes exactly at 60.
  frames(29);
  EXPECT_TRUE(layout.timeline->isPlaying());
  frames(1);  // frame 60: the end of "pulse", 1 s
  EXPECT_FALSE(layout.timeline->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(events.back(), "event_pulse_end@60");
  EXPECT_NEAR(button->getScaleX(), 1.0f, 1e-4f);
  frames(30);
  // The whole timeline is 90 frames long, but a play stops at the end of its named animation and
  // does not run on into the rest.
  EXPECT_EQ(layout.timeline->getCurrentFrame(), 60);  // stays on its last frame
  // Looping plays start over and raise their events each time.
  events.clear();
  layout.timeline->play("pulse", true);
  frames(150);
  EXPECT_TRUE(layout.timeline->isPlaying());
  // 150 frames hold two full rounds of 60 and half of a third. The counter was not reset, so the
  // first play's end plus two more give 3.
  EXPECT_EQ(ends, 3);
  // The peak is passed at frames 30, 90 and 150 after the restart, so the unfinished third round
  // has raised it too.
  EXPECT_EQ(std::count(events.begin(), events.end(), "event_pulse_top@30"), 3);
  // Visibility jumps at its keys.
  auto score = findNodeByName(*layout.root, "num_score");
  // Seeking applies the values of that frame at once, with no frame stepped in between.
  layout.timeline->gotoFrameAndPause(75);
  EXPECT_FALSE(score->isVisible());
  layout.timeline->gotoFrameAndPause(80);
  EXPECT_TRUE(score->isVisible());
  // An unknown animation name is reported by the return value.
  EXPECT_FALSE(layout.timeline->play("no_such_animation", false));
}

TEST_F(LayoutTest, OneShotAnimationRemovesItselfAfterItsLength) {
  LayoutResult ripple = LayoutLoader::load("node_guide_bowen");
  ASSERT_TRUE(ripple.ok) << ripple.error;
  // 50 frames at 60 per second. The narrow tolerance rules out a length rounded to fewer digits.
  EXPECT_NEAR(ripple.timeline->getDurationSeconds(), 5.0 / 6.0, 1e-12);
  scene().addChild(ripple.root);
  bool done = false;
  playOnceThenRemove(ripple, [&done] { done = true; });
  auto outer = findNodeByName(*ripple.root, "ripple_outer");
  frames(25);
  EXPECT_GT(outer->getScale(), 0.3f);
  EXPECT_LT(outer->getOpacity(), 255);
  // Now 25 + 24 = 49 frames have passed, one short of the animation's 50, so the node must still
  // be in the scene and the callback not yet called.
  frames(24);
  EXPECT_EQ(ripple.root->getParent(), &scene());
  EXPECT_FALSE(done);
  // Frame 51 leaves one frame of room after the end.
  frames(2);
  EXPECT_TRUE(done);
  // The layout result still holds the root, so the removed nodes can be examined here.
  EXPECT_EQ(ripple.root->getParent(), nullptr);
  EXPECT_EQ(outer->getOpacity(), 0);
}

TEST_F(LayoutTest, BadFilesAreRefusedWholeWithAnEmptyNode) {
  // An opening piece of JSON without its closing brace. Cases append their own remainder to it,
  // while those that test the header write the whole document.
  const std::string head = R"({"format":"mj-layout","version":1,"atlases":["texture/widgets_demo.plist"],)";
  struct Case {
    const char* what;
    std::string text;
  };
  std::string deep = R"({"type":"Node"})";
  // Wraps the previous text in one more parent each round. After kMaxLayoutDepth + 1 rounds there
  // are kMaxLayoutDepth + 2 nodes on the path, which is beyond the limit.
  for (int i = 0; i < kMaxLayoutDepth + 1; ++i) deep = R"({"type":"Node","children":[)" + deep + "]}";
  // Faults are planted at different stages, from text that does not parse, through bad fields and
  // absent pictures, to tracks that name no node. A late fault must undo everything built before
  // it.
  const Case cases[] = {
      {"not JSON", "{\"format\":"},
      {"wrong format", R"({"format":"other","version":1,"root":{"type":"Node"}})"},
      {"format not text", R"({"format":{"type":"Node"},"version":1,"root":{"type":"Node"}})"},
      {"wrong version", R"({"format":"mj-layout","version":2,"root":{"type":"Node"}})"},
      {"no root", head + R"("x":1})"},
      {"missing frame", head + R"("root":{"type":"Node","children":[{"type":"Sprite","image":"#nope.png"}]}})"},
      {"missing file", head + R"("root":{"type":"Sprite","image":"image/none.png"}})"},
      {"negative size", head + R"("root":{"type":"Node","size":[10,-1]}})"},
      {"unknown type", head + R"("root":{"type":"Widget"}})"},
      {"unknown field", head + R"("root":{"type":"Node","colour":"#ffffff"}})"},
      {"bad colour", head + R"("root":{"type":"Node","color":"red"}})"},
      {"opacity out of range", head + R"("root":{"type":"Node","opacity":300}})"},
      {"missing button picture",
       head + R"("root":{"type":"Button","normal":"#widget_btn_normal.png","pressed":"#x.png"}})"},
      {"missing font", head + R"("root":{"type":"BitmapLabel","fnt":"fonts/none.fnt"}})"},
      {"bad particle", head + R"("root":{"type":"Particle","file":"particle/none.plist"}})"},
      {"track to a missing node",
       head +
           R"("root":{"type":"Node","name":"a"},"timeline":{"tracks":[{"node":"b","property":"opacity","keys":[{"frame":0,"value":1}]}]}})"},
      {"unknown property",
       head +
           R"("root":{"type":"Node","name":"a"},"timeline":{"tracks":[{"node":"a","property":"skew","keys":[{"frame":0,"value":1}]}]}})"},
      {"frame key to a missing frame",
       head +
           R"("root":{"type":"Sprite","name":"a","image":"#widget_hand.png"},"timeline":{"tracks":[{"node":"a","property":"frame","keys":[{"frame":0,"value":"#gone.png"}]}]}})"},
      {"negative frame",
       head + R"("root":{"type":"Node","name":"a"},"timeline":{"events":[{"frame":-2,"name":"x"}]}})"},
      {"duration shorter than keys",
       head +
           R"("root":{"type":"Node","name":"a"},"timeline":{"duration":5,"tracks":[{"node":"a","property":"rotation","keys":[{"frame":9,"value":1}]}]}})"},
      {"nested too deeply", head + R"("root":)" + deep + "}"},
  };
  for (const Case& c : cases) {
    // The error list grows over the whole test, so the count is taken anew for each case.
    const std::size_t before = errors_.size();
    LayoutResult r = LayoutLoader::loadFromString(c.text, c.what);
    EXPECT_FALSE(r.ok) << c.what;
    // Even a refused load hands back a node, so a caller can add the root without a null check.
    ASSERT_TRUE(r.root) << c.what;
    EXPECT_EQ(r.root->getChildrenCount(), 0u) << c.what;
    // Several of these documents have a Sprite or Button as root. The returned node is a plain
    // Node all the same, which shows it is a fresh one and not the half-built tree.
    EXPECT_EQ(std::string(r.root->getDescription()), "Node") << c.what;
    EXPECT_EQ(r.timeline, nullptr) << c.what;
    EXPECT_GT(errors_.size(), before) << c.what;
    // The case label is passed as the layout's name, so the message can be traced to its source,
    // and a fault must be logged as refused once, not once per level.
    EXPECT_EQ(errorsMentioning(std::string("layout ") + c.what + " refused"), 1u) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
  // Names that leave the layout folder are refused without reading anything.
  EXPECT_FALSE(LayoutLoader::load("../res/configs/x").ok);
  EXPECT_FALSE(LayoutLoader::load("no_such_layout").ok);
  // Slashes in a name are kept as folders, and the extension is added unless the name already has
  // it, as the next check shows.
  EXPECT_EQ(LayoutLoader::pathForName("app/login/scene_login"), "layouts/app/login/scene_login.json");
  EXPECT_EQ(LayoutLoader::pathForName("a.json"), "layouts/a.json");
}

}  // namespace
}  // namespace engtest
