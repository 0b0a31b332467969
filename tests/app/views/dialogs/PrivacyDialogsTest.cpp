// The privacy consent, the policy page and the terms dialog: texts, buttons and their answers,
// closing rules, and the terms read five lines a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuildConfig.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/views/public/privacy/PrivacyPolicyAlertLayer.h"
#include "app/views/public/privacy/PrivacyPolicyWebDetailsAlertLayer.h"
#include "app/views/public/privacy/ServiceProtocolAlertLayer.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WebView.h"

namespace mj::dialogtest {
namespace {

// Records what the consent dialog had already done at the moment it told its target, since looking
// after the tap would not reveal the order. The two flags start at the values the test rejects,
// flagWhenTold false and hidingWhenTold true, so a call that never arrives cannot pass as a
// correct one.
class AgreeProbe : public ViewTarget, public PrivacyPolicyAlertDidClickAgree {
 public:
  void privacyPolicyAlertDidClickAgree(AlertLayerBase& dialog) override {
    ++agreed;
    // The stored value is read inside the callback; with nothing stored it counts as false.
    flagWhenTold = getValue(kIsAgreePrivacyPolicy).asBool(false);
    hidingWhenTold = dialog.getHiding();
  }
  int agreed = 0;
  bool flagWhenTold = false;
  bool hidingWhenTold = true;
};

// Web pages are not really opened here: the fixture replaces the web view's URL opener with one
// that notes the address in pages_. Each test enters a scene, opens its dialog through the alert
// root layer and drives it with taps, the back key and counted frames.
class PrivacyDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The opener captures the fixture and writes to its pages_, so it must not stay installed
    // after the test. It returns true to report the address as opened.
    eng::WebView::setUrlOpener([this](const std::string& url) {
      pages_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener is set through a static function and would outlast the fixture, leaving a
    // dangling this, so it is cleared first.
    eng::WebView::setUrlOpener(nullptr);
    DialogsTest::TearDown();
  }
  std::shared_ptr<PrivacyPolicyAlertLayer> openConsent(ControllerBase& c) {
    // The cast gives null if the layer shown is of another type, so callers assert the result
    // before using it.
    auto d = std::dynamic_pointer_cast<PrivacyPolicyAlertLayer>(c.getAlertRootLayer()->showPrivacyPolicyAlertLayer());
    frames(2);
    return d;
  }
  // A terms file of its own in front of the shipped one.
  void writeTerms(const std::string& text) {
    // Call this before opening the terms dialog, which already has its first lines when the show
    // call returns.
    std::filesystem::create_directories(tempDir_ / "txt");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the search path makes it visible. Binary mode keeps each line break a single byte on
    // every platform.
    std::ofstream(tempDir_ / "txt" / "SeviceProtocal.txt", std::ios::binary) << text;
    eng::FileUtils::instance().addSearchPath(tempDir_.string(), true);
  }
  // Addresses handed to the opener, in order; comparing the whole vector also catches a page
  // loaded twice.
  std::vector<std::string> pages_;
};

TEST_F(PrivacyDialogsTest, TheConsentShowsTheSummaryAndCannotBeClosedWithoutAnswering) {
  auto c = enter("HomeScene");
  auto dialog = openConsent(*c);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getRootNode()->getContentSize().width, 618.0f);
  EXPECT_EQ(dialog->getRootNode()->getContentSize().height, 574.0f);
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "隐私政策说明");
  EXPECT_EQ(dialog->getFrameNode()->getCloseButton(), nullptr);
  const std::string text = dialog->getText()->getString();
  EXPECT_EQ(text, PrivacyPolicyAlertLayer::kConsentText);
  // Searching backwards from position 0 can only match at the start, so this tests that the text
  // begins with the greeting.
  EXPECT_EQ(text.rfind("感谢您下载《云杉麻将》！", 0), 0u);
  EXPECT_NE(text.find("\n未成年人信息的保护\n"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_FLOAT_EQ(dialog->getText()->getFontSize(), 20.0f);
  EXPECT_FLOAT_EQ(dialog->getText()->getDimensions().width, 545.0f);
  auto& area = *dialog->getTextArea();
  EXPECT_EQ(area.getViewSize().width, 545.0f);
  EXPECT_EQ(area.getViewSize().height, 360.0f);
  EXPECT_TRUE(area.isBounceable());
  // A container shorter than the text would leave part of it out of reach of scrolling.
  EXPECT_GE(area.getContainerSize().height, dialog->getText()->getContentSize().height);
  // The text's first line shows at the top of the area.
  EXPECT_NEAR(worldBox(*dialog->getText()).getMaxY(), worldBox(area).getMaxY(), 0.5f);
  EXPECT_EQ(dialog->getPolicyButton()->getTitleForState(kNormalButtonState), "隐私政策");
  EXPECT_EQ(dialog->getDisagreeButton()->getTitleForState(kNormalButtonState), "不同意");
  EXPECT_EQ(dialog->getAgreeButton()->getTitleForState(kNormalButtonState), "同  意");
  EXPECT_LT(dialog->getPolicyButton()->getPositionX(), dialog->getDisagreeButton()->getPositionX());
  EXPECT_LT(dialog->getDisagreeButton()->getPositionX(), dialog->getAgreeButton()->getPositionX());

  // Neither the back key nor a tap near the screen's corner may count as an answer; one check
  // after both covers them.
  pressBack();
  frames(1);
  tap({40, 40});
  frames(2);
  EXPECT_FALSE(dialog->getHiding());
  auto shot = screenshot("privacy_consent");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(area)), 3);
  // Green, green, yellow.
  const auto green = [](eng::Color4B p) { return p.g > 150 && p.r < 140; };
  EXPECT_GT(shot->count(worldBox(*dialog->getPolicyButton()), green), 400);
  EXPECT_GT(shot->count(worldBox(*dialog->getDisagreeButton()), green), 400);
  // Yellow needs red above 200 while green needs it below 140, so no pixel can satisfy both tests
  // and swapped button colours would fail.
  EXPECT_GT(shot->count(worldBox(*dialog->getAgreeButton()), [](eng::Color4B p) { return p.r > 200 && p.b < 120; }),
            400);
}

