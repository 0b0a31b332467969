#pragma once
// RankmatchManager: the client's picture of the ranked-match event (gMgr().getRankmatchManager()):
// the event, its models (those covering a shown online hall), each model's rounds and total
// ranking, the award bands of each round configuration, the paged rank list of each round, the
// player's profile, the cup rules of each room and the cup points of the last game. It asks the
// game server, re-broadcasts every answer on the bus ({code, data = the answer}), takes the push
// "on_rankmatch_profile_update" and asks for the profile again 5 s after the player's round ends.
//
// Refresh chain: requestGetInfoCnofig (after the player's own profile, and at the change of day)
// -> model list and profile -> each model's round list.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/rankmatch/RankmatchRecords.h"
#include "engine/base/Scheduler.h"

namespace mj {

class PublishBase;
class RequestBase;

// What the home screen's ranked-match reminder asks for now: whether to show one, whether it
// announces the player's own round (signed up) or invites to sign up, and for which round.
struct RankmatchHomeNotice {
  bool show = false;
  bool signedUp = false;
  std::shared_ptr<RankmatchModelData> model{};
  std::shared_ptr<RankmatchRoundData> round{};
};

// The ranked-match panel at an online table.
struct RankmatchSeatUIData {
  std::optional<std::string> matchName{};
  std::optional<std::string> tableBehindTop{};
  std::optional<std::string> tableBehindBottom{};
  std::int64_t rank = 0;
  std::int64_t value = 0;
  std::int64_t previousRank = 0;
  std::int64_t previousValue = 0;
  // From the player's round: absent while that round is not loaded.
  std::optional<std::string> valueFormat{};
  std::optional<std::int64_t> startTimestamp{};
  std::optional<std::int64_t> endTimestamp{};
  int status = RankmatchRoundNotStart;
  // The signed-up model's halls: absent while that model is not loaded.
  Value signupHallIds{};
  // Prize images of the first place and of the place ahead; empty while no loaded band covers it.
  std::string topAwardUrl{};
  std::string prepAwardUrl{};
};

class RankmatchManager : public ManagerBase, public std::enable_shared_from_this<RankmatchManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kRankmatchManager;
  static constexpr std::string_view kNoRoundInfo = "无场次信息";
  static constexpr std::string_view kAppliedToday = "isApplyedYingHuaFei";
  static constexpr double kRoundEndDelay = 5.0;
  static constexpr std::int64_t kCupItemId = 602;

  using ModelPtr = std::shared_ptr<RankmatchModelData>;
  using RoundPtr = std::shared_ptr<RankmatchRoundData>;
  using BandPtr = std::shared_ptr<RankmatchRankConfigData>;

  RankmatchManager() = default;
  ~RankmatchManager() override;

  void init() override;
  void initPublishListener() override;
  void clearLocalData();

  // ---- requests
  RequestSent requestGetInfoCnofig();
  RequestSent requestGetModelListConfig(std::int64_t eventId);
  RequestSent requestGetRoundListConfig(std::int64_t eventId, std::int64_t modelId, const Value& config);
  RequestSent requestGetRankConfig(std::int64_t eventId, std::int64_t modelId, std::int64_t roundId,
                                   const Value& config);
  RequestSent requestGetRankList(std::int64_t eventId, std::int64_t modelId, std::int64_t roundId, bool getSelf);
  RequestSent requestGetProfile(std::int64_t eventId);
  RequestSent requestSignUp(std::int64_t eventId, std::int64_t modelId, std::int64_t roundId);
  RequestSent requestGetRoomConfig();

  // ---- the push
  void onPublishProfileUpdate(const Value& push);

