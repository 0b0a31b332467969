/*
 * Shows one ranked-match model: its rounds in a menu on the left, the chosen round's ranking on
 * the right and a bottom bar with the player's actions. resetData picks the round, fills the menu,
 * draws through reloadRankView and sets the round-end timers anew. Network answers, timers and the
 * wait bar's countdown lead back to one of those two methods, while picking a tab only redraws.
 * The state they share is model_ and round_, and most actions return early while no model is set.
 * init must have run first, since drawing uses the parts it makes.
 */
#include "app/views/rankmatch/RankmatchContentNode.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "app/views/public/player/PlayerInfoAlertLayerBase.h"
#include "app/views/rankmatch/RankmatchRuleAlertLayer.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kGuestHint = "参加<div fontcolor=#ff0000>赢话费活动</div>";
constexpr const char* kItemTipView = "sign.SignCellInfoLayer";

// A message without a code reads as 0 and so does not count as a good answer.
bool okAnswer(const Value& msg) { return msg["code"].asInt(0) == NetCode::OK; }

// Ended rounds count as started too, so a caller that needs a running round has to test further.
bool hasStarted(int status) { return status != RankmatchRoundNotStart; }

bool hasEnded(int status) {
  return status == RankmatchRoundEndNotRank || status == RankmatchRoundEndRankNotAward ||
         status == RankmatchRoundEndRankAward;
}

// The text is dropped silently when there is no current controller or it has no toast layer.
void toast(std::string_view text) {
  auto c = ControllerBase::current();
  if (c && c->getToastRootLayer()) c->getToastRootLayer()->addToast(std::string(text));
}

// Null when there is no current controller, so each caller checks it. The pointer is borrowed: use
// it at once and do not store it.
AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}

std::string tabText(const char* what, std::int64_t id) { return std::string(what) + std::to_string(id); }

}  // namespace

// The timer callbacks hold only weak pointers, so a late one would do nothing; clearing takes the
// pending entries out of the scheduler as well.
RankmatchContentNode::~RankmatchContentNode() { clearTimer(); }

eng::Scheduler& RankmatchContentNode::scheduler() const { return eng::Director::instance().scheduler(); }

void RankmatchContentNode::init() {
  addPlist(kRankmatchSheet);
  const eng::Size size = params_.size;
  const float w = size.width;
  const float h = size.height;
  setContentSize(size);
  setAnchorPoint({0.0f, 0.0f});
  // The parts get this page as their target and report taps through the callbacks at the end.
  // Taking a shared pointer to itself means init cannot run from the constructor.
  const auto self = selfAs<RankmatchContentNode>();

  // With h = 500 the menu is 432 high and starts at y = 66, clear of the rules button, whose
  // 48-point face centred at 34 reaches up to 58. The max keeps a very low page from giving a
  // negative height.
  menu_ = RankmatchRoundMenuNode::create({217.0f, std::max(0.0f, h - 68.0f)});
  menu_->setTarget(self);
  menu_->setPosition(8.0f, h - 2.0f - menu_->getContentSize().height);
  addChild(menu_, 1);

  auto face = eng::Node::create();
  face->setContentSize({120, 48});
  auto icon = newSprite("#yhf_icon_help.png", 24.0f, 24.0f);
  face->addChild(icon, 0);
  auto word = dialogs::label("规则", 24, {255, 255, 255});
  word->setPosition(74.0f, 24.0f);
  face->addChild(word, 0);
  rule_ = dialogs::scaleButton(*this, face, &RankmatchContentNode::ruleButtonClicked, 1.06f);
  rule_->setName("rankmatchRules");
  rule_->setAnchorPoint({0.5f, 0.5f});
  rule_->setPosition(kLeftColumn / 2.0f, 34.0f);
  addChild(rule_, 2);

  // The right column starts at 238 and leaves 7 points at the page's right edge: w = 1016 gives a
  // width of 771, ending at 1009.
  const float right = w - 245.0f;
  const float x0 = 238.0f;
  table_ = RankmatchRankTableView::create({right, std::max(0.0f, h - kBottomBar)});
  table_->setTarget(self);
  table_->setPosition(x0, kBottomBar);
  addChild(table_, 1);
  desc_ = dialogs::label("", 18, {255, 240, 200});
  desc_->setAnchorPoint({0.5f, 1.0f});
  desc_->setPosition(x0 + right / 2.0f, h - 4.0f);
  addChild(desc_, 3);

  // The wait bar and the own-rank bar share the same place under the table. Both start hidden, and
  // reloadRankView shows at most one of them.
  wait_ = RankmatchWaitStartNode::create({right, kBottomBar}, params_.isGuide);
  wait_->setTarget(self);
  wait_->setPosition(x0, 0.0f);
  wait_->setVisible(false);
  addChild(wait_, 2);
  self_ = RankmatchRankSelfNode::create({right, kBottomBar}, params_.isGuide);
  self_->setTarget(self);
  self_->setPosition(x0, 0.0f);
  self_->setVisible(false);
  addChild(self_, 3);
}

