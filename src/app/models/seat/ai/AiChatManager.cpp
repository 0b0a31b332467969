/*
 * Makes robots at a multiplayer table send chat by themselves. When a game starts, each robot may
 * be given a plan, a random set of situations with possible messages; a repeating tick then picks
 * among the planned situations that hold now and posts one message on the bus. The situations are
 * judged from counters that follow the table's published actions, and that listener is registered
 * only while chat mode runs. Stopping chat mode cancels the tick and zeroes the counters but
 * leaves the plan, which belongs to one game id.
 */
#include "app/models/seat/ai/AiChatManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// How many situations a robot's plan holds, and how likely each count is.
constexpr std::array<std::int64_t, 5> kPlanSizes = {0, 5, 6, 7, 8};
// Weights stand at the same index as their plan size and add up to 100: a robot stays silent for
// the game 20 times in 100 and gets eight situations 25 times in 100.
constexpr std::array<std::int64_t, 5> kPlanSizeWeights = {20, 15, 20, 20, 25};

constexpr int kSlowDiscardSeconds = 3;
constexpr int kOthersWonTiles = 4;
constexpr int kPungsInARow = 4;
constexpr int kDealtInTimes = 4;
constexpr int kFullWallTiles = 40;
constexpr int kWinsInARow = 3;
constexpr int kNearlyEmptyWallTiles = 10;

// A player whose won-tile list is not set counts as having won nothing.
std::size_t wonTileCount(const SeatPlayerCardsData& player) {
  const auto& won = player.getDidWinCards();
  return won ? won->size() : 0;
}

}  // namespace

AiChatManager& AiChatManager::getInstance() { return gMgr().get<AiChatManager>(); }

void AiChatManager::init() {
  ManagerBase::init();
  MsgBus& b = bus();
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleDidStartChatMode(e); }, EVENT_START_AICHAT_MODE);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleDidStopChatMode(e); }, EVENT_STOP_AICHAT_MODE);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleDidStartGameAi(e); }, EVENT_START_GAMEAI);
}

void AiChatManager::clear() {
  stopChatMode();
  ManagerBase::clear();
}

// Looked up afresh on each call and null when there is no manager or table, so callers must check
// it.
std::shared_ptr<SeatData> AiChatManager::currentSeat() const {
  auto manager = aiServices().seatManager();
  return manager ? manager->getSeatData() : nullptr;
}

bool AiChatManager::isRobotAtTable(std::int64_t uid) const {
  auto seat = currentSeat();
  if (!seat) return false;
  auto player = seat->getPlayerCardsDataWithUid(uid);
  return player && player->getRobot();
}

// ---- the plan ----------------------------------------------------------------------------------

void AiChatManager::initAiChat() {
  // While this is set tickChat returns at once, so no tick works on a half-built plan; each way
  // out of this function has to clear it.
  building_ = true;
  robotChatData_.clear();
  planGameId_.reset();
  auto manager = aiServices().seatManager();
  auto seat = manager ? manager->getSeatData() : nullptr;
  // Single-player tables get no plan. planGameId_ was already reset above, so planIsFor stays
  // false for them.
  if (!seat || manager->getIsSingle() || seat->getIsSingle().value_or(false)) {
    building_ = false;
    return;
  }
  const auto& situations = aiServices().chatTables().situations();
  excel::Random& rng = aiServices().random();
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    if (!player->getRobot()) continue;
    // The draw gives an index, not a size: index 2 means kPlanSizes[2], six situations. No draw
    // counts as size 0, and the robot then gets no entry.
    const auto drawn = excel::pickWeighted(kPlanSizeWeights, rng);
    const std::size_t size = drawn ? static_cast<std::size_t>(kPlanSizes[*drawn]) : 0;
    if (size == 0) continue;
    PlanEntry entry;
    entry.uid = player->getUid();
    // With no more situations than the plan size, the robot takes them all and the weights play no
    // part.
    if (size >= situations.size()) {
      for (const auto& row : situations) entry.chatItemArr.push_back({row.id, row.chatTypeArr});
    } else {
      std::vector<const excel::ChatSituation*> left;
      for (const auto& row : situations) left.push_back(&row);
      // Weighted drawing without putting back: the chosen row is erased from `left`, so a plan
      // never takes the same row twice. When nothing can be drawn the plan stays shorter than
      // `size`.
      while (entry.chatItemArr.size() < size && !left.empty()) {
        const auto pick = excel::pickWeightedBy(
            left, [](const excel::ChatSituation* row) { return row->rand; }, rng);
        if (!pick) break;
        entry.chatItemArr.push_back({left[*pick]->id, left[*pick]->chatTypeArr});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(*pick));
      }
    }
    robotChatData_.push_back(std::move(entry));
  }
  // Set even when no robot drew a plan, so that a restart of chat in the same game does not draw
  // again and give silent robots a voice.
  planGameId_ = seat->getGameId();
  building_ = false;
}

