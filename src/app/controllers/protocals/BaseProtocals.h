#pragma once
// The controller components every controller carries (and the few that single screens add).
// Each exports its operations onto its controller (ControllerComponent.h); the controller
// forwards the matching reports to it.
//
//   SceneProtocal           the scene history: didShowScene, isDidShowScene, popScene, clearAllScene
//   ProfileNodeProtocal     the profile bar's currency and head buttons
//   TitleCompleteProtocal   the new-title dialog's answers
//   ConnectProtocal         the reconnect policy
//   RankmatchAlertProtocal  the ranked-match dialog's rule button
//   PlayerInfoProtocal      the player-information dialog's close
//   UploadHeadProtocal      the head-upload dialog hiding (home screen)
//   SaleItemProtocal        the bag's sell dialog (bag screen)
//
//   ActionProtocal          the numbered navigation actions (ActionProtocal.h)
//   AlertLayerProtocal      the buttons of the configured dialogs, by dialog id (AlertLayerProtocal.h)
//
//   GoodsBuyAlertProtocal   the diamond purchase dialog's answers (GoodsBuyAlertProtocal.h)
//   PayProtocal             the purchase flow (PayProtocal.h)
//   AchievementCompleteProtocal  the achievement-complete dialog's answers
//   PackageAlertProtocal    the package dialogs' answers (home and table screens)

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/controllers/ControllerReports.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/uikit/ProfileNode.h"
#include "platform/value/Value.h"

namespace mj {

// ---- the operations of the history and connection components, as the controller calls them

class ScenePopper {
 public:
  virtual ~ScenePopper() = default;
  virtual void didShowScene(std::string_view name) = 0;
  virtual bool isDidShowScene(std::string_view name) const = 0;
  virtual void popScene() = 0;
  virtual void clearAllScene() = 0;
};

class ConnectionChecker {
 public:
  virtual ~ConnectionChecker() = default;
  virtual bool checkConnectStatus() = 0;
  virtual void connectAgain() = 0;
};

// The scene-name history of the run (shared by every controller).
std::vector<std::string>& sceneHistory();

class SceneProtocal : public ControllerComponent, public ScenePopper {
 public:
  std::string_view getName() const override { return "SceneProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"didShowScene", "isDidShowScene", "popScene", "clearAllScene"};
  }
  // "HomeScene" restarts the history; a name already in it drops the names after it.
  void didShowScene(std::string_view name) override;
  bool isDidShowScene(std::string_view name) const override;
  // The last-but-one scene with {isPopScene = true}, or "HomeScene".
  void popScene() override;
  void clearAllScene() override;
};

class ProfileNodeProtocal : public ControllerComponent,
                            public ProfileDidClickedAddGold,
                            public ProfileDidClickedAddDiamond,
                            public ProfileDidClickedAddBean,
                            public ProfileDidClickedHead {
 public:
  static constexpr std::string_view kAddGoldReason = "快速购买-加金币";
  static constexpr std::string_view kAddDiamondReason = "快速购买-加钻石";
  static constexpr std::string_view kAddBeanReason = "快速购买-加金豆";

  std::string_view getName() const override { return "ProfileNodeProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"profileDidClickedAddGold", "profileDidClickedAddDiamond", "profileDidClickedAddBean",
            "profileDidClickedHead"};
  }
  // After the connection check: the quick-recharge offer of the currency with the goods the
  // goods catalogue proposes for it.
  void profileDidClickedAddGold(ProfileNode& bar) override;
  void profileDidClickedAddDiamond(ProfileNode& bar) override;
  // No connection check: beans are the currency of offline play.
  void profileDidClickedAddBean(ProfileNode& bar) override;
  // The player's own information dialog.
  void profileDidClickedHead(ProfileNode& bar) override;
};

class TitleCompleteProtocal : public ControllerComponent,
                              public TitleCompleteAlertDidClickedConfirm,
                              public TitleCompleteAlertDidClickedShare,
                              public TitleCompleteAlertDidClickedClose {
 public:
  std::string_view getName() const override { return "TitleCompleteProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"titleCompleteAlertDidClickedConfirm", "titleCompleteAlertDidClickedShare",
            "titleCompleteAlertDidClickedClose"};
  }
  void titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) override;
  // Shares (the web link with kConfigShareIsHasLink, else a screenshot); the dialog stays open.
  void titleCompleteAlertDidClickedShare(AlertLayerBase& alert) override;
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) override;
};

