#pragma once
// The activity centre (alert id kActivity 1006, 958 x 567, centred 10 points below the middle):
// the tab column of the activities now offered (ActivityTabMenuNode, from the activity manager's
// getAllActivityData) and, beside it, the panel of the selected activity. Built-in activities
// have a panel class each (the table in ActivityAlertLayer.cpp; panels are made through the
// panel registry of ActivityPanels.h on the first selection of their tab and kept for the
// dialog's life); every other activity is a downloaded template shown through the template host
// (SpecialActivityRootLayer). The dialog clears the tabs' red points, shows an activity's kept
// award, and routes the live-operations answers on the bus to the tabs and the panels.
//
// Neither the back key nor a touch outside closes it; the frame's close button and a successful
// rate-the-app claim do, through the controller's activityAlertDidClickedClose when it has one.
// Leaving, it reports how long it was open ("活动"). An empty activity list (offline) shows an
// empty column and no panel.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/controllers/home/LobbyDialogReports.h"
#include "app/controllers/protocals/ActionProtocal.h"
#include "app/models/activity/ActivityData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityTabMenuNode.h"
#include "app/views/activity/ActivityTemplateHost.h"

namespace mj {

class ControllerBase;

class ActivityAlertLayer : public AlertLayerBase,
                           public FrameNodeDidClickedClose,
                           public ActivityTabMenuDidSelectedTab,
                           public ActivityTabReceiver,
                           public ActivityPayStateReceiver,
                           public ActivityUpdateFailReload,
                           public MsgListener {
 public:
  static constexpr eng::Size kSize{958, 567};
  static constexpr eng::Size kContentSize{690, 460};
  static constexpr eng::Vec2 kContentOrigin{260, 15};
  static constexpr eng::Vec2 kHostOrigin{267, 15};
  static constexpr eng::Vec2 kTabOrigin{8, 15};
  static constexpr const char* kSheet = "texture/activity.plist";
  static constexpr const char* kTitleImage = "#activity_public_title.png";
  static constexpr const char* kStatName = "活动";
  static constexpr const char* kAwardFailedToast = "获取奖励失败，请检查活动时间或网络状态！";
  static constexpr double kRedPointDelay = 0.3;

  // {tabId} (the activity to open on) or nothing.
  static std::shared_ptr<ActivityAlertLayer> create(const Value& params = Value()) {
    return makeView<ActivityAlertLayer>(params);
  }
  explicit ActivityAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ActivityAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

  // Rebuilds the column from the activity manager and shows the selected tab (the first when the
  // selected one is not offered).
  void reloadView() override;
  void setSelectedTabId(const Value& tabId) override;
  const std::optional<std::int64_t>& getSelectedTabId() const { return selectedTabId_; }
  void tabMenuDidSelectedTab(ActivityTabMenuNode& menu, const std::shared_ptr<ActivityData>& record) override;
  void showActivityContentLayer(const std::shared_ptr<ActivityData>& record);
  // A built-in panel of that class placed in the content area; nothing without the root node.
  std::shared_ptr<NodeBase> getContentLayerByName(const std::string& className, const Value& data);
  void updatePayState() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;

  // Tab marks.
  void delayHideTabNodeRedPoint(std::int64_t id, double seconds);
  void hideTabNodeRedPoint(std::int64_t id);
  void hideTabNodeBubble(std::int64_t id);
  void updateDiamondGoldTabInfo(std::int64_t diamonds);
  // Sets a tab's number and red point on its record in the column and redraws it.
  void setTabRedPoint(std::int64_t id, std::int64_t number, bool on);

  // The template path.
  void waitingInfo(const std::shared_ptr<ActivityData>& record);
  void showInfo(std::int64_t tplId, const std::shared_ptr<ActivityData>& record);
  std::shared_ptr<SpecialActivityRootLayer> newSpecialActivityRootLayer();
  void activityUpdateFialLayerOnClickedReload(SpecialActivityRootLayer& host, const Value& failure) override;
  // A failed download {tplId, aid, ver, oldVer}.
  void activityUpdateFailed(const Value& failure);

  const std::map<std::int64_t, std::shared_ptr<eng::Node>>& getTabContentLayerDict() const { return layers_; }
  const std::shared_ptr<eng::Node>& getCurrentContentLayer() const { return currentLayer_; }
  const std::shared_ptr<ActivityTabMenuNode>& getTabMenuNode() const { return tabMenu_; }
  const std::shared_ptr<ActivityData>& getCurrentTabData() const { return currentTab_; }
  const std::optional<std::int64_t>& getDefaultTabId() const { return defaultTabId_; }
  const std::shared_ptr<SpecialActivityRootLayer>& getSpecialActivityRootLayer() const { return host_; }
  const std::shared_ptr<SubAlertFrameNode>& getFrame() const { return frame_; }

 private:
  void registerEvents();
  std::shared_ptr<ControllerBase> controller() const;
  void showPanel(const std::shared_ptr<eng::Node>& layer);
  void hidePanel(const std::shared_ptr<eng::Node>& layer);
  // A built-in panel for the id, or nothing (no row, or the row's data is missing); `known` tells
  // whether the id has a row.
  std::shared_ptr<eng::Node> makeBuiltInPanel(std::int64_t id, bool& known);
  void firstShowMarks(std::int64_t id, const ActivityData& record);
  void reShowMarks(std::int64_t id, const ActivityData& record);
  void forwardCount(std::int64_t id, const std::shared_ptr<ActivityData>& record);
  void showKeptAward(std::int64_t id);

  void handleActivityList(const Value& msg);
  void handleRedSignAward(const Value& msg);
  void handleCommitAnswers(const Value& msg);
  void handleTplFinished(const Value& msg);
  void handleTplFailed(const Value& msg);
  void handleAddCount(const Value& msg);
  void handleDeductCount(const Value& msg);
  void handleBuyCount(const Value& msg);
  void handleCarnivalInfo(const Value& msg);
  void handleCarnivalCount(const Value& msg);
  void handleDiamondToGold(const Value& msg);
  void handleUserItems(const Value& msg);
  void handleHongBaoInfo(const Value& msg);
  void handleActivityAward(const Value& msg);
  void handleReloadOnSuccess(const Value& msg);
  void handleUserWelfareAward(const Value& msg);
  void handleCommentAward(const Value& msg);
  void handlePackage34(const Value& msg);
  void handleRebate(const Value& msg);
  void handleVoteSupport(const Value& msg);

  Value params_;
  bool reported_ = false;
  std::optional<std::int64_t> defaultTabId_;
  std::optional<std::int64_t> selectedTabId_;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<ActivityTabMenuNode> tabMenu_;
  std::map<std::int64_t, std::shared_ptr<eng::Node>> layers_;
  std::shared_ptr<eng::Node> currentLayer_;
  std::shared_ptr<ActivityData> currentTab_;
  std::shared_ptr<SpecialActivityRootLayer> host_;
};

}  // namespace mj
