#pragma once
// HomeMenuNode: the menu of the home screen, on the shared top bar without a back button.
//
// Centre: the column of hall buttons (at most three online halls from the hall catalogue's home
// list, at the slots 55 | 100, -25 | 150, 50, -50), the quick-start button and, when the home
// list holds more halls than are shown, the more-modes button. One hall shown: a big button
// with the quick start below it (and the more-modes button when other online halls exist).
// When the node's entry finishes the hall buttons fly in from the right (each clickable 0.6 s
// after the start), the more-modes and quick-start buttons fade in at 0.55 s and 0.65 s, and
// lit halls sweep one after another. `executeGuide` starts guide step 1 over the quick start
// (one hall) or the hall column.
//
// Sides: the left column (rank match 1, activity 2, golden egg 3, stored packages 4, tags
// ordering from the top, 14 points below rank match) and the right column (first-recharge
// package 1, native ad 6); the bottom bar is built from HomeBottomMenuConfig (at most 8
// buttons; the mini-game row only while mini-games are open; rows beyond the room go behind a
// "more" button whose panel opens above the bar). Red points follow the managers' unread state
// on the bus from the entry to the exit.
//
// Every click goes to the delegate (the home controller) when it has the operation
// (HomeMenuReports.h).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/HomeBottomMenuConfig.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/home/HomeHallButtons.h"
#include "app/views/home/HomeMenuReports.h"

