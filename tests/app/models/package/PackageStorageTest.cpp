// The package box: rows from the server and the helpers, expiry, red points and their file.
#include "app/configs/EventConfig.h"
#include "app/models/package/PackageTestSupport.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

using packagetest::BusRecorder;
using packagetest::PackageTest;

// A package has one point of each kind, switched separately, so the tests often set one and check
// that the other stayed as it was.
constexpr int kGoods = PackageStorageHelper::Goods;
constexpr int kAward = PackageStorageHelper::Award;

// Builds a row as the server sends it. Without an end time the field is left out altogether, which
// the box reads as a row that lasts forever; needKeep is likewise present only when true.
Value serverRow(std::int64_t pid, std::optional<std::int64_t> end, std::int64_t gid, bool keep = false) {
  Value row = Value::map({{"pid", pid}, {"gids", Value::list({Value::map({{"gid", gid}})})}});
  if (end) row.set("endTimestamp", *end);
  if (keep) row.set("needKeep", true);
  return row;
}

class PackageStorageTest : public PackageTest {
 protected:
  void SetUp() override {
    // The base set-up resets the package singletons, so it has to come before the manager is
    // started; the other way round that start would be undone.
    PackageTest::SetUp();
    manager();  // its start opens the box's file
  }
  // Gives the package ids in box order, so a test can check sorting as well as content. A box
  // without a list gives an empty vector.
  std::vector<std::int64_t> pids() {
    std::vector<std::int64_t> out;
    if (const auto* rows = box().getStorageInfo()) {
      for (const Value& row : *rows) out.push_back(row["pid"].asInt());
    }
    return out;
  }
  // The pointer leads into the list the box returned, so use it at once and look the row up again
  // after changing the box or the clock. It is null when the package has no row.
  const Value* row(std::int64_t pid) {
    if (const auto* rows = box().getStorageInfo()) {
      for (const Value& r : *rows) {
        if (r["pid"].asInt() == pid) return &r;
      }
    }
    return nullptr;
  }
};

TEST_F(PackageStorageTest, ServerListKeepsOnlyBoxPackagesWithKnownGoods) {
  // Two of these six entries survive. The plain number 7 and the map whose gids is not a list
  // stand for malformed rows, which are passed over without harming their neighbours.
  const Value list = Value::list({serverRow(23, now() + 100, 600), serverRow(20, now() + 100, 418),  // 20 never goes in
                                  serverRow(24, now() + 50, 999999),                                 // unknown goods
                                  serverRow(25, std::nullopt, 648), Value(7), Value::map({{"gids", 1}})});
  box().setStorageInfo(&list);
  // The server's order is kept here: 25 has no end time and still follows 23, while addStorageInfo
  // would sort it to the front.
  EXPECT_EQ(pids(), (std::vector<std::int64_t>{23, 25}));
  EXPECT_EQ((*row(23))["iconUrl"].asString(), "icon_package_23.png");
  EXPECT_TRUE((*row(25))["isForever"].asBool());
  EXPECT_FALSE((*row(23))["isForever"].asBool());

  // An empty list after login keeps only the rows the server asked to keep.
  const Value kept = Value::list({serverRow(26, now() + 10, 672, true)});
  box().setStorageInfo(&kept);
  const Value empty = Value::list();
  box().setStorageInfo(&empty);
  EXPECT_EQ(pids(), (std::vector<std::int64_t>{26}));
}