TEST_F(PrivacyDialogsTest, AgreeingStoresTheFlagTellsTheTargetAndCloses) {
  auto c = enter("HomeScene");
  auto dialog = openConsent(*c);
  ASSERT_NE(dialog, nullptr);
  auto probe = std::make_shared<AgreeProbe>();
  dialog->setTarget(probe);
  // The flag must be unset beforehand, or the later checks would pass without the tap having
  // stored anything.
  EXPECT_FALSE(getValue(kIsAgreePrivacyPolicy).asBool(false));
  tapNode(*dialog->getAgreeButton());
  EXPECT_EQ(probe->agreed, 1);
  // Together these two fix the order: the flag is stored first, then the target is told, and only
  // then does the dialog start hiding. A target may therefore rely on the stored answer.
  EXPECT_TRUE(probe->flagWhenTold);
  EXPECT_FALSE(probe->hidingWhenTold);
  EXPECT_TRUE(getValue(kIsAgreePrivacyPolicy).asBool(false));
  EXPECT_TRUE(dialog->getHiding());
  frames(3);
  EXPECT_NE(dialog->getParent(), nullptr);  // the 0.1 s animation
  frames(10);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(PrivacyDialogsTest, DisagreeingOpensTheNoticeWhoseButtonLeadsBackToTheConsent) {
  auto c = enter("HomeScene");
  auto dialog = openConsent(*c);
  ASSERT_NE(dialog, nullptr);
  tapNode(*dialog->getDisagreeButton());
  settleDialogs();
  auto notice = std::dynamic_pointer_cast<NormalAlertLayer>(
      c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kDisagreePrivacyPolicy));
  ASSERT_NE(notice, nullptr);
  // Above the consent: a higher depth, or the same depth and added later.
  ASSERT_EQ(notice->getParent(), dialog->getParent());
  // This refers to the live child list, so the indices are taken while both dialogs are still
  // attached.
  const auto& siblings = dialog->getParent()->getChildren();
  const auto indexOf = [&](const eng::Node* n) {
    // The lambda's c is a child node and hides the controller c outside it.
    return std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; }) -
           siblings.begin();
  };
  EXPECT_TRUE(notice->getLocalZOrder() > dialog->getLocalZOrder() ||
              (notice->getLocalZOrder() == dialog->getLocalZOrder() && indexOf(notice.get()) > indexOf(dialog.get())));
  EXPECT_EQ(notice->getLeftButton(), nullptr);
  ASSERT_NE(notice->getRightButton(), nullptr);
  // The notice has only this button, and pressing it must leave the consent open and the answer
  // still unset.
  tapNode(*notice->getRightButton());
  frames(12);
  EXPECT_EQ(notice->getParent(), nullptr);
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_NE(dialog->getParent(), nullptr);
  EXPECT_FALSE(getValue(kIsAgreePrivacyPolicy).asBool(false));
}

