/*
 * Draws the pages of level privileges and the package panel below them. The page view creates one
 * empty page per record, fills the opened page at once and its neighbours after a short delay, and
 * turns pages only through its arrows. A turn prepares the neighbours, updates the title, which
 * tells the target the new level, then scrolls and finally updates the arrows. The panel is
 * refilled by reloadView with a level, a status and items, and hands taps to its target. Pages are
 * counted from 0 and levels from 1, so page i shows level i + 1.
 */
#include "app/views/vip/VipLevelViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/vip/VipManager.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr eng::Color3B kHintColour{0xb3, 0x4d, 0x00};
constexpr eng::Color3B kTitleColour{0x71, 0x38, 0x15};
constexpr eng::Color3B kDescColour{67, 82, 82};
constexpr const char* kPageRootName = "PageRootNode";
// insertPageContent gives the scroll view this name and pageScrollArea finds it by the same name.
constexpr const char* kScrollAreaName = "scrollView";

// In UTF-8 the fixed text takes 14 bytes and a 64-bit number at most 20, so the text and its
// terminator fit the buffer.
std::string hintText(std::int64_t level) {
  char text[48];
  std::snprintf(text, sizeof text, " 查看\n贵族%lld", static_cast<long long>(level));
  return text;
}

// One column of privileges: the rich text of each line of the level's description (its lines
// are broken by "\n"), stacked from the top with the line spacing between them.
std::shared_ptr<eng::Node> descColumn(const std::string& markup, float width) {
  constexpr float kLineSpace = 3.0f;
  std::vector<std::shared_ptr<UiRichLabel>> lines;
  std::size_t from = 0;
  while (from <= markup.size()) {
    // Clamping to the size matters: after the last line find returns npos, and npos + 1 would wrap
    // to 0 and start the loop over. With the clamp, from ends up one past the size and the loop
    // stops, also for an empty text.
    const std::size_t end = std::min(markup.find('\n', from), markup.size());
    const std::string line = markup.substr(from, end - from);
    from = end + 1;
    // Blank lines are dropped and add no height. from has already moved on, so skipping here
    // cannot stall the loop.
    if (line.empty()) continue;
    RichLabelParams p;
    p.fontSize = 23;
    p.lineSpace = kLineSpace;
    p.fontColor = kDescColour;
    p.maxWidth = width;
    auto label = UiRichLabel::create(p);
    label->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
    label->setString(line);
    label->setAnchorPoint({0.0f, 1.0f});
    lines.push_back(label);
  }
  float height = 0.0f;
  for (const auto& l : lines) height += l->getContentSize().height;
  // The size is unsigned, so with no lines the subtraction would wrap to a huge number. Three
  // lines of 30 give 90 + 2 x 3 = 96.
  if (lines.size() > 1) height += kLineSpace * static_cast<float>(lines.size() - 1);
  auto column = eng::Node::create();
  column->setContentSize({width, height});
  column->setAnchorPoint({0.0f, 1.0f});
  // y grows upwards and the labels hang from their top left corner, so the first line starts at
  // the full height. For three lines of 30 the tops are 96, 63 and 30, and the last line ends at
  // 0.
  float top = height;
  for (const auto& l : lines) {
    l->setPosition(0.0f, top);
    column->addChild(l);
    top -= l->getContentSize().height + kLineSpace;
  }
  return column;
}

// The arrow: the upward picture turned to point left, or mirrored and turned to point right.
std::shared_ptr<RZButton> arrowButton(bool right) {
  auto face = newSprite("#btn_icon_jt_top.png");
  face->setFlippedX(right);
  face->setRotation(right ? 90.0f : -90.0f);
  // The holder gives both arrows the same 100 x 100 button whatever the picture's size.
  auto holder = eng::Node::create();
  holder->setContentSize({100, 100});
  face->setPosition(50, 50);
  holder->addChild(face);
  auto button = ButtonHelper::createScaleButton(holder, 1.06f, eng::Size{100, 100});
  button->setAnchorPoint({0.5f, 0.5f});
  return button;
}

}  // namespace

