/*
 * Fills a dialog from the managers and passes the player's clicks back to them. The tab menu
 * copies and sorts the titles once, and its grid asks it for cells later. A click goes from cell
 * to menu to dialog, which refills the achievement list. Claiming, wearing and taking off only
 * send requests; the answers come as messages whose handlers redraw through reloadView. Menu and
 * dialog both hold the selected id: the dialog reads it from the menu in init and then follows
 * tabMenuDidSelectedTab.
 */
#include "app/views/title/TitleAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/account/AccountNames.h"
#include "app/models/achievement/AchievementManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/st/STManager.h"
#include "app/models/title/TitleManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "app/views/title/TitleAnimNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kIconX = 62.0f;

// Takes the size only when both numbers are there: a width of 800 alone gives the whole fallback,
// not 800 with a default height.
eng::Size sizeOf(const Value& params, eng::Size fallback) {
  const Value& s = params["size"];
  if (!s.isMap() || !s["width"].isNumber() || !s["height"].isNumber()) return fallback;
  return {static_cast<float>(s["width"].asDouble()), static_cast<float>(s["height"].asDouble())};
}

std::int64_t ownUid() { return getValue(kUid).asInt(0); }

}  // namespace

// ---- the tab

std::shared_ptr<TitleTabCell> TitleTabCell::create() {
  TabCellLook look;
  look.size = kSize;
  look.normalImage = "#btn_tab_2_normal.png";
  look.selectedImage = "#btn_tab_2_on.png";
  look.fontSize = 22.0f;
  look.titleX = 118.0f;
  auto cell = createTab<TitleTabCell>(look);
  cell->build();
  return cell;
}

void TitleTabCell::build() {
  sprite_ = NetImage::create("", kDefaultIcon);
  sprite_->setScale(0.5f);
  sprite_->setPosition(kIconX, kSize.height / 2.0f);
  addChild(sprite_, 5);
  setGray(*sprite_, true);
  getedFlay_ = newSprite("#public_icon_status_2_yhd.png");
  equip_ = newSprite("#public_icon_status_2_yzb.png");
  // Both marks sit in the same corner, 4 points in from the left and the top, so only one of them
  // may be visible at a time.
  for (const auto& mark : {getedFlay_, equip_}) {
    mark->setAnchorPoint({0.0f, 1.0f});
    mark->setPosition(4.0f, kSize.height - 4.0f);
    mark->setVisible(false);
    addChild(mark, 20);
  }
  redPointNode_ = RedPointNode::create(BadgeAlign::Centre, Value(0));
  redPointNode_->setPosition(kSize.width - 22.0f, kSize.height - 18.0f);
  redPointNode_->hide();
  addChild(redPointNode_, 20);
}

// Keeps a copy of the title, which showRedPoint, startTitleAnim and the menu's click handling read
// later. The marks and the red point stay as they were.
void TitleTabCell::resetData(const TitleData& title) {
  data_ = title;
  sprite_->setUrl(gMgr().getTitleManager().getTitleIconUrl(title.getId()));
  setGray(*sprite_, true);
  // The title's name beside its icon: the icon comes from the icon server, and until it does
  // every tab would look the same.
  setTitleText(title.getName());
}

void TitleTabCell::showRedPoint() {
  if (!data_) return;
  redPointNode_->setContent(Value(static_cast<std::int64_t>(data_->getRedPointNum())));
  redPointNode_->show();
}
void TitleTabCell::hideRedPoint() { redPointNode_->hide(); }

// Swaps the still icon for a playing badge. While titleAnim_ is set a further call starts nothing,
// so refreshes during the 2.5 seconds do not restart it.
void TitleTabCell::startTitleAnim() {
  sprite_->setVisible(false);
  if (titleAnim_ || !data_) return;
  titleAnim_ = TitleAnimNode::create(data_->getId());
  titleAnim_->setScale(0.5f);
  titleAnim_->setPosition(kIconX, kSize.height / 2.0f);
  addChild(titleAnim_, 10);
  // The cell owns the badge and the badge keeps the callback, so a shared pointer here would tie
  // the two in a cycle. The badge is stored and added before play because play may call back at
  // once, and stopTitleAnim then has to find it in titleAnim_.
  std::weak_ptr<TitleTabCell> weak = std::static_pointer_cast<TitleTabCell>(shared_from_this());
  titleAnim_->play([weak] {
    if (auto self = weak.lock()) self->stopTitleAnim();
  });
}

void TitleTabCell::stopTitleAnim() {
  if (titleAnim_) {
    titleAnim_->stopAllActions();
    titleAnim_->removeFromParent();
    titleAnim_.reset();
  }
  sprite_->setVisible(true);
}