bool AiChatManager::planIsFor(const SeatData& seat) const { return planGameId_ && *planGameId_ == seat.getGameId(); }

// ---- the tick ----------------------------------------------------------------------------------

void AiChatManager::tickChat() {
  if (building_) return;
  auto seat = currentSeat();
  // Without a table or a login the plan is dropped as well as the mode stopped, so the next game
  // start has to build a new one.
  if (!seat || !aiServices().isLogin()) {
    robotChatData_.clear();
    planGameId_.reset();
    stopChatMode();
    return;
  }
  // busy_ keeps a tick that is started from inside a chat listener, for example through
  // changeChatFactor, from running within this one.
  if (robotChatData_.empty() || busy_) return;
  busy_ = true;
  // A listener of the chat may stop robot chat or drop the plan: the tick works on its own copy.
  const std::vector<PlanEntry> plan = robotChatData_;
  excel::Random& rng = aiServices().random();
  for (const PlanEntry& entry : plan) {
    const bool hit = RandomWithPro(chance_, rng);
    // The chance is drawn separately for each robot, so several may speak in one tick. The robot
    // that acted last keeps quiet: one that has just won its third hand in a row can mention it
    // only after someone else has acted.
    if (!hit || actionUid_ == entry.uid) continue;
    std::vector<const ChatItem*> held;
    for (const ChatItem& item : entry.chatItemArr) {
      if (isTrigger(item.chatId, entry.uid)) held.push_back(&item);
    }
    if (held.empty()) continue;
    // Situations that hold now are equally likely here; their `rand` weight counted only when the
    // plan was drawn. `held` is not empty at this point, so the upper bound is at least 0.
    const ChatItem& item =
        *held[static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(held.size()) - 1, rng))];
    const auto choice = excel::pickWeightedBy(
        item.chatTypeArr, [](const excel::ChatEntry& e) { return e.rand; }, rng);
    if (!choice) continue;
    postChat(entry.uid, item.chatTypeArr[*choice]);
  }
  busy_ = false;
}

// Turns a planned choice into the message data and sends it. A choice of another type, with an id
// outside its table or with an empty phrase is dropped without a message.
void AiChatManager::postChat(std::int64_t uid, const excel::ChatEntry& choice) {
  Value chat = Value::map({{"type", choice.typeid_}});
  if (choice.typeid_ == excel::ChatEntry::kPhrase) {
    const auto& phrases = getPhraseDataArr();
    // The choice's id is a position counted from 1, while the tag sent is the row's own id: choice
    // 1 reads phrases[0] and sends that row's id.
    if (choice.id < 1 || choice.id > static_cast<std::int64_t>(phrases.size())) return;
    const excel::Phrase& row = phrases[static_cast<std::size_t>(choice.id - 1)];
    if (row.msg.empty()) return;
    chat.set("content", row.msg);
    chat.set("tagId", row.id);
  } else if (choice.typeid_ == excel::ChatEntry::kFace) {
    // Faces go out as the user's own do: the table screen plays the face whose id is the tag.
    const auto& faces = getFaceDataArr();
    if (choice.id < 1 || choice.id > static_cast<std::int64_t>(faces.size())) return;
    chat.set("tagId", faces[static_cast<std::size_t>(choice.id - 1)].id);
  } else {
    return;
  }
  bus().sendMsg(EVENT_ROBOT_CHAT, Value::map({{"uid", uid}, {"chatData", std::move(chat)}}));
}