// Returns false and leaves the badge as it was when VipManager has no record of the level.
bool showVipBadge(VipIconNode& badge, std::int64_t level) {
  if (!gMgr().getVipManager().getVipDataByLevel(level)) return false;
  badge.setLevelIcon(formatNumberStr(std::to_string(level), "#font_num_vip_", 1.12), pay::vipBadgeFrame(level));
  return true;
}

// ---- the level pages

void VipDetailPageView::init() {
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  auto bg = newScale9Sprite("#alert_bg_gradual_08.png", 0.0f, 0.0f, size_);
  bg->setAnchorPoint({0.0f, 0.0f});
  addChild(bg, 0);

  // In a view of 924 x 372 the pages are 662 x 278. That leaves 131 points on either side, enough
  // for the arrows, which span 15 to 115, and 70 points above for the title.
  pageSize_ = {size_.width - 262.0f, size_.height - 94.0f};
  pageView_ = eng::ScrollView::create(pageSize_);
  pageView_->setDirection(eng::ScrollDirection::Horizontal);
  // With dragging off, the pages move only through scrollToPage, so currentPage_ cannot drift from
  // what is shown.
  pageView_->setTouchEnabled(false);
  pageView_->setBounceable(false);
  pageView_->setPosition((size_.width - pageSize_.width) / 2.0f, 24.0f);
  pageView_->setName("pageView");
  addChild(pageView_, 1);

  RichLabelParams title;
  title.fontSize = 30;
  title.fontColor = kTitleColour;
  desc_ = UiRichLabel::create(title);
  desc_->setAnchorPoint({0.5f, 0.5f});
  desc_->setPosition(size_.width / 2.0f + 20.0f, size_.height - 38.0f);
  addChild(desc_, 2);
  vipIconNode_ = VipIconNode::create();
  vipIconNode_->setScale(0.36f);
  vipIconNode_->setPosition(size_.width / 2.0f - 120.0f, size_.height - 38.0f);
  addChild(vipIconNode_, 2);

  const float arrowY = pageView_->getPositionY() + pageSize_.height / 2.0f + 20.0f;
  // The buttons are children of this view and keep their listeners, so a strong pointer in a
  // listener would form a cycle and the view would never be freed.
  std::weak_ptr<VipDetailPageView> weak = weakSelfAs<VipDetailPageView>();
  previousPageBtn_ = arrowButton(false);
  previousPageBtn_->setName("previousPage");
  previousPageBtn_->setPosition(65.0f, arrowY);
  previousPageBtn_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->onClickPreviousPage(b);
  });
  // The arrows and hints start out as for the first page; pageViewEvent sets them for the real
  // page after the first scroll.
  previousPageBtn_->setEnabled(false);
  addChild(previousPageBtn_, 3);
  nextPageBtn_ = arrowButton(true);
  nextPageBtn_->setName("nextPage");
  nextPageBtn_->setPosition(size_.width - 65.0f, arrowY);
  nextPageBtn_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->onClickNextPage(b);
  });
  addChild(nextPageBtn_, 3);

  previousPageTips_ = dialogs::label(hintText(1), 20, kHintColour);
  previousPageTips_->setPosition(65.0f, arrowY - 75.0f);
  previousPageTips_->setVisible(false);
  addChild(previousPageTips_, 3);
  nextPageTips_ = dialogs::label(hintText(2), 20, kHintColour);
  nextPageTips_->setPosition(size_.width - 65.0f, arrowY - 75.0f);
  addChild(nextPageTips_, 3);
}

// Searches by level instead of by position, so null entries and the order of the records do not
// matter.
std::shared_ptr<VipData> VipDetailPageView::recordOfLevel(std::int64_t level) const {
  for (const auto& r : detailData_) {
    if (r && r->getLevel() == level) return r;
  }
  return nullptr;
}

