#pragma once
// The title dialog (alert id kTitleAlertLayer 1032, default 958 x 567): a column of tabs, one per
// title (titles with a claimable reward first, then by id; the order is fixed while the dialog is
// open), and the achievement list of the selected title (TitleAchievementListView). A title is
// gained when every achievement of it is reached (claimed or not) and worn when it is the player's
// user record's newtitle. From it the player claims rewards (a guest barred from them gets the
// guest login hint instead), goes to where an achievement is played for, wears a gained title and
// takes the worn one off. It refreshes on "responseAchievementInfo", "responseAchievementAward"
// (then the award dialog) and "responseSetUserInfo" (then the toast "您已装备称号：%s"), whatever
// their code. The worn title's tab plays its badge once when a refresh finds it selected. The
// close button and the back key close it, a touch outside does not; leaving, it reports how long
// it was open ("称号"). Opened with {tabId} it selects that title when one has it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/title/TitleData.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/rules/TabCellButton.h"
#include "app/views/title/TitleAchievementList.h"

namespace eng {
class Sprite;
}

namespace mj {

class ControllerBase;
class NetImage;
class RedPointNode;
class TitleAnimNode;
class TitleTabMenuNode;

class TitleTabCell : public TabCellButton {
 public:
  static constexpr eng::Size kSize{248, 96};
  static constexpr const char* kDefaultIcon = "image/icon_default/icon_default_cj.png";
  static std::shared_ptr<TitleTabCell> create();
  using TabCellButton::TabCellButton;
  const char* getDescription() const override { return "TitleTabCell"; }

  void resetData(const TitleData& title);
  const std::optional<TitleData>& getData() const { return data_; }
  void showRedPoint();
  void hideRedPoint();
  void startTitleAnim();
  void stopTitleAnim();
  void showGetedFlay();
  void hideGetedFlay();
  void showGetedEquip();
  void hideGetedEquip();

  const std::shared_ptr<NetImage>& getIcon() const { return sprite_; }
  const std::shared_ptr<eng::Sprite>& getGainedMark() const { return getedFlay_; }
  const std::shared_ptr<eng::Sprite>& getWornMark() const { return equip_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPointNode_; }
  const std::shared_ptr<TitleAnimNode>& getTitleAnim() const { return titleAnim_; }

 private:
  void build();

  std::optional<TitleData> data_;
  std::shared_ptr<NetImage> sprite_;
  std::shared_ptr<eng::Sprite> getedFlay_;
  std::shared_ptr<eng::Sprite> equip_;
  std::shared_ptr<RedPointNode> redPointNode_;
  std::shared_ptr<TitleAnimNode> titleAnim_;
};

class TitleTabMenuDidSelectedTab {
 public:
  virtual ~TitleTabMenuDidSelectedTab() = default;
  virtual void tabMenuDidSelectedTab(TitleTabMenuNode& menu, const TitleData& title) = 0;
};

class TitleTabMenuNode : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr eng::Size kDialogSize{248, 464};
  static std::shared_ptr<TitleTabMenuNode> create(eng::Size size, std::optional<std::int64_t> tabId) {
    return makeView<TitleTabMenuNode>(size, tabId);
  }
  TitleTabMenuNode(eng::Size size, std::optional<std::int64_t> tabId) : size_(size), tabId_(tabId) {}
  const char* getDescription() const override { return "TitleTabMenuNode"; }
  void init() override;

  void reloadListView();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(TitleTabCell& cell);
  // The marks of every tab: gained, worn (with the badge on the selected worn tab), red points.
  void updateAllTabData();
  void updateTabData(TitleTabCell& cell);

  const std::vector<TitleData>& getDataSource() const { return dataSource_; }
  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(std::int64_t id) { selectedTabId_ = id; }
  const std::shared_ptr<TitleTabCell>& getSelectedTabCell() const { return selectedTabCell_; }
  int getDefaultCellIndex() const { return defaultCellIndex_; }
  std::vector<std::shared_ptr<TitleTabCell>> cells() const;

 private:
  eng::Size size_{};
  std::optional<std::int64_t> tabId_;
  std::vector<TitleData> dataSource_;
  std::int64_t selectedTabId_ = 0;
  std::shared_ptr<TitleTabCell> selectedTabCell_;
  int defaultCellIndex_ = 1;
  std::shared_ptr<GridViewLayer> gridView_;
};

class TitleAlertLayer : public AlertLayerBase,
                        public FrameNodeDidClickedClose,
                        public TitleTabMenuDidSelectedTab,
                        public TitleAchievementListReports,
                        public MsgListener {
 public:
  static constexpr eng::Size kDefaultSize{958, 567};
  static constexpr const char* kSheet = "texture/title.plist";
  static constexpr const char* kStatName = "称号";

  // {tabId, size} or nothing.
  static std::shared_ptr<TitleAlertLayer> create(const Value& params = Value()) {
    return makeView<TitleAlertLayer>(params);
  }
  explicit TitleAlertLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "TitleAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;

  // The state of a title: -1 not gained, 0 gained, 1 worn.
  static int titleState(std::int64_t titleId);
  // The player's worn title (0 without a user record, -1 taken off).
  static std::int64_t wornTitleId();
  // The title's achievements the achievement manager has.
  static std::vector<AchievementPtr> achievementsOf(std::int64_t titleId);

  void reloadView(bool keepOffset);

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void tabMenuDidSelectedTab(TitleTabMenuNode& menu, const TitleData& title) override;
  void titleAchievementListDidClickedWear(TitleAchievementListView& list, RZButton& button) override;
  void titleAchievementListDidClickedTakeOff(TitleAchievementListView& list, RZButton& button) override;
  void titleAchievementListCellDidClickedAction(TitleAchievementListView& list, TitleAchievementCell& cell) override;
  void titleAchievementListCellDidClickedAward(TitleAchievementListView& list, TitleAchievementCell& cell) override;

  std::int64_t getSelectedTabId() const { return selectedTabId_; }
  const std::shared_ptr<TitleTabMenuNode>& getTabMenu() const { return tabMenuNode_; }
  const std::shared_ptr<TitleAchievementListView>& getListView() const { return listView_; }
  const std::shared_ptr<SubAlertFrameNode>& getFrame() const { return frame_; }

 private:
  void handleAchievementInfo(const Value& msg);
  void handleAchievementAward(const Value& msg);
  void handleSetUserInfo(const Value& msg);
  std::shared_ptr<ControllerBase> controller() const;

  Value params_;
  bool reported_ = false;
  std::int64_t selectedTabId_ = 0;
  std::shared_ptr<SubAlertFrameNode> frame_;
  std::shared_ptr<TitleTabMenuNode> tabMenuNode_;
  std::shared_ptr<TitleAchievementListView> listView_;
};

}  // namespace mj
