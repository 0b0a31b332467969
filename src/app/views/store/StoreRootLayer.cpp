/*
 * Puts the shop screen together and keeps it in step with tabs, purchases, adverts and VIP
 * changes. init builds the tab column, the goods grid, the sub-tab strip and the VIP band; after
 * that, main-tab taps and answers that change the goods come back to reloadView, which picks the
 * goods and refills the grid. The chosen main tab is kept in the layer and in a static mark that
 * outlives it. Bus handlers listen from the end of the enter transition to the start of the exit.
 * videoAdStatus_ and isGetFreePackageAwarding_ hold back repeated taps while an award is due.
 */
#include "app/views/store/StoreRootLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/account/AccountNames.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "app/models/store/StoreManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/vip/VipManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/views/public/DialogParts.h"
#include "app/views/store/StoreVipInfoNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Size kTabMenuSize{260, 420};
constexpr float kTabMenuTop = 155.0f;
constexpr float kWideShift = 57.5f;
constexpr eng::Color3B kContactColour{255, 222, 0};

// A missing or non-numeric value gives nothing rather than 0, so callers can tell "not asked for"
// from an id.
std::optional<std::int64_t> optionalInt(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

std::optional<std::int64_t> playerUid() { return optionalInt(getValue(kUid)); }

bool isWideScreen() {
  const eng::Size screen = screenSize();
  // 2340 by 1080 is 2.17 and counts as wide; 1920 by 1080 is 1.78 and does not. The height check
  // avoids a division by zero.
  return screen.height > 0.0f && screen.width / screen.height > 2.0f;
}

}  // namespace

void StoreBackgroundLayer::init() {
  SceneBackgroundLayer::init();
  const auto& picture = getPicture();
  const eng::Size size = picture->getContentSize();
  // A picture without a size would make the scales below divide by zero, so it is left as it is.
  if (size.width <= 0.0f || size.height <= 0.0f) return;
  const eng::Size screen = screenSize();
  // The axes are scaled separately: the picture fills the screen with nothing cut off, though its
  // proportions may change.
  picture->setScaleX(screen.width / size.width);
  picture->setScaleY(screen.height / size.height);
}

std::int64_t& StoreRootLayer::markTabId() {
  // One mark serves all layers of this class, so a shop built anew after a scene is popped can
  // open the tab last shown.
  static std::int64_t mark = StoreTabId::kGold;
  return mark;
}

StoreRootLayer::StoreRootLayer(const RootLayerParams& params) : SceneRootLayer(params), args_(params.args) {}

void StoreRootLayer::setSelectedTabId(std::int64_t id) {
  selectedTabId_ = id;
  markTabId() = id;
}

