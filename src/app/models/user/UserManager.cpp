/*
 * Keeps the logged-in player's profile, balances and levels, and turns server answers and pushes
 * into stored state and bus events. Requests go out over the game socket, the head picture over
 * HTTP, and their callbacks hold a weak reference, so an answer that arrives after the manager is
 * gone does nothing. Profiles from the own-information answer, an own user-info answer and a push
 * all pass through installProfile, which brings the shared UserData record, gold, diamonds, levels
 * and VIP data up to date together. Response events are posted after that state has changed, so
 * listeners read the new values.
 */
#include "app/models/user/UserManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/title/TitleManager.h"
#include "app/models/vip/VipManager.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/Requests.h"
#include "app/network/SocketClient.h"
#include "app/utils/AccountCopy.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "engine/files/FileUtils.h"

namespace mj {

MJ_DEFINE_MANAGER(UserManager)

namespace {

// Head pictures uploaded from this device, by uid: {"<uid>": path}.
constexpr std::string_view kLocalIconPathDict = "kLocalIconPathDict";

// Nothing comes back when the file cannot be opened; an empty file gives an empty string instead,
// so callers can tell the two apart. Binary mode keeps picture bytes from being altered by newline
// translation.
std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The size is tested before the first character is read, so an empty string is simply refused. A
// number with a country prefix or spaces fails too: "+8613812345678" has 14 characters.
bool isMobileNumber(const std::string& phone) {
  return phone.size() == 11 && phone[0] == '1' &&
         std::all_of(phone.begin(), phone.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The answers of the account side that every player record reads: the platform account of the
// own record, VIP badges and nickname colours, title names and the head picture uploaded here.
void installRecordServices() {
  // Starts from the services already set and replaces single entries, so entries not named here
  // keep their present value when the whole set is handed back.
  UserData::Services s = UserData::services();
  s.platformNickname = [] { return gMgr().getAuthorizeManager().getNickname(); };
  s.platformHeadUrl = [] { return gMgr().getAuthorizeManager().getHeadUrl(); };
  // A level without a VIP record gives nothing rather than an empty look, which leaves the
  // fallback to the player record.
  s.vipLookByLevel = [](std::int64_t level) -> std::optional<UserData::VipLook> {
    auto record = gMgr().getVipManager().getVipDataByLevel(level);
    if (!record) return std::nullopt;
    return UserData::VipLook{record->getIcon(), record->getNicknameColor()};
  };
  s.maxVipLevel = [] { return gMgr().getVipManager().getCurrentVerMaxVipLevel(); };
  s.titleNameById = [](std::int64_t id) { return gMgr().getTitleManager().getTitleNameById(id); };
  s.storedLocalIconPath = [](std::int64_t uid) { return getValue(kLocalIconPathDict)[std::to_string(uid)].asString(); };
  s.storeLocalIconPath = [](std::int64_t uid, const std::string& path) {
    // The dictionary is read, changed and stored as a whole, so the paths of other uids on this
    // device survive. A stored value that is not a map is replaced by an empty one first.
    Value dict = getValue(kLocalIconPathDict);
    if (!dict.isMap()) dict = Value::map();
    dict.set(std::to_string(uid), path);
    setValue(kLocalIconPathDict, std::move(dict));
  };
  UserData::setServices(std::move(s));
}

}  // namespace

// The record services look up the other managers through gMgr() when they are called, not here, so
// installing them does not itself touch those managers.
void UserManager::init() {
  ManagerBase::init();
  installRecordServices();
}

const Value& UserManager::getAreaConfigs() const {
  if (areaConfigs_) return *areaConfigs_;
  // The empty table is set before the file is read, so a missing or malformed file is remembered
  // as empty and not read again on each ask. Later calls return the same stored object.
  areaConfigs_ = Value::map();
  const auto text = eng::FileUtils::instance().getDataFromFile(std::string(kAreaConfigsPath));
  if (text && !text->empty()) {
    if (auto parsed = Value::parseJson(*text); parsed && parsed->isMap()) {
      areaConfigs_ = std::move(*parsed);
    } else {
      print_manager("user: the area table is not a table");
    }
  }
  return *areaConfigs_;
}

// These handlers capture a plain this, unlike the request callbacks, so they need the manager to
// be alive whenever a push is delivered.
void UserManager::initPublishListener() {
  publisherArr_.push_back(std::make_shared<PublishUserSystemInfo>(
      [this](PublishBase& push) { onPublishUserSystemInfo(push.getResponseModel()); }));
  publisherArr_.push_back(std::make_shared<PublishUserIconChange>(
      [this](PublishBase& push) { onPublishUserIconChange(push.getResponseModel()); }));
  publisherArr_.push_back(
      std::make_shared<PublishUserInfo>([this](PublishBase& push) { onPublishUserInfo(push.getResponseModel()); }));
}

void UserManager::didChangeDay() { callLink(accountLinks().olderKDailyInit); }

// Drops this manager's reference to the record; a screen still holding the old pointer keeps the
// old player's data, and the next profile creates a new record. The old level must go as well:
// with 5 left over, another account's level 30 would be announced as a level-up from 5 to 30.
void UserManager::clearLocalData() {
  userData_.reset();
  gold_.reset();
  diamond_.reset();
  oldLevel_.reset();
  newLevel_.reset();
  userGroupId_ = Value();
  bindingPhone_.clear();
  reviewIconUrl_.reset();
}

// Read from the store at each call, so a change of account takes effect at once. 0 means no player
// is known, and callers that compare uids have to rule it out.
std::int64_t UserManager::ownUid() const { return getValue(kUid).asInt(0); }

bool UserManager::send(std::shared_ptr<RequestBase> request) { return accountLinks().socket().sendGameServer(request); }

// ---------------------------------------------------------------------------------------------
// The player's own information.

bool UserManager::requestSelfInfo(const Value& args) {
  const AccountLinks& links = accountLinks();
  const std::int64_t gameId =
      args["gameId"].isNumber() ? args["gameId"].asInt() : askLink(links.weakGameId, std::int64_t{0});
  const std::int64_t minGold =
      args["minGold"].isNumber() ? args["minGold"].asInt() : askLink(links.minGold, std::int64_t{0});
  // Built once and captured by value, so each repeat of the ask carries the uid, game and minimum
  // gold of the first one, even if those change while it waits.
  const Value data =
      Value::map({{"uid", ownUid()}, {"gameId", gameId}, {"minGold", minGold}, {"roomAb", aiModeSwitches().kAiMode2}});
  // A newer ask supersedes one still waiting: its late answer is dropped.
  if (selfInfoSend_) selfInfoSend_->cancel();
  selfInfoSend_ = ResentRequest::start(
      accountLinks().scheduler(), kSelfInfoPlan,
      [data](RequestBase::Callback done) { return std::make_shared<RequestSelfInfo>(data, std::move(done)); },
      [weak = weak_from_this()](const std::shared_ptr<RequestBase>& request) {
        auto self = weak.lock();
        return self && self->send(request);
      },
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseSelfInfo(done);
      },
      [weak = weak_from_this()] {
        // Never answered: the waiting screens hear of it as of a failed answer.
        auto self = weak.lock();
        if (!self) return;
        print_manager("user: the player's own information was never answered");
        self->bus().sendMsg(kEventDidResponseSelfInfo, Value::map({{"data", Value::map()}, {"code", 0}}));
      });
  // True says only that the sending was started; the outcome comes later with the event.
  return selfInfoSend_ != nullptr;
}

void UserManager::responseSelfInfo(RequestBase& request) {
  const int code = request.getCode();
  const Value& answer = request.getResponseModel();
  // The profile is installed only for a successful code, and the follow-up work runs only if that
  // worked. The other fields of an answer without a profile map are ignored.
  if (code == NetCode::OK && installProfile(answer["user"])) {
    // A missing number leaves the known one in place, while an empty string clears it. The review
    // icon below differs: missing and empty both drop it.
    if (answer["bindingPhone"].isString()) bindingPhone_ = answer["bindingPhone"].str();
    if (answer["reviewIcon"].isString() && !answer["reviewIcon"].str().empty()) {
      reviewIconUrl_ = userHeadImageUrl(accountLinks().endpoints(), answer["reviewIcon"].str());
    } else {
      reviewIconUrl_.reset();
    }
    if (answer["registerVersion"].isString() && !answer["registerVersion"].str().empty()) {
      registerVersion_ = answer["registerVersion"].str();
    }
    afterSelfInfo(answer);
  } else if (code == NetCode::OK) {
    print_manager("user: a self-information answer without a profile");
  }
  // Posted for failed answers as well, so a waiting screen is released either way and has to look
  // at the code.
  bus().sendMsg(kEventDidResponseSelfInfo, Value::map({{"data", answer}, {"code", code}}));
}

// Runs after each successful own-information answer, not just the first of a run. The profile is
// already installed here, so the managers asked below can read it.
void UserManager::afterSelfInfo(const Value& answer) {
  const AccountLinks& links = accountLinks();
  // The A/B decision of computer play is reported once the player is known.
  if (links.takeAiTbl) {
    // The link is called directly because its result is needed, hence the test before it. An
    // absent table means there is nothing to report.
    Value aiTbl = links.takeAiTbl();
    if (!aiTbl.isAbsent()) callLink(links.reportAiMode, aiTbl);
  }
  restoreAfterSelfInfo(answer);
  callLink(links.requestSelfInfoActivities);
  if (askLink(links.paramSwitch, false, kConfigGoldenEggsOpen)) callLink(links.requestGoldenEggs);
  callLink(links.requestRebateWheel, ownUid());
  callLink(links.requestRankmatchInfoConfig);
  if (askLink(links.paramSwitch, false, kConfigMiniGamesOpen)) callLink(links.requestMiniGameList);
  callLink(links.requestPackagesAfterSelfInfo);
  callLink(links.bagDidReceiveSelfInfo);
  callLink(links.requestTreasureInfo);
  callLink(links.requestSurpassInfo);
  GlobalMgr& registry = gMgr();
  registry.getVipManager().requestVipLevelPackageInfo();
  // Which goods were ever bought: a first-purchase gift is offered only for goods never bought,
  // and the record of earlier runs lives on the server alone.
  registry.getPayManager().requestGetPayRecord();
  CustomizedManager& customized = registry.getCustomizedManager();
  if (askLink(links.paramSwitch, false, kConfigQianyiOpen)) {
    customized.requestQianyiInfo(ownUid());
  } else {
    // With the switch off no request is sent, so the information is marked as known here;
    // otherwise that state would wait for an answer nobody asked for.
    customized.markQianyiInfoKnown();
  }
}

// Picks one of three ways back, in this order: a running game restores the seat, a room without a
// game asks the server, and neither starts from clean seat data. For example gameId 0 with roomId
// 12 clears the saved weak game and then asks the server about room 12.
void UserManager::restoreAfterSelfInfo(const Value& answer) {
  const AccountLinks& links = accountLinks();
  if (answer["gameId"].asInt(0) > 0) {
    callLink(links.restoreSeatData);
    return;
  }
  callLink(links.saveWeakGameNone);
  if (answer["roomId"].asInt(0) > 0) {
    callLink(links.requestServerRestore, answer["roomId"].asInt());
    return;
  }
  callLink(links.initSeatDataAndClearPlayer);
  // Nothing is asked of the server on this path, so the successful restore event is posted here
  // for listeners that wait for it.
  bus().sendMsg(EVENT_RESPONSE_RESTORE, Value::map({{"code", NetCode::OK}}));
}

// The single way in for an own profile; callers must have made sure that it belongs to the current
// player, since the uid is not checked here.
bool UserManager::installProfile(const Value& user) {
  if (!user.isMap()) return false;
  if (userData_) {
    // The existing record is updated in place, so everyone holding the pointer from getUserData
    // sees the new values.
    userData_->setProperties(user);
  } else {
    userData_ = UserData::make(user);
  }
  // Assigned directly rather than through setGold, so a fresh profile posts no gold change event.
  gold_ = userData_->getGold();
  if (user["diamond"].isNumber()) diamond_ = user["diamond"].asInt();
  // The worn title is the server's: a device that logs in to the account for the first time (or
  // after another account) shows the title the account wears, not what this device last stored.
  if (user["newtitle"].isNumber()) setValue(kTitleId, user["newtitle"]);
  const std::int64_t level = userData_->getLevel();
  newLevel_ = level;
  // The first profile only sets the baseline and announces nothing. After that the old level stays
  // until didShowLevelUp: with 5 remembered, a profile at 6 posts 5 to 6, and a second one at 7
  // before the display posts 5 to 7. A lower level changes the new level alone.
  if (!oldLevel_) {
    oldLevel_ = level;
  } else if (level > *oldLevel_) {
    bus().sendMsg(EVENT_DID_LEVEL_UP, Value::map({{"oldLevel", *oldLevel_}, {"newLevel", level}}));
  }
  gMgr().getVipManager().updateVipInfo(userData_->getVipLevel(), userData_->getVipPoint());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Profile operations.

bool UserManager::requestUserInfo(std::int64_t uid) {
  return send(
      std::make_shared<RequestUserInfo>(Value::map({{"uid", uid}}), [weak = weak_from_this(), uid](RequestBase& done) {
        if (auto self = weak.lock()) self->responseUserInfo(done, uid);
      }));
}

void UserManager::responseUserInfo(RequestBase& request, std::int64_t uid) {
  const Value& answer = request.getResponseModel();
  // The own uid is read when the answer arrives, so an answer for a player who has logged out in
  // the meantime is not taken as the own one. Excluding 0 keeps a missing login from matching a
  // request for uid 0.
  const bool isSelf = uid == ownUid() && uid != 0;
  // An answer that names no uid counts as the requested player; one that names another uid is not
  // installed, though its event is still posted.
  if (request.getCode() == NetCode::OK && isSelf && answer["user"]["uid"].asInt(uid) == uid)
    installProfile(answer["user"]);
  bus().sendMsg(kEventDidResponseUserInfo,
                Value::map({{"data", answer}, {"code", request.getCode()}, {"isSelfInfo", isSelf}}));
}

bool UserManager::requestSetUserInfo(std::int64_t uid, const Value& fields) {
  Value data = fields.isMap() ? fields : Value::map();
  // Set after the fields are copied, so the uid argument wins over a uid among the fields.
  data.set("uid", uid);
  return send(std::make_shared<NamedRequest<REQUEST_USER_SETTING_INFO>>(
      data, [weak = weak_from_this(), fields](RequestBase& done) {
        auto self = weak.lock();
        if (!self) return;
        // The local record and the stored title change only once the server has accepted them, so
        // a refusal needs no rollback. The event carries the caller's fields in both cases.
        if (done.getCode() == NetCode::OK) {
          if (self->userData_) self->userData_->setProperties(fields);
          if (fields["newtitle"].isNumber()) setValue(kTitleId, fields["newtitle"]);
        }
        self->bus().sendMsg(kEventResponseSetUserInfo, Value::map({{"data", fields}, {"code", done.getCode()}}));
      }));
}

bool UserManager::requestSetPassword(std::int64_t uid, const std::string& newPassword, const std::string& oldPassword) {
  // Both passwords are registered with the log before the request is built, so they are known as
  // secrets by the time anything about the request could be logged.
  if (!newPassword.empty()) log::addSecret(newPassword);
  if (!oldPassword.empty()) log::addSecret(oldPassword);
  Value data = Value::map({{"uid", uid}, {"oldPassword", oldPassword}, {"newPassword", newPassword}});
  return send(std::make_shared<NamedRequest<REQUEST_USER_SETTING_PASSWORD>>(
      std::move(data), [weak = weak_from_this(), uid](RequestBase& done) {
        auto self = weak.lock();
        if (!self) return;
        if (done.getCode() == NetCode::OK) {
          // The password stays the player's: the device goes on logging in with its token, and
          // no store holds what was typed.
          setValue(kPassword, Value());
          setValue(kOriginalPwd, true);
          // An account with a password of its own is no longer the device's guest, and the
          // profile bar drops the guest mark at once.
          setValue(kIsGuest, false);
          accountcopy::keep();
        }
        // The passwords stay out of the event.
        self->bus().sendMsg(kEventResponseSetPassword,
                            Value::map({{"data", Value::map({{"uid", uid}})}, {"code", done.getCode()}}));
      }));
}

UserManager::SendAnswer UserManager::requestUploadImage(std::int64_t uid, const std::string& bigPath,
                                                        const std::string& smallPath) {
  // A refusal here comes back to the caller at once and posts no event; the event follows only for
  // a request that was really sent.
  if (bigPath.empty()) return {false, std::string(kUploadArgumentError)};
  const auto big = readWholeFile(bigPath);
  if (!big) {
    print_manager("user: the head picture to upload cannot be read");
    return {false, std::string(kUploadArgumentError)};
  }
  // The small picture is optional: no path and an unreadable file both send an empty string, and
  // the upload goes on with the big one.
  const std::string small = smallPath.empty() ? std::string() : readWholeFile(smallPath).value_or(std::string());
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", uid}, {"big", *big}, {"small", small}}),
      [weak = weak_from_this(), uid, bigPath](RequestBase& done) {
        auto self = weak.lock();
        if (!self) return;
        if (done.getCode() == NetCode::OK) {
          // The uploaded file's path is remembered first, then the profile is asked for again, so
          // the server's own values follow through responseUserInfo.
          UserData::setLocalIconPath(bigPath);
          self->requestUserInfo(uid);
        }
        self->bus().sendMsg(kEventResponseUploadImage, Value::map({{"code", done.getCode()}}));
      },
      std::string(kMsgUploadReviewImage));
  // The reason is read straight after the refused send, since it describes the client's last
  // refusal and a later send could replace it.
  if (!accountLinks().http().sendUploadServer(request)) return {false, accountLinks().http().lastRefusal()};
  return {true, {}};
}

bool UserManager::requestGetSmsVerificationCode(std::int64_t uid, const std::string& phone, int type) {
  const Value accessKey = askLink(accountLinks().paramValue, Value(), kConfigSmsAccessKey);
  // The field smsCode carries the kind of message wanted, not a code; the code the player types
  // travels as verifyCode in the submit request.
  Value data = Value::map({{"uid", uid}, {"phone", phone}, {"smsCode", type}, {"smsAccessKey", accessKey.asString()}});
  return send(std::make_shared<RequestBase>(
      std::move(data),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock())
          self->bus().sendMsg(kEventResponseGetSmsVerificationCode, Value::map({{"code", done.getCode()}}));
      },
      std::string(kMsgSmsVerificationCode)));
}

