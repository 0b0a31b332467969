// The questionnaire's tab on the scene framework with real sheets: the header and the questions,
// choosing answers, the submission a loopback game server receives, what each answer does to the
// tab and its button, and a screenshot read by pixel.

#include "../dialogs/DialogsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/ActivityQaLayer.h"

namespace mj::dialogtest {
namespace {

// Opens the questionnaire tab over a record placed in the shared ActivityManager and plays it
// through the click listeners of its choices and its commit button. openTab stores the record
// before it creates the panel, because the panel's own arguments carry an empty value. Outcomes
// are read back from the tab's answers, the button, the toasts and the alert layer. Only the
// submission test connects a server, so in the others a submission has nowhere to go.
constexpr const char* kSubmit = "user_question_submit";

class ActivityQaLayerTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerQuestionnaireViews();
  }
  // Wraps each plain string as a map with the key "answer". An answer is later named by its index
  // in this list, so "40岁以上" is answer 2 of the first question.
  static Value question(std::int64_t id, const char* title, std::vector<const char*> answers) {
    Value list = Value::list();
    for (const char* a : answers) list.push(Value::map({{"answer", a}}));
    return Value::map({{"id", id}, {"title", title}, {"answerList", list}});
  }
  // The ids 11 and 12 differ from the positions 1 and 2, so the checks below can tell a question's
  // id from its place in the list.
  static Value questionnaire(bool submitted = false) {
    return Value::map({{"questionList", Value::list({question(11, "您多大了", {"20岁以下", "20到40岁", "40岁以上"}),
                                                     question(12, "常玩哪种", {"血流", "血战"})})},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 5000}})})},
                       {"ver", 3},
                       {"commitedAnswer", submitted}});
  }
  std::shared_ptr<ActivityQuestionsAnswerLayer> openTab(ControllerBase& c, const Value& record) {
    gMgr().getActivityManager().setQAInfo(record);
    auto tab = std::dynamic_pointer_cast<ActivityQuestionsAnswerLayer>(
        createActivityPanel(ActivityQuestionsAnswerLayer::kClassName, activityPanelArgs({690, 460}, Value())));
    c.addChild(tab, 20);
    frames(2);
    return tab;
  }
  // Calls the listener directly, without a touch or a hit test, so the position of the button and
  // whatever covers it play no part.
  static void press(RZButton& b) { b.getClickedListener()(b, false); }
  // Picks the third answer of question 11 and the first of question 12. The submission test
  // expects these as "2" and "0".
  void answerAll(ActivityQuestionsAnswerLayer& tab) {
    press(*tab.getChoices()[0][2]);
    press(*tab.getChoices()[1][0]);
  }
};

TEST_F(ActivityQaLayerTest, TheTabShowsTheRewardTheQuestionsAndTheirChoices) {
  auto c = enter("ProbeScene");
  auto tab = openTab(*c, questionnaire());
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->getContentSize().width, 690.0f);
  // rfind with start 0 can match only at the beginning, so this is a prefix test. The image path
  // after the quote is left open.
  EXPECT_EQ(tab->getHeader().rfind("填写完调查问卷并成功提交，可获得<img src='", 0), 0u) << tab->getHeader();
  // 5000 is the count of the record's only reward item.
  EXPECT_NE(tab->getHeader().find("<div fontcolor=#713815 fontsize=23> 5000 </div>"), std::string::npos)
      << tab->getHeader();
  EXPECT_TRUE(hasText(tab, "1.您多大了"));
  EXPECT_TRUE(hasText(tab, "2.常玩哪种"));
  EXPECT_TRUE(hasText(tab, "40岁以上"));
  ASSERT_EQ(tab->getChoices().size(), 2u);
  EXPECT_EQ(tab->getChoices()[0].size(), 3u);
  EXPECT_EQ(tab->getChoices()[1].size(), 2u);
  for (const auto& group : tab->getChoices()) {
    for (const auto& choice : group) EXPECT_FALSE(choice->getSelected());
  }
  ASSERT_TRUE(tab->getCommitButton());
  EXPECT_TRUE(tab->getCommitButton()->getEnabled());
  // Answers follow each other in a row, left to right.
  EXPECT_LT(tab->getChoices()[0][0]->getPositionX(), tab->getChoices()[0][1]->getPositionX());
  EXPECT_GT(tab->getChoices()[0][0]->getPositionY(), tab->getChoices()[1][0]->getPositionY());

  // Already submitted before the tab is shown: "已完成", disabled.
  tab->removeFromParent();
  // openTab replaces the stored record, now with commitedAnswer true, so the new tab starts in the
  // submitted state.
  auto done = openTab(*c, questionnaire(true));
  EXPECT_FALSE(done->getCommitButton()->getEnabled());
  EXPECT_TRUE(hasText(done->getCommitButton(), "已完成"));
  EXPECT_FALSE(hasText(done->getCommitButton(), "提交问卷"));
}

TEST_F(ActivityQaLayerTest, AChoiceReplacesTheEarlierOneOfItsQuestion) {
  auto c = enter("ProbeScene");
  auto tab = openTab(*c, questionnaire());
  press(*tab->getChoices()[0][0]);
  press(*tab->getChoices()[0][2]);
  // Two presses within one question leave one entry. The answers are keyed by the question's place
  // counted from 1, while select counts from 0: key 1 holds id 11 and select 2.
  ASSERT_EQ(tab->getAnswers().size(), 1u);
  EXPECT_EQ(tab->getAnswers().at(1).id, 11);
  EXPECT_EQ(tab->getAnswers().at(1).select, 2);
  EXPECT_FALSE(tab->getChoices()[0][0]->getSelected());
  EXPECT_TRUE(tab->getChoices()[0][2]->getSelected());
  // Incomplete: a toast and nothing sent.
  const std::size_t toasts = toastTexts(*c).size();
  press(*tab->getCommitButton());
  // Comparing with the earlier count shows that this press raised the toast, and it also keeps
  // back() below off an empty list.
  ASSERT_EQ(toastTexts(*c).size(), toasts + 1);
  EXPECT_EQ(toastTexts(*c).back(), ActivityQuestionsAnswerLayer::kIncomplete);
  EXPECT_TRUE(tab->getCommitButton()->getEnabled());
}

