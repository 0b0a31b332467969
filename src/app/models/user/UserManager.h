#pragma once
// UserManager: the logged-in player's profile and the profile operations.
//
// The profile (`getUserData`, a UserData) comes from the answer to the player's own information
// ("user_self_info", asked right after the socket login), from an own "user_info" answer and
// from the "on_user_info" push; nothing before the first. Gold and diamonds are kept beside it;
// beans (the offline currency) live with the robot balances of offline games.
//
// Requests and the events posted with their answers (code 200 is success):
//   requestSelfInfo          "didResponseSelfInfo" {data, code} (code 0: never answered)
//   requestUserInfo (uid)    "didResponseUserInfo" {data, code, isSelfInfo}
//   requestSetUserInfo       "responseSetUserInfo" {data = the fields, code}
//   requestSetPassword       "responseSetPassword" {data = {uid}, code}
//   requestUploadImage       "responseUploadImage" {code}
//   requestGetSmsVerificationCode     "responseGetSmsVerificationCode" {code}
//   requestSubmitSmsVerificationCode  "responseSubmitSmsVerificationCode" {data = the request, code}
// Pushes: "on_user_system_info" (newer room and item rows asked for, the commerce switches set,
// the rest handed on to the live-operation managers, then EVENT_ON_USER_SYSTEM_INFO {data}),
// "on_user_icon_change" (EVENT_ON_USER_ICON_CHANGE {data}), "on_user_info" (EVENT_ON_USER_INFO
// {data}). A profile with a higher level than the remembered
// one posts EVENT_DID_LEVEL_UP {oldLevel, newLevel}; a change of gold posts "user_gold_change".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ManagerPaths.h"
#include "app/models/ManagerBase.h"
#include "app/models/UserData.h"
#include "app/network/ResentRequest.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class UserManager : public ManagerBase, public std::enable_shared_from_this<UserManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kUserManager;
  static constexpr std::string_view kAreaConfigsPath = "json/AreaConfigs.json";
  static constexpr std::string_view kUploadArgumentError = "参数错误";
  // The own information unanswered after 1.5 seconds is asked again, then after 3 and 6 more;
  // after the fourth ask goes unanswered "didResponseSelfInfo" comes with code 0.
  static constexpr ResentRequest::Plan kSelfInfoPlan{1.5, 4, true};

  struct SendAnswer {
    bool sent = false;
    std::string reason;  // why nothing was sent
  };

  UserManager() = default;

  // Hands the account side's answers to every player record and reads the area table.
  void init() override;
  void initPublishListener() override;
  // A new day: the older K engine runs its daily init.
  void didChangeDay() override;

  // ---- the profile
  std::shared_ptr<UserData> getUserData() const { return userData_; }
  // Forgets the previous account's profile (a change of account).
  void clearLocalData();

  // ---- requests
  // `args` may give gameId and minGold; the online game's own are sent otherwise.
  bool requestSelfInfo(const Value& args = Value());
  bool requestUserInfo(std::int64_t uid);
  bool requestSetUserInfo(std::int64_t uid, const Value& fields);
  bool requestSetPassword(std::int64_t uid, const std::string& newPassword, const std::string& oldPassword);
  SendAnswer requestUploadImage(std::int64_t uid, const std::string& bigPath, const std::string& smallPath);
  bool requestGetSmsVerificationCode(std::int64_t uid, const std::string& phone, int type);
  bool requestSubmitSmsVerificationCode(std::int64_t uid, const std::string& phone, const std::string& code, int type);

  // ---- pushes
  void onPublishUserSystemInfo(const Value& push);
  void onPublishUserIconChange(const Value& push);
  void onPublishUserInfo(const Value& push);

  // ---- balances
  // The profile's gold plus the unsettled gold of a running weak-network hand; nothing before
  // the profile.
  std::optional<std::int64_t> getGold() const;
  void setGold(std::int64_t gold);
  std::int64_t getMaxGold() const;
  std::optional<std::int64_t> getDiamond() const { return diamond_; }
  void setDiamond(std::optional<std::int64_t> count);
  // Beans: the offline balance, kept with the robot balances under the offline uid.
  std::int64_t getBean(std::int64_t uid = UserData::kSelfRobotId) const;
  void setBean(std::int64_t bean, std::int64_t uid = UserData::kSelfRobotId);
  // Adds to a stored offline balance, never below 0; nothing for 0 or nothing.
  void addBean(std::optional<std::int64_t> delta, std::int64_t uid = UserData::kSelfRobotId);
  void setBeanWithDict(const Value& dict);
  Value getSingleGamePlayerTable(std::int64_t uid) const;

  // ---- levels and other values of the profile
  std::optional<std::int64_t> getOldLevel() const { return oldLevel_; }
  std::optional<std::int64_t> getNewLevel() const { return newLevel_; }
  void didShowLevelUp() { oldLevel_ = newLevel_; }
  std::int64_t getUserLevel() const;
  std::int64_t getUserVipLevel() const;
  // The player group the server last pushed; absent until then.
  const Value& getUserGroupId() const { return userGroupId_; }
  // "x.y.z", or nothing.
  std::optional<std::string> getRegisterVersion() const;
  const std::string& getBindingPhoneNumber() const { return bindingPhone_; }
  // "138*****678" for a valid mobile number, nothing otherwise.
  std::optional<std::string> getPhoneNumberMask() const;
  const std::optional<std::string>& getReviewIconUrl() const { return reviewIconUrl_; }
  bool getIsCertification() const;
  // Records that the current uid passed the real-name check; the number itself is not kept.
  void certificationBindUid(const std::string& idNumber);
  bool getIsCertificationHomeShowed() const { return certificationHomeShowed_; }
  void setIsCertificationHomeShowed(bool shown) { certificationHomeShowed_ = shown; }
  // Province key -> {name, child: city key -> {name, child: district key -> name}}; empty when
  // the file is missing or not such a table. Read on the first ask: only the area picker asks,
  // and the table is the largest a start would otherwise parse.
  const Value& getAreaConfigs() const;

 private:
  void responseSelfInfo(RequestBase& request);
  void responseUserInfo(RequestBase& request, std::int64_t uid);
  // Installs a profile of the own player; false (logged) for one that is not a map.
  bool installProfile(const Value& user);
  void afterSelfInfo(const Value& answer);
  void restoreAfterSelfInfo(const Value& answer);
  std::int64_t ownUid() const;
  bool send(std::shared_ptr<RequestBase> request);

  std::shared_ptr<UserData> userData_;
  std::optional<std::int64_t> gold_;
  std::optional<std::int64_t> diamond_;
  std::optional<std::int64_t> oldLevel_;
  std::optional<std::int64_t> newLevel_;
  Value userGroupId_;
  std::optional<std::string> registerVersion_;
  std::string bindingPhone_;
  std::optional<std::string> reviewIconUrl_;
  bool certificationHomeShowed_ = false;
  mutable std::optional<Value> areaConfigs_{};
  std::shared_ptr<ResentRequest> selfInfoSend_;
};

}  // namespace mj