// A value not given goes back to its default instead of keeping the current one. The toast shows
// whole numbers only, so a tick time of 2.5 appears as 2.
void AiChatManager::changeChatFactor(std::optional<double> tickTime, std::optional<std::int64_t> chance) {
  tickTime_ = tickTime.value_or(kDefaultTickTime);
  chance_ = chance.value_or(kDefaultChance);
  char text[128];
  std::snprintf(text, sizeof text, "聊天AI系数修改后为时间：%lld 概率：%lld", static_cast<long long>(tickTime_),
                static_cast<long long>(chance_));
  aiServices().showToast(text, kFactorToastSeconds);
  // The tick below can stop chat mode when the table is gone. Checking before and after it
  // restarts the timer with the new interval only if chat was running and still is.
  const bool running = isChatModeRunning();
  tickChat();
  if (running && isChatModeRunning()) startTick();
}

void AiChatManager::startTick() {
  // The timer holds only a weak pointer, so it does not keep the manager alive, and a tick after
  // its end does nothing.
  std::weak_ptr<AiChatManager> weak = weak_from_this();
  tickTimer_.every(tickTime_, [weak] {
    if (auto self = weak.lock()) self->tickChat();
  });
}

// Also reached from clear() and from a tick that finds no table. The plan is not touched here.
void AiChatManager::stopChatMode() {
  bus().unregMsg(*this, EVENT_PUBLISH_LAST_ACTION);
  tickTimer_.cancel();
  resetCounters();
}

// ---- start and stop ----------------------------------------------------------------------------

void AiChatManager::handleDidStartChatMode(const MsgEvent&) {
  if (isChatModeRunning()) return;
  // The wall count is taken now because otherwise it is refreshed only by a draw, and stopping had
  // set it to 0.
  if (auto seat = currentSeat()) remainCardCount_ = seat->getRemainCount();
  tickTime_ = kDefaultTickTime;
  chance_ = kDefaultChance;
  // Registered before the first tick, so that if this tick stops the mode the listener is removed
  // with it.
  bus().regMsg(
      *this, [this](const MsgEvent& e) { handleOnLastAction(e); }, EVENT_PUBLISH_LAST_ACTION);
  // The repeating tick is set first, so a first tick that finds no table stops it for good.
  startTick();
  tickChat();
}

void AiChatManager::handleDidStopChatMode(const MsgEvent&) {
  if (!isChatModeRunning()) return;
  stopChatMode();
}

void AiChatManager::handleDidStartGameAi(const MsgEvent&) {
  if (isChatModeRunning()) return;
  auto manager = aiServices().seatManager();
  auto seat = manager ? manager->getSeatData() : nullptr;
  // A single-player flag that is not set counts as single here, so chat does not start until the
  // table is known to be shared.
  if (!seat || !seat->getIsPlaying() || manager->getIsSingle() || seat->getIsSingle().value_or(true)) return;
  if (!aiServices().isLogin()) return;
  const auto& players = seat->getPlayerCardsDataArr();
  if (std::none_of(players.begin(), players.end(), [](const auto& p) { return p->getRobot(); })) return;
  // A plan already drawn for this game id is reused, so stopping and restarting within one game
  // leaves the robots' situations as they were.
  if (!planIsFor(*seat)) initAiChat();
  bus().sendMsg(EVENT_START_AICHAT_MODE);
}

// ---- counters ----------------------------------------------------------------------------------