void StoreRootLayer::init() {
  SceneRootLayer::init();
  // The asked sub-tab waits here until reloadView uses it, at the end of init.
  actionSubTabId_ = optionalInt(args_["subTabId"]);
  std::int64_t tab = StoreTabId::kGold;
  // A return by popping goes to the marked tab and ignores any tabId in the arguments; otherwise
  // the asked tab wins, and gold is the fallback.
  if (args_["isPopScene"].asBool()) {
    tab = markTabId();
  } else if (auto asked = optionalInt(args_["tabId"])) {
    tab = *asked;
  }
  addPlist(kAtlas);

  const eng::Size screen = screenSize();
  const float shift = isWideScreen() ? kWideShift : 0.0f;

  auto background = StoreBackgroundLayer::create();
  setBackgroundLayer(background);
  addChild(background, -1);

  menu_ = StoreMenuNode::create();
  // The menu reports to the controller, while the tab column, grid, strip and VIP band report to
  // this layer.
  menu_->setTarget(getController());
  setMenuNode(menu_);
  addChild(menu_, 5);

  ProfileParams profile;
  profile.hideHeadNode = true;
  addProfileBar(profile, 0.0f, 4);

  auto title = newSprite(kTitle);
  title->setAnchorPoint({0.0f, 1.0f});
  title->setPosition(90.0f + shift, screen.height - 8.0f);
  addChild(title, 3);

  tabMenuNode_ = StoreTabMenuNode::create(kTabMenuSize);
  tabMenuNode_->setTarget(selfAs<StoreRootLayer>());
  // The column's foot is set so that its top lies 155 below the screen's top: on a screen 1080
  // high, 1080 - 155 - 420 = 505.
  tabMenuNode_->setPosition(shift, screen.height - kTabMenuTop - kTabMenuSize.height);
  addChild(tabMenuNode_, 2);
  // The column builds its cells at once, so the tab to open is marked before they are built.
  tabMenuNode_->setSelectedTabId(tab);
  tabMenuNode_->reloadListView();

  // The grid begins 11 inside the column's box, at 249, and takes the rest of the width: 1671 on a
  // screen 1920 wide.
  const float gridLeft = kTabMenuSize.width - 11.0f;
  const float gridWidth = screen.width - gridLeft;
  // The grid's window stands on the VIP band, so the band covers no row of goods.
  const float bandTop = StoreVipInfoNode::kSize.height;
  listView_ = GoodsListView::create({gridWidth, screen.height - kGridTop - bandTop}, kBottomSpacer);
  listView_->setTarget(selfAs<StoreRootLayer>());
  listView_->setPosition(gridLeft, bandTop);
  addChild(listView_, 1);

  subTabMenuNode_ = StoreSubTabMenuNode::create(gridWidth);
  subTabMenuNode_->setTarget(selfAs<StoreRootLayer>());
  subTabMenuNode_->setPosition(gridLeft, screen.height - kGridTopUnderStrip);
  // The strip stays hidden until reloadView finds a tab with more than one sub-tab.
  subTabMenuNode_->setVisible(false);
  subTabMenuNode_->setSelectedTabId(1);
  addChild(subTabMenuNode_, 2);

  vipInfoNode_ = StoreVipInfoNode::create();
  vipInfoNode_->setTarget(selfAs<StoreRootLayer>());
  vipInfoNode_->setPosition(gridLeft + gridWidth / 2.0f - StoreVipInfoNode::kSize.width / 2.0f, 0.0f);
  addChild(vipInfoNode_, 3);

  contactButton_ = newContactButton();
  if (contactButton_) {
    contactButton_->setAnchorPoint({0.5f, 0.0f});
    contactButton_->setPosition(kTabMenuSize.width / 2.0f + shift, 20.0f);
    addChild(contactButton_, 3);
  }

  updateVipInfo();
  // reloadView(nullptr) reads the tab from selectedTabId_, so the tab must be set first; the nodes
  // it refills all exist by now.
  setSelectedTabId(tab);
  reloadView(nullptr);
}

std::shared_ptr<RZButton> StoreRootLayer::newContactButton() {
  const std::string phone = sceneServices().onlineText(kConfigServiceCall);
  auto label = dialogs::label("客服热线\n" + phone, 20, kContactColour);
  const eng::Size labelSize = label->getContentSize();
  auto face = eng::Node::create();
  face->setContentSize({labelSize.width, 40.0f});
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(labelSize.width / 2.0f, 20.0f);
  face->addChild(label);
  // The underline allows 10 for each character of the number, up to the label's width: 11 digits
  // give 110. An empty number gives 0 and no line is drawn.
  const float lineWidth = std::min(10.0f * static_cast<float>(phone.size()), labelSize.width);
  if (lineWidth > 0.0f) {
    auto line = newColorLayer({kContactColour.r, kContactColour.g, kContactColour.b, 255});
    line->setContentSize({lineWidth, 1.0f});
    line->setPosition(labelSize.width / 2.0f - lineWidth / 2.0f, 20.0f - labelSize.height / 2.0f);
    face->addChild(line);
  }
  auto button = ButtonHelper::createScaleButton(face, 1.06f, eng::Size{labelSize.width, 40.0f});
  button->setName("storeContact");
  // The layer holds this button, so the listener keeps only a weak pointer to the layer; a strong
  // one would be a cycle.
  std::weak_ptr<StoreRootLayer> weak = weakSelfAs<StoreRootLayer>();
  button->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    if (auto alerts = self->getAlertRootLayer()) alerts->showCallService();
  });
  return button;
}

// top is the distance from the screen's top to the grid. The width stays, the foot stays on the
// VIP band, and only the height gives way. The rows are not rebuilt here; reloadView does that
// afterwards.
void StoreRootLayer::placeGrid(float top) {
  const eng::Size screen = screenSize();
  const float bandTop = StoreVipInfoNode::kSize.height;
  listView_->resetSize({listView_->getContentSize().width, screen.height - top - bandTop}, kBottomSpacer);
  listView_->setPositionY(bandTop);
}

