#pragma once
// The vote match's tab of the activity centre (ActivityVoteLayer, 685 x 465 whatever size the
// centre passes): the banner, one camp node per camp in a row, a countdown to the next phase of
// the match, the awards the player can win, the player's own points and rank, and the buttons
// "规则" (the rules, view activity.vote.VoteRuleAlertLayer) and "获取积分" (VoteGetPointAlertLayer).
//
// Everything is read from the activity manager: the match record once, at creation; the phase,
// the rank info and the player's own entry at every reload. The tab asks for the rank info on
// entry when voting has started and every 30 seconds while it is open; it reloads on a
// successful rank-info answer, a successful vote and every profile push. A camp node votes in
// the vote view (one vote waits for its answer at a time) and opens the ranking of its camp
// (VoteRankAlertLayer) in the results view. The tab is the target of the dialogs it opens and
// offers them only the vote (VoteSupportReceiver).
//
// Driver names: voteCamp_<camp id>, voteRule, voteGetPoint, voteAward_<index from 1>.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class RZButton;
class VoteAwardStrip;

// A vote for a camp (the tab answers it; the get-points dialog's cheer calls it on its target).
class VoteSupportReceiver {
 public:
  virtual ~VoteSupportReceiver() = default;
  virtual void supportVoteItem(std::int64_t campId) = 0;
};

namespace vote {

inline constexpr const char* kSheet = "texture/vote.plist";
// The two views of the camp nodes.
inline constexpr int kVoteView = 0;
inline constexpr int kResultsView = 1;

// How far apart the camp nodes stand for a number of camps.
float campSpacing(std::size_t camps);
// The countdown's prefix and target at `now`: before the start, while voting is open, until the
// show end; nothing from the show end on. Missing times count as `now`.
struct Countdown {
  std::string prefix;
  std::int64_t target = 0;
};
std::optional<Countdown> countdownAt(const Value& period, std::int64_t now);
// The award items of the own rank, else of the point award; empty when neither has items.
std::vector<ItemRecord> ownAwards(std::int64_t rank);

}  // namespace vote

// One camp: a button captioned "投 票" or "详 情", the support mark, a rank badge, a points line
// and the camp's tips line.
class VoteNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{190, 250};
  static std::shared_ptr<VoteNode> create(const Value& camp) { return makeView<VoteNode>(camp); }
  explicit VoteNode(const Value& camp) : camp_(camp) {}
  const char* getDescription() const override { return "VoteNode"; }
  void init() override;

  // view: vote::kVoteView or vote::kResultsView.
  void resetData(int view, std::int64_t highestRank, std::int64_t backedCamp);

  std::int64_t getCampId() const;
  const std::shared_ptr<RZButton>& getButton() const { return button_; }
  const std::shared_ptr<eng::Label>& getVoteCaption() const { return voteCaption_; }
  const std::shared_ptr<eng::Label>& getDetailCaption() const { return detailCaption_; }
  const std::shared_ptr<eng::Sprite>& getSupportMark() const { return support_; }
  const std::shared_ptr<eng::Sprite>& getBadge() const { return badge_; }
  // The badge's frame ("activity_026_icon_02.png"), empty in the vote view.
  const std::string& getBadgeName() const { return badgeName_; }
  const std::shared_ptr<eng::Label>& getPoints() const { return points_; }
  const std::shared_ptr<eng::Label>& getTips() const { return tips_; }

 private:
  Value camp_;
  std::string badgeName_;
  std::shared_ptr<RZButton> button_;
  std::shared_ptr<eng::Label> voteCaption_;
  std::shared_ptr<eng::Label> detailCaption_;
  std::shared_ptr<eng::Sprite> support_;
  std::shared_ptr<eng::Sprite> badge_;
  std::shared_ptr<eng::Label> points_;
  std::shared_ptr<eng::Label> tips_;
};

class ActivityVoteLayer : public LayerBase, public VoteSupportReceiver, public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivityVoteLayer";
  static constexpr eng::Size kSize{685, 465};
  static constexpr double kRefreshSeconds = 30.0;
  static constexpr const char* kNotYet = "尚未到投票时间，请等待";
  static constexpr const char* kOver = "投票时间已过，无法再投票";

  static std::shared_ptr<ActivityVoteLayer> create(const Value& args = Value()) {
    return makeView<ActivityVoteLayer>(args);
  }
  explicit ActivityVoteLayer(const Value& args);
  const char* getDescription() const override { return "ActivityVoteLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadView();
  void showRemainTime();
  void startRefreshTimer();
  void supportVoteItem(std::int64_t campId) override;
  void showDetailOnClicked(VoteNode& camp);
  void showRuleOnClicked(RZButton& button);
  void getPointOnClicked(RZButton& button);

  void handleVoteMatchGetRankInfo(const Value& msg);
  void handleVoteMatchSupportItem(const Value& msg);
  void onPublishVoteMatchProfileUpdate(const Value& msg);

  int getVoteStatus() const { return voteStatus_; }
  std::int64_t getSelfVoteId() const { return selfVoteId_; }
  std::int64_t getSelfPoint() const { return selfPoint_; }
  bool isSupporting() const { return supportIng_; }
  std::int64_t getEndTimestamp() const { return endTimestamp_; }
  const std::vector<std::shared_ptr<VoteNode>>& getVoteNodes() const { return voteNodes_; }
  const std::vector<ItemRecord>& getTopThreeAward() const { return topThreeAward_; }
  const std::shared_ptr<VoteAwardStrip>& getAwardList() const { return awardList_; }
  const std::shared_ptr<eng::Label>& getAwardInfo() const { return labAwardInfo_; }
  const std::shared_ptr<eng::Label>& getRemainTimeLabel() const { return labRemainTime_; }
  const std::shared_ptr<eng::Node>& getPlayerInfo() const { return nodePlayerInfo_; }
  const std::shared_ptr<eng::Label>& getPointValue() const { return labPointValue_; }
  const std::shared_ptr<eng::Label>& getRankValue() const { return labRankValue_; }
  const std::shared_ptr<eng::Label>& getRankName() const { return labRankName_; }
  const std::shared_ptr<RZButton>& getRuleButton() const { return rule_; }
  const std::shared_ptr<RZButton>& getGetPointButton() const { return getPoint_; }
  const std::shared_ptr<NetImage>& getBanner() const { return banner_; }
  const std::shared_ptr<eng::Node>& getCampRow() const { return panelMid_; }

 private:
  void initLayout();
  void updateRemainTime();
  void report(std::int64_t campId, const char* word) const;

  Value voteActInfoData_;
  std::vector<ItemRecord> topThreeAward_;
  int voteStatus_ = vote::kVoteView;
  std::int64_t selfVoteId_ = 0;
  std::int64_t selfPoint_ = 0;
  bool supportIng_ = false;
  std::int64_t endTimestamp_ = 0;
  std::string prefix_;
  std::vector<std::shared_ptr<VoteNode>> voteNodes_;
  std::shared_ptr<NetImage> banner_;
  std::shared_ptr<eng::Node> panelMid_;
  std::shared_ptr<eng::Label> labRemainTime_;
  std::shared_ptr<eng::Label> labAwardInfo_;
  std::shared_ptr<VoteAwardStrip> awardList_;
  std::shared_ptr<eng::Node> nodePlayerInfo_;
  std::shared_ptr<eng::Label> labPointValue_;
  std::shared_ptr<eng::Label> labRankValue_;
  std::shared_ptr<eng::Label> labRankName_;
  std::shared_ptr<RZButton> rule_;
  std::shared_ptr<RZButton> getPoint_;
};

}  // namespace mj
