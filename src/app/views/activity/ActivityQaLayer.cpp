/*
 * Shows a questionnaire as a scrolling form, gathers one answer per question and submits them
 * together. init builds the header, then the content node, whose height decides how the scroll
 * container is sized and where the content stands in it. Taps go through choose into answers_,
 * which the commit handler checks for gaps before it sends. The reply comes back over the message
 * bus to handleCommitAnswers. reloadView, the last step of init and of each reply, sets the button
 * from the manager's current record, while questions and rewards come from the record taken in the
 * constructor.
 */
#include "app/views/activity/ActivityQaLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x71, 0x38, 0x15};
constexpr eng::Color3B kMissingRed{0xD0, 0x20, 0x10};
constexpr float kScrollHeight = 390.0f;
constexpr float kLeft = 40.0f;

ActivityManager& activities() { return gMgr().getActivityManager(); }

}  // namespace

ActivityQuestionsAnswerLayer::ActivityQuestionsAnswerLayer(const Value& args)
    : size_(activityPanelSize(args, kDefaultSize)) {
  const Value& record = activities().getQAInfo();
  record_ = record.isMap() ? record : Value::map();
}

void ActivityQuestionsAnswerLayer::init() {
  LayerBase::init();
  dialogs::loadSheets();
  addPlist("texture/profile.plist");
  setContentSize(size_);
  addLightPanelBacking(*this, size_);

  header_ = "填写完调查问卷并成功提交，可获得";
  // A reward whose id is not a number or has no item config still shows its count, with an empty
  // image source.
  for (const Value& item : record_["items"].items()) {
    const auto config =
        item["id"].isNumber() ? gMgr().getItemManager().getItemConfigDataWithId(item["id"].asInt()) : nullptr;
    char part[256];
    // The cast matches %lld on platforms where a 64-bit integer is a plain long.
    std::snprintf(part, sizeof part, "<img src='%s' scale='0.5'/><div fontcolor=#713815 fontsize=23> %lld </div>",
                  config ? config->getMiddleIcon().c_str() : "", static_cast<long long>(item["count"].asInt(0)));
    header_ += part;
  }
  RichLabelParams p;
  p.fontSize = 22;
  p.fontColor = kBrown;
  auto header = UiRichLabel::create(p);
  header->setString(header_);
  header->setAnchorPoint(0.0f, 0.5f);
  header->setPosition(kLeft, size_.height - 32.0f);
  addChild(header, 1);

  auto content = getContentNode(size_.width);
  const float height = content->getContentSize().height;
  // The container is never shorter than the view, and the content is pushed to its top. Three
  // questions give 45 * 2 * 3 + 90 = 360, so the container is 390 and the content stands at 30;
  // five give 540, so the content stands at 0 and the list can scroll by 150.
  containerHeight_ = std::max(height, kScrollHeight);
  contentBottom_ = containerHeight_ - height;
  auto container = eng::Node::create();
  container->setContentSize({size_.width, containerHeight_});
  content->setPosition(0.0f, contentBottom_);
  container->addChild(content);
  scroll_ = eng::ScrollView::create({size_.width, kScrollHeight}, container);
  scroll_->setDirection(eng::ScrollDirection::Vertical);
  scroll_->setBounceable(true);
  // The first question at the top.
  scroll_->setContentOffset({0.0f, kScrollHeight - container->getContentSize().height});
  // At a panel height of 460 the view's bottom lands at 460 - 56 - 390 = 14, and its top lies 56
  // below the panel's, under the header.
  scroll_->setPosition(0.0f, size_.height - 56.0f - kScrollHeight);
  addChild(scroll_, 1);
  // Must follow getContentNode, which makes commit_: a questionnaire already submitted opens with
  // the button disabled.
  reloadView();
}

