/*
 * Keeps the treasure boxes by level and changes them only from server messages: the info answer
 * replaces them all, refresh and draw answers update one box, and the progress push updates
 * counts. Requests set a pending mark and hand over a callback that clears it, checks the answer's
 * form, stores it and then sends an event, so listeners already read the new state. An answer of
 * the wrong form leaves the boxes as they were, yet its event still goes out with the server's
 * code. The questions about rooms, notices and awards read the stored boxes and send nothing.
 */
#include "app/models/treasure/TreasureManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/daily/DailyLinks.h"
#include "app/network/NetCode.h"
#include "app/network/PublishBase.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(TreasureManager)

namespace {

bool isNumberOrAbsent(const Value& v) { return v.isAbsent() || v.isNumber(); }

// Each card needs a numeric pos, because the sort and the award index depend on it. The status may
// be missing and then reads as 0, not drawn.
bool isCardList(const Value& cards) {
  if (!isListOfMaps(cards)) return false;
  for (const Value& card : cards.items()) {
    if (!card["pos"].isNumber() || !isNumberOrAbsent(card["status"])) return false;
  }
  return true;
}

// Only level and drawItems are required. The other fields may be absent, but one of the wrong type
// makes the whole box invalid, even a single room level that is not a number.
bool isBox(const Value& box) {
  if (!box.isMap() || !box["level"].isNumber()) return false;
  if (!isNumberOrAbsent(box["progress"]) || !isNumberOrAbsent(box["maxProgress"])) return false;
  if (!isCardList(box["drawItems"])) return false;
  const Value& roomLevels = box["roomLevels"];
  if (!roomLevels.isAbsent()) {
    if (!roomLevels.isList()) return false;
    for (const Value& level : roomLevels.items()) {
      if (!level.isNumber()) return false;
    }
  }
  return box["refreshItem"].isAbsent() || box["refreshItem"].isMap();
}

// The cards in `pos` order (a stable sort: cards of equal position keep the server's order).
Value sortedCards(const Value& cards) {
  Value out = cards.isList() ? cards : Value::list();
  auto& items = out.mutableItems();
  std::stable_sort(items.begin(), items.end(),
                   [](const Value& a, const Value& b) { return a["pos"].asInt(0) < b["pos"].asInt(0); });
  return out;
}

// Gives 0 when no uid is stored, and the requests then carry that 0.
std::int64_t ownUid() { return getValue(kUid).asInt(0); }

}  // namespace

void TreasureManager::init() {
  ManagerBase::init();
  clearPending();
}

void TreasureManager::initPublishListener() {
  // Cleared first so that a repeated call leaves one listener and a push is not handled twice.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishBase>(
      [this](PublishBase& push) { onPublishTreasureUpdateStatus(push.getResponseModel()); },
      std::string(kPushUpdateStatus), bus()));
}

// ---------------------------------------------------------------------------------------------
// The boxes.

const Value& TreasureManager::getTreasureInfoById(std::int64_t level) const {
  // The reference points into boxes_, so it must not be kept across an info answer, which clears
  // the map.
  auto it = boxes_.find(level);
  return it == boxes_.end() ? Value::absent() : it->second;
}

std::optional<std::int64_t> TreasureManager::getRoomBoxLevel() const {
  const DailyLinks& links = dailyLinks();
  if (!links.hasGameRoom()) return std::nullopt;
  const auto room = links.onlineRoom();
  if (!room) return std::nullopt;
  // Levels are tried in ascending order, so the lowest box wins when two list the same room level:
  // with boxes 1 and 3 both listing it, the result is 1. A level that is not stored is passed
  // over.
  for (std::int64_t level = kFirstBoxLevel; level <= kLastBoxLevel; ++level) {
    for (const Value& roomLevel : getTreasureInfoById(level)["roomLevels"].items()) {
      if (roomLevel.asInt(-1) == room->roomLevel) return level;
    }
  }
  return std::nullopt;
}

std::int64_t TreasureManager::getCurRoomId() const {
  const DailyLinks& links = dailyLinks();
  if (!links.hasGameRoom()) return 0;
  const auto room = links.onlineRoom();
  return room ? room->roomId : 0;
}

bool TreasureManager::isCanGetAward(std::int64_t level) const {
  const Value& box = getTreasureInfoById(level);
  if (!box.isMap()) return false;
  const std::int64_t maxProgress = box["maxProgress"].asInt(0);
  // Missing counts read as 0, so without the check for a positive maximum an unfilled 0 of 0 would
  // pass as full. With a maximum of 10, progress 10 gives true and 9 gives false.
  return maxProgress > 0 && box["progress"].asInt(0) == maxProgress;
}

