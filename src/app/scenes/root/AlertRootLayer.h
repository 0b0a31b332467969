#pragma once
// AlertRootLayer: the alert stack of a screen (depth 100 under its controller). It keeps the
// open dialogs oldest first, makes the controller each pushed dialog's target and itself its
// alert target, draws the top ids above every other dialog, gives the back key to the newest
// dialog, closes dialogs in bulk and posts "didPushAlert" {layer} on every accepted push and
// "didCloseAllAlert" when the last open dialog begins to hide.
//
// A dialog is in the list from its accepted push until its hiding begins (the dialog tells the
// stack, DidCloseAlertLayer), so the list never holds a closing dialog. While the controller
// shows a web view every push is dropped silently.
//
// The same class carries the catalogue of standard dialogs: the config-built ones
// (addAlertLayerWithConfig over the alert table), the network-error and login-again dialogs, and
// the dialogs with views of their own, which their screens register by id (registerDialog) so
// that the show operation here builds, pushes and returns them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerBase.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/pay/OrderData.h"
#include "app/models/room/RoomData.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NormalAlertLayer.h"

namespace mj {

struct BagItemData;

// Entries of the "didPushAlert" payload and the keys dialogs keep for their answers.
inline constexpr std::string_view kAlertLayerKey = "layer";
inline constexpr const char* kVipUpLevelEffectView = "vip.VipUpLevelEffectLayer";
inline constexpr const char* kUploadHeadView = "UploadHeadLayer";
// The general dialogs without an id of their own, registered under their class names.
inline constexpr const char* kReliefView = "ReliefAlertLayer";
inline constexpr const char* kNewPlayerGiftView = "NewPlayerGiftAlertLayer";
inline constexpr const char* kFeedbackView = "FeedbackAlertLayer";
inline constexpr const char* kItemTimeOverView = "ItemTimeOverAlertLayer";
inline constexpr const char* kRechargeRankView = "RechargeRankAlertLayer";
inline constexpr const char* kPrivacyPolicyView = "PrivacyPolicyAlertLayer";
inline constexpr const char* kPrivacyPolicyWebView = "PrivacyPolicyWebDetailsAlertLayer";
inline constexpr const char* kAreaSelectView = "AreaSelectAlertLayer";
inline constexpr const char* kPlayerInfoView = "PlayerInfoAlertLayerBase";
inline constexpr const char* kSeatPlayerInfoView = "SeatPlayerInfoAlertLayer";

class AlertRootLayer : public LayerBase, public DidCloseAlertLayer {
 public:
  // Depths inside the stack.
  static constexpr int kOrdinaryDepth = 0;
  static constexpr int kTopDepth = 100;

  // The texts of the network-error and login-again dialogs' reasons (never shown; statistics).
  static constexpr std::string_view kReconnectTimeoutText = "重新连接超时";
  static constexpr std::string_view kLoginTimeoutText = "登录超时";

  static std::shared_ptr<AlertRootLayer> create(const RootLayerParams& params) {
    return makeView<AlertRootLayer>(params);
  }
  explicit AlertRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "AlertRootLayer"; }

  std::shared_ptr<ControllerBase> getController() const { return controller_.lock(); }
  void setController(const std::shared_ptr<ControllerBase>& controller) { controller_ = controller; }
  const std::vector<std::shared_ptr<AlertLayerBase>>& getAlertArr() const { return alerts_; }
  void setAlertArr(std::vector<std::shared_ptr<AlertLayerBase>> alerts) { alerts_ = std::move(alerts); }
  const std::set<std::int64_t>& getTopIdMap() const { return topIds_; }
  void setTopIdMap(std::set<std::int64_t> ids) { topIds_ = std::move(ids); }

  bool isExistsAlert() const { return !alerts_.empty(); }
  void addTopId(std::int64_t id) { topIds_.insert(id); }
  bool isTopId(std::optional<std::int64_t> id) const { return id && topIds_.count(*id) > 0; }

  // Appends the dialog (anything but a dialog is ignored), makes the controller its target and
  // the stack its alert target, adds it at its depth (`zOrder` replaces the depth) and posts
  // "didPushAlert". The stack does not show it.
  void pushAlertLayer(const std::shared_ptr<eng::Node>& layer, std::optional<int> zOrder = std::nullopt);
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  // The newest open dialog with that id, or nothing.
  std::shared_ptr<AlertLayerBase> getAlertLayerWithId(std::optional<std::int64_t> id) const;
  void removeAlertLayerWithId(std::optional<std::int64_t> id);
  // From the newest to the oldest: closes each dialog that is not a top id (or every one with
  // includeTop) and, with onlyBackClosable, only those whose back-key closing is on.
  void popAllAlertLayer(bool includeTop = false, bool onlyBackClosable = false);
  // The newest dialog gets the key; true whenever a dialog is open.
  bool backKeyOnClicked();

