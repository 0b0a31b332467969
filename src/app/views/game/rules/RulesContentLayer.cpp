/*
 * Keeps a row of content tabs and, below it, the page of the chosen one. The owner calls updateTab
 * to fill the row for a variant and showView to bring up a page; a tap on a tab reaches the same
 * showView through cellOnClicked. showView asks getContentById, which returns a kept page or
 * builds one, either text cut from the variant's rules file or pictures listed by the guide
 * manager. These steps share gameType_ and tabs_, so both must describe the same variant before a
 * page is looked up.
 */
#include "app/views/game/rules/RulesContentLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/room/RoomEntry.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/rules/RuleTextView.h"
#include "app/views/game/rules/RulesText.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kTabGap = 18.0f;
constexpr float kTabMargin = 10.0f;
constexpr float kPictureScale = 0.7f;
// Each picture takes 0.75 of its height but is drawn at 0.7, which leaves a gap: one 400 high is
// drawn 280 high in a space of 300.
constexpr float kPictureRoom = 0.75f;
// The tab row stands on the paper's top edge, half above it; the pages hang below it.
constexpr float kRowOverlap = 40.0f;
// A page's first line (or first picture) keeps this far below the tab row's foot instead of
// touching it.
constexpr float kPageTopInset = 12.0f;

// The game types whose introduction offers the tutorial.
bool hasTutorialBar(std::int64_t gameType) { return gameType == 3 || gameType == 4 || gameType == 6; }

// Without a current controller or its toast layer the message is dropped silently.
void toast(std::string_view text) {
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer()) controller->getToastRootLayer()->addToast(std::string(text));
}

}  // namespace

// ---- the tab

std::shared_ptr<RuleContentTabCell> RuleContentTabCell::create(eng::Size size) {
  TabCellLook look;
  look.size = size;
  look.normalImage = "#btn_tab_3_normal.png";
  look.selectedImage = "#btn_tab_3_on.png";
  look.capInsets = eng::Rect{14, 28, 1, 1};
  look.normalColour = {0xF8, 0xE4, 0x96};
  look.selectedColour = {0x59, 0x28, 0x00};
  return createTab<RuleContentTabCell>(look);
}

void RuleContentTabCell::resetData(std::shared_ptr<const RuleContentTabData> tab) {
  data_ = std::move(tab);
  setTitleText(data_ ? data_->getName() : std::string());
}

// ---- the layer

void RulesContentLayer::init() {
  LayerBase::init();
  setContentSize(params_.size);
  gameType_ = params_.gameType;
  // Positions start at 1, so a subId of zero or below selects the first tab.
  selectedIndex_ = params_.subId > 0 ? params_.subId : 1;
  auto background = newScale9Sprite(kBackground, std::nullopt, std::nullopt, params_.size, eng::Rect{29, 236, 1, 1});
  background->setAnchorPoint({0.0f, 0.0f});
  addChild(background, -1);

  row_ = GridViewLayer::create();
  row_->setTarget(selfAs<RulesContentLayer>());
  row_->setSize({params_.size.width, kRowHeight});
  row_->setRow(1);
  row_->setCellSize(RuleContentTabCell::kSize);
  row_->setCellPaddingSize({kTabGap, 0});
  row_->setViewPaddingRect({kTabMargin, 0, kTabMargin, 0});
  row_->setIsFillLeftRight(true);
  row_->setAutoEnableScroll(true);
  row_->setOnceUpdateCellCount(-1);
  // For a panel 418 high the row's foot is at 378, and its 70 units reach 30 above the panel's
  // top.
  row_->setPosition(0, params_.size.height - kRowOverlap);
  addChild(row_, 2);
}

void RulesContentLayer::updateTab(int subId, std::int64_t gameType) {
  gameType_ = gameType;
  tabs_ = gMgr().getRuleManager().getRuleContentTabDataArrById(gameType);
  // Dropped before the reload, because gridCellAtIndex stores the new selected cell while the row
  // is being rebuilt.
  selectedCell_.reset();
  row_->setCellNumber(static_cast<int>(tabs_.size()));
  row_->reloadView();
  std::weak_ptr<RulesContentLayer> weak = weakSelfAs<RulesContentLayer>();
  performWithDelay(
      *this,
      [weak, subId] {
        auto self = weak.lock();
        if (!self) return;
        // The match is by tab id, while selectedIndex_ takes the position: were the ids 1, 2 and
        // 4, subId 4 would select position 3. Without a match the highlight given during the
        // reload stays.
        for (int i = 1; i <= static_cast<int>(self->tabs_.size()); ++i) {
          auto cell = std::dynamic_pointer_cast<RuleContentTabCell>(self->row_->getCell(i));
          if (!cell || !cell->getData() || cell->getData()->getTid() != subId) continue;
          if (self->selectedCell_ && self->selectedCell_ != cell) self->selectedCell_->setSelected(false);
          cell->setSelected(true);
          self->selectedCell_ = cell;
          self->selectedIndex_ = i;
          return;
        }
      },
      0.0);
}

