/*
 * Builds a column of match tabs from round records and keeps the selected cell, the stored tab id
 * and the list's scroll position in step. The setters only store the rounds, the total and the
 * selected id, so reloadListView must follow them. It makes the list ask for cells through
 * gridCellAtIndex, where each new cell is filled by resetData. A tap ends in cellOnClicked, which
 * moves the selection and reports the round to the target. Grid indexes count from 1, rounds_ from
 * 0.
 */
#include "app/views/rankmatch/RankmatchRoundMenuNode.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "app/views/rankmatch/RankmatchParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGreen{0x3c, 0xe0, 0x4a};
constexpr eng::Color3B kOrange{0xff, 0x9a, 0x2e};
constexpr eng::Color4B kOutline{0x6a, 0x12, 0x08, 255};
// A running round's tab shows two lines: the outlined title above the centre, "比赛进行中"
// below it, each far enough from the centre that the two lines' boxes stay apart in the tab's
// 60 points.
constexpr float kRunningTitleUp = 13.0f;
constexpr float kRunningLineDown = 14.0f;

void colour(eng::Label& label, eng::Color3B c, bool outline) {
  label.setTextColor({c.r, c.g, c.b, 255});
  // Effects are cleared first, so a label outlined in one state loses the outline when the next
  // state asks for none.
  label.disableEffects();
  if (outline) label.enableOutline(kOutline, 2);
}

}  // namespace

// ---- a round tab

void RankmatchRoundCell::buildLooks(eng::Size size, const std::array<const char*, 3>& images, const char* statusFrame,
                                    const std::function<void(eng::Node& look, int index)>& decorate) {
  addPlist(kRankmatchSheet);
  std::shared_ptr<eng::Node> looks[3];
  for (int i = 0; i < 3; ++i) {
    auto look = eng::Node::create();
    look->setContentSize(size);
    auto bg = newSprite(images[static_cast<std::size_t>(i)], size.width / 2.0f, size.height / 2.0f);
    look->addChild(bg, 0);
    // The first background is kept because resetData changes its picture for rounds that are over;
    // the other two keep the pictures given here.
    if (i == 0) normalImage_ = bg;
    decorate(*look, i);
    looks[i] = look;
  }
  setupWithNodes(size, looks[0], looks[1], nullptr, looks[2], nullptr);
  status_ = newSprite(statusFrame);
  status_->setAnchorPoint({0.0f, 1.0f});
  status_->setPosition(0.0f, size.height);
  status_->setVisible(false);
  addChild(status_, 5);
}

void RankmatchRoundCell::build(eng::Size size) {
  // The lambda may hold a bare this because buildLooks calls it for the three looks before
  // returning and does not store it.
  buildLooks(size, {"#btn_tab_7_normal.png", "#btn_tab_7_on.png", "#btn_tab_7_on.png"}, "#public_icon_status_3_ybm.png",
             [this, size](eng::Node& look, int i) {
               titles_[i] = dialogs::label("", 24, kWhite);
               titles_[i]->setPosition(size.width / 2.0f, size.height / 2.0f);
               look.addChild(titles_[i], 1);
               running_[i] = dialogs::label(kRunning, 16, kGreen);
               running_[i]->setPosition(size.width / 2.0f, size.height / 2.0f - kRunningLineDown);
               running_[i]->setVisible(false);
               look.addChild(running_[i], 1);
             });
}

void RankmatchRoundCell::showStatusBadge(const char* frame) {
  status_->setVisible(frame != nullptr);
  if (frame) showSpriteSource(*status_, frame);
}

void RankmatchRoundCell::resetData(const std::shared_ptr<RankmatchRoundData>& round, int, bool) {
  // A missing round is drawn like one not yet started, with an empty title and no badge, and
  // cellOnClicked ignores a tap on it.
  round_ = round;
  const std::int64_t id = round ? round->id : 0;
  const int status = round ? round->getStatus() : RankmatchRoundNotStart;
  // The prize is tested first, so a round both signed up for and awarded shows the prize badge.
  if (status == RankmatchRoundEndRankAward) showStatusBadge("#public_icon_status_3_yhj.png");
  else if (round && gMgr().getRankmatchManager().isDidSignupForRoundId(id))
    showStatusBadge("#public_icon_status_3_ybm.png");
  else showStatusBadge(nullptr);
  const bool ended = status == RankmatchRoundEndNotRank || status == RankmatchRoundEndRankNotAward ||
                     status == RankmatchRoundEndRankAward;
  showSpriteSource(*normalImage_, ended ? "#btn_tab_7_guoqi.png" : "#btn_tab_7_normal.png");
  const bool running = status == RankmatchRoundMatching;
  const eng::Size size = getContentSize();
  for (int i = 0; i < 3; ++i) {
    titles_[i]->setString(round ? round->title.value_or("") : "");
    running_[i]->setVisible(running);
    const eng::Color3B c = running ? kGreen : ended ? kOrange : kWhite;
    // The normal look is outlined only while the round runs, the other two in every state.
    colour(*titles_[i], c, running || i > 0);
    // In a tab 60 high the title sits at 43 while running, with the running line at 16, and
    // returns to 30 otherwise.
    titles_[i]->setPositionY(size.height / 2.0f + (running ? kRunningTitleUp : 0.0f));
  }
}

// ---- the total tab