// Colours the icon as well as showing the mark, and hideGetedFlay undoes both. hideGetedEquip
// leaves the colour alone, so the two pairs do not mirror each other.
void TitleTabCell::showGetedFlay() {
  setGray(*sprite_, false);
  getedFlay_->setVisible(true);
}
void TitleTabCell::hideGetedFlay() {
  setGray(*sprite_, true);
  getedFlay_->setVisible(false);
}
void TitleTabCell::showGetedEquip() {
  setGray(*sprite_, false);
  equip_->setVisible(true);
}
void TitleTabCell::hideGetedEquip() { equip_->setVisible(false); }

// ---- the tab column

void TitleTabMenuNode::init() {
  setContentSize(size_);
  dataSource_ = gMgr().getTitleManager().getTitleDataArr();
  // Ids 103, 101 and 102, with a red point on 102 alone, come out as 102, 101, 103.
  std::stable_sort(dataSource_.begin(), dataSource_.end(), [](const TitleData& a, const TitleData& b) {
    if (a.getIsHasTabRedPoint() != b.getIsHasTabRedPoint()) return a.getIsHasTabRedPoint();
    return a.getId() < b.getId();
  });
  if (!dataSource_.empty()) selectedTabId_ = dataSource_.front().getId();
  // The grid counts cells from 1, so a wanted title at position 2 of the vector gives cell 3. A
  // tabId that no title has leaves the first title selected and the index at 1.
  for (std::size_t i = 0; tabId_ && i < dataSource_.size(); ++i) {
    if (dataSource_[i].getId() == *tabId_) {
      selectedTabId_ = *tabId_;
      defaultCellIndex_ = static_cast<int>(i) + 1;
    }
  }
  gridView_ = GridViewLayer::create();
  gridView_->setTarget(selfAs<TitleTabMenuNode>());
  gridView_->setSize(size_);
  gridView_->setName("titleTabs");
  addChild(gridView_);
  reloadListView();
}

void TitleTabMenuNode::reloadListView() {
  if (dataSource_.empty()) return;
  gridView_->setColumn(1);
  gridView_->setCellSize(TitleTabCell::kSize);
  gridView_->setCellPaddingSize({0, 0});
  gridView_->setIsFillTopDown(true);
  gridView_->setAutoEnableScroll(false);
  gridView_->setOnceUpdateCellCount(static_cast<int>(dataSource_.size()));
  gridView_->setCellNumber(static_cast<int>(dataSource_.size()));
  gridView_->reloadView(defaultCellIndex_, false);
}

std::shared_ptr<eng::Node> TitleTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  auto cell = TitleTabCell::create();
  const TitleData& title = dataSource_[static_cast<std::size_t>(index - 1)];
  cell->resetData(title);
  cell->setName("titleTab_" + std::to_string(title.getId()));
  // The menu keeps the grid and the grid its cells, so the listener holds the menu weakly. The tab
  // comes from the button argument, which spares the cell from capturing itself.
  std::weak_ptr<TitleTabMenuNode> weak = weakSelfAs<TitleTabMenuNode>();
  cell->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* tab = dynamic_cast<TitleTabCell*>(&button); self && tab) self->cellOnClicked(*tab);
  });
  // selectedTabCell_ stays null until this cell is built, which is why cellOnClicked checks it.
  // Depth 100 lifts the selected tab over a tab that has lost the selection, which gets 1.
  if (title.getId() == selectedTabId_) {
    cell->setSelected(true);
    cell->setLocalZOrder(100);
    selectedTabCell_ = cell;
  }
  // The grid builds its cells once it is on the screen, after the dialog's first refresh.
  updateTabData(*cell);
  return cell;
}

// Leaves out titles for which the grid has no cell, so the result can be shorter than dataSource_
// and a position in it is no title index.
std::vector<std::shared_ptr<TitleTabCell>> TitleTabMenuNode::cells() const {
  std::vector<std::shared_ptr<TitleTabCell>> out;
  for (int i = 1; i <= static_cast<int>(dataSource_.size()); ++i) {
    if (auto cell = std::dynamic_pointer_cast<TitleTabCell>(gridView_->getCell(i))) out.push_back(cell);
  }
  return out;
}