TEST_F(PrivacyDialogsTest, ThePolicyPageLoadsTheDeploymentsAddressAndDropsTheViewOnClose) {
  auto c = enter("HomeScene");
  auto consent = openConsent(*c);
  ASSERT_NE(consent, nullptr);
  tapNode(*consent->getPolicyButton());
  frames(2);
  auto page =
      std::dynamic_pointer_cast<PrivacyPolicyWebDetailsAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(page, nullptr);
  const std::string url = deploymentSettings().webSiteOrigin + "/home/ourselves/privacy.html";
  // The address is built from the settings above and compared with a literal here, so a changed
  // origin in the test deployment shows up as well as a wrong path.
  EXPECT_EQ(url, "https://www.mahjong.invalid/home/ourselves/privacy.html");
  EXPECT_EQ(pages_, std::vector<std::string>{url});
  ASSERT_NE(page->getWebView(), nullptr);
  EXPECT_EQ(page->getWebView()->getUrl(), url);
  EXPECT_TRUE(page->getWebView()->getScalesPageToFit());
  // The view takes 96% of the 718 wide frame and 89% of its 548 height: 689.28 by 487.72.
  EXPECT_NEAR(page->getWebView()->getContentSize().width, 718.0f * 0.96f, 0.01f);
  EXPECT_NEAR(page->getWebView()->getContentSize().height, 548.0f * 0.89f, 0.01f);
  // 359 and 274 are half the frame's width and height, so the view sits 1 right of the centre and
  // 13 below it.
  EXPECT_FLOAT_EQ(page->getWebView()->getPositionX(), 359.0f + 1.0f);
  EXPECT_FLOAT_EQ(page->getWebView()->getPositionY(), 274.0f - 13.0f);
  EXPECT_EQ(page->getFrameNode()->getTitleLabel(), nullptr);
  ASSERT_NE(page->getFrameNode()->getCloseButton(), nullptr);
  EXPECT_NE(page->getAddressText()->getString().find(url), std::string::npos);
  settleDialogs();
  // A tap outside leaves it; the close button closes it, the view gone first.
  tap({30, 30});
  frames(2);
  EXPECT_FALSE(page->getHiding());
  // Taken before the close, because afterwards the page returns null and the view's detachment
  // could not be checked.
  auto view = page->getWebView();
  tapNode(*page->getFrameNode()->getCloseButton());
  EXPECT_TRUE(page->getHiding());
  EXPECT_EQ(page->getWebView(), nullptr);
  EXPECT_EQ(view->getParent(), nullptr);
  frames(12);
  EXPECT_EQ(page->getParent(), nullptr);
  EXPECT_NE(consent->getParent(), nullptr);
  EXPECT_FALSE(consent->getHiding());

  // The back key closes a page too.
  tapNode(*consent->getPolicyButton());
  settleDialogs();
  auto again =
      std::dynamic_pointer_cast<PrivacyPolicyWebDetailsAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(again, nullptr);
  pressBack();
  frames(1);
  EXPECT_TRUE(again->getHiding());
  EXPECT_EQ(again->getWebView(), nullptr);
}

