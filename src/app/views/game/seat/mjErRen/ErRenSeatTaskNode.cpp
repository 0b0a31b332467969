/*
 * Builds the lasting parts of a task panel once in init and replaces what hangs under condition_
 * when resetData brings a different task. The task's id selects one of three builders, each of
 * which adds its pictures and labels to condition_; the one for scoring patterns also fills tip_
 * and help_. Those two pointers are empty for the other tasks, so the methods that use the tip
 * test it first. The multiplier and the done marks are children of the panel itself and outlive a
 * change of condition.
 */
#include "app/views/game/seat/mjErRen/ErRenSeatTaskNode.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/MjConfig.h"
#include "app/configs/SeatTaskIdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"
#include "app/views/seat/CardNode.h"

namespace mj {
namespace {

// Adds a sprite and returns it; the parent keeps it, so a caller that will not touch it again may
// drop the result, as init does for the title.
std::shared_ptr<eng::Sprite> part(eng::Node& parent, const char* frame, eng::Vec2 at, int z, bool visible = true) {
  auto sprite = newSprite(frame, at.x, at.y);
  sprite->setVisible(visible);
  parent.addChild(sprite, z);
  return sprite;
}

}  // namespace

void ErRenSeatTaskNode::init() {
  addPlist(kSheet);
  backdrop_ = part(*this, "#table_task_bg.png", {0, 0}, 0);
  part(*this, "#table_task_title.png", {-15, 80}, 5);
  RichLabelParams rich;
  rich.charSpace = -5.0f;
  multiplier_ = UiRichLabel::create(rich);
  multiplier_->setAnchorPoint({0.5f, 0.5f});
  multiplier_->setPosition(-15.0f, -63.0f);
  multiplier_->setVisible(false);
  addChild(multiplier_, 3);
  aDone_ = part(*this, "#table_task_icon_done.png", {-85, 95}, 5, false);
  bDone_ = part(*this, "#table_task_icon_done.png", {-85, -75}, 5, false);
  condition_ = eng::Node::create();
  addChild(condition_, 3);
}

// Two tasks count as the same when id, value and multiplier all agree, or when both are absent.
// hasTask_ tells a first call from a repeated one: without it, a first call with no task would
// match the empty task_ and return before hiding the panel.
void ErRenSeatTaskNode::resetData(const std::optional<SeatTaskData>& task) {
  const bool same = hasTask_ && task_.has_value() == task.has_value() &&
                    (!task || (task_->getId() == task->getId() && task_->getValue() == task->getValue() &&
                               task_->getDouble() == task->getDouble()));
  if (same) return;
  hasTask_ = true;
  task_ = task;
  if (!task) {
    setVisible(false);
    return;
  }
  setVisible(true);
  condition_->removeAllChildren();
  // Both nodes hang under condition_, which has just been emptied. Keeping the pointers would hold
  // detached nodes alive and let hideTipNode work on a tip that is no longer on the panel.
  tip_.reset();
  help_.reset();
  // Tile and pattern ids are used as int; the doubling task below passes the full 64-bit value
  // instead.
  const int value = static_cast<int>(task->getValue());
  switch (task->getId()) {
    case SeatTaskId::kChow: showCPGHCondition("#table_task_action_chi.png", value); break;
    case SeatTaskId::kPeng: showCPGHCondition("#table_task_action_peng.png", value); break;
    case SeatTaskId::kGang: showCPGHCondition("#table_task_action_gang.png", value); break;
    case SeatTaskId::kWinCard: showCPGHCondition("#table_task_action_hu.png", value); break;
    case SeatTaskId::kWinPoint: {
      // A pattern the fan table lacks is named by its number.
      const auto* row = MjPointConfig::row(value);
      const std::string name = row ? row->name : std::to_string(value);
      showHuCardCondition("胡\n" + name, row ? std::optional<std::string>(row->help) : std::nullopt, value);
      break;
    }
    case SeatTaskId::kDouble: showDoubleCondition(task->getValue()); break;
    // An id not listed leaves the condition area empty, while the panel, its title and any
    // multiplier still show.
    default: break;
  }
  // A multiplier of 0 or 1 hides the label; 3 is drawn as "x3". The label is reused across tasks,
  // so it has to be hidden explicitly.
  if (task->getDouble() >= 2) {
    multiplier_->setString(formatNumberStr("x" + std::to_string(task->getDouble()), "#font_num_renwu_", 1.0));
    multiplier_->setVisible(true);
  } else {
    multiplier_->setVisible(false);
  }
}

// resetData does not touch the done marks, so a mark stays up until clear takes it down.
void ErRenSeatTaskNode::showADoneFlag() { aDone_->setVisible(true); }
void ErRenSeatTaskNode::showBDoneFlag() { bDone_->setVisible(true); }

void ErRenSeatTaskNode::clear() {
  aDone_->setVisible(false);
  bDone_->setVisible(false);
  setVisible(false);
}

void ErRenSeatTaskNode::hideTipNode() {
  if (tip_ && tip_->isVisible()) tip_->setVisible(false);
}

void ErRenSeatTaskNode::helpOnClicked() {
  if (!tip_) return;
  tip_->setVisible(!tip_->isVisible());
}

void ErRenSeatTaskNode::showCPGHCondition(const std::string& actionImage, int tileId) {
  condition_->addChild(newSprite(actionImage, -55.0f, 10.0f), 1);
  // A tile id that yields no card leaves the action picture standing alone.
  if (auto tile = CardData::create(tileId)) {
    auto view = CardNode::create(*tile, MjConfig::kBottomHandStandShowState);
    view->setScale(0.8f);
    view->setPosition(5.0f, 15.0f);
    condition_->addChild(view, 1);
  }
}

// Builds the pattern's name, a help button and a hidden tip, all under condition_ so that the next
// task removes them together. The help text comes from the caller, while the sample hand is looked
// up again here by pointId.
void ErRenSeatTaskNode::showHuCardCondition(const std::string& text, const std::optional<std::string>& help,
                                            int pointId) {
  LabelParams p;
  p.text = text;
  p.size = 24.0f;
  p.color = eng::Color4B(kConditionColour);
  p.align = eng::TextHAlignment::Center;
  p.valign = eng::TextVAlignment::Top;
  auto label = newRZLable(p);
  label->setAnchorPoint({0.5f, 1.0f});
  label->setPosition(-15.0f, 30.0f);
  condition_->addChild(label, 1);

  // The panel owns the button through condition_ and help_, and the button owns this listener. A
  // strong pointer would close the ring and neither would be freed.
  std::weak_ptr<ErRenSeatTaskNode> weak = weakSelfAs<ErRenSeatTaskNode>();
  help_ = ButtonHelper::createScaleButton(newSprite("#table_task_btn_help.png"), 1.06f, eng::Size{80, 80});
  help_->setAnchorPoint({0.5f, 0.5f});
  help_->setPosition(30.0f, -15.0f);
  help_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->helpOnClicked();
  });
  condition_->addChild(help_, 2);

  const auto* row = MjPointConfig::row(pointId);
  tip_ = eng::Node::create();
  tip_->setAnchorPoint({0.0f, 0.5f});
  tip_->setPosition(55.0f, 50.0f);
  tip_->setVisible(false);
  condition_->addChild(tip_, 3);
  LabelParams h;
  h.text = help.value_or("");
  h.size = 18.0f;
  h.dimensions = {590, 0};
  auto helpText = newRZLable(h);
  helpText->setAnchorPoint({0.0f, 0.0f});
  // A help text of more than one line makes the tip taller and moves its content down. One line
  // is measured in the label's own font (21 points in the original art's font).
  LabelParams one = h;
  one.text = "一";
  // Clears the 590 width, so the one-character label is measured at its natural size.
  one.dimensions = {};
  const float lineHeight = newRZLable(one)->getContentSize().height;
  // The 1 point of slack keeps rounding in the label's size from making a single line count as
  // two.
  const bool tall = helpText->getContentSize().height > lineHeight + 1.0f;
  const float height = tall ? 136.0f : 118.0f;
  // For a taller tip the text moves from y = 22 to 9 and the sample hand from -43 to -56, so the
  // gap between them stays the same.
  const float down = tall ? 13.0f : 0.0f;
  tip_->setContentSize({630, height});
  auto bubble = newScale9Sprite("#public_qipao_bg_08.png", 315.0f, height / 2.0f, eng::Size{630, height},
                                eng::Rect{30, 10, 1, 1});
  tip_->addChild(bubble, 0);
  helpText->setPosition(33.0f, 22.0f - down);
  tip_->addChild(helpText, 1);
  if (row && row->hasDemo) {
    std::vector<CardData> hand;
    for (int id : row->demo.hand) {
      // Ids that make no tile are left out, so the sample hand may be shorter than the table's
      // list.
      if (auto t = CardData::create(id)) hand.push_back(*t);
    }
    std::vector<PairData> melds;
    for (const auto& meld : row->demo.pair) {
      // The builders below read the first card, so a meld without cards has to be skipped before
      // them.
      if (meld.cards.empty()) continue;
      std::optional<PairData> made;
      // The table's action codes 7 to 10 each pick a builder, and the first card alone names the
      // meld. Another code leaves made empty and the meld is dropped.
      if (meld.action == 7) made = PairData::createPeng(meld.cards[0]);
      if (meld.action == 8) made = PairData::createChowGang(meld.cards[0]);
      if (meld.action == 9) made = PairData::createMingGang(meld.cards[0]);
      if (meld.action == 10) made = PairData::createAnGang(meld.cards[0]);
      if (made) melds.push_back(*made);
    }
    auto demo = makeView<HandAndPairNode>();
    demo->resetData(hand, melds);
    // Shrinks a span of 1138 to 610; starting at x = 20 it ends at 630, the right edge of the
    // bubble.
    demo->setScale(610.0f / 1138.0f);
    demo->setPosition(20.0f, -43.0f - down);
    tip_->addChild(demo, 10);
  }
}

