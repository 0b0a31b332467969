/*
 * Runs the activity centre: a tab list and one content panel per activity, built on first visit
 * and kept in layers_ by id. reloadView fills the list and picks a tab; showActivityContentLayer
 * then hides the old panel and shows a kept one, builds a built-in one, or sends an id without a
 * panel class through waitingInfo to showInfo, which puts a template view into host_. Template
 * results may also come later over the bus, so showInfo and activityUpdateFailed compare them with
 * currentTab_. The other bus handlers keep tab dots and built panels up to date.
 */
#include "app/views/activity/ActivityAlertLayer.h"

#include <string>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/package/PackageManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/ActivityTemplates.h"
#include "app/views/game/rules/TabCellButton.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/public/DialogParts.h"

namespace mj {
namespace {

ActivityManager& activities() { return gMgr().getActivityManager(); }

// Built-in activities lie above this id; server activities (templates) below it.
constexpr std::int64_t kFirstBuiltInId = 1000001;
// Both ends belong to the range, so 1900001 and 1900100 are pictures and 1900101 is not. The range
// lies above kFirstBuiltInId, so pictures take the built-in road.
constexpr std::int64_t kFirstPictureId = 1900001;
constexpr std::int64_t kLastPictureId = 1900100;
constexpr const char* kRechargeCarnivalChecked = "kIsCheckRechargeCarnivalActiviy";
constexpr const char* kDidViewMoneyPool = "didViewMoneyPool";
constexpr double kBadgeRefreshDelay = 0.3;

// A message without a code reads as NO_ANSWER and so counts as a failure.
bool succeeded(const Value& msg) { return msg["code"].asInt(NetCode::NO_ANSWER) == NetCode::OK; }

// Ids may come as a number or as text: 15 and "15" both give 15, while "abc", an empty text or
// another type gives nothing.
std::optional<std::int64_t> idOf(const Value& v) {
  if (v.isNumber()) return v.asInt();
  if (v.isString() && !v.str().empty()) {
    const Value parsed = Value::parseJson(v.str()).value_or(Value());
    if (parsed.isNumber()) return parsed.asInt();
  }
  return std::nullopt;
}

bool isPicture(std::int64_t id) { return id >= kFirstPictureId && id <= kLastPictureId; }

// The panel class of a built-in id, or nothing for an id without one.
const char* panelClassOf(std::int64_t id) {
  // The answer also decides the road an id takes: null sends it to the templates. A new built-in
  // id therefore needs a case here before its case in makeBuiltInPanel can be reached.
  switch (id) {
    case kSpecialOfferGiftId: return "ActivitySpecialOfferGiftLayer";
    case kExchangeCodeId: return "ActivityExchangeCodeLayer";
    // The special package panel when the special goods are shown; the choice is made with the data.
    case kPackageId: return "ActivityPackageLayer";
    case kPackagePackage: return "ActivityPackage20Layer";
    case kRechargeCarnival: return "ActivityRechargeCarnivalLayer";
    case kMoneyPool: return "ActivityMoneyPoolLayer";
    case kDiamondChange: return "ActivityDiamondChangeLayer";
    case kPackage19Id: return "ActivityPackage19Layer";
    case kHongBaoTiXian: return "ActivityHongBaoTiXianLayer";
    case kCommentGuide: return "ActivityCommentGuideLayer";
    case kShouqiHongbao: return "ActivityShouQiHongBaoLayer";
    case kUserWelfare: return "ActivityUserWelfareLayer";
    case kQaId: return "ActivityQuestionsAnswerLayer";
    case kPackage34Id: return "ActivityPackage34Layer";
    case kSignId: return "ActivitySignLayer";
    case kPackage38Id: return "ActivityPackage38Layer";
    case kRebateId: return "ActivityRebateLayer";
    case kVoteActionId: return "ActivityVoteLayer";
    default: return isPicture(id) ? "ActivityPicActionLayer" : nullptr;
  }
}

void markToday(std::string_view key) {
  // Writes only when today's mark is not set yet, so repeated visits on one day store it once.
  if (!getTodayValue(key).truthy()) setTodayValue(key, Value(true));
}

std::shared_ptr<ActivityData> recordOf(const Value& table) {
  // Stricter than idOf: a table whose id is text gives no record, and the callers then skip it.
  if (!table.isMap() || !table["id"].isNumber()) return nullptr;
  return ActivityData::create(table);
}

}  // namespace

// ---- building and life cycle

void ActivityAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kActivity);
  addPlist(dialogs::kKitSheet);
  addPlist(kSheet);
  // Read here but used only after the enter transition; a missing or unreadable tabId leaves it
  // empty, and reloadView then falls back to the first activity.
  defaultTabId_ = idOf(params_["tabId"]);
  auto root = dialogs::openCentred(*this, kSize, false, false);
  root->setPositionY(root->getPositionY() - 10.0f);
  setBlock(*root, true);

  SubAlertFrameParams frame;
  frame.size = kSize;
  frame.titleUrl = kTitleImage;
  frame.showFrameBg = false;
  frame_ = SubAlertFrameNode::create(frame);
  // The frame reports its close button to this dialog, which answers in frameNodeDidClickedClose.
  frame_->setTarget(selfAs<ActivityAlertLayer>());
  // Stacking on the root: the frame at 0, the tab menu at 2, the panels and the template host at
  // 5.
  root->addChild(frame_, 0);
  liftCloseButton(*frame_, *root, 20);
  if (frame_->getCloseButton()) frame_->getCloseButton()->setName("activityClose");

  tabMenu_ = ActivityTabMenuNode::create(ActivityTabMenuNode::kCentreSize);
  tabMenu_->setPosition(kTabOrigin);
  tabMenu_->setTarget(selfAs<ActivityAlertLayer>());
  root->addChild(tabMenu_, 2);
}

void ActivityAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handlers are in place before the first reload, so an answer that follows it is not missed.
  // The list and panels wait for the end of the transition.
  registerEvents();
  selectedTabId_ = defaultTabId_;
  reloadView();
  // Goes by the tab asked for at opening, even when reloadView had to pick another one.
  if (defaultTabId_) showKeptAward(*defaultTabId_);
}

void ActivityAlertLayer::onExitTransitionStart() {
  // Handlers go before the closing transition runs, so a late answer cannot rebuild the list or
  // add a panel to a dialog on its way out.
  unregAllMsg(*this);
  stopAllActions();
  AlertLayerBase::onExitTransitionStart();
}

void ActivityAlertLayer::onExit() {
  // The flag makes the report go out once, even if the node leaves the scene more than once. The
  // duration is the device clock now less the creation time.
  if (!reported_) {
    reported_ = true;
    gRZSTMgr().stAlertDuration(Value(kStatName), Value(uiKit().deviceSeconds() - getCreateTime()));
  }
  AlertLayerBase::onExit();
}

std::shared_ptr<ControllerBase> ActivityAlertLayer::controller() const {
  // A target that is itself a controller comes before the current one. The result can be null, so
  // the callers check it before they reach for a layer.
  if (auto c = std::dynamic_pointer_cast<ControllerBase>(getTarget())) return c;
  return ControllerBase::current();
}

void ActivityAlertLayer::showKeptAward(std::int64_t id) {
  // A copy is taken because the next step clears the kept award. Clearing it before the alert
  // opens means the same award is not shown again on the next opening.
  Value award = activities().getNeedShowAwardAlertActicity(id);
  if (award.isAbsent()) return;
  activities().setNeedShowAwardAlertActicity(id, Value());
  if (auto c = controller(); c && c->getAlertRootLayer()) c->getAlertRootLayer()->showGainAwardAlert(award);
}

// ---- the list and the panels

void ActivityAlertLayer::setSelectedTabId(const Value& tabId) { selectedTabId_ = idOf(tabId); }

void ActivityAlertLayer::reloadView() {
  // The tab menu is built in init, and without it there is nothing to fill.
  if (!tabMenu_) return;
  std::vector<std::shared_ptr<ActivityData>> list = activities().getAllActivityData();
  std::shared_ptr<ActivityData> selected;
  for (const auto& record : list) {
    if (record && selectedTabId_ && record->getId() == *selectedTabId_) selected = record;
  }
  // The selection stays if it is still listed, else the first activity takes over: with 15
  // selected and a list of 12 and 20, the choice is 12. An empty list clears the selection.
  if (!selected && !list.empty()) selected = list.front();
  selectedTabId_ = selected ? std::optional<std::int64_t>(selected->getId()) : std::nullopt;
  // The list is moved into the menu, so the choice above has to be finished first. The selected id
  // is set before the cells are rebuilt.
  tabMenu_->setDataSource(std::move(list));
  tabMenu_->setSelectedTabId(selectedTabId_);
  tabMenu_->reloadListView();
  // This runs even when the tab has not changed; the kept panel is then hidden and shown again
  // rather than built anew. With an empty list the panel on screen is left as it is.
  if (selected) showActivityContentLayer(selected);
}

void ActivityAlertLayer::tabMenuDidSelectedTab(ActivityTabMenuNode&, const std::shared_ptr<ActivityData>& record) {
  if (!record) return;
  showActivityContentLayer(record);
  // Sent after the switch, so a listener finds the new tab already current.
  sendMsg("event_selected_activity_tab", Value());
}

void ActivityAlertLayer::hidePanel(const std::shared_ptr<eng::Node>& layer) {
  if (!layer) return;
  // A panel that implements ActivityPanelVisibility does its own hiding; other nodes just have
  // their visible flag cleared. showPanel makes the same choice, so the two stay a pair.
  if (auto* v = dynamic_cast<ActivityPanelVisibility*>(layer.get())) {
    v->hideLayer();
  } else {
    layer->setVisible(false);
  }
}

void ActivityAlertLayer::showPanel(const std::shared_ptr<eng::Node>& layer) {
  if (!layer) return;
  if (auto* v = dynamic_cast<ActivityPanelVisibility*>(layer.get())) {
    v->showLayer();
  } else {
    layer->setVisible(true);
  }
}

