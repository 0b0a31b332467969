/*
 * Takes in the login notice, by request or by push, and works out whether it still has to be
 * shown. Both ways run the same steps: mark the notice as received, replace notice_, let
 * didGetNoticeData set the show flag from it, then send the event. The event goes last so that its
 * listeners find the notice and the flag already up to date.
 */
#include "app/models/notice/NoticeManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/NoticeModelIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(NoticeManager)

namespace {
constexpr std::string_view kOwner = "NoticeManager";
}

std::shared_ptr<NoticeData> NoticeManager::noticeFrom(const Value& table) {
  // An absent notice is a normal answer and is not logged, unlike a malformed one.
  if (table.isAbsent()) return nullptr;
  if (!table.isMap() || !table["id"].isNumber()) {
    print_manager("NoticeManager: refused a notice without an id: %s", table.toJson());
    return nullptr;
  }
  return NoticeData::make(table);
}

RequestResult NoticeManager::requestNoticeInfo(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestNoticeInfo", kInfoMessage, Value::map({{"uid", uid}}),
                           &NoticeManager::responseNoticeInfo);
}

void NoticeManager::responseNoticeInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseNoticeInfo");
  // Set for a failed answer as well, so whoever waits on getDidGetNotice can go on without a
  // notice.
  didGetNotice_ = true;
  const Value& answer = request.getResponseModel();
  notice_ = request.getCode() == NetCode::OK ? noticeFrom(answer["notice"]) : nullptr;
  didGetNoticeData();
  liveops::broadcastAnswer(kOwner, "responseNoticeInfo", "公告", kResponseEvent,
                           Value::map({{"data", noticePayload()}, {"code", request.getCode()}}));
}

void NoticeManager::updateNoticeInfo(const Value& notice) {
  didGetNotice_ = true;
  notice_ = noticeFrom(notice);
  didGetNoticeData();
  sendMsg(kResponseEvent, Value::map({{"code", NetCode::OK}, {"data", noticePayload()}}));
}

void NoticeManager::didGetNoticeData() {
  bool show = false;
  if (notice_) {
    const std::int64_t model = notice_->getModel().isNumber() ? notice_->getModel().asInt() : NoticeModel::kEveryLaunch;
    const Value lastId = getValue(kNoticeLastId);
    const bool sameId = lastId.isNumber() && lastId.asInt() == notice_->getId();
    if (model == NoticeModel::kEveryDay) {
      // With 7 as the last id shown, notice 7 shows again once today's flag is unset, and notice 8
      // shows even if 7 was shown today.
      show = !sameId || !getTodayValue(kTodayDidShowNotice).truthy();
    } else if (model == NoticeModel::kEveryId) {
      show = !sameId;
    } else {
      show = true;
    }
  }
  // Without a notice show stays false, so the flag reads as already shown.
  didShowNotice_ = !show;
}

void NoticeManager::didShowNotice() {
  didShowNotice_ = true;
  if (!notice_) return;
  // These two values are what didGetNoticeData compares the next notice with. They are written for
  // every display model.
  setValue(kNoticeLastId, notice_->getId());
  setTodayValue(kTodayDidShowNotice, true);
}

void NoticeManager::didChangeDay() {
  notice_.reset();
  didGetNotice_ = false;
  didShowNotice_ = false;
  requestNoticeInfo(liveops::uid());
}

Value NoticeManager::noticePayload() const { return notice_ ? notice_->getProperties() : Value(); }

}  // namespace mj
