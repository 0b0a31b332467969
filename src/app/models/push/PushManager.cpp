/*
 * Turns the rows of the push table into dated reminders and hands the ones still ahead to the
 * phone. updateLocalPush() compares the day's two done values with the last ones and, on a change,
 * clears the phone, prunes the plan from getPushDataArr() and adds one notification per date text.
 * checkPushEvent() works apart from the plan, on the lists kept by the phone.
 */
#include "app/models/push/PushManager.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/NoticeTables.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

MJ_DEFINE_MANAGER(PushManager)

namespace {

// Reads the number as hours times 100 plus minutes: 930 gives 09:30 and 1905 gives 19:05.
std::string clockText(std::int64_t hoursMinutes) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(hoursMinutes / 100),
                static_cast<int>(hoursMinutes % 100));
  return buf;
}

// The phone's list of notifications; an empty list when the text is not a JSON list.
Value notificationList(const std::string& text) {
  auto v = Value::parseJson(text);
  return v && v->isList() ? *v : Value::list();
}

}  // namespace

std::string PushManager::getDateString(std::int64_t days, std::string_view time) {
  const std::int64_t when = RZTime::GetCurrentTime() + days * RZTime::kSecondsPerDay;
  return RZTime::GetTimeString("%Y-%m-%d ", when) + std::string(time);
}

std::vector<std::shared_ptr<PushData>>& PushManager::getPushDataArr() {
  if (plan_) return *plan_;
  plan_.emplace();
  const std::int64_t r = liveOpsServices().daysOfRegisterAfter();
  const excel::PushTable table = excel::PushTable::load();
  std::int64_t nextId = 1;
  auto add = [&](const excel::PushRow& row, std::int64_t dayOffset, std::int64_t hm) {
    plan_->push_back(PushData::make(Value::map({{"id", nextId++},
                                                {"style", row.style},
                                                {"priority", row.priority},
                                                {"title", row.title},
                                                {"content", row.content},
                                                {"date", getDateString(dayOffset, clockText(hm))}})));
  };
  for (const excel::PushRow& row : table.rows()) {
    if (row.firstDay != row.lastDay) {
      // Starting at r skips the days already past: with firstDay 2, lastDay 5 and r 4 the loop
      // runs over 4 and 5, which are 0 and 1 days from today. With r beyond lastDay the row adds
      // nothing.
      for (std::int64_t n = std::max(row.firstDay, r); n <= row.lastDay; ++n) {
        for (std::int64_t hm : row.minutesOfDay) add(row, n - r, hm);
      }
    } else {
      // A single day already past gives a date in the past, which the re-plan drops.
      for (std::int64_t hm : row.minutesOfDay) add(row, row.firstDay - r, hm);
    }
  }
  return *plan_;
}

void PushManager::updateLocalPush() {
  AppMiddleMgr& bridge = gAppMiddleMgr();
  if (!liveops::paramOn(kConfigLocalPushOpen)) {
    bridge.device_clearAllNotification();
    return;
  }
  bool red = getTodayValue(kRedPacketDoneKey, false).truthy();
  bool credit = getTodayValue(kPhoneCreditDoneKey, false).truthy();
  // A closed feature counts as done. Done values only drop reminders dated today; those of later
  // days stay planned.
  if (!gMgr().getHongBaoManager().isOpen()) red = true;
  if (!liveops::paramOn(kConfigYhfOpen)) credit = true;
  if (liveops::isStoreReview()) red = credit = true;
  const std::pair<bool, bool> done{red, credit};
  // Ends the call before the phone is cleared, so what was scheduled there stays.
  if (lastDone_ && *lastDone_ == done) return;
  lastDone_ = done;
  bridge.device_clearAllNotification();

  auto& plan = getPushDataArr();
  const std::int64_t now = RZTime::GetCurrentTime();
  std::vector<std::shared_ptr<PushData>> kept;  // in the order of the backward walk
  // Walking from the end keeps the indexes still to be visited right when an entry is erased.
  for (std::size_t i = plan.size(); i-- > 0;) {
    const std::shared_ptr<PushData> entry = plan[i];
    const std::int64_t ts = entry->getDateTimestamp();
    const bool today = RZTime::isSameDay(ts, now);
    if (ts <= now || (today && ((entry->getStyle() == PushData::kStyleRedPacket && red) ||
                                (entry->getStyle() == PushData::kStylePhoneCredit && credit)))) {
      plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    entry->setDelay(ts - now);
    // Entries with the same date text compete for one slot and the lower priority number wins; on
    // a tie the one later in the plan stays, as it was met first. The loser remains in the plan
    // and can take the slot at a later re-plan, once the winner has been dropped.
    auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k->getDate() == entry->getDate(); });
    if (same == kept.end()) {
      kept.push_back(entry);
    } else if (entry->getPriority() < (*same)->getPriority()) {
      *same = entry;
    }
  }
  // Undoes the backward walk, so the phone gets the reminders in plan order.
  std::reverse(kept.begin(), kept.end());
  for (const auto& entry : kept) {
    print_manager("add notification: title: [%s] content: [%s] date: [%s] delay: [%d]", entry->getTitle(),
                  entry->getContent(), entry->getDate(), entry->getDelay());
    bridge.device_notification(entry->getTitle(), entry->getContent(), static_cast<double>(entry->getDelay()));
  }
}

void PushManager::checkPushEvent() {
  AppMiddleMgr& bridge = gAppMiddleMgr();
  STManager& st = gRZSTMgr();
  const Value sent = notificationList(bridge.device_getNotificationSent());
  for (const Value& n : sent.items()) st.stLENotificationSent(n["title"], n["content"], n["date"]);
  // Cleared after the reports, so that the next call does not count the same notifications again.
  if (!sent.empty()) bridge.device_clearNotificationSent();
  const Value clicked = notificationList(bridge.device_getNotificationClicked());
  for (const Value& n : clicked.items()) st.stLENotificationClicked(n["title"], n["content"], n["date"]);
  if (!clicked.empty()) bridge.device_clearNotificationClicked();
}

void PushManager::clearLocalData() {
  // The next getPushDataArr() builds a new plan from the days since registration known then.
  plan_.reset();
  setTodayValue(kRedPacketDoneKey, false);
  setTodayValue(kPhoneCreditDoneKey, false);
}

}  // namespace mj
