/*
 * Builds the shop's tab column and sub-tab strip as one-based grids whose cells come from shared
 * tab records. A grid reload asks gridCellAtIndex for cells, which build their nodes, take a
 * record and compare its id with the menu's selected id. A click runs the other way: the cell
 * reaches cellOnClicked, which moves the highlight, stores the new id and only then calls the
 * target. The selected id therefore has to be set before a reload, or the rebuilt cells show the
 * old choice. The column fetches its first records itself, while the strip stays empty until
 * reloadListView hands it some.
 */
#include "app/views/store/StoreTabMenus.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/store/StoreManager.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/Badges.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kTabTitle{82, 38, 3};
constexpr float kTabTitleSize = 25.0f;
constexpr float kSubTabTitleSize = 28.0f;

// The text starts empty because the cells are built before they have a record; resetData fills it
// in.
std::shared_ptr<eng::Label> titleLabel(float size, eng::Color3B colour) { return dialogs::label("", size, colour); }

}  // namespace

// ---- StoreTabCell

std::shared_ptr<StoreTabCell> StoreTabCell::create(eng::Size size) {
  auto cell = makeView<StoreTabCell>(RZButtonParams{false});
  cell->build(size);
  return cell;
}

// Creates the icon and both badges that resetData dereferences without a check, so it has to run
// first; create() ensures that order.
void StoreTabCell::build(eng::Size size) {
  auto normal = newScale9Sprite(kNormal, std::nullopt, std::nullopt, size);
  auto on = newScale9Sprite(kOn, std::nullopt, std::nullopt, size);
  auto selected = newScale9Sprite(kOn, std::nullopt, std::nullopt, size);
  auto label = titleLabel(kTabTitleSize, kTabTitle);
  setupWithNodes(size, normal, on, nullptr, selected, label);
  // The title is centred right of the middle to leave room for the icon: in a 248-wide cell the
  // icon's centre is at x = 62 and the title's at about 144.
  label->setPosition(size.width * 0.58f, size.height / 2.0f);

  sprite_ = newSprite();
  sprite_->setPosition(size.width * 0.25f, size.height / 2.0f);
  sprite_->setVisible(false);
  addChild(sprite_, 3);

  redPointNode_ = RedPointNode::create(BadgeAlign::Centre, Value(0));
  redPointNode_->setPosition(size.width - 18.0f, size.height - 14.0f);
  redPointNode_->hide();
  addChild(redPointNode_, 4);
  bubbleNode_ = BubbleNode::create(Value(""), BubbleAlign::CentreRight);
  bubbleNode_->setPosition(size.width - 6.0f, size.height - 14.0f);
  bubbleNode_->hide();
  addChild(bubbleNode_, 4);
}

// A null record is accepted: it leaves an empty title, no icon and no badges.
void StoreTabCell::resetData(const std::shared_ptr<StoreTabData>& tab) {
  data_ = tab;
  setTitleForState(tab ? tab->getName() : std::string());
  const std::string image = tab ? tab->getImage() : std::string();
  // The icon needs both a picture name and a successful load; otherwise it is hidden, so a picture
  // from an earlier record cannot remain.
  if (!image.empty() && showSpriteSource(*sprite_, image)) {
    sprite_->setVisible(true);
  } else {
    sprite_->setVisible(false);
  }
  // Both badges go first, since the branches below only ever show one and would leave the other
  // standing from the previous record.
  hideRedPoint();
  hideBubble();
  if (!tab || !tab->getHasRedPoint()) return;
  // The number wins over the bubble: with 5 and a bubble text only the red point appears, and with
  // 0 and an empty text neither does.
  if (tab->getRedPointNum() > 0) {
    redPointNode_->setContent(Value(tab->getRedPointNum()));
    redPointNode_->show();
  } else if (tab->getRedBubble().isString() && !tab->getRedBubble().asString().empty()) {
    bubbleNode_->setContent(tab->getRedBubble());
    bubbleNode_->show();
  }
}

void StoreTabCell::hideRedPoint() { redPointNode_->hide(); }
void StoreTabCell::hideBubble() { bubbleNode_->hide(); }

// ---- StoreTabMenuNode

void StoreTabMenuNode::init() {
  NodeBase::init();
  setContentSize(size_);
  dataSource_ = gMgr().getStoreManager().getTabDataArr();
  // Without tabs no grid is made, and reloadListView does nothing while there is none.
  if (dataSource_.empty()) return;
  initListView();
}