bool TreasureManager::isLastAward(std::int64_t level) const {
  const Value& cards = getTreasureInfoById(level)["drawItems"];
  std::size_t drawn = 0;
  for (const Value& card : cards.items()) drawn += card["status"].asInt(0) == 1 ? 1 : 0;
  // With three cards of which two have status 1, 3 == 2 + 1 holds. Three undrawn cards give 3 ==
  // 1, and three drawn ones 3 == 4, both false.
  return cards.size() == drawn + 1;
}

std::pair<bool, std::string> TreasureManager::getNoticeInfo(std::int64_t level) const {
  if (getValue(kTreasureDrawCount, 0).asInt(0) != 0) return {false, {}};
  const Value& box = getTreasureInfoById(level);
  if (!box.isMap()) return {false, {}};
  const std::int64_t maxProgress = box["maxProgress"].asInt(0);
  const std::int64_t progress = box["progress"].asInt(0);
  // Past this check the difference is at least 1: progress 3 of 10 announces 7 more hands. A full
  // box, or one without a maximum, gets no notice.
  if (maxProgress <= 0 || progress >= maxProgress) return {false, {}};
  return {true, "再打" + std::to_string(maxProgress - progress) + "局就可以抽奖\n要加油哦~"};
}

bool TreasureManager::checkForChangeDay() {
  // The day flag is written only by an info answer that is OK and well formed, so after a failed
  // one the next check asks again.
  if (getTodayValue(kTodayGotTreasureInfo, false).truthy()) return false;
  requestTreasureInfo();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Requests.

SendAnswer TreasureManager::requestTreasureInfo() {
  if (infoPending_) return SendAnswer::refused(kReasonPending);
  // The callback holds only a weak pointer: the request does not keep the manager alive, and an
  // answer that comes after its end is dropped.
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", ownUid()}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseTreasureInfo(done);
      },
      std::string(kMsgGetInfo));
  // The mark stays set when the socket refuses: only a socket loss or an HTTP failure lifts it,
  // so an unreachable server is not asked again and again.
  infoPending_ = true;
  return sendDailyRequest(request, kClassName, "requestTreasureInfo");
}

void TreasureManager::responseTreasureInfo(RequestBase& request) {
  logAnswerArrived(kClassName, "responseTreasureInfo");
  // Cleared before the code is looked at, so an error answer also frees the next request.
  infoPending_ = false;
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value& list = answer["boxList"];
    bool wellFormed = list.isAbsent() || list.isList();
    // One bad box refuses the whole list, so the stored boxes are never a mix of old and new. An
    // absent list passes and empties the map.
    for (const Value& box : list.items()) wellFormed = wellFormed && isBox(box);
    if (!wellFormed) {
      print_manager("TreasureManager: a box list of the wrong form is refused");
    } else {
      // Set only for an accepted list, since checkForChangeDay takes this flag as proof that
      // today's boxes are here.
      setTodayValue(kTodayGotTreasureInfo, true);
      boxes_.clear();
      for (const Value& box : list.items()) {
        Value stored = box;
        stored.set("drawItems", sortedCards(box["drawItems"]));
        // Keyed by the box's own level, so if the server repeats a level the later entry replaces
        // the earlier.
        boxes_[box["level"].asInt()] = std::move(stored);
      }
    }
  }
  logAnswerBroadcast("responseTreasureInfo", "宝箱信息");
  bus().sendMsg(kEventResponseTreasureInfo, Value::map({{"code", request.getCode()}}));
}

SendAnswer TreasureManager::requestRefreshTreasureInfo(std::int64_t level) {
  // Refresh and draw both rewrite a box's cards, so only one of them may be under way, and neither
  // starts while the info answer is awaited. The info request does not check the action mark, so
  // it can still overlap an action sent earlier.
  if (infoPending_ || actionPending_) return SendAnswer::refused(kReasonPending);
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", ownUid()}, {"level", level}}),
      [weak = weak_from_this(), level](RequestBase& done) {
        if (auto self = weak.lock()) self->responseRefreshTreasureInfo(done, level);
      },
      std::string(kMsgRefresh));
  actionPending_ = true;
  return sendDailyRequest(request, kClassName, "requestRefreshTreasureInfo");
}

