#pragma once
// CustomizedManager: the features of single distribution channels.
//
// - Account migration: players of a retired app are offered the new one (its download and an
//   award). The answer to "oppo_qianyi_get_info" says whether the player matches and whether
//   the award was taken; it is kept in the migration file {uid, info = {match, didAward, award =
//   {qianyiUrl, qianyiPackage, qianyiChannel, qianyiName}}} (a signed, enciphered state file),
//   which is emptied at start when it belongs to another account.
// - The game-centre sign-in of one vendor's channel: a daily award for starting the game from
//   the vendor's game centre, with the texts of the table CustomizedSignAwardConfig.
//
// Events: "responseQianyiInfo" {code, data}, "responseQianyiGetAward" {data, code},
// "responseCustomizedSignInfo" {code, data}, "responseCustomizedSignAward" {data, code},
// "kDidUpdateCustomizedResource" when a channel resource update ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "platform/value/Value.h"

namespace mj {

class GameState;
class RequestBase;

// The privilege sign-in record of the last good answer.
struct CustomizedSignData {
  bool enableAward = false;
  std::string resVer;
  Value items = Value::list();  // {id, count} entries of the award

  bool getEnableAward() const { return enableAward; }
  const Value& getItemDataArr() const { return items; }
};

class CustomizedManager : public ManagerBase, public std::enable_shared_from_this<CustomizedManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kCustomizedManager;
  static constexpr std::string_view kStopUsingToast = "该版本已暂停使用，请点击%s进行游戏";
  static constexpr std::string_view kOtherGameName = "另外一个游戏";
  static constexpr double kStopUsingToastSeconds = 10.0;
  // Answered when today's award was already drawn: the award counts as taken.
  static constexpr int kSignAwardAlreadyCode = 6001;
  // Statistics events of the channel features.
  static constexpr int kStGateClicked = 159;
  static constexpr int kStAlertShowed = 160;
  static constexpr int kStAlertMenuClicked = 161;
  static constexpr int kStSignAward = 162;
  static constexpr int kStQianyiTipShow = 325;
  static constexpr int kStQianyiTipClicked = 326;
  static constexpr int kStQianyiForceShow = 327;
  static constexpr int kStQianyiForceClicked = 328;

  // Runs the channel resource update and calls `done` when it ended.
  using ResourceUpdater = std::function<void(std::function<void()> done)>;

  CustomizedManager() = default;
  // `config`: the sign-in record in the form of CustomizedSignAwardConfig; absent: the shipped one.
  explicit CustomizedManager(Value config) : configRows_(std::move(config)) {}

  void init() override;

  // ---- migration
  bool requestQianyiInfo(std::int64_t uid);
  // The migration feature is off: nothing will be asked, the information counts as known.
  void markQianyiInfoKnown() { qianyiKnown_ = true; }
  bool getIsQianyiInfoKnown() const { return qianyiKnown_; }
  bool getDidGetQianyi() const;
  bool getDidShowQianyi() const { return didShowQianyi_; }
  void setDidShowQianyi(bool shown) { didShowQianyi_ = shown; }
  bool getQianyiMatch() const;
  bool getIsRequestingQianyiAward() const { return requestingAward_; }
  bool getQianyiIsForce() const;
  std::string getQianyiTipUpdateMsg() const;
  std::string getQianyiForceUpdateMsg() const;
  std::string getQianyiGetAwardMsg() const;
  // The notice due: 3 the new app's channel, award not taken; 1 another channel, not taken;
  // 2 another channel, taken; nothing otherwise.
  std::optional<int> getNeedShowAlert() const;
  bool requestQianyiGetAward(std::int64_t uid);
  void gotoDownloadPage();
  void stQianyiTipUpdateAlertShow(bool isForce);
  void stQianyiForceUpdateAlertShow();
  void stQianyiTipUpdateAlertClicked(const std::string& label);
  void stQianyiForceUpdateAlertClicked(const std::string& label);
  // The migration file as it stands.
  const Value& getQianyiFile() const { return file_; }

  // ---- game-centre sign-in
  const Value& getConfig();
  bool isTeQuanOpen() const;
  bool getIsLaunchFromCenter() const;
  bool getNeedAutoShow() const { return needAutoShow_; }
  void setNeedAutoShow(bool flag) { needAutoShow_ = flag; }
  std::shared_ptr<CustomizedSignData> getCustomizedSignData() const { return signData_; }
  bool requestCustomizedSignInfo(std::int64_t uid);
  bool requestCustomizedSignAward(std::int64_t uid);
  // True, and the channel resource update started, when the sign-in data names another
  // resource version than the record.
  bool checkUpdate();
  void setResourceUpdater(ResourceUpdater updater) { resourceUpdater_ = std::move(updater); }
  void stClickedCustomizedButton(bool first, bool second);
  void stShowedCustomizedSignAlert(bool received, bool isAuto);
  void stClickedButtonAtCustomizedSignAlert(const std::string& label);

 protected:
  void didChangeDay() override { needAutoShow_ = true; }

 private:
  void responseQianyiInfo(RequestBase& request, std::int64_t uid);
  void responseQianyiGetAward(RequestBase& request);
  void responseCustomizedSignInfo(RequestBase& request);
  void responseCustomizedSignAward(RequestBase& request);
  void saveFile();
  const Value& info() const { return file_["info"]; }
  const Value& answerField(std::string_view key) const { return qianyiAnswer_[key]; }

  Value configRows_;
  Value config_;
  bool configBuilt_ = false;
  std::shared_ptr<GameState> state_;
  Value file_ = Value::map();
  Value qianyiAnswer_ = Value::map();
  bool qianyiKnown_ = false;
  bool didShowQianyi_ = false;
  bool requestingAward_ = false;
  bool needAutoShow_ = true;
  std::shared_ptr<CustomizedSignData> signData_;
  bool signInfoInFlight_ = false;
  bool updating_ = false;
  ResourceUpdater resourceUpdater_;
};

}  // namespace mj