bool UserManager::requestSubmitSmsVerificationCode(std::int64_t uid, const std::string& phone, const std::string& code,
                                                   int type) {
  Value data = Value::map({{"uid", uid}, {"phone", phone}, {"verifyCode", code}, {"smsCode", type}});
  return send(std::make_shared<RequestBase>(
      data,
      [weak = weak_from_this(), data, phone, type](RequestBase& done) {
        auto self = weak.lock();
        if (!self) return;
        // Other kinds of code can be verified through the same request, so only the binding kind
        // may record the phone and end the guest state.
        if (done.getCode() == NetCode::OK && type == kSmsCodeTypeBindPhone) {
          self->bindingPhone_ = phone;
          // A bound phone makes a full account, as a password of its own does: the guest mark
          // and the guest limits (the shop's among them) go at once, not at the next login.
          setValue(kIsGuest, false);
        }
        self->bus().sendMsg(kEventResponseSubmitSmsVerificationCode,
                            Value::map({{"data", data}, {"code", done.getCode()}}));
      },
      std::string(kMsgSmsSubmitVerificationCode)));
}

// ---------------------------------------------------------------------------------------------
// Pushes.

void UserManager::onPublishUserSystemInfo(const Value& push) {
  // A push that is not a map is treated as an empty one: the steps below still run with absent
  // fields, and listeners still get a map.
  const Value record = push.isMap() ? push : Value::map();
  const AccountLinks& links = accountLinks();
  // Rows are asked for only when the server's version is strictly newer: 12 against a local 11
  // asks, 11 against 11 does not. A missing version counts as 0. The item rows follow the same
  // rule.
  if (record["maxRoomVersion"].asInt(0) > askLink(links.roomConfigVer, std::int64_t{0}))
    callLink(links.requestRoomConfig);
  if (record["maxItemVersion"].asInt(0) > askLink(links.itemConfigVer, std::int64_t{0})) {
    callLink(links.requestItemConfig, ownUid());
  }
  // The server's commerce switches, set before anything that this push starts can ask for them.
  // A push without the coupon flag leaves coupons to the online parameter alone.
  callLink(links.setSeatPropsOpen, record["isOpenGameProp"].truthy());
  const Value& coupons = record["couponEnabled"];
  // Three states are passed on: on, off, and nothing for a missing or non-boolean flag. Only an
  // explicit true goes on to query the coupons.
  callLink(links.setCouponEnabled, coupons.isBool() ? std::optional<bool>(coupons.asBool()) : std::nullopt);
  if (coupons.isBool() && coupons.asBool()) callLink(links.requestQueryCoupon);
  callLink(links.setFreePackageOpen, record["isShoppingFreePackage"].truthy());
  // Taken as it comes, so a push without a group clears the remembered one. The user-info push
  // differs: it changes the group only when it names one.
  userGroupId_ = record["groupId"];
  callLink(links.setLoopPackageGradeWay, record["loopPackageGrade"]);
  // Achievements and tasks are passed on only when the push has them, so a push without them does
  // not overwrite what is known. Relief data is handed on each time.
  if (record.has("achievements")) callLink(links.updateAchievementInfo, record["achievements"]);
  if (record.has("tasks")) callLink(links.updateTaskInfo, record["tasks"]);
  callLink(links.updateReliefInfo, Value::map({{"relief", record["relief"]},
                                               {"show", record["showRelief"]},
                                               {"maxAwardTimes", record["maxReliefAwardTimes"]},
                                               {"didAwardTimes", record["didReliefAwardTimes"]},
                                               {"goldPer", record["goldPerRelief"]},
                                               {"index", record["indexRelief"]}}));
  if (record.has("contentsMarquee")) callLink(links.updateMarqueeInfo, record["contentsMarquee"]);
  callLink(links.requestAdvertisementGetInfo);
  if (record.has("notice")) {
    // A notice is handed on only while none is marked as received. A push without one sets that
    // mark itself, so nobody goes on waiting for it.
    if (!askLink(links.didGetNotice, false)) callLink(links.updateNoticeInfo, record["notice"]);
  } else {
    callLink(links.setDidGetNotice, true);
  }
  callLink(links.requestActivityList, ownUid());
  // Store review mode overrides the server's flag, so the feature stays closed there even when the
  // push enables it.
  const bool redOpen = record["redEnable"].truthy() && !askLink(links.isStoreReviewMode, false);
  callLink(links.updateHongBao,
           Value::map({{"signType", record["signType"]},
                       {"todayIsSigned", record["todayIsSigned"]},
                       {"todaySignDay", record["todaySignDay"]},
                       {"redSignOpen", record["redSignOpen"]},
                       {"redSignStatus", record["redSignStatus"]},
                       {"redSignNowDay", record["redSignNowDay"]}}),
           redOpen);
  callLink(links.updateSign02022, record["sign02022Code"].asInt(0) == NetCode::OK, record["isDrawToday"].truthy());
  callLink(links.updateMessageNumInfo, Value::map({{"sysNum", record["sysMessageNum"]},
                                                   {"usrNum", record["usrMessageNum"]},
                                                   {"hasHuafei", record["hasHuafei"]},
                                                   {"hasReal", record["hasReal"]}}));
  callLink(links.updateLocalPush);
  // Posted last, when the switches and data above have been handed on, so listeners can already
  // ask for them.
  bus().sendMsg(EVENT_ON_USER_SYSTEM_INFO, Value::map({{"data", record}}));
}