void VipDetailPageView::setDetailPages(std::vector<std::shared_ptr<VipData>> records, std::int64_t level) {
  detailData_ = std::move(records);
  // The old pages are detached before the list is cleared, since the list is what still names
  // them.
  for (const auto& page : pages_) page->removeFromParent();
  pages_.clear();
  for (std::size_t i = 0; i < detailData_.size(); ++i) {
    auto page = eng::Node::create();
    page->setContentSize(pageSize_);
    page->setPosition(static_cast<float>(i) * pageSize_.width, 0.0f);
    pageView_->addToContainer(page);
    pages_.push_back(page);
  }
  pageView_->setContainerSize({pageSize_.width * static_cast<float>(pages_.size()), pageSize_.height});
  pageView_->setContentOffset({0.0f, 0.0f});
  updateTitle(level);
  // Level 3 opens page 2, and a level of 0 or below opens page 0. A level above the last page is
  // clamped later, in scrollToPage.
  const int index = static_cast<int>(std::max<std::int64_t>(level - 1, 0));
  // The opened page is filled now and its neighbours half a second later, so the rich texts of all
  // levels are not laid out in one go. Pages further away stay empty until a turn brings them next
  // to the target page.
  insertPageContent(index);
  checkPage(index, 0.5);
  std::weak_ptr<VipDetailPageView> weak = weakSelfAs<VipDetailPageView>();
  // The container starts at the first page and moves to the opened one after this delay. By then
  // the view may be gone, which the weak pointer covers.
  performWithDelay(
      *this,
      [weak, index] {
        if (auto self = weak.lock()) self->setDefaultPage(index);
      },
      0.05);
}

void VipDetailPageView::updateTitle(std::int64_t level) {
  // For an unknown level the title, the showing level and the target are all left alone.
  if (!gMgr().getVipManager().getVipDataByLevel(level)) return;
  char text[64];
  std::snprintf(text, sizeof text, "贵族%lld福利一览", static_cast<long long>(level));
  desc_->setString(text);
  showVipBadge(*vipIconNode_, level);
  // The title is centred, so its left edge moves with its text and the badge must be placed after
  // setString. In a view 924 wide the title stands at 482; a title 200 wide starts at 382, and a
  // badge of half width 15 goes to 337.
  const float left = desc_->getPositionX() - desc_->getContentSize().width / 2.0f;
  const float badgeHalf = vipIconNode_->getContentSize().width * vipIconNode_->getScale() / 2.0f;
  vipIconNode_->setPositionX(left - 30.0f - badgeHalf);
  // Set before the target is told, so a handler that asks for the showing level gets the new one.
  showingVipLevel_ = level;
  if (auto* t = targetAs<VipDetailPageOnChange>()) t->vipDetailPageOnChange(level);
}

// The tagged content root is itself the mark of a filled page; there is no separate flag to keep
// in step.
bool VipDetailPageView::isPageFilled(int index) const {
  return index >= 0 && index < getPageCount() && pages_[static_cast<std::size_t>(index)]->getChildByTag(kContentTag);
}

std::shared_ptr<eng::ScrollView> VipDetailPageView::pageScrollArea(int index) const {
  // This check also covers the index range and makes sure the root below is not null.
  if (!isPageFilled(index)) return nullptr;
  auto root = pages_[static_cast<std::size_t>(index)]->getChildByTag(kContentTag);
  return std::dynamic_pointer_cast<eng::ScrollView>(root->getChildByName(kScrollAreaName));
}

// Prepares the pages on both sides of index, not that page itself. A filled neighbour is scrolled
// back to the top of its text, so a page that was left halfway down starts at the top when the
// player returns.
void VipDetailPageView::checkPage(int index, double delay) {
  for (int neighbour : {index - 1, index + 1}) {
    if (neighbour < 0 || neighbour >= getPageCount()) continue;
    if (auto area = pageScrollArea(neighbour)) {
      area->setContentOffsetInDuration({0.0f, area->minContainerOffset().y}, 0.1);
      continue;
    }
    std::weak_ptr<VipDetailPageView> weak = weakSelfAs<VipDetailPageView>();
    // Quick turns may schedule the same page twice; insertPageContent checks again when it runs,
    // so the content is added once.
    performWithDelay(
        *pages_[static_cast<std::size_t>(neighbour)],
        [weak, neighbour] {
          if (auto self = weak.lock()) self->insertPageContent(neighbour);
        },
        delay);
  }
}

