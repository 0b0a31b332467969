/*
 * Draws the camp vote tab, drives its timers and sends votes, and holds helpers shared by the vote
 * views. The constructor takes the activity record and top-three awards from the ActivityManager,
 * init builds the layout, and reloadView fills it from the manager's current state. Message
 * handlers use at most the answer's code and then call reloadView, so the manager stays the source
 * of what is shown. voteStatus_ decides whether a tap on a camp votes or opens its ranking. The
 * countdown runs on its label and the ranking refresh on the layer, and both stop on exit.
 */
#include "app/views/activity/vote/ActivityVoteLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/vote/VoteAwardStrip.h"
#include "app/views/activity/vote/VoteGetPointAlertLayer.h"
#include "app/views/activity/vote/VoteRankAlertLayer.h"
#include "app/views/activity/vote/VoteRuleAlertLayer.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The tags let a restart replace the pending action instead of adding a second one. Each must be
// stopped on the node that runs it: the countdown on labRemainTime_, the refresh on the layer.
constexpr int kCountdownTag = 7461;
constexpr int kRefreshTag = 7462;
constexpr eng::Color3B kBrown{96, 52, 18};
constexpr eng::Color3B kGreen{31, 102, 39};

ActivityManager& activities() { return gMgr().getActivityManager(); }

std::int64_t timeOr(const Value& v, std::int64_t fallback) { return v.isNumber() ? v.asInt() : fallback; }

// Null when there is no current controller, so callers test it before opening a dialog. The
// pointer does not own the layer and is meant for use within the call.
AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}

}  // namespace

// ---- shared by the vote views

namespace vote {

// Distance between the centres of neighbouring camps; initLayout centres the row on the tab. Three
// camps stand at -230, 0 and +230 from the middle, four at -261, -87, +87 and +261, and two at
// -171 and +171.
float campSpacing(std::size_t camps) {
  if (camps == 3) return 230.0f;
  if (camps == 4) return 174.0f;
  return 342.0f;
}

// Picks the first boundary still ahead of now. With start 100, end 200 and showEnd 300, now 99
// counts to 100, now 100 already counts to 200, and now 300 gives nothing. A missing timestamp
// falls back to now, which fails the strict comparison and so skips that phase.
std::optional<Countdown> countdownAt(const Value& period, std::int64_t now) {
  const std::int64_t start = timeOr(period["startTimestamp"], now);
  const std::int64_t end = timeOr(period["endTimestamp"], now);
  const std::int64_t showEnd = timeOr(period["showEndTimestamp"], now);
  if (now < start) return Countdown{"活动开始倒计时：", start};
  if (now < end) return Countdown{"活动结束倒计时：", end};
  if (now < showEnd) return Countdown{"活动关闭倒计时：", showEnd};
  return std::nullopt;
}

// The award of the player's rank comes first. A rank with no award, or with an empty list, falls
// through to the band reached by points. An empty result tells reloadView to show a hint text
// instead of the strip.
std::vector<ItemRecord> ownAwards(std::int64_t rank) {
  if (const Value* items = activities().getVoteAwardItemsByRank(rank); items && items->isList() && items->size() > 0) {
    return dialogs::itemRecords(*items);
  }
  if (const auto band = activities().getUserPointAwardItems(); band && band->second.isList()) {
    return dialogs::itemRecords(band->second);
  }
  return {};
}

}  // namespace vote

// ---- one camp

std::int64_t VoteNode::getCampId() const { return camp_["itemId"].asInt(0); }