// Listening begins here and ends in onExitTransitionStart. An answer that comes before this does
// not reach the page, so resetData has to draw from what the managers already hold.
void RankmatchContentNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, &RankmatchContentNode::onRoundListAnswer);
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG, &RankmatchContentNode::onRedrawAnswer);
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST, &RankmatchContentNode::onRedrawAnswer);
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_SIGN_UP, &RankmatchContentNode::onRedrawAnswer);
  dialogs::listen(*this, kRankmatchRoundTimeupEvent, &RankmatchContentNode::onRoundTimeupEvent);
}

// The round-end timers stopped here come back with the next resetData, not by entering the scene
// again.
void RankmatchContentNode::onExitTransitionStart() {
  unregAllMsg(*this);
  clearTimer();
  if (rulesCheck_ != eng::kInvalidTimer) scheduler().unschedule(rulesCheck_);
  rulesCheck_ = eng::kInvalidTimer;
  NodeBase::onExitTransitionStart();
}

// A new list can change the tabs, the selection and the end times, so everything is rebuilt. The
// other answers need only the shown round redrawn.
void RankmatchContentNode::onRoundListAnswer(const Value& msg) {
  if (okAnswer(msg)) resetData(model_);
}

void RankmatchContentNode::onRedrawAnswer(const Value& msg) {
  if (okAnswer(msg)) reloadRankView(round_);
}

// The data may be a map with an id or the bare id itself. Anything that is not a number, or an id
// the manager does not know, is ignored.
void RankmatchContentNode::onRoundTimeupEvent(const Value& msg) {
  const Value& id = msg["data"].isMap() ? msg["data"]["id"] : msg["data"];
  if (!id.isNumber()) return;
  if (auto round = gMgr().getRankmatchManager().getRoundDataWithRoundId(id.asInt())) roundTimeup(round);
}

// ---- showing a model and a round