void AiChatManager::handleOnLastAction(const MsgEvent& e) {
  auto manager = aiServices().seatManager();
  auto seat = manager ? manager->getSeatData() : nullptr;
  if (!seat) return;
  const auto action = SeatActionData::create(e.msg["actionData"]);
  if (!action) return;
  const auto& wins = action->getWinDataArr();
  // A win shared by several players carries no actor: its first winner acted last.
  if (action->hasUid()) actionUid_ = action->getUid();
  else if (!wins.empty()) actionUid_ = wins.front().getUid();
  else actionUid_.reset();
  // Both flags describe the latest action only; whatever comes next clears them, even when it is
  // of no interest to the switch.
  playerKong_ = false;
  isPlayerTsDonDiscard_ = false;
  // Draws and discards leave pengNum_ alone, since they naturally fall between two pungs. A chow,
  // ting, double, pass, kong or win ends the run: pung, discard, pung gives 2, and a chow after
  // that gives 0.
  switch (action->getAction()) {
    case MjAction::kDraw:
    case MjAction::kGangDraw: remainCardCount_ = seat->getRemainCount(); break;
    case MjAction::kDiscard:
      if (manager->getActionTickTime() <= kSlowDiscardSeconds) isPlayerTsDonDiscard_ = true;
      break;
    case MjAction::kChow:
    case MjAction::kTing:
    case MjAction::kDouble:
    case MjAction::kPass: pengNum_ = 0; break;
    case MjAction::kPeng: ++pengNum_; break;
    case MjAction::kMingGang:
    case MjAction::kChowGang:
    case MjAction::kAnGang:
      pengNum_ = 0;
      playerKong_ = true;
      break;
    case MjAction::kGangDrawWin:
    case MjAction::kDrawWin:
    case MjAction::kChowWin: {
      pengNum_ = 0;
      std::vector<std::int64_t> winners;
      for (const auto& w : wins) winners.push_back(w.getUid());
      if (winners.empty() && action->hasUid()) winners.push_back(action->getUid());
      // The payer named by the first win is preferred; when that is 0 or there are no wins, the
      // action's own payer is used.
      const std::int64_t from =
          !wins.empty() && wins.front().getFromUid() != 0 ? wins.front().getFromUid() : action->getFromUid();
      countWin(*seat, toInt(action->getAction()), winners, from);
      break;
    }
    default: break;
  }
}

void AiChatManager::countWin(const SeatData& seat, std::int64_t code, const std::vector<std::int64_t>& winners,
                             std::int64_t fromUid) {
  // Only where play goes on after a win can a robot win, or pay, again and again in one hand.
  if (!seat.getIsRaVaravGame()) return;
  auto isWinner = [&winners](std::int64_t uid) {
    return std::find(winners.begin(), winners.end(), uid) != winners.end();
  };
  // Runs of other players end before the winners are counted. Winners sharing one win each gain 1,
  // and a winning robot's earlier run goes on.
  for (auto& [uid, count] : robotSeriesWinCount_) {
    if (!isWinner(uid)) count = 0;
  }
  for (std::int64_t uid : winners) {
    if (isRobotAtTable(uid)) ++robotSeriesWinCount_[uid];
  }
  if (code == toInt(MjAction::kChowWin)) {
    // The payer gains 1 per action however many players won on the tile: two winners on one
    // discard still add 1, not 2.
    if (isRobotAtTable(fromUid)) setRobotFpOrBwCount(fromUid, 1, true);
  } else {
    // A self-drawn win: every other robot paid for it.
    for (const auto& player : seat.getPlayerCardsDataArr()) {
      if (player->getRobot() && !isWinner(player->getUid())) ++robotFpOrBwCount_[player->getUid()];
    }
  }
}

// Adds n rather than setting it: to this uid alone, or, without `onlyThis`, to each robot at the
// table except this uid.
void AiChatManager::setRobotFpOrBwCount(std::int64_t uid, int n, bool onlyThis) {
  if (onlyThis) {
    robotFpOrBwCount_[uid] += n;
    return;
  }
  auto seat = currentSeat();
  if (!seat) return;
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    if (player->getRobot() && player->getUid() != uid) robotFpOrBwCount_[player->getUid()] += n;
  }
}

int AiChatManager::getRobotFpOrBwCount(std::int64_t uid) const {
  auto it = robotFpOrBwCount_.find(uid);
  return it == robotFpOrBwCount_.end() ? 0 : it->second;
}

// Adds n to this uid's run and ends the runs of all others, so the runs of robots that win
// together cannot both grow through this call.
void AiChatManager::setRobotSeriesWinCount(std::int64_t uid, int n) {
  for (auto& [other, count] : robotSeriesWinCount_) {
    if (other != uid) count = 0;
  }
  robotSeriesWinCount_[uid] += n;
}

int AiChatManager::getRobotSeriesWinCount(std::int64_t uid) const {
  auto it = robotSeriesWinCount_.find(uid);
  return it == robotSeriesWinCount_.end() ? 0 : it->second;
}

