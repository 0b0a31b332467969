/*
 * Keeps one shared record per achievement, built from the table on first need, and writes the
 * server's progress and claimed flags onto it. A full list from the server, whether handed in at
 * login or answered to a request, first resets the records, then is applied, then recounted into
 * the unread state. A claim answer and a push change a single record instead. Bus events go out
 * after the state is written, so a listener that reads back finds the new values.
 */
#include "app/models/achievement/AchievementManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/daily/DailyLinks.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"

namespace mj {

MJ_DEFINE_MANAGER(AchievementManager)

void AchievementManager::init() {
  ManagerBase::init();
  // Only the list is dropped; the records in config_ stay with their progress, and the next call
  // for the list gathers the same objects again.
  all_.reset();
  unread_ = false;
  unreadNum_ = 0;
  // Through the registry, so the login road and the titles never hold on to a released manager.
  AccountLinks links;
  links.updateAchievementInfo = [](const Value& list) { gMgr().getAchievementManager().updateAchievementInfo(list); };
  links.achievementExists = [](std::int64_t id) {
    return gMgr().getAchievementManager().getAchievementDataWithId(id) != nullptr;
  };
  links.achievementIsReward = [](std::int64_t id) {
    auto record = gMgr().getAchievementManager().getAchievementDataWithId(id);
    return record && record->isReward();
  };
  // Unlike the link above, this one is false once the award is claimed: at progress 5 of 5 with
  // done set, that one says true and this one false.
  links.achievementHasRewardRedPoint = [](std::int64_t id) {
    auto record = gMgr().getAchievementManager().getAchievementDataWithId(id);
    return record && record->isHasRewardRedPoint();
  };
  setAccountLinks(std::move(links));
}

void AchievementManager::initPublishListener() {
  // The old push objects go first, so that a second call does not leave two handlers for one push.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishAchievement>(
      [this](PublishBase& push) { onPublishAchievement(push.getResponseModel()); }, bus()));
}

// ---------------------------------------------------------------------------------------------
// The records.

void AchievementManager::buildConfig() {
  if (configBuilt_) return;
  // Set before loading, so the table is read at most once, even if it yields no rows.
  configBuilt_ = true;
  const excel::AchievementTable table =
      rows_.isAbsent() ? excel::AchievementTable::load() : excel::AchievementTable(rows_);
  if (!rows_.isAbsent()) excel::logProblems(table.problems());
  // A repeated id keeps the later row. The map sorts by id, which gives the full list its order.
  for (const excel::AchievementRow& row : table.rows()) config_[row.id] = AchievementData::fromRow(row);
}

std::shared_ptr<AchievementData> AchievementManager::getAchievementDataWithId(std::optional<std::int64_t> id) {
  if (!id) return nullptr;
  buildConfig();
  auto it = config_.find(*id);
  return it == config_.end() ? nullptr : it->second;
}

const AchievementManager::AchievementList& AchievementManager::getAllAchievementData() {
  // The optional tells a list not yet built from one that is built and empty.
  if (!all_) {
    buildConfig();
    all_.emplace();
    // The records start cleared; clearing them again here would only lose what a push wrote
    // before anyone asked for the list.
    for (const auto& [id, record] : config_) all_->push_back(record);
  }
  return *all_;
}

AchievementManager::AchievementList AchievementManager::getAchievementDataArrWithTypeList(
    const std::vector<std::int64_t>& types) {
  AchievementList out;
  if (types.empty()) return out;
  for (const auto& record : getAllAchievementData()) {
    if (std::find(types.begin(), types.end(), record->getType()) != types.end()) out.push_back(record);
  }
  return out;
}

bool AchievementManager::getIsHasUnread() const { return dailyLinks().isLogin() && unread_; }

// The records are shared, so lists and pointers handed out earlier show the cleared values too.
void AchievementManager::resetAll() {
  for (const auto& record : getAllAchievementData()) {
    record->setDone(false);
    record->setProgress(0);
  }
}

void AchievementManager::clearLocalData() {
  newAchievements_.clear();
  resetAll();
  unreadNum_ = 0;
  // Comes last because it posts the event: the records, the new list and the number are already
  // cleared by then.
  setUnread(false);
}

// Writes only the records the list names and leaves the others as they are, so callers that hold a
// full list reset first. Entries with an unknown id or one that is not a number are skipped, and a
// missing progress counts as 0.
void AchievementManager::apply(const Value& list) {
  for (const Value& entry : list.items()) {
    auto record = getAchievementDataWithId(entry["id"].isNumber() ? std::optional<std::int64_t>(entry["id"].asInt())
                                                                  : std::nullopt);
    if (!record) continue;
    record->setDone(entry["done"].truthy());
    record->setProgress(entry["progress"].asInt(0));
  }
}

void AchievementManager::setUnread(bool flag) {
  unread_ = flag;
  bus().sendMsg(kEventDidUpdateAchievementIsHasUnread, Value());
}

// Stops at the first unclaimed, reached achievement that has award items, so the number is a mark
// and not a count: three open awards still give 1. One without award items never raises it here.
void AchievementManager::recount() {
  for (const auto& record : getAllAchievementData()) {
    if (!record->getDone() && record->hasAwardItems() && record->isReward()) {
      unreadNum_ = 1;
      setUnread(true);
      return;
    }
  }
  unreadNum_ = 0;
  setUnread(false);
}