void StoreRootLayer::reloadView(const std::shared_ptr<StoreTabData>& given) {
  std::shared_ptr<StoreTabData> tab = given;
  std::int64_t tabId = 0;
  if (tab) {
    tabId = tab->getTId();
  } else {
    // 0 stands for no tab chosen yet and falls back to gold.
    tabId = selectedTabId_ ? selectedTabId_ : StoreTabId::kGold;
    tab = tabMenuNode_->getTabDataById(tabId);
  }
  // A tab the menu does not hold (dropped for this build) leaves the grid as it was.
  if (!tab) return;
  // For a tab handed in by a tap, this is where the choice is recorded and marked; the column's
  // highlight follows it.
  setSelectedTabId(tabId);
  tabMenuNode_->setSelectedTabId(tabId);

  StoreManager& store = gMgr().getStoreManager();
  GoodsList goods;
  if (tab->getHasSubTab()) {
    const StoreTabList subTabs = store.getSubTabDataArrByTabId(tabId);
    if (!subTabs.empty()) {
      // The sub-tab is chosen in this order: one asked for from outside, then the one last shown,
      // then the first of the list.
      std::int64_t shown = subTabs.front()->getTId();
      if (actionSubTabId_) {
        shown = *actionSubTabId_;
        // The request counts once. Later reloads find the same sub-tab through selectedSubTabId_,
        // set just below.
        actionSubTabId_.reset();
      } else if (selectedSubTabId_) {
        shown = *selectedSubTabId_;
      }
      setSelectedSubTabId(shown);
      subTabMenuNode_->setSelectedTabId(shown);
      subTabMenuNode_->reloadListView(subTabs);
      goods = store.getGoodsDataArrWithSubTid(shown);
      // A single sub-tab offers no choice, so the strip stays hidden and the grid takes its room.
      const bool strip = subTabs.size() > 1;
      subTabMenuNode_->setVisible(strip);
      placeGrid(strip ? kGridTopUnderStrip : kGridTop);
    }
  } else {
    subTabMenuNode_->setVisible(false);
    goods = store.getGoodsDataArrWithTid(tabId);
    placeGrid(kGridTop);
  }

  if (tabId == StoreTabId::kGold) {
    // A copy: the manager's cached list never holds an offer.
    if (auto video = store.getVideoGoodsData()) {
      goods.insert(goods.begin(), video);
      // The grid is reloaded often, so this flag keeps the "shown" statistic to one report per
      // layer.
      if (!videoBtnShow_) {
        videoBtnShow_ = true;
        gRZSTMgr().stLEAdVideoBtnShowed(video->getAdInfo());
      }
    } else if (auto package = store.getFreePackageGoodsData()) {
      goods.insert(goods.begin(), package);
    }
  }
  // placeGrid has already run, so the reload works with the new window. The list goes back to its
  // top, since the goods may be others.
  listView_->setDataSource(std::move(goods));
  listView_->reloadListView(false);
}

void StoreRootLayer::changeStoreTab(std::int64_t tabId, std::optional<std::int64_t> subTabId) {
  setSelectedTabId(tabId);
  // Both ids are set before the reload, because reloadView(nullptr) takes the tab and the asked
  // sub-tab from these fields.
  setActionSubTabId(subTabId);
  reloadView(nullptr);
  tabMenuNode_->reloadListView();
  // reloadView uses up the request only on a tab with sub-tabs. Clearing it here keeps an unused
  // one from steering a tab opened later.
  setActionSubTabId(std::nullopt);
}

void StoreRootLayer::updateVipInfo() {
  if (!vipInfoNode_) return;
  VipManager& vip = gMgr().getVipManager();
  // The band gets the current level and the next one.
  vipInfoNode_->reloadView(vip.getCurrentVipData(), vip.getVipDataByLevel(vip.getCurrentVipLevel() + 1));
}