void UserManager::onPublishUserIconChange(const Value& push) {
  // A push without a uid is taken as meant for the own player; one for another uid is dropped
  // without an event.
  const std::int64_t uid = push["uid"].asInt(ownUid());
  if (uid != ownUid()) return;
  const ServerEndpoints& endpoints = accountLinks().endpoints();
  // The record and the stored icon change together, and only when a profile exists and the icon is
  // not empty. The name is kept beside the full address built from it.
  if (userData_ && push["icon"].isString() && !push["icon"].str().empty()) {
    userData_->setIcon(push["icon"].str());
    userData_->setIconUrl(userHeadImageUrl(endpoints, push["icon"].str()));
    setValue(kIcon, push["icon"]);
  }
  // A missing or empty review icon clears the old address, so a push that brings only a new icon
  // also ends the display of a pending picture.
  if (push["reviewIcon"].isString() && !push["reviewIcon"].str().empty()) {
    reviewIconUrl_ = userHeadImageUrl(endpoints, push["reviewIcon"].str());
  } else {
    reviewIconUrl_.reset();
  }
  bus().sendMsg(EVENT_ON_USER_ICON_CHANGE, Value::map({{"data", push}}));
}

void UserManager::onPublishUserInfo(const Value& push) {
  const Value& user = push["user"];
  // Only a profile that names the current uid is installed; a missing uid reads as 0 and is
  // refused. The event is posted whatever the uid.
  if (user.isMap() && user["uid"].asInt(0) == ownUid() && ownUid() != 0) installProfile(user);
  if (push.has("groupId")) userGroupId_ = push["groupId"];
  if (push.has("loopPackageGrade")) callLink(accountLinks().setLoopPackageGradeWay, push["loopPackageGrade"]);
  bus().sendMsg(EVENT_ON_USER_INFO, Value::map({{"data", push}}));
}

