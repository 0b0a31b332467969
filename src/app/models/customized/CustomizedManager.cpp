/*
 * Runs two exchanges with the game server: the migration offer with its award, and the channel's
 * sign-in award. Each request hands its answer to a response method, which updates the state and
 * then sends an event on the bus, for failures as well as successes. The migration result is also
 * saved to a file tied to the account's uid, so init must run before it is read. The sign-in part
 * takes its protocol names and resource version from a config built on first use, and compares
 * that version with the server's to decide on an update. Statistics events go out through one
 * helper.
 */
#include "app/models/customized/CustomizedManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/Utils.h"
#include "app/utils/bridge/AppMiddleMgr.h"

namespace mj {

MJ_DEFINE_MANAGER(CustomizedManager)

namespace {

std::string flagText(bool flag) { return flag ? "true" : "false"; }

void stEvent(int id, const std::string& label) { callLink(accountLinks().stEvent, id, label); }

// "#RRGGBB" as {r, g, b}; absent for anything else.
Value colorOf(const Value& text) {
  const std::string& s = text.str();
  // The length check also makes the indexes 1 to 6 used below valid.
  if (s.size() != 7 || s[0] != '#') return Value();
  int rgb[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      // Digit k of colour i sits at 1 + i * 2 + k. For "#FF8000" the green pair is at 3 and 4,
      // giving 8 * 16 + 0 = 128, and the whole text gives {255, 128, 0}.
      const char c = s[static_cast<std::size_t>(1 + i * 2 + k)];
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      // One bad digit rejects the whole colour, so no partly read value gets out.
      if (d < 0) return Value();
      v = v * 16 + d;
    }
    rgb[i] = v;
  }
  return Value::map({{"r", rgb[0]}, {"g", rgb[1]}, {"b", rgb[2]}});
}

}  // namespace

void CustomizedManager::init() {
  ManagerBase::init();
  state_ = createUserDataState(store::kQianyiConfigFileName);
  // When nothing can be loaded, or what was loaded is not a map, file_ keeps its initial value.
  if (auto loaded = state_->load(); loaded && loaded->isMap()) file_ = *loaded;
  // The record of another account says nothing about this one.
  if (file_["uid"].asInt(0) != getValue(kUid).asInt(0) || !file_["uid"].isNumber()) {
    // Also reached when the stored uid is missing or not a number; read as 0, it would otherwise
    // match an account whose uid is 0. A record that is already empty is not written again.
    if (!file_.empty()) {
      file_ = Value::map();
      saveFile();
    }
  }
}

void CustomizedManager::saveFile() {
  // A failed write is only logged; the record in memory stays in use for this run.
  if (state_ && !state_->save(file_)) print_manager("customized: the migration file was not written");
}

// The result tells whether the request was sent, not how it was answered. The callback holds the
// manager weakly, so an answer that comes after its end is dropped, and it carries the uid so that
// the record is filed under the account that asked.
bool CustomizedManager::requestQianyiInfo(std::int64_t uid) {
  const AccountLinks& links = accountLinks();
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", uid},
                  {"channel", askLink(links.channelId, std::int64_t{0})},
                  {"udid", askLink(links.deviceUdid, std::string())}}),
      [weak = weak_from_this(), uid](RequestBase& done) {
        if (auto self = weak.lock()) self->responseQianyiInfo(done, uid);
      },
      std::string(kMsgQianyiGetInfo));
  return links.socket().sendGameServer(request);
}

void CustomizedManager::responseQianyiInfo(RequestBase& request, std::int64_t uid) {
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    qianyiKnown_ = true;
    // The whole answer stays in memory only; the file gets just match, didAward and the four award
    // keys below.
    qianyiAnswer_ = answer.isMap() ? answer : Value::map();
    Value award = Value::map();
    for (std::string_view key : {"qianyiUrl", "qianyiPackage", "qianyiChannel", "qianyiName"}) {
      // Keys the server left out stay absent in the record instead of being stored as empty
      // values.
      if (!answer["award"][key].isAbsent()) award.set(key, answer["award"][key]);
    }
    // Replaces the whole record, so the server's didAward overrides one set locally by an earlier
    // award answer.
    file_ = Value::map({{"uid", uid},
                        {"info", Value::map({{"match", answer["match"].truthy()},
                                             {"didAward", answer["didAward"].truthy()},
                                             {"award", award}})}});
    saveFile();
  }
  // Sent after the record is updated, so listeners can already use the getters; on a failure those
  // still give the earlier state.
  bus().sendMsg(kEventResponseQianyiInfo, Value::map({{"code", request.getCode()}, {"data", answer}}));
}

