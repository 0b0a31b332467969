#pragma once
// The recharge carnival, the activity-centre tab ActivityRechargeCarnivalLayer (1000011; 690 x 460
// in the centre, 676 x 460 without a size). The carnival runs over consecutive days; a day the
// player recharged on becomes receivable, a day that passed without a recharge is missed and can
// be made good with a back-fill right (or by buying the back-fill package, whose goods is the
// record's `backupGid`, 553 without one). When every day is recharged or covered, the final
// package can be received.
//
// What it shows: a strip with the rules button, "活动时间：MM月DD日-MM月DD日" and
// "可补领奖励：<rights>"; the day cards (RechargeCarnivalCell, 642 x 120, one a row, scrolled so the
// first receivable day stands in the middle); the package panel at the bottom (its title, a bar
// 150 long of days done plus rights over the days, its award icons, "领  取" and the received
// mark).
//
// A day card shows its title (the back-fill title when missed or received by back-fill), its
// award icons (a tap opens the item tip) and at its right exactly one of "去充值" (open, with the
// red "…后超时" countdown under it), "补  领" (missed, no rights), "领  取" (receivable, or missed
// while rights exist), the received mark, or the opening countdown of a day still to come. The
// cards move by their own clocks (a day opens at its start, an open day is missed at its end)
// and by the award answers and status pushes.
//
// The layer reads the record once, when it is made; later info answers leave it as it is (the
// centre shows it again). "去充值" hands the record's decoded `actionInfo` to the controller's
// doEventAction; "补  领" offers the back-fill package through the quick recharge dialog; both
// answer "该活动时间已结束" once the activity's end has passed, while "领  取" still sends.
//
// Driver names: "carnivalRule", "carnivalGo_<day>", "carnivalBackup_<day>", "carnivalGet_<day>",
// "carnivalPackageGet".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class GoalProgressBar;
class RZButton;
class UiRichLabel;
class RechargeCarnivalCell;

// What a day card tells its target.
class RechargeCarnivalCellDelegate {
 public:
  virtual ~RechargeCarnivalCellDelegate() = default;
  virtual void itemCellOnClicked(RZButton& icon, const ItemRecord& item) = 0;
  virtual void cellGoRechargeOnClicked(RechargeCarnivalCell& cell, RZButton& button) = 0;
  virtual void cellBackupOnClicked(RechargeCarnivalCell& cell, RZButton& button) = 0;
  virtual void cellGetAwardOnClicked(RechargeCarnivalCell& cell, RZButton& button) = 0;
};

class RechargeCarnivalCell : public NodeBase {
 public:
  static constexpr eng::Size kSize{642, 120};
  static constexpr const char* kGoTitle = "去充值";
  static constexpr const char* kBackupTitle = "补  领";
  static constexpr const char* kGetTitle = "领  取";
  static constexpr const char* kReceivedMark = "#public_icon_status_1_ylq.png";
  static constexpr const char* kOpensSuffix = "后\n<div fontsize=28>开启</div>";
  static constexpr const char* kTimeoutSuffix = "后超时";

  // `row`: the day's award row with its window (startTime, endTime) and state (status).
  static std::shared_ptr<RechargeCarnivalCell> create(Value row) {
    return makeView<RechargeCarnivalCell>(std::move(row));
  }
  explicit RechargeCarnivalCell(Value row) : row_(std::move(row)) {}
  const char* getDescription() const override { return "RechargeCarnivalCell"; }
  void init() override;

  // Draws the card in `state` (and stores it in its row).
  void reloadData(int state);
  // A missed day shows "领  取" while rights exist, else "补  领"; other days do not change.
  void refreshBackupAwardButton(bool hasRights);

  std::int64_t getId() const { return id_; }
  int getState() const { return state_; }
  const Value& getRow() const { return row_; }
  const std::shared_ptr<RZButton>& getGetAwardButton() const { return get_; }
  const std::shared_ptr<RZButton>& getGoButton() const { return go_; }
  const std::shared_ptr<RZButton>& getBackupButton() const { return backup_; }
  const std::shared_ptr<eng::Sprite>& getReceivedMark() const { return received_; }
  const std::shared_ptr<eng::Label>& getTitle() const { return title_; }
  const std::shared_ptr<UiRichLabel>& getOpeningCountdown() const { return opening_; }
  const std::shared_ptr<eng::Label>& getTimeoutCountdown() const { return timeout_; }
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return items_; }

  void itemOnClicked(RZButton& icon, const ItemRecord& item);
  void goOnClicked(RZButton& button);
  void backupOnClicked(RZButton& button);
  void getOnClicked(RZButton& button);

 private:
  void hideControls();
  void startOpeningCountdown();
  void startTimeoutCountdown();
  void tickOpening();
  void tickTimeout();
  void stopCountdowns();

  Value row_;
  std::int64_t id_ = 0;
  int state_ = 0;
  std::int64_t openAt_ = 0;
  std::int64_t closeAt_ = 0;
  eng::TimerId openingTimer_ = eng::kInvalidTimer;
  eng::TimerId timeoutTimer_ = eng::kInvalidTimer;
  std::shared_ptr<eng::Label> title_;
  std::vector<std::shared_ptr<RZButton>> items_;
  std::shared_ptr<RZButton> go_;
  std::shared_ptr<RZButton> backup_;
  std::shared_ptr<RZButton> get_;
  std::shared_ptr<eng::Sprite> received_;
  std::shared_ptr<UiRichLabel> opening_;
  std::shared_ptr<eng::Label> timeout_;
};

