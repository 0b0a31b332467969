#pragma once
// RankmatchContentNode: the page of one match model inside the ranked-match dialog. On the left
// the round menu and the "规则" button; on the right the description of the round shown, its rank
// table with the podium, and along the bottom either the waiting-for-start strip (a round that has
// not begun) or the own-rank bar. The page holds no match data: it reads RankmatchManager, asks it
// for what is missing (award bands, a fresh round list when a round record was made before its
// start) and redraws on the manager's answers (code 200 only), also while hidden.
//
// Round choice at each reset: the round shown before while the list still has it (by id), else
// the first running or not-started round, else the last; a total ranking replaces a choice that
// is neither running nor to come. One timer per round that has not ended resets the page at the
// round's end (its rank list emptied first when it is the round shown). The first page a device
// ever shows opens the rules by itself 0.3 s after its reset.
//
// Sign-up: a guest under the daily limit gets the guest hint; a player signed up for this model
// "已报名"; for another model the change-of-sign-up alert; otherwise the controller's sign-up.
// Enter: at a table of this model's hall the dialog closes with "已经在本玩法"; during a hand at
// another table "当前正在打牌，请牌局结束后再进入"; else the hall's tutorial or a room of the hall,
// or the hall's room list when the hall is not shown.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/rankmatch/RankmatchParts.h"
#include "app/views/rankmatch/RankmatchRankTableView.h"
#include "app/views/rankmatch/RankmatchRoundMenuNode.h"
#include "engine/base/Scheduler.h"

namespace eng {
class Label;
}

namespace mj {

inline constexpr const char* kRankmatchRoundTimeupEvent = "RankmatchRoundDataTimeup";

class RankmatchContentNode : public NodeBase,
                             public MsgListener,
                             public RankmatchRoundMenuReports,
                             public RankmatchWaitStartNodeReports,
                             public RankmatchRankSelfNodeReports,
                             public RankmatchRankTableViewReports {
 public:
  static constexpr float kLeftColumn = 230.0f;
  static constexpr float kBottomBar = 66.0f;
  static constexpr double kRulesDelay = 0.3;
  static constexpr const char* kSelfAwardLine = "上榜后话费卡将发往您的“邮件”";
  static constexpr const char* kTableAwardLine = "上榜后请前往“邮件”领奖";

  struct Params {
    eng::Size size{1032, 521};
    bool isGuide = false;
    std::string entranceName{};
  };
  static std::shared_ptr<RankmatchContentNode> create(Params params) {
    return makeView<RankmatchContentNode>(std::move(params));
  }
  explicit RankmatchContentNode(Params params) : params_(std::move(params)) {}
  ~RankmatchContentNode() override;
  const char* getDescription() const override { return "RankmatchContentNode"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void resetData(const std::shared_ptr<RankmatchModelData>& model);
  void reloadRankView(const std::shared_ptr<RankmatchRoundData>& round);
  // Without a button the rules count as opened by themselves.
  void ruleOnClicked(RZButton* button);
  void rankmatchContentNodeClickedSignup();
  void rankmatchContentNodeClickedEnter();
  void updateTimer(const std::vector<std::shared_ptr<RankmatchRoundData>>& rounds);
  void clearTimer();
  void roundTimeup(const std::shared_ptr<RankmatchRoundData>& round);

  void roundMenuDidSelectedTab(RankmatchRoundMenuNode& menu, const std::shared_ptr<RankmatchRoundData>& round) override;
  void rankmatchWaitStartNodeClickedSignup(RankmatchWaitStartNode& node) override;
  void rankmatchWaitStartNodeClickedEnter(RankmatchWaitStartNode& node) override;
  void rankmatchWaitStartNodeFinishedShowRemainTime(RankmatchWaitStartNode& node) override;
  void rankmatchRankSelfNodeClickedAward(RankmatchRankSelfNode& bar, RankmatchAwardNode& award) override;
  void rankmatchRankSelfNodeClickedSignup(RankmatchRankSelfNode& bar, RZButton& button) override;
  void rankmatchRankSelfNodeClickedEnter(RankmatchRankSelfNode& bar, RZButton& button) override;
  void rankTableViewClickedCell(RankmatchRankTableView& view, RankmatchRankPlace& cell) override;
  void rankTableViewClickedAward(RankmatchRankTableView& view, RankmatchRankPlace& cell,
                                 RankmatchAwardNode& award) override;

  const std::shared_ptr<RankmatchModelData>& getModelData() const { return model_; }
  const std::shared_ptr<RankmatchRoundData>& getRoundData() const { return round_; }
  const std::shared_ptr<RankmatchRoundMenuNode>& getRoundMenu() const { return menu_; }
  const std::shared_ptr<RankmatchWaitStartNode>& getWaitStartNode() const { return wait_; }
  const std::shared_ptr<RankmatchRankSelfNode>& getRankSelfNode() const { return self_; }
  const std::shared_ptr<RankmatchRankTableView>& getRankTableView() const { return table_; }
  const std::shared_ptr<eng::Label>& getDescLabel() const { return desc_; }
  const std::shared_ptr<RZButton>& getRuleButton() const { return rule_; }
  std::size_t timerCount() const { return timers_.size(); }

 private:
  void addTimer(std::int64_t key, double delay, std::function<void()> callback);
  void showPrize(RankmatchAwardNode& award, const std::shared_ptr<RankmatchRankConfigData>& band,
                 const char* bottomLine);
  void onRoundListAnswer(const Value& msg);
  void onRedrawAnswer(const Value& msg);
  void onRoundTimeupEvent(const Value& msg);
  void ruleButtonClicked(RZButton& button);
  eng::Scheduler& scheduler() const;

  Params params_;
  std::shared_ptr<RankmatchModelData> model_{};
  std::shared_ptr<RankmatchRoundData> round_{};
  bool openReported_ = false;
  std::map<std::int64_t, eng::TimerId> timers_{};
  eng::TimerId rulesCheck_ = eng::kInvalidTimer;
  std::shared_ptr<RankmatchRoundMenuNode> menu_{};
  std::shared_ptr<eng::Label> desc_{};
  std::shared_ptr<RankmatchWaitStartNode> wait_{};
  std::shared_ptr<RankmatchRankSelfNode> self_{};
  std::shared_ptr<RankmatchRankTableView> table_{};
  std::shared_ptr<RZButton> rule_{};
};

}  // namespace mj