std::shared_ptr<eng::Node> ActivityQuestionsAnswerLayer::getContentNode(float width) {
  auto node = eng::Node::create();
  const Value& questions = record_["questionList"];
  const std::size_t count = questions.isList() ? questions.size() : 0;
  const float buttonHeight = 90.0f;
  // Two rows for each question, title and answers, plus the strip at the bottom that holds the
  // commit button.
  const float height = kRowHeight * 2.0f * static_cast<float>(count) + buttonHeight;
  node->setContentSize({width, height});
  // The panel owns the choice buttons through choices_, so a listener holding it strongly would
  // form a cycle that keeps both alive.
  std::weak_ptr<ActivityQuestionsAnswerLayer> weak = weakSelfAs<ActivityQuestionsAnswerLayer>();
  float y = height;
  // Both lists gain one entry per question below, so their index is the question's place from 0.
  // Clearing them keeps that true when the node is built again.
  choices_.clear();
  lines_.clear();
  for (std::size_t q = 0; q < count; ++q) {
    const Value& question = questions[q];
    auto title = dialogs::label(std::to_string(q + 1) + "." + question["title"].asString(), 20, kBrown,
                                eng::TextHAlignment::Left);
    title->setName("qaTitle_" + std::to_string(q + 1));
    title->setAnchorPoint({0.0f, 0.5f});
    title->setPosition(kLeft, y - kRowHeight / 2.0f);
    node->addChild(title);
    auto mark = dialogs::label(kMissingMark, 20, kMissingRed, eng::TextHAlignment::Left);
    mark->setName("qaMissing_" + std::to_string(q + 1));
    mark->setAnchorPoint({0.0f, 0.5f});
    mark->setPosition(kLeft + title->getContentSize().width + 6.0f, y - kRowHeight / 2.0f);
    mark->setVisible(false);
    node->addChild(mark);
    // Stores the title's centre in the content node's coordinates; showMissing adds contentBottom_
    // to reach the container's.
    lines_.push_back({title, mark, y - kRowHeight / 2.0f});
    y -= kRowHeight;
    float x = kLeft;
    std::vector<std::shared_ptr<RZButton>> group;
    const Value& answers = question["answerList"];
    // Answers that are not a list count as none, yet an empty group is still pushed, so later
    // questions keep their index.
    for (std::size_t a = 0; a < (answers.isList() ? answers.size() : 0); ++a) {
      auto boxOff = newSprite("#btn_checkbox_1_normal.png");
      auto boxOn = newSprite("#btn_checkbox_1_on.png");
      const eng::Size box = boxOff->getContentSize();
      auto choice = RZButton::createWithNode(box, boxOff, nullptr, nullptr, boxOn);
      choice->setName("qaChoice_" + std::to_string(q + 1) + "_" + std::to_string(a + 1));
      choice->setAnchorPoint({0.0f, 0.5f});
      choice->setPosition(x, y - kRowHeight / 2.0f);
      choice->setClickedListener([weak, q, a](RZButton&) {
        if (auto self = weak.lock()) self->choose(q, a);
      });
      node->addChild(choice);
      auto text = dialogs::label(answers[a]["answer"].asString(), 20, kBrown, eng::TextHAlignment::Left);
      text->setAnchorPoint({0.0f, 0.5f});
      text->setPosition(x + box.width + 4.0f, y - kRowHeight / 2.0f);
      node->addChild(text);
      // Moves past the box, a gap of 4, the text and a gap of 10: a 30-point box with a 60-point
      // text puts the next box 104 further right.
      x += box.width + 4.0f + text->getContentSize().width + 10.0f;
      group.push_back(choice);
    }
    choices_.push_back(std::move(group));
    y -= kRowHeight;
  }
  commit_ = dialogs::button(*this, kNewYellowButton, "提交问卷", std::nullopt,
                            &ActivityQuestionsAnswerLayer::onCommitAnswerOnClicked);
  if (commit_) {
    commit_->setName("qaCommit");
    // With a title of its own for the disabled state, the button needs only setEnabled to change
    // its text.
    commit_->setTitleForState("已完成", kDisabledButtonState);
    commit_->setAnchorPoint({0.5f, 0.5f});
    commit_->setPosition(width / 2.0f, buttonHeight / 2.0f);
    node->addChild(commit_);
  }
  return node;
}

void ActivityQuestionsAnswerLayer::choose(std::size_t question, std::size_t answer) {
  if (question >= choices_.size()) return;
  const auto& group = choices_[question];
  for (std::size_t a = 0; a < group.size(); ++a) group[a]->setSelected(a == answer);
  // The key counts questions from 1 while select counts answers from 0: the third answer of the
  // first question is stored as answers_[1] with select 2. A later tap overwrites the entry, so
  // the last choice counts.
  answers_[question + 1] = {record_["questionList"][question]["id"].asInt(0), static_cast<std::int64_t>(answer)};
  setMarked(question, false);
}