std::shared_ptr<NodeBase> ActivityAlertLayer::getContentLayerByName(const std::string& className, const Value& data) {
  auto root = getRootNode();
  if (!root) return nullptr;
  auto layer = createActivityPanel(className, activityPanelArgs(kContentSize, data));
  // The class name becomes the node's name. With its anchor at the lower left, the panel's corner
  // lies exactly on kContentOrigin.
  layer->setName(className);
  layer->setAnchorPoint({0.0f, 0.0f});
  layer->setPosition(kContentOrigin);
  root->addChild(layer, 5);
  return layer;
}

std::shared_ptr<eng::Node> ActivityAlertLayer::makeBuiltInPanel(std::int64_t id, bool& known) {
  const char* className = panelClassOf(id);
  // `known` separates two kinds of null: false means the id belongs to the templates, true with a
  // null result means a built-in activity that has nothing to show now.
  known = className != nullptr;
  if (!className) return nullptr;
  Value data;
  switch (id) {
    case kPackageId: {
      PackageManager& packages = gMgr().getPackageManager();
      auto current = packages.getCurrentPackageData();
      // `known` is already true here, so a missing package leaves the content empty and does not
      // start the template road.
      if (!current) return nullptr;
      // The special panel needs both the switch and a special record for the current package's id;
      // if either is missing, the ordinary panel below is built.
      if (packages.getIsShowOtherFc()) {
        if (auto special = packages.getSpecialPackageDataWithId(current->getId())) {
          return getContentLayerByName("ActivitySpecialPackageLayer", special->getProperties());
        }
      }
      return getContentLayerByName("ActivityPackageLayer", liveOpsServices().currentPackageData());
    }
    case kPackagePackage:
      data = liveOpsServices().packageAlertData(PackageIdConfig::kPackage20);
      // Package 20 must also be in its activity period, whereas package 19 below needs only its
      // data. Packages 34 and 38 are built even when their data is absent.
      if (data.isAbsent() || !data["isInActivity"].truthy()) return nullptr;
      break;
    case kPackage19Id:
      data = liveOpsServices().packageAlertData(PackageIdConfig::kPackage19);
      if (data.isAbsent()) return nullptr;
      break;
    case kPackage34Id: data = liveOpsServices().packageAlertData(PackageIdConfig::kPackage34); break;
    case kPackage38Id: data = liveOpsServices().packageAlertData(PackageIdConfig::kPackage38); break;
    default:
      // Other built-in panels are made with an empty value. A picture without stored info is still
      // built, also with an empty value.
      if (isPicture(id)) {
        if (const Value* picture = activities().getPicActionInfo(id)) data = *picture;
      }
      break;
  }
  return getContentLayerByName(className, data);
}

void ActivityAlertLayer::firstShowMarks(std::int64_t id, const ActivityData& record) {
  // Runs before the panel is built, on a visit that finds no kept panel. The dot goes after
  // kRedPointDelay so that it can still be seen, but the viewed mark is stored at once, so closing
  // the dialog early does not lose it.
  ActivityManager& a = activities();
  switch (id) {
    case kSpecialOfferGiftId:
      delayHideTabNodeRedPoint(id, kRedPointDelay);
      a.setViewedSpecialOfferGift(true);
      break;
    case kPackageId:
      // Without a current package no panel appears, so neither the dot nor today's mark is
      // touched.
      if (gMgr().getPackageManager().getCurrentPackageData()) {
        delayHideTabNodeRedPoint(id, kRedPointDelay);
        markToday(kIsDidShowPackageRedPoint);
      }
      break;
    case kPackagePackage:
      delayHideTabNodeRedPoint(id, kRedPointDelay);
      a.setViewedPackage20(true);
      break;
    case kRechargeCarnival:
      // This mark is kept for good, while the money pool's below is a mark for today and lets its
      // dot go again on another day.
      if (!getValue(kRechargeCarnivalChecked).truthy()) {
        delayHideTabNodeRedPoint(id, kRedPointDelay);
        setValue(kRechargeCarnivalChecked, Value(true));
      }
      break;
    case kMoneyPool:
      if (!getTodayValue(kDidViewMoneyPool).truthy()) {
        delayHideTabNodeRedPoint(id, kRedPointDelay);
        setTodayValue(kDidViewMoneyPool, Value(true));
      }
      break;
    case kPackage19Id:
      delayHideTabNodeRedPoint(id, kRedPointDelay);
      markToday(kIsDidShowDailyFirstRedPoint);
      break;
    case kCommentGuide:
      // With commentFlag at 1 the dot stays and the activity is not marked as viewed; a missing
      // flag reads as 0 and lets the dot go.
      if (a.getCommentGuideInfo()["commentFlag"].asInt(0) != 1) {
        delayHideTabNodeRedPoint(id, kRedPointDelay);
        a.setActivityViewed(id, true);
      }
      break;
    case kQaId:
      delayHideTabNodeRedPoint(id, kRedPointDelay);
      a.setActivityViewed(id, true);
      break;
    case kPackage34Id:
    case kPackage38Id:
      if (record.getHideLooked()) delayHideTabNodeRedPoint(id, kRedPointDelay);
      // The record passed in is const and may be the menu's, so the mark is set on the manager's
      // own record. It is set even when getHideLooked keeps the dot on.
      if (auto live = a.getActivityDataWithId(id)) live->setIsDidShowRedPoint(true);
      break;
    case kVoteActionId: {
      const Value& self = a.getSelfVoteRankInfo();
      // The dot stays only with a support status of 1 and a voteId other than 0; in the other
      // cases the visit clears it.
      if (a.getVoteMatchSupportStatus() != 1 || self.isAbsent() || self["voteId"].asInt(0) == 0) {
        delayHideTabNodeRedPoint(id, kRedPointDelay);
        a.setActivityViewed(id, true);
      }
      break;
    }
    default:
      if (isPicture(id)) {
        delayHideTabNodeRedPoint(id, kRedPointDelay);
        a.setActivityViewed(id, true);
      }
      break;
  }
}