std::shared_ptr<eng::Node> RulesContentLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  auto cell = RuleContentTabCell::create();
  cell->resetData(tabs_[static_cast<std::size_t>(index - 1)]);
  cell->setIndex(index);
  std::weak_ptr<RulesContentLayer> weak = weakSelfAs<RulesContentLayer>();
  cell->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* tab = dynamic_cast<RuleContentTabCell*>(&button); self && tab) self->cellOnClicked(*tab);
  });
  // During a reload selectedIndex_ still holds the position chosen earlier; the step updateTab
  // leaves for the next frame then moves the highlight to the tab asked for.
  if (index == selectedIndex_) {
    cell->setSelected(true);
    selectedCell_ = cell;
  }
  return cell;
}

void RulesContentLayer::cellOnClicked(RuleContentTabCell& cell) {
  if (cell.getIndex() == selectedIndex_) return;
  // The old tab goes back to a low drawing order and the new one is raised to 100, so the selected
  // tab is drawn over its neighbours where they overlap.
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(1);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(100);
  // The row's callback passes a plain reference, so shared ownership is taken from the cell
  // itself; the cell must therefore be held by a shared pointer.
  selectedCell_ = std::static_pointer_cast<RuleContentTabCell>(cell.shared_from_this());
  selectedIndex_ = cell.getIndex();
  showView(selectedIndex_);
}

void RulesContentLayer::showView(int index, std::optional<std::int64_t> gameType) {
  if (gameType) {
    // The list is fetched again only when the variant changes; after updateTab for the same
    // variant the one it loaded is used.
    if (*gameType != gameType_) tabs_ = gMgr().getRuleManager().getRuleContentTabDataArrById(*gameType);
    gameType_ = *gameType;
  }
  // Covers a call made before updateTab has filled the list, since getContentById refuses every
  // index of an empty one.
  if (tabs_.empty()) tabs_ = gMgr().getRuleManager().getRuleContentTabDataArrById(gameType_);
  auto page = getContentById(index);
  if (!page) return;
  // Hiding comes after the null check; done earlier, a tab without a page would blank the panel.
  for (auto& [key, each] : pages_) each->setVisible(false);
  page->setVisible(true);
}

std::shared_ptr<eng::Node> RulesContentLayer::getShownPage() const {
  for (const auto& [key, page] : pages_)
    if (page->isVisible()) return page;
  return nullptr;
}

bool RulesContentLayer::barShownFor(int index) const {
  // This check also guards the indexing below, which is not bounds-checked.
  if (index < 1 || index > static_cast<int>(tabs_.size())) return false;
  return tabs_[static_cast<std::size_t>(index - 1)]->getName() == kIntroduction && hasTutorialBar(gameType_) &&
         sceneServices().onlineSwitch(kConfigTutorialOpen);
}

// The bar is built the first time it is needed and afterwards only shown or hidden; a call with
// false before that has no effect.
void RulesContentLayer::showBar(bool show) {
  if (show && !bar_) {
    const float width = params_.size.width - 14;
    auto bar = newScale9Sprite(kBarImage, std::nullopt, std::nullopt, eng::Size{width, kBarHeight});
    bar->setAnchorPoint({0.5f, 0.0f});
    // In a panel 418 high the bar's foot is at 418 - 40 - 380 = -2 and its top at 78, which is
    // where a text page made for the bar ends.
    bar->setPosition(params_.size.width / 2, params_.size.height - kRowOverlap - kPageHeight);
    tutorialButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle("游戏教程"));
    if (tutorialButton_) {
      tutorialButton_->setAnchorPoint({0.5f, 0.5f});
      tutorialButton_->setPosition(width / 2, kBarHeight / 2);
      std::weak_ptr<RulesContentLayer> weak = weakSelfAs<RulesContentLayer>();
      tutorialButton_->setClickedListener([weak](RZButton&) {
        if (auto self = weak.lock()) self->onTutorialOnClicked();
      });
      bar->addChild(tutorialButton_);
    }
    bar_ = bar;
    addChild(bar_, 3);
  }
  if (bar_) bar_->setVisible(show);
}

// Returns the rules text of the current variant, reading it at most once. An empty result is kept
// too, so a failed read is not tried again by this layer. The reference stays valid as other
// variants are added, because inserting into a std::map does not move its elements.
const std::string& RulesContentLayer::fileText() {
  auto it = files_.find(gameType_);
  if (it != files_.end()) return it->second;
  std::string text;
  for (const auto& tab : gMgr().getRuleManager().getTabDataArr()) {
    if (tab->getTid() == gameType_ && !tab->getConfig().empty()) {
      text = readRulesFile(tab->getConfig());
      ++fileReads_;
      break;
    }
  }
  return files_.emplace(gameType_, std::move(text)).first->second;
}