void StoreRootLayer::tabMenuDidSelectedTab(StoreTabMenuNode&, const std::shared_ptr<StoreTabData>& tab) {
  // A sub-tab chosen under the old tab must not be looked up under the new one, so both fields are
  // cleared before the reload.
  selectedSubTabId_.reset();
  actionSubTabId_.reset();
  reloadView(tab);
}

void StoreRootLayer::tabMenuDidSelectedSubTab(StoreSubTabMenuNode&, const std::shared_ptr<StoreTabData>& subTab) {
  if (!subTab) return;
  // The goods are swapped directly, as tab, strip and grid place stay the same. The id is
  // remembered so that a later reloadView, after a purchase for example, comes back to this
  // sub-tab.
  listView_->setDataSource(gMgr().getStoreManager().getGoodsDataArrWithSubTid(subTab->getTId()));
  listView_->reloadListView(false);
  selectedSubTabId_ = subTab->getTId();
}

void StoreRootLayer::toast(std::string_view text) {
  if (auto toasts = getToastRootLayer()) toasts->addToast(std::string(text));
}

void StoreRootLayer::goodsListCellDidClicked(GoodsListView&, GoodsCell& cell, const BagItemPtr& coupon) {
  const GoodsDataPtr goods = cell.getData();
  if (!goods) return;
  auto controller = getController();
  if (!controller) return;
  if (goods->getId() == -1) {
    // Status 1 means a video was played to its end and its award is still due, so no second one is
    // started; the tap is counted all the same.
    if (videoAdStatus_.value_or(0) != 1) controller->showAdvertisement(StoreManager::kVideoAdPosition);
    gRZSTMgr().stLEAdVideoBtnClicked(goods->getAdInfo(), Value("观看视频"));
    return;
  }
  if (goods->getId() == -2) {
    if (isGetFreePackageAwarding_) {
      toast(kClaimWaitingToast);
      return;
    }
    // The mark is set before the request, so further taps are answered with a toast until
    // handleResponseGetFreePackageAward clears it.
    isGetFreePackageAwarding_ = true;
    // A claim that cannot be sent gets no answer: the mark is dropped so a later tap can try again.
    if (!gMgr().getStoreManager().requestGetFreePackageAward(playerUid()).sent) isGetFreePackageAwarding_ = false;
    return;
  }
  PayManager& pay = gMgr().getPayManager();
  // Goods with a price in rmb go through the confirm alert or straight to the controller, and the
  // chosen coupon is passed on the direct way. Goods without one open the goods alert instead.
  if (goods->getRmb() > 0) {
    if (pay.isNeedStoreConfirm()) {
      if (auto alerts = getAlertRootLayer())
        alerts->showQuickRechargeAlertWithConfigId(AlertId::kPayAlert, goods, "商城确认");
    } else {
      controller->buyGoods(goods, true, "商城", coupon);
    }
  } else {
    if (auto alerts = getAlertRootLayer()) alerts->showGoodsBuyAlert(goods, "商城");
  }
  // The click is counted whichever way was taken; an unknown balance or pay type is sent as an
  // empty Value.
  const auto diamonds = gMgr().getUserManager().getDiamond();
  const auto payType = pay.getGoodsRecommendPayType(*goods);
  gRZSTMgr().stLEStoreBuyClicked(diamonds ? Value(*diamonds) : Value(), Value(goods->getId()),
                                 payType ? Value(*payType) : Value(),
                                 Value(gMgr().getGoodsManager().isHaveFirstGift(*goods)));
}

// ---- bus answers

void StoreRootLayer::handleAdShowed(const Value& msg) {
  if (msg["positionId"].asInt(0) != StoreManager::kVideoAdPosition) return;
  // A "shown" message must not wipe out a 1, which would forget an award still due.
  if (videoAdStatus_.value_or(0) != 1) videoAdStatus_ = 0;
}

void StoreRootLayer::handleAdPlayEnd(const Value& msg) {
  if (msg["code"].asInt(0) == NetCode::OK && msg["positionId"].asInt(0) == StoreManager::kVideoAdPosition)
    videoAdStatus_ = 1;
}

void StoreRootLayer::handleGetAdAward(const Value& msg) {
  if (msg["positionId"].asInt(0) != StoreManager::kVideoAdPosition) return;
  if (msg["code"].asInt(0) == NetCode::OK) reloadView(nullptr);
  // Any answer for this position ends the wait, so a failed award does not block the next video.
  // Only success reloads the grid, where the card may start its countdown.
  videoAdStatus_ = 0;
}