// ---------------------------------------------------------------------------------------------
// Balances and derived values.

std::optional<std::int64_t> UserManager::getGold() const {
  if (!gold_) return std::nullopt;
  // The unsettled part is added on each read and never stored: 1000 with -200 unsettled reads as
  // 800. Passing this result back to setGold would therefore count the unsettled part twice.
  return *gold_ + askLink(accountLinks().unsettledGold, std::int64_t{0});
}

void UserManager::setGold(std::int64_t gold) {
  // Compared before the assignment; the first known value counts as a change, while setting the
  // same gold again posts no event. The record and the profile display are updated either way.
  const bool changed = !gold_ || *gold_ != gold;
  gold_ = gold;
  if (userData_) {
    userData_->setGold(gold);
    // The maximum only rises: with a maximum of 5000, gold of 6000 lifts it to 6000, and a later
    // 2000 leaves it there.
    if (gold > userData_->getMaxGold()) userData_->setMaxGold(gold);
  }
  callLink(accountLinks().updateProfileGold, gold);
  if (changed) bus().sendMsg(kEventUserGoldChange, Value::map({{"gold", gold}}));
}

std::int64_t UserManager::getMaxGold() const { return userData_ ? userData_->getMaxGold() : 0; }

void UserManager::setDiamond(std::optional<std::int64_t> count) {
  // No count means nothing new is known, so the old balance stays instead of becoming 0.
  if (count) diamond_ = *count;
}

