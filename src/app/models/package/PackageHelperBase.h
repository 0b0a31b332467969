#pragma once
// The protocol every numbered gift package answers, and its default behaviour (the helper of
// the package numbers without one of their own). The package manager finds a package's helper
// by its number and calls it for every answer, push and question about that package; the
// package's state lives in the manager's params record of the number, reached through the
// helper's accessors.
//
// Operations some helpers have and others lack (the home-screen trigger timers, the grade of
// the next offer, the routing of a paid order) answer "not had" by default, so the manager can
// tell the two apart.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/PackageTables.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "platform/value/Value.h"

namespace mj {

struct PackageParams;

// The data a package's dialog is built from: the package's own fields plus the goods objects
// (shared records of the goods catalogue) it sells.
struct PackageAlertData {
  Value fields = Value::map();
  GoodsDataPtr goodsData;
  std::vector<GoodsDataPtr> goodsDataArr;

  // The form the bus events carry: the fields, with goodsData and goodsDataArr as goods tables.
  Value toValue() const;
};

// The result of a trigger check, with the lines that explain each step (debug panels).
struct PackageTriggerCheck {
  bool passed = false;
  std::vector<std::string> lines;
};

class PackageHelperBase {
 public:
  virtual ~PackageHelperBase() = default;

  std::int64_t getPackageId() const { return packageId_; }
  void setPackageId(std::int64_t pid) { packageId_ = pid; }

  // ---- the package's state in the manager
  PackageParams& getParams() const;
  const Value& getInfo() const;
  void setInfo(Value info);
  Value& getBuyItem() const;
  Value& getShowData() const;
  void addBuyTimes();
  std::int64_t getLaunchTriggerTimes() const;
  void addLaunchTriggerTimes();
  // The package's row of the package table, nothing without one.
  const excel::TriggerPackageRow* getPackageConfig() const;
  // Its `title`, empty without a row.
  std::string getPackageTitle() const;

  // ---- the protocol
  virtual bool isOpen();
  virtual void didGetAllowTriggerList() {}
  virtual void didGetAllInfo() {}
  virtual void getInfoSuccessful(const Value& /*info*/) {}
  // `request` is the request model that was sent (absent where there is none).
  virtual void getInfoFailed(int /*code*/, const Value& /*request*/) {}
  virtual void updateSuccessful(const Value& /*info*/) {}
  virtual void updateFailed(int /*code*/, const Value& /*request*/) {}
  virtual void triggerSuccessful(const Value& /*info*/) {}
  virtual void triggerFailed(int /*code*/, const Value& /*request*/) {}
  virtual void awardSuccessful(const AwardDataPtr& /*award*/) {}
  virtual void awardFailed(int /*code*/, const Value& /*request*/) {}
  virtual void pullSuccessful() {}
  virtual void pullFailed(int /*code*/, const Value& /*request*/) {}
  // The dialog data, nothing when there is nothing to show now.
  virtual std::optional<PackageAlertData> getAlertData(const Value& /*params*/ = Value()) { return std::nullopt; }
  virtual void updateShowData(bool /*isOpened*/) {}
  virtual bool isAlertLayerShowed() { return false; }
  virtual std::optional<std::int64_t> getConfigVer() { return std::nullopt; }
  virtual PackageTriggerCheck checkTriggerConditions();
  // Each {gids, price, level}; nothing without choices.
  virtual std::optional<Value> getTestPickerDataSource() { return std::nullopt; }

  // ---- operations only some helpers have
  virtual bool hasHomeDelayTriggerTimer() const { return false; }
  virtual void startHomeDelayTriggerTimer() {}
  virtual void stopHomeDelayTriggerTimer() {}
  virtual bool hasTriggerInfo() const { return false; }
  virtual std::optional<excel::LadderRow> getTriggerInfo() { return std::nullopt; }
  // A paid order of the package (the order table of "kDidUpdateOrderResult"); nothing when the
  // helper has no such operation, else whether the package leaves the box.
  virtual std::optional<bool> dealPackageDataByOrderData(const Value& /*order*/) { return std::nullopt; }

 protected:
  // An info answer of the package while it is open: a map is kept as the info, and `event` goes
  // out on the package bus with {data}, the dialog data of the info (absent when the answer
  // holds no map or the info offers no dialog).
  void storeInfoAndAnnounce(const Value& info, std::string_view event);

 private:
  std::int64_t packageId_ = 0;
};

using PackageHelperPtr = std::shared_ptr<PackageHelperBase>;

// The helper of a package number: its own class when it has one, else the default helper.
PackageHelperPtr makePackageHelper(std::int64_t pid);

// Shared small helpers of the package helpers.
namespace packageutil {
// The goods of an id in the goods catalogue (nullptr when unknown or absent).
GoodsDataPtr goods(const Value& gid);
GoodsDataPtr goods(std::int64_t gid);
// Whether the goods catalogue knows the goods.
bool goodsKnown(const Value& gid);
// An online switch of the package engine (with the base review-mode test).
bool baseOpen();
bool paramOn(std::string_view key);
std::int64_t now();
}  // namespace packageutil

}  // namespace mj