void VipDetailPageView::insertPageContent(int index) {
  // An index out of range, a page already filled or a level without a record ends quietly here,
  // and callers need not check.
  if (index < 0 || index >= getPageCount() || isPageFilled(index)) return;
  auto record = recordOfLevel(index + 1);
  if (!record) return;
  const eng::Size area = kPageAreaSize;
  auto left = descColumn(record->getLeftDesc(), area.width / 2.0f);
  auto right = descColumn(record->getRightDesc(), area.width / 2.0f);
  const float h = std::max(left->getContentSize().height, right->getContentSize().height);
  auto scroll = eng::ScrollView::create(area);
  scroll->setName(kScrollAreaName);
  scroll->setDirection(eng::ScrollDirection::Vertical);
  // Short privileges stand still, 10 points below the area's top; longer ones scroll.
  const float inner = h + 10.0f;
  scroll->setBounceable(inner > area.height);
  // The container is never lower than the area, so short texts hang from the top. With an area 200
  // high, a text of 150 gives a container of 200 with the columns at 190, while a text of 300
  // gives 310 with the columns at 300 and 110 points to scroll.
  const float containerHeight = std::max(inner, area.height);
  scroll->setContainerSize({area.width, containerHeight});
  left->setPosition(0.0f, containerHeight - 10.0f);
  right->setPosition(area.width / 2.0f, containerHeight - 10.0f);
  scroll->addToContainer(left);
  scroll->addToContainer(right);

  auto root = eng::Node::create();
  root->setName(kPageRootName);
  root->setContentSize(pageSize_);
  scroll->setPosition((pageSize_.width - area.width) / 2.0f, pageSize_.height - area.height - 8.0f);
  root->addChild(scroll);
  auto& page = *pages_[static_cast<std::size_t>(index)];
  page.addChild(root, 0);
  // From here on isPageFilled returns true for this page.
  root->setTag(kContentTag);
  // The smallest offset lines the container's top up with the area's top; at offset 0 a long text
  // would show its end.
  scroll->setContentOffset({0.0f, scroll->minContainerOffset().y});
  scroll->setContentOffsetInDuration({0.0f, scroll->minContainerOffset().y}, 0.1);
}

void VipDetailPageView::setDefaultPage(int index) { scrollToPage(index); }

void VipDetailPageView::scrollToPage(int index) {
  // Besides having nothing to scroll, an empty list would give std::clamp an upper bound of -1
  // below its lower bound of 0, which is undefined.
  if (pages_.empty()) return;
  currentPage_ = std::clamp(index, 0, getPageCount() - 1);
  // Moving the container left by whole pages brings the page into the window: page 2 at 662 wide
  // needs an offset of -1324. The event below waits for the same time as the scroll.
  pageView_->setContentOffsetInDuration({-pageSize_.width * static_cast<float>(currentPage_), 0.0f}, kTurnSeconds);
  std::weak_ptr<VipDetailPageView> weak = weakSelfAs<VipDetailPageView>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->pageViewEvent(kPageTurned);
      },
      kTurnSeconds);
}

void VipDetailPageView::onClickPreviousPage(RZButton&) {
  const int i = currentPage_;
  // On the first page there is no title to change, and the scroll merely settles on the same page.
  if (i <= 0) {
    scrollToPage(i);
    return;
  }
  const int t = i - 1;
  // Page t was filled, or scheduled to be, when it was a neighbour of the current page; this call
  // readies the pages around it. updateTitle takes a level, hence t + 1.
  checkPage(t, 0.1);
  updateTitle(t + 1);
  scrollToPage(t);
}

void VipDetailPageView::onClickNextPage(RZButton&) {
  const int t = currentPage_ + 1;
  checkPage(t, 0.1);
  // Past the last page the title stays, and scrollToPage clamps the index back to the last page.
  if (t < getPageCount()) updateTitle(t + 1);
  scrollToPage(t);
}

