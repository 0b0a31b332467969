#pragma once
// The rebate turntable, the activity-centre tab ActivityRebateLayer (1000025; 690 x 460 whatever
// size the centre passes). A wheel of 12 cells in a ring (clockwise from the top left) carries
// rebate values; a draw asks the server, which decides the rebate won, while the highlight runs
// round the wheel (RebateTurntable) and comes to rest on the cell of the won value. The won rebate
// is held by the player for purchases in the shop; drawing again while one is held gives it up,
// after the confirmation "你确定要放弃本次大返利机会，重新抽奖吗？".
//
// Shows: the activity's banner behind everything, the clock ("活动开始倒计时：…", "活动结束倒计时：…"
// or "活动已结束"), the rules button, the wheel, the draw button with the draws left ("剩余次数：N"
// or "不限次数"; grey and disabled at 0), the daily-reset hint, the held rebate ("未获得" without
// one) and "前往商城" (the store's gold tab). Each button reports stLEActivityRebateButtonClicked
// with its label and the draws left.
//
// The next draw starts from the cell the last one stopped on (the manager keeps it under
// "<uid>_rebateStartIndex"). When the draw's answer fails or names no cell, the run stops at
// once, the highlight goes back to the start cell and the draw button comes back, with the toast
// kDrawFailedToast: the player is never left with a wheel that turns for ever.
//
// Driver names: "rebateHelp", "rebateDraw", "rebateGoto", cells "rebateCell_<pos>".

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/RebateTurntable.h"
#include "engine/base/Scheduler.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class RZButton;

class ActivityRebateLayer : public LayerBase, public MsgListener, public AlertDidClickedLeft {
 public:
  static constexpr const char* kClassName = "ActivityRebateLayer";
  static constexpr eng::Size kSize{690, 460};
  static constexpr const char* kSheet = "texture/activity_rebate.plist";
  static constexpr const char* kBannerPlaceholder = "#activity_025_bg.png";
  static constexpr const char* kNotStartedToast = "对不起，活动未开始！";
  static constexpr const char* kEndedToast = "对不起，活动已结束！";
  static constexpr const char* kEndedText = "活动已结束";
  static constexpr const char* kGiveUpMessage = "你确定要放弃本次大返利机会，重新抽奖吗？";
  static constexpr const char* kWonToast = "恭喜您抽到%s返利，欢迎前往商城使用";
  static constexpr const char* kDrawFailedToast = "抽奖失败，请稍后再试";
  static constexpr const char* kCellFallback = "谢谢\n参与";
  static constexpr const char* kHeldFallback = "未获得";
  static constexpr eng::Color3B kDisabledTint{127, 127, 127};
  static constexpr eng::Color3B kEnabledTint{255, 255, 255};

  static std::shared_ptr<ActivityRebateLayer> create(const Value& = Value()) { return makeView<ActivityRebateLayer>(); }
  const char* getDescription() const override { return "ActivityRebateLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void resetData();
  void handleActivityRebateGetInfo(const Value& msg);
  void handleActivityRebateUpdate(const Value& msg);
  void helpButtonOnClicked(RZButton& button);
  void drawButtonOnClicked(RZButton& button);
  void gotoButtonOnClicked(RZButton& button);
  // "确 定" of the give-up confirmation: the held rebate is given up and the draw goes on.
  void alertDidClickedLeft(AlertLayerBase& alert, RZButton& button) override;

  int getStartIndex() const { return startIndex_; }
  bool isDrawing() const { return drawing_; }
  bool isConfirmed() const { return confirmed_; }
  bool isClockTicking() const { return ticking_; }
  std::int64_t getRemainDrawTimes() const { return remain_; }
  std::int64_t getHeldValue() const { return held_; }
  const RebateTurntable& getTurntable() const { return spin_; }
  const std::shared_ptr<NetImage>& getBanner() const { return banner_; }
  const std::shared_ptr<eng::Label>& getClockText() const { return clock_; }
  const std::shared_ptr<RZButton>& getHelpButton() const { return help_; }
  const std::shared_ptr<RZButton>& getDrawButton() const { return draw_; }
  const std::shared_ptr<eng::Sprite>& getDrawFace() const { return drawFace_; }
  const std::shared_ptr<eng::Label>& getTimesText() const { return times_; }
  const std::shared_ptr<eng::Label>& getResetTips() const { return resetTips_; }
  const std::shared_ptr<eng::Label>& getHeldText() const { return heldText_; }
  const std::shared_ptr<RZButton>& getGotoButton() const { return goto_; }
  // Cell i (0 to 11, layout order) and its value text and highlight.
  const std::shared_ptr<eng::Node>& getCell(std::size_t i) const { return cells_.at(i).node; }
  const std::shared_ptr<eng::Label>& getCellText(std::size_t i) const { return cells_.at(i).value; }
  const std::shared_ptr<eng::Sprite>& getCellGlow(std::size_t i) const { return cells_.at(i).glow; }

 private:
  struct Cell {
    std::shared_ptr<eng::Node> node;
    std::shared_ptr<eng::Label> value;
    std::shared_ptr<eng::Sprite> glow;
  };

  void buildWheel();
  void tryDraw();
  void askGiveUp();
  void setDrawEnabled(bool enabled);
  void tickClockTime(const std::string& prefix, std::int64_t target);
  void clockTick();
  void tickClockResetTime();
  void startSpin();
  void spinFrame(float dt);
  void finish();
  void abandonDraw();
  void stopSpinUpdate();
  void highlight(int pos);
  void report(const char* label);

  int startIndex_ = 1;
  std::int64_t startTime_ = 0;
  std::int64_t endTime_ = 0;
  std::string helpText_;
  std::int64_t held_ = 0;
  std::optional<std::int64_t> heldChangeTime_;
  std::int64_t remain_ = 0;
  std::optional<int> stopIndex_;
  bool drawing_ = false;
  bool confirmed_ = false;
  bool ticking_ = false;
  std::string clockPrefix_;
  std::int64_t clockTarget_ = 0;
  eng::TimerId clockTimer_ = eng::kInvalidTimer;
  RebateTurntable spin_;
  int lit_ = 0;
  std::mt19937 rng_{std::random_device{}()};
  std::shared_ptr<eng::Node> spinNode_;
  eng::TimerId spinTimer_ = eng::kInvalidTimer;
  std::shared_ptr<NetImage> banner_;
  std::shared_ptr<eng::Label> clock_;
  std::shared_ptr<RZButton> help_;
  std::vector<Cell> cells_;
  std::shared_ptr<RZButton> draw_;
  std::shared_ptr<eng::Sprite> drawFace_;
  std::shared_ptr<eng::Label> times_;
  std::shared_ptr<eng::Label> resetTips_;
  std::shared_ptr<eng::Label> heldText_;
  std::shared_ptr<RZButton> goto_;
};

// Registers the panel with the activity centre.
void registerRebatePanel();

}  // namespace mj