std::shared_ptr<eng::Node> RulesContentLayer::getContentById(int index) {
  if (index < 1 || index > static_cast<int>(tabs_.size())) return nullptr;
  const bool withBar = barShownFor(index);
  // Set before the cache lookup, since a kept page returns early and the bar must still follow the
  // tab.
  showBar(withBar);
  // The position alone would not do as a key: tab 1 of variant 3 and tab 1 of variant 4 are
  // different pages.
  const auto key = std::make_pair(gameType_, index);
  if (auto it = pages_.find(key); it != pages_.end()) return it->second;
  const auto& tab = tabs_[static_cast<std::size_t>(index - 1)];
  std::shared_ptr<eng::Node> page;
  if (tab->getName() == kSpecialRules) {
    page = newPicturePage();
  } else {
    // A variant that names no rules file gives no page and no message; one whose file lacks the
    // section also shows a toast, except in release builds.
    bool named = false;
    for (const auto& t : gMgr().getRuleManager().getTabDataArr())
      named = named || (t->getTid() == gameType_ && !t->getConfig().empty());
    if (!named) return nullptr;
    const auto section = excel::ruleSection(fileText(), tab->getName());
    if (!section) {
      if (!sceneServices().isRelease()) toast(kBadFileToast);
      return nullptr;
    }
    page = newTextPage(*section, withBar);
  }
  if (!page) return nullptr;
  addChild(page, 1);
  // Only a page that was really built is stored, so a tab that gave none is tried again at the
  // next request.
  pages_[key] = page;
  return page;
}

std::shared_ptr<eng::Node> RulesContentLayer::newTextPage(const std::string& section, bool withBar) {
  RuleTextViewParams p;
  // With the default size the view is 670 wide with text wrapped at 650, and it is 380 high, or
  // 300 when the bar takes the lowest 80.
  p.viewSize = {params_.size.width - 20, kPageHeight - (withBar ? kBarHeight : 0.0f)};
  p.wrapWidth = params_.size.width - 40;
  p.fillViewHeight = true;
  p.topInset = kPageTopInset;
  auto view = RuleTextView::create(section, formats_, p);
  // The page's top edge stands under the tab row whether or not the bar shows.
  view->setPosition(10, params_.size.height - kRowOverlap - p.viewSize.height);
  return view;
}

// Works in two passes: the first makes the pictures and adds up their room, the second places them
// from the top down, which needs the finished container height. Gives nothing when the variant has
// no guide entry.
std::shared_ptr<eng::Node> RulesContentLayer::newPicturePage() {
  const auto* guide = gMgr().getGuideManager().getGameTypeGuideConfigById(gameType_);
  if (!guide) return nullptr;
  const eng::Size view{params_.size.width - 25, kPageHeight};
  auto container = eng::Node::create();
  auto scroll = eng::ScrollView::create(view, container);
  scroll->setDirection(eng::ScrollDirection::Vertical);
  scroll->setBounceable(true);
  scroll->setTouchEnabled(true);
  std::vector<std::shared_ptr<eng::Sprite>> pictures;
  float height = 0;
  for (const std::string& path : guide->picturePaths()) {
    auto picture = newSprite(path);
    picture->setScale(kPictureScale);
    picture->setAnchorPoint({0.5f, 1.0f});
    height += picture->getContentSize().height * kPictureRoom;
    pictures.push_back(picture);
    container->addChild(picture);
  }
  // The pictures open at their start, the first one's top (its title bar) in full view: a
  // container scrolled past its top edge hid the title under the tab row.
  const float contentHeight = std::max(height + kPageTopInset, view.height);
  scroll->setContainerSize({view.width, contentHeight});
  float top = contentHeight - kPageTopInset;
  for (const auto& picture : pictures) {
    picture->setPosition(view.width / 2, top);
    top -= picture->getContentSize().height * kPictureRoom;
  }
  scroll->setContentOffset({0, scroll->minContainerOffset().y});
  scroll->setPosition(12, params_.size.height - kRowOverlap - kPageHeight);
  return scroll;
}

void RulesContentLayer::onTutorialOnClicked() {
  // The seat is checked before anything is looked up or started, so a player with a hand under way
  // gets the toast and stays here.
  if (const auto& seat = gMgr().getSeatManager().getSeatData()) {
    if (seat->getStatus() == kSeatLack || seat->getStatus() == kSeatPlaying) {
      toast(kHandInPlayToast);
      return;
    }
  }
  HallManager& halls = gMgr().getHallManager();
  std::shared_ptr<const HallData> hall;
  for (const auto& room : gMgr().getRoomManager().getSameGameTypeRooms(gameType_)) {
    auto candidate = halls.getHallWithId(room->hallId);
    // The first room of this variant whose hall has a tutorial hall id above zero decides; later
    // rooms are not looked at.
    if (candidate && candidate->getTutorialHallId() > 0) {
      hall = candidate;
      break;
    }
  }
  // The tutorial hall must have a room as well, otherwise the tap ends without a message.
  if (!hall || !gMgr().getRoomManager().getMinRoomWithHallId(hall->getTutorialHallId())) return;
  // The scene is entered only after the manager has accepted the hall, so a refused start leaves
  // the player in the dialog.
  if (!gMgr().getGameTutorialManager().startTutorialForHall(*hall)) return;
  sceneServices().enterSceneWithFade(kGameTutorialSceneName, Value::map({{"needConfirm", false}}), kTableFadeSeconds);
}

}  // namespace mj