void VoteNode::init() {
  NodeBase::init();
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const float middle = kSize.width / 2.0f;
  auto face = eng::Node::create();
  face->setContentSize({170, 180});
  face->addChild(newSprite("#activity_026_camp_bg.png", 85.0f, 90.0f));
  auto name = dialogs::label(camp_["name"].asString(), 28, {255, 255, 255});
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(85.0f, 120.0f);
  dialogs::fitWidth(*name, 150.0f);
  face->addChild(name, 1);
  // Both captions share one spot on the button, as points_ and tips_ share one below it. resetData
  // shows one of each pair and hides the other, so a change to one visibility needs the matching
  // change to its partner.
  voteCaption_ = dialogs::label("投 票", 26, {255, 240, 0});
  detailCaption_ = dialogs::label("详 情", 26, {255, 240, 0});
  for (const auto& caption : {voteCaption_, detailCaption_}) {
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(85.0f, 40.0f);
    face->addChild(caption, 1);
  }
  button_ = dialogs::makeScaleButton(face, 1.04f);
  button_->setAnchorPoint({0.5f, 0.5f});
  button_->setPosition(middle, kSize.height - 100.0f);
  button_->setName("voteCamp_" + std::to_string(getCampId()));
  addChild(button_, 1);
  support_ = newSprite("#activity_026_icon_zc.png", middle + 70.0f, kSize.height - 20.0f);
  addChild(support_, 3);
  badge_ = newSprite("#activity_026_icon_01.png", middle - 70.0f, kSize.height - 20.0f);
  addChild(badge_, 3);
  points_ = dialogs::label("", 22, {255, 236, 160});
  points_->setAnchorPoint({0.5f, 0.5f});
  points_->setPosition(middle, 40.0f);
  addChild(points_, 2);
  tips_ = dialogs::label(camp_["voteTips"].asString(), 20, {196, 240, 150});
  tips_->setAnchorPoint({0.5f, 0.5f});
  tips_->setPosition(middle, 40.0f);
  dialogs::fitWidth(*tips_, kSize.width);
  addChild(tips_, 2);
  // Starts the node in the vote view, so the overlapping labels are sorted out before the layer's
  // first reload.
  resetData(vote::kVoteView, 0, 0);
}

// Switches the node between voting and results. highestRank is the largest rank in the whole
// ranking, and backedCamp is the camp the player voted for, with 0 for none; the vote view uses
// neither.
void VoteNode::resetData(int view, std::int64_t highestRank, std::int64_t backedCamp) {
  const bool results = view == vote::kResultsView;
  badge_->setVisible(results);
  detailCaption_->setVisible(results);
  points_->setVisible(results);
  tips_->setVisible(!results);
  voteCaption_->setVisible(!results);
  badgeName_.clear();
  if (!results) {
    support_->setVisible(false);
    points_->setString("");
    return;
  }
  // With ranks 1 and 2 listed, a third camp without a row gets rank 3, 0 points and the frame
  // activity_026_icon_03.png. With no rows at all highestRank is 0, so every camp shows rank 1.
  const Value* row = activities().getVoteRankDataById(getCampId());
  // A camp the ranking does not list yet stands after every listed one.
  const std::int64_t rank = row ? (*row)["rank"].asInt(0) : highestRank + 1;
  const std::int64_t point = row ? (*row)["point"].asInt(0) : 0;
  char name[40];
  std::snprintf(name, sizeof name, "activity_026_icon_%02lld.png", static_cast<long long>(rank));
  badgeName_ = name;
  badge_->setSpriteFrame(badgeName_);
  points_->setString("积分" + std::to_string(point));
  // The test against 0 keeps a camp whose itemId is missing, and therefore reads as 0, from being
  // marked as backed when the player has not voted.
  support_->setVisible(backedCamp != 0 && getCampId() == backedCamp);
}

// ---- the tab

ActivityVoteLayer::ActivityVoteLayer(const Value&) {
  const Value& record = activities().getVoteActInfoData();
  // Falls back to an empty map, so the layout can still be built without a record: the camp count
  // is then 0.
  voteActInfoData_ = record.isMap() ? record : Value::map();
  // Joins the awards of ranks 1 to 3 in rank order, without merging equal items. reloadView shows
  // this list to a player who has not backed a camp. It is gathered once here, so later reloads do
  // not refresh it.
  for (std::int64_t rank = 1; rank <= 3; ++rank) {
    if (const Value* items = activities().getVoteAwardItemsByRank(rank)) {
      for (const ItemRecord& item : dialogs::itemRecords(*items)) topThreeAward_.push_back(item);
    }
  }
}

