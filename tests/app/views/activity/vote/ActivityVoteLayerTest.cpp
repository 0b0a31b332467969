// The vote match's tab on the scene framework with real sheets: the camp row, the two views of
// the camp nodes by phase and own entry, the awards and the player's panel, the countdown through
// the phases, the votes and rank-info requests a loopback game server receives, the dialogs the
// buttons open, and a screenshot read by pixel.

#include <array>

#include "VoteMatchTestSupport.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/vote/ActivityVoteLayer.h"
#include "app/views/activity/vote/VoteAwardStrip.h"
#include "app/views/activity/vote/VoteGetPointAlertLayer.h"
#include "app/views/activity/vote/VoteRankAlertLayer.h"
#include "app/views/activity/vote/VoteRuleAlertLayer.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

constexpr const char* kVote = "votematch_support_item";
constexpr const char* kRankInfo = "votematch_get_rank_info";

// The tests set now_ and store the match record before openTab, because the tab chooses its view,
// camps and awards from them when it is created. A later change shows after a reload, except for
// the countdown, which follows the clock by itself.
class ActivityVoteLayerTest : public VoteMatchTest {
 protected:
  std::shared_ptr<ActivityVoteLayer> openTab(ControllerBase& c) {
    auto tab = ActivityVoteLayer::create(Value::map());
    c.addChild(tab, 20);
    frames(2);
    return tab;
  }
  // Finds the first dialog of type T among the alert root's children, or null. It does not ask
  // whether the dialog is closing, so a closed one can still be found until it is removed.
  template <class T>
  std::shared_ptr<T> dialog(ControllerBase& c) const {
    for (const auto& node : c.getAlertRootLayer()->getChildren()) {
      if (auto d = std::dynamic_pointer_cast<T>(node)) return d;
    }
    return nullptr;
  }
  // Keeps order and repeats, so a comparison with a list such as 3001, 101, 101, 101 also checks
  // how many items there are.
  static std::vector<std::int64_t> ids(const std::vector<ItemRecord>& items) {
    std::vector<std::int64_t> out;
    for (const ItemRecord& i : items) out.push_back(i.id);
    return out;
  }
};

TEST_F(ActivityVoteLayerTest, CampsStandInOneCentredRowByTheirNumber) {
  struct Case {
    int camps;
    float spacing;
  };
  // The spacing shrinks as camps are added. From first to last node a row spans 342 for two camps,
  // 460 for three and 522 for four.
  for (const Case& k : {Case{2, 342.0f}, Case{3, 230.0f}, Case{4, 174.0f}}) {
    SCOPED_TRACE(k.camps);
    store(record(k.camps));
    auto c = enter("ProbeScene");
    auto tab = openTab(*c);
    const auto& nodes = tab->getVoteNodes();
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(k.camps));
    float sum = 0.0f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // In ascending camp order.
      EXPECT_EQ(nodes[i]->getCampId(), static_cast<std::int64_t>(i + 1));
      if (i > 0) { EXPECT_FLOAT_EQ(nodes[i]->getPositionX() - nodes[i - 1]->getPositionX(), k.spacing); }
      sum += nodes[i]->getPositionX();
    }
    // The nodes are evenly spaced, so their mean x is the middle of the row, and that has to be
    // the middle of the tab for an odd or even number of camps.
    EXPECT_FLOAT_EQ(sum / static_cast<float>(nodes.size()), ActivityVoteLayer::kSize.width / 2.0f);
    tab->removeFromParent();
  }
}