void ActivityAlertLayer::reShowMarks(std::int64_t id, const ActivityData& record) {
  // The counterpart of firstShowMarks for a panel already built: the dot goes at once, without the
  // delay. Ids without a case here, such as the recharge carnival, money pool and vote, keep the
  // dot they have, since a second look does not settle it.
  ActivityManager& a = activities();
  switch (id) {
    case kSpecialOfferGiftId:
      hideTabNodeRedPoint(id);
      a.setViewedSpecialOfferGift(true);
      break;
    case kPackageId:
      hideTabNodeRedPoint(id);
      markToday(kIsDidShowPackageRedPoint);
      break;
    case kPackagePackage:
      hideTabNodeRedPoint(id);
      a.setViewedPackage20(true);
      break;
    case kPackage19Id:
      hideTabNodeRedPoint(id);
      markToday(kIsDidShowDailyFirstRedPoint);
      break;
    case kCommentGuide:
      // The viewed mark was stored on the first visit, so only the dot is handled here, under the
      // same commentFlag test.
      if (a.getCommentGuideInfo()["commentFlag"].asInt(0) != 1) hideTabNodeRedPoint(id);
      break;
    case kQaId: hideTabNodeRedPoint(id); break;
    case kPackage34Id:
    case kPackage38Id:
      if (record.getHideLooked()) hideTabNodeRedPoint(id);
      if (auto live = a.getActivityDataWithId(id)) live->setIsDidShowRedPoint(true);
      break;
    default:
      if (isPicture(id)) hideTabNodeRedPoint(id);
      break;
  }
}

void ActivityAlertLayer::showActivityContentLayer(const std::shared_ptr<ActivityData>& record) {
  if (!record) {
    print_app("activity centre: no record to show");
    return;
  }
  // The old panel is hidden before the current tab changes, so two panels do not stand over each
  // other.
  hidePanel(currentLayer_);
  currentTab_ = record;
  const std::int64_t id = record->getId();
  // The template host is hidden on each switch and comes back only on the template road, so a
  // loading or failure layer does not cover a built-in panel.
  if (host_) host_->setVisible(false);
  std::shared_ptr<eng::Node> layer;
  if (auto cached = layers_.find(id); cached != layers_.end()) {
    layer = cached->second;
    reShowMarks(id, *record);
    // A kept template view lives inside host_, so showing the view alone would leave it invisible;
    // the host must come back as well.
    if (id < kFirstBuiltInId && host_) host_->show();
    showPanel(layer);
  } else {
    bool known = false;
    if (panelClassOf(id)) firstShowMarks(id, *record);
    layer = makeBuiltInPanel(id, known);
    if (!known) {
      // An id without a panel class is a template: opening it counts as viewing it, whether or not
      // its files are ready.
      activities().setViewedActivityTpl(id, true);
      hideTabNodeBubble(id);
      waitingInfo(record);
      // Returns early because showInfo may already have set currentLayer_ to the new view, which
      // the last line of this method would overwrite with null.
      return;
    }
    // A null panel is not stored, so the next visit tries again and may succeed once the data has
    // come.
    if (layer) {
      if (auto node = std::dynamic_pointer_cast<NodeBase>(layer)) node->setTarget(selfAs<ActivityAlertLayer>());
      layers_[id] = layer;
      showPanel(layer);
    }
  }
  currentLayer_ = layer;
}

void ActivityAlertLayer::updatePayState() {
  // Does nothing until the special offer panel has been visited. The cast leaves out a panel that
  // cannot reload itself.
  auto found = layers_.find(kSpecialOfferGiftId);
  if (found == layers_.end()) return;
  if (auto* p = dynamic_cast<ActivityPanelReload*>(found->second.get())) p->reloadView();
}

void ActivityAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void ActivityAlertLayer::close() {
  auto target = getTarget();
  // A target that implements ActivityAlertDidClickedClose takes over the closing altogether; hide
  // is then not called here, so the target has to do it.
  if (auto* t = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    t->activityAlertDidClickedClose(*this);
    return;
  }
  hide(true);
}

// ---- tab marks

void ActivityAlertLayer::delayHideTabNodeRedPoint(std::int64_t id, double seconds) {
  // The timer holds the dialog weakly, so it neither keeps a closed dialog alive nor touches a
  // destroyed one.
  std::weak_ptr<ActivityAlertLayer> weak = weakSelfAs<ActivityAlertLayer>();
  performWithDelay(
      *this,
      [weak, id] {
        if (auto self = weak.lock()) self->hideTabNodeRedPoint(id);
      },
      seconds);
}