void ActivityVoteLayer::init() {
  LayerBase::init();
  addPlist(vote::kSheet);
  dialogs::loadSheets();
  setContentSize(kSize);
  // The layout must exist before reloadView, which writes to its labels, award strip and camp
  // nodes without null checks.
  initLayout();
  reloadView();
}

void ActivityVoteLayer::initLayout() {
  auto placeholder = eng::Node::create();
  placeholder->setName("Image_bg");
  placeholder->setContentSize(kSize);
  placeholder->setAnchorPoint({0.5f, 0.5f});
  placeholder->setPosition(kSize.width / 2.0f, kSize.height / 2.0f);
  addChild(placeholder, 0);
  banner_ = convertLayoutNodeToNetImage(placeholder, NetImageUrl(voteActInfoData_["banner"].asString()), kSize,
                                        "#activity_026_banner.png");
  // The order -1 puts the banner behind the other children, which are added at 0 or above.
  if (banner_) banner_->setLocalZOrder(-1);

  rule_ = dialogs::button(*this, kA2YellowButton, "规 则", std::nullopt, &ActivityVoteLayer::showRuleOnClicked);
  if (rule_) {
    rule_->setName("voteRule");
    rule_->setAnchorPoint({1.0f, 1.0f});
    // Clear of the centre's close button at the top right corner.
    rule_->setPosition(kSize.width - 64.0f, kSize.height - 8.0f);
    addChild(rule_, 3);
  }

  labRemainTime_ = dialogs::label("", 20, {255, 255, 255});
  labRemainTime_->setName("labRemainTime");
  labRemainTime_->setAnchorPoint({0.0f, 0.5f});
  labRemainTime_->setPosition(16.0f, kSize.height - 30.0f);
  addChild(labRemainTime_, 3);

  panelMid_ = eng::Node::create();
  panelMid_->setName("Panel_Mid");
  panelMid_->setContentSize({kSize.width, VoteNode::kSize.height});
  panelMid_->setPosition(0.0f, 140.0f);
  addChild(panelMid_, 2);
  panelMid_->removeAllChildren();
  const Value& camps = voteActInfoData_["voteItems"];
  const std::size_t count = camps.isList() ? camps.size() : 0;
  const float spacing = vote::campSpacing(count);
  // The count becomes a float before 1 is subtracted, so an empty list cannot wrap around as an
  // unsigned number. For three camps the first centre lies 1.0 x 230 left of the middle.
  const float first = kSize.width / 2.0f - spacing * (static_cast<float>(count) - 1.0f) / 2.0f;
  // Each button's listener is held below this layer in the node tree. Weak pointers keep the
  // listener from owning the layer or its camp node, which would form a cycle and keep them alive.
  std::weak_ptr<ActivityVoteLayer> weak = weakSelfAs<ActivityVoteLayer>();
  for (std::size_t i = 0; i < count; ++i) {
    auto node = VoteNode::create(camps[i]);
    node->setPosition(first + spacing * static_cast<float>(i), VoteNode::kSize.height / 2.0f);
    std::weak_ptr<VoteNode> weakNode = node;
    node->getButton()->setClickedListener([weak, weakNode](RZButton&) {
      auto self = weak.lock();
      auto n = weakNode.lock();
      if (self && n) self->showDetailOnClicked(*n);
    });
    panelMid_->addChild(node);
    voteNodes_.push_back(node);
  }

  auto bottom =
      newScale9Sprite("#activity_026_info_bg.png", kSize.width / 2.0f, 72.0f, eng::Size{kSize.width - 20.0f, 136.0f});
  addChild(bottom, 1);

  auto awardTitle = dialogs::label("可获奖励", 20, kBrown);
  awardTitle->setAnchorPoint({0.0f, 0.5f});
  awardTitle->setPosition(24.0f, 120.0f);
  addChild(awardTitle, 2);
  auto awardNode = eng::Node::create();
  awardNode->setName("nodeAwardList");
  awardNode->setPosition(24.0f, 14.0f);
  addChild(awardNode, 2);
  awardList_ = VoteAwardStrip::create({});
  awardNode->addChild(awardList_);
  labAwardInfo_ = dialogs::label("", 22, kBrown);
  labAwardInfo_->setName("labAwardInfo");
  labAwardInfo_->setAnchorPoint({0.0f, 0.5f});
  labAwardInfo_->setPosition(24.0f, 60.0f);
  addChild(labAwardInfo_, 2);

  nodePlayerInfo_ = eng::Node::create();
  nodePlayerInfo_->setName("nodePlayerInfo");
  nodePlayerInfo_->setContentSize({230.0f, 126.0f});
  nodePlayerInfo_->setPosition(kSize.width - 250.0f, 10.0f);
  addChild(nodePlayerInfo_, 2);
  // Makes a caption with its value directly to the right and returns both. The value's x is taken
  // from the caption's width at this moment, so changing the caption later means placing the value
  // again, as reloadView does for the rank line.
  const auto line = [this](const char* caption, float y) {
    auto c = dialogs::label(caption, 20, kBrown);
    c->setAnchorPoint({0.0f, 0.5f});
    c->setPosition(0.0f, y);
    nodePlayerInfo_->addChild(c);
    auto value = dialogs::label("", 20, kGreen);
    value->setAnchorPoint({0.0f, 0.5f});
    value->setPosition(c->getContentSize().width, y);
    nodePlayerInfo_->addChild(value);
    return std::make_pair(c, value);
  };
  labPointValue_ = line("我的积分：", 110.0f).second;
  labPointValue_->setName("labPointValue");
  auto rank = line("", 80.0f);
  labRankName_ = rank.first;
  labRankName_->setName("labRankName");
  labRankValue_ = rank.second;
  labRankValue_->setName("labRankValue");

  auto getPointNode = eng::Node::create();
  getPointNode->setName("nodeGetPoint");
  getPointNode->setPosition(kSize.width - 24.0f - 70.0f, 36.0f);
  addChild(getPointNode, 3);
  getPoint_ = dialogs::button(*this, kA2GreenButton, "获取积分", std::nullopt, &ActivityVoteLayer::getPointOnClicked);
  if (getPoint_) {
    getPoint_->setName("voteGetPoint");
    getPoint_->setAnchorPoint({0.5f, 0.5f});
    getPointNode->addChild(getPoint_);
  }
}