void VipDetailPageView::pageViewEvent(int eventType) {
  if (eventType != kPageTurned || pages_.empty()) return;
  // The page is read when the event fires, so after two quick turns both events describe the page
  // finally reached.
  const int i = currentPage_;
  const int n = getPageCount();
  const bool first = i == 0;
  const bool last = i == n - 1;
  previousPageBtn_->setEnabled(!first);
  setGray(*previousPageBtn_, first);
  previousPageTips_->setVisible(!first);
  // On page 2, which shows level 3, the hints name levels 2 and 4. With a single page both arrows
  // are disabled and both hints hidden.
  if (!first) previousPageTips_->setString(hintText(i));
  nextPageBtn_->setEnabled(!last);
  setGray(*nextPageBtn_, last);
  nextPageTips_->setVisible(!last);
  if (!last) nextPageTips_->setString(hintText(i + 2));
}

// ---- the level package

void VipRewardNode::init() {
  addPlist("texture/font_num_cqg.plist");
  addPlist("texture/package_public.plist");
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  auto bg = newScale9Sprite("#alert_bg_gradual_41.png", 0.0f, 0.0f, size_);
  bg->setAnchorPoint({0.0f, 0.0f});
  addChild(bg, 0);

  const float giftX = 80.0f;
  // The title keeps just clear of the panel's bottom frame and the gift (a box wider than it is
  // high, 62 points at its scale) stands a few points above it, inside the panel's top edge: the
  // title's words and red digits never touch the red gift.
  const float wordsY = kTitleMargin + kTitleHalfHeight;
  giftIcon_ = newSprite("#package_public_icon_gift_1.png");
  giftIcon_->setScale(0.62f);
  const float giftHeight = giftIcon_->getContentSize().height * giftIcon_->getScale();
  giftIcon_->setPosition(giftX, wordsY + kTitleHalfHeight + kGiftTitleGap + giftHeight / 2.0f);
  addChild(giftIcon_, 1);
  guizuWordImage_ = newSprite("#vip_word_guizu.png");
  // The first word is anchored at its right edge and the second at its left, so updagePackageTitle
  // can part them by moving each to one side of the digits.
  guizuWordImage_->setAnchorPoint({1.0f, 0.5f});
  libaoWordImage_ = newSprite("#vip_word_libao.png");
  libaoWordImage_->setAnchorPoint({0.0f, 0.5f});
  RichLabelParams digits;
  digits.charSpace = -3;
  levelLabel_ = UiRichLabel::create(digits);
  levelLabel_->setAnchorPoint({0.5f, 0.5f});
  for (const std::shared_ptr<eng::Node>& n :
       {std::static_pointer_cast<eng::Node>(guizuWordImage_), std::static_pointer_cast<eng::Node>(libaoWordImage_),
        std::static_pointer_cast<eng::Node>(levelLabel_)}) {
    n->setPosition(giftX, wordsY);
    addChild(n, 2);
  }
  // No digits until the first package row: the two words meet under the gift.
  guizuWordImage_->setPositionX(giftX);
  libaoWordImage_->setPositionX(giftX);

  // In a panel 923 wide the item window is 623 wide and runs from 160 to 783, left of the status
  // spot centred at 818.
  rewardScrollView_ = eng::ScrollView::create({size_.width - 300.0f, 90.0f});
  rewardScrollView_->setDirection(eng::ScrollDirection::Horizontal);
  rewardScrollView_->setPosition(160.0f, (size_.height - 90.0f) / 2.0f);
  rewardScrollView_->setName("rewardScrollView");
  addChild(rewardScrollView_, 1);

  // The claim button, the claimed flag and the tip share this spot. All three start hidden, and
  // updageStatus shows at most one of them.
  const eng::Vec2 right{size_.width - 105.0f, size_.height / 2.0f};
  rewardBtn_ = dialogs::button(*this, kNewYellowButton, "领取礼包", std::nullopt, &VipRewardNode::onClickGet);
  if (rewardBtn_) {
    rewardBtn_->setScale(0.84f);
    rewardBtn_->setAnchorPoint({0.5f, 0.5f});
    rewardBtn_->setPosition(right);
    rewardBtn_->setName("rewardBtn");
    rewardBtn_->setVisible(false);
    rewardBtn_->setEnabled(false);
    addChild(rewardBtn_, 3);
  }
  ylqFlag_ = newSprite("#public_icon_status_1_ylq.png", right.x, right.y);
  ylqFlag_->setVisible(false);
  addChild(ylqFlag_, 3);
  lqTip_ = dialogs::label("达到贵族1可领取", 24);
  lqTip_->setPosition(right);
  lqTip_->setVisible(false);
  addChild(lqTip_, 3);
}