  // Builds the config-built dialog from the record, pushes it and returns it (also when the push
  // was refused; it is then never shown).
  std::shared_ptr<NormalAlertLayer> addAlertLayer(AlertData data);
  // The row of `id` with the #key# placeholders of its message filled from `fields` (texts and
  // numbers); nothing for no id or an id without a row.
  std::shared_ptr<NormalAlertLayer> addAlertLayerWithConfig(std::optional<std::int64_t> id,
                                                            const Value& fields = Value());

  // ---- catalogue: network and login failures
  // The network-error dialog for the current controller (kNetworkError / kNetworkErrorNoSingle on
  // the home screen, kNetworkErrorNoHome elsewhere) with the reason kept as `errorMsg`.
  std::shared_ptr<NormalAlertLayer> showNetworkError(std::string_view reason);
  std::shared_ptr<NormalAlertLayer> showLoginAgain();
  // The reason stored on a network-error dialog.
  static std::optional<std::string> errorMsgOf(const AlertLayerBase& alert);

  // The customer-service dialog (kCallService) with the uid (or "未登录"), the versions and the
  // service number.
  std::shared_ptr<NormalAlertLayer> showCallService();
  // kGuestLoginHint with {activityName, todoSomething}; the limit id kept as `limitId`.
  std::shared_ptr<NormalAlertLayer> showGuestLoginHint(const Value& limitId, const std::string& todoSomething);

  // ---- catalogue: simple notices and confirmations (rows of the alert table)
  std::shared_ptr<NormalAlertLayer> showSaveInfo();
  std::shared_ptr<NormalAlertLayer> showGetPointAlert();
  std::shared_ptr<NormalAlertLayer> showUseItemLevelNotEnough(std::optional<std::int64_t> level);
  // The row of the given id (kHongBaoNotEnough or kSumOfMoneyNotEnough); nothing for no id.
  std::shared_ptr<NormalAlertLayer> showHongBaoNotEnough(std::optional<std::int64_t> alertId);
  std::shared_ptr<NormalAlertLayer> showShouQiHongBaoRuleAlert();
  std::shared_ptr<NormalAlertLayer> showDisagreePrivacyPolicyAlertLayer();
  // The row of the given id with its title and message replaced; nothing for no id.
  std::shared_ptr<NormalAlertLayer> showPicActionLayer(std::optional<std::int64_t> alertId, const std::string& title,
                                                       const std::string& msg);
  // The migration notices (kept on top of the stack): forced ones have no close button and
  // ignore the back key and outside taps.
  std::shared_ptr<NormalAlertLayer> showQianyiTipUpdateAlert(const std::string& msg, bool force);
  std::shared_ptr<NormalAlertLayer> showQianyiForceUpdateAlert(const std::string& msg, bool force);
  std::shared_ptr<NormalAlertLayer> showQianyiGetAwardAlert(const std::string& msg);
  std::shared_ptr<NormalAlertLayer> showQianyiGetAwardFailedAlert();

  // ---- catalogue: dialogs with views of their own, registered by their screens
  using DialogFactory = std::function<std::shared_ptr<AlertLayerBase>(const Value& args)>;
  // Registers (or replaces) the factory of dialog `id` for the run.
  static void registerDialog(std::int64_t id, DialogFactory factory);
  static bool hasDialog(std::int64_t id);
  // Builds the registered dialog of `id`, pushes it, shows it when `show` and returns it;
  // nothing (logged) when no screen registered that dialog.
  std::shared_ptr<AlertLayerBase> showRegisteredDialog(std::int64_t id, const Value& args, bool show = true,
                                                       std::optional<int> zOrder = std::nullopt);
  // The same for views known by their path ("vip.VipUpLevelEffectLayer", "UploadHeadLayer").
  static void registerView(std::string path, DialogFactory factory);
  std::shared_ptr<AlertLayerBase> showRegisteredView(const std::string& path, const Value& args, bool show = true,
                                                     std::optional<int> zOrder = std::nullopt);
  // The head-upload dialog: it stands one screen width to the right while the whole screen
  // moves one screen width to the left (its hiding calls uploadHeadLayerDidHide).
  std::shared_ptr<AlertLayerBase> showUploadHead(const std::string& filePath, const Value& info);