TEST_F(PackageStorageTest, AddingSortsByEndAndUpdatesAnExistingRow) {
  BusRecorder events({EVENT_UPDATE_STORAGE_INFO});
  // The adds are made out of order on purpose: ends at +300, +100 and none have to come out as
  // none, +100, +300.
  box().addStorageInfo(23, now() + 300, 600, false);
  box().addStorageInfo(24, now() + 100, 624, false);
  box().addStorageInfo(25, std::nullopt, 648, true);
  EXPECT_EQ(pids(), (std::vector<std::int64_t>{25, 24, 23})) << "no end time first, then by end";
  EXPECT_EQ(events.count(EVENT_UPDATE_STORAGE_INFO), 3u);

  // A second add for 23 changes its row instead of adding another. The new end at +50 comes before
  // the +100 of 24, so the row also moves up.
  box().addStorageInfo(23, now() + 50, 601, false);
  EXPECT_EQ(pids(), (std::vector<std::int64_t>{25, 23, 24}));
  EXPECT_EQ((*row(23))["gid"].asInt(), 601);
  EXPECT_EQ((*row(23))["gids"][0]["gid"].asInt(), 600) << "its goods list stays";
  EXPECT_EQ(events.count(EVENT_UPDATE_STORAGE_INFO), 4u);

  // Refused adds change nothing.
  box().addStorageInfo(20, now() + 50, 418, true);            // not a box package
  box().addStorageInfo(26, now() + 50, 999999, true);         // unknown goods
  box().addStorageInfo(27, now() + 50, std::nullopt, false);  // no goods, not forced
  params[std::string(kConfigShenHeOpen)] = "1";
  box().addStorageInfo(28, now() + 50, 720, false);  // closed, not forced
  EXPECT_EQ(pids().size(), 3u);
  EXPECT_EQ(events.count(EVENT_UPDATE_STORAGE_INFO), 4u);
}

TEST_F(PackageStorageTest, RowsExpireOneSecondAfterTheirEnd) {
  box().addStorageInfo(24, now() + 10, 624, false);
  box().addStorageInfo(25, std::nullopt, 648, false);
  // Only the clock value moves and no timer is run, so it is the read inside row() that finds the
  // row ended. At end + 0 it is still there, at end + 1 it is gone.
  env->deviceNow += 10;
  EXPECT_TRUE(row(24)) << "ending this second";
  env->deviceNow += 1;
  EXPECT_FALSE(row(24));
  EXPECT_TRUE(row(25)) << "forever";
  // The ended looped package asks for its info again.
  EXPECT_EQ(lastRequest(PackageManager::kGetInfo)["pid"].asInt(), 24);
}

TEST_F(PackageStorageTest, RedPointsFollowTheRulesAndTheirTotal) {
  // The add itself lights the goods point; the award point has to be switched on separately.
  box().addStorageInfo(23, now() + 100, 600, false);
  EXPECT_TRUE(box().getRedPoint(23, kGoods));
  EXPECT_FALSE(box().getRedPoint(23, kAward));
  box().updateStorageRedPointData(true, 23, kAward, false);
  EXPECT_EQ(box().getTotalRedPoint(), 1) << "one package with both points counts once";
  // Package 24 has no row in the box, yet its award point counts: the total follows the points,
  // not the rows.
  box().updateStorageRedPointData(true, 24, kAward, true);
  EXPECT_EQ(box().getTotalRedPoint(), 2);
  // Removing the row takes both of its points along, which leaves only the one of 24 in the total.
  box().removeStorageInfo(23);
  EXPECT_FALSE(box().getRedPoint(23, kGoods));
  EXPECT_FALSE(box().getRedPoint(23, kAward));
  EXPECT_EQ(box().getTotalRedPoint(), 1);
  box().updateStorageRedPointData(true, 9999, kGoods, true);  // no such package: logged, nothing
  EXPECT_EQ(box().getTotalRedPoint(), 1);
}

TEST_F(PackageStorageTest, RedPointsAndTipsAreSavedAndReloaded) {
  box().addStorageInfo(23, now() + 1000, 600, false);
  box().updateStorageRedPointData(true, 24, kAward, true);
  box().resetPackageStorageTipByPid(24, true);
  EXPECT_EQ(box().getShowPackageStorageTipPid(), 24);
  box().resetPackageStorageTipByPid(23, true);
  EXPECT_EQ(box().getShowPackageStorageTipPid(), 23) << "one tip at a time";

  // A second start on the same day: the points come back from the file, no reload is pending.
  restartPackages();
  // The restart only saves and clears; this call is what opens the file again.
  manager();
  EXPECT_FALSE(box().isReloadPending());
  EXPECT_TRUE(box().getRedPoint(23, kGoods));
  EXPECT_TRUE(box().getRedPoint(24, kAward));
  EXPECT_EQ(box().getShowPackageStorageTipPid(), 23);
  // The server's box list of that start switches every goods point off.
  const Value list = Value::list({serverRow(23, now() + 1000, 600)});
  // With no reload pending, a server list turns goods points off, even for a package that is in
  // the list.
  box().setStorageInfo(&list);
  EXPECT_FALSE(box().getRedPoint(23, kGoods));

  // A start on a new day rebuilds the map; the server's list lights the goods points again.
  restartPackages();
  // The clock moves after the old run has saved and before the new one starts, so the start finds
  // a file written on an earlier day.
  env->deviceNow += RZTime::kSecondsPerDay;
  manager();
  EXPECT_TRUE(box().isReloadPending());
  EXPECT_FALSE(box().getRedPoint(24, kAward)) << "rebuilt with every point off";
  // The same list as above now has the opposite effect, because a reload is pending: the goods
  // point of each package in it, here 23, is switched on.
  box().setStorageInfo(&list);
  EXPECT_TRUE(box().getRedPoint(23, kGoods));
}

