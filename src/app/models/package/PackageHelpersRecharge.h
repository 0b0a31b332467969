#pragma once
// The helpers of the packages that sell one recharge at a time: luck change (07), unlimited
// gold card (18), daily first recharge (19), first recharge (20) and back to peak (22).
// Their state lives in the manager's params record; the show marks of 20 and 22 belong to the
// user who set them.

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/package/PackageHelperBase.h"

namespace mj {

class PackageHelper07 : public PackageHelperBase {
 public:
  bool isOpen() override;
  void updateSuccessful(const Value& info) override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  // The luck-change configuration id the settlement request carries; nothing without rows.
  std::optional<std::int64_t> getId();
};

class PackageHelper18 : public PackageHelperBase {
 public:
  bool isOpen() override;
  void getInfoSuccessful(const Value& info) override;
  void getInfoFailed(int code, const Value& request) override;
  void updateSuccessful(const Value& info) override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  void updateShowData(bool isOpened) override;
  bool isAlertLayerShowed() override;
  bool isEffecting();
  static std::optional<std::int64_t> getGidByPlan(const Value& plan);
  void updatePackageData(Value info);
};

class PackageHelper19 : public PackageHelperBase {
 public:
  bool isOpen() override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
};

// The show mark of a dialog, kept per user: a mark set for one user reads as unset for another.
class UserShowMark {
 public:
  static void set(Value& showData, bool isOpened);
  static bool get(Value& showData);
};

class PackageHelper20 : public PackageHelperBase {
 public:
  bool isOpen() override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  void updateShowData(bool isOpened) override { UserShowMark::set(getShowData(), isOpened); }
  bool isAlertLayerShowed() override { return UserShowMark::get(getShowData()); }
  // "-1" shows to every register version; else both must be three numbers and the register
  // version not lower than the show version.
  static bool checkRegisterVersion(const std::optional<std::string>& showVersion,
                                   const std::optional<std::string>& registerVersion);
};

class PackageHelper22 : public PackageHelperBase {
 public:
  bool isOpen() override;
  void getInfoSuccessful(const Value& info) override { setInfo(info); }
  void getInfoFailed(int code, const Value& request) override;
  void updateSuccessful(const Value& info) override;
  void updateFailed(int /*code*/, const Value& /*request*/) override {}
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  void updateShowData(bool isOpened) override { UserShowMark::set(getShowData(), isOpened); }
  bool isAlertLayerShowed() override { return UserShowMark::get(getShowData()); }
  static std::optional<std::int64_t> getFitGidByMaxGold(const Value& maxGold);
};

}  // namespace mj