  // ---- catalogue: the exit dialog and the bag's sale and exchange notices
  // One of kExit1 to kExit5 (below); nothing when the platform shows its own exit dialog.
  std::shared_ptr<NormalAlertLayer> showExit();
  std::shared_ptr<NormalAlertLayer> showSaleSuccessful(std::int64_t itemId, std::int64_t gold);
  std::shared_ptr<NormalAlertLayer> showSaleFailed(std::int64_t itemId, std::int64_t gold);
  // Each needs the item's configuration (nothing without it); the failures and confirmations
  // keep the bag item for their answers.
  std::shared_ptr<NormalAlertLayer> showExchangeHuafeiSuccessful(const std::shared_ptr<BagItemData>& item);
  std::shared_ptr<NormalAlertLayer> showExchangeHuafeiFailed(const std::shared_ptr<BagItemData>& item,
                                                             const std::string& errorMsg);
  std::shared_ptr<NormalAlertLayer> showExchangeRealConfirm(const std::shared_ptr<BagItemData>& item,
                                                            const std::string& phone, const std::string& name,
                                                            const std::string& area, const std::string& address);
  std::shared_ptr<NormalAlertLayer> showExchangeHongBaoKaConfirm(const std::shared_ptr<BagItemData>& item,
                                                                 const std::string& phone, const std::string& name);
  std::shared_ptr<NormalAlertLayer> showExchangeRealSuccessful(const std::shared_ptr<BagItemData>& item);
  std::shared_ptr<NormalAlertLayer> showExchangeRealFailed(const std::shared_ptr<BagItemData>& item,
                                                           const std::string& errorMsg);
  std::shared_ptr<NormalAlertLayer> showCouponVersionError(const std::shared_ptr<BagItemData>& item,
                                                           const std::string& errorMsg);
  // kRankmatchDidSignup with the two models' titles; the sign-up to switch to kept for the answer.
  std::shared_ptr<NormalAlertLayer> showRankmatchChangeSignup(const Value& rankmatchId, const Value& modelId,
                                                              const Value& roundId, const Value& signedUpModelId);
  // Copies the code through the device bridge (the toast "复制红包码失败" when that fails) and
  // shows kCopyHongBaoCode either way.
  std::shared_ptr<NormalAlertLayer> showCopyHongBaoCode(const std::string& code);
  // The "<div fontcolor=#..>name</div>" of an item whose quality has a font colour, else its plain
  // name; nothing without its configuration.
  static std::optional<std::string> itemNameText(std::int64_t itemId);

  // ---- catalogue: the general dialogs (their views register themselves; see showRegisteredView)
  // The notice manager's current notice; nothing without one.
  std::shared_ptr<AlertLayerBase> showNotice();
  std::shared_ptr<AlertLayerBase> showFeedbackAlert();
  // The relief dialog with the relief manager's record: beans offline, gold online (the home
  // screen's chain passes true so that closing it goes on with the chain); nothing without one.
  std::shared_ptr<AlertLayerBase> showSingleRelief();
  std::shared_ptr<AlertLayerBase> showNetRelief(bool needShowStartAlert = false);
  // The new-player gift of an award table {items = [{id, count}]}: the online row, or the
  // offline row 458 high with the award kept as `awardData`.
  std::shared_ptr<AlertLayerBase> showNewPlayerGift(const Value& award);
  std::shared_ptr<AlertLayerBase> showSingleNewPlayerGift(const Value& award);
  // The expiry notice for the items run out {items = [{id, count}]}.
  std::shared_ptr<AlertLayerBase> showItemTimeOver(const Value& items);
  std::shared_ptr<AlertLayerBase> showRechargeRankAlertLayer(const Value& params);
  std::shared_ptr<AlertLayerBase> showServiceProtocolAlertLayer();
  std::shared_ptr<AlertLayerBase> showPrivacyPolicyAlertLayer();
  std::shared_ptr<AlertLayerBase> showPrivacyPolicyWebDetailsAlertLayer();
  // The three chosen names (province, city, district) go to `callback`.
  using AreaCallback = std::function<void(const std::vector<std::string>& names)>;
  std::shared_ptr<AlertLayerBase> showAreaSelectAlertLayer(AreaCallback callback);
  // The task centre of the daily features.
  std::shared_ptr<AlertLayerBase> showTaskAlertLayer(const Value& params);

  // The award dialog (kGainAward) for an award record; nothing without one.
  std::shared_ptr<AlertLayerBase> showGainAwardAlert(const Value& award);
  std::shared_ptr<AlertLayerBase> showLevelUp(std::int64_t oldLevel, std::int64_t newLevel);
  std::shared_ptr<AlertLayerBase> showTitleCompleteAlert(const Value& titles);

