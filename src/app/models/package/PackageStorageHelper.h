#pragma once
// The package box: the triggered gift packages the player can still open from the home screen
// (one row per package, ordered by end time), two red points per configured package (something
// to buy, something to collect) with their total, the tip (the package whose bubble the home
// icon shows next) and the guide list. The rows come from the server after every login and from
// the package helpers; the red points, tip flags and guide data persist in the package store
// file (store::kPackageDataFileName) from one run to the next.
//
// One shared object: packageStorageHelper(). Every change of the rows posts
// EVENT_UPDATE_STORAGE_INFO (no payload), except the server's list and expiry.
//
// Row fields: pid, endTimestamp (absent: forever), gids [{gid}], gid (the latest client add),
// iconUrl, isForever, needKeep.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/PackageTables.h"
#include "platform/value/Value.h"

namespace mj {

class GameState;

class PackageStorageHelper {
 public:
  // Red-point kinds.
  static constexpr int Goods = 1;
  static constexpr int Award = 2;
  static constexpr double kDelaySave = 0.1;

  // File keys.
  static constexpr std::string_view kCurrentTime = "currentTime";
  static constexpr std::string_view kRedPointData = "storageRedPointData";
  static constexpr std::string_view kGuideData = "storageGuideData";
  static constexpr std::string_view kTipData = "tipData";
  static constexpr std::string_view kGuideTable = "GuideTable";

  // ---- life cycle
  void initGameState();
  void clearLocalData();
  void didChangeDay();
  void setDirtyData(bool dirty) { dirtyData_ = dirty; }
  bool getDirtyData() const { return dirtyData_; }

  // ---- rows
  // Drops expired rows first; nothing before the first list or add.
  const std::vector<Value>* getStorageInfo();
  bool isExistStorageInfo(std::int64_t pid) const;
  // The server's box list ("bucket"), or nothing when the answer failed.
  void setStorageInfo(const Value* list);
  void addStorageInfo(std::int64_t pid, std::optional<std::int64_t> endTimestamp, std::optional<std::int64_t> gid,
                      bool force);
  void removeStorageInfo(std::int64_t pid);
  void updateStorageInfo();

  // ---- red points
  // The map pid text -> {"1": goods point, "2": award point}; rebuilt or recomputed first when
  // due. Nothing only when the store cannot hold it.
  const Value& getStorageRedPointData(const std::vector<Value>* rows = nullptr);
  // The lit state of one point (false without an entry).
  bool getRedPoint(std::int64_t pid, int kind);
  void updateStorageRedPointData(bool lit, std::int64_t pid, int kind, bool save);
  // The package's rule: (goods, award). Without `computeOnly` both points are written.
  std::pair<bool, bool> addStorageRedPointDataByPid(std::int64_t pid, bool computeOnly = false);
  // Opening a package's screen settles its goods point. A running super ATM (37, opened with the
  // goods id bought) settles its award point instead, and only once the player's gold is above
  // the gold below which it pays out: until then there is still something to collect.
  void clearRedPointOnOpen(std::int64_t pid, const Value& info);
  std::int64_t getTotalRedPoint();
  void updateStorageChangeDay(std::int64_t pid, bool save);

  // ---- configuration
  const excel::TriggerPackageTable& getTriggerPackageConfig();
  const excel::TriggerPackageRow* getTriggerPackageIdConfig(std::int64_t pid);
  bool isStoragePackage(std::int64_t pid);

  // ---- tip and guide
  const Value& getPackageStorageTipData();
  std::optional<std::int64_t> getShowPackageStorageTipPid();
  void resetPackageStorageTipByPid(std::int64_t pid, bool flag);
  const Value& getPackageStorageGuideData();
  // Takes the first guide entry whose package is in the box out of the list; its id text and row.
  std::optional<std::pair<std::string, Value>> getStorageGuideId();
  void removeStorageGuideId(std::optional<std::int64_t> pid);
  const Value& getStorageGuideConifg();

  // ---- state, for the home screen and tests
  bool isReloadPending() const { return needReloadPackageData_; }
  const Value& fileData() const { return *file_; }
  // Back to the state of a new run without touching the file (tests).
  void reset() { *this = PackageStorageHelper(); }

 private:
  void save();
  void delaySave();
  std::vector<std::string> configuredKeys();
  std::size_t rowIndex(std::int64_t pid) const;
  void clearPoints(std::int64_t pid);
  void removePackageInfo(std::int64_t pid, bool expired);
  void decorate(Value& row);
  void sortBox();

  std::optional<excel::TriggerPackageTable> config_;
  std::shared_ptr<GameState> state_;
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
  std::optional<std::vector<Value>> box_;
  bool dirtyData_ = true;
  std::optional<std::int64_t> totalRedPoint_;
  bool needReloadPackageData_ = true;
  bool firstReloadPackageData_ = true;
};

PackageStorageHelper& packageStorageHelper();

}  // namespace mj
