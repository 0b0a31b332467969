/*
 * Drives the text box and the web view through a headless engine, with taps, typed text and key
 * presses standing in for a player. The text box tests put a box in the scene, tap it to give it
 * the keyboard, and compare the events its callback collected as well as its text. The web view
 * tests install their own URL opener and must advance a frame before a close is reported. That
 * opener is static, so it outlives a single test and has to be emptied after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/BitmapFont.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WebView.h"

namespace engtest {
namespace {

using namespace eng;

class EditBoxTest : public EngineTest {
 protected:
  std::shared_ptr<EditBox> makeBox(EditBoxInputMode mode = EditBoxInputMode::SingleLine) {
    auto box = EditBox::create({300, 60}, LayerColor::create({255, 255, 255, 255}, 10, 10));
    box->setInputMode(mode);
    box->setPosition(400, 300);  // 250..550 x 270..330
    // Each event is stored with the box's text at the moment of the call, so an entry such as
    // "changed:abcd" also proves that the text was already updated when the handler ran.
    box->setEventCallback([this](EditBoxEvent e, EditBox& b) {
      events_.push_back(std::string(editBoxEventName(e)) + ":" + b.getText());
    });
    scene().addChild(box);
    return box;
  }
  std::vector<std::string> events_;
};

// Counts code points, not bytes: "a意" is 4 bytes long but gives 2.
std::size_t characters(const std::string& s) { return decodeUtf8(s).size(); }

TEST_F(EditBoxTest, MaximumLengthCountsCharactersOfInjectedText) {
  auto box = makeBox(EditBoxInputMode::Any);
  box->setMaxLength(140);
  EXPECT_FALSE(headless().typeText("没有焦点"));  // nothing has the keyboard yet
  headless().tap({400, 300});
  ASSERT_TRUE(box->isEditing());
  std::string long150;
  // One-byte and three-byte characters alternate, so 150 characters take 300 bytes and the 140
  // allowed take 280. A limit counted in bytes would cut at another place.
  for (int i = 0; i < 150; ++i) long150 += (i % 2 ? "意" : "a");
  EXPECT_TRUE(headless().typeText(long150));
  EXPECT_EQ(characters(box->getText()), 140u);
  EXPECT_EQ(box->getText().substr(0, 4), "a意");
  EXPECT_FALSE(headless().typeText("更多"));  // full: no change, no event
  EXPECT_EQ(events_.size(), 2u);              // began, changed
  // Deleting takes a whole character, not a byte.
  headless().pressKey(KeyCode::Backspace);
  EXPECT_EQ(characters(box->getText()), 139u);
  // With 139 characters present only the first of the two fits. The call still returns true,
  // because part of the input was taken.
  EXPECT_TRUE(headless().typeText("好好"));
  EXPECT_EQ(characters(box->getText()), 140u);
  // 好 is three bytes in UTF-8, so the last three bytes are exactly the last character.
  EXPECT_EQ(box->getText().substr(box->getText().size() - 3), "好");
  // Text set by the program is kept whole.
  box->setText(long150);
  EXPECT_EQ(characters(box->getText()), 150u);
}

TEST_F(EditBoxTest, SingleLineReturnEndsAndMultiLineBreaksLines) {
  auto one = makeBox();
  headless().tap({400, 300});
  EXPECT_TRUE(headless().typeText("ab\ncd"));
  // A single-line box drops the line break and keeps what follows it. The whole string arrives as
  // one change, which is why a single "changed" is expected below.
  EXPECT_EQ(one->getText(), "abcd");
  headless().pressKey(KeyCode::Enter);
  EXPECT_FALSE(one->isEditing());
  // The order matters: "return" is reported while the box is closing and "ended" comes last.
  EXPECT_EQ(events_, (std::vector<std::string>{"began:", "changed:abcd", "return:abcd", "ended:abcd"}));
  EXPECT_FALSE(headless().typeText("x"));  // closed: the text no longer goes there

  // The next box takes the same place, so the old one leaves the scene first and the tap can only
  // reach the new one.
  one->removeFromParent();
  events_.clear();
  auto many = makeBox(EditBoxInputMode::Any);
  headless().tap({400, 300});
  headless().typeText("第一行");
  headless().pressKey(KeyCode::Enter);
  headless().typeText("第二行");
  EXPECT_EQ(many->getText(), "第一行\n第二行");
  EXPECT_TRUE(many->isEditing());
  // A tap elsewhere closes it; the tap goes on to what lies there.
  headless().tap({50, 50});
  EXPECT_FALSE(many->isEditing());
  EXPECT_EQ(events_.back(), "ended:第一行\n第二行");
}

TEST_F(EditBoxTest, PlaceholderPasswordAndDisabledBoxes) {
  auto box = makeBox();
  box->setPlaceHolder("请输入昵称");
  box->setPlaceholderFontColor({100, 100, 100, 255});
  box->setFontColor({10, 20, 30, 255});
  // While the box has no text, its label shows the placeholder in the placeholder's own colour.
  // Setting text switches both string and colour.
  EXPECT_EQ(box->getDisplayedText(), "请输入昵称");
  EXPECT_EQ(box->getLabel()->getString(), "请输入昵称");
  EXPECT_EQ(box->getLabel()->getTextColor(), (Color4B{100, 100, 100, 255}));
  box->setText("秘密12");
  EXPECT_EQ(box->getLabel()->getString(), "秘密12");
  EXPECT_EQ(box->getLabel()->getTextColor(), (Color4B{10, 20, 30, 255}));
  box->setInputFlag(EditBoxInputFlag::Password);
  // The text is four characters in eight bytes, so four stars show that masking goes by character.
  EXPECT_EQ(box->getLabel()->getString(), "****");
  box->setEnabled(false);
  headless().tap({400, 300});
  EXPECT_FALSE(box->isEditing());
  // This also covers the setText call above: text set by the program raises no event, only input
  // does.
  EXPECT_TRUE(events_.empty());
  // A disabled box is no touch target: it is not among the nodes that listen for touches.
  const auto listening = [&box] {
    // The list is fetched anew on each call, so the same lambda can be asked before and after the
    // box is enabled.
    const auto ids = Director::instance().eventDispatcher().touchListeningNodeIds();
    return std::find(ids.begin(), ids.end(), box->getId()) != ids.end();
  };
  EXPECT_FALSE(listening());
  box->setEnabled(true);
  EXPECT_TRUE(listening());
  // Opening another box moves the keyboard there and closes the first.
  box->setEnabled(true);
  box->openKeyboard();
  auto other = EditBox::create({100, 40});
  scene().addChild(other);
  other->openKeyboard();
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(TextInput::instance().focused(), other);
  // The test still holds a reference to the box, so it is leaving the scene, not destruction, that
  // must give up the keyboard.
  other->removeFromParent();
  EXPECT_EQ(TextInput::instance().focused(), nullptr);
}

class WebViewTest : public EngineTest {
 protected:
  void TearDown() override {
    // The openers installed by the tests capture local variables by reference, so none may stay
    // behind once a test body has ended.
    WebView::setUrlOpener({});
    EngineTest::TearDown();
  }
};

TEST_F(WebViewTest, HandsTheAddressOnAndReportsItselfClosed) {
  std::vector<std::string> opened;
  WebView::setUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  auto view = WebView::create();
  scene().addChild(view);
  bool showingFlag = false;
  std::string finished;
  view->setOnDidFinishLoading([&finished](WebView&, const std::string& url) { finished = url; });
  view->setOnClosed([&showingFlag](WebView&) { showingFlag = false; });
  view->loadURL("https://example.com/privacy?a=1");
  showingFlag = true;  // a caller that sets its flag after loading still sees it cleared
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy?a=1"}));
  EXPECT_EQ(finished, "https://example.com/privacy?a=1");
  EXPECT_TRUE(view->isShowing());
  // The finished callback has already run inside loadURL, but the close waits for the next frame.
  // That gap is what lets a caller set its flag after loading.
  frames(1);
  EXPECT_FALSE(view->isShowing());
  EXPECT_FALSE(showingFlag);
  EXPECT_FALSE(view->isVisible());
  EXPECT_FALSE(WebView::kEmbedsBrowser);
}

TEST_F(WebViewTest, RefusedAddressesAndAMissingOpenerFail) {
  int opened = 0;
  WebView::setUrlOpener([&opened](const std::string&) {
    ++opened;
    return true;
  });
  auto view = WebView::create();
  scene().addChild(view);
  int failed = 0, closed = 0;
  view->setOnDidFailLoading([&failed](WebView&, const std::string&) { ++failed; });
  view->setOnClosed([&closed](WebView&) { ++closed; });
  // An empty address and one with a line break in it are both refused before the opener is
  // reached. The frame after each load lets its close arrive, giving two failures and two closes.
  for (const std::string& bad : {std::string(), std::string("https://a.example/\r\nInjected: 1")}) {
    view->loadURL(bad);
    frames(1);
  }
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(closed, 2);
  // A page the view's owner stops is not opened, and nothing is opened without an opener.
  view->setOnShouldStartLoading(
      [](WebView&, const std::string& url) { return url.find("blocked") == std::string::npos; });
  // The opener is still installed here, so an unchanged count shows that the owner's callback
  // stopped the page.
  view->loadURL("https://blocked.example/");
  frames(1);
  EXPECT_EQ(opened, 0);
  WebView::setUrlOpener({});
  view->loadURL("https://example.com/");
  frames(1);
  // Only the load without an opener adds a failure, 2 + 1 = 3. The page stopped by its owner
  // counts as closed but not as failed, so closes go 2 + 1 + 1 = 4.
  EXPECT_EQ(failed, 3);
  EXPECT_EQ(closed, 4);
  // A view gone before its close is not called.
  auto gone = WebView::create();
  int goneClosed = 0;
  gone->setOnClosed([&goneClosed](WebView&) { ++goneClosed; });
  gone->loadURL("https://example.com/");
  // Drops the test's reference while the close is still due, so the frame that follows must cope
  // with a view that no longer exists.
  gone.reset();
  frames(1);
  EXPECT_EQ(goneClosed, 0);
}

}  // namespace
}  // namespace engtest