namespace mj {

class GoldenEggsIconNode;
class HomeActivityAnimNode;
class HomeAdNativeNode;
class HomePackage20Node;
class HomePackageNode;
class RedPointNode;
class SurpassNoticeNode;

class HomeMenuNode : public SceneMenuNode,
                     public MsgListener,
                     public HomeMjHallAnimPlayDone,
                     public RemovePackage20Node {
 public:
  static constexpr float kCompetitionTopY = 540.0f;
  static constexpr float kDefaultButtonWidth = 376.0f;
  static constexpr int kMaxBarButtons = 8;
  static constexpr float kGoldenRatio = 0.618f;
  static constexpr float kBarHeight = 62.0f;
  static constexpr const char* kRankmatchButton = "kRankmatchButton";
  static constexpr const char* kActivityButton = "kActivityButton";
  static constexpr const char* kGoldenEggs = "kGoldenEggs";
  static constexpr const char* kPackageButton = "kPackageButton";
  static constexpr const char* kPackage20Button = "kPackage20Button";
  static constexpr const char* kAdNativeButton = "kAdNativeButton";
  static constexpr const char* kBigHallBg = "image/home/home_wf_btn_big_hall.png";

  struct ColumnEntry {
    std::string name;
    int tag = 0;
    std::shared_ptr<RZButton> node;
  };
  // The red point of a bar button and what the "more" sum records for it.
  struct MoreRecord {
    bool isShow = false;
    std::int64_t num = 0;
  };

  static std::shared_ptr<HomeMenuNode> create() { return makeView<HomeMenuNode>(); }
  HomeMenuNode();
  const char* getDescription() const override { return "HomeMenuNode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // ---- centre
  void executeGuide(int step = 1);
  void homeMjHallAnimPlayDone(HomeMjHallNode& face) override;
  std::shared_ptr<RZButton> getFirstMjButton() const { return hallButton(0); }
  std::shared_ptr<RZButton> getSecondMjButton() const { return hallButton(1); }
  std::shared_ptr<RZButton> getThirdMjButton() const { return hallButton(2); }
  std::shared_ptr<RZButton> getFourthMjButton() const { return hallButton(3); }
  const std::vector<std::shared_ptr<RZButton>>& getHallButtons() const { return hallButtons_; }
  const std::vector<std::shared_ptr<HomeMjHallNode>>& getHallFaces() const { return hallFaces_; }
  const std::vector<std::int64_t>& getShowMjModeTypeArr() const { return showHallIds_; }
  const std::vector<std::shared_ptr<HomeMjHallNode>>& getLitHalls() const { return litHalls_; }
  const std::shared_ptr<RZButton>& getBigButton() const { return bigButton_; }
  const std::shared_ptr<RZButton>& getQuickStartButton() const { return quickStartButton_; }
  const std::shared_ptr<HomeQuickStartNode>& getQuickStartFace() const { return quickStartFace_; }
  const std::shared_ptr<RZButton>& getMoreModesButton() const { return moreModesButton_; }
  const std::shared_ptr<eng::Node>& getHallColumn() const { return hallColumn_; }
  const std::vector<float>& getSlotYs() const { return slotYs_; }
  const std::shared_ptr<SurpassNoticeNode>& getSurpassNotice() const { return surpassNotice_; }
  float getCompetitionBtnTopY() const { return kCompetitionTopY; }
  bool isOneHallLayout() const { return oneHall_; }

  // ---- side columns
  void initLeftMenuNode();
  void initRightMenuNode();
  void showRankmatchButton(const std::string& url);
  void removeRankmatchButton();
  void reloadPackageBtn(const Value& params);
  void showPackageUI(bool flag, const Value& params);
  std::optional<bool> resetPackageTipNode();
  void resetPackage20Node();
  void removePackage20Node() override;
  void resetAdNativeNode(bool force = false);
  void refreshGoldenEggsIconNode();
  void removeGoldenEggsIconNode();
  const std::vector<ColumnEntry>& getLeftColumn() const { return left_; }
  const std::vector<ColumnEntry>& getRightColumn() const { return right_; }
  std::shared_ptr<RZButton> findColumnButton(const std::string& name) const;
  const std::shared_ptr<eng::Node>& getLeftColumnNode() const { return leftNode_; }
  const std::shared_ptr<eng::Node>& getRightColumnNode() const { return rightNode_; }
  std::shared_ptr<HomePackageNode> getPackageButton() const;

  // ---- bottom bar
  void initBottomMenuNode();
  const std::vector<std::shared_ptr<RZButton>>& getBarButtons() const { return barButtons_; }
  const std::shared_ptr<RZButton>& getMoreButton() const { return moreButton_; }
  const std::vector<const HomeBottomMenuItem*>& getPanelRows() const { return panelRows_; }
  const std::shared_ptr<eng::Node>& getBarNode() const { return barNode_; }
  void moreOnClicked(RZButton& button);
  void menuBottomMorePanelClosed();
  // Runs the menu operation named `name` (a row's callback or reload); false when none has it.
  bool runOperation(std::string_view name, RZButton* button);
  // Hands the red point to the slot named `setter`; false when the menu has no such slot.
  bool setRedPointSlot(std::string_view setter, std::shared_ptr<RedPointNode> point);

  // ---- red points
  void reloadAllUnread();
  void reloadActivityUnread();
  void reloadTaskUnread();
  void reloadMessageUnread();
  void reloadBagUnread();
  void reloadStoreUnread();
  void reloadVipUnread();
  void reloadTitleUnread();
  void reloadMoreUnread();
  void reloadRankmatchUnread();
  const std::shared_ptr<RedPointNode>& getTaskRedPoint() const { return taskPoint_; }
  const std::shared_ptr<RedPointNode>& getMessageRedPoint() const { return messagePoint_; }
  const std::shared_ptr<RedPointNode>& getBagRedPoint() const { return bagPoint_; }
  const std::shared_ptr<RedPointNode>& getStoreRedPoint() const { return storePoint_; }
  const std::shared_ptr<RedPointNode>& getVipRedPoint() const { return vipPoint_; }
  const std::shared_ptr<RedPointNode>& getTitleRedPoint() const { return titlePoint_; }
  const std::shared_ptr<RedPointNode>& getMoreRedPoint() const { return morePoint_; }

  // ---- clicks (each tells the delegate when it has the operation)
  void storeOnClicked(RZButton& button);
  void vipOnClicked(RZButton& button);
  void newsOnClicked(RZButton& button);
  void titleOnClicked(RZButton& button);
  void taskOnClicked(RZButton& button);
  void bagOnClicked(RZButton& button);
  void miniGamesOnClicked(RZButton& button);
  void rankmatchOnClicked(RZButton& button);
  void activityOnClicked(RZButton& button);
  void packageOnClicked(RZButton& button);
  void package20OnClicked(RZButton& button);
  void adNativeOnClicked(RZButton& button);

 private:
  std::shared_ptr<RZButton> hallButton(std::size_t i) const {
    return i < hallButtons_.size() ? hallButtons_[i] : nullptr;
  }
  void buildHallColumn();
  void buildQuickStartAndMore(std::size_t homeListSize);
  void flyIn();
  // Column helpers.
  void addColumnButton(std::vector<ColumnEntry>& column, const std::shared_ptr<eng::Node>& node, ColumnEntry entry);
  void layoutColumn(std::vector<ColumnEntry>& column, bool isLeft);
  void removeColumnButton(std::vector<ColumnEntry>& column, const std::string& name, bool isLeft);
  std::shared_ptr<RZButton> makeBarButton(const HomeBottomMenuItem& row);
  void layoutBar();
  void listen(std::string_view event, void (HomeMenuNode::*operation)());
  template <class Report>
  Report* delegateAs(std::shared_ptr<ViewTarget>& holder) const;
  void showCount(const std::shared_ptr<RedPointNode>& point, bool flag, std::int64_t count);

  // Layout values.
  float extraMargin_ = 0.0f;
  float rightMargin_ = 32.0f;
  float gap_ = 8.0f;
  float verticalOffset_ = 5.0f;
  bool oneHall_ = false;

  std::shared_ptr<eng::Node> hallColumn_;
  std::vector<std::shared_ptr<RZButton>> hallButtons_;
  std::vector<std::shared_ptr<HomeMjHallNode>> hallFaces_;
  std::vector<std::int64_t> showHallIds_;
  std::vector<std::shared_ptr<HomeMjHallNode>> litHalls_;
  std::vector<float> slotYs_;
  std::shared_ptr<RZButton> bigButton_;
  std::shared_ptr<RZButton> quickStartButton_;
  std::shared_ptr<HomeQuickStartNode> quickStartFace_;
  std::shared_ptr<RZButton> moreModesButton_;
  std::shared_ptr<SurpassNoticeNode> surpassNotice_;

  std::shared_ptr<eng::Node> leftNode_;
  std::shared_ptr<eng::Node> rightNode_;
  std::vector<ColumnEntry> left_;
  std::vector<ColumnEntry> right_;
  bool leftBuilt_ = false;

  std::shared_ptr<eng::Node> barNode_;
  std::vector<std::shared_ptr<RZButton>> barButtons_;
  std::vector<const HomeBottomMenuItem*> panelRows_;
  std::shared_ptr<RZButton> moreButton_;
  bool moreBlocked_ = false;
  std::map<std::string, MoreRecord, std::less<>> moreRecords_;

  std::shared_ptr<RedPointNode> taskPoint_;
  std::shared_ptr<RedPointNode> messagePoint_;
  std::shared_ptr<RedPointNode> bagPoint_;
  std::shared_ptr<RedPointNode> storePoint_;
  std::shared_ptr<RedPointNode> vipPoint_;
  std::shared_ptr<RedPointNode> titlePoint_;
  std::shared_ptr<RedPointNode> morePoint_;
};

}  // namespace mj