  // ---- state
  const std::shared_ptr<RankmatchInfoData>& getInfoData() const { return info_; }
  void setInfoData(std::shared_ptr<RankmatchInfoData> v) { info_ = std::move(v); }
  const std::optional<std::vector<ModelPtr>>& getModelDataArr() const { return models_; }
  void setModelDataArr(std::optional<std::vector<ModelPtr>> v) { models_ = std::move(v); }
  const std::map<std::int64_t, std::optional<std::vector<RoundPtr>>>& getRoundDataArrDict() const {
    return roundsByModel_;
  }
  const std::map<std::int64_t, RoundPtr>& getTotalDataDict() const { return totals_; }
  const std::map<std::int64_t, RoundPtr>& getRoundDataDict() const { return roundsById_; }
  const std::map<std::string, std::optional<std::vector<BandPtr>>>& getRankConfigDataArrDict() const { return bands_; }
  const std::map<std::int64_t, std::shared_ptr<RankmatchRankUIData>>& getRankUIDataDict() const { return rankLists_; }
  // An empty profile (all 0) is made and kept when there is none.
  const std::shared_ptr<RankmatchProfileData>& getProfileData();
  const std::optional<std::int64_t>& getMarkSignupRoundId() const { return markedRoundId_; }
  const std::optional<std::int64_t>& getPlayJB() const { return playJB_; }
  const std::optional<std::int64_t>& getWinJB() const { return winJB_; }
  const std::optional<std::int64_t>& getBuffAddJB() const { return buffAddJB_; }
  const std::optional<std::int64_t>& getUpRank() const { return upRank_; }
  const std::optional<std::int64_t>& getUpValue() const { return upValue_; }
  bool isRoundEndTimerRunning() const { return roundEndTimer_ != eng::kInvalidTimer; }
  // The table screen resets these after showing the gain (cup points to 0, changes to none).
  void setPlayJB(std::optional<std::int64_t> v) { playJB_ = v; }
  void setWinJB(std::optional<std::int64_t> v) { winJB_ = v; }
  void setBuffAddJB(std::optional<std::int64_t> v) { buffAddJB_ = v; }
  void setUpRank(std::optional<std::int64_t> v) { upRank_ = v; }
  void setUpValue(std::optional<std::int64_t> v) { upValue_ = v; }

  // ---- reminder flags, per round id, for the current day only
  static constexpr int kNoticeFlagOtherRoundInvited = 1;
  static constexpr int kNoticeFlagInvited = 2;
  static constexpr int kNoticeFlagStartAnnounced = 4;
  static constexpr std::string_view kDonotNoticeSignUpToday = "donotNoticeSignUpRankmatchToday";
  static constexpr std::string_view kDonotNoticePlayToday = "donotNoticePlayRankmatchToday";
  const std::map<std::int64_t, int>& getRoundNoticeFlagDict() const { return roundNoticeFlags_; }
  std::optional<int> getRoundNoticeFlagWithRoundId(std::int64_t roundId) const;
  void setRoundNoticeFlagWithRoundId(std::int64_t roundId, int flag) { roundNoticeFlags_[roundId] = flag; }

  // ---- what is shown of ranked matches outside their dialog
  std::optional<std::string> getHomeButtonUrl() const;
  std::optional<std::string> getHomeButtonRedPointMsg() const;
  bool isAllFinished() const;
  // The rounds of a model inside their reminder window now (`window`: {before start, after end});
  // none when the model's rounds are not loaded or the window has fewer than two values.
  std::optional<std::vector<RoundPtr>> getNeedNoticeRoundData(std::int64_t modelId, const Value& window,
                                                              bool ignoreFlags) const;
  // Marks the rounds it covers, so that each is offered once a day.
  RankmatchHomeNotice isNeedShowHomeRankmatchNotice();
  std::int64_t getDefaultModelId(std::optional<std::int64_t> modelId);
  bool isNextRoundData(std::int64_t modelId, const RoundPtr& round) const;
  // May send one award-band request for the round a screen would select first.
  std::optional<RankmatchSeatUIData> getSeatUIData();
  bool isSignUpAndMatching();
  bool isUp() const;

