/*
 * Turns server answers about the table and refill packages into stored info, bus messages and the
 * data their dialogs draw. An answer goes into the params record of its helper, and the alert
 * builders later join that record with goods and table rows, giving nothing when a required part
 * is absent. Package 37 also keeps its storage box entry and red point in step with the info.
 * Package 39 matches a gold amount against configured ranges to choose the goods to offer. Award
 * results go out as messages and leave the stored info as it is.
 */
#include "app/models/package/PackageHelpersSeat.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/PriceLadderTables.h"
#include "app/models/item/ItemData.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/utils/UmengConfig.h"

namespace mj {

namespace {

MsgBus& packageBus() { return gMgr().getPackageManager().bus(); }

// A null award gives an empty Value, so listeners still get their message, with nothing under
// "data".
Value awardTable(const AwardDataPtr& award) {
  return award ? award->getProperties({"items", "vipItems", "firstItems"}) : Value();
}

}  // namespace

// ---- 34 lucky wheel

bool PackageHelper34::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage34Open); }

void PackageHelper34::getInfoSuccessful(const Value& info) { storeInfoAndAnnounce(info, "package34GetInfoSuccessful"); }

void PackageHelper34::updateSuccessful(const Value& info) {
  storeInfoAndAnnounce(info, "package34UpdateInfoSuccessful");
}

void PackageHelper34::awardSuccessful(const AwardDataPtr& award) {
  packageBus().sendMsg("package34GetAwardSuccessful", Value::map({{"data", awardTable(award)}}));
}

// Needs stored info with a numeric gid that resolves to goods. The info is taken by reference
// because the wheel cells are completed in place below.
std::optional<PackageAlertData> PackageHelper34::getAlertData(const Value& params) {
  if (!isOpen()) return std::nullopt;
  PackageParams& state = getParams();
  Value& info = state.info;
  if (!info.isMap() || !info["gid"].isNumber()) return std::nullopt;
  const GoodsDataPtr goods = packageutil::goods(info["gid"]);
  if (!goods) return std::nullopt;
  const Value& cells = excel::table(excel::WheelCellTable::kModule);
  // Adds the look of a cell (bg, particle flag, ver) from the row whose gid is the goods id and
  // whose id is the cell's pos. The differing defaults -1 and -2 keep a row without id from
  // matching a cell without pos. A cell that finds no row stays as the server sent it. This must
  // run before the field copy below, which takes roulleteList with the additions.
  if (info["roulleteList"].isList()) {
    for (Value& cell : info.slot("roulleteList").mutableItems()) {
      for (const Value& row : cells.items()) {
        if (row["gid"].asInt(0) != goods->getId() || row["id"].asInt(-1) != cell["pos"].asInt(-2)) continue;
        cell.set("bg", row["bg"]);
        cell.set("isNeedParticle", row["isNeedParticle"]);
        cell.set("ver", row["ver"]);
        break;
      }
    }
  }
  goods->setPackageId(getPackageId());
  PackageAlertData data;
  data.goodsData = goods;
  data.fields =
      Value::map({{"external", params}, {"name", getPackageTitle()}, {"gold", goods->getGainGoldCount(false)}});
  for (std::string_view key :
       {"pid", "luckyId", "drawTimes", "progress", "maxProgress", "roulleteList", "drawPosition", "isDayEnd"}) {
    data.fields.set(key, info[key]);
  }
  return data;
}

// Reads the version from the first row alone, so that row speaks for the whole table.
std::optional<std::int64_t> PackageHelper34::getConfigVer() {
  const Value& cells = excel::table(excel::WheelCellTable::kModule);
  if (cells.empty() || !cells[0]["ver"].isNumber()) return std::nullopt;
  return cells[0]["ver"].asInt();
}

// Changes the count in info that already exists. Without info the call does nothing, and
// getAwardTimes goes on reading 0.
void PackageHelper34::setAwardTimes(std::int64_t n) {
  Value& info = getParams().info;
  if (info.isMap()) info.set("drawTimes", n);
}

std::int64_t PackageHelper34::getAwardTimes() const { return getInfo()["drawTimes"].asInt(0); }

// Without info the day counts as ended, while info that lacks the field counts as not ended.
bool PackageHelper34::isDayEnd() const {
  if (!getInfo().isMap()) return true;
  return getInfo()["isDayEnd"].truthy();
}

// ---- 35 table props package

bool PackageHelper35::isOpen() { return packageutil::baseOpen() && packageServices().seatPropsOpen(); }

