#pragma once
// NoticeManager: the login notice of the operators and whether it still has to be shown.
//
// Reaching it: gMgr().getNoticeManager(). The pushed player system information hands its
// notice to updateNoticeInfo (or, without one, calls setDidGetNotice(true)); the home
// controller's start-up chain waits while getDidGetNotice() is false, shows the notice dialog
// while getDidShowNotice() is false and calls didShowNotice() first.
//
// Display models (NoticeModelIdConfig.h): 1 after every launch (also without a model), 2 when the
// id differs from the last notice shown or none was shown today, 3 only for a new id.
//
// What persists: kNoticeLastId in the player store (the id of the last notice shown) and the day
// value kTodayDidShowNotice. Events: "responseNoticeInfo" {data = the notice's fields or none,
// code}.

#include <memory>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/notice/NoticeData.h"

namespace mj {

class NoticeManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kNoticeManager;
  static constexpr std::string_view kInfoMessage = "user_get_new_notice_info";
  static constexpr std::string_view kResponseEvent = "responseNoticeInfo";

  const std::shared_ptr<NoticeData>& getNoticeData() const { return notice_; }
  bool getDidGetNotice() const { return didGetNotice_; }
  void setDidGetNotice(bool flag) { didGetNotice_ = flag; }
  // True when nothing needs showing.
  bool getDidShowNotice() const { return didShowNotice_; }
  void setDidShowNotice(bool flag) { didShowNotice_ = flag; }

  RequestResult requestNoticeInfo(const Value& uid);
  void responseNoticeInfo(RequestBase& request);
  // A notice handed in by the pushed system information.
  void updateNoticeInfo(const Value& notice);
  void didShowNotice();

 protected:
  void didChangeDay() override;

 private:
  // Refuses (logged) a notice that is not a record with a numeric id.
  static std::shared_ptr<NoticeData> noticeFrom(const Value& table);
  void didGetNoticeData();
  Value noticePayload() const;

  std::shared_ptr<NoticeData> notice_;
  bool didGetNotice_ = false;
  bool didShowNotice_ = false;
  liveops::SelfToken<NoticeManager> self_ = std::make_shared<NoticeManager*>(this);
};

}  // namespace mj