void RankmatchContentNode::resetData(const std::shared_ptr<RankmatchModelData>& model) {
  // Stored before the null test, so a null model also turns off the later redraws and taps, while
  // the picture stays as it was.
  model_ = model;
  if (!model) return;
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const auto rounds = rankmatch.getRoundDataArrWithModelId(model->id);
  const std::vector<std::shared_ptr<RankmatchRoundData>> list =
      rounds.value_or(std::vector<std::shared_ptr<RankmatchRoundData>>{});
  const auto total = rankmatch.getTotalDataWithModelId(model->id);

  std::shared_ptr<RankmatchRoundData> chosen;
  bool kept = false;
  // Keeps the player's selection over a reload. Rounds are matched by id because the list may hold
  // new objects for the same rounds; the pointer is then taken from the new list.
  if (round_) {
    for (const auto& r : list) {
      if (r && r->id == round_->id) {
        chosen = r;
        kept = true;
      }
    }
  }
  // Without a kept round, the default stands if it is being played or has not started. If it has
  // ended, or there is none, the total is shown when there is one; without a total the choice may
  // stay null.
  if (!kept) {
    chosen = RankmatchUtils::findDefaultSelectedRoundData(list);
    if (total) {
      const int status = chosen ? chosen->getStatus() : RankmatchRoundNotStart;
      if (!chosen || (status != RankmatchRoundMatching && status != RankmatchRoundNotStart)) chosen = total;
    }
  }
  // This text stays only when no round is chosen; otherwise reloadRankView sets the description
  // again at its end.
  desc_->setString(model->desc.value_or(""));
  menu_->setModelId(model->id);
  menu_->setDataSource(list);
  menu_->setTotalData(total);
  menu_->setSelectedTabId(chosen ? std::optional<std::int64_t>(chosen->getTId()) : std::nullopt);
  menu_->reloadListView();
  // The total's tab follows the rounds: with 5 rounds they take indexes 0 to 4 and the total is 5.
  // A kept selection is not scrolled to, which leaves the strip where the player moved it.
  if (!kept && chosen && chosen == total && rounds && !list.empty()) {
    menu_->getListView()->scrollToCellWithIndex(static_cast<int>(list.size()), false);
  }
  reloadRankView(chosen);
  updateTimer(list);

  if (rulesCheck_ == eng::kInvalidTimer) {
    std::weak_ptr<RankmatchContentNode> weak = weakSelfAs<RankmatchContentNode>();
    // Read when the delay ends: several resets in a row open the rules once.
    rulesCheck_ = scheduler().scheduleOnce(
        [weak] {
          auto self = weak.lock();
          if (!self) return;
          // Cleared first, so that leaving the page does not unschedule a finished timer and a
          // later reset can plan the check again.
          self->rulesCheck_ = eng::kInvalidTimer;
          // A setting that was never stored reads as true, meaning the first showing. The null
          // button makes ruleOnClicked report an automatic opening.
          if (getValue(kIsFirstShowRankmatchAlertLayer, Value(true)).truthy()) self->ruleOnClicked(nullptr);
        },
        kRulesDelay);
  }
}

void RankmatchContentNode::reloadRankView(const std::shared_ptr<RankmatchRoundData>& round) {
  if (!model_) return;
  // Must be worked out before round_ is replaced, or it would be true for every round. It compares
  // objects, so a new object with the same id counts as another round.
  const bool sameRound = round && round == round_;
  round_ = round;
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  if (!round) {
    wait_->setVisible(false);
    self_->setVisible(false);
    table_->setVisible(false);
    return;
  }
  const bool isNext = rankmatch.isNextRoundData(model_->id, round);
  const int status = round->getStatus();
  // Each of these may be missing: no holder gives no own record, and no own record gives no prize
  // band. The bar and the table are then filled with null or empty data.
  const auto holder = rankmatch.getRankUIDataWithRoundId(round->id);
  const auto own = holder ? holder->getSelfRankData() : nullptr;
  const auto band = own ? rankmatch.getRankConfigDataWithConfigAndRank(round->config, own->rank) : nullptr;
  const bool signedUp = rankmatch.isDidSignupForRoundId(round->id);
  const bool ended = hasEnded(status);

  // The total has no waiting state: it shows the own-rank bar whatever its status, and that bar is
  // told it has ended.
  if (!round->isTotal && !hasStarted(status)) {
    wait_->setVisible(true);
    self_->setVisible(false);
    wait_->resetData(round, isNext);
  } else {
    wait_->setVisible(false);
    self_->setVisible(true);
    self_->resetData(own, band, signedUp, ended || round->isTotal);
  }

  table_->setDataSource(holder ? holder->getRankDataArr() : std::vector<std::shared_ptr<RankmatchRankData>>{});
  // A round that has not started is given as having no further rows, even if its holder says
  // otherwise.
  table_->setHasMore(holder && holder->getHasMore() && hasStarted(status));
  table_->setModelId(model_->id);
  table_->setRoundId(round->id);
  table_->setRankConfig(round->config);
  table_->setRankCount(rankmatch.getRankCountWithConfig(round->config));
  table_->reloadListView(sameRound);
  table_->setVisible(true);

  const auto& info = rankmatch.getInfoData();
  // A missing band alone is no reason to ask, since a player without a rank has none even when the
  // config is loaded. Testing for the config list as well keeps redraws from asking again once it
  // is there.
  if (!band && !rankmatch.getRankConfigDataArrWithConfig(round->config) && info) {
    rankmatch.requestGetRankConfig(info->id, model_->id, round->id, round->config);
  }
  // A good answer comes back through onRoundListAnswer, which runs resetData and so draws this
  // round again.
  if (round->rank == -1 && hasStarted(status) && info) {
    rankmatch.requestGetRoundListConfig(info->id, model_->id, model_->config);
  }
  // Reported once for the life of the page, with the first round drawn. A player not signed up may
  // act on a running round or on the next one, but not on a later round that has not started.
  if (!openReported_) {
    openReported_ = true;
    const bool mayAct = !signedUp && (status == RankmatchRoundMatching || (status == RankmatchRoundNotStart && isNext));
    gRZSTMgr().stLERankmatchAlertOpen(Value(params_.entranceName), Value(round->getTId()), Value(mayAct));
  }
  desc_->setString(round->desc && !round->desc->empty() ? *round->desc : model_->desc.value_or(""));
}