// Checks the seat props switch alone, not the base condition that isOpen adds. The first row that
// lists the room level decides: if its goods is unknown the result is empty, and later rows are
// not tried. A missing or non-numeric roomLevel is taken as level 1.
std::optional<PackageAlertData> PackageHelper35::getAlertData(const Value& params) {
  if (!packageServices().seatPropsOpen()) return std::nullopt;
  const std::int64_t level = params["roomLevel"].isNumber() ? params["roomLevel"].asInt() : 1;
  const excel::TriggerPackageRow* config = getPackageConfig();
  if (!config) return std::nullopt;
  for (const Value& row : excel::table(excel::SeatPropsPackageTable::kModule).items()) {
    bool serves = false;
    for (const Value& l : row["roomLevels"].items()) serves = serves || l.asInt(-1) == level;
    if (!serves) continue;
    const GoodsDataPtr goods = packageutil::goods(row["id"]);
    if (!goods) return std::nullopt;
    PackageAlertData data;
    data.fields = row;
    data.fields.set("pid", config->id);
    data.fields.set("name", config->title);
    data.fields.set("roomLevel", level);
    data.goodsData = goods;
    return data;
  }
  return std::nullopt;
}

// ---- 37 super cash machine

bool PackageHelper37::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage37Open); }

// An answer that arrives while the package is closed wipes the stored info, so old offers don't
// outlive the switch.
void PackageHelper37::getInfoSuccessful(const Value& info) {
  if (!isOpen()) {
    setInfo(Value());
    return;
  }
  updatePackageData(info);
}

void PackageHelper37::updatePackageData(const Value& info) {
  if (!info.isMap()) return;
  // Must be worked out before setInfo, since it asks whether info existed until now. The first
  // answer enters the box even without a gid; a later one does so when it carries a gid. A later
  // progress update without gid therefore leaves the box entry alone.
  const bool intoBox = !getInfo().isMap() || info["gid"].isNumber();
  setInfo(info);
  // Reads the info just stored, so it has to follow setInfo.
  updatePackageStoreRedPoint();
  if (intoBox) {
    packageStorageHelper().addStorageInfo(
        getPackageId(), info["endTimestamp"].isNumber() ? std::optional(info["endTimestamp"].asInt()) : std::nullopt,
        info["gid"].isNumber() ? std::optional(info["gid"].asInt()) : std::nullopt, true);
  }
  packageBus().sendMsg("handle_update_package_37", Value::map({{"data", info}}));
}

// The point is lit when the player's gold is below the minimum of the current offer. With a
// minGold of 3000, 2999 lights it and 3000 puts it out. If either number is unknown it is put out
// too.
void PackageHelper37::updatePackageStoreRedPoint() {
  if (!isOpen()) return;
  const Value& info = getInfo();
  if (!info.isMap() || !info["gid"].isNumber()) return;
  const auto minGold = getMinGold(info["gid"].asInt());
  const auto gold = packageServices().gold();
  packageStorageHelper().updateStorageRedPointData(minGold && gold && *gold < *minGold, getPackageId(),
                                                   PackageStorageHelper::Award, false);
}

