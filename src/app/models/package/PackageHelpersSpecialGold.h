#pragma once
// The special-price gold packages 33 ("特价金币") and 36 ("金币特卖场"): a ladder of gold goods
// at special prices of which the player sees three, starting at the player's price level. The
// level is set when the package is triggered (from the average payment), rises to the dearest
// goods bought once a day has passed, and the offer resets after a number of days without
// payment. Package 36 adds a final award and a cheaper first trigger.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/package/PackageHelperBase.h"
#include "app/models/package/PackageManager.h"

namespace mj {

class PackageHelperSpecialGold : public PackageHelperBase {
 public:
  explicit PackageHelperSpecialGold(std::int64_t packageNumber) : member_(packageNumber) {}

  void didGetAllowTriggerList() override;
  void didGetAllInfo() override;
  void getInfoSuccessful(const Value& info) override;
  void getInfoFailed(int code, const Value& request) override;
  void updateSuccessful(const Value& info) override;
  void triggerSuccessful(const Value& info) override;
  void triggerFailed(int /*code*/, const Value& /*request*/) override { setInfo(Value()); }
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  void updateShowData(bool isOpened) override;
  PackageTriggerCheck checkTriggerConditions() override;
  std::optional<Value> getTestPickerDataSource() override;
  std::optional<bool> dealPackageDataByOrderData(const Value& order) override;

  bool doesNeedShow();
  void didShow();
  std::vector<PackageGoldStep> getCurGoldArr();
  // The ladder: the table's goods the catalogue knows, cheapest first.
  const std::vector<GoodsDataPtr>& getGoldData(bool refresh = false);
  std::optional<std::int64_t> getGidWithPrice(double price);
  std::optional<std::int64_t> calculateCurGid(double average);
  double getDailyActivePayAverage() const;
  bool isDailyActivePaid() const;
  static constexpr std::size_t getDailyActivePeriod() { return 7; }
  bool doesNeedReset(const Value& lastPay, const Value& start) const;
  bool hasEoughDaysToTrigger() const;
  void doTrigger(std::optional<std::int64_t> gid);
  void requestPackageUpdate(std::optional<std::int64_t> gid);
  Value getGidsList();
  bool doesExpire() const;
  bool doesAllowTrigger() const;
  void initShowData();
  double getFirstTriggerPrice();

  void setCurGid(std::optional<std::int64_t> gid) { curGid_ = gid; }
  std::optional<std::int64_t> getCurGid() const { return curGid_; }
  void setBoughtGids(std::vector<std::int64_t> gids) { boughtGids_ = std::move(gids); }
  const std::vector<std::int64_t>& getBoughtGids() const { return boughtGids_; }
  void addBoughtGids(std::int64_t gid) { boughtGids_.push_back(gid); }
  void savePackageData(Value info) { setInfo(std::move(info)); }
  const Value* getDayStatementList() const;

 protected:
  bool is36() const { return member_ == 36; }
  const Value& condition() const;
  std::string_view showKey() const;
  Value displayTable();

 private:
  void triggerAttempt(std::optional<int> code, const Value& request);
  double priceOf(std::int64_t gid);

  std::int64_t member_ = 0;
  std::optional<std::int64_t> curGid_;
  std::vector<std::int64_t> boughtGids_;
  std::optional<std::vector<GoodsDataPtr>> goldData_;
  bool gotAllowList_ = false;
  bool gotAllInfo_ = false;
  bool dropNextUpdateGoods_ = false;
};

class PackageHelper33 : public PackageHelperSpecialGold {
 public:
  PackageHelper33() : PackageHelperSpecialGold(33) {}
};

class PackageHelper36 : public PackageHelperSpecialGold {
 public:
  PackageHelper36() : PackageHelperSpecialGold(36) {}
  void awardSuccessful(const AwardDataPtr& award) override;
  void awardFailed(int code, const Value& request) override;
};

}  // namespace mj