// Listeners are registered before startRefreshTimer, which may send a ranking request at once, so
// its answer finds a handler.
void ActivityVoteLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseVoteMatchGetRankInfo", &ActivityVoteLayer::handleVoteMatchGetRankInfo);
  dialogs::listen(*this, "responseVoteMatchSupportItem", &ActivityVoteLayer::handleVoteMatchSupportItem);
  dialogs::listen(*this, "onPublishVoteMatchProfileUpdate", &ActivityVoteLayer::onPublishVoteMatchProfileUpdate);
  startRefreshTimer();
}

void ActivityVoteLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  stopActionByTag(kRefreshTag);
  labRemainTime_->stopActionByTag(kCountdownTag);
  LayerBase::onExitTransitionStart();
}

// Rebuilds the view state from the manager. A player who has backed a camp gets the results view
// and the awards for their own rank or points. One who has not sees the top-three awards, and gets
// the results view only once the support status is 2, when voting is over. Call it after the
// manager's data has changed.
void ActivityVoteLayer::reloadView() {
  voteStatus_ = vote::kVoteView;
  selfVoteId_ = 0;
  selfPoint_ = 0;
  ActivityManager& a = activities();
  const int phase = a.getVoteMatchSupportStatus();
  const Value& self = a.getSelfVoteRankInfo();
  const std::int64_t backed = self.isMap() ? self["voteId"].asInt(0) : 0;
  std::int64_t rank = 0;
  // Unset means that a player who voted has no award yet, and the points hint takes the strip's
  // place. For a player without a vote it is set even when topThreeAward_ is empty, so no hint
  // appears then.
  std::optional<std::vector<ItemRecord>> list;
  if (backed == 0) {
    list = topThreeAward_;
    if (phase == 2) voteStatus_ = vote::kResultsView;
  } else {
    voteStatus_ = vote::kResultsView;
    selfVoteId_ = backed;
    selfPoint_ = self["point"].asInt(0);
    rank = self["rank"].asInt(0);
    std::vector<ItemRecord> items = vote::ownAwards(rank);
    if (!items.empty()) list = std::move(items);
  }

  // The highest rank is needed before the nodes are reset, because camps missing from the ranking
  // are placed just after it.
  std::int64_t highest = 0;
  for (const Value& row : a.getVoteRankInfoData()["itemRanks"].items())
    highest = std::max(highest, row["rank"].asInt(0));
  for (const auto& node : voteNodes_) node->resetData(voteStatus_, highest, selfVoteId_);

  if (list) {
    awardList_->setItems(std::move(*list));
    awardList_->setVisible(true);
    labAwardInfo_->setString("");
  } else {
    awardList_->setItems({});
    awardList_->setVisible(false);
    const auto band = a.getUserPointAwardItems();
    // Shows the points figure of the manager's band, for example "500积分可获奖" for 500, or nothing
    // when there is no band.
    labAwardInfo_->setString(band ? std::to_string(band->first) + "积分可获奖" : "");
  }

  // The results view alone is not enough: after voting ends, a player who backed no camp sees
  // results but has no points or rank line to show.
  const bool panel = voteStatus_ == vote::kResultsView && selfVoteId_ != 0;
  nodePlayerInfo_->setVisible(panel);
  if (panel) {
    labPointValue_->setString(std::to_string(selfPoint_));
    const Value* camp = a.getVoteItemInfoById(selfVoteId_);
    labRankName_->setString((camp ? (*camp)["name"].asString() : std::string()) + "榜排名：");
    // Must follow the caption's setString, since the camp's name sets the width. Rank 0 stands for
    // a player not in the ranking.
    labRankValue_->setPositionX(labRankName_->getContentSize().width);
    labRankValue_->setString(rank == 0 ? "未上榜" : "第" + std::to_string(rank) + "名");
  }
  showRemainTime();
}