// ---- the round-end timers

void RankmatchContentNode::addTimer(std::int64_t key, double delay, std::function<void()> callback) {
  // One timer for each key. Overwriting the stored id without unscheduling it would leave the old
  // timer running with no way to cancel it.
  auto found = timers_.find(key);
  if (found != timers_.end()) scheduler().unschedule(found->second);
  timers_[key] = scheduler().scheduleOnce(std::move(callback), delay);
}

void RankmatchContentNode::clearTimer() {
  for (const auto& [key, id] : timers_) scheduler().unschedule(id);
  timers_.clear();
}

void RankmatchContentNode::updateTimer(const std::vector<std::shared_ptr<RankmatchRoundData>>& rounds) {
  clearTimer();
  const std::int64_t now = RZTime::GetCurrentTime();
  std::weak_ptr<RankmatchContentNode> weak = weakSelfAs<RankmatchContentNode>();
  for (const auto& round : rounds) {
    if (!round || round->isTotal) continue;
    // An end of 1090 at time 1000 gives a delay of 90. Rounds at or past their end get no timer;
    // since roundTimeup leads back here through resetData, a zero delay would fire over and over.
    const std::int64_t left = round->getEndTimestamp() - now;
    if (left <= 0) continue;
    std::weak_ptr<RankmatchRoundData> weakRound = round;
    addTimer(round->id, static_cast<double>(left), [weak, weakRound, id = round->id] {
      auto self = weak.lock();
      if (!self) return;
      // The entry of the timer now firing goes first, because roundTimeup reaches clearTimer,
      // which would otherwise unschedule it. The id is captured by value as the round may be gone
      // by then.
      self->timers_.erase(id);
      if (auto r = weakRound.lock()) self->roundTimeup(r);
    });
  }
}

void RankmatchContentNode::roundTimeup(const std::shared_ptr<RankmatchRoundData>& round) {
  // The standings held for the shown round are out of date at its end. They are emptied and marked
  // as having more before resetData draws from the same holder; the other rounds keep theirs.
  if (round && round == round_) {
    if (auto holder = gMgr().getRankmatchManager().getRankUIDataWithRoundId(round->id)) {
      holder->clearRankDataArr();
      holder->setHasMore(true);
    }
  }
  resetData(model_);
}

// ---- rules

void RankmatchContentNode::ruleButtonClicked(RZButton& button) { ruleOnClicked(&button); }