void StoreTabMenuNode::initListView() {
  gridView_ = GridViewLayer::create();
  // The target must be in place before reloadView below, because the grid gets its cells from it.
  gridView_->setTarget(selfAs<StoreTabMenuNode>());
  gridView_->setColumn(1);
  gridView_->setCellSize({kItemWidth, kItemHeight});
  gridView_->setViewPaddingRect({0.0f, kTopMargin, 0.0f, 0.0f});
  gridView_->setIsFillTopDown(true);
  gridView_->setIsFillLeftRight(true);
  gridView_->setAutoEnableScroll(true);
  gridView_->setOnceUpdateCellCount(-1);
  gridView_->setCellNumber(static_cast<int>(dataSource_.size()));
  gridView_->setSize({kItemWidth, size_.height});
  gridView_->setPosition(0.0f, 0.0f);
  addChild(gridView_);
  gridView_->reloadView();
}

// Call this once the menu has its final place on screen, since the fit depends on the menu's world
// position.
void StoreTabMenuNode::reloadListView() {
  if (!gridView_) return;
  const float n = static_cast<float>(dataSource_.size());
  // The menu's top edge above the screen's bottom (the menu hangs from its top).
  const float topAboveBottom = convertToWorldSpace({0.0f, size_.height}).y;
  float height = size_.height;
  // With the top edge at 600 the limit is 550: five tabs (480) fit and give a height of 495,
  // enough for the cells plus the 12-point top margin. Six tabs (576) do not, so the grid keeps
  // the menu's own height and scrolls.
  if (n * kItemHeight < topAboveBottom - kBottomMargin) height = n * kItemHeight + 15.0f;
  gridView_->setSize({kItemWidth, height});
  gridView_->setCellNumber(static_cast<int>(dataSource_.size()));
  // Keeps the grid's top on the menu's top whatever its height: 495 in a 515-high menu puts the
  // bottom at y = 20.
  gridView_->setPosition(0.0f, size_.height - height);
  gridView_->reloadView();
}

// Indexes start at 1, so index 1 reads record 0; anything outside 1 to the record count yields no
// cell.
std::shared_ptr<eng::Node> StoreTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  const auto& tab = dataSource_[static_cast<std::size_t>(index - 1)];
  auto cell = StoreTabCell::create({kItemWidth, kItemHeight});
  cell->setName("storeTab_" + std::to_string(tab->getTId()));
  forwardCellClicks(*cell, *this, &StoreTabMenuNode::cellOnClicked);
  cell->resetData(tab);
  if (tab->getTId() == selectedTabId_) {
    cell->setSelected(true);
    // Remembered so the next click can unmark this cell. The reference is weak, so the menu does
    // not keep a cell alive after a rebuild.
    selectedTabCell_ = cell;
  }
  return cell;
}

void StoreTabMenuNode::cellOnClicked(StoreTabCell& cell) {
  const auto& tab = cell.getData();
  if (!tab || tab->getTId() == selectedTabId_) return;
  markSelectedCell(selectedTabCell_, cell);
  // Stored before the target is told, so a target that reads the id or rebuilds the menu during
  // the call already gets the new choice.
  selectedTabId_ = tab->getTId();
  auto target = getTarget();
  if (auto* t = mj::targetAs<TabMenuDidSelectedTab>(target)) t->tabMenuDidSelectedTab(*this, tab);
}

// Returns null when no record has this id, so callers have to check.
std::shared_ptr<StoreTabData> StoreTabMenuNode::getTabDataById(std::int64_t id) const {
  auto it =
      std::find_if(dataSource_.begin(), dataSource_.end(), [id](const auto& t) { return t && t->getTId() == id; });
  return it == dataSource_.end() ? nullptr : *it;
}

// ---- StoreSubTabCell

std::shared_ptr<StoreSubTabCell> StoreSubTabCell::create(eng::Size size, int indexType) {
  auto cell = makeView<StoreSubTabCell>(RZButtonParams{false});
  cell->build(size, indexType);
  return cell;
}

void StoreSubTabCell::build(eng::Size size, int indexType) {
  indexType_ = indexType;
  const char* picture = indexType == kMiddle ? kMiddlePicture : kEnd;
  auto normal = newScale9Sprite(picture, std::nullopt, std::nullopt, size);
  // The first cell is the end picture turned to face the other way.
  if (indexType == kFirst) normal->setScaleX(-1.0f);
  auto on = newScale9Sprite(kOn, std::nullopt, std::nullopt, size);
  auto selected = newScale9Sprite(kOn, std::nullopt, std::nullopt, size);
  // No shared title is passed; each look gets its own label below.
  setupWithNodes(size, normal, on, nullptr, selected, nullptr);
  // Each look carries its own title, so the title's colour follows the look.
  const auto titleOn = [size](const std::shared_ptr<eng::Scale9Sprite>& look, eng::Color3B colour, bool mirrored) {
    auto label = titleLabel(kSubTabTitleSize, colour);
    label->setPosition(size.width / 2.0f, size.height / 2.0f);
    // The label inherits the flip of its parent look, and a second flip cancels it (-1 × -1 = 1),
    // so the text reads normally.
    if (mirrored) label->setScaleX(-1.0f);
    look->addChild(label, 1);
  };
  titleOn(normal, kLightTitle, indexType == kFirst);
  titleOn(on, kDarkTitle, false);
  titleOn(selected, kDarkTitle, false);
}