namespace {

// The home screen's activity button follows the centre's marks.
void refreshHomeBadgeLater(ActivityAlertLayer& dialog, const std::shared_ptr<ControllerBase>& c) {
  std::weak_ptr<ControllerBase> weak = c;
  performWithDelay(
      dialog,
      [weak] {
        auto controller = weak.lock();
        if (!controller || !controller->getSceneRootLayer()) return;
        // The cast succeeds only while the scene's menu is the home menu; under another scene
        // there is no badge to refresh and the timer ends quietly.
        if (auto* menu = dynamic_cast<HomeMenuNode*>(controller->getSceneRootLayer()->getMenuNode().get())) {
          menu->reloadActivityUnread();
        }
      },
      kBadgeRefreshDelay);
}

}  // namespace

void ActivityAlertLayer::hideTabNodeRedPoint(std::int64_t id) {
  if (!tabMenu_) return;
  tabMenu_->hideRedPoint(id);
  // The home badge is asked to catch up a little later, after the tab's own mark has changed.
  // setTabRedPoint leaves this out and touches the tab alone.
  refreshHomeBadgeLater(*this, controller());
}

void ActivityAlertLayer::hideTabNodeBubble(std::int64_t id) {
  if (!tabMenu_) return;
  tabMenu_->hideBubble(id);
  refreshHomeBadgeLater(*this, controller());
}

void ActivityAlertLayer::setTabRedPoint(std::int64_t id, std::int64_t number, bool on) {
  if (!tabMenu_) return;
  // Changes the records the menu itself holds and then redraws the mark, so a later redraw of the
  // cell shows the same number. An id that is not listed is ignored.
  for (const auto& record : tabMenu_->getDataSource()) {
    if (!record || record->getId() != id) continue;
    record->setRedPointNum(number);
    record->setHasRedPoint(on);
    tabMenu_->updateRedPointNum(record);
  }
}

void ActivityAlertLayer::updateDiamondGoldTabInfo(std::int64_t diamonds) {
  if (!tabMenu_) return;
  const Value& info = activities().getDiamondGoldInfo();
  for (const auto& record : tabMenu_->getDataSource()) {
    if (!record || record->getId() != kDiamondChange) continue;
    // The dot needs both diamonds and exchanges left: 50 diamonds with a count of 2 show a 1,
    // while 0 diamonds or a count of 0 switch the dot off.
    if (diamonds > 0 && info.isMap() && info["count"].asInt(0) > 0) {
      record->setRedPointNum(1);
      record->setHasRedPoint(true);
    } else {
      record->setHasRedPoint(false);
    }
    tabMenu_->updateRedPointNum(record);
  }
}

// ---- the template path

std::shared_ptr<SpecialActivityRootLayer> ActivityAlertLayer::newSpecialActivityRootLayer() {
  auto host = SpecialActivityRootLayer::create();
  host->setName("SpecialActivityRootLayer");
  host->setPosition(kHostOrigin);
  host->setTarget(selfAs<ActivityAlertLayer>());
  // Without a root node the host is still returned, but it is not attached to the dialog.
  if (auto root = getRootNode()) root->addChild(host, 5);
  return host;
}

void ActivityAlertLayer::waitingInfo(const std::shared_ptr<ActivityData>& record) {
  if (!record) return;
  // One host serves all templates; it is made at the first need and then reused.
  if (!host_) host_ = newSpecialActivityRootLayer();
  host_->show();
  const std::int64_t tplId = record->getTplId();
  ActivityManager& a = activities();
  if (a.getUpdateingActivityTplById(tplId)) {
    // The failure is looked up inside the updating branch, so a template whose update failed still
    // counts as updating until it is reset. Failure shows the reload layer; otherwise the loading
    // layer stays until a bus message ends the wait.
    if (a.getUpdateFialedTplId(tplId)) {
      activityUpdateFailed(Value::map({{"tplId", tplId}, {"aid", record->getId()}}));
    } else {
      host_->showLoadingLayer();
    }
    return;
  }
  showInfo(tplId, record);
}

