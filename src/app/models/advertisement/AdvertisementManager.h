#pragma once
// AdvertisementManager: whether an ad may be shown at each of the eighteen ad positions, which ad
// unit and frame is drawn, the native ad SDK driven through the device bridge, the daily show and
// award counters, the award claims and the statistics of every ad event.
//
// Reaching it: gMgr().getAdvertisementManager(). A screen asks checkAdAllowShowByPositionId, the
// controller's show operation draws with getAndModAdInfoByPosition, picks the frame with
// getAdUIConfig and calls showAdView; screens call clearAd when they leave. The SDK's answers
// ("e_middle_ad_*" of the bridge) come back here.
//
// The server's ad information ("advertisement_get_info_229") decides the positions, their ad
// units and weights, awards and limits; a player without it sees no ads. It is asked for after
// login (the user manager) and at each change of day; each request first forgets the old one.
//
// Events: "responseAdGetInfo" {code, data}; "handle_get_ad_award" {code, data = award table or
// none, positionId}; "handle_user_day_statement_get_info" {code, data}; "abandonAdChance"
// {positionId}; "e_mgr_didAdClear" {positionId}. What persists: the day value kAdExposureDict
// (position id as text -> shows today).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/NoticeTables.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/activity/LiveOpsRequest.h"

namespace mj {

// One allowed pair of frame scheme and ad type.
struct AdUiScheme {
  int uiId = 0;
  int adType = 0;
  bool block = false;     // a modal frame with a dimmer
  bool sdkClose = false;  // the SDK offers its own close control
  bool uiClose = false;   // the client frame has a close button
};

class AdvertisementManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kAdvertisementManager;
  static constexpr std::string_view kInfoMessage = "advertisement_get_info_229";
  static constexpr std::string_view kAwardMessage = "advertisement_get_award_229";
  static constexpr std::string_view kUpdateMessage = "advertisement_update_info";
  static constexpr std::string_view kDayStatementMessage = "user_day_statement_get_info";
  static constexpr std::string_view kClickAction = "观看广告";
  static constexpr std::string_view kCloseAction = "关闭";
  static constexpr double kCloseDeferSeconds = 1.0 / 60.0;
  static constexpr std::array<AdUiScheme, 15> kUiSchemes = {{
      {1, 1, true, false, true},
      {1, 3, true, false, true},
      {1, 4, true, false, true},
      {1, 5, true, true, true},
      {2, 1, true, false, true},
      {2, 2, false, true, true},
      {2, 4, true, false, true},
      {2, 5, true, true, true},
      {3, 1, false, true, false},
      {3, 3, false, true, false},
      {3, 4, false, true, false},
      {4, 1, true, true, false},
      {4, 2, true, true, false},
      {4, 4, true, true, false},
      {4, 5, false, true, false},
  }};

  AdvertisementManager();
  void init() override;

  // ---- information
  RequestResult requestAdvertisementGetInfo();
  void responseAdvertisementGetInfo(RequestBase& request);
  void setAdsInfo(const Value& info);
  const Value& getAdsInfo() const { return adsInfo_; }
  bool isAdGroupUser() const { return !adsInfo_.isAbsent(); }
  // Gold reliefs the last ad information allows today; none without it.
  std::optional<std::int64_t> getReliefTimes() const { return reliefTimes_; }
  // The position record (with the client's fields), nothing when unknown.
  const Value* getAdInfoByPositionId(std::int64_t positionId) const;
  const std::map<std::int64_t, Value>& getAdIdConfigs() const { return units_; }
  const Value* getAdIdConfigByAdNo(std::int64_t adNo) const;
  static std::optional<AdUiScheme> getAdUIConfig(std::int64_t uiId, std::int64_t adType);
  RequestResult requestGetUDSInfo();
  void responseGetUDSInfo(RequestBase& request);