// A damaged file gives the data of its last good copy, and fresh data only when that copy is
// damaged too.
TEST_F(PackageStorageTest, ADamagedFileGivesItsLastGoodCopyElseFreshData) {
  for (const bool copyDamaged : {false, true}) {
    SCOPED_TRACE(copyDamaged ? "copy damaged too" : "copy good");
    // Set again in each pass, because the second pass starts from what the first one left behind.
    box().updateStorageRedPointData(true, 24, kAward, true);
    // The restart comes before the damage: it lets waiting saves finish, so none of them can write
    // a good file over the damaged one.
    restartPackages();
    const std::string path = createUserDataState(store::kPackageDataFileName)->getGameStatePath();
    for (const std::string& damaged : copyDamaged
                                          ? std::vector<std::string>{path, path + std::string(store::kBackupSuffix)}
                                          : std::vector<std::string>{path}) {
      // Opening for writing empties the file first, so nothing of the old content is left behind
      // the short text.
      std::FILE* f = std::fopen(damaged.c_str(), "wb");
      ASSERT_TRUE(f);
      std::fputs("not a state file", f);
      std::fclose(f);
    }
    // The damaged file is first read here, when the manager starts the box again.
    manager();
    // With a good copy the award point of 24 comes back; with both files damaged it is gone.
    EXPECT_EQ(box().getRedPoint(24, kAward), !copyDamaged);
    if (copyDamaged) { EXPECT_TRUE(box().isReloadPending()); }
  }
}

TEST_F(PackageStorageTest, DayChangeLightsGoodsPointsAndSavesOnce) {
  BusRecorder events({EVENT_UPDATE_STORAGE_INFO});
  box().didChangeDay();
  EXPECT_EQ(events.count(EVENT_UPDATE_STORAGE_INFO), 0u) << "an empty box sends nothing";
  box().addStorageInfo(23, now() + 1000, 600, false);
  // The add above has lit this point, so it is switched off to prove that the day change lights it
  // again.
  box().updateStorageRedPointData(false, 23, kGoods, true);
  box().didChangeDay();
  EXPECT_TRUE(box().getRedPoint(23, kGoods));
  // One event comes from the add and one from the day change; switching the point off sent none.
  EXPECT_EQ(events.count(EVENT_UPDATE_STORAGE_INFO), 2u);
  EXPECT_TRUE(box().isReloadPending());
}

TEST_F(PackageStorageTest, ClearingLocalDataDropsThePoints) {
  // The point is set for a package without a row, so the clearing has to reach the points
  // themselves and not just the rows.
  box().updateStorageRedPointData(true, 24, kAward, true);
  box().clearLocalData();
  EXPECT_FALSE(box().getRedPoint(24, kAward));
}

TEST_F(PackageStorageTest, GuideEntriesAreTakenOnceWhileInTheBox) {
  box().getPackageStorageGuideData();
  EXPECT_FALSE(box().getStorageGuideId()) << "no box yet";
  box().addStorageInfo(23, now() + 100, 600, false);
  EXPECT_FALSE(box().getStorageGuideId()) << "the guide list starts empty";
  // The file data marks 23 as true, under its number written as text, although no guide id was
  // handed out in this test.
  EXPECT_TRUE(box().fileData()["storageGuideData"]["23"].asBool());
}

}  // namespace
}  // namespace mj