TEST_F(ActivityQaLayerTest, ASubmissionThatCannotLeaveFreesTheButton) {
  auto c = enter("ProbeScene");
  auto tab = openTab(*c, questionnaire());
  answerAll(*tab);
  // No server was connected, so the send fails. No frame runs between the press and the checks, so
  // the failure has to be reported inside the click itself.
  press(*tab->getCommitButton());
  EXPECT_EQ(toastTexts(*c).back(), ActivityQuestionsAnswerLayer::kFailed);
  EXPECT_TRUE(tab->getCommitButton()->getEnabled());
}

TEST_F(ActivityQaLayerTest, TheServerHearsTheAnswersAndEachAnswerSetsTheButton) {
  ASSERT_NO_FATAL_FAILURE(connectGameServer());
  // One server answer with its outcome. Only the plain failure, 500, gives the button back for
  // another try; 2012 and 200 both leave it disabled.
  struct Case {
    std::int64_t code;
    const char* toast;  // nullptr: the reward dialog
    bool enabledAfter;
  };
  // Runs on across the cases, since they share one server: the wait in the third case is for the
  // third submission.
  std::size_t sent = 0;
  for (const Case& k :
       {Case{500, ActivityQuestionsAnswerLayer::kFailed, true},
        Case{2012, ActivityQuestionsAnswerLayer::kAlreadySubmitted, false}, Case{200, nullptr, false}}) {
    SCOPED_TRACE(k.code);
    // The case is captured by value, so the handler does not depend on the loop's list still
    // existing when a request arrives.
    gameServer_->respond(kSubmit, [k](const Value&) -> std::optional<Value> {
      return Value::map({{"code", k.code}, {"items", Value::list({Value::map({{"id", 101}, {"count", 5000}})})}});
    });
    auto c = enter("ProbeScene");
    auto tab = openTab(*c, questionnaire());
    answerAll(*tab);
    const std::size_t toasts = toastTexts(*c).size();
    const std::size_t dialogs = c->getAlertRootLayer()->getChildren().size();
    press(*tab->getCommitButton());
    EXPECT_FALSE(tab->getCommitButton()->getEnabled()) << "disabled while sending";
    ASSERT_TRUE(received(kSubmit, ++sent));
    const Value body = lastReceived(kSubmit);
    EXPECT_EQ(body["uid"].asInt(), kUidValue);
    EXPECT_EQ(body["ver"].asInt(), 3);
    // Stops the case before the indexing below if an answer is absent. The ids travel as integers
    // but the selected indexes as strings.
    ASSERT_EQ(body["answers"].size(), 2u);
    EXPECT_EQ(body["answers"][0]["id"].asInt(), 11);
    EXPECT_EQ(body["answers"][0]["select"], Value("2"));
    EXPECT_EQ(body["answers"][1]["id"].asInt(), 12);
    EXPECT_EQ(body["answers"][1]["select"], Value("0"));
    // The button is already disabled while sending, so for 2012 and 200 its state alone would end
    // the wait at once. The new toast or dialog is what shows that the reply was handled.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] {
      return tab->getCommitButton()->getEnabled() == k.enabledAfter &&
             (k.toast ? toastTexts(*c).size() > toasts : c->getAlertRootLayer()->getChildren().size() > dialogs);
    }));
    // For 200 the wait above has already proved the dialog. For the toast cases the alert layer
    // must not have grown.
    if (k.toast) {
      EXPECT_EQ(toastTexts(*c).back(), k.toast);
      EXPECT_EQ(c->getAlertRootLayer()->getChildren().size(), dialogs);
    }
    tab->removeFromParent();
  }
}

TEST_F(ActivityQaLayerTest, TheScreenShowsTheChoicesAndTheButton) {
  auto c = enter("ProbeScene");
  auto tab = openTab(*c, questionnaire());
  tab->setPosition(200.0f, 80.0f);
  press(*tab->getChoices()[1][1]);
  frames(3);
  auto shot = screenshot("qa_tab");
  ASSERT_TRUE(shot->ok());
  const eng::Rect chosen = worldBox(*tab->getChoices()[1][1]);
  const eng::Rect other = worldBox(*tab->getChoices()[1][0]);
  // Compares a selected and an unselected choice of the same question at their centres; they must
  // differ by more than the tolerance of 20.
  EXPECT_FALSE(near(shot->at(chosen.getMidX(), chosen.getMidY()), shot->at(other.getMidX(), other.getMidY()), 20));
  const eng::Rect button = worldBox(*tab->getCommitButton());
  // Samples a third of the width left of the middle, which is still inside the button because its
  // edge is half a width away. At a width of 150 that is 50 from the centre.
  const eng::Color4B yellow = shot->at(button.getMidX() - button.size.width / 3.0f, button.getMidY());
  EXPECT_GT(yellow.r, 200);
  EXPECT_LT(yellow.b, 150);
}

}  // namespace
}  // namespace mj::dialogtest