void TreasureManager::responseRefreshTreasureInfo(RequestBase& request, std::int64_t level) {
  logAnswerArrived(kClassName, "responseRefreshTreasureInfo");
  actionPending_ = false;
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // The box is looked up when the answer arrives, not when the request leaves, because an info
    // answer in between may have replaced the map.
    auto it = boxes_.find(level);
    const bool wellFormed =
        isCardList(answer["drawItems"]) && (answer["refreshItem"].isAbsent() || answer["refreshItem"].isMap());
    if (!wellFormed) {
      print_manager("TreasureManager: a refresh answer of the wrong form is refused");
    } else if (it == boxes_.end()) {
      print_manager("TreasureManager: a refresh of box %d, which is not known", level);
    } else {
      it->second.set("drawItems", sortedCards(answer["drawItems"]));
      it->second.set("refreshItem", answer["refreshItem"]);
    }
  }
  logAnswerBroadcast("responseRefreshTreasureInfo", "宝箱刷新");
  bus().sendMsg(kEventResponseRefreshTreasureInfo, Value::map({{"code", request.getCode()}, {"boxLevel", level}}));
}

SendAnswer TreasureManager::requestGetTreasureAward(std::int64_t level, std::int64_t awardIndex) {
  if (infoPending_ || actionPending_) return SendAnswer::refused(kReasonPending);
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", ownUid()}, {"level", level}, {"awardIndex", awardIndex}}),
      [weak = weak_from_this(), level, awardIndex](RequestBase& done) {
        if (auto self = weak.lock()) self->responseGetTreasureAward(done, level, awardIndex);
      },
      std::string(kMsgAward));
  actionPending_ = true;
  return sendDailyRequest(request, kClassName, "requestGetTreasureAward");
}

void TreasureManager::responseGetTreasureAward(RequestBase& request, std::int64_t level, std::int64_t awardIndex) {
  logAnswerArrived(kClassName, "responseGetTreasureAward");
  actionPending_ = false;
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // Checked before anything is stored, so a malformed answer changes neither the cards nor the
    // counts and does not raise the draw count either.
    const bool wellFormed = isCardList(answer["drawItems"]) && isNumberOrAbsent(answer["progress"]) &&
                            isNumberOrAbsent(answer["maxProgress"]);
    if (!wellFormed) {
      print_manager("TreasureManager: a draw answer of the wrong form is refused");
    } else {
      if (auto it = boxes_.find(level); it != boxes_.end()) {
        it->second.set("drawItems", sortedCards(answer["drawItems"]));
        it->second.set("progress", answer["progress"]);
        it->second.set("maxProgress", answer["maxProgress"]);
      } else {
        print_manager("TreasureManager: a draw from box %d, which is not known", level);
      }
      // The draw happened on the server whether or not the box is known here.
      setValue(kTreasureDrawCount, getValue(kTreasureDrawCount, 0).asInt(0) + 1);
    }
  }
  logAnswerBroadcast("responseGetTreasureAward", "宝箱抽奖");
  bus().sendMsg(
      kEventResponseGetTreasureAward,
      Value::map({{"code", request.getCode()}, {"boxLevel", level}, {"awardIndex", awardIndex}, {"data", answer}}));
}

// ---------------------------------------------------------------------------------------------
// The progress push.

void TreasureManager::onPublishTreasureUpdateStatus(const Value& push) {
  logPushArrived(kClassName, "onPublishTreasureUpdateStatus");
  if (!push.isMap() || !isListOfMaps(push["boxInfoList"])) {
    print_manager("TreasureManager: a progress push of the wrong form is refused");
    return;
  }
  for (const Value& info : push["boxInfoList"].items()) {
    // A missing level becomes -1 and finds no box. The number check also skips a level of another
    // type, whatever it converts to. The push never creates boxes, it only updates known ones.
    auto it = boxes_.find(info["level"].asInt(-1));
    if (it == boxes_.end() || !info["level"].isNumber()) continue;
    // Each count is taken on its own, so an entry with progress alone keeps the stored maximum.
    // Cards are not touched here.
    if (info["progress"].isNumber()) it->second.set("progress", info["progress"]);
    if (info["maxProgress"].isNumber()) it->second.set("maxProgress", info["maxProgress"]);
  }
  logPushBroadcast("onPublishTreasureUpdateStatus", "宝箱进度");
  bus().sendMsg(kEventOnTreasureChestInfo, Value::map({{"data", push}}));
}

}  // namespace mj
