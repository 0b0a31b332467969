/*
 * Builds the two nodes of a title's achievement panel: the list view, and the cell it makes and
 * reuses for its rows. Data flows down: setDataSource filters and sorts, reloadListView makes the
 * table ask its callbacks for cells, and resetData refills each cell from one achievement. Taps
 * flow up: a cell reports to its target, the list, which passes the report with itself added to
 * its own target. The table callbacks read the list's stored vector, so a new data source needs a
 * reload afterwards to show.
 */
#include "app/views/title/TitleAchievementList.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "app/views/vip/GoalProgressBar.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr eng::Color3B kText{0x59, 0x28, 0x00};
// The strips at the bottom and top are taken off the table's height: a panel 462 high leaves 462 -
// 50 - 80 = 332 for the rows.
constexpr float kStatePlate = 80.0f;
constexpr float kHeadingStrip = 50.0f;
constexpr float kAwardScale = 0.8f;
// Between the reward box and the buttons at the row's right end.
constexpr float kAwardGap = 12.0f;

// Dereferences its argument, so callers check for null first.
bool hasRewards(const AchievementData& a) { return !a.getItemDataArr().empty(); }

}  // namespace

// ---- the row

std::shared_ptr<TitleAchievementCell> TitleAchievementCell::create(eng::Size size) {
  // init() calls shared_from_this(), which works only once a shared_ptr owns the cell; hence
  // construction first and init() second.
  auto cell = std::make_shared<TitleAchievementCell>(size);
  cell->init();
  return cell;
}

void TitleAchievementCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  // With the list's 138-high cell the plate is 124 high and spans y 4 to 128, so it stays inside
  // the first row's height of 130 although the cell itself is taller.
  auto bg = newScale9Sprite("#btn_tab_2_normal.png", 0.0f, 4.0f, eng::Size{size_.width, size_.height - 14.0f});
  bg->setAnchorPoint({0.0f, 0.0f});
  bg->setOpacity(150);
  addChild(bg, 0);
  const float midY = size_.height / 2.0f;
  // One line, never wrapped: a wrap at a fixed width broke a long condition inside its
  // "(已达成)" or "(n/m)"; a line longer than the row allows is scaled down instead.
  detailLabel_ = dialogs::label("", 24, kText, eng::TextHAlignment::Left);
  detailLabel_->setAnchorPoint({0.0f, 0.5f});
  detailLabel_->setPosition(20.0f, midY + 28.0f);
  addChild(detailLabel_, 1);
  awardLabel_ = dialogs::label("进度", 22, kText);
  awardLabel_->setAnchorPoint({0.0f, 0.5f});
  awardLabel_->setPosition(20.0f, midY - 22.0f);
  addChild(awardLabel_, 1);
  progress_ = GoalProgressBar::create(kProgressMaxWidth);
  progress_->setAnchorPoint({0.0f, 0.5f});
  progress_->setPosition(75.0f, midY - 22.0f);
  addChild(progress_, 1);
  awardNode_ = NewAwardInfoNode::create();
  awardNode_->setScale(kAwardScale);
  addChild(awardNode_, 1);

  // The two buttons and the stamp share this centre, since resetData shows at most one of them. A
  // cell 654 wide puts it at x = 569.
  const eng::Vec2 right{size_.width - 85.0f, midY};
  // The buttons are children of the cell and keep their listeners, so a strong pointer captured
  // there would form a cycle and the cell would never be freed.
  std::weak_ptr<TitleAchievementCell> weak = std::static_pointer_cast<TitleAchievementCell>(shared_from_this());
  const auto place = [&](std::shared_ptr<RZButton> b, const char* name,
                         void (TitleAchievementCell::*onClick)(RZButton&)) {
    // A button that could not be made stays null, which is why later uses of both buttons test for
    // it.
    if (!b) return b;
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(right);
    b->setName(name);
    b->setVisible(false);
    b->setClickedListener([weak, onClick](RZButton& pressed) {
      if (auto self = weak.lock()) ((*self).*onClick)(pressed);
    });
    addChild(b, 2);
    return b;
  };
  actionButton_ = place(dialogs::makeStyledButton(kA2GreenButton, "前  往", std::nullopt), "achievementGo",
                        &TitleAchievementCell::actionOnClicked);
  awardButton_ = place(dialogs::makeStyledButton(kA2YellowButton, "领  取", std::nullopt), "achievementAward",
                       &TitleAchievementCell::awardOnClicked);
  doneSprite_ = newSprite("#public_icon_status_1_ylq.png", right.x, right.y);
  doneSprite_->setVisible(false);
  addChild(doneSprite_, 2);

  // The reward box stands on the row's middle, a gap left of the widest thing at the right end,
  // so neither the buttons nor the row's rim cut it.
  float rightEnd = doneSprite_->getContentSize().width;
  for (const auto& b : {actionButton_, awardButton_}) {
    if (b) rightEnd = std::max(rightEnd, b->getContentSize().width * b->getScaleX());
  }
  // Half of rightEnd is subtracted because those items are centred on right.x. With a widest item
  // of 130 and a box 200 wide, the left edge is 569 - 65 - 12 - 160 = 332. This is worked out
  // once, here; resetData does not move the box.
  const eng::Size box = awardNode_->getContentSize();
  awardNode_->setPosition(right.x - rightEnd / 2.0f - kAwardGap - box.width * kAwardScale,
                          midY - box.height * kAwardScale / 2.0f);
}