void ActivityAlertLayer::showInfo(std::int64_t tplId, const std::shared_ptr<ActivityData>& record) {
  // Comes before the early returns, so the loading layer goes away even when no view is built.
  if (host_) host_->hideLoadingLayer();
  if (!getRootNode() || !record) return;
  const std::int64_t id = record->getId();
  if (auto cached = layers_.find(id); cached != layers_.end()) {
    // A view already built is kept, so repeated finish messages do not reset it. Only while the
    // failure layer is up is the old view thrown away and built again.
    if (!host_ || !host_->isShowedFialLayer()) return;
    cached->second->removeFromParent();
    // The entry must be compared before it is erased. Letting go of currentLayer_ too keeps the
    // next switch from hiding a removed view.
    if (currentLayer_ == cached->second) currentLayer_.reset();
    layers_.erase(cached);
  }
  // A record that still needs its introduction opens the introduction module in place of the
  // template itself; both are kept under the same activity id.
  const bool intro = record->getIsNeedPlay();
  auto module = openActivityTemplateModule(tplId, intro ? kActivityIntroductionModule : kActivityTemplateModule);
  if (!module) {
    // A module that cannot be opened, or one that gives no view, ends like a failed download: the
    // player gets the failure layer with its reload button.
    activityUpdateFailed(Value::map({{"tplId", tplId}, {"aid", id}}));
    return;
  }
  const Value args = Value::map({{"dir", ActivityManager::templateName(tplId)},
                                 {"size", Value::map({{"width", SpecialActivityRootLayer::kDefaultSize.width},
                                                      {"height", SpecialActivityRootLayer::kDefaultSize.height}})}});
  auto view = (*module)(args, record);
  if (!view) {
    activityUpdateFailed(Value::map({{"tplId", tplId}, {"aid", id}}));
    return;
  }
  view->setTarget(selfAs<ActivityAlertLayer>());
  view->setAnchorPoint({0.5f, 0.5f});
  const eng::Size area = SpecialActivityRootLayer::kDefaultSize;
  // An introduction stands in the middle of the host; a template view is centred on its origin.
  view->setPosition(intro ? eng::Vec2{area.width / 2.0f, area.height / 2.0f} : eng::Vec2{0.0f, 0.0f});
  if (!intro) view->setAnchorPoint({0.0f, 0.0f});
  view->setTag(static_cast<int>(id));
  layers_[id] = view;
  if (!host_) host_ = newSpecialActivityRootLayer();
  // The player may have changed tabs while the template loaded. The view is then put into the host
  // hidden and stays in layers_, where the next visit to its tab finds it.
  if (currentTab_ && currentTab_->getId() == id) {
    currentLayer_ = view;
    host_->addNode(view);
  } else {
    view->setVisible(false);
    host_->getClippingNode()->addChild(view);
  }
}

void ActivityAlertLayer::activityUpdateFailed(const Value& failure) {
  if (!getRootNode() || !currentTab_) return;
  const auto aid = idOf(failure["aid"]);
  // A failure is dropped if its activity already has a view or is not the current tab. One without
  // an activity id is shown on the current tab.
  if (aid && layers_.contains(*aid)) return;
  if (aid && *aid != currentTab_->getId()) return;
  if (!host_) host_ = newSpecialActivityRootLayer();
  Value record = Value::map({{"tplId", failure["tplId"]}, {"aid", failure["aid"]}});
  // The versions are copied only when present, because the reload button hands this record back
  // and needs them to restart the update.
  if (!failure["ver"].isAbsent()) record.set("ver", failure["ver"]);
  if (!failure["oldVer"].isAbsent()) record.set("oldVer", failure["oldVer"]);
  host_->showFailLayer(record);
}

void ActivityAlertLayer::activityUpdateFialLayerOnClickedReload(SpecialActivityRootLayer& host, const Value& failure) {
  const auto tplId = idOf(failure["tplId"]);
  const auto aid = idOf(failure["aid"]);
  if (!tplId) return;
  if (aid) {
    // Removes a kept node only if it is named as the failure view of this template, for example
    // "15_updateFail" for template 15; a proper view stays.
    if (auto cached = layers_.find(*aid);
        cached != layers_.end() && cached->second->getName() == std::to_string(*tplId) + "_updateFail") {
      cached->second->removeFromParent();
      layers_.erase(cached);
      currentLayer_.reset();
    }
  }
  ActivityManager& a = activities();
  // A failed update is started afresh behind the loading layer, and its result comes over the bus.
  // A missing activity id goes along as 0, while a missing old version stays empty.
  if (a.getUpdateFialedTplId(*tplId)) {
    host.showLoadingLayer();
    const auto oldVer = idOf(failure["oldVer"]);
    a.resetUpdateActivityTpl(*tplId, aid.value_or(0), failure["ver"].asInt(0), oldVer);
    return;
  }
  // The files are not marked as failed, so it was the opening that went wrong and the view can be
  // tried again at once.
  if (aid) {
    if (auto record = a.getActivityDataWithId(*aid)) showInfo(*tplId, record);
  }
}

// ---- the bus