  // ---- profile and rank lists
  void updateProfileData(std::shared_ptr<RankmatchProfileData> profile);
  void reloadTime();
  void handleTime();
  void reloadSelfRankData();
  void clearRankUIData();
  void setRoundDataWithRoundId(const RoundPtr& round, std::int64_t roundId);

  // ---- lookups
  ModelPtr getModelDataWithModelId(std::int64_t modelId) const;
  ModelPtr getModelDataWithHallId(std::int64_t hallId) const;
  std::optional<std::vector<RoundPtr>> getRoundDataArrWithModelId(std::int64_t modelId) const;
  RoundPtr getTotalDataWithModelId(std::int64_t modelId) const;
  RoundPtr getRoundDataWithRoundId(std::int64_t roundId) const;
  std::shared_ptr<RankmatchRankUIData> getRankUIDataWithRoundId(std::int64_t roundId) const;
  std::optional<std::vector<BandPtr>> getRankConfigDataArrWithConfig(const Value& config) const;
  BandPtr getRankConfigDataWithConfigAndRank(const Value& config, std::optional<std::int64_t> rank) const;
  std::int64_t getRankCountWithConfig(const Value& config) const;
  // The room's cup rule {roomId, point, winPoint}; the first call of a run asks the server.
  Value getRoomConfigByRoomId(std::int64_t roomId);
  std::optional<std::string> getRule() const;

  // ---- sign-up and the open rule
  bool isDidSignup();
  bool isDidSignupForRoundId(std::int64_t roundId);
  bool isDidSignupForModelId(std::int64_t modelId);
  bool isDidSignupForHallId(std::int64_t hallId);
  bool isYhfOpen() const;

 protected:
  // Also refreshes the own rows when the player's profile changes.
  void initEventListener() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;

 private:
  RequestSent send(std::string_view name, Value data, void (RankmatchManager::*answer)(RequestBase&));
  void post(std::string_view event, RequestBase& request);
  void responseGetInfoConfig(RequestBase& request);
  void responseGetModelListConfig(RequestBase& request);
  void responseGetRoundListConfig(RequestBase& request);
  void responseGetRankConfig(RequestBase& request);
  void responseGetRankList(RequestBase& request);
  void responseGetProfile(RequestBase& request);
  void responseSignUp(RequestBase& request);
  void responseGetRoomConfig(RequestBase& request);
  void cancelRoundEndTimer();
  void requestEveryRoundList();
  std::int64_t ownUid() const;
  std::shared_ptr<RankmatchRankData> ownRow(const RankmatchRoundData& round) const;

  std::shared_ptr<RankmatchInfoData> info_{};
  std::optional<std::vector<ModelPtr>> models_{};
  std::map<std::int64_t, std::optional<std::vector<RoundPtr>>> roundsByModel_{};
  std::map<std::int64_t, RoundPtr> totals_{};
  std::map<std::int64_t, RoundPtr> roundsById_{};
  std::map<std::string, std::optional<std::vector<BandPtr>>> bands_{};
  std::map<std::int64_t, std::shared_ptr<RankmatchRankUIData>> rankLists_{};
  std::shared_ptr<RankmatchProfileData> profile_{};
  std::optional<std::int64_t> markedRoundId_{};
  std::optional<std::map<std::int64_t, Value>> roomConfig_{};
  std::set<std::int64_t> roundListsInFlight_{};
  std::set<std::string> bandsInFlight_{};
  bool roomConfigInFlight_ = false;
  eng::TimerId roundEndTimer_ = eng::kInvalidTimer;
  eng::Scheduler* timerScheduler_ = nullptr;
  std::optional<std::int64_t> playJB_{};
  std::optional<std::int64_t> winJB_{};
  std::optional<std::int64_t> buffAddJB_{};
  std::optional<std::int64_t> upRank_{};
  std::optional<std::int64_t> upValue_{};
  std::map<std::int64_t, int> roundNoticeFlags_{};
};

}  // namespace mj