// Cells are reused, so every visible part is set on each call, whatever the last achievement left
// behind. A null achievement gives an empty condition, no rewards and the claimed stamp.
void TitleAchievementCell::resetData(const AchievementPtr& achievement) {
  data_ = achievement;
  const bool has = achievement != nullptr;
  const bool rewards = has && hasRewards(*achievement);
  const std::int64_t progress = has ? achievement->getProgress() : 0;
  const std::int64_t max = has ? achievement->getMaxProgress() : 0;
  // The order of the tests matters: rewards is true only for a non-null achievement, so neither
  // this line nor the next dereferences null.
  const GoalState state = rewards ? achievement->goalState() : GoalState::Claimed;
  const bool reached = !rewards || achievement->isReward();
  std::string text = has ? achievement->getContent() : std::string();
  // A target of 0 gets no suffix at all. Otherwise progress 3 of 10 appends "(3/10)" until the
  // achievement counts as reached.
  if (max != 0) {
    if (reached) {
      text += "(已达成)";
    } else {
      // Two 64-bit numbers take at most 20 characters each, so with the brackets, slash and
      // terminator 44 bytes are enough.
      char suffix[48];
      std::snprintf(suffix, sizeof suffix, "(%lld/%lld)", static_cast<long long>(progress),
                    static_cast<long long>(max));
      text += suffix;
    }
  }
  detailLabel_->setString(text);
  // Back to full size before fitting, so that a reused cell does not keep the shrink of an
  // earlier, longer text.
  detailLabel_->setScale(1.0f);
  dialogs::fitWidth(*detailLabel_, size_.width - 270.0f);
  awardLabel_->setVisible(rewards);
  awardNode_->setVisible(rewards);
  // The row is light: the reward counts are drawn in its dark text colour, not the box's white.
  awardNode_->resetDataArr(rewards ? dialogs::itemRecords(achievement->getItemDataArr()) : std::vector<ItemRecord>{},
                           kText);
  if (awardButton_) awardButton_->setVisible(state == GoalState::Claimable);
  if (actionButton_) actionButton_->setVisible(state == GoalState::InProgress);
  doneSprite_->setVisible(state == GoalState::Claimed);
  progress_->setProgress(progress, max, reached);
}

// Without a target that implements the interface the tap is dropped. The receiver gets the cell
// and can read the achievement through getData().
void TitleAchievementCell::actionOnClicked(RZButton&) {
  if (auto* t = targetAs<TitleCellDidClickedAction>()) t->titleCellDidClickedAction(*this);
}
void TitleAchievementCell::awardOnClicked(RZButton&) {
  if (auto* t = targetAs<TitleCellDidClickedAward>()) t->titleCellDidClickedAward(*this);
}

// ---- the panel

void TitleAchievementListView::init() {
  setContentSize(size_);
  RichLabelParams heading;
  heading.fontSize = 24;
  // White: the heading lies on the blue strip above the list.
  heading.fontColor = eng::Color3B{255, 255, 255};
  desc_ = UiRichLabel::create(heading);
  desc_->setAnchorPoint({0.5f, 0.5f});
  desc_->setPosition(size_.width / 2.0f, size_.height - kHeadingStrip / 2.0f);
  addChild(desc_, 2);

  std::weak_ptr<TitleAchievementListView> weak = weakSelfAs<TitleAchievementListView>();
  TableViewParams list;
  list.viewSize = {size_.width, size_.height - kHeadingStrip - kStatePlate};
  list.bottomLeftPos = {0.0f, kStatePlate};
  // The table's callbacks hold the list weakly, as the list owns the table; once the list is gone
  // they report no rows.
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? self->dataSource_.size() : 0;
  };
  list.cellSizeForTable = [weak](eng::TableView&, std::size_t index) {
    auto self = weak.lock();
    return eng::Size{self ? self->size_.width : 0.0f, index == 0 ? 130.0f : 125.0f};
  };
  list.tableCellAtIndex = [weak](eng::TableView& table, std::size_t index) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    if (!self || index >= self->dataSource_.size()) return nullptr;
    // The cast yields null both when there is no cell to reuse and when it is of another type;
    // either way a new one is made. The target is set only then and stays with the cell through
    // reuse.
    auto cell = std::dynamic_pointer_cast<TitleAchievementCell>(table.dequeueCell());
    if (!cell) {
      cell = TitleAchievementCell::create({self->size_.width - 20.0f, 138.0f});
      cell->setTarget(self);
    }
    cell->resetData(self->dataSource_[index]);
    return cell;
  };
  tableView_ = newTableView(list);
  tableView_->setName("achievementList");
  addChild(tableView_, 1);

  const eng::Vec2 at{size_.width / 2.0f, kStatePlate / 2.0f};
  // All three state buttons are made hidden at the same spot and share one click handler;
  // updateStateBtn picks the one to show.
  const auto state = [&](std::int64_t style, const char* title, const char* name) {
    auto b = dialogs::button(*this, style, title, std::nullopt, &TitleAchievementListView::stateOnClicked);
    if (!b) return b;
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(at);
    b->setName(name);
    b->setVisible(false);
    addChild(b, 2);
    return b;
  };
  yellowStateBtn_ = state(kNewYellowButton, "未获得", "titleNotGained");
  if (yellowStateBtn_) {
    yellowStateBtn_->setEnabled(false);
    setGray(*yellowStateBtn_, true);
  }
  greenStateBtn_ = state(kNewGreenButton, "装备称号", "titleWear");
  orangeStateBtn_ = state(kNewOrangeButton, "卸下称号", "titleTakeOff");
  // Starts as not gained, so that a button is showing before the owner reports the real state.
  updateStateBtn(-1, 0);
}