std::vector<std::size_t> ActivityQuestionsAnswerLayer::missingQuestions() const {
  std::vector<std::size_t> missing;
  for (std::size_t q = 0; q < choices_.size(); ++q) {
    // The + 1 turns the index from 0 into the key that choose uses. The result is ascending, so
    // its front is the topmost open question.
    if (!answers_.contains(q + 1)) missing.push_back(q);
  }
  return missing;
}

void ActivityQuestionsAnswerLayer::setMarked(std::size_t question, bool marked) {
  if (question >= lines_.size()) return;
  lines_[question].title->setTextColor(eng::Color4B(marked ? kMissingRed : kBrown));
  lines_[question].mark->setVisible(marked);
}

void ActivityQuestionsAnswerLayer::showMissing(const std::vector<std::size_t>& missing) {
  for (std::size_t q : missing) setMarked(q, true);
  // The marks are set before this check, so they appear even when there is nothing to scroll.
  if (missing.empty() || !scroll_ || missing.front() >= lines_.size()) return;
  // The first open question's title at the top of the list, as far as the list scrolls.
  const float titleY = contentBottom_ + lines_[missing.front()].y;
  const float lowest = kScrollHeight - containerHeight_;
  // Puts the title's centre one row below the view's top. With ten questions (container 990) the
  // fourth title is at 697.5, so the offset is 390 - 697.5 - 45 = -352.5. The first would give
  // -622.5 and is held at -600, the top of the list; the last would give 187.5 and is held at 0,
  // its bottom. The clamp needs lowest to be at most 0, which the container's minimum height
  // ensures.
  const float offset = std::clamp(kScrollHeight - titleY - kRowHeight, lowest, 0.0f);
  scroll_->setContentOffset({0.0f, offset});
}

void ActivityQuestionsAnswerLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseCommitAnswers", &ActivityQuestionsAnswerLayer::handleCommitAnswers);
}

void ActivityQuestionsAnswerLayer::onExitTransitionStart() {
  // Pairs with the listen call in onEnterTransitionFinish, so a panel that enters the stage again
  // does not handle one reply twice.
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

void ActivityQuestionsAnswerLayer::reloadView() {
  if (!commit_) return;
  // Asks the manager again instead of using record_, which dates from the panel's making and may
  // not show a submission made since. A record that is not a map counts as not submitted.
  const Value& current = activities().getQAInfo();
  commit_->setEnabled(!(current.isMap() && current["commitedAnswer"].truthy()));
}

void ActivityQuestionsAnswerLayer::onCommitAnswerOnClicked(RZButton&) {
  if (const auto missing = missingQuestions(); !missing.empty()) {
    package::toast(kIncomplete);
    showMissing(missing);
    return;
  }
  Value list = Value::list();
  // The server takes the chosen answer's place as text ("2" for the third answer).
  for (const auto& [place, answer] : answers_) {
    // The map is ordered by question place, so the list goes out in question order whatever order
    // the player tapped in.
    list.push(Value::map({{"id", answer.id}, {"select", std::to_string(answer.select)}}));
  }
  // Disabled before the request, so a second tap cannot send the answers twice while the reply is
  // pending, and so that the failure branch below can have the last word on the button.
  commit_->setEnabled(false);
  // A submission that could not leave gets no answer: the player may try again at once.
  if (!activities().requestCommitAnswers(list, record_["ver"])) {
    package::toast(kFailed);
    reloadView();
  }
}

void ActivityQuestionsAnswerLayer::handleCommitAnswers(const Value& msg) {
  const std::int64_t code = msg["code"].asInt(0);
  if (code == NetCode::OK) {
    auto c = ControllerBase::current();
    // The reward alert needs a controller, its alert layer and data in the reply; lacking one of
    // them, a success passes without an alert and the button is still refreshed.
    if (c && c->getAlertRootLayer() && !msg["data"].isAbsent()) {
      if (auto shown = c->getAlertRootLayer()->showGainAwardAlert(msg["data"])) shown->setTarget(c);
    }
  } else if (code == NetCode::USR::QUESTION_ALREAY_SUBMIT) {
    package::toast(kAlreadySubmitted);
  } else {
    package::toast(kFailed);
  }
  // Runs for each outcome: after a failure the button is enabled again unless the manager has the
  // questionnaire marked as submitted.
  reloadView();
}

// Has to run before the tab is first opened; until then createActivityPanel finds no factory for
// this class and gives the empty panel.
void registerQuestionnaireViews() {
  registerActivityPanel(ActivityQuestionsAnswerLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityQuestionsAnswerLayer::create(args);
  });
}

}  // namespace mj