// A click on the selected tab does nothing, so the list is not reloaded. The menu's own state
// changes before the report, so the target already reads the new id from getSelectedTabId.
void TitleTabMenuNode::cellOnClicked(TitleTabCell& cell) {
  if (!cell.getData() || cell.getData()->getId() == selectedTabId_) return;
  if (selectedTabCell_) {
    selectedTabCell_->setSelected(false);
    selectedTabCell_->setLocalZOrder(1);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(100);
  selectedTabCell_ = std::static_pointer_cast<TitleTabCell>(cell.shared_from_this());
  selectedTabId_ = cell.getData()->getId();
  if (auto* t = targetAs<TitleTabMenuDidSelectedTab>()) t->tabMenuDidSelectedTab(*this, *cell.getData());
}

void TitleTabMenuNode::updateAllTabData() {
  for (const auto& cell : cells()) updateTabData(*cell);
}

void TitleTabMenuNode::updateTabData(TitleTabCell& cell) {
  if (!cell.getData()) return;
  TitleManager& titles = gMgr().getTitleManager();
  const std::int64_t worn = TitleAlertLayer::wornTitleId();
  const std::int64_t id = cell.getData()->getId();
  if (titles.isCompleteTitleById(id)) {
    if (id == worn) {
      // This order matters: hideGetedFlay turns the icon grey and showGetedEquip colours it again,
      // so the other way round would leave it grey here.
      cell.hideGetedFlay();
      cell.showGetedEquip();
      if (worn == selectedTabId_) cell.startTitleAnim();
    } else {
      cell.hideGetedEquip();
      cell.showGetedFlay();
    }
  } else {
    cell.hideGetedEquip();
    cell.hideGetedFlay();
  }
  // The red points come from the manager's last count, not the copy the tab keeps.
  if (const TitleData* fresh = titles.getTitleDataById(id); fresh && fresh->getIsHasTabRedPoint()) {
    // The copy is replaced first because showRedPoint takes its number from the cell's data.
    cell.resetData(*fresh);
    cell.showRedPoint();
  } else {
    cell.hideRedPoint();
  }
}

// ---- the dialog

std::int64_t TitleAlertLayer::wornTitleId() {
  auto user = gMgr().getUserManager().getUserData();
  return user ? user->getNewtitle() : 0;
}

// Keeps the order of the title's id list and skips ids without a record, so titleState can use the
// pointers unchecked.
std::vector<AchievementPtr> TitleAlertLayer::achievementsOf(std::int64_t titleId) {
  std::vector<AchievementPtr> out;
  AchievementManager& achievements = gMgr().getAchievementManager();
  for (std::int64_t id : gMgr().getTitleManager().getTitleAchievementDataList(titleId)) {
    if (auto a = achievements.getAchievementDataWithId(id)) out.push_back(a);
  }
  return out;
}

// One achievement whose isReward() is false settles it as -1, even for the title being worn. With
// all of them true, title 101 gives 1 when 101 is worn and 0 when another is.
int TitleAlertLayer::titleState(std::int64_t titleId) {
  for (const auto& a : achievementsOf(titleId)) {
    if (!a->isReward()) return -1;
  }
  return wornTitleId() == titleId ? 1 : 0;
}

void TitleAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kTitleAlertLayer);
  addPlist(dialogs::kKitSheet);
  addPlist(kSheet);
  const eng::Size size = sizeOf(params_, kDefaultSize);
  auto root = dialogs::openCentred(*this, size, true, false);
  root->setPositionY(root->getPositionY() - 10.0f);
  setBlock(*root, true);

  SubAlertFrameParams frame;
  frame.size = size;
  frame.titleUrl = "#title_title.png";
  frame_ = SubAlertFrameNode::create(frame);
  frame_->setTarget(selfAs<TitleAlertLayer>());
  root->addChild(frame_, 0);
  liftCloseButton(*frame_, *root);
  if (frame_->getCloseButton()) frame_->getCloseButton()->setName("titleClose");

  const Value& tab = params_["tabId"];
  tabMenuNode_ = TitleTabMenuNode::create(TitleTabMenuNode::kDialogSize,
                                          tab.isNumber() ? std::optional<std::int64_t>(tab.asInt()) : std::nullopt);
  tabMenuNode_->setPosition(8.0f, 24.0f);
  root->addChild(tabMenuNode_, 2);
  listView_ = TitleAchievementListView::create(TitleAchievementListView::kDialogSize);
  // The tab column starts 8 points from the left edge and the list ends 18 from the right, both at
  // fixed sizes, so a wider dialog only widens the gap between them.
  listView_->setPosition(size.width - TitleAchievementListView::kDialogSize.width - 18.0f, 16.0f);
  root->addChild(listView_, 1);
  // The menu chose its first tab before it had a target: the dialog reads it.
  tabMenuNode_->setTarget(selfAs<TitleAlertLayer>());
  listView_->setTarget(selfAs<TitleAlertLayer>());
  selectedTabId_ = tabMenuNode_->getSelectedTabId();
  listView_->setTitleDesc(selectedTabId_);
}

void TitleAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening starts before the request goes out, so an early answer is not missed. Until it
  // comes, reloadView shows what the managers already hold.
  dialogs::listen(*this, AchievementManager::kEventResponseAchievementInfo, &TitleAlertLayer::handleAchievementInfo);
  dialogs::listen(*this, AchievementManager::kEventResponseAchievementAward, &TitleAlertLayer::handleAchievementAward);
  dialogs::listen(*this, kEventResponseSetUserInfo, &TitleAlertLayer::handleSetUserInfo);
  gMgr().getAchievementManager().requestAchievementInfo(ownUid());
  TitleManager& titles = gMgr().getTitleManager();
  // The counts are updated before reloadView, since updateTabData reads the red points from the
  // manager.
  titles.updateTabRedPoint();
  titles.updateIsHasUnread();
  reloadView(true);
}