void StoreSubTabCell::resetData(const std::shared_ptr<StoreTabData>& subTab) {
  data_ = subTab;
  const std::string name = subTab ? subTab->getName() : std::string();
  // The titles are found as direct Label children of the three looks, so any other label added to
  // a look would receive the name too.
  for (const auto& look : {getNormalBackground(), getOnBackground(), getSelectedBackground()}) {
    if (!look) continue;
    for (const auto& child : look->getChildren()) {
      if (auto* label = dynamic_cast<eng::Label*>(child.get())) label->setString(name);
    }
  }
}

// ---- StoreSubTabMenuNode

void StoreSubTabMenuNode::init() {
  NodeBase::init();
  setContentSize({width_, kItemHeight});
  const eng::Size screen = screenSize();
  // The height check avoids dividing by zero. A 2340×1080 screen (about 2.17) counts as wide and
  // gets the larger side insets; 1280×720 (about 1.78) does not.
  const bool wide = screen.height > 0.0f && screen.width / screen.height > 2.0f;
  const float left = wide ? 77.0f : 19.0f;
  const float right = wide ? 76.0f : 18.0f;
  auto bar = newScale9Sprite("#store_subtab_bg.png", std::nullopt, std::nullopt,
                             eng::Size{std::max(0.0f, width_ - left - right), kItemHeight + 100.0f});
  bar->setAnchorPoint({0.0f, 0.0f});
  bar->setPosition(left, 0.0f);
  addChild(bar, -1);

  gridView_ = GridViewLayer::create();
  gridView_->setTarget(selfAs<StoreSubTabMenuNode>());
  gridView_->setRow(1);
  gridView_->setCellSize({121.5f, 53.0f});
  gridView_->setIsFillLeftRight(true);
  gridView_->setAutoEnableScroll(true);
  gridView_->setOnceUpdateCellCount(-1);
  gridView_->setCellNumber(0);
  gridView_->setSize({0.0f, kItemHeight});
  gridView_->setPosition(left, 0.0f);
  addChild(gridView_);
}

void StoreSubTabMenuNode::reloadListView(StoreTabList subTabs) {
  dataSource_ = std::move(subTabs);
  const float n = static_cast<float>(dataSource_.size());
  // The grid is as wide as its cells, up to the strip's width: in a 1000-wide strip three cells
  // give 366, ten (1220) are cut to 1000, and an empty list gives 0.
  gridView_->setSize({std::min(width_, n * kItemWidth), kItemHeight});
  gridView_->setCellNumber(static_cast<int>(dataSource_.size()));
  gridView_->reloadView();
}

std::shared_ptr<eng::Node> StoreSubTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  const int n = static_cast<int>(dataSource_.size());
  if (index < 1 || index > n) return nullptr;
  // The last place is tested first, so a lone cell becomes kLast and shows the end picture
  // unflipped.
  const int type =
      index == n ? StoreSubTabCell::kLast : (index == 1 ? StoreSubTabCell::kFirst : StoreSubTabCell::kMiddle);
  const auto& subTab = dataSource_[static_cast<std::size_t>(index - 1)];
  auto cell = StoreSubTabCell::create({kItemWidth, kItemHeight}, type);
  cell->setName("storeSubTab_" + std::to_string(subTab->getTId()));
  forwardCellClicks(*cell, *this, &StoreSubTabMenuNode::cellOnClicked);
  cell->resetData(subTab);
  if (subTab->getTId() == selectedTabId_) {
    cell->setSelected(true);
    selectedTabCell_ = cell;
  }
  return cell;
}

void StoreSubTabMenuNode::cellOnClicked(StoreSubTabCell& cell) {
  const auto& subTab = cell.getData();
  // Selecting the current sub tab again stops here, so the target hears only of real changes.
  if (!subTab || subTab->getTId() == selectedTabId_) return;
  markSelectedCell(selectedTabCell_, cell);
  selectedTabId_ = subTab->getTId();
  auto target = getTarget();
  if (auto* t = mj::targetAs<TabMenuDidSelectedSubTab>(target)) t->tabMenuDidSelectedSubTab(*this, subTab);
}

}  // namespace mj
