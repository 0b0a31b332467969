#pragma once
// The VIP dialog (alert id kVipAlertLayer 1033, default 958 x 567; the levels are "贵族" to the
// player): the top bar with the player's level, points and the missing points, the pages of every
// level's privileges, and, when level packages are switched on (VipManager's
// isOpenVipLevelPackage), the package panel of the level on the page. It keeps no VIP state: it
// reads VipManager and refreshes on the bus ("onPublishVipPointChange", "didResponseSelfInfo",
// the own "didResponseUserInfo" refresh the top bar only; the two package answers with code 200
// refresh the panel for the level shown). The pages are built once per opening. A touch outside
// does not close it; the close button and the back key do. When it leaves the screen it reports
// how long it was open ("vip").
//
// VipTopBarNode (default: screen width - 165 by 494; the dialog's 924 x 85): the badge, the level
// line "当前等级：贵族%s" ("当前等级：非贵族" at level 0, with the badge of level 1 greyed), the
// points bar towards the next level (302 wide), the missing points (or "您的贵族已达到满级"), the
// rule that each yuan gives 10 points, and "获取积分", reported to its target as onGetPoints.

#include <cstdint>
#include <memory>

#include "app/models/vip/VipData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/vip/VipLevelViews.h"

namespace eng {
class Label;
}

namespace mj {

class GoalProgressBar;

class VipTopBarOnGetPoints {
 public:
  virtual ~VipTopBarOnGetPoints() = default;
  virtual void onGetPoints() = 0;
};

class VipTopBarNode : public NodeBase {
 public:
  static constexpr float kBarWidth = 302.0f;
  static constexpr const char* kNoVipLine = "当前等级：非贵族";
  static constexpr const char* kTopLevelLine = "您的贵族已达到满级";

  struct Params {
    float width = 0.0f;  // 0: the screen width - 165
    float height = 494.0f;
  };
  static std::shared_ptr<VipTopBarNode> create() { return makeView<VipTopBarNode>(Params{}); }
  static std::shared_ptr<VipTopBarNode> create(Params params) { return makeView<VipTopBarNode>(params); }
  explicit VipTopBarNode(Params params) : params_(params) {}
  const char* getDescription() const override { return "VipTopBarNode"; }
  void init() override;

  // The player's record (`current`, carrying the points) and the next level's (none at the top).
  void reloadView(const std::shared_ptr<VipData>& current, const std::shared_ptr<VipData>& next);
  void onGetPointsClicked(RZButton& button);

  const std::shared_ptr<VipIconNode>& getBadge() const { return vipIconNode_; }
  const std::shared_ptr<GoalProgressBar>& getBar() const { return progress_; }
  const std::shared_ptr<eng::Label>& getLevelLine() const { return curLevelLabel_; }
  const std::shared_ptr<UiRichLabel>& getMissingLine() const { return integralTipLabel_; }
  const std::shared_ptr<RZButton>& getPointsButton() const { return getPointsBtn_; }

 private:
  static constexpr float kEdgeGap = 12.0f;
  void fitBeforeButton(UiRichLabel& line) const;

  Params params_;
  float textRight_ = 0.0f;  // where the texts before the points button must end
  std::shared_ptr<UiRichLabel> ruleLabel_;
  std::shared_ptr<VipIconNode> vipIconNode_;
  std::shared_ptr<GoalProgressBar> progress_;
  std::shared_ptr<eng::Label> curLevelLabel_;
  std::shared_ptr<UiRichLabel> integralTipLabel_;
  std::shared_ptr<RZButton> getPointsBtn_;
};

class VipAlertLayer : public AlertLayerBase,
                      public FrameNodeDidClickedClose,
                      public VipTopBarOnGetPoints,
                      public VipDetailPageOnChange,
                      public OnGetVipLevelPackageReward,
                      public OnCellClickItem,
                      public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{958, 567};
  static constexpr const char* kSheet = "texture/vip.plist";
  static constexpr const char* kStatName = "vip";
  // The item tooltip of the sign-in views.
  static constexpr const char* kItemTipView = "sign.SignCellInfoLayer";

  // {size = {width, height}} or nothing.
  static std::shared_ptr<VipAlertLayer> create(const Value& params = Value()) {
    return makeView<VipAlertLayer>(params);
  }
  explicit VipAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "VipAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

  // Refreshes the top bar, and with `pages` the package panel and the pages, opened on the
  // player's level (level 1 for a player at level 0).
  void reloadView(bool pages);
  void updateVipLevelPackage(std::int64_t level);

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onGetPoints() override;
  void vipDetailPageOnChange(std::int64_t level) override;
  void onGetVipLevelPackageReward(RZButton& button, std::int64_t level) override;
  void onCellClickItem(RZButton& button, ItemNode& item) override;

  const std::shared_ptr<SubAlertFrameNode>& getFrame() const { return frame_; }
  const std::shared_ptr<VipTopBarNode>& getTopBar() const { return topBarNode_; }
  const std::shared_ptr<VipDetailPageView>& getPages() const { return vipDetailPageView_; }
  // Nothing when level packages are switched off.
  const std::shared_ptr<VipRewardNode>& getRewardNode() const { return vipRewardNode_; }

 private:
  void handleTopBarChange(const Value& msg);
  void handleUserInfo(const Value& msg);
  void handlePackageAnswer(const Value& msg);

  Value params_;
  bool reported_ = false;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<VipTopBarNode> topBarNode_;
  std::shared_ptr<VipDetailPageView> vipDetailPageView_;
  std::shared_ptr<VipRewardNode> vipRewardNode_;
};

}  // namespace mj