// Stops listening as soon as the dialog starts to leave, so a late answer cannot redraw it or open
// an award dialog during the transition.
void TitleAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  stopAllActions();
  AlertLayerBase::onExitTransitionStart();
}

void TitleAlertLayer::onExit() {
  // The flag gives one report per dialog even if it leaves the screen more than once. Created at
  // 100 seconds and left at 130, it reports 30.
  if (!reported_) {
    reported_ = true;
    gRZSTMgr().stAlertDuration(Value(kStatName), Value(uiKit().deviceSeconds() - getCreateTime()));
  }
  AlertLayerBase::onExit();
}

void TitleAlertLayer::reloadView(bool keepOffset) {
  listView_->setDataSource(achievementsOf(selectedTabId_));
  listView_->reloadListView(keepOffset);
  listView_->updateStateBtn(titleState(selectedTabId_), selectedTabId_);
  tabMenuNode_->updateAllTabData();
}

// Prefers a controller set as this dialog's target and falls back to the current one. The result
// can be null, so callers check it.
std::shared_ptr<ControllerBase> TitleAlertLayer::controller() const {
  if (auto c = std::dynamic_pointer_cast<ControllerBase>(getTarget())) return c;
  return ControllerBase::current();
}

void TitleAlertLayer::handleAchievementInfo(const Value&) {
  TitleManager& titles = gMgr().getTitleManager();
  titles.updateTabRedPoint();
  titles.updateIsHasUnread();
  reloadView(false);
}

void TitleAlertLayer::handleAchievementAward(const Value& msg) {
  TitleManager& titles = gMgr().getTitleManager();
  titles.updateTabRedPoint();
  titles.updateIsHasUnread();
  auto c = controller();
  if (c) c->reloadProfile();
  reloadView(true);
  if (c && c->getAlertRootLayer() && msg["data"].isMap()) c->getAlertRootLayer()->showGainAwardAlert(msg["data"]);
}

void TitleAlertLayer::handleSetUserInfo(const Value&) {
  auto c = controller();
  if (c) c->reloadProfile();
  reloadView(true);
  // The name comes from the id worn now, not from the message; an id without a title record brings
  // no toast.
  if (const TitleData* worn = gMgr().getTitleManager().getTitleDataById(wornTitleId());
      worn && c && c->getToastRootLayer()) {
    c->getToastRootLayer()->addToast("您已装备称号：" + worn->getName());
  }
}

void TitleAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void TitleAlertLayer::tabMenuDidSelectedTab(TitleTabMenuNode&, const TitleData& title) {
  // The parameter's id is used throughout because selectedTabId_ holds the old title until the
  // last line. The tab marks are not refreshed here, so a worn title picked by a click plays its
  // badge at the next refresh.
  listView_->setDataSource(achievementsOf(title.getId()));
  listView_->reloadListView(false);
  listView_->setTitleDesc(title.getId());
  listView_->updateStateBtn(titleState(title.getId()), title.getId());
  selectedTabId_ = title.getId();
}

void TitleAlertLayer::titleAchievementListDidClickedWear(TitleAchievementListView&, RZButton& button) {
  gMgr().getTitleManager().requestTitleTakeOn(button.getTag());
}

void TitleAlertLayer::titleAchievementListDidClickedTakeOff(TitleAchievementListView&, RZButton&) {
  gMgr().getTitleManager().requestTitleTakeOff();
}

void TitleAlertLayer::titleAchievementListCellDidClickedAction(TitleAchievementListView&, TitleAchievementCell& cell) {
  const auto& a = cell.getData();
  auto c = controller();
  if (a && c) c->doEventAction(Value(a->getActionId()), a->getParamsTable());
}

void TitleAlertLayer::titleAchievementListCellDidClickedAward(TitleAchievementListView&, TitleAchievementCell& cell) {
  const auto& a = cell.getData();
  if (!a) return;
  // The return stands outside the inner test, so a barred guest sends no request even when there
  // is no controller to show the hint.
  if (gMgr().getGuestManager().isLimitGetAchievementAward()) {
    if (auto c = controller(); c && c->getAlertRootLayer()) {
      c->getAlertRootLayer()->showGuestLoginHint(Value(kLimitGetAchievementAward),
                                                 "领取<div1 fontcolor=#ff0000>成就奖励</div1>");
    }
    return;
  }
  gMgr().getAchievementManager().requestAchievementAward(ownUid(), a->getAchievementId());
}

}  // namespace mj