void StoreRootLayer::handleAdGetInfo(const Value& msg) {
  if (msg["code"].asInt(0) != NetCode::OK) return;
  // New advert data can bring or remove the video offer, so the goods are picked again.
  reloadView(nullptr);
  videoAdStatus_ = 0;
}

void StoreRootLayer::handleResponseGetFreePackageAward(const Value& msg) {
  const std::int64_t code = msg["code"].asInt(0);
  // "Already taken" reloads as well, because the offer on screen is out of date.
  if (code == NetCode::OK || code == StoreManager::kFreePackageAlreadyTaken) reloadView(nullptr);
  if (code == StoreManager::kFreePackageAlreadyTaken) toast(kTakenTodayToast);
  // Cleared for any code, so that a claim that failed can be tried again.
  isGetFreePackageAwarding_ = false;
}

void StoreRootLayer::handleResponseShopRebateGetInfo(const Value& msg) {
  if (msg["code"].asInt(0) != NetCode::OK) return;
  // The rebate answer may change which tabs there are, so the column gets a fresh list; the grid
  // is not touched.
  tabMenuNode_->setDataSource(gMgr().getStoreManager().getTabDataArr());
  tabMenuNode_->reloadListView();
}

void StoreRootLayer::handleResponseBuyGoods(const Value& msg) {
  const std::int64_t code = msg["code"].asInt(0);
  // An order already received is treated like a success: the cards are refreshed in both cases.
  if (code == NetCode::OK || code == NetCode::SHOP::ALREADY_GET_ORDER) reloadView(nullptr);
}

void StoreRootLayer::handleVipChange(const Value&) {
  // The same handler serves VIP points, pay records and the player's own data, so it refreshes
  // both the band and the goods.
  updateVipInfo();
  reloadView(nullptr);
}

// Another player's profile (a head tapped elsewhere) says nothing of the player's VIP level.
void StoreRootLayer::handleOwnUserInfo(const Value& msg) {
  if (msg["isSelfInfo"].truthy()) handleVipChange(msg);
}

void StoreRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  // Listening starts after the transition; init has already filled the screen from the managers by
  // then.
  dialogs::listen(*this, kMiddleAdShowed, &StoreRootLayer::handleAdShowed);
  dialogs::listen(*this, kMiddleAdPlayEnd, &StoreRootLayer::handleAdPlayEnd);
  dialogs::listen(*this, "handle_get_ad_award", &StoreRootLayer::handleGetAdAward);
  dialogs::listen(*this, "responseAdGetInfo", &StoreRootLayer::handleAdGetInfo);
  dialogs::listen(*this, "responseGetFreePackageAward", &StoreRootLayer::handleResponseGetFreePackageAward);
  dialogs::listen(*this, "responseShopRebateGetInfo", &StoreRootLayer::handleResponseShopRebateGetInfo);
  // A goods bought or the day's free goods claimed: the cards show what is left to take.
  dialogs::listen(*this, "responseBuyGoods", &StoreRootLayer::handleResponseBuyGoods);
  // The VIP band and the goods (first-purchase texts, bonuses) follow the player's payments.
  dialogs::listen(*this, kEventOnPublishVipPointChange, &StoreRootLayer::handleVipChange);
  dialogs::listen(*this, "responseGetPayRecord", &StoreRootLayer::handleVipChange);
  dialogs::listen(*this, kEventDidResponseSelfInfo, &StoreRootLayer::handleVipChange);
  dialogs::listen(*this, kEventDidResponseUserInfo, &StoreRootLayer::handleOwnUserInfo);
  StoreManager& store = gMgr().getStoreManager();
  // This follows the choice made in reloadView: the package counts as shown only when no video
  // goods takes its place.
  if (!store.getVideoGoodsData() && store.getFreePackageGoodsData()) gRZSTMgr().stLEStoreFreePackageShowed(Value(true));
}

void StoreRootLayer::onExitTransitionStart() {
  // The handlers are removed before the base class begins its exit, so no message refills the grid
  // while the layer is leaving.
  unregAllMsg(*this);
  SceneRootLayer::onExitTransitionStart();
}

}  // namespace mj