  // ---- showing
  bool checkAdAllowShowByPositionId(std::int64_t positionId, const Value& value = Value());
  // The position record with a freshly drawn unit (adNo, adId, adType, uiId), or nothing.
  const Value* getAndModAdInfoByPosition(std::int64_t positionId);
  bool showAdView(std::int64_t positionId, double x, double y, double width, double height, bool needClose);
  std::string getAdStyleByPosition(std::int64_t positionId) const;
  void setAdVisible(std::int64_t positionId, bool visible);
  std::optional<bool> clearAd(std::int64_t positionId);
  void clearAllAd();
  void closeNoAwardAd();
  bool isAdOpen() const;
  bool isPreLoadDataExist(std::int64_t) const { return false; }
  bool getShowedAdInHome() const { return showedInHome_; }
  void setShowedAdInHome(bool flag) { showedInHome_ = flag; }
  bool getIsRefuseAdInTable() const { return refusedInTable_; }
  void setIsRefuseAdInTable(bool flag) { refusedInTable_ = flag; }
  bool getAdClickedByPositionId(std::int64_t positionId) const { return clicked_.contains(positionId); }
  void setAdClickedByPositionId(std::int64_t positionId, bool flag);
  bool getAdClosedByPositionId(std::int64_t positionId) const { return closed_.contains(positionId); }
  void setAdClosedByPositionId(std::int64_t positionId, bool flag);

  // ---- counters and awards
  std::optional<std::int64_t> getExposuredByPositionId(std::int64_t positionId) const;
  void addAdExposureByPositionId(const Value& positionId);
  bool checkAdExposureByPositionId(std::int64_t positionId) const;
  bool checkAwardTimesByPositionId(std::int64_t positionId) const;
  void addAwardedTimes(std::int64_t positionId);
  void getPositionAward(std::int64_t positionId);
  RequestResult requestAdvertisementGetAward(std::int64_t positionId);
  void responseAdvertisementGetAward(RequestBase& request);
  RequestResult requestAdvertisementUpdateInfo(std::int64_t positionId, int actionId);
  void responseAdvertisementUpdateInfo(RequestBase& request);
  void refuseAdvertisement(std::int64_t positionId);

  // ---- SDK events ({adType, code, msg, positionId})
  void handleAdShowed(const Value& event);
  void handleAdLoaded(const Value& event);
  void handleAdClicked(const Value& event);
  void handleAdClosed(const Value& event);
  void handleAdPlayEnd(const Value& event);
  void didAdShowSuccess(std::int64_t positionId, const Value& msg);
  void didAdShowFail(std::int64_t positionId, std::int64_t adType, const Value& msg);
  void didAdClickSuccess(std::int64_t positionId, std::int64_t adType, const Value& msg);
  void didAdCloseSuccess(std::int64_t positionId, std::int64_t adType, const Value& msg);
  void didAdPlayEndSuccess(std::int64_t positionId, std::int64_t adType);

  // The interstitial position whose award waits for its close.
  std::optional<std::int64_t> pendingInterstitialPosition() const { return pendingInterstitial_; }
  // Draws come from this generator (tests seed it).
  void setRandom(RandomEngine rng) { rng_ = rng; }
  // The screen size in design points (default: the director's visible size).
  void setScreenSize(std::function<std::pair<double, double>()> size) { screenSize_ = std::move(size); }

 protected:
  void initEventListener() override;
  void didChangeDay() override { requestAdvertisementGetInfo(); }

 private:
  Value* position(std::int64_t positionId);
  static bool isAwardPosition(const Value& record);
  bool resetAdAwardGold(Value& record, const Value& gold);
  static std::string field(const Value& msg, std::size_t n);
  Value exposureDict() const;

  Value adsInfo_;
  std::optional<std::int64_t> reliefTimes_;
  std::map<std::int64_t, Value> positions_;
  std::map<std::int64_t, Value> units_;
  excel::AdFrameTable frames_{Value::list()};
  bool refusedInTable_ = false;
  bool showedInHome_ = false;
  std::set<std::int64_t> clicked_;
  std::set<std::int64_t> closed_;
  std::optional<std::int64_t> pendingInterstitial_;
  RandomEngine rng_;
  std::function<std::pair<double, double>()> screenSize_;
  liveops::SelfToken<AdvertisementManager> self_ = std::make_shared<AdvertisementManager*>(this);
};

}  // namespace mj