void RankmatchRoundTotalCell::build(eng::Size size) {
  // This decorator makes titles but no running labels, so running_ stays null in this class. The
  // base resetData writes to those labels, so the override below must not call it.
  buildLooks(size, {"#btn_tab_8_normal.png", "#btn_tab_8_on.png", "#btn_tab_8_on.png"}, "#public_icon_status_3_yhj.png",
             [this, size](eng::Node& look, int i) {
               look.addChild(newSprite("#btn_rankmatch_icon_zpm.png", 44.0f, size.height / 2.0f), 1);
               titles_[i] = dialogs::label(kTitle, 28, kWhite);
               titles_[i]->setPosition(size.width / 2.0f + 24.0f, size.height / 2.0f);
               if (i > 0) titles_[i]->enableOutline(kOutline, 2);
               look.addChild(titles_[i], 1);
             });
}

void RankmatchRoundTotalCell::resetData(const std::shared_ptr<RankmatchRoundData>& round, int, bool) {
  round_ = round;
  showStatusBadge(round && round->getStatus() == RankmatchRoundEndRankAward ? "#public_icon_status_3_yhj.png"
                                                                            : nullptr);
}

// ---- the menu

void RankmatchRoundMenuNode::init() {
  setContentSize(size_);
  totalCell_ = RankmatchRoundTotalCell::create(kTotalSize, true);
  totalCell_->setName("rankmatchTotalTab");
  totalCell_->setAnchorPoint({0.5f, 0.5f});
  totalCell_->setPosition(size_.width / 2.0f, size_.height - kTotalBand / 2.0f);
  // The menu owns the cell and the cell keeps the listener, so a strong pointer here would make a
  // cycle that frees neither.
  std::weak_ptr<RankmatchRoundMenuNode> weak = weakSelfAs<RankmatchRoundMenuNode>();
  totalCell_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankmatchRoundCell&>(b));
  });
  totalCell_->setVisible(false);
  addChild(totalCell_, 2);
  list_ = GridViewLayer::create();
  list_->setTarget(selfAs<RankmatchRoundMenuNode>());
  addChild(list_, 1);
}

void RankmatchRoundMenuNode::reloadListView() {
  // Both are emptied before the list makes new cells, so no cell of the former list stays selected
  // or is searched on a tap.
  cells_.clear();
  selectedCell_.reset();
  // 0 stands for no selected round, as when the total is selected; a selected third round (i = 2)
  // gives 3.
  int index = 0;
  for (std::size_t i = 0; i < rounds_.size(); ++i) {
    if (selectedTabId_ && rounds_[i] && rounds_[i]->getTId() == *selectedTabId_) index = static_cast<int>(i) + 1;
  }
  float top = 18.0f;
  if (total_) {
    totalCell_->setVisible(true);
    totalCell_->resetData(total_, 1, false);
    const bool selected = selectedTabId_ && *selectedTabId_ == total_->getTId();
    totalCell_->setSelected(selected);
    if (selected) selectedCell_ = totalCell_;
    top = kTotalBand;
  } else {
    totalCell_->setVisible(false);
  }
  // With a height of 600 the list gets 492 below the total tab and 582 without it; a node lower
  // than the top gap gives 0, not a negative height.
  const eng::Size listSize{size_.width, std::max(0.0f, size_.height - top)};
  list_->setSize(listSize);
  list_->setPosition(0.0f, 0.0f);
  list_->setColumn(1);
  list_->setRow(0);
  list_->setCellNumber(static_cast<int>(rounds_.size()));
  list_->setCellSize(kCellSize);
  list_->setCellPaddingSize({8.0f, 0.0f});
  list_->setViewPaddingRect({});
  list_->setIsFillTopDown(true);
  list_->setAutoEnableScroll(true);
  list_->setOnceUpdateCellCount(-1);
  list_->reloadView(index > 0 ? std::optional<int>(index) : std::nullopt, false);
}

std::shared_ptr<eng::Node> RankmatchRoundMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = RankmatchRoundCell::create(kCellSize, false);
  cell->setName("rankmatchRoundTab");
  std::weak_ptr<RankmatchRoundMenuNode> weak = weakSelfAs<RankmatchRoundMenuNode>();
  cell->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankmatchRoundCell&>(b));
  });
  // An index of 0 wraps to a huge value here, fails the bounds test and gives a null round like an
  // index past the end.
  const auto i = static_cast<std::size_t>(index - 1);
  const auto round = i < rounds_.size() ? rounds_[i] : nullptr;
  cell->resetData(round, index, false);
  if (round && selectedTabId_ && round->getTId() == *selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  cells_.push_back(cell);
  return cell;
}

void RankmatchRoundMenuNode::cellOnClicked(RankmatchRoundCell& cell) {
  const auto& round = cell.getData();
  if (!round) return;
  if (selectedTabId_ && *selectedTabId_ == round->getTId()) return;
  if (selectedCell_) selectedCell_->setSelected(false);
  std::shared_ptr<RankmatchRoundCell> tapped;
  if (&cell == totalCell_.get()) tapped = totalCell_;
  for (const auto& c : cells_) {
    if (c.get() == &cell) tapped = c;
  }
  if (tapped) {
    tapped->setSelected(true);
    selectedCell_ = tapped;
  }
  // Stored before the report, so the target already reads the new id from the menu.
  selectedTabId_ = round->getTId();
  for (std::size_t i = 0; i < rounds_.size(); ++i) {
    if (rounds_[i] == round) list_->scrollToCellWithIndex(static_cast<int>(i) + 1, true);
  }
  // round refers to a member of the tapped cell. If the target reloads the list during the call,
  // that cell may be released, so the report gets a copy of its own.
  const auto chosen = round;
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchRoundMenuReports>()) t->roundMenuDidSelectedTab(*this, chosen);
}

}  // namespace mj
