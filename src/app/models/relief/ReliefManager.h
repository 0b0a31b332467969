#pragma once
// ReliefManager: free currency for a broke player. Gold relief (online play) is the game
// server's offer, cached here, tested and claimed; bean relief (offline play) is decided on the
// device: two a day, amounts drawn by weight from `ReliefSingleConfig`, kept in the local relief
// file (one per device).
//
// Reaching it: gMgr().getReliefManager(). Callers ask checkNetRelief / checkSingleRelief before
// offering relief, read getNetReliefData / getSingleReliefData, and claim with doGetRelief(alert
// id). The pushed player system information hands the offer to updateReliefInfo. Every claim
// tells the dealing engine (`did_relief`), which moves the player's K value.
//
// Events: "responseReliefInfo" {data = the offer's fields, code}; "responseRelief" {data = the
// claim answer with totalGold, code}; "onSingleBeanRelief" {data = the bean offer as it was,
// code 200 or RELIEF_USE_UP}. What persists: the relief file `beanReliefData` {awardValue,
// didAwardTimes, maxAwardTimes, lastReliefTime}.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/relief/ReliefData.h"
#include "app/utils/GameState.h"

namespace mj {

class ReliefManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kReliefManager;
  static constexpr std::string_view kTableModule = "ReliefSingleConfig";
  static constexpr std::string_view kBeanKey = "beanReliefData";
  static constexpr std::int64_t kBeanReliefsPerDay = 2;
  static constexpr std::string_view kNoOffer = "没有救济信息";
  static constexpr std::string_view kClaimPending = "救济领取中...";

  ReliefManager();
  void init() override;

  // ---- gold relief
  bool checkNetRelief();
  std::shared_ptr<ReliefData> getNetReliefData() const { return relief_; }
  std::int64_t getNetReliefRemainCount();
  std::int64_t getDidAwardTimes();
  RequestResult requestReliefInfo(const Value& uid);
  void responseReliefInfo(RequestBase& request);
  // The offer of the pushed system information {relief, show, maxAwardTimes, didAwardTimes,
  // goldPer, index}.
  void updateReliefInfo(const Value& info);
  RequestResult requestReliefAward(const Value& uid, std::shared_ptr<ReliefData> offer = nullptr);
  void responseRelief(RequestBase& request);
  RequestResult doGetNetRelief();

  // ---- bean relief
  bool checkSingleRelief();
  std::shared_ptr<ReliefData> getSingleReliefData();
  void doGetSingleRelief();

  // The relief dialog's claim: kGoldRelief or kBeanRelief; other ids do nothing.
  void doGetRelief(int alertId);

  std::shared_ptr<ReliefData> getReliefData() const { return relief_; }
  void setReliefData(std::shared_ptr<ReliefData> offer) { relief_ = std::move(offer); }
  bool getDidGetAllRelief() const { return allUsed_; }
  void setDidGetAllRelief(bool flag) { allUsed_ = flag; }
  bool isCheckedRelief() const { return checked_; }
  void setCheckedRelief(bool flag) { checked_ = flag; }
  bool getRequestingReliefAward() const { return requesting_; }
  void clearLocalData() { requesting_ = false; }

  // The loaded relief file (none when no file could be opened).
  const std::shared_ptr<Value>& reliefTable() const { return file_; }
  const std::shared_ptr<GameState>& reliefState() const { return state_; }
  // Draws come from this generator (tests seed it).
  void setRandom(RandomEngine rng) { rng_ = rng; }

 protected:
  void didChangeDay() override;
  void didDisconnectedSocket() override { dropOffer(); }
  void didDisconnectedHttp() override { dropOffer(); }

 private:
  void dropOffer();
  void openReliefFile();
  void resetSingleReliefData();
  bool resetSingleReliefAwardData(Value& bean);
  std::optional<std::int64_t> adReliefTimes() const;
  void informDealingEngine();

  std::shared_ptr<ReliefData> relief_;
  bool allUsed_ = false;
  bool checked_ = false;
  bool requesting_ = false;
  std::shared_ptr<GameState> state_;
  std::shared_ptr<Value> file_;
  RandomEngine rng_;
  liveops::SelfToken<ReliefManager> self_ = std::make_shared<ReliefManager*>(this);
};

}  // namespace mj