class ActivityRechargeCarnivalLayer : public LayerBase,
                                      public GridCellAtIndex,
                                      public RechargeCarnivalCellDelegate,
                                      public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityRechargeCarnivalLayer";
  static constexpr eng::Size kDefaultSize{676, 460};
  static constexpr std::int64_t kDefaultBackupGid = 553;
  static constexpr float kBarLength = 150.0f;
  static constexpr const char* kEndedToast = "该活动时间已结束";
  static constexpr const char* kNoBackupToast = "没有补领礼包";
  static constexpr const char* kBackupReason = "购买-补领礼包";
  static constexpr const char* kSheet = "texture/activity_carnival.plist";

  static std::shared_ptr<ActivityRechargeCarnivalLayer> create(const Value& args = Value()) {
    return makeView<ActivityRechargeCarnivalLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivityRechargeCarnivalLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityRechargeCarnivalLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // "可补领奖励：<count>" and every missed day's button by whether rights exist.
  void setBackupCountLabel(std::int64_t count);
  void refreshPackageProgress();

  void handleDidCancelPay(const Value& msg);
  void handleDidUpdateOrderResult(const Value& msg);
  void handleRechargeCarnivalAward(const Value& msg);
  void handleOnRechargeCarnivalStatus(const Value& msg);

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void itemCellOnClicked(RZButton& icon, const ItemRecord& item) override;
  void cellGoRechargeOnClicked(RechargeCarnivalCell& cell, RZButton& button) override;
  void cellBackupOnClicked(RechargeCarnivalCell& cell, RZButton& button) override;
  void cellGetAwardOnClicked(RechargeCarnivalCell& cell, RZButton& button) override;
  void ruleOnClicked(RZButton& button);
  void getPackageOnClicked(RZButton& button);

  // The card of day `index` (from 1), or nothing.
  std::shared_ptr<RechargeCarnivalCell> cellAt(std::int64_t index) const;
  std::size_t dayCount() const { return rows_.size(); }
  bool isEnded() const { return ended_; }
  std::int64_t getBackupGid() const { return backupGid_; }
  std::int64_t getCurrentBackupCount() const { return backupCount_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<eng::Label>& getDateLabel() const { return date_; }
  const std::shared_ptr<eng::Label>& getBackupLabel() const { return backupLabel_; }
  const std::shared_ptr<GoalProgressBar>& getProgressBar() const { return bar_; }
  const std::shared_ptr<RZButton>& getPackageButton() const { return packageGet_; }
  const std::shared_ptr<eng::Sprite>& getPackageReceivedMark() const { return packageReceived_; }
  const std::shared_ptr<RZButton>& getRuleButton() const { return rule_; }

 private:
  void reloadData();
  void buildStrip();
  void buildPackagePanel();
  void startActivityClock();
  bool endedOrToast();

  eng::Size size_{};
  Value ver_;
  std::int64_t backupGid_ = kDefaultBackupGid;
  std::optional<Value> action_;
  std::int64_t startTime_ = 0;
  std::int64_t endTime_ = 0;
  bool ended_ = false;
  std::int64_t backupCount_ = 0;
  std::vector<Value> rows_;
  Value packageRow_;
  eng::TimerId clock_ = eng::kInvalidTimer;
  std::shared_ptr<RZButton> rule_;
  std::shared_ptr<eng::Label> date_;
  std::shared_ptr<eng::Label> backupLabel_;
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<GoalProgressBar> bar_;
  std::shared_ptr<RZButton> packageGet_;
  std::shared_ptr<eng::Sprite> packageReceived_;
};

// Registers the panel with the activity centre.
void registerRechargeCarnivalPanel();

}  // namespace mj
