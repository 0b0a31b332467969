#pragma once
// The money pool, the activity-centre tab ActivityMoneyPoolLayer (1000012; 690 x 460 in the
// centre, 676 x 460 without a size): a pool of gold drawn as a piggy bank that grows with the
// pool (five pictures: up to 1,000,000, 5,000,000, 10,000,000, 50,000,000 and above), the
// player's share of it and their recharge in the current period.
//
// Top left the period's countdown ("活动开始时间：…" before the start, "本期活动倒计时：…（每天0点
// 重置）" during it, "活动已结束" after it) on a dark strip 20 wider than its text; top right
// "充值排行" (the recharge ranking with the period's start; "该活动还未开始" before it) and the
// rules. At the bottom "可分得: <gold>", "本期累计充值<yuan>元" and "立即充值" (the record's decoded
// `actionInfo` through the controller's doEventAction; "该活动时间已结束" after the end). Each
// button reports stLEMoneyPoolAlert with its label and the pool shown.
//
// The tab asks for the record when it enters the screen and again every `refreshTime` seconds
// while it is shown ("%d秒后刷新"); leaving the tab freezes that count, coming back continues it.
// Every info answer, whatever its code, redraws from the manager's record.
//
// Driver names: "moneyPoolRank", "moneyPoolRule", "moneyPoolRecharge".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"
#include "engine/base/Scheduler.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class RZButton;
class UiRichLabel;

class ActivityMoneyPoolLayer : public LayerBase, public ActivityPanelVisibility, public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityMoneyPoolLayer";
  static constexpr eng::Size kDefaultSize{676, 460};
  static constexpr const char* kNotStartedToast = "该活动还未开始";
  static constexpr const char* kEndedToast = "该活动时间已结束";
  static constexpr const char* kEndedText = "活动已结束";
  static constexpr const char* kSheet = "texture/activity_money_pool.plist";
  static constexpr eng::Color3B kCountdownColour{255, 240, 0};

  static std::shared_ptr<ActivityMoneyPoolLayer> create(const Value& args = Value()) {
    return makeView<ActivityMoneyPoolLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivityMoneyPoolLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityMoneyPoolLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The tab shown and left: the refresh count runs only while shown.
  void showLayer() override;
  void hideLayer() override;

  void reloadData();
  void handleMoneyPoolInfo(const Value& msg);
  void rechargeRankOnClicked(RZButton& button);
  void ruleOnClicked(RZButton& button);
  void goRechargeOnClicked(RZButton& button);

  // The piggy bank picture (1 to 5) of a pool.
  static int pigOf(std::int64_t pool);
  // The texts of the period countdown and the refresh count.
  static std::string remainText(std::int64_t start, std::int64_t end, std::int64_t now);
  static std::string refreshText(std::int64_t seconds);

  std::int64_t getMoneyPool() const { return pool_; }
  int getPig() const { return pig_; }
  bool isNotStarted() const { return notStarted_; }
  bool isEnded() const { return ended_; }
  std::int64_t getRefreshCount() const { return refreshCount_; }
  bool isRefreshing() const { return refreshTimer_ != eng::kInvalidTimer; }
  const std::shared_ptr<eng::Label>& getCountdown() const { return countdown_; }
  const std::shared_ptr<eng::Scale9Sprite>& getCountdownStrip() const { return countdownStrip_; }
  const std::shared_ptr<eng::Label>& getRefreshLabel() const { return refresh_; }
  const std::shared_ptr<UiRichLabel>& getPoolText() const { return poolText_; }
  const std::shared_ptr<UiRichLabel>& getShareText() const { return share_; }
  const std::shared_ptr<UiRichLabel>& getRechargeText() const { return recharge_; }
  const std::shared_ptr<eng::Scale9Sprite>& getRechargeStrip() const { return rechargeStrip_; }
  const std::shared_ptr<eng::Sprite>& getPigSprite() const { return pigSprite_; }
  const std::shared_ptr<RZButton>& getRankButton() const { return rank_; }
  const std::shared_ptr<RZButton>& getRuleButton() const { return rule_; }
  const std::shared_ptr<RZButton>& getRechargeButton() const { return go_; }

 private:
  void setMoneyPool(std::int64_t pool);
  void startShowRemainTime();
  void updateRemainTime();
  void startRefreshDataTimer(std::int64_t interval, std::optional<std::int64_t> count);
  void stopRefreshDataTimer();
  void refreshTick();
  void report(const char* label);

  eng::Size size_{};
  std::optional<Value> action_;
  std::optional<std::int64_t> start_;
  std::optional<std::int64_t> end_;
  bool notStarted_ = false;
  bool ended_ = false;
  std::int64_t pool_ = 0;
  int pig_ = 1;
  std::optional<std::int64_t> interval_;
  std::int64_t refreshCount_ = 0;
  bool shown_ = false;
  eng::TimerId refreshTimer_ = eng::kInvalidTimer;
  eng::TimerId remainTimer_ = eng::kInvalidTimer;
  std::shared_ptr<eng::Scale9Sprite> countdownStrip_;
  std::shared_ptr<eng::Label> countdown_;
  std::shared_ptr<RZButton> rank_;
  std::shared_ptr<RZButton> rule_;
  std::shared_ptr<eng::Sprite> pigSprite_;
  std::shared_ptr<eng::Label> refresh_;
  std::shared_ptr<UiRichLabel> poolText_;
  std::shared_ptr<UiRichLabel> share_;
  std::shared_ptr<eng::Scale9Sprite> rechargeStrip_;
  std::shared_ptr<UiRichLabel> recharge_;
  std::shared_ptr<RZButton> go_;
};

// Registers the panel with the activity centre.
void registerMoneyPoolPanel();

}  // namespace mj
