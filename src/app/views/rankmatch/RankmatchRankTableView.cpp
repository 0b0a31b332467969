/*
 * Splits a round's records between three fixed podium cells and a table of recycled rows, and asks
 * the manager for the next page while the table fills. The caller sets the round, the prize
 * config, hasMore_ and the records first; reloadListView then makes them visible, since the
 * setters only store. The table calls back into the view for count, height and cell, and these
 * three answers must agree on rows_, hasMore_ and rankCount_. Taps travel from a cell's button to
 * the view and from there to the view's own target, with the cell passed as a RankmatchRankPlace
 * so that both kinds look the same.
 */
#include "app/views/rankmatch/RankmatchRankTableView.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "app/views/vip/VipLevelViews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr eng::Color3B kGold{0xff, 0xd7, 0x3a};
constexpr eng::Color3B kSilver{0xd8, 0xe0, 0xe8};
constexpr eng::Color3B kBronze{0xe0, 0x90, 0x50};
// The rows stand on the dialog's dark red body.
constexpr eng::Color3B kRowText{0xff, 0xe8, 0xc0};

// Anchored at the middle of its left edge, so x is where the text starts and longer text grows to
// the right.
std::shared_ptr<eng::Label> leftLabel(float size, float x, float y) {
  auto l = dialogs::label("", size, kRowText, eng::TextHAlignment::Left);
  l->setAnchorPoint({0.0f, 0.5f});
  l->setPosition(x, y);
  return l;
}

// The face is an empty node, so the button draws nothing and only gives the row or podium place an
// area to tap.
std::shared_ptr<RZButton> overlayButton(eng::Size size) {
  auto face = eng::Node::create();
  face->setContentSize(size);
  return RZButton::createWithNode(size, face, nullptr, nullptr, nullptr, nullptr, false);
}

}  // namespace

// ---- a row

void RankmatchRankTableCell::init() {
  TableViewCellBase::init();
  addPlist(kRankmatchProfileSheet);
  addPlist(kRankmatchSheet);
  setContentSize(size_);
  const float y = size_.height / 2.0f;
  // Holds whatever belongs to a player row, while the footer label is a child of the cell itself.
  // One visibility switch can therefore swap the row for the footer.
  content_ = eng::Node::create();
  content_->setContentSize(size_);
  addChild(content_, 0);
  button_ = overlayButton(size_);
  button_->setName("rankRow");
  button_->setAnchorPoint({0.5f, 0.5f});
  button_->setPosition(size_.width / 2.0f, y);
  button_->setOnScale(1.06f);
  // The cell owns the button and the button owns its listener, so a strong pointer here would keep
  // the cell alive forever. shared_from_this needs an existing owner, which is why create builds
  // the cell with make_shared before it calls init.
  std::weak_ptr<RankmatchRankTableCell> weak =
      std::static_pointer_cast<RankmatchRankTableCell>(TableViewCellBase::shared_from_this());
  button_->setClickedListener([weak](RZButton& b) {
    auto self = weak.lock();
    if (!self) return;
    // Held until the handler returns, as is self, so that a handler which drops the page or the
    // list does not destroy them in mid-call.
    auto keep = self->getTarget();
    if (auto* t = self->targetAs<RankmatchRankPlaceReports>()) t->rankTableCellClickedCell(*self, b);
  });
  content_->addChild(button_, 0);
  auto line = newScale9Sprite("#yhf_row_line.png", size_.width / 2.0f, 1.0f, eng::Size{size_.width - 20.0f, 2.0f});
  content_->addChild(line, 1);
  rank_ = UiRichLabel::create(RichLabelParams{.fontSize = 30, .fontColor = kRowText});
  rank_->setAnchorPoint({0.5f, 0.5f});
  rank_->setPosition(56.0f, y);
  content_->addChild(rank_, 2);
  head_ = RankmatchRankHeadNode::create("#yhf_head_04.png");
  head_->setAnchorPoint({0.0f, 0.5f});
  head_->setPosition(102.0f, y);
  content_->addChild(head_, 2);
  nickname_ = leftLabel(22, 210.0f, y);
  content_->addChild(nickname_, 2);
  content_->addChild(newSprite("#public_icon_diqu.png", 388.0f, y), 2);
  city_ = leftLabel(18, 402.0f, y);
  content_->addChild(city_, 2);
  auto cup = newSprite("#public_icon_jb.png");
  cup->setAnchorPoint({0.0f, 0.5f});
  // The cup, value and prize are placed from the right edge, the columns before them from the
  // left. In a row 720 wide they stand at x 445, 480 and 646.
  cup->setPosition(size_.width - 275.0f, y);
  content_->addChild(cup, 2);
  value_ = leftLabel(25, size_.width - 240.0f, y);
  content_->addChild(value_, 2);
  award_ = RankmatchAwardNode::create({68, 68}, false);
  award_->setName("rankRowAward");
  award_->setPosition(size_.width - 74.0f, y);
  award_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto keep = self->getTarget();
    if (auto* t = self->targetAs<RankmatchRankPlaceReports>()) t->rankTableCellClickedAward(*self, *self->award_);
  });
  content_->addChild(award_, 3);
  footerLabel_ = dialogs::label("", 22, kRowText);
  footerLabel_->setVisible(false);
  addChild(footerLabel_, 1);
}

