#pragma once
// StoreRootLayer: the main layer of "StoreScene", the shop.
//
// Built from the entry arguments {tabId, subTabId, isPopScene}: the backdrop, the back button,
// the currency bar (gold and diamonds with their "+", no head), the title, the tab column on the
// left, the goods grid on the right with the sub-tab strip above it, the VIP band at the bottom
// and the customer-service line. It opens the tab asked for (the gold tab without one; the tab
// chosen last in this run when the shop is entered again by going back), lists its goods (a tab
// with several sub tabs shows the strip and the chosen sub tab's goods; one sub tab shows no
// strip) and puts one offer at the head of the gold tab: free gold for a video when ad position
// 17 allows it, else the daily free package.
//
// A tapped goods takes its road: the video (unless its award is awaited), the free-package claim
// (once at a time), money goods to the purchase flow (or, with the shop-confirmation switch on,
// to the quick-recharge offer 153), diamond goods to the diamond purchase dialog. Bus answers
// from the end of the entry transition to the start of the exit: the ad events of position 17,
// the free-package answer (2038: taken today, with a toast), the rebate answer (new tab badges)
// and the VIP changes: the points push, the pay record, the own profile answers (the VIP band
// and the goods again).

#include <cstdint>
#include <memory>
#include <optional>

#include "app/configs/StoreTabIdConfig.h"
#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/store/GoodsListView.h"
#include "app/views/store/StoreTabMenus.h"

namespace mj {

class StoreVipInfoNode;

// The back button alone: no top bar and no backing behind it.
class StoreMenuNode : public SceneMenuNode {
 public:
  static std::shared_ptr<StoreMenuNode> create() {
    SceneMenuParams p;
    p.hideTopBar = true;
    p.isNotBackBg = true;
    return makeView<StoreMenuNode>(std::move(p));
  }
  using SceneMenuNode::SceneMenuNode;
  const char* getDescription() const override { return "StoreMenuNode"; }
};

// The shop's picture stretched over the whole screen.
class StoreBackgroundLayer : public SceneBackgroundLayer {
 public:
  static constexpr const char* kImage = "image/scene_bg/scene_bg_store.jpg";
  static std::shared_ptr<StoreBackgroundLayer> create() { return makeView<StoreBackgroundLayer>(kImage); }
  using SceneBackgroundLayer::SceneBackgroundLayer;
  const char* getDescription() const override { return "StoreBackgroundLayer"; }
  void init() override;
};

class StoreRootLayer : public SceneRootLayer,
                       public TabMenuDidSelectedTab,
                       public TabMenuDidSelectedSubTab,
                       public GoodsListCellDidClicked,
                       public MsgListener {
 public:
  static constexpr const char* kAtlas = "texture/store.plist";
  static constexpr const char* kTitle = "#store_title.png";
  static constexpr float kGridTop = 55.0f;
  static constexpr float kGridTopUnderStrip = 122.0f;
  static constexpr float kBottomSpacer = 100.0f;
  static constexpr std::int64_t kScreenAdPosition = 16;
  static constexpr std::string_view kClaimWaitingToast = "免费礼包领取中";
  static constexpr std::string_view kTakenTodayToast = "您今天已经领取过该免费礼包了";

  static std::shared_ptr<StoreRootLayer> create(const RootLayerParams& params) {
    return makeView<StoreRootLayer>(params);
  }
  explicit StoreRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "StoreRootLayer"; }
  void init() override;

  // The tab selected last in any shop of this run (the gold tab until one is chosen).
  static std::int64_t& markTabId();

  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::int64_t id);
  std::optional<std::int64_t> getSelectedSubTabId() const { return selectedSubTabId_; }
  void setSelectedSubTabId(std::optional<std::int64_t> id) { selectedSubTabId_ = id; }
  std::optional<std::int64_t> getActionSubTabId() const { return actionSubTabId_; }
  void setActionSubTabId(std::optional<std::int64_t> id) { actionSubTabId_ = id; }
  const std::shared_ptr<StoreTabMenuNode>& getTabMenuNode() const { return tabMenuNode_; }
  const std::shared_ptr<StoreSubTabMenuNode>& getSubTabMenuNode() const { return subTabMenuNode_; }
  const std::shared_ptr<GoodsListView>& getListView() const { return listView_; }
  const std::shared_ptr<StoreVipInfoNode>& getVipInfoNode() const { return vipInfoNode_; }
  const std::shared_ptr<RZButton>& getContactButton() const { return contactButton_; }
  std::optional<int> getVideoAdStatus() const { return videoAdStatus_; }
  bool getIsGetFreePackageAwarding() const { return isGetFreePackageAwarding_; }

  // Lists the goods of `tab`, or of the selected tab without one.
  void reloadView() override { reloadView(nullptr); }
  void reloadView(const std::shared_ptr<StoreTabData>& tab);
  // Switches to a tab (and sub tab) from outside, the highlight included.
  void changeStoreTab(std::int64_t tabId, std::optional<std::int64_t> subTabId);
  void updateVipInfo();
  void tabMenuDidSelectedTab(StoreTabMenuNode& menu, const std::shared_ptr<StoreTabData>& tab) override;
  void tabMenuDidSelectedSubTab(StoreSubTabMenuNode& strip, const std::shared_ptr<StoreTabData>& subTab) override;
  void goodsListCellDidClicked(GoodsListView& list, GoodsCell& cell, const BagItemPtr& coupon) override;

  void handleAdShowed(const Value& msg);
  void handleAdPlayEnd(const Value& msg);
  void handleGetAdAward(const Value& msg);
  void handleAdGetInfo(const Value& msg);
  void handleResponseGetFreePackageAward(const Value& msg);
  void handleResponseShopRebateGetInfo(const Value& msg);
  void handleResponseBuyGoods(const Value& msg);
  void handleVipChange(const Value& msg);
  void handleOwnUserInfo(const Value& msg);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  std::shared_ptr<RZButton> newContactButton();
  void placeGrid(float top);
  void toast(std::string_view text);

  Value args_;
  std::int64_t selectedTabId_ = 0;
  std::optional<std::int64_t> selectedSubTabId_;
  std::optional<std::int64_t> actionSubTabId_;
  std::shared_ptr<StoreTabMenuNode> tabMenuNode_;
  std::shared_ptr<StoreSubTabMenuNode> subTabMenuNode_;
  std::shared_ptr<GoodsListView> listView_;
  std::shared_ptr<StoreVipInfoNode> vipInfoNode_;
  std::shared_ptr<RZButton> contactButton_;
  std::shared_ptr<StoreMenuNode> menu_;
  std::optional<int> videoAdStatus_;
  bool isGetFreePackageAwarding_ = false;
  bool videoBtnShow_ = false;
};

}  // namespace mj
