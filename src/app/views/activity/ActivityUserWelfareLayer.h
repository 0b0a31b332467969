#pragma once
// The login welfare, the activity-centre tab ActivityUserWelfareLayer (1000020; 690 x 460 in the
// centre, 821.5 x 471 without a size): two lines of invitation above one row of day cards, day 1
// on the left, the current day centred in view.
//
// - UserWelfareCell (202 x 400): one day of the manager's welfare record (UserWelfareData, the
//   manager's own object, so a state set here is the manager's too): title, the award's text, the
//   representative item's icon (a tap opens its tip), its description, the value text and at the
//   bottom one of "免费领取" (enabled while receivable, disabled while the day is still to come),
//   the received mark or the overdue mark. Under the button a countdown runs on the frame clock:
//   a receivable day counts to the next UTC+8 midnight ("%d:%02d:%02d后过期", yellow), a day to
//   come counts to its opening ("%d:%02d:%02d后可领取", or "%d天后可领取" from 24 hours on, white).
//   When it runs out the cell asks its target to turn the day overdue or receivable, so midnight
//   moves the row on without a server answer.
// - The layer sends the receive request (day id and the record's `ver`), marks the day received
//   on code 200 or the already-received code, overdue on the out-of-date code, and leaves it as
//   it was otherwise (the player can try again). showLayer scrolls back to the current day and,
//   when the manager reports that a day has passed since its last check, rebuilds the row.
//
// Driver names: "welfareReceive_<day>" (the buttons), "welfareItem_<day>" (the icons).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/activity/UserWelfareData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class ItemNode;
class RZButton;
class UiRichLabel;
class UserWelfareCell;

// What a day card tells its target.
class UserWelfareCellDelegate {
 public:
  virtual ~UserWelfareCellDelegate() = default;
  virtual void onCellClickReceive(RZButton& button, const std::shared_ptr<UserWelfareData>& day) = 0;
  // The countdown of a day to come ran out: it opens.
  virtual void onCellTimeOverReceive(UserWelfareCell& cell, const std::shared_ptr<UserWelfareData>& day) = 0;
  // The countdown of a receivable day ran out: it is overdue.
  virtual void onCellTimeOverOverdue(UserWelfareCell& cell, const std::shared_ptr<UserWelfareData>& day) = 0;
};

class UserWelfareCell : public NodeBase {
 public:
  static constexpr eng::Size kSize{202, 400};
  static constexpr const char* kReceiveTitle = "免费领取";
  static constexpr const char* kReceivedMark = "#public_icon_status_1_ylq.png";
  static constexpr const char* kOverdueMark = "#activity_020_overdue.png";
  static constexpr eng::Color3B kExpiresColour{0xff, 0xe1, 0x00};
  static constexpr eng::Color3B kOpensColour{0xff, 0xff, 0xff};

