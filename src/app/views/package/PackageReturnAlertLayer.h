#pragma once
// PackageReturnAlertLayer: the returning-player dialog "回归豪礼" (alert id 1060), 943 x 550 on the
// standard dialog frame, with its countdown "活动结束剩余时间：…" at the top left, the tab menu
// on the left ("登录送金币", "充值大回馈") and the two pages of PackageReturnPanels.h on the right.
//
// It opens on the login-gold page while a day is claimable before (or at) today's claimed day
// in the day list, else on the recharge page. The countdown tells the recharge page when the
// offer has ended; the login-gold page keeps working. Neither the back key nor a tap outside
// closes it; the close button posts EVENT_PACKAGE_ALERT_CLOSED {pid 5, endTimestamp}, makes the
// package box recount its red points and lets the home screen hide it and go on with its
// start-up dialogs (activityAlertDidClickedClose), or hides itself elsewhere.
//
// From its entry until its exit it hears the package manager: a claim answer with code 200
// marks today claimed and shows the reward, a paid returning-player order
// (EVENT_UPDATE_HUIGUI with kPaySucceeded) marks the offer bought, and an abandoned purchase
// ("didCancelPay") gives the buy button back.
//
// registerPackageReturnDialog registers it by its id: it opens from the package manager's
// returning-player record with the recharge table attached as huiGuiChargeConfig, only when the
// record's first recharge goods is in the goods table, and reports the opening.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/rules/TabCellButton.h"
#include "app/views/package/PackageReturnPanels.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class PackageReturnTabMenuNode;

// One entry of the tab menu.
struct PackageReturnTab {
  int tid = 0;
  std::string name;
  std::string icon;
};

// The menu's report of a newly chosen tab.
class PackageReturnTabTarget {
 public:
  virtual ~PackageReturnTabTarget() = default;
  virtual void tabMenuDidSelectedTab(PackageReturnTabMenuNode& menu, const PackageReturnTab& tab) = 0;
};

class PackageReturnCell : public TabCellButton {
 public:
  static constexpr eng::Size kSize{248, 96};
  static std::shared_ptr<PackageReturnCell> create(eng::Size size = kSize);
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "PackageReturnCell"; }

  // The entry's name as title and its icon (none without one).
  void resetData(const PackageReturnTab& tab);
  const PackageReturnTab& getTab() const { return tab_; }
  const std::shared_ptr<eng::Sprite>& getIcon() const { return icon_; }

 private:
  PackageReturnTab tab_;
  std::shared_ptr<eng::Sprite> icon_;
};

class PackageReturnTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr eng::Size kDefaultSize{192, 515};
  static std::shared_ptr<PackageReturnTabMenuNode> create(eng::Size size = kDefaultSize) {
    return makeView<PackageReturnTabMenuNode>(size);
  }
  explicit PackageReturnTabMenuNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "PackageReturnTabMenuNode"; }
  void init() override;

  void setSelectedTabId(int tid) { selectedTabId_ = tid; }
  int getSelectedTabId() const { return selectedTabId_; }
  void setDataSource(std::vector<PackageReturnTab> tabs) { dataSource_ = std::move(tabs); }
  const std::vector<PackageReturnTab>& getDataSource() const { return dataSource_; }
  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(PackageReturnCell& cell);

  const std::vector<std::shared_ptr<PackageReturnCell>>& getCells() const { return cells_; }
  std::shared_ptr<PackageReturnCell> getSelectedCell() const { return selectedCell_.lock(); }
  const std::shared_ptr<GridViewLayer>& getListView() const { return listView_; }

 private:
  eng::Size size_;
  std::vector<PackageReturnTab> dataSource_;
  std::vector<std::shared_ptr<PackageReturnCell>> cells_;
  std::shared_ptr<GridViewLayer> listView_;
  int selectedTabId_ = 1;
  std::weak_ptr<PackageReturnCell> selectedCell_;
};

class PackageReturnAlertLayer : public AlertLayerBase,
                                public FrameNodeDidClickedClose,
                                public PackageReturnTabTarget,
                                public PackageReturnItemTarget,
                                public MsgListener {
 public:
  static constexpr eng::Size kSize{943, 550};
  static constexpr eng::Size kMenuSize{226, 448};
  static constexpr std::string_view kTitle = "回归豪礼";
  static constexpr std::string_view kTimeUpText = "活动时间已过期！";
  static constexpr const char* kSheet = "texture/package_05.plist";
  static constexpr int kGoldTab = 1;
  static constexpr int kRechargeTab = 2;

  static const std::vector<PackageReturnTab>& tabs();
  // The returning-player record, kept as its own huiGuiInfo.
  static std::shared_ptr<PackageReturnAlertLayer> create(const Value& info) {
    return makeView<PackageReturnAlertLayer>(info);
  }
  explicit PackageReturnAlertLayer(const Value& info);
  const char* getDescription() const override { return "PackageReturnAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void tabMenuDidSelectedTab(PackageReturnTabMenuNode& menu, const PackageReturnTab& tab) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onCellClickItem(RZButton& button, ItemNode& itemNode) override;
  static std::string getCountDownTxt(std::int64_t endTime);
  // One step of the countdown.
  void countdownStep();

  const Value& getInfo() const { return info_; }
  std::optional<std::int64_t> getEndTimestamp() const { return endTimestamp_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<PackageReturnTabMenuNode>& getTabMenu() const { return menu_; }
  const std::shared_ptr<PackageReturnGoldNode>& getGoldNode() const { return gold_; }
  const std::shared_ptr<PackageReturnRechargeNode>& getRechargeNode() const { return recharge_; }
  std::shared_ptr<eng::Node> getCurrentNode() const { return current_.lock(); }
  const std::shared_ptr<eng::Label>& getCountdownLabel() const { return countdown_; }

 private:
  void handleAwardAnswer(const Value& msg);
  void handleUpdate(const Value& msg);
  void handleDidCancelPay(const Value& msg);
  // The tab the dialog opens on, from the day list.
  int openingTab() const;

  Value info_;
  std::optional<std::int64_t> startTimestamp_;
  std::optional<std::int64_t> endTimestamp_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<PackageReturnTabMenuNode> menu_;
  std::shared_ptr<PackageReturnGoldNode> gold_;
  std::shared_ptr<PackageReturnRechargeNode> recharge_;
  std::weak_ptr<eng::Node> current_;
  std::shared_ptr<eng::Label> countdown_;
  eng::ActionPtr countdownTimer_;
};

// The dialog's factory under its alert id.
void registerPackageReturnDialog();

}  // namespace mj