TEST_F(ActivityVoteLayerTest, TheViewFollowsThePhaseAndTheOwnEntry) {
  struct Case {
    const char* name;
    std::int64_t at;
    // Two forms mean that the player has not voted: a null value, and a map whose voteId is 0. The
    // first two cases use one each.
    Value self;
    int view;
    bool panel;
    std::vector<std::int64_t> awardIds;  // the award list; empty with `info` set: no list
    std::string info;
    std::string rankName;
    std::string rankValue;
  };
  // The vote view needs both an open vote and no own entry; a closed vote or a backed camp gives
  // the results view. Without a vote the list runs through the awards of all ranks, while a ranked
  // player sees those of the own rank: 3001 and 101 for rank 1, 101 for rank 3.
  const std::vector<Case> cases = {
      {"voting, no vote", kStart + 10, Value(), vote::kVoteView, false, {3001, 101, 101, 101}, "", "", ""},
      {"closed, no vote", kEnd + 10, own(0, 0, 0), vote::kResultsView, false, {3001, 101, 101, 101}, "", "", ""},
      {"voting, rank 1",
       kStart + 10,
       own(2, 120, 1),
       vote::kResultsView,
       true,
       {3001, 101},
       "",
       "汤圆榜排名：",
       "第1名"},
      {"voting, rank 3", kStart + 10, own(2, 120, 3), vote::kResultsView, true, {101}, "", "汤圆榜排名：", "第3名"},
      // Camp 3 is not winning: the losing band from 100 points; 40 is below it.
      {"not ranked, below the band",
       kStart + 10,
       own(3, 40, 0),
       vote::kResultsView,
       true,
       {},
       "100积分可获奖",
       "年糕榜排名：",
       "未上榜"},
      {"not ranked, in the band",
       kStart + 10,
       own(3, 140, 0),
       vote::kResultsView,
       true,
       {101},
       "",
       "年糕榜排名：",
       "未上榜"},
      {"a camp the record lacks", kStart + 10, own(9, 5, 0), vote::kResultsView, true, {}, "", "榜排名：", "未上榜"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The clock is set before the record is stored and the tab opened, so the tab is built in the
    // phase of this case.
    now_ = k.at;
    // Each row of the rank info is camp, rank and points. The ranks differ from the camp numbers
    // on purpose of the check: camp 1 is second and camp 2 first, so a badge chosen by camp number
    // would fail.
    store(record(), rankInfo({{1, 2, 300}, {2, 1, 500}, {3, 3, 0}}, k.self));
    auto c = enter("ProbeScene");
    auto tab = openTab(*c);
    EXPECT_EQ(tab->getVoteStatus(), k.view);
    const bool results = k.view == vote::kResultsView;
    // 0 stands for no backed camp. Camp numbers start at 1, so no node matches it and the support
    // mark stays hidden; the same happens for camp 9, which has no node.
    const std::int64_t backed = k.self.isMap() ? k.self["voteId"].asInt(0) : 0;
    for (const auto& node : tab->getVoteNodes()) {
      SCOPED_TRACE(node->getCampId());
      EXPECT_EQ(node->getVoteCaption()->isVisible(), !results);
      EXPECT_EQ(node->getDetailCaption()->isVisible(), results);
      EXPECT_EQ(node->getTips()->isVisible(), !results);
      EXPECT_EQ(node->getBadge()->isVisible(), results);
      EXPECT_EQ(node->getSupportMark()->isVisible(), results && node->getCampId() == backed);
      // In the vote view the points must be empty and the badge is hidden, so its picture name is
      // not looked at.
      if (!results) {
        EXPECT_EQ(node->getPoints()->getString(), "");
        continue;
      }
      // Both tables are indexed by camp number, which is why slot 0 is empty.
      const char* badges[] = {"", "activity_026_icon_02.png", "activity_026_icon_01.png", "activity_026_icon_03.png"};
      const char* points[] = {"", "积分300", "积分500", "积分0"};
      EXPECT_EQ(node->getBadgeName(), badges[node->getCampId()]);
      EXPECT_EQ(node->getPoints()->getString(), points[node->getCampId()]);
    }
    EXPECT_EQ(tab->getPlayerInfo()->isVisible(), k.panel);
    // The panel's texts are compared only where it is visible. For a camp the record lacks, the
    // rank caption has no camp name in front and just its fixed ending remains.
    if (k.panel) {
      EXPECT_EQ(tab->getPointValue()->getString(), std::to_string(k.self["point"].asInt()));
      EXPECT_EQ(tab->getRankName()->getString(), k.rankName);
      EXPECT_EQ(tab->getRankValue()->getString(), k.rankValue);
    }
    EXPECT_EQ(ids(tab->getAwardList()->getItems()), k.awardIds);
    EXPECT_EQ(tab->getAwardList()->isVisible(), !k.awardIds.empty());
    EXPECT_EQ(tab->getAwardInfo()->getString(), k.info);
    tab->removeFromParent();
  }
  // A camp without a rank row stands after the highest known rank, with no points.
  store(record(), rankInfo({{1, 4, 300}, {2, 1, 500}}, own(2, 1, 1)));
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  EXPECT_EQ(tab->getVoteNodes()[2]->getBadgeName(), "activity_026_icon_05.png");
  EXPECT_EQ(tab->getVoteNodes()[2]->getPoints()->getString(), "积分0");
}

TEST_F(ActivityVoteLayerTest, TheAwardListShowsAtMostSixIconsAndEachOpensTheTip) {
  Value match = record();
  Value many = Value::list();
  // All eight items share the id 101 and differ in their counts, 100 to 107, so equal ids must not
  // be merged.
  for (int i = 0; i < 8; ++i) many.push(item(101, 100 + i));
  // The rank pair 1 to 3 is a range, and each rank in it contributes the full list. With no own
  // vote all three are shown, which makes 3 times 8 items.
  match.set("rankAwardItems", Value::list({Value::map({{"rank", Value::list({1, 3})}, {"items", many}})}));
  store(match);
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  // Ranks 1, 2 and 3 each give the eight items.
  ASSERT_EQ(tab->getAwardList()->getItems().size(), 24u);
  // An icon takes 72 points and the view ends after six, at 432, although the grid holds 24 items.
  EXPECT_FLOAT_EQ(tab->getAwardList()->getGrid()->getViewSize().width, 72.0f * 6);
  auto icon = tab->getAwardList()->getIcon(1);
  ASSERT_TRUE(icon);
  // The icon lets a touch pass on to what lies below it, so a drag that begins on an icon can
  // still reach the grid.
  EXPECT_FALSE(icon->isSwallowTouches());
  icon->getClickedListener()(*icon, false);
  frames(2);
  auto tip = dialog<SignCellInfoLayer>(*c);
  ASSERT_TRUE(tip) << "no item tip";
  ASSERT_TRUE(tip->getBottomNode());
  const auto notes = findAll<UiRichLabel>(tip->getBottomNode());
  // Exactly one rich label is expected at the bottom of the tip: the note that tells the winner
  // where to collect the award.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]->getString(), "获奖后请前往“邮件”领奖");
}

TEST_F(ActivityVoteLayerTest, TheCountdownRunsThroughThePhasesByItself) {
  store(record());
  now_ = kStart - 90;
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  const auto text = [&] { return tab->getRemainTimeLabel()->getString(); };
  EXPECT_EQ(text(), "活动开始倒计时：1分30秒");
  EXPECT_EQ(tab->getEndTimestamp(), kStart);
  // Past the start within a second, without a reload: the camp nodes stay as they were.
  now_ = kStart + 1;
  frames(5, 0.25);
  // rfind with start 0 matches only at the beginning, so this checks the caption and leaves the
  // remaining time open.
  EXPECT_EQ(text().rfind("活动结束倒计时：", 0), 0u) << text();
  EXPECT_EQ(tab->getEndTimestamp(), kEnd);
  // The end belongs to the next phase: at exactly kEnd the countdown already runs to the closing
  // of the activity.
  now_ = kEnd;
  frames(5, 0.25);
  EXPECT_EQ(text(), "活动关闭倒计时：23时60分");
  now_ = kShowEnd + 5;
  frames(5, 0.25);
  // After the show time there is no further phase to count to, so the label is emptied and does
  // not stop at zero.
  EXPECT_EQ(text(), "");
  // Without any time record there is no countdown at all.
  tab->removeFromParent();
  Value bare = record();
  bare.set("dataActivty", Value());
  store(bare);
  auto empty = openTab(*c);
  EXPECT_EQ(empty->getRemainTimeLabel()->getString(), "");
}

TEST_F(ActivityVoteLayerTest, VotesAndRankInfoReachTheGameServerByPhase) {
  ASSERT_NO_FATAL_FAILURE(connectLiveServer());
  // Returning nullopt leaves the vote unanswered. It stays pending, which the check of the double
  // press below depends on.
  gameServer_->respond(kVote, [](const Value&) -> std::optional<Value> { return std::nullopt; });
  // Every rank-info answer says that the player backs camp 2 with 10 points, so the first one
  // turns the tab from the vote view to the results view.
  gameServer_->respond(kRankInfo, [](const Value&) -> std::optional<Value> {
    return Value::map(
        {{"code", 200}, {"itemRanks", Value::list()}, {"playerRank", Value::map({{"voteId", 2}, {"point", 10}})}});
  });
  store(record());
  now_ = kStart + 10;
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  // Voting is open: one rank-info request on entry.
  ASSERT_TRUE(received(kRankInfo, 1));
  EXPECT_EQ(lastReceived(kRankInfo)["uid"].asInt(), kUidValue);
  // Its answer reloads the tab: the player backs camp 2 now.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->getSelfVoteId() == 2; }));
  EXPECT_EQ(tab->getVoteStatus(), vote::kResultsView);

  // Back to the vote view (no own entry): two presses on a camp send one vote.
  activities().setSelfVoteRankInfo(Value());
  tab->reloadView();
  ASSERT_EQ(tab->getVoteStatus(), vote::kVoteView);
  auto camp1 = tab->getVoteNodes()[0];
  camp1->getButton()->getClickedListener()(*camp1->getButton(), false);
  // The first vote is still waiting for its answer, so this press must send nothing.
  camp1->getButton()->getClickedListener()(*camp1->getButton(), false);
  ASSERT_TRUE(received(kVote, 1));
  // The frames give a second vote time to arrive, so the count of 1 below means that none was
  // sent.
  frames(20);
  EXPECT_EQ(gameServer_->count(kVote), 1u);
  EXPECT_EQ(lastReceived(kVote)["id"].asInt(), 1);
  EXPECT_TRUE(tab->isSupporting());
  // A failed answer frees the vote and changes nothing else.
  sendMsg("responseVoteMatchSupportItem", Value::map({{"code", 500}, {"data", Value::map({{"voteId", 1}})}}));
  EXPECT_FALSE(tab->isSupporting());
  EXPECT_EQ(tab->getVoteStatus(), vote::kVoteView);

  // 30 seconds later the rank info is asked again.
  pass(31);
  // At least two: the request on entry and one from the refresh after 30 seconds.
  EXPECT_GE(gameServer_->count(kRankInfo), 2u);
}

TEST_F(ActivityVoteLayerTest, OutsideVotingAVoteOnlyToastsAndTheRefreshStops) {
  ASSERT_NO_FATAL_FAILURE(connectLiveServer());
  // The answer holds a code and no player entry, so it gives the player no backed camp while the
  // votes are tried.
  gameServer_->respond(kRankInfo, [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
  struct Case {
    std::int64_t at;
    const char* toast;
    std::size_t rankInfoOnEntry;
  };
  std::size_t asked = 0;
  for (const Case& k :
       {Case{kStart - 100, ActivityVoteLayer::kNotYet, 0}, Case{kEnd + 100, ActivityVoteLayer::kOver, 1}}) {
    SCOPED_TRACE(k.toast);
    now_ = k.at;
    store(record());
    auto c = enter("ProbeScene");
    auto tab = openTab(*c);
    frames(10);
    // The server's count runs on across both cases: 0 is expected after the first and 1 after the
    // second. While it is 0 there is nothing to wait for.
    asked += k.rankInfoOnEntry;
    if (asked) { ASSERT_TRUE(received(kRankInfo, asked)); }
    const std::size_t toasts = toastTexts(*c).size();
    tab->supportVoteItem(1);
    ASSERT_EQ(toastTexts(*c).size(), toasts + 1);
    EXPECT_EQ(toastTexts(*c).back(), k.toast);
    EXPECT_FALSE(tab->isSupporting());
    // No refresh outside voting.
    pass(61);
    EXPECT_EQ(gameServer_->count(kRankInfo), asked);
    EXPECT_EQ(gameServer_->count(kVote), 0u);
    tab->removeFromParent();
  }
}

TEST_F(ActivityVoteLayerTest, AVoteThatCannotLeaveKeepsTheCampsPressable) {
  // No game socket: the vote is refused at once and no answer will ever come.
  store(record());
  now_ = kStart + 10;
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  // The pending state has to be dropped as soon as sending fails. It is otherwise ended by an
  // answer, and without a connection the camps would stay locked.
  tab->supportVoteItem(1);
  EXPECT_FALSE(tab->isSupporting());
}

TEST_F(ActivityVoteLayerTest, ButtonsOpenTheirDialogsWithTheTabAsTargetAndReport) {
  store(record(), rankInfo({{2, 1, 500}}, own(2, 120, 1)));
  now_ = kStart + 10;
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  tab->getRuleButton()->getClickedListener()(*tab->getRuleButton(), false);
  frames(2);
  auto rules = dialog<VoteRuleAlertLayer>(*c);
  ASSERT_TRUE(rules);
  // The dialog must refer to this very tab, so the pointers are compared and not just the type.
  EXPECT_EQ(rules->getTarget().get(), tab.get());
  rules->close();
  // The closing dialog gets time to leave before the next one is opened over the tab.
  frames(30);

  tab->getGetPointButton()->getClickedListener()(*tab->getGetPointButton(), false);
  frames(2);
  auto points = dialog<VoteGetPointAlertLayer>(*c);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->getTarget().get(), tab.get());
  EXPECT_EQ(points->getPointTypes(), (std::vector<std::int64_t>{1, 2}));
  points->close();
  frames(30);

  // The results view: a camp's button opens that camp's ranking.
  auto camp3 = tab->getVoteNodes()[2];
  camp3->getButton()->getClickedListener()(*camp3->getButton(), false);
  frames(2);
  auto ranking = dialog<VoteRankAlertLayer>(*c);
  ASSERT_TRUE(ranking);
  EXPECT_EQ(ranking->getCurVoteId(), 3);
  EXPECT_EQ(ranking->getTarget().get(), tab.get());
  // The reports come in the order of the presses and end with the player's 120 points. The third
  // still begins with 2 although it opened the ranking of camp 3.
  EXPECT_EQ(tails(stLabels(kLEVoteActAlertButtonClicked)),
            (std::vector<std::string>{"2;规则;120", "2;获取积分;120", "2;详情;120"}));
}

TEST_F(ActivityVoteLayerTest, TheScreenShowsTheCampsTheBadgesAndThePanel) {
  store(record(), rankInfo({{1, 2, 300}, {2, 1, 500}, {3, 3, 100}}, own(2, 120, 1)));
  now_ = kStart + 10;
  auto c = enter("ProbeScene");
  auto tab = openTab(*c);
  tab->setPosition(200.0f, 80.0f);
  frames(3);
  auto shot = screenshot("vote_tab");
  ASSERT_TRUE(shot->ok());
  // Each camp's blue button stands where its node is.
  for (const auto& node : tab->getVoteNodes()) {
    const eng::Rect box = worldBox(*node->getButton());
    // Sampled 60 points left of the button's centre. Blue has to exceed red by more than 40, so
    // white or grey, whose channels are equal, cannot pass.
    const eng::Color4B middle = shot->at(box.getMidX() - 60.0f, box.getMidY());
    EXPECT_GT(middle.b, middle.r + 40) << node->getCampId();
  }
  // The support mark on camp 2 only: green.
  const eng::Rect mark = worldBox(*tab->getVoteNodes()[1]->getSupportMark());
  // Taken 4 points inside the left edge of the mark, at half its height, with the same kind of
  // margin: green over red by more than 40.
  const eng::Color4B green = shot->at(mark.getMinX() + 4.0f, mark.getMidY());
  EXPECT_GT(green.g, green.r + 40);
  // The badges are orange circles.
  const eng::Rect badge = worldBox(*tab->getVoteNodes()[0]->getBadge());
  // Taken 12 points left of the centre and 12 below it, still within the circle. Much red and
  // little blue rules out both a white and a blue pixel.
  const eng::Color4B orange = shot->at(badge.getMidX() - 12.0f, badge.getMidY() - 12.0f);
  EXPECT_GT(orange.r, 200);
  EXPECT_LT(orange.b, 120);
  // The award strip draws its icons.
  EXPECT_GT(shot->colours(worldBox(*tab->getAwardList())), 4);
}

}  // namespace
}  // namespace mj::dialogtest