  static std::shared_ptr<UserWelfareCell> create(eng::Size size = kSize) { return makeView<UserWelfareCell>(size); }
  explicit UserWelfareCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "UserWelfareCell"; }
  void init() override;
  void onExitTransitionStart() override;

  // Draws the day (its state, and the countdown from now for the states that have one).
  void resetData(const std::shared_ptr<UserWelfareData>& day);
  // One frame of the countdown.
  void calculateTime(float dt);
  // The text of a countdown with `seconds` left in `status`.
  static std::string countdownText(int status, std::int64_t seconds);
  // Seconds from now to the end of today (receivable) or to the opening of `dayId` on `today`.
  static double countdownStart(int status, std::int64_t dayId, std::int64_t today);

  const std::shared_ptr<UserWelfareData>& getDay() const { return day_; }
  int getStatus() const { return status_; }
  bool isCounting() const { return counting_; }
  double getSecondsLeft() const { return secondsLeft_; }
  const std::shared_ptr<RZButton>& getReceiveButton() const { return receive_; }
  const std::shared_ptr<RZButton>& getItemButton() const { return itemButton_; }
  const std::shared_ptr<eng::Sprite>& getReceivedMark() const { return received_; }
  const std::shared_ptr<eng::Sprite>& getOverdueMark() const { return overdue_; }
  const std::shared_ptr<eng::Label>& getTitle() const { return title_; }
  const std::shared_ptr<eng::Label>& getItemsText() const { return itemsDesc_; }
  const std::shared_ptr<eng::Label>& getValueText() const { return valueDesc_; }
  const std::shared_ptr<eng::Label>& getCountdown() const { return countdown_; }

 private:
  void onClickReceive(RZButton& button);
  void onClickItem(RZButton& button);
  void startCountdown();
  void stopCountdown();
  void showSeconds(std::int64_t whole);
  void timeOver();

  eng::Size size_{};
  std::shared_ptr<UserWelfareData> day_;
  int status_ = -1;
  double secondsLeft_ = 0.0;
  std::int64_t lastShown_ = -1;
  bool counting_ = false;
  eng::TimerId timer_ = eng::kInvalidTimer;
  std::shared_ptr<eng::Label> title_;
  std::shared_ptr<eng::Label> itemsDesc_;
  std::shared_ptr<ItemNode> icon_;
  std::shared_ptr<RZButton> itemButton_;
  std::shared_ptr<UiRichLabel> representDesc_;
  std::shared_ptr<eng::Label> valueDesc_;
  std::shared_ptr<RZButton> receive_;
  std::shared_ptr<eng::Sprite> received_;
  std::shared_ptr<eng::Sprite> overdue_;
  std::shared_ptr<eng::Label> countdown_;
};

class ActivityUserWelfareLayer : public LayerBase,
                                 public GridCellAtIndex,
                                 public UserWelfareCellDelegate,
                                 public ActivityPanelVisibility,
                                 public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityUserWelfareLayer";
  static constexpr eng::Size kDefaultSize{821.5f, 471.0f};
  static constexpr const char* kHeaderLine1 = "活动期间每天登录都可以领取奖励，但是忘记登录礼包就会过期哦！";
  static constexpr const char* kHeaderLine2 = "记得每天都要来 \\(^0^)/";
  static constexpr const char* kSheet = "texture/activity_welfare.plist";

  static std::shared_ptr<ActivityUserWelfareLayer> create(const Value& args = Value()) {
    return makeView<ActivityUserWelfareLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivityUserWelfareLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityUserWelfareLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // Reads the record and the current day again and rebuilds the row around the current day.
  void reloadView();
  void showLayer() override;
  void hideLayer() override;
  void handleGetUserWelfare(const Value& msg);

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void onCellClickReceive(RZButton& button, const std::shared_ptr<UserWelfareData>& day) override;
  void onCellTimeOverReceive(UserWelfareCell& cell, const std::shared_ptr<UserWelfareData>& day) override;
  void onCellTimeOverOverdue(UserWelfareCell& cell, const std::shared_ptr<UserWelfareData>& day) override;

  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  // The card of day `index` (from 1), or nothing.
  std::shared_ptr<UserWelfareCell> cellAt(int index) const;
  std::size_t dayCount() const { return dataSource_.size(); }
  std::int64_t getCurrentDay() const { return currentDay_; }
  const std::shared_ptr<eng::Node>& getHeader() const { return header_; }

 private:
  void readRecord();
  int scrollIndex() const;
  void setDayStatus(UserWelfareCell& cell, const std::shared_ptr<UserWelfareData>& day, int status);

  eng::Size size_{};
  Value ver_;
  std::vector<std::shared_ptr<UserWelfareData>> dataSource_;
  std::int64_t currentDay_ = 1;
  std::shared_ptr<eng::Node> header_;
  std::shared_ptr<GridViewLayer> grid_;
};

// Registers the panel with the activity centre.
void registerUserWelfarePanel();

}  // namespace mj