void RankmatchContentNode::ruleOnClicked(RZButton* button) {
  if (!model_) return;
  // Any opening, by tap or by itself, uses up the first showing. Without a model the method has
  // already returned, so that showing is still due.
  setValue(kIsFirstShowRankmatchAlertLayer, Value(false));
  if (auto* stack = alerts()) {
    auto rules = RankmatchRuleAlertLayer::create({.model = model_, .round = round_});
    stack->pushAlertLayer(rules);
    rules->setTarget(selfAs<RankmatchContentNode>());
    rules->show(true);
  }
  gRZSTMgr().stLERankmatchAlertClicked(Value(button ? "规则" : "自动弹规则"));
}

// ---- sign-up and enter

void RankmatchContentNode::rankmatchContentNodeClickedSignup() {
  if (!model_ || !round_) {
    gRZSTMgr().stLERankmatchAlertClicked(Value(tabText("报名", 0)));
    return;
  }
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const auto info = rankmatch.getInfoData();
  if (!info) return;
  gRZSTMgr().stLERankmatchAlertClicked(Value(tabText("报名", round_->id)));
  if (gMgr().getGuestManager().isLimitRankmatchJoin()) {
    if (auto* stack = alerts()) stack->showGuestLoginHint(Value(kLimitRankmatchJoin), kGuestHint);
    return;
  }
  // The player can be signed up for one model at a time. On the page of model 3, a signed model of
  // 3 gives only the toast, 5 opens the change dialog, and 0 goes on to sign up directly.
  const std::int64_t signedModel = rankmatch.getProfileData()->modelId;
  if (signedModel == model_->id) {
    toast("已报名");
    return;
  }
  if (signedModel > 0) {
    if (auto* stack = alerts())
      stack->showRankmatchChangeSignup(Value(info->id), Value(model_->id), Value(round_->id), Value(signedModel));
    return;
  }
  if (auto c = ControllerBase::current()) c->signupRankmatch(info->id, model_->id, round_->id);
}

void RankmatchContentNode::rankmatchContentNodeClickedEnter() {
  if (!model_ || !round_) {
    gRZSTMgr().stLERankmatchClickedEnter(Value(0), Value(0));
    gRZSTMgr().stLERankmatchAlertClicked(Value(tabText("进入", 0)));
    return;
  }
  const std::int64_t hallId = model_->getEnterHallId();
  gRZSTMgr().stLERankmatchClickedEnter(Value(round_->id), Value(hallId));
  gRZSTMgr().stLERankmatchAlertClicked(Value(tabText("进入", round_->id)));
  auto controller = ControllerBase::current();
  if (!controller) return;
  // The hall is tested before the game state, so a player in the middle of a game in one of this
  // model's halls is told he is already there and the dialog closes. At a table elsewhere, a
  // running game blocks entering.
  if (auto table = std::dynamic_pointer_cast<GameControllerBase>(controller); table && table->isTable()) {
    const auto room = table->getRoomData();
    if (room && model_->containHallId(room->hallId)) {
      if (auto* stack = alerts()) {
        if (auto dialog = stack->getAlertLayerWithId(AlertId::kRank)) dialog->hide(true);
      }
      toast("已经在本玩法");
      return;
    }
    if (table->getGameManager().getIsPlaying()) {
      toast("当前正在打牌，请牌局结束后再进入");
      return;
    }
  }
  // Quick entry goes ahead only when checkGameTutorial returns false.
  if (const auto hall = gMgr().getHallManager().getHallWithId(hallId)) {
    if (!controller->checkGameTutorial(*hall)) controller->quickEnterRoom(hall);
    return;
  }
  // Reached when the hall manager does not know the enter hall: the room list is opened at the
  // model's first hall instead.
  controller->doEventAction(Value(EventActionId::kShowHomeOnlineRoomListScene),
                            Value::map({{"hallId", model_->getFirstHallId()}}));
}

// ---- callbacks of the parts