void RankmatchRankTableCell::resetData(std::int64_t place, const std::shared_ptr<RankmatchRankData>& record,
                                       const std::shared_ptr<RankmatchRankConfigData>& band, bool hasMore) {
  record_ = record;
  band_ = band;
  const bool prized = band && band->getDetailItemTable().isMap();
  // An empty place counts as vacant only if it carries a prize and no more pages can come; until
  // then a player on a later page may still hold it. So without a record, hasMore gives the
  // loading text, a prize gives a vacant row, and neither gives the end text.
  footer_ = !record && (!prized || hasMore);
  // Both are set on each fill because a recycled cell may have been a footer before and a player
  // row now, or the reverse.
  content_->setVisible(!footer_);
  footerLabel_->setVisible(footer_);
  if (footer_) {
    if (hasMore) {
      footerLabel_->setString(kLoadingMore);
      footerLabel_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
    } else {
      // Under the zero-height end row: just below the last row.
      footerLabel_->setString(kAtTheEnd);
      // The cell keeps its own height of 72 although the table gives this row none, so the label
      // hangs at y -24, beneath the cell's origin.
      footerLabel_->setPosition(size_.width / 2.0f, -size_.height / 3.0f);
    }
    // The hidden content keeps the texts of its last use; they are written anew before it is shown
    // again.
    return;
  }
  // A vacant place has no record to supply a rank text, so this is the one branch that uses the
  // place argument. City and value are emptied because the cell may still show an earlier player.
  if (!record) {
    rank_->setString(rankmatchRankString(place, 1));
    head_->setIconUrl("", kRankmatchUnknownHead);
    head_->setVipInfo(0);
    nickname_->setString(kRankmatchVacant);
    city_->setString("");
    value_->setString("");
  } else {
    rank_->setString(record->getRankString(1));
    head_->setSex(static_cast<int>(record->sex));
    head_->setIconUrl(record->getIconUrl());
    head_->setVipInfo(record->vipLevel);
    nickname_->setString(record->nickname.value_or(""));
    city_->setString(record->city && !record->city->empty() ? *record->city : "未知");
    value_->setString(std::to_string(record->value));
  }
  award_->resetData(band);
}

// ---- a podium place

void RankmatchRankTopCell::init() {
  addPlist(kRankmatchProfileSheet);
  addPlist(kRankmatchSheet);
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const float cx = kSize.width / 2.0f;
  button_ = overlayButton(kSize);
  button_->setName("rankTop" + std::to_string(place_));
  button_->setAnchorPoint({0.5f, 0.5f});
  button_->setPosition(cx, kSize.height / 2.0f);
  button_->setOnScale(1.06f);
  std::weak_ptr<RankmatchRankTopCell> weak = weakSelfAs<RankmatchRankTopCell>();
  button_->setClickedListener([weak](RZButton& b) {
    auto self = weak.lock();
    if (!self) return;
    auto keep = self->getTarget();
    if (auto* t = self->targetAs<RankmatchRankPlaceReports>()) t->rankTableCellClickedCell(*self, b);
  });
  addChild(button_, 0);
  char frame[32];
  // Gives "#yhf_head_01.png" to "#yhf_head_03.png"; the table rows use number 04 of the same
  // series.
  std::snprintf(frame, sizeof frame, "#yhf_head_%02d.png", place_);
  const bool first = place_ == 1;
  const float headY = first ? 112.0f : 100.0f;
  head_ = RankmatchTopHeadNode::create();
  head_->setAnchorPoint({0.5f, 0.5f});
  // The 128-point head shrinks to 104 for places 2 and 3, which also stand 12 points lower than
  // the first.
  head_->setScale(first ? 1.0f : 0.8125f);
  head_->setPosition(cx, headY);
  addChild(head_, 1);
  auto podium = newSprite(frame, cx, headY);
  addChild(podium, 2);
  addPlist(VipIconNode::kVipSheet);
  addPlist(VipIconNode::kDigitSheet);
  vip_ = VipIconNode::create();
  vip_->setScale(0.3f);
  vip_->setPosition(cx + 48.0f, headY - 44.0f);
  vip_->setVisible(false);
  addChild(vip_, 3);
  nickname_ = dialogs::label("", 19, place_ == 1 ? kGold : place_ == 2 ? kSilver : kBronze);
  nickname_->setPosition(cx, 26.0f);
  addChild(nickname_, 3);
  value_ = dialogs::label("", 18, {255, 255, 255});
  value_->setPosition(cx, 6.0f);
  addChild(value_, 3);
  auto bubble = newSprite("#yhf_qipao.png", kSize.width - 34.0f, kSize.height - 40.0f);
  addChild(bubble, 3);
  award_ = RankmatchAwardNode::create({66, 66}, false);
  award_->setName("rankTopAward" + std::to_string(place_));
  award_->setPosition(kSize.width - 34.0f, kSize.height - 36.0f);
  award_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto keep = self->getTarget();
    if (auto* t = self->targetAs<RankmatchRankPlaceReports>()) t->rankTableCellClickedAward(*self, *self->award_);
  });
  addChild(award_, 4);
}