void VipRewardNode::reloadView(std::int64_t level, std::int64_t status, const Value& items) {
  // Kept for onClickGet, which reports the level of the package on display.
  vipLevel_ = level;
  auto& container = *rewardScrollView_->getContainer();
  container.removeAllChildren();
  // Cleared along with the container so that the list holds no buttons of the previous level.
  itemButtons_.clear();
  float step = 0.0f;
  int k = 0;
  for (const ItemRecord& record : dialogs::itemRecords(items)) {
    auto item = ItemNode::create(true);
    item->resetData(record);
    auto button = dialogs::scaleButton(*this, item, &VipRewardNode::onClickItem);
    button->setScale(kItemScale);
    button->setName("packageItem");
    // The step is half the unscaled button width plus the gap. With buttons 120 wide and a gap of
    // 10 it is 70: the items start at 0, 70 and 140, and the row counts as 210. Without items the
    // step and the row width stay 0.
    step = button->getContentSize().width / 2.0f + kItemGap;
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(static_cast<float>(k) * step, 45.0f);
    container.addChild(button);
    itemButtons_.push_back(button);
    ++k;
  }
  rowWidth_ = static_cast<float>(k) * step;
  // A short row starts at the window's left edge (a container narrower than its window would
  // rest against the right one).
  rewardScrollView_->setContainerSize({std::max(rowWidth_, rewardScrollView_->getViewSize().width), 90.0f});
  rewardScrollView_->setContentOffset({0.0f, 0.0f});
  // A row that doesn't fill the window has nothing to scroll, so it doesn't bounce either.
  rewardScrollView_->setBounceable(rowWidth_ >= rewardScrollView_->getViewSize().width);
  updageStatus(level, status);
  updagePackageTitle(level);
}

// Status 0 shows the tip naming the level needed, 1 the claim button and 2 the claimed flag. Any
// other value, such as the dialog's default of -1, shows none of them.
void VipRewardNode::updageStatus(std::int64_t level, std::int64_t status) {
  char tip[64];
  std::snprintf(tip, sizeof tip, "达到贵族%lld可领取", static_cast<long long>(level));
  lqTip_->setString(tip);
  lqTip_->setVisible(status == 0);
  if (rewardBtn_) {
    rewardBtn_->setVisible(status == 1);
    rewardBtn_->setEnabled(status == 1);
  }
  ylqFlag_->setVisible(status == 2);
}

void VipRewardNode::updagePackageTitle(std::int64_t level) {
  levelLabel_->setString(formatNumberStr(std::to_string(level), "#font_num_cqg_", 0.48));
  const float giftX = giftIcon_->getPositionX();
  // Measured after the new digits are set. With the gift at 80, digits 30 wide put the words at 65
  // and 95; digits 31 wide give 64.5 and 95.5, floored to 64 and 95 to keep the pictures on whole
  // points.
  const float half = levelLabel_->getContentSize().width / 2.0f;
  guizuWordImage_->setPositionX(std::floor(giftX - half));
  libaoWordImage_->setPositionX(std::floor(giftX + half));
}

void VipRewardNode::onClickGet(RZButton& button) {
  auto* t = targetAs<OnGetVipLevelPackageReward>();
  if (!t) return;
  // Disabled before the target is called, so a second tap cannot send another request; the next
  // updageStatus decides whether it is enabled again. Without a target the button stays as it is.
  button.setEnabled(false);
  t->onGetVipLevelPackageReward(button, vipLevel_);
}

void VipRewardNode::onClickItem(RZButton& button) {
  auto* t = targetAs<OnCellClickItem>();
  // reloadView made the item the face of its button, so it is read back from there; a face of
  // another kind gives null and the tap is ignored.
  auto* item = dynamic_cast<ItemNode*>(button.getNormalBackground().get());
  if (t && item) t->onCellClickItem(button, *item);
}

}  // namespace mj