TEST_F(PrivacyDialogsTest, TheTermsComeFiveLinesAtOnceThenFiveAFrameStackedFromTheTop) {
  // Twelve lines; the fourth is empty; what follows the last line break is not shown.
  writeTerms(
      "第一行\n第二行\n第三行\n\n  第五行  \n第六行\n第七行\n第八行\n第九行\n第十行\n第十一行\n第十二行\n不显示");
  auto c = enter("HomeScene");
  auto dialog =
      std::dynamic_pointer_cast<ServiceProtocolAlertLayer>(c->getAlertRootLayer()->showServiceProtocolAlertLayer());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kServiceProtocol);
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "使用条款和隐私政策");
  EXPECT_EQ(dialog->getTextArea()->getViewSize().width, 802.0f);
  // From 20 above the bottom up to the close button's lower edge (78 below the top of the
  // 535-high frame), 13 short of its 450.
  EXPECT_EQ(dialog->getTextArea()->getViewSize().height, 437.0f);
  EXPECT_FLOAT_EQ(dialog->getTextArea()->getPositionY() + 437.0f, dialog->getFrameNode()->getBodyTop());
  EXPECT_EQ(dialog->getLabels().size(), 5u);
  // The file has two spaces on either side of this line; the label shows it trimmed.
  EXPECT_EQ(dialog->getLabels()[4]->getString(), "第五行");
  // The first frame after opening adds nothing. The count goes 5, 5, 10, 12: the last batch holds
  // only the two lines left, and loading ends with it.
  frames(1);
  EXPECT_EQ(dialog->getLabels().size(), 5u);
  frames(1);
  EXPECT_EQ(dialog->getLabels().size(), 10u);
  frames(1);
  ASSERT_EQ(dialog->getLabels().size(), 12u);
  EXPECT_FALSE(dialog->isLoading());
  frames(3);
  EXPECT_EQ(dialog->getLabels().size(), 12u);
  EXPECT_EQ(dialog->getLabels().back()->getString(), "第十二行");

  // From the top down, each label right under the one before; the empty line leaves 46.
  const auto& labels = dialog->getLabels();
  const float lineHeight = labels[0]->getContentSize().height;
  // A label's y is its lower edge, so adding its height gives the top of the first label, which
  // must meet the top of the content.
  EXPECT_FLOAT_EQ(labels[0]->getPositionY() + lineHeight, dialog->getContentHeight());
  for (std::size_t i = 1; i < labels.size(); ++i) {
    const float gap = labels[i - 1]->getPositionY() - labels[i]->getPositionY();
    // A label stands on the one after it: the gap is the later line's height (46 for the empty one).
    EXPECT_FLOAT_EQ(gap, i == 3 ? 46.0f : labels[i]->getContentSize().height) << "line " << i + 1;
  }
  EXPECT_FLOAT_EQ(labels.back()->getPositionY(), 0.0f);
  // Eleven lines with text plus the empty one: a line height of 30 would give 11 * 30 + 46 = 376.
  EXPECT_FLOAT_EQ(dialog->getContentHeight(), 11.0f * lineHeight + 46.0f);
  EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 30.0f);
  // 30 on the left plus 742 leaves 30 on the right of the 802 wide area.
  EXPECT_FLOAT_EQ(labels[0]->getDimensions().width, 742.0f);
  // Still showing the top.
  EXPECT_NEAR(worldBox(*labels[0]).getMaxY(), worldBox(*dialog->getTextArea()).getMaxY(), 0.5f);
}

TEST_F(PrivacyDialogsTest, TheTermsCloseAtOnceByTheirButtonAndAnimatedByTheBackKeyAfterTheShow) {
  auto c = enter("HomeScene");
  auto dialog =
      std::dynamic_pointer_cast<ServiceProtocolAlertLayer>(c->getAlertRootLayer()->showServiceProtocolAlertLayer());
  ASSERT_NE(dialog, nullptr);
  // The shipped terms: every line read in the end.
  frames(12);
  EXPECT_FALSE(dialog->isLoading());
  // Five lines come on opening and the other 33 need seven batches. With the first frame adding
  // none, that takes eight frames, so the twelve run above are enough.
  EXPECT_EQ(dialog->getLabels().size(), 38u);
  EXPECT_EQ(dialog->getLabels().back()->getString(), "感谢您对《云杉麻将》的支持，祝您游戏愉快！");
  auto shot = screenshot("service_protocol");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*dialog->getTextArea())), 3);
  tapNode(*dialog->getFrameNode()->getCloseButton());
  EXPECT_TRUE(dialog->getHiding());
  // Two frames suffice here because the button closes without animation; after the back key below,
  // the dialog is still attached three frames later.
  frames(2);
  EXPECT_EQ(dialog->getParent(), nullptr);

  auto second =
      std::dynamic_pointer_cast<ServiceProtocolAlertLayer>(c->getAlertRootLayer()->showServiceProtocolAlertLayer());
  ASSERT_NE(second, nullptr);
  frames(1);
  pressBack();  // within the 0.2 s show
  frames(1);
  EXPECT_FALSE(second->getHiding());
  frames(15);
  pressBack();
  frames(1);
  EXPECT_TRUE(second->getHiding());
  frames(3);
  EXPECT_NE(second->getParent(), nullptr);
  frames(10);
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(PrivacyDialogsTest, WithoutATermsFileTheFrameStandsEmpty) {
  // An empty file hides the shipped terms, so the dialog finds no line to show. It must still
  // open, and must not stay in the loading state.
  writeTerms("");
  auto c = enter("HomeScene");
  auto dialog =
      std::dynamic_pointer_cast<ServiceProtocolAlertLayer>(c->getAlertRootLayer()->showServiceProtocolAlertLayer());
  ASSERT_NE(dialog, nullptr);
  frames(3);
  EXPECT_TRUE(dialog->getLabels().empty());
  EXPECT_FALSE(dialog->isLoading());
  // A tap outside closes the terms.
  settleDialogs();
  tap({20, 20});
  frames(1);
  EXPECT_TRUE(dialog->getHiding());
}

}  // namespace
}  // namespace mj::dialogtest
