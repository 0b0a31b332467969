/*
 * Drives a real button with simulated touches and checks which background shows, which listeners
 * run and in what order, and how titles follow the look. make() builds the button, keeps its parts
 * in fixture members and lets every listener append to one log, so a test reads both order and
 * count from a single list. Touches, the scene and the recorded sounds come from the shared
 * UiKitTest base. A second make() overwrites the members, so they describe the button built last.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "app/uikit/RZButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

// make() replaces the background and label members but leaves log alone, so a test that builds
// several buttons has to clear the log itself.
class RZButtonTest : public uitest::UiKitTest {
 protected:
  // A 200 x 80 button at (300, 200) (its bottom-left corner), with four coloured backgrounds
  // and a rich-text label; it records its listeners.
  std::shared_ptr<RZButton> make(bool swallow = true, bool withSelected = true) {
    normal = newColorLayer({0, 200, 0, 255});
    on = newColorLayer({0, 100, 0, 255});
    disabled = newColorLayer({90, 90, 90, 255});
    // May stay null, which is why the sizing loop below and visibleBackgrounds() check a pointer
    // before using it.
    selected = withSelected ? newColorLayer({200, 200, 0, 255}) : nullptr;
    for (const auto& bg : {normal, on, disabled, selected}) {
      if (bg) bg->setContentSize({200, 80});
    }
    label = UiRichLabel::create();
    auto button = RZButton::createWithNode({200, 80}, normal, on, disabled, selected, label, swallow);
    button->setPosition(300, 200);
    // A click by touch arrives with automatic false: the taps below expect "clicked", so a true
    // flag would show up as "auto" and fail them.
    button->setClickedListener([this](RZButton&, bool automatic) { log.push_back(automatic ? "auto" : "clicked"); });
    button->setPressedListener([this](RZButton&) { log.push_back("pressed"); });
    button->setPressedEndedListener([this](RZButton&) { log.push_back("ended"); });
    scene().addChild(button);
    return button;
  }
  // Names come out in a fixed order, whatever was shown last. Comparing with a one-name list
  // therefore also proves that the other backgrounds are hidden.
  std::vector<std::string> visibleBackgrounds() const {
    std::vector<std::string> out;
    if (normal->isVisible()) out.push_back("normal");
    if (on->isVisible()) out.push_back("on");
    if (disabled->isVisible()) out.push_back("disabled");
    if (selected && selected->isVisible()) out.push_back("selected");
    return out;
  }
  using Texts = std::vector<std::string>;
  std::shared_ptr<eng::LayerColor> normal, on, disabled, selected;
  std::shared_ptr<UiRichLabel> label;
  Texts log;
};

TEST_F(RZButtonTest, NodesAreCentredAtTheirDepthsAndOnlyTheNormalOneShows) {
  auto button = make();
  EXPECT_EQ(button->getContentSize(), (eng::Size{200, 80}));
  for (const auto& bg : {normal, on, disabled, selected}) {
    // Half of 200 x 80 is {100, 40}; with the anchor in its middle, a background of the button's
    // own size covers it exactly.
    EXPECT_EQ(bg->getPosition(), (eng::Vec2{100, 40}));
    EXPECT_EQ(bg->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
  }
  EXPECT_EQ(normal->getLocalZOrder(), 1);
  EXPECT_EQ(on->getLocalZOrder(), 2);
  EXPECT_EQ(disabled->getLocalZOrder(), 2);
  EXPECT_EQ(selected->getLocalZOrder(), 1);
  // The label's 3 keeps the title above whichever background shows, since those lie at 1 or 2.
  EXPECT_EQ(label->getLocalZOrder(), 3);
  EXPECT_EQ(label->getDefaultLabelType(), UiRichLabel::DEFAULT_TYPE_DIV1);
  EXPECT_EQ(visibleBackgrounds(), Texts{"normal"});
  EXPECT_TRUE(button->getEnabled());
  EXPECT_FALSE(button->getSelected());
  EXPECT_EQ(button->getState(), kNormalButtonState);

  // Without pressed and disabled backgrounds the normal one serves; without a selected one
  // there is none.
  auto bare = RZButton::createWithNode({50, 50}, newColorLayer({1, 2, 3, 255}));
  EXPECT_EQ(bare->getOnBackground(), bare->getNormalBackground());
  EXPECT_EQ(bare->getDisabledBackground(), bare->getNormalBackground());
  EXPECT_EQ(bare->getSelectedBackground(), nullptr);
  bare->setSelected(true);
  EXPECT_TRUE(bare->getNormalBackground()->isVisible()) << "the selected look falls back to the normal background";
}

// The cancel distance is inclusive: 340 + 22 = 362 still clicks and 363 does not. Both points lie
// inside the button, which spans 300 to 500, so the distance alone cancels the click here.
TEST_F(RZButtonTest, TouchesPressMoveAndClickByTheRules) {
  struct Case {
    const char* name;
    float moveBy;     // points the touch moves right of where it began
    bool backInside;  // moves back to where it began before ending
    Texts expected;
    bool sound;
  };
  const Case cases[] = {
      {"tap", 0, false, {"pressed", "ended", "clicked"}, true},
      {"moves exactly the cancel distance", 22, false, {"pressed", "ended", "clicked"}, true},
      {"moves one point more", 23, false, {"pressed", "ended"}, false},
      {"moves away and comes back", 23, true, {"pressed", "ended"}, false},
  };
  for (const Case& c : cases) {
    auto button = make();
    // Both lists belong to the fixture and still hold the entries of the case before.
    log.clear();
    sounds_.clear();
    const eng::Vec2 start{340, 240};
    press(start);
    EXPECT_EQ(button->getState(), kOnButtonState) << c.name;
    EXPECT_EQ(visibleBackgrounds(), Texts{"on"}) << c.name;
    drag({start.x + c.moveBy, start.y});
    // Cancelling is final for a touch: after 23 points, a return to the starting point does not
    // bring the click back.
    if (c.backInside) drag(start);
    release(c.backInside ? start : eng::Vec2{start.x + c.moveBy, start.y});
    EXPECT_EQ(log, c.expected) << c.name;
    // The sound belongs to the click and not to the press, so a cancelled touch stays silent.
    EXPECT_EQ(sounds_, c.sound ? Texts{uitest::kClick} : Texts{}) << c.name;
    EXPECT_EQ(button->getState(), kNormalButtonState) << c.name;
    // Left in the scene, this button would stay at the same place and could take the next case's
    // touch.
    button->removeFromParent();
  }
}

TEST_F(RZButtonTest, ATouchThatEndsOutsideDoesNotClick) {
  auto button = make();
  press({310, 210});
  // x = 250 is left of the button's edge at 300, and also 60 points from the press. The ended
  // listener still runs, so whatever a pressed listener began can be finished without a click.
  release({250, 210});
  EXPECT_EQ(log, (Texts{"pressed", "ended"}));
}

TEST_F(RZButtonTest, DisabledHiddenOrOutsideButtonsLetTheTouchPassToWhatIsBelow) {
  // Created before the button, so the button lies above it and is offered the touch first.
  uitest::TouchCatcher below(scene());
  auto button = make();
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::function<void()> undo;
    eng::Vec2 at;
  };
  auto parent = eng::Node::create();
  const Case cases[] = {
      {"disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }, {340, 240}},
      {"hidden", [&] { button->setVisible(false); }, [&] { button->setVisible(true); }, {340, 240}},
      {"under a hidden parent",
       [&] {
         // The undo only shows the parent again, so the button stays its child for the "outside"
         // case and for the closing tap, which still finds it at (340, 240).
         scene().addChild(parent);
         button->reparent(*parent, 0);
         parent->setVisible(false);
       },
       [&] { parent->setVisible(true); },
       {340, 240}},
      {"outside", [] {}, [] {}, {100, 100}},
  };
  for (const Case& c : cases) {
    below.began = 0;
    log.clear();
    c.setup();
    tap(c.at);
    EXPECT_EQ(below.began, 1) << c.name;
    EXPECT_TRUE(log.empty()) << c.name;
    c.undo();
  }
  // The counterpart of the cases: with every setup undone the button takes the same tap, so it was
  // the setup that let the earlier ones through.
  below.began = 0;
  tap({340, 240});
  EXPECT_EQ(below.began, 0) << "a claimed touch is swallowed";
  EXPECT_EQ(log, (Texts{"pressed", "ended", "clicked"}));
}

TEST_F(RZButtonTest, WithoutSwallowingTheNodeBelowHearsTheSameTouch) {
  uitest::TouchCatcher below(scene());
  // The scene holds the button as its child, so the returned pointer can be dropped.
  make(false);
  tap({340, 240});
  EXPECT_EQ(log, (Texts{"pressed", "ended", "clicked"}));
  EXPECT_EQ(below.began, 1);
  EXPECT_EQ(below.ended, 1);
}

// Disabled outranks selected, and selected outranks normal. The selected flag can change while the
// button is disabled, but it shows only once the button is enabled again.
TEST_F(RZButtonTest, EnabledAndSelectedChooseTheRestingLook) {
  auto button = make();
  button->setSelected(true);
  EXPECT_EQ(visibleBackgrounds(), Texts{"selected"});
  button->setEnabled(false);
  EXPECT_EQ(visibleBackgrounds(), Texts{"disabled"});
  button->setSelected(false);
  button->setSelected(true);
  EXPECT_EQ(visibleBackgrounds(), Texts{"disabled"}) << "selection waits while disabled";
  button->setEnabled(true);
  EXPECT_EQ(visibleBackgrounds(), Texts{"selected"});
  // A selected button goes back to its selected look after a touch.
  tap({340, 240});
  EXPECT_EQ(visibleBackgrounds(), Texts{"selected"});
}

TEST_F(RZButtonTest, AButtonDisabledWhilePressedKeepsItsLookAndDoesNotClick) {
  auto button = make();
  // Replaces the listener from make(), so "pressed" is not logged and the expected log holds
  // "ended" alone. The button is disabled in the middle of its own press: the touch still ends
  // properly, but neither the click nor its sound follows. The lambda refers to the local pointer,
  // which has to live until the tap is over.
  button->setPressedListener([&button](RZButton&) { button->setEnabled(false); });
  tap({340, 240});
  EXPECT_EQ(visibleBackgrounds(), Texts{"disabled"});
  EXPECT_EQ(log, Texts{"ended"});
  EXPECT_TRUE(sounds_.empty());
}

// Title and style fall back to the normal state separately. The pressed state is given a style
// without a text and the disabled state a text without a style, so each borrows the half it lacks.
TEST_F(RZButtonTest, TitlesAndTheirStylesFollowTheLook) {
  auto button = make();
  button->setTitlePropertiesForState({.fontSize = 30, .fontColor = eng::Color3B{10, 20, 30}, .text = "确定"});
  button->setTitlePropertiesForState({.fontSize = 26, .fontColor = eng::Color3B{200, 0, 0}}, kOnButtonState);
  button->setTitleForState("禁用", kDisabledButtonState);
  EXPECT_EQ(label->getString(), "确定");
  EXPECT_EQ(label->getFontSize(), 30.0f);
  press({340, 240});
  // The pressed look has no title of its own: the normal title in the pressed style.
  EXPECT_EQ(label->getString(), "确定");
  EXPECT_EQ(label->getFontColor(), (eng::Color3B{200, 0, 0}));
  // Looks at the node that draws the text as well as at the label's own values. The cast to a
  // reference throws if that element is not a Label, so a wrong index cannot pass unnoticed.
  const auto& run = dynamic_cast<const eng::Label&>(*label->getElementWithIndex(1));
  EXPECT_EQ(run.getFontSize(), 26.0f) << "the style shows although the text is unchanged";
  release({340, 240});
  EXPECT_EQ(label->getFontColor(), (eng::Color3B{10, 20, 30}));
  button->setEnabled(false);
  EXPECT_EQ(label->getString(), "禁用");
  EXPECT_EQ(label->getFontSize(), 30.0f) << "no properties of its own: the normal state's";

  button->setEnabled(true);
  // Overwrites the disabled state's own title as well, so "禁用" is gone afterwards, and leaves the
  // button in the state it was in.
  button->setTitleForAllState("好的");
  EXPECT_EQ(button->getState(), kNormalButtonState);
  EXPECT_EQ(label->getString(), "好的");
  EXPECT_EQ(*button->getTitleForState(kDisabledButtonState), "好的");
  EXPECT_EQ(*button->getTitleForState(kSelectedButtonState), "好的") << "no title of its own: the normal one";
}

TEST_F(RZButtonTest, APlainTextLabelChangesItsTextPerLookOnly) {
  auto plain = newRZLable({.text = "", .size = 20});
  auto button = RZButton::createWithNode({100, 40}, newColorLayer({0, 0, 0, 255}), nullptr, nullptr, nullptr, plain);
  button->setTitleForState("开");
  button->setTitleForState("关", kDisabledButtonState);
  // A plain label takes no style from the button: its size stays 20 although 40 is given here.
  button->setTitlePropertiesForState({.fontSize = 40, .fontColor = eng::Color3B{255, 0, 0}});
  EXPECT_EQ(plain->getString(), "开");
  EXPECT_EQ(plain->getFontSize(), 20.0f);
  button->setEnabled(false);
  EXPECT_EQ(plain->getString(), "关");

  // Without a label the titles are kept and nothing is shown.
  auto unlabelled = RZButton::createWithNode({10, 10}, newColorLayer({0, 0, 0, 255}));
  unlabelled->setTitleForState("x");
  EXPECT_EQ(*unlabelled->getTitleForState(kNormalButtonState), "x");
}

TEST_F(RZButtonTest, ThePressedLookScalesTitleAndBackground) {
  auto button = make();
  button->setOnScale(1.1f);
  press({340, 240});
  EXPECT_FLOAT_EQ(on->getScale(), 1.1f);
  EXPECT_FLOAT_EQ(label->getScale(), 1.1f);
  release({340, 240});
  EXPECT_FLOAT_EQ(on->getScale(), 1.0f);
  // One label serves all looks, so a scale left over from the press would also enlarge the normal
  // title.
  EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(normal->getScale(), 1.0f);
}

TEST_F(RZButtonTest, ASubclassIsBuiltByTheNodeFactoryAndAClickListenerMayTakeTheButtonOnly) {
  // Inheriting the constructors lets createWithNode<Tab> build a Tab from the arguments it would
  // use for an RZButton.
  struct Tab : RZButton {
    using RZButton::RZButton;
    const char* getDescription() const override { return "Tab"; }
  };
  std::shared_ptr<Tab> tab =
      RZButton::createWithNode<Tab>({60, 60}, newColorLayer({0, 0, 0, 255}), nullptr, nullptr, nullptr, nullptr, false);
  EXPECT_FALSE(tab->isSwallowTouches());
  int clicks = 0;
  tab->onButtonClicked([&clicks](RZButton&) { ++clicks; });
  // Clicks from code: the button is not in any scene and no touch takes part, yet the listener
  // runs once.
  tab->click(true);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace mj