// The place argument is ignored: frame, colour and names were fixed in init from place_, so a cell
// cannot move to another place.
void RankmatchRankTopCell::resetData(int, const std::shared_ptr<RankmatchRankData>& record,
                                     const std::shared_ptr<RankmatchRankConfigData>& band) {
  record_ = record;
  band_ = band;
  const bool prized = band && band->getDetailItemTable().isMap();
  // Podium places ignore paging: a prized place without a player is vacant also while loading.
  setVisible(record || prized);
  // record_ and band_ are already replaced here, so the getters are current even for a hidden
  // place, whose labels keep their old content.
  if (!isVisible()) return;
  if (record) {
    head_->setSex(static_cast<int>(record->sex));
    head_->setIconUrl(record->getIconUrl());
    // showVipBadge runs only for a level above 0, and its result decides whether the badge
    // appears.
    vip_->setVisible(record->vipLevel > 0 && showVipBadge(*vip_, record->vipLevel));
    nickname_->setString(getNicknameLabelString(114, record->nickname.value_or(""), 19, true));
    value_->setString(std::to_string(record->value));
  } else {
    head_->setIconUrl("", kRankmatchUnknownHead);
    vip_->setVisible(false);
    nickname_->setString(getNicknameLabelString(114, kRankmatchVacant, 19, true));
    value_->setString("");
  }
  award_->resetData(band);
}

// ---- the view

void RankmatchRankTableView::init() {
  setContentSize(size_);
  const float podiumY = size_.height - kPodiumHeight / 2.0f;
  const float third = size_.width / 3.0f;
  // With a width of 720 the centres are 360, 120 and 600, so the three cells of 240 stand side by
  // side without overlap.
  const float xs[3] = {third * 1.5f, third * 0.5f, third * 2.5f};  // places 1, 2, 3
  const auto self = selfAs<RankmatchRankTableView>();
  for (int k = 0; k < 3; ++k) {
    podium_[k] = RankmatchRankTopCell::create(k + 1);
    podium_[k]->setTarget(self);
    podium_[k]->setPosition(xs[k], podiumY);
    podium_[k]->setVisible(false);
    addChild(podium_[k], k == 0 ? 2 : 1);
  }
  // The table is owned by the view and keeps these callbacks, so they hold the view weakly and
  // answer with nothing once it is gone.
  std::weak_ptr<RankmatchRankTableView> weak = self;
  TableViewParams list;
  // A view 800 high leaves 542 for the table; one lower than the podium gets 0 instead of a
  // negative height.
  list.viewSize = {size_.width, std::max(0.0f, size_.height - kPodiumHeight)};
  list.bottomLeftPos = {0.0f, 0.0f};
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto view = weak.lock();
    return view ? view->numberOfCellsInTableView() : 0;
  };
  list.cellSizeForTable = [weak](eng::TableView&, std::size_t i) {
    auto view = weak.lock();
    return view ? view->cellSizeForTable(i) : eng::Size{};
  };
  list.tableCellAtIndex = [weak](eng::TableView& t, std::size_t i) -> std::shared_ptr<eng::TableViewCell> {
    auto view = weak.lock();
    return view ? view->tableCellAtIndex(t, i) : nullptr;
  };
  table_ = newTableView(list);
  addChild(table_, 3);
}

// Records must come in rank order from place 1, as places are derived from position alone. Twelve
// records give three on the podium and nine rows; two give an empty table, and the minimum keeps
// the split inside the list. Call reloadListView afterwards, or the table goes on with its old row
// count.
void RankmatchRankTableView::setDataSource(const std::vector<std::shared_ptr<RankmatchRankData>>& records) {
  const std::size_t split = std::min<std::size_t>(3, records.size());
  top_.assign(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(split));
  rows_.assign(records.begin() + static_cast<std::ptrdiff_t>(split), records.end());
}