// Known uids stay in the maps with a count of 0. A remainCardCount_ of 0 then stands for "not
// known yet", which isRobotLtTenCardAndDonWin relies on.
void AiChatManager::resetCounters() {
  actionUid_.reset();
  isPlayerTsDonDiscard_ = false;
  pengNum_ = 0;
  for (auto& [uid, count] : robotFpOrBwCount_) count = 0;
  for (auto& [uid, count] : robotSeriesWinCount_) count = 0;
  remainCardCount_ = 0;
  playerKong_ = false;
}

// ---- triggers ----------------------------------------------------------------------------------

bool AiChatManager::isPlayerTsDonDiscard(std::int64_t uid) const { return actionUid_ != uid && isPlayerTsDonDiscard_; }

// The tiles of all other players are added up: wins of 2, 1 and 1 reach the limit of 4 although
// nobody has four alone.
bool AiChatManager::isOtherPlayerWinFCount(std::int64_t uid) const {
  auto seat = currentSeat();
  if (!seat) return false;
  std::size_t won = 0;
  for (const auto& player : seat->getPlayerCardsDataArr()) {
    if (player->getUid() != uid) won += wonTileCount(*player);
  }
  return won >= static_cast<std::size_t>(kOthersWonTiles);
}

// Pungs count whoever made them; the uid is taken only to match the other triggers.
bool AiChatManager::isSeriesPengFCount(std::int64_t) const { return pengNum_ >= kPungsInARow; }

bool AiChatManager::isRobotFpOrBwTCount(std::int64_t uid) const { return getRobotFpOrBwCount(uid) >= kDealtInTimes; }

bool AiChatManager::isRemainGtFortyCard(std::int64_t) const { return remainCardCount_ >= kFullWallTiles; }

bool AiChatManager::isRobotSeriesWinTCount(std::int64_t uid) const {
  return getRobotSeriesWinCount(uid) >= kWinsInARow;
}

// An unset actionUid_ differs from every uid, so only the robot known to have made the kong is
// ruled out.
bool AiChatManager::isPlayerKong(std::int64_t uid) const { return actionUid_ != uid && playerKong_; }

bool AiChatManager::isRobotLtTenCardAndDonWin(std::int64_t uid) const {
  auto seat = currentSeat();
  int remain = remainCardCount_;
  // A count of 0 may only mean that no draw has been seen since the reset, so the table is asked
  // before the wall is called nearly empty. Nine tiles left pass the check below, ten do not.
  if (remain == 0 && seat) remain = seat->getRemainCount();
  if (remain >= kNearlyEmptyWallTiles) return false;
  auto player = seat ? seat->getPlayerCardsDataWithUid(uid) : nullptr;
  return !player || wonTileCount(*player) == 0;
}

// Links the situation ids of the chat table to their checks. An id without a case here never
// fires, so a new situation in the table needs one.
bool AiChatManager::isTrigger(std::int64_t chatId, std::int64_t uid) const {
  switch (chatId) {
    case kSlowDiscard: return isPlayerTsDonDiscard(uid);
    case kOthersWonFour: return isOtherPlayerWinFCount(uid);
    case kFourPungsInARow: return isSeriesPengFCount(uid);
    case kDealtInFour: return isRobotFpOrBwTCount(uid);
    case kFullWall: return isRemainGtFortyCard(uid);
    case kWonThreeInARow: return isRobotSeriesWinTCount(uid);
    case kSomeoneKonged: return isPlayerKong(uid);
    case kNearlyEmptyWallNoWin: return isRobotLtTenCardAndDonWin(uid);
    default: return false;
  }
}

// ---- table copies ------------------------------------------------------------------------------

const std::vector<excel::Phrase>& AiChatManager::getPhraseDataArr() {
  // Fetched on first use and then kept, so later calls do not go back to chatTables().
  if (!phraseDataArr_) phraseDataArr_ = aiServices().chatTables().phrases();
  return *phraseDataArr_;
}

const std::vector<excel::Face>& AiChatManager::getFaceDataArr() {
  if (!faceDataArr_) faceDataArr_ = aiServices().chatTables().faces();
  return *faceDataArr_;
}

}  // namespace mj
