#pragma once
// The panel of the diamond change (tab 1000014): during the activity the player turns every
// diamond held into gold at the record's ratio, as often as the record's `count` still allows.
//
// From the top: the period "活动时间：YYYY.MM.DD - YYYY.MM.DD" (UTC+8 dates), the diamonds panel
// "当前持有钻石" and the gold panel "兑换获得金币" with "全部兑换", the ratio "兑换比例1:N" and an
// arrow between them, "可兑换次数：" with the exchanges left, the exchange button ("兑  换", "已兑换"
// while disabled) and the rules line. The record is the activity manager's diamonds-to-gold
// record {startTime, endTime, proportion, count, mode (1: per period, else per day),
// exchangeQuantity}; without one the panel keeps its empty lines and a disabled button.
//
// The panel does not follow the diamonds while it shows: it reads them when it is made and each
// time it is shown again (reloading when they changed); the centre reloads it with 0 after a
// successful exchange. A tap with no diamonds to exchange only toasts "钻石为0，无法兑换";
// otherwise it asks the server to exchange them all. Made with {size} (690 x 474 without one);
// driver name "diamondChange".

#include <cstdint>
#include <memory>
#include <string>

#include "app/views/activity/ActivityPanels.h"

namespace eng {
class Label;
}

namespace mj {

class RZButton;

// One of the two panels: a framed card with its title, the item's icon and the count (brown,
// red while 0).
class DiamondChangeInfoNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{212, 260};
  static constexpr eng::Color3B kCountColour{120, 66, 18};
  static constexpr eng::Color3B kZeroColour{220, 30, 30};

  static std::shared_ptr<DiamondChangeInfoNode> create(const std::string& title, const std::string& iconUrl,
                                                       std::int64_t count) {
    return makeView<DiamondChangeInfoNode>(title, iconUrl, count);
  }
  DiamondChangeInfoNode(std::string title, std::string iconUrl, std::int64_t count)
      : title_(std::move(title)), iconUrl_(std::move(iconUrl)), count_(count) {}
  const char* getDescription() const override { return "DiamondChangeInfoNode"; }
  void init() override;
  void setCount(std::int64_t count);
  std::int64_t getCount() const { return count_; }
  const std::shared_ptr<eng::Label>& getCountLabel() const { return countLabel_; }

 private:
  std::string title_;
  std::string iconUrl_;
  std::int64_t count_ = 0;
  std::shared_ptr<eng::Label> countLabel_;
};

class ActivityDiamondChangeLayer : public NodeBase, public ActivityPanelVisibility, public ActivityPanelReloadInfo {
 public:
  static constexpr const char* kClassName = "ActivityDiamondChangeLayer";
  static constexpr eng::Size kDefaultSize{690, 474};
  static constexpr const char* kEnabledTitle = "兑  换";
  static constexpr const char* kDisabledTitle = "已兑换";
  static constexpr const char* kNoDiamondsToast = "钻石为0，无法兑换";
  static constexpr const char* kArrow = "#activity_diamond_change_arrow.png";

  static std::shared_ptr<ActivityDiamondChangeLayer> create(const Value& args = Value()) {
    return makeView<ActivityDiamondChangeLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivityDiamondChangeLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivityDiamondChangeLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;

  void hideLayer() override;
  void showLayer() override;
  // Fills the lines from the record with `diamonds` as the diamonds to exchange.
  void reloadInfo(int diamonds) override;
  void reloadWith(std::int64_t diamonds);
  void onClickChange(RZButton& button);

  // "YYYY.MM.DD" of a server time in UTC+8; a missing time counts as 0.
  static std::string dateString(const Value& time);
  // The rules line of a record: "活动期间内仅可以兑换N次…" for mode 1, "活动期间内每日可以兑换N次…" else.
  static std::string rulesText(const Value& record);

  std::int64_t getShownDiamonds() const { return shownDiamonds_; }
  std::int64_t getChangeDiamonds() const { return changeDiamonds_; }
  const std::shared_ptr<RZButton>& getChangeButton() const { return change_; }
  const std::shared_ptr<DiamondChangeInfoNode>& getDiamondPanel() const { return diamondPanel_; }
  const std::shared_ptr<DiamondChangeInfoNode>& getGoldPanel() const { return goldPanel_; }
  const std::shared_ptr<eng::Label>& getPeriodLabel() const { return period_; }
  const std::shared_ptr<eng::Label>& getRatioLabel() const { return ratio_; }
  const std::shared_ptr<eng::Label>& getTimesLabel() const { return times_; }
  const std::shared_ptr<eng::Label>& getRulesLabel() const { return rules_; }

 private:
  static std::int64_t playerDiamonds();

  eng::Size size_{};
  std::int64_t shownDiamonds_ = 0;
  std::int64_t changeDiamonds_ = 0;
  std::shared_ptr<eng::Label> period_;
  std::shared_ptr<eng::Label> ratio_;
  std::shared_ptr<eng::Label> times_;
  std::shared_ptr<eng::Label> rules_;
  std::shared_ptr<DiamondChangeInfoNode> diamondPanel_;
  std::shared_ptr<DiamondChangeInfoNode> goldPanel_;
  std::shared_ptr<RZButton> change_;
};

}  // namespace mj