// Restarts the countdown for the current phase. The old tick is stopped first, because every
// reload comes through here and would otherwise leave another one running. When no phase is left,
// the text is cleared and no tick starts.
void ActivityVoteLayer::showRemainTime() {
  labRemainTime_->stopActionByTag(kCountdownTag);
  const auto countdown = vote::countdownAt(voteActInfoData_["dataActivty"], RZTime::GetCurrentTime());
  if (!countdown) {
    labRemainTime_->setString("");
    return;
  }
  prefix_ = countdown->prefix;
  endTimestamp_ = countdown->target;
  // Writes the text at once; the first tick comes a second later and the label would stay blank or
  // stale until then.
  updateRemainTime();
  std::weak_ptr<ActivityVoteLayer> weak = weakSelfAs<ActivityVoteLayer>();
  auto tick =
      eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weak] {
                                                          if (auto self = weak.lock()) self->updateRemainTime();
                                                        })}));
  tick->setTag(kCountdownTag);
  labRemainTime_->runAction(tick);
}

void ActivityVoteLayer::updateRemainTime() {
  const std::int64_t now = RZTime::GetCurrentTime();
  // A reached target is no longer ahead of now, so countdownAt moves on to the next phase or to
  // none, and the two methods do not keep calling each other. With end 200 and showEnd 300, the
  // tick at 200 switches the target to 300.
  if (now >= endTimestamp_) {
    // The next phase's countdown takes over; the camp nodes wait for the next reload.
    showRemainTime();
    return;
  }
  labRemainTime_->setString(prefix_ + getRemainTime(endTimestamp_, now));
}

