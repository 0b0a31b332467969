#pragma once
// The packages of the table and of the gold refill: lucky wheel (34), table props package (35),
// super cash machine (37), choose items (38) and the award package offered to a player who runs
// out of gold during a game (39).

#include <cstdint>
#include <optional>
#include <utility>

#include "app/models/package/PackageHelperBase.h"

namespace mj {

class PackageHelper34 : public PackageHelperBase {
 public:
  bool isOpen() override;
  void getInfoSuccessful(const Value& info) override;
  void updateSuccessful(const Value& info) override;
  void awardSuccessful(const AwardDataPtr& award) override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  std::optional<std::int64_t> getConfigVer() override;
  void setAwardTimes(std::int64_t n);
  std::int64_t getAwardTimes() const;
  bool isDayEnd() const;
};

class PackageHelper35 : public PackageHelperBase {
 public:
  bool isOpen() override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
};

class PackageHelper37 : public PackageHelperBase {
 public:
  bool isOpen() override;
  void getInfoSuccessful(const Value& info) override;
  void getInfoFailed(int /*code*/, const Value& /*request*/) override { setInfo(Value()); }
  void updateSuccessful(const Value& info) override { getInfoSuccessful(info); }
  void updateFailed(int /*code*/, const Value& /*request*/) override {}
  void awardSuccessful(const AwardDataPtr& award) override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  void updateShowData(bool isOpened) override;
  bool isAlertLayerShowed() override;
  void updatePackageData(const Value& info);
  void updatePackageStoreRedPoint();
  std::optional<std::int64_t> getMinGold(std::optional<std::int64_t> gid);
};

class PackageHelper38 : public PackageHelperBase {
 public:
  void getInfoSuccessful(const Value& info) override;
  void updateSuccessful(const Value& info) override;
  void awardSuccessful(const AwardDataPtr& award) override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  void setSeatShowedAlert(bool flag) { isSeatShowedAlert_ = flag; }
  bool isSeatShowedAlert() const { return isSeatShowedAlert_.value_or(false); }

 private:
  std::optional<bool> isSeatShowedAlert_;
};

class PackageHelper39 : public PackageHelperBase {
 public:
  bool isOpen() override;
  void getInfoSuccessful(const Value& info) override;
  void getInfoFailed(int /*code*/, const Value& /*request*/) override { setInfo(Value()); }
  void updateSuccessful(const Value& info) override { getInfoSuccessful(info); }
  void updateFailed(int /*code*/, const Value& /*request*/) override {}
  void updateShowData(bool /*isOpened*/) override {}
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  // (true, goods) when the lost amount may be answered with the award package.
  std::pair<bool, std::optional<std::int64_t>> checkEnableTrigger(std::optional<std::int64_t> gold);
  std::optional<bool> dealPackageDataByOrderData(const Value& order) override;
};

}  // namespace mj