void ErRenSeatTaskNode::showDoubleCondition(std::int64_t count) {
  LabelParams p;
  p.text = "加倍" + std::to_string(count) + "次";
  p.size = 32.0f;
  p.color = eng::Color4B(kConditionColour);
  auto label = newRZLable(p);
  label->setAnchorPoint({0.5f, 0.0f});
  label->setPosition(-18.0f, 0.0f);
  condition_->addChild(label, 1);
}

void ErRenSeatTaskNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The callback can come again when the panel re-enters a scene; the flag keeps a second listener
  // from being added.
  if (listening_) return;
  listening_ = true;
  std::weak_ptr<ErRenSeatTaskNode> weak = weakSelfAs<ErRenSeatTaskNode>();
  // A touch on the panel closes the tip and goes on to what lies below.
  addNodeEventListener(
      *this, NODE_TOUCH_EVENT,
      [weak](const NodeTouchEvent& e) {
        auto self = weak.lock();
        if (!self || e.name != "began" || !isRealVisible(*self)) return false;
        const eng::Vec2 local = self->convertToNodeSpace({e.x, e.y});
        const auto bg = self->backdrop_->getContentSize();
        // The backdrop is placed on the panel's own origin, so comparing distances with half its
        // size tests the whole picture. A touch outside it leaves the tip open.
        if (std::abs(local.x) <= bg.width / 2.0f && std::abs(local.y) <= bg.height / 2.0f) self->hideTipNode();
        return false;
      },
      false);
}

}  // namespace mj