// The first awardList entry with this gid decides, and gives nothing if its minGold is not a
// number.
std::optional<std::int64_t> PackageHelper37::getMinGold(std::optional<std::int64_t> gid) {
  if (!isOpen() || !getInfo().isMap() || !gid) return std::nullopt;
  for (const Value& entry : getInfo()["awardList"].items()) {
    if (entry["gid"].asInt(0) == *gid) {
      return entry["minGold"].isNumber() ? std::optional(entry["minGold"].asInt()) : std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<PackageAlertData> PackageHelper37::getAlertData(const Value&) {
  if (!isOpen() || !getInfo().isMap()) return std::nullopt;
  PackageAlertData data;
  data.fields = getInfo();
  data.fields.set("name", getPackageTitle());
  // Entries with unknown goods are skipped, so goodsDataArr can be shorter than the awardList in
  // the fields and must not be matched to it by index.
  for (const Value& entry : getInfo()["awardList"].items()) {
    const GoodsDataPtr goods = packageutil::goods(entry["gid"]);
    if (!goods) continue;
    // The goods shows the items this offer gives (the shared goods record changes).
    goods->setProperties(Value::map({{"items", entry["items"]}}));
    data.goodsDataArr.push_back(goods);
  }
  return data;
}

void PackageHelper37::updateShowData(bool isOpened) {
  // Replaces the whole show record, so other keys kept there would be lost.
  getParams().showData = Value::map({{"isShowInSeatEnd", isOpened}});
}

bool PackageHelper37::isAlertLayerShowed() { return getParams().showData["isShowInSeatEnd"].truthy(); }

void PackageHelper37::awardSuccessful(const AwardDataPtr& award) {
  packageBus().sendMsg("handle_get_pacakge_award", Value::map({{"data", awardTable(award)}}));
}

// ---- 38 choose items

void PackageHelper38::getInfoSuccessful(const Value& info) { storeInfoAndAnnounce(info, "package38GetInfoSuccessful"); }

void PackageHelper38::updateSuccessful(const Value& info) {
  storeInfoAndAnnounce(info, "package38UpdateInfoSuccessful");
}

void PackageHelper38::awardSuccessful(const AwardDataPtr& award) {
  packageBus().sendMsg("package38GetAwardSuccessful", Value::map({{"data", awardTable(award)}}));
}

// Like the wheel, needs info with a known goods. The chosen items are keyed by their position as
// text: pos 2 with id 501 and count 3 becomes "2" holding that id and count. Choices lacking a
// numeric pos or id are left out, so the dialog must cope with gaps.
std::optional<PackageAlertData> PackageHelper38::getAlertData(const Value& params) {
  if (!isOpen()) return std::nullopt;
  const Value& info = getInfo();
  if (!info.isMap() || !info["gid"].isNumber()) return std::nullopt;
  const GoodsDataPtr goods = packageutil::goods(info["gid"]);
  if (!goods) return std::nullopt;
  goods->setPackageId(getPackageId());
  Value items = Value::map();
  for (const Value& choice : info["chooseItems"].items()) {
    if (!choice["pos"].isNumber() || !choice["id"].isNumber()) continue;
    items.set(std::to_string(choice["pos"].asInt()), Value::map({{"id", choice["id"]}, {"count", choice["count"]}}));
  }
  PackageAlertData data;
  data.goodsData = goods;
  data.fields = Value::map({{"external", params},
                            {"name", getPackageTitle()},
                            {"itemDatas", std::move(items)},
                            {"price", goods->getRmb()},
                            {"gold", goods->getGainGoldCount(false)}});
  for (std::string_view key : {"pid", "progress", "maxProgress", "isAbleBuy"}) data.fields.set(key, info[key]);
  return data;
}

// ---- 39 award package

bool PackageHelper39::isOpen() { return packageutil::baseOpen() && packageutil::paramOn(kConfigPackage39Open); }

// Anything but a map received while open clears the info, which also stops checkEnableTrigger and
// the dialog.
void PackageHelper39::getInfoSuccessful(const Value& info) { setInfo(isOpen() && info.isMap() ? info : Value()); }

// The goods comes from the caller's gid, not from the stored info. An unknown gid still yields
// data, with an empty goods list.
std::optional<PackageAlertData> PackageHelper39::getAlertData(const Value& params) {
  if (!isOpen() || !getInfo().isMap() || !getInfo()["isAble"].truthy() || !params["gid"].isNumber())
    return std::nullopt;
  PackageAlertData data;
  data.fields = getInfo();
  data.fields.set("name", getPackageTitle());
  if (const GoodsDataPtr goods = packageutil::goods(params["gid"])) data.goodsDataArr.push_back(goods);
  return data;
}

// Takes the first row whose range holds the gold amount, both ends included; an upper end of -1
// means no limit. With ranges 100 to 499 and 500 to -1, 499 gets the first goods and 9000 the
// second. Where ranges overlap, table order decides.
std::pair<bool, std::optional<std::int64_t>> PackageHelper39::checkEnableTrigger(std::optional<std::int64_t> gold) {
  if (!gold || !isOpen() || !getInfo().isMap() || !getInfo()["isAble"].truthy()) return {false, std::nullopt};
  for (const Value& row : excel::table(excel::LossPackageTable::kModule).items()) {
    const Value& range = row["goldsRange"];
    if (range.size() < 2 || !row["gid"].isNumber()) continue;
    const std::int64_t lo = range[0].asInt(0);
    const std::int64_t hi = range[1].asInt(0);
    if (lo <= *gold && (*gold <= hi || hi == -1)) return {true, row["gid"].asInt()};
  }
  return {false, std::nullopt};
}

// Passes on the order whatever its status, so listeners must read the status themselves.
std::optional<bool> PackageHelper39::dealPackageDataByOrderData(const Value& order) {
  packageBus().sendMsg("package39PayResult", Value::map({{"data", order}}));
  return false;
}

}  // namespace mj