void TitleAchievementListView::setDataSource(std::vector<AchievementPtr> achievements) {
  // Nulls must go before the sort, because the comparison dereferences both sides.
  achievements.erase(std::remove(achievements.begin(), achievements.end(), nullptr), achievements.end());
  // Claimable first, then in progress, then claimed.
  const auto rank = [](const AchievementData& a) {
    switch (a.goalState()) {
      case GoalState::Claimable: return 0;
      case GoalState::InProgress: return 1;
      case GoalState::Claimed: return 2;
    }
    return 1;
  };
  // For example claimed 1, in progress 5, claimable 9 and in progress 2 end up as 9, 2, 5, 1.
  // Equal ids within a group keep their incoming order.
  std::stable_sort(achievements.begin(), achievements.end(), [&](const AchievementPtr& a, const AchievementPtr& b) {
    const int ra = rank(*a), rb = rank(*b);
    if (ra != rb) return ra < rb;
    return a->getAchievementId() < b->getAchievementId();
  });
  dataSource_ = std::move(achievements);
}

void TitleAchievementListView::reloadListView(bool keepOffset) {
  // Height and offset are read before the reload, which replaces the height they are compared
  // with. Four rows make 130 + 3 * 125 = 505; a claim that leaves four rows keeps the place, while
  // a fifth row makes 630 and returns to the top.
  const float oldHeight = tableView_->getContainerSize().height;
  const eng::Vec2 oldOffset = tableView_->getContentOffset();
  tableView_->reloadData();
  const float newHeight = tableView_->getContainerSize().height;
  // The player stays where he was when nothing changed height (a claim); a changed list shows
  // its first rows. The table keeps its offset through a reload, so a list first laid out empty
  // would otherwise open at its far end, its first row cut under the heading.
  if (keepOffset && oldHeight > 0.0f && newHeight == oldHeight) {
    tableView_->setContentOffset(oldOffset);
  } else {
    tableView_->setContentOffset({0.0f, tableView_->minContainerOffset().y});
  }
}

void TitleAchievementListView::setTitleDesc(std::int64_t titleId) {
  char markup[160];
  std::snprintf(markup, sizeof markup, "完成以下成就可获得称号<img src='#title_icon_word_%lld.png' scale=0.5 />",
                static_cast<long long>(titleId));
  desc_->setString(markup);
}

// A positive state means worn and offers taking off, 0 means owned and offers wearing, and a
// negative one means not gained. The title's id travels as the shown button's tag, where a click
// receiver can read it.
void TitleAchievementListView::updateStateBtn(int state, std::int64_t titleId) {
  for (const auto& b : {yellowStateBtn_, greenStateBtn_, orangeStateBtn_}) {
    if (b) b->setVisible(false);
  }
  stateBtn_ = state > 0 ? orangeStateBtn_ : state == 0 ? greenStateBtn_ : yellowStateBtn_;
  if (stateBtn_) {
    stateBtn_->setVisible(true);
    stateBtn_->setTag(static_cast<int>(titleId));
  }
  // Kept even if the button is null, since stateOnClicked decides by this value and not by which
  // button was pressed.
  state_ = state;
}

// A negative state reports nothing, in addition to the grey button being disabled.
void TitleAchievementListView::stateOnClicked(RZButton& button) {
  auto* t = targetAs<TitleAchievementListReports>();
  if (!t) return;
  if (state_ > 0) {
    t->titleAchievementListDidClickedTakeOff(*this, button);
  } else if (state_ == 0) {
    t->titleAchievementListDidClickedWear(*this, button);
  }
}

void TitleAchievementListView::titleCellDidClickedAction(TitleAchievementCell& cell) {
  if (auto* t = targetAs<TitleAchievementListReports>()) t->titleAchievementListCellDidClickedAction(*this, cell);
}
void TitleAchievementListView::titleCellDidClickedAward(TitleAchievementCell& cell) {
  if (auto* t = targetAs<TitleAchievementListReports>()) t->titleAchievementListCellDidClickedAward(*this, cell);
}

}  // namespace mj