void ActivityAlertLayer::registerEvents() {
  // onExitTransitionStart takes these off again in one call, so a new entry here needs no matching
  // removal.
  dialogs::listen(*this, "responseActivityList", &ActivityAlertLayer::handleActivityList);
  dialogs::listen(*this, "responseRedSignAward", &ActivityAlertLayer::handleRedSignAward);
  dialogs::listen(*this, "responseCommitAnswers", &ActivityAlertLayer::handleCommitAnswers);
  dialogs::listen(*this, "onActivityUpdateFinished", &ActivityAlertLayer::handleTplFinished);
  dialogs::listen(*this, "ActivityTplUpdateFialed", &ActivityAlertLayer::handleTplFailed);
  dialogs::listen(*this, "kDidOnActivityAddCount", &ActivityAlertLayer::handleAddCount);
  dialogs::listen(*this, "kDidOnDeductActivityCount", &ActivityAlertLayer::handleDeductCount);
  dialogs::listen(*this, "kDidOnBuyActivityCount", &ActivityAlertLayer::handleBuyCount);
  dialogs::listen(*this, EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO, &ActivityAlertLayer::handleCarnivalInfo);
  dialogs::listen(*this, EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD, &ActivityAlertLayer::handleCarnivalCount);
  dialogs::listen(*this, EVENT_ON_RECHARGE_CARNIVAL_STATUS, &ActivityAlertLayer::handleCarnivalCount);
  dialogs::listen(*this, EVENT_RESPONSE_DIAMOND_TO_GOLD, &ActivityAlertLayer::handleDiamondToGold);
  dialogs::listen(*this, "onPublishUserItems", &ActivityAlertLayer::handleUserItems);
  dialogs::listen(*this, "responseGetHongBaoInfo", &ActivityAlertLayer::handleHongBaoInfo);
  dialogs::listen(*this, "responseGetActivityAward", &ActivityAlertLayer::handleActivityAward);
  for (const char* reload : {"responsePicActionsInfo", "responseQAInfo", "responseUserWelfareInfo",
                             "responseCommentGuideInfo", "responseVoteMatchGetInfo"}) {
    dialogs::listen(*this, reload, &ActivityAlertLayer::handleReloadOnSuccess);
  }
  dialogs::listen(*this, "responseGetUserWelfare", &ActivityAlertLayer::handleUserWelfareAward);
  dialogs::listen(*this, "responseGetCommentAward", &ActivityAlertLayer::handleCommentAward);
  dialogs::listen(*this, "package34GetInfoSuccessful", &ActivityAlertLayer::handlePackage34);
  dialogs::listen(*this, "package34UpdateInfoSuccessful", &ActivityAlertLayer::handlePackage34);
  dialogs::listen(*this, "responseActivityRebateGetInfo", &ActivityAlertLayer::handleRebate);
  dialogs::listen(*this, "responseActivityRebateUpdate", &ActivityAlertLayer::handleRebate);
  dialogs::listen(*this, "responseVoteMatchSupportItem", &ActivityAlertLayer::handleVoteSupport);
}

void ActivityAlertLayer::handleActivityList(const Value& msg) {
  const Value& list = msg["data"];
  if (!list.isList() || !tabMenu_) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto id = idOf(list[i]["id"]);
    // Reloads only when an activity has no cell yet; a list of known ids leaves the tabs and the
    // open panel untouched. One new id is enough, hence the return.
    if (id && !tabMenu_->cellOf(*id)) {
      reloadView();
      return;
    }
  }
}

void ActivityAlertLayer::handleRedSignAward(const Value&) { hideTabNodeRedPoint(kShouqiHongbao); }

void ActivityAlertLayer::handleCommitAnswers(const Value& msg) {
  const int code = static_cast<int>(msg["code"].asInt(NetCode::NO_ANSWER));
  // An answer sheet that was already submitted is settled as well, so its dot goes just as after a
  // success.
  if (code == NetCode::OK || code == NetCode::USR::QUESTION_ALREAY_SUBMIT) hideTabNodeRedPoint(kQaId);
}

void ActivityAlertLayer::handleTplFinished(const Value& msg) {
  const auto tplId = idOf(msg["tplId"]);
  const auto aid = idOf(msg["aid"]);
  if (!tplId) return;
  // With a view in place the message matters only if the failure layer covers it; showInfo then
  // builds the view anew.
  if (aid && layers_.contains(*aid)) {
    if (host_ && host_->isShowedFialLayer()) {
      if (auto record = activities().getActivityDataWithId(*aid)) showInfo(*tplId, record);
    }
    return;
  }
  // Without a view, only the tab on screen is built now. Other activities of this template are
  // built when their tab is opened.
  if (currentTab_ && currentTab_->getTplId() == *tplId) showInfo(*tplId, currentTab_);
}

void ActivityAlertLayer::handleTplFailed(const Value& msg) { activityUpdateFailed(msg["data"]); }

void ActivityAlertLayer::forwardCount(std::int64_t id, const std::shared_ptr<ActivityData>& record) {
  auto cached = layers_.find(id);
  if (cached == layers_.end() || !record) return;
  // A panel may take the record, the bare count, both or neither. One that is not built yet is
  // skipped.
  if (auto* p = dynamic_cast<ActivityPanelSetData*>(cached->second.get())) p->setData(record);
  if (auto* p = dynamic_cast<ActivityPanelSetCount*>(cached->second.get())) p->setActivityCount(record->getCount());
}

void ActivityAlertLayer::handleAddCount(const Value& msg) {
  const Value& changed = msg["data"];
  if (!changed.isMap() || !tabMenu_) return;
  // The map's keys are not used; the activity id is read from inside each table, and a table
  // without a numeric id is passed over.
  for (const auto& [key, table] : changed.entries()) {
    auto record = recordOf(table);
    if (!record) continue;
    tabMenu_->updateRedPointNum(record);
    forwardCount(record->getId(), record);
  }
}

void ActivityAlertLayer::handleDeductCount(const Value& msg) {
  auto record = recordOf(msg["data"]);
  if (!record || !tabMenu_) return;
  forwardCount(record->getId(), record);
  // The record from the message is not the one the menu holds, so the new count is copied over
  // before the dot is redrawn.
  for (const auto& tab : tabMenu_->getDataSource()) {
    if (tab && tab->getId() == record->getId()) tab->setCount(record->getCount());
  }
  setTabRedPoint(record->getId(), record->getCount(), record->getHasRedPoint());
}

void ActivityAlertLayer::handleBuyCount(const Value& msg) {
  auto record = recordOf(msg["data"]);
  if (!record) return;
  forwardCount(record->getId(), record);
  setTabRedPoint(record->getId(), record->getCount(), record->getHasRedPoint());
}