// Made from the entries of the given list through fresh records, so the table's own records are
// neither read nor changed.
Value AchievementManager::listTable(const Value& list) {
  Value out = Value::list();
  for (const auto& record : newList<AchievementData>(list)) out.push(record->toTable());
  return out;
}

void AchievementManager::updateAchievementInfo(const Value& achievements) {
  // Checked before the reset, so a malformed list leaves the earlier progress in place and posts
  // no event.
  if (!isListOfMaps(achievements)) {
    print_manager("AchievementManager: an achievement list of the wrong form is refused");
    return;
  }
  // An achievement the list leaves out falls back to 0 and unclaimed: if 7 stood at progress 3 and
  // the list names only 8, 7 ends at 0.
  resetAll();
  apply(achievements);
  recount();
  // No request stands behind this list, so the code is set to OK here.
  bus().sendMsg(kEventResponseAchievementInfo, Value::map({{"code", NetCode::OK}, {"data", listTable(achievements)}}));
}

// ---------------------------------------------------------------------------------------------
// Requests.

SendAnswer AchievementManager::requestAchievementInfo(std::optional<std::int64_t> uid) {
  if (!uid) return SendAnswer::refused(kReasonBadArgument);
  // The callback holds a weak pointer: a waiting request does not keep the manager alive, and an
  // answer that arrives after its release is dropped.
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", *uid}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseAchievementInfo(done);
      },
      std::string(REQUEST_ACHIEVEMENT_INFO));
  return sendDailyRequest(request, kClassName, "requestAchievementInfo");
}

void AchievementManager::responseAchievementInfo(RequestBase& request) {
  logAnswerArrived(kClassName, "responseAchievementInfo");
  const Value& list = request.getResponseModel()["achievements"];
  // A failed answer leaves the records and the unread state as they were.
  if (request.getCode() == NetCode::OK) {
    if (!isListOfMaps(list)) {
      print_manager("AchievementManager: an achievement list of the wrong form is refused");
    } else {
      resetAll();
      apply(list);
      recount();
    }
  }
  logAnswerBroadcast("responseAchievementInfo", "成就信息");
  // Sent for a failed answer too, with its code, so a waiting listener hears of the failure.
  bus().sendMsg(kEventResponseAchievementInfo, Value::map({{"data", listTable(list)}, {"code", request.getCode()}}));
}

SendAnswer AchievementManager::requestAchievementAward(std::optional<std::int64_t> uid,
                                                       std::optional<std::int64_t> id) {
  if (!uid || !id) return SendAnswer::refused(kReasonBadArgument);
  // Copied into the callback, which is where the answer's handler learns which record to mark.
  const std::int64_t achievementId = *id;
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", *uid}, {"id", achievementId}}),
      [weak = weak_from_this(), achievementId](RequestBase& done) {
        if (auto self = weak.lock()) self->responseAchievementAward(done, achievementId);
      },
      std::string(REQUEST_ACHIEVEMENT_AWARD));
  request->extra().set("id", achievementId);
  return sendDailyRequest(request, kClassName, "requestAchievementAward");
}

void AchievementManager::responseAchievementAward(RequestBase& request, std::int64_t id) {
  logAnswerArrived(kClassName, "responseAchievementAward");
  if (request.getCode() == NetCode::OK) {
    if (auto record = getAchievementDataWithId(id)) record->setDone(true);
    // Run after the record is marked, so claiming the last open award turns the unread flag off.
    recount();
  }
  logAnswerBroadcast("responseAchievementAward", "成就奖励");
  bus().sendMsg(kEventResponseAchievementAward,
                Value::map({{"data", awardOf(request.getResponseModel())}, {"code", request.getCode()}}));
}

// ---------------------------------------------------------------------------------------------
// The push of a reached achievement.

void AchievementManager::onPublishAchievement(const Value& push) {
  logPushArrived(kClassName, "onPublishAchievement");
  Value data;
  auto record =
      getAchievementDataWithId(push["id"].isNumber() ? std::optional<std::int64_t>(push["id"].asInt()) : std::nullopt);
  if (record) {
    // Only the id is read from the push, so the progress is lifted to the target: 7 of 10 becomes
    // 10 of 10, which makes isReward true. The claimed flag is left alone.
    record->setProgress(record->getMaxProgress());
    const std::int64_t id = record->getAchievementId();
    // Finds the first known id not below the new one, which keeps the list sorted and free of
    // duplicates. With 3 and 8 known, 5 goes in before 8, while a second 8 stops at the first and
    // is not inserted.
    auto at = std::find_if(newAchievements_.begin(), newAchievements_.end(),
                           [id](const auto& known) { return known->getAchievementId() >= id; });
    if (at == newAchievements_.end() || (*at)->getAchievementId() != id) newAchievements_.insert(at, record);
    data = record->toTable();
  }
  // Set directly and not by a recount, so the flag also rises for an unknown id or an achievement
  // without award items.
  setUnread(true);
  logPushBroadcast("onPublishAchievement", "成就完成");
  bus().sendMsg(kEventOnPublishAchievement, Value::map({{"data", data}}));
}

}  // namespace mj