class RankmatchAlertProtocal : public ControllerComponent, public RankmatchAlertDidClickedRule, public RankmatchSignup {
 public:
  static constexpr std::string_view kRuleTitle = "规    则";
  static constexpr std::string_view kRuleName = "排名比赛-规则弹框";

  std::string_view getName() const override { return "RankmatchAlertProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"rankmatchAlertDidClickedRule", "signupRankmatch"};
  }
  // The controller's sign-up (behind its indicator), for the dialogs that offer one.
  void signupRankmatch(const Value& rankmatchId, const Value& modelId, const Value& roundId) override;
  // The rules as a dialog configured on the fly, then the statistic ("规则" / "自动弹规则").
  void rankmatchAlertDidClickedRule(AlertLayerBase& alert, bool byPlayer) override;
};

class PlayerInfoProtocal : public ControllerComponent, public PlayerInfoAlertLayerClickedClose {
 public:
  std::string_view getName() const override { return "PlayerInfoProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"playerInfoAlertLayerClickedClose"}; }
  // Hides the dialog at once, without its closing animation.
  void playerInfoAlertLayerClickedClose(AlertLayerBase& alert) override;
};

class UploadHeadProtocal : public ControllerComponent, public UploadHeadLayerDidHide {
 public:
  std::string_view getName() const override { return "UploadHeadProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"uploadHeadLayerDidHide"}; }
  // Puts the current controller back at the origin.
  void uploadHeadLayerDidHide(AlertLayerBase& alert) override;
};

// The player's uid as the bag's requests send it; 0 before a login.
std::int64_t playerUidNumber();

// The bag's sell dialog: a sale is asked of the bag manager and the dialog hides whatever the
// request returned; cancel and close hide it.
class SaleItemProtocal : public ControllerComponent,
                         public SaleItemLayerDidClickedCancel,
                         public SaleItemLayerDidClickedSale,
                         public SaleItemLayerDidClickedSaleAll,
                         public SaleItemLayerDidClickedClose {
 public:
  std::string_view getName() const override { return "SaleItemProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"saleItemLayerDidClickedCancel", "saleItemLayerDidClickedSale", "saleItemLayerDidClickedSaleAll",
            "saleItemLayerDidClickedClose"};
  }
  void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) override { dialog.hide(true); }
  void saleItemLayerDidClickedSale(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) override;
  void saleItemLayerDidClickedClose(AlertLayerBase& dialog) override { dialog.hide(true); }
};

// The reconnect policy: reconnects by itself a limited number of times where the scene allows
// it, shows the connecting indicator when the player retried or an error dialog was up, and
// otherwise the network-error dialog (or, behind a closed platform-login gate, the login-again
// dialog).
class ConnectProtocal : public ControllerComponent, public ConnectionChecker {
 public:
  static constexpr int kMaxReconnect = 2;
  static constexpr double kIndicatorSeconds = 15.0;
  static constexpr std::string_view kConnectingText = "正在连接服务器...";
  static constexpr std::string_view kTimeoutReason = "重新连接超时";
  static constexpr std::string_view kNoAutoReason = "场景不自动重连";
  static constexpr std::string_view kSocketFailReason = "长连接失败";
  static constexpr std::string_view kHttpFailReason = "http请求失败";
  static constexpr std::string_view kCheckFailReason = "检测网络错误";
  static constexpr std::string_view kNoNetworkToast = "当前未连接网络或网络异常";
  static constexpr std::string_view kNoNetworkSingleToast = "当前未连接网络或网络异常，可先去单机挑战一下哦";

  std::string_view getName() const override { return "ConnectProtocal"; }
  std::vector<std::string_view> exportMethods() const override {
    return {"getIsLogin",          "checkConnectStatus", "connectAgain",     "autoConnectAgain",    "socketClosed",
            "socketConnectFailed", "httpRequestFailed",  "reconnectTimeout", "networkStatusChanged"};
  }

  bool getIsLogin() const;
  bool checkConnectStatus() override;
  void connectAgain() override;
  void autoConnectAgain(std::string_view reason = {});
  void socketClosed(const Value& msg);
  void socketConnectFailed(const Value& msg);
  void httpRequestFailed(const Value& msg);
  void reconnectTimeout(const Value& msg);
  void networkStatusChanged(int status);

 private:
  void showConnecting(double seconds = kIndicatorSeconds);
  void showFailure(std::string_view reason);
  void showNoNetworkToast();
};

// The base components in their order of attachment.
std::vector<std::shared_ptr<ControllerComponent>> makeBaseComponents();

}  // namespace mj