// Requests the ranking and plans the next pass. Each pass is a one-shot sequence that reads the
// clock again, so the polling ends by itself once voting is over.
void ActivityVoteLayer::startRefreshTimer() {
  stopActionByTag(kRefreshTag);
  const Value& period = voteActInfoData_["dataActivty"];
  if (!period.isMap()) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  const std::int64_t start = timeOr(period["startTimestamp"], now);
  const std::int64_t end = timeOr(period["endTimestamp"], now);
  // This stands before the period check so that a tab opened after the end still fetches the final
  // ranking once. With start 100 and end 200, a pass at 200 requests and plans another; that later
  // pass requests a last time and stops.
  if (start < now) activities().requestVoteMatchGetRankInfo();
  if (now < start || now > end) {
    print_app("活动尚未开始/投票已经结束，不再刷新排行榜");
    return;
  }
  std::weak_ptr<ActivityVoteLayer> weak = weakSelfAs<ActivityVoteLayer>();
  auto again = eng::Sequence::create({eng::DelayTime::create(kRefreshSeconds), eng::CallFunc::create([weak] {
                                        if (auto self = weak.lock()) self->startRefreshTimer();
                                      })});
  again->setTag(kRefreshTag);
  runAction(again);
}

// Sends the points from the last reload with every tap; they are 0 for a player who has not voted.
void ActivityVoteLayer::report(std::int64_t campId, const char* word) const {
  gRZSTMgr().stLEVoteActAlertButtonClicked(Value(campId), Value(word), Value(selfPoint_));
}

void ActivityVoteLayer::showDetailOnClicked(VoteNode& camp) {
  if (voteStatus_ == vote::kResultsView) {
    // The report carries the camp the player backed, or 0 for none, while the dialog opens for the
    // camp that was tapped.
    report(selfVoteId_, "详情");
    if (auto* stack = alerts()) {
      auto dialog =
          stack->showRegisteredView(VoteRankAlertLayer::kViewPath, Value::map({{"voteId", camp.getCampId()}}));
      if (dialog) dialog->setTarget(selfAs<ActivityVoteLayer>());
    }
    return;
  }
  // Reported before the pending check, so a tap made while a vote is still waiting for its answer
  // is counted but sends no second vote.
  report(camp.getCampId(), "投票");
  if (supportIng_) return;
  supportVoteItem(camp.getCampId());
}

void ActivityVoteLayer::supportVoteItem(std::int64_t campId) {
  // The support status decides: 0 and 2 answer with a toast, 1 sends the vote, and other values do
  // nothing. The status is read at the tap, so it counts even if the view has not been reloaded
  // since the phase changed.
  switch (activities().getVoteMatchSupportStatus()) {
    case 0: package::toast(kNotYet); return;
    case 2: package::toast(kOver); return;
    case 1:
      // A vote that could not leave gets no answer: the camps stay pressable.
      supportIng_ = static_cast<bool>(activities().requestVoteMatchSupportItem(Value(campId)));
      return;
    default: return;
  }
}

void ActivityVoteLayer::showRuleOnClicked(RZButton&) {
  report(selfVoteId_, "规则");
  if (auto* stack = alerts()) {
    auto dialog = stack->showRegisteredView(VoteRuleAlertLayer::kViewPath, Value::map({{"data", voteActInfoData_}}));
    if (dialog) dialog->setTarget(selfAs<ActivityVoteLayer>());
  }
}

void ActivityVoteLayer::getPointOnClicked(RZButton&) {
  report(selfVoteId_, "获取积分");
  if (auto* stack = alerts()) {
    auto dialog = stack->showRegisteredView(VoteGetPointAlertLayer::kViewPath, Value::map());
    if (dialog) dialog->setTarget(selfAs<ActivityVoteLayer>());
  }
}

// Any code other than 200 leaves the last ranking on screen; the next refresh pass may bring a new
// one.
void ActivityVoteLayer::handleVoteMatchGetRankInfo(const Value& msg) {
  if (msg["code"].asInt(0) == 200) reloadView();
}

void ActivityVoteLayer::handleVoteMatchSupportItem(const Value& msg) {
  // Cleared whatever the code, so the player can try again after a refused vote. On 200 the reload
  // switches to results as soon as the manager reports a backed camp.
  supportIng_ = false;
  if (msg["code"].asInt(0) == 200) reloadView();
}

// Reloads without looking at a code, unlike the two answer handlers.
void ActivityVoteLayer::onPublishVoteMatchProfileUpdate(const Value&) { reloadView(); }

}  // namespace mj