std::size_t RankmatchRankTableView::numberOfCellsInTableView() const {
  const std::size_t n = rows_.size();
  if (hasMore_) return n + 1;
  const std::int64_t p = getRankCount();
  // With rankCount_ 10 and four rows, seven places are counted, three of them vacant, plus the
  // footer: 8 cells. A count of 2 makes p -1, which must become 0 before the cast, or it would
  // turn into a huge unsigned number.
  return std::max<std::size_t>(p > 0 ? static_cast<std::size_t>(p) : 0, n) + 1;
}

eng::Size RankmatchRankTableView::cellSizeForTable(std::size_t index) const {
  if (!hasMore_ && index + 1 == numberOfCellsInTableView()) return {size_.width, 0.0f};
  return {size_.width, kRowHeight};
}

// May yield null; the cells treat that as a place without a prize.
std::shared_ptr<RankmatchRankConfigData> RankmatchRankTableView::bandOf(std::int64_t place) const {
  return gMgr().getRankmatchManager().getRankConfigDataWithConfigAndRank(rankConfig_, place);
}

std::shared_ptr<eng::TableViewCell> RankmatchRankTableView::tableCellAtIndex(eng::TableView& table, std::size_t index) {
  auto cell = std::dynamic_pointer_cast<RankmatchRankTableCell>(table.dequeueCell());
  if (!cell) {
    cell = RankmatchRankTableCell::create({size_.width, kRowHeight});
    // Set once at creation; a recycled cell keeps its target.
    cell->setTarget(selfAs<RankmatchRankTableView>());
  }
  // Index 0 is place 4. Past the records the cell gets a null record and becomes vacant or a
  // footer. With rankCount_ 10 and few records the end row is index 7, place 11, and it turns into
  // the footer only if bandOf finds no prize there, so rankCount_ and rankConfig_ must fit
  // together.
  const auto place = static_cast<std::int64_t>(index) + 4;
  const auto record = index < rows_.size() ? rows_[index] : nullptr;
  cell->resetData(place, record, bandOf(place), hasMore_);
  // Ten records leave 7 rows and trigger at index 2; twenty leave 17 and trigger at 12. With five
  // rows or fewer it is the first cell. Testing for equality keeps the rows after it from
  // repeating the request.
  const std::size_t trigger = rows_.size() > 5 ? rows_.size() - 5 : 0;
  if (hasMore_ && index == trigger) requestNextPage();
  return cell;
}

void RankmatchRankTableView::requestNextPage() {
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const auto& info = rankmatch.getInfoData();
  if (!info) return;
  // True for a total ranking and for a round whose end time is known and still ahead; a round the
  // manager does not know leaves it false.
  bool getSelf = false;
  if (const auto round = rankmatch.getRoundDataWithRoundId(roundId_)) {
    getSelf = round->isTotal || (round->endTime && RZTime::GetCurrentTime() < round->getEndTimestamp());
  }
  // Refused ("无场次信息") when the manager holds no list for the round: the footer stays.
  rankmatch.requestGetRankList(info->id, modelId_, roundId_, getSelf);
}

// The old height and offset must be read before reloadData, which changes the container.
void RankmatchRankTableView::reloadListView(bool keepOffset) {
  const float oldHeight = table_->getContainerSize().height;
  eng::Vec2 offset = table_->getContentOffset();
  table_->reloadData();
  if (keepOffset) {
    // The offset is measured from the container's bottom, so rows added below push the existing
    // ones up. Growing from 8 to 18 cells of 72 adds 720, and an offset of -100 becomes -820,
    // which leaves the same rows in view.
    offset.y -= table_->getContainerSize().height - oldHeight;
    table_->setContentOffset(offset);
  }
  // The podium is outside the table, so reloadData does not reach it. Places beyond top_ get a
  // null record and show as vacant or hide.
  for (int k = 0; k < 3; ++k) {
    const auto record = static_cast<std::size_t>(k) < top_.size() ? top_[static_cast<std::size_t>(k)] : nullptr;
    podium_[k]->resetData(k + 1, record, bandOf(k + 1));
  }
}

// Passes the tap on with this view as the sender; the button is dropped, since the cell already
// gives the record and band.
void RankmatchRankTableView::rankTableCellClickedCell(RankmatchRankPlace& cell, RZButton&) {
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchRankTableViewReports>()) t->rankTableViewClickedCell(*this, cell);
}

void RankmatchRankTableView::rankTableCellClickedAward(RankmatchRankPlace& cell, RankmatchAwardNode& award) {
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchRankTableViewReports>()) t->rankTableViewClickedAward(*this, cell, award);
}

}  // namespace mj
