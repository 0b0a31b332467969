#pragma once
// The questionnaire's tab of the activity centre (ActivityQuestionsAnswerLayer, 690 x 460 in the
// centre, 680 x 476 without a size): the reward for a submission in the header, then in a
// scrolling list each question "%d.%s" over its single-choice answers, and "提交问卷". The
// questionnaire is the activity manager's record as it was when the tab was made.
//
// The commit button sends the answers {id, select (the chosen answer's place from 0, as text)} in
// question order
// with the record's version once every question is answered. Otherwise the toast "还没完成问卷"
// and the questions still open say which: their titles turn red with "（请作答）" after them, the
// list scrolls to the first of them, and answering one clears its mark. A
// success shows the reward; "问卷调查已经提交过" and "提交失败" tell the other answers. After each
// answer the button reads "已完成" (disabled) once the manager marks the questionnaire submitted,
// else it is enabled again; a submission that could not be sent enables it at once.
// Driver names: qaChoice_<question place>_<answer place> (both from 1), qaCommit,
// qaTitle_<question place>, qaMissing_<question place>.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class RZButton;

class ActivityQuestionsAnswerLayer : public LayerBase, public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityQuestionsAnswerLayer";
  static constexpr eng::Size kDefaultSize{680, 476};
  static constexpr float kRowHeight = 45.0f;
  static constexpr const char* kIncomplete = "还没完成问卷";
  static constexpr const char* kMissingMark = "（请作答）";
  static constexpr const char* kAlreadySubmitted = "问卷调查已经提交过";
  static constexpr const char* kFailed = "提交失败";

  // One recorded answer: the question's id and the chosen answer's place from 0.
  struct Answer {
    std::int64_t id = 0;
    std::int64_t select = 0;
  };

  static std::shared_ptr<ActivityQuestionsAnswerLayer> create(const Value& args = Value()) {
    return makeView<ActivityQuestionsAnswerLayer>(args);
  }
  explicit ActivityQuestionsAnswerLayer(const Value& args);
  const char* getDescription() const override { return "ActivityQuestionsAnswerLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  // The questions and the commit button in a node `width` wide; its height is the content's.
  std::shared_ptr<eng::Node> getContentNode(float width);
  void choose(std::size_t question, std::size_t answer);
  void onCommitAnswerOnClicked(RZButton& button);
  void handleCommitAnswers(const Value& msg);

  // The header's markup.
  const std::string& getHeader() const { return header_; }
  const std::map<std::size_t, Answer>& getAnswers() const { return answers_; }
  const std::shared_ptr<RZButton>& getCommitButton() const { return commit_; }
  // The choice buttons by question (from 0), each in answer order.
  const std::vector<std::vector<std::shared_ptr<RZButton>>>& getChoices() const { return choices_; }
  const std::shared_ptr<eng::ScrollView>& getScroll() const { return scroll_; }
  // The places (from 0) of the questions not answered yet.
  std::vector<std::size_t> missingQuestions() const;

 private:
  // Marks the questions not answered yet and scrolls to the first of them.
  void showMissing(const std::vector<std::size_t>& missing);
  void setMarked(std::size_t question, bool marked);

  eng::Size size_;
  Value record_;
  std::string header_;
  std::map<std::size_t, Answer> answers_;
  std::vector<std::vector<std::shared_ptr<RZButton>>> choices_;
  // Per question: its title, the mark shown while it is missing, and the title's height in the
  // content node.
  struct QuestionLine {
    std::shared_ptr<eng::Label> title;
    std::shared_ptr<eng::Label> mark;
    float y = 0.0f;
  };
  std::vector<QuestionLine> lines_;
  // The scroll's container (at least the view's height) and where the content node stands in it.
  float containerHeight_ = 0.0f;
  float contentBottom_ = 0.0f;
  std::shared_ptr<RZButton> commit_;
  std::shared_ptr<eng::ScrollView> scroll_;
};

// Registers the tab with the activity centre's panels (the live-operations start-up step).
void registerQuestionnaireViews();

}  // namespace mj