bool CustomizedManager::getDidGetQianyi() const { return info()["didAward"].truthy(); }
bool CustomizedManager::getQianyiMatch() const { return info()["match"].truthy(); }
bool CustomizedManager::getQianyiIsForce() const { return answerField("isForce").truthy(); }
std::string CustomizedManager::getQianyiTipUpdateMsg() const { return answerField("tipUpdateMsg").asString(); }
std::string CustomizedManager::getQianyiForceUpdateMsg() const { return answerField("forceUpdateMsg").asString(); }
std::string CustomizedManager::getQianyiGetAwardMsg() const { return answerField("getAwardMsg").asString(); }

// Chooses the alert: nothing if the switch is off or the account has no match; on the award's
// channel, 3 until the award is taken and nothing afterwards; on any other channel, 1 before it is
// taken and 2 after.
std::optional<int> CustomizedManager::getNeedShowAlert() const {
  if (!askLink(accountLinks().paramSwitch, false, kConfigQianyiOpen) || !getQianyiMatch()) return std::nullopt;
  const Value& channel = info()["award"]["qianyiChannel"];
  // A channel that does not convert to a number counts as a different one. With qianyiChannel 205,
  // this app on channel 205 and the award not taken, the result is 3; on channel 100 it is 1.
  const bool onNewChannel = channel.toNumber() && static_cast<std::int64_t>(*channel.toNumber()) ==
                                                      askLink(accountLinks().channelId, std::int64_t{0});
  const bool taken = getDidGetQianyi();
  if (onNewChannel) return taken ? std::nullopt : std::optional<int>(3);
  return taken ? 2 : 1;
}

bool CustomizedManager::requestQianyiGetAward(std::int64_t uid) {
  const AccountLinks& links = accountLinks();
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", uid},
                  {"channel", askLink(links.channelId, std::int64_t{0})},
                  {"udid", askLink(links.deviceUdid, std::string())}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseQianyiGetAward(done);
      },
      std::string(kMsgQianyiGetAward));
  // Set only if the request went out, as a request that was never sent has no answer to clear the
  // flag.
  requestingAward_ = links.socket().sendGameServer(request);
  return requestingAward_;
}

void CustomizedManager::responseQianyiGetAward(RequestBase& request) {
  requestingAward_ = false;
  const int code = request.getCode();
  // An award the server says was already taken counts like a fresh one, which brings a stale local
  // record up to date. Without a stored info map there is nothing to mark.
  if ((code == NetCode::OK || code == NetCode::USR::HAS_GET_OPPO_MOVE_AWARD) && file_["info"].isMap()) {
    file_.slot("info").set("didAward", true);
    saveFile();
  }
  bus().sendMsg(kEventResponseQianyiGetAward, Value::map({{"data", request.getResponseModel()}, {"code", code}}));
}

void CustomizedManager::gotoDownloadPage() {
  const Value& award = info()["award"];
  const std::string package = award["qianyiPackage"].asString();
  // An empty package name skips the install check and counts as not installed.
  const bool installed = !package.empty() && gAppMiddleMgr().apk_checkInstall(package);
  // Either an installed package or a taken award ends in a toast, and the download page is not
  // opened.
  if (installed || getDidGetQianyi()) {
    const std::string name = award["qianyiName"].isString() && !award["qianyiName"].str().empty()
                                 ? award["qianyiName"].str()
                                 : std::string(kOtherGameName);
    std::string text(kStopUsingToast);
    // kStopUsingToast must contain "%s": without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("%s"), 2, name);
    callLink(accountLinks().showToast, std::string_view(text), kStopUsingToastSeconds);
    return;
  }
  callLink(accountLinks().openUrl, award["qianyiUrl"].asString());
}

void CustomizedManager::stQianyiTipUpdateAlertShow(bool isForce) { stEvent(kStQianyiTipShow, flagText(isForce)); }
void CustomizedManager::stQianyiForceUpdateAlertShow() { stEvent(kStQianyiForceShow, std::string()); }
void CustomizedManager::stQianyiTipUpdateAlertClicked(const std::string& label) {
  // Joins the button label and the force flag with a semicolon, for example "ok;true".
  stEvent(kStQianyiTipClicked, label + ";" + flagText(getQianyiIsForce()));
}
void CustomizedManager::stQianyiForceUpdateAlertClicked(const std::string& label) {
  stEvent(kStQianyiForceClicked, label);
}

