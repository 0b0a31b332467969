#pragma once
// The looped packages 23 to 31: time-limited offers of one goods that the home screen triggers
// by itself at a price grade chosen for the player. When an offer ends the server reports its
// `status` and `level`, and the next offer moves one grade up, down, or stays (with a floor of a
// third of the player's average payment on the way down). One template; the members differ in
// their tables, their title, the form of their dialog data and whether the trigger carries a
// price.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/configs/fromExcel/PackageTables.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/package/PackageHelperBase.h"

namespace mj {

class PackageHelperLooped : public PackageHelperBase {
 public:
  // One grade of the player's segment with the price of its goods (0 when the goods is unknown).
  struct Grade {
    double rmb = 0;
    excel::LadderRow config;
  };

  // A pending timer dies with the helper: its callback holds only a weak handle.
  explicit PackageHelperLooped(std::int64_t packageNumber) : member_(packageNumber) {}

  void didGetAllInfo() override { didGetAllInfo_ = true; }
  void getInfoSuccessful(const Value& info) override { updatePackageData(info); }
  void updateSuccessful(const Value& info) override;
  void updateFailed(int code, const Value& request) override;
  void triggerSuccessful(const Value& info) override;
  std::optional<PackageAlertData> getAlertData(const Value& params = Value()) override;
  PackageTriggerCheck checkTriggerConditions() override;
  std::optional<Value> getTestPickerDataSource() override;

  bool hasHomeDelayTriggerTimer() const override { return true; }
  void startHomeDelayTriggerTimer() override;
  void stopHomeDelayTriggerTimer() override;
  bool isHomeDelayTriggerTimerPending() const { return timer_ != kNoCommerceTimer; }
  bool hasTriggerInfo() const override { return true; }
  std::optional<excel::LadderRow> getTriggerInfo() override;

  const excel::TemplateLadder& getClientConfig();
  const excel::TriggerConditions& getTriggerConditions();
  void updatePackageData(const Value& info);
  // Nothing without a segment; the list of the last segment stays then.
  const std::vector<Grade>* getGroupGradeConfig();
  std::optional<excel::LadderRow> getStatusGradeInfo();
  std::optional<excel::LadderRow> getDefaultGradeInfo();
  // The trigger's fields for a ladder row: pid, level, gids, and for 23 to 25 the price.
  Value triggerParams(const excel::LadderRow& row);
  bool getDidGetAllInfo() const { return didGetAllInfo_; }

 private:
  bool isGoldBag() const { return member_ >= 29; }
  bool sendsPrice() const { return member_ <= 25; }
  void fire();

  std::int64_t member_ = 0;
  bool didGetAllInfo_ = false;
  std::optional<excel::TemplateLadder> clientConfig_;
  std::optional<excel::TriggerConditions> triggerConditions_;
  Value userGroupId_;
  std::vector<Grade> groupConfigs_;
  bool hasGroupConfigs_ = false;
  std::uint64_t timer_ = kNoCommerceTimer;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

#define MJ_LOOPED_PACKAGE_HELPER(N)                     \
  class PackageHelper##N : public PackageHelperLooped { \
   public:                                              \
    PackageHelper##N() : PackageHelperLooped(N) {}      \
  };
MJ_LOOPED_PACKAGE_HELPER(23)
MJ_LOOPED_PACKAGE_HELPER(24)
MJ_LOOPED_PACKAGE_HELPER(25)
MJ_LOOPED_PACKAGE_HELPER(26)
MJ_LOOPED_PACKAGE_HELPER(27)
MJ_LOOPED_PACKAGE_HELPER(28)
MJ_LOOPED_PACKAGE_HELPER(29)
MJ_LOOPED_PACKAGE_HELPER(30)
MJ_LOOPED_PACKAGE_HELPER(31)
#undef MJ_LOOPED_PACKAGE_HELPER

}  // namespace mj