void ActivityAlertLayer::handleCarnivalInfo(const Value& msg) {
  if (succeeded(msg)) reloadView();
}

void ActivityAlertLayer::handleCarnivalCount(const Value&) {
  const Value& info = activities().getRechargeCarnivalInfo();
  if (!info.isMap()) return;
  // The number is the backup count plus the entries whose status is 1: a backupCount of 2 with
  // statuses 1, 0, 1 gives 4. A status that is not a list adds nothing.
  std::int64_t number = info["backupCount"].asInt(0);
  const Value& status = info["status"];
  for (std::size_t i = 0; status.isList() && i < status.size(); ++i) {
    if (status[i].asInt(0) == 1) ++number;
  }
  setTabRedPoint(kRechargeCarnival, number, number > 0);
}

void ActivityAlertLayer::handleDiamondToGold(const Value& msg) {
  if (!succeeded(msg) || msg["data"].isAbsent()) return;
  if (auto cached = layers_.find(kDiamondChange); cached != layers_.end()) {
    if (auto* p = dynamic_cast<ActivityPanelReloadInfo*>(cached->second.get())) p->reloadInfo(0);
  }
  // Passing 0 switches the dot off whatever exchanges are left; it can return when handleUserItems
  // reports new diamonds.
  updateDiamondGoldTabInfo(0);
}

void ActivityAlertLayer::handleUserItems(const Value& msg) {
  if (!msg["didAddDiamond"].truthy()) return;
  updateDiamondGoldTabInfo(liveOpsServices().diamond().asInt(0));
}

void ActivityAlertLayer::handleHongBaoInfo(const Value& msg) {
  if (!succeeded(msg) || !msg["data"].isMap()) return;
  // The amount is compared in fen, and reaching the minimum exactly is enough. The tab shows 1 or
  // nothing, not the amount.
  const std::int64_t number = msg["data"]["red"].asInt(0) >= ActivityManager::kCashOutMinimumFen ? 1 : 0;
  setTabRedPoint(kHongBaoTiXian, number, number == 1);
}

void ActivityAlertLayer::handleActivityAward(const Value& msg) {
  if (!succeeded(msg)) {
    if (auto c = controller(); c && c->getToastRootLayer())
      c->getToastRootLayer()->addToast(std::string(kAwardFailedToast), 3.0);
    return;
  }
  const Value& award = msg["data"];
  const auto aid = idOf(award["aid"]);
  if (!aid) return;
  // A kept award for this activity marks that an alert is due. It is cleared first, so
  // showKeptAward will not repeat it, and the alert shows the award from this message.
  if (!activities().getNeedShowAwardAlertActicity(*aid).isAbsent()) {
    activities().setNeedShowAwardAlertActicity(*aid, Value());
    if (auto c = controller(); c && c->getAlertRootLayer()) c->getAlertRootLayer()->showGainAwardAlert(award);
  }
  // The count and dot are refreshed whether or not an alert was shown, from the manager's record
  // and not from the message.
  if (auto record = activities().getActivityDataWithId(*aid)) {
    forwardCount(*aid, record);
    setTabRedPoint(*aid, record->getCount(), record->getHasRedPoint());
  }
}

void ActivityAlertLayer::handleReloadOnSuccess(const Value& msg) {
  if (succeeded(msg)) reloadView();
}

void ActivityAlertLayer::handleUserWelfareAward(const Value& msg) {
  if (succeeded(msg)) hideTabNodeRedPoint(kUserWelfare);
}

void ActivityAlertLayer::handleCommentAward(const Value& msg) {
  // Goes through close and not hide, so a target that handles the closing itself is still told.
  if (succeeded(msg)) close();
}

void ActivityAlertLayer::handlePackage34(const Value&) {
  if (!tabMenu_) return;
  bool listed = false;
  for (const auto& record : tabMenu_->getDataSource()) listed = listed || (record && record->getId() == kPackage34Id);
  // The tab may be missing until the package's info has arrived; the reload then adds it, with the
  // dot its record carries.
  if (!listed) {
    reloadView();
    return;
  }
  PackageManager& packages = gMgr().getPackageManager();
  // Once the day is over the dot goes. Before that it stays on, even when the number of award
  // times is 0.
  if (packages.package34IsDayEnd()) {
    setTabRedPoint(kPackage34Id, 0, false);
  } else {
    setTabRedPoint(kPackage34Id, packages.package34GetAwardTimes(), true);
  }
}

void ActivityAlertLayer::handleRebate(const Value& msg) {
  if (!succeeded(msg)) return;
  const std::int64_t left = activities().getActivityRebateRemainDrawTimes();
  // At 0 the dot is hidden and the home badge refreshed as well; above 0 the tab shows the draws
  // left. A negative count changes nothing.
  if (left == 0) {
    hideTabNodeRedPoint(kRebateId);
  } else if (left > 0) {
    setTabRedPoint(kRebateId, left, true);
  }
}

void ActivityAlertLayer::handleVoteSupport(const Value& msg) {
  if (succeeded(msg)) hideTabNodeRedPoint(kVoteActionId);
}

}  // namespace mj