void RankmatchContentNode::roundMenuDidSelectedTab(RankmatchRoundMenuNode&,
                                                   const std::shared_ptr<RankmatchRoundData>& round) {
  // The menu and the timers cover all the rounds, so changing the selection needs only a redraw,
  // not resetData.
  if (!round) return;
  reloadRankView(round);
  gRZSTMgr().stLERankmatchAlertClicked(Value(tabText("场次", round->getTId())));
}

void RankmatchContentNode::rankmatchWaitStartNodeClickedSignup(RankmatchWaitStartNode&) {
  rankmatchContentNodeClickedSignup();
}
void RankmatchContentNode::rankmatchWaitStartNodeClickedEnter(RankmatchWaitStartNode&) {
  rankmatchContentNodeClickedEnter();
}
// The selected round is kept by id, and once its status is no longer "not started" the redraw
// swaps the wait bar for the own-rank bar.
void RankmatchContentNode::rankmatchWaitStartNodeFinishedShowRemainTime(RankmatchWaitStartNode&) { resetData(model_); }
void RankmatchContentNode::rankmatchRankSelfNodeClickedSignup(RankmatchRankSelfNode&, RZButton&) {
  rankmatchContentNodeClickedSignup();
}
void RankmatchContentNode::rankmatchRankSelfNodeClickedEnter(RankmatchRankSelfNode&, RZButton&) {
  rankmatchContentNodeClickedEnter();
}

void RankmatchContentNode::rankmatchRankSelfNodeClickedAward(RankmatchRankSelfNode& bar, RankmatchAwardNode& award) {
  showPrize(award, bar.getRankConfigData(), kSelfAwardLine);
}

void RankmatchContentNode::rankTableViewClickedAward(RankmatchRankTableView&, RankmatchRankPlace& cell,
                                                     RankmatchAwardNode& award) {
  showPrize(award, cell.getRankConfigData(), kTableAwardLine);
}

void RankmatchContentNode::showPrize(RankmatchAwardNode& award, const std::shared_ptr<RankmatchRankConfigData>& band,
                                     const char* bottomLine) {
  // A prize without a band or without an item table opens nothing, and the tap has no effect.
  if (!band) return;
  const Value& item = band->getDetailItemTable();
  if (!item.isMap()) return;
  auto* stack = alerts();
  if (!stack) return;
  const eng::Vec2 origin = award.convertToWorldSpace({0.0f, 0.0f});
  const eng::Size size = award.getContentSize();
  // The content size does not include the node's scale, so it is multiplied in: a picture 80 wide
  // at scale 0.5 gives a width of 40.
  const Value rect = Value::map({{"x", origin.x},
                                 {"y", origin.y},
                                 {"width", size.width * award.getScaleX()},
                                 {"height", size.height * award.getScaleY()}});
  stack->showRegisteredView(kItemTipView, Value::map({{"data", item}, {"bottomStr", bottomLine}, {"rect", rect}}));
}

void RankmatchContentNode::rankTableViewClickedCell(RankmatchRankTableView&, RankmatchRankPlace& cell) {
  const auto record = cell.getData();
  // A place that nobody holds has a cell but no record, so it gets a toast instead of a player
  // card.
  if (!record) {
    toast(kRankmatchVacant);
    return;
  }
  auto* stack = alerts();
  if (!stack) return;
  auto card = PlayerInfoAlertLayerBase::create();
  stack->pushAlertLayer(card);
  card->show(true);
  if (const auto& user = record->getUserData()) {
    card->resetData(user);
    return;
  }
  // Without loaded user data the card is filled at once from the ranking record, with empty text
  // for a missing name or city, and the full details are then requested.
  card->initWithTable(Value::map({{"uid", record->uid},
                                  {"nickname", record->nickname.value_or("")},
                                  {"iconUrl", record->getIconUrl()},
                                  {"sex", record->sex},
                                  {"vipLevel", record->vipLevel},
                                  {"level", record->lv},
                                  {"city", record->city.value_or("")}}));
  gMgr().getRankManager().requestGetPlayerDetail(record);
}

}  // namespace mj