std::int64_t UserManager::getBean(std::int64_t uid) const {
  return askLink(accountLinks().robotBean, std::optional<std::int64_t>(), uid).value_or(0);
}

void UserManager::setBean(std::int64_t bean, std::int64_t uid) { callLink(accountLinks().setRobotBean, uid, bean); }

void UserManager::addBean(std::optional<std::int64_t> delta, std::int64_t uid) {
  if (!delta || *delta == 0) return;
  // An unknown balance counts as 0, and the sum is held at 0 or above: 300 with a delta of -500
  // stores 0, not -200.
  setBean(std::max<std::int64_t>(0, getBean(uid) + *delta), uid);
}

void UserManager::setBeanWithDict(const Value& dict) { callLink(accountLinks().setBeanWithDict, dict); }

Value UserManager::getSingleGamePlayerTable(std::int64_t uid) const {
  return askLink(accountLinks().singleGamePlayerTable, Value(), uid);
}

std::int64_t UserManager::getUserLevel() const { return userData_ ? userData_->getLevel() : 0; }
std::int64_t UserManager::getUserVipLevel() const { return userData_ ? userData_->getVipLevel() : 0; }

std::optional<std::string> UserManager::getRegisterVersion() const {
  // The version from this run's server answer comes before the stored one, and an empty stored
  // string counts as none.
  if (registerVersion_) return registerVersion_;
  const Value stored = getValue(kRegisterVersion);
  if (stored.isString() && !stored.str().empty()) return stored.str();
  return std::nullopt;
}

std::optional<std::string> UserManager::getPhoneNumberMask() const {
  if (!isMobileNumber(bindingPhone_)) return std::nullopt;
  // Safe to cut because the check above guarantees 11 digits: the first three and the last three
  // stay, and five stars stand for the five between them.
  return bindingPhone_.substr(0, 3) + "*****" + bindingPhone_.substr(8, 3);
}

bool UserManager::getIsCertification() const {
  const std::int64_t uid = ownUid();
  // Needed because an entry that is not a number reads as 0 below and would otherwise match a
  // missing login.
  if (uid == 0) return false;
  const Value records = getValue(kCertificationArr);
  for (const Value& v : records.items()) {
    if (v.asInt(0) == uid) return true;
  }
  return false;
}

void UserManager::certificationBindUid(const std::string& idNumber) {
  const std::int64_t uid = ownUid();
  // The check for an existing record keeps each uid in the list once. Other uids stay listed, so
  // several accounts on one device keep their own record.
  if (idNumber.empty() || uid == 0 || getIsCertification()) return;
  Value list = getValue(kCertificationArr);
  if (!list.isList()) list = Value::list();
  list.push(uid);
  setValue(kCertificationArr, std::move(list));
}

}  // namespace mj