const Value& CustomizedManager::getConfig() {
  if (!configBuilt_) {
    // Set before the lookup, so a table that is not found is not looked up again on each call.
    configBuilt_ = true;
    // Rows in configRows_ take precedence over the table.
    config_ = configRows_.isAbsent() ? excel::tableCopy("CustomizedSignAwardConfig") : configRows_;
    // Adds the parsed colour beside its text; a malformed colorStr gives an absent colour.
    if (config_.isMap()) config_.set("color", colorOf(config_["colorStr"]));
  }
  return config_;
}

bool CustomizedManager::isTeQuanOpen() const { return askLink(accountLinks().paramSwitch, false, kConfigTeQuanOpen); }

bool CustomizedManager::getIsLaunchFromCenter() const { return gMgr().getAuthorizeManager().getIsLaunchFromCenter(); }

bool CustomizedManager::requestCustomizedSignInfo(std::int64_t uid) {
  // One successful answer is enough, and only one request may be under way. False therefore also
  // means that the data is already here or on its way.
  if (signData_ || signInfoInFlight_) return false;
  const Value& config = getConfig();
  // The protocol name comes from the channel's config, so a channel without one sends nothing.
  if (!config["infoProtoName"].isString()) return false;
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", uid}, {"resVer", config["resVer"].asString()}, {"enableAward", getIsLaunchFromCenter()}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseCustomizedSignInfo(done);
      },
      config["infoProtoName"].str());
  signInfoInFlight_ = accountLinks().socket().sendGameServer(request);
  return signInfoInFlight_;
}

void CustomizedManager::responseCustomizedSignInfo(RequestBase& request) {
  // Cleared whatever the code, so that a failed request can be tried again.
  signInfoInFlight_ = false;
  const Value& answer = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    auto data = std::make_shared<CustomizedSignData>();
    data->enableAward = answer["enableAward"].truthy();
    data->resVer = answer["resVer"].asString();
    for (const Value& item : answer["items"].items()) {
      // Rows without a numeric id are dropped, and a missing count becomes 0.
      if (item["id"].isNumber()) data->items.push(Value::map({{"id", item["id"]}, {"count", item["count"].asInt(0)}}));
    }
    // Stored only once filled; from here on requestCustomizedSignInfo sends nothing while this
    // data is held.
    signData_ = std::move(data);
  }
  bus().sendMsg(kEventResponseCustomizedSignInfo, Value::map({{"code", request.getCode()}, {"data", answer}}));
}

bool CustomizedManager::requestCustomizedSignAward(std::int64_t uid) {
  const Value& config = getConfig();
  if (!config["awardProtoName"].isString()) return false;
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", uid}, {"resVer", config["resVer"].asString()}}),
      [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseCustomizedSignAward(done);
      },
      config["awardProtoName"].str());
  return accountLinks().socket().sendGameServer(request);
}

void CustomizedManager::responseCustomizedSignAward(RequestBase& request) {
  const int code = request.getCode();
  // Both codes mean there is no award left to take. signData_ may be null, since the award can be
  // requested without the info having arrived.
  if ((code == NetCode::OK || code == kSignAwardAlreadyCode) && signData_) signData_->enableAward = false;
  stEvent(kStSignAward, std::to_string(code));
  bus().sendMsg(kEventResponseCustomizedSignAward, Value::map({{"data", request.getResponseModel()}, {"code", code}}));
}

// True means the server's resource version differs from the config's, for example "3" against "2",
// even if no updater is installed. Without sign data, or with an empty version from the server, it
// returns false, so the info answer must come first.
bool CustomizedManager::checkUpdate() {
  if (!signData_ || signData_->resVer.empty() || signData_->resVer == getConfig()["resVer"].asString()) return false;
  // Repeated calls during an update still return true but do not start a second one.
  if (!updating_) {
    if (resourceUpdater_) {
      // Set before the updater is called: if it finished at once, setting the flag afterwards
      // would undo the callback's reset and block later updates.
      updating_ = true;
      resourceUpdater_([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        self->updating_ = false;
        self->bus().sendMsg(kEventDidUpdateCustomizedResource);
      });
    } else {
      print_manager("customized: channel resources outdated, no resource updater installed");
    }
  }
  return true;
}

void CustomizedManager::stClickedCustomizedButton(bool first, bool second) {
  stEvent(kStGateClicked, flagText(first) + ";" + flagText(second));
}

void CustomizedManager::stShowedCustomizedSignAlert(bool received, bool isAuto) {
  // The order is received, automatic, launched from the centre, as in "true;false;true"; whoever
  // reads the events depends on it.
  stEvent(kStAlertShowed, flagText(received) + ";" + flagText(isAuto) + ";" + flagText(getIsLaunchFromCenter()));
}

void CustomizedManager::stClickedButtonAtCustomizedSignAlert(const std::string& label) {
  stEvent(kStAlertMenuClicked, label);
}

}  // namespace mj