  // ---- catalogue: the settings dialog and the rules viewer (registered by their screens)
  // The settings dialog with its parameters {size, markTabId}, shown animated.
  std::shared_ptr<AlertLayerBase> showSettingAlertLayer(const Value& params = Value());
  // The rules viewer on a tab: {markTabId, subId, hallId}; drawn at full size at once.
  std::shared_ptr<AlertLayerBase> showRulesAlertLayer(const Value& params);

  // ---- catalogue: purchase offers and results (AlertRootLayerPurchases.cpp). Each fills its
  // dialog's alert row from the goods or the order and opens the registered purchase dialog
  // (the tables they pass: app/views/pay/PayDialogArgs.h); nothing for a missing id, goods,
  // order or room.
  // The quick recharge offer of `alertId` for the goods, with the room the player can afford.
  std::shared_ptr<AlertLayerBase> showQuickRechargeAlertWithConfigId(std::optional<std::int64_t> alertId,
                                                                     const GoodsDataPtr& goods,
                                                                     const std::string& reason,
                                                                     const RoomDataPtr& fitRoom = nullptr);
  // Too little gold (beans for a single-player room) for `room`: the recharge goods for the
  // shortfall.
  std::shared_ptr<AlertLayerBase> showGoldNotenough(const RoomDataPtr& room, double shortfall,
                                                    const RoomDataPtr& fitRoom = nullptr);
  std::shared_ptr<AlertLayerBase> showDiamondNotenoughAlert(double shortfall, const std::string& reason = "钻石不足");
  // The recharge-or-give-up offer during a hand, declining itself 18 s after it opened.
  std::shared_ptr<AlertLayerBase> showSurrenderAlert(const RoomDataPtr& room);
  static constexpr std::int64_t kSurrenderSeconds = 18;
  // The diamond purchase dialog of goods priced in diamonds.
  std::shared_ptr<AlertLayerBase> showGoodsBuyAlert(const GoodsDataPtr& goods, const std::string& reason);
  // The dialog of a purchase with diamonds that went through (53, or 147 for table props, or 148
  // for ranked-match items while the home screen shows its ranked-match button).
  std::shared_ptr<AlertLayerBase> showBuySuccessfulAlert(const GoodsDataPtr& goods);
  std::shared_ptr<NormalAlertLayer> showBuyFailedAlert(const GoodsDataPtr& goods);
  std::shared_ptr<AlertLayerBase> showPayFailedAlert(const OrderData& order);
  std::shared_ptr<AlertLayerBase> showPaySuccessAlert(const OrderData& order);
  // The broke package's offer (package 10), with its end time when it has one.
  std::shared_ptr<AlertLayerBase> showBrokePackageAlert(std::optional<std::int64_t> endTimestamp, bool isAutoShow);
  std::shared_ptr<AlertLayerBase> showBeanPackageAlert();
  // The recharge package of that goods id, growing out of `startPosition`.
  std::shared_ptr<AlertLayerBase> showPackageAlert(std::optional<std::int64_t> packageGoodsId, eng::Vec2 startPosition);

 private:
  bool holds(const AlertLayerBase* alert) const;
  // The row of `id` as a record, adjusted by `edit`, built and pushed; nothing without a row.
  std::shared_ptr<NormalAlertLayer> addEditedRow(std::int64_t id, const std::function<void(AlertData&)>& edit);
  std::shared_ptr<NormalAlertLayer> showMigrationNotice(std::int64_t id, const std::string& msg, bool force);
  std::shared_ptr<AlertLayerBase> pushBuilt(std::shared_ptr<AlertLayerBase> alert, bool show,
                                            std::optional<int> zOrder);

  std::weak_ptr<ControllerBase> controller_;
  std::vector<std::shared_ptr<AlertLayerBase>> alerts_;
  std::set<std::int64_t> topIds_;
};

// A dialog that hands a chosen area to its opener (the area picker).
class AreaCallbackHolder {
 public:
  virtual ~AreaCallbackHolder() = default;
  virtual void setCallback(AlertRootLayer::AreaCallback callback) = 0;
};

// Values the catalogue stores on a dialog for its answer ("errorMsg", "goodsData", "data_", ...),
// kept as an attachment of the dialog node.
struct AlertExtras {
  Value values = Value::map();
};
Value& alertExtras(AlertLayerBase& alert);
const Value& alertExtrasOf(const AlertLayerBase& alert);

}  // namespace mj
