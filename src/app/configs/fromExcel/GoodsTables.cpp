/*
 * Builds the shop's lookup tables from the raw sheets and answers what can be sold, for which
 * prop, through which pay type and how heavily a failed payment weighs. Each constructor validates
 * its rows, leaves out the bad ones with a note in `problems_` and indexes the rest in a map; the
 * `load` functions pass in the shared table and log the notes. The goods filter is applied while
 * the catalogue is built, so a change in the filter's inputs needs a new catalogue. Props reach
 * their goods through that filtered catalogue.
 */
#include "app/configs/fromExcel/GoodsTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {

bool readGoodsRow(RowReader& r, GoodsRow& g) {
  g.id = r.integer("id");
  // Falls back to the id read just above, so `id` has to be read first. Later code takes `jfid ==
  // id` to mean that the goods has its own billing point.
  g.jfid = r.integerOr("jfid", g.id);
  g.name = r.textOr("name", "");
  g.aliasName = r.textOr("aliasName", "");
  g.itemId = r.integerOr("itemId", 0);
  g.items = readItemCounts(r, "items");
  g.vipItems = readItemCounts(r, "vipItems");
  g.firstItems = readItemCounts(r, "firstItems");
  g.rmb = r.numberOr("rmb", 0);
  g.diamond = r.integerOr("diamond", 0);
  g.voucher = r.numberOr("voucher", 0);
  g.oldRmb = r.numberOr("oldRmb", 0);
  g.oldDiamond = r.numberOr("oldDiamond", 0);
  g.oldVoucher = r.numberOr("oldVoucher", 0);
  g.platform = r.integerOr("platform", 3);
  g.enableSms = r.booleanOr("enableSms", false);
  g.onlySms = r.booleanOr("onlySms", false);
  g.isDisableDiscount = r.booleanOr("isDisableDiscount", false);
  g.enableCoupon = r.booleanOr("enableCoupon", false);
  g.enableVipAdd = r.booleanOr("enableVipAdd", false);
  g.isRebate = r.booleanOr("isRebate", false);
  g.icon = r.textOr("icon", "");
  g.priceRatioDesc = r.textOr("priceRatioDesc", "");
  g.storeSubTitle = r.textOr("storeSubTitle", "");
  g.storeCellFlagType = r.integerOr("storeCellFlagType", 0);
  g.desc = r.textOr("desc", "");
  g.giftDesc = r.textOr("giftDesc", "");
  g.firstGiftDesc = r.textOr("firstGiftDesc", "");
  g.specialDesc = r.textOr("specialDesc", "");
  g.payAlertType = r.integerOr("payAlertType", 1);
  g.paySuccessType = r.integerOr("paySuccessType", 1);
  g.packageId = r.integerOr("packageId", 0);
  // The range checks run only on a row that has read well so far, so a row with a broken column is
  // not also reported for its range.
  if (r.ok() && (g.platform < 1 || g.platform > 3)) r.problem("`platform` is not 1, 2 or 3");
  if (r.ok() && (g.rmb < 0 || g.diamond < 0)) r.problem("a negative price");
  return r.ok();
}

// The order matters: the platform test applies to all goods, but goods without a money price are
// kept right after it. The review, pay type, price limit and once-only tests therefore touch money
// goods alone.
bool GoodsCatalogue::keeps(const GoodsRow& g, const GoodsFilter& f) {
  if (!g.soldIn(f.appStoreBuild)) return false;
  if (!g.hasMoneyPrice()) return true;
  // During store review, goods that borrow another goods' billing point are left out.
  if (f.storeReview && g.id != g.jfid) return false;
  if (f.supportsSomePayType && !f.supportsSomePayType(g) && !f.smsOnlyWithOpenList) return false;
  // Both limits are inclusive, and -1 switches one off: with a maximum of 30, goods at 30 stay and
  // goods at 30.5 go.
  if (f.payMaxRmb != -1 && g.rmb > f.payMaxRmb) return false;
  if (f.payMinRmb != -1 && g.rmb < f.payMinRmb) return false;
  if (g.id == kOnceOnlyGoodsId && f.boughtOnceOnlyGoods) return false;
  return true;
}

GoodsCatalogue GoodsCatalogue::load(const GoodsFilter& filter) {
  GoodsCatalogue c(table(kModule), filter);
  logProblems(c.problems());
  return c;
}

GoodsCatalogue::GoodsCatalogue(const Value& rows, const GoodsFilter& filter) {
  std::map<std::int64_t, bool> seen;
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    GoodsRow g;
    if (!readGoodsRow(r, g)) return;
    // `seen` also covers rows the filter left out, so a second row with such an id is refused too
    // and cannot take the place of the first.
    if (seen.contains(g.id)) {
      r.problem("goods id " + std::to_string(g.id) + " appears twice");
      return;
    }
    seen[g.id] = true;
    if (!keeps(g, filter)) {
      leftOut_.push_back(g.id);
      return;
    }
    byId_.emplace(g.id, std::move(g));
  });
}

const GoodsRow* GoodsCatalogue::getGoodsWithId(std::int64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &it->second;
}

std::vector<const GoodsRow*> GoodsCatalogue::getChargeDataArrWithItemId(std::int64_t itemId) const {
  std::vector<const GoodsRow*> out;
  if (itemId != 101 && itemId != 201 && itemId != 901) return out;
  for (const auto& [id, g] : byId_) {
    // The pointers lead into `byId_` and are valid while the catalogue lives.
    if (g.itemId == itemId) out.push_back(&g);
  }
  return out;
}

std::string GoodsCatalogue::jfidListString() const {
  std::string out;
  for (const auto& [id, g] : byId_) {  // a std::map walks the ids in ascending order
    // Goods 3 and 12 with their own billing points and goods 7 with `jfid` 3, all priced in money,
    // give "3,12".
    if (!g.hasMoneyPrice() || g.id != g.jfid) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(id);
  }
  return out;
}

ItemBuyTable ItemBuyTable::load() {
  ItemBuyTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

// A table that is not a map leaves one problem and an empty index, so each lookup then finds
// nothing.
ItemBuyTable::ItemBuyTable(const Value& map) {
  if (!map.isMap()) {
    problems_.push_back(std::string(kModule) + ": not a map keyed by item id");
    return;
  }
  for (const auto& [key, row] : map.entries()) {
    RowReader r(std::string(kModule) + " key \"" + key + "\"", row, problems_);
    const auto id = r.integer("id");
    const auto goodsId = r.integer("goodsId");
    r.textOr("name", "");
    if (!r.ok()) continue;
    // `parseIdKey` gives no value for a non-canonical key, and no value never equals an id: key
    // "0102" with `id` 102 is refused. As one id has only one accepted spelling, two keys cannot
    // claim the same item.
    if (parseIdKey(key) != id) {
      r.problem("`id` " + std::to_string(id) + " differs from its key");
      continue;
    }
    goodsByItem_[id] = goodsId;
  }
}

std::optional<std::int64_t> ItemBuyTable::goodsIdForItem(std::int64_t itemId) const {
  auto it = goodsByItem_.find(itemId);
  if (it == goodsByItem_.end()) return std::nullopt;
  return it->second;
}

// Null has two causes: the item has no row here, or its goods is not in `goods`, for instance
// because the filter left it out.
const GoodsRow* ItemBuyTable::getGoodsDataWithItemId(std::int64_t itemId, const GoodsCatalogue& goods) const {
  auto gid = goodsIdForItem(itemId);
  return gid ? goods.getGoodsWithId(*gid) : nullptr;
}

PayTypeTable PayTypeTable::load(const OtherPayNames& other) {
  PayTypeTable t(table(kModule), other);
  logProblems(t.problems());
  return t;
}

PayTypeTable::PayTypeTable(const Value& rows, const OtherPayNames& other) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    PayTypeRow p;
    p.id = r.integer("id");
    p.name = r.text("name");
    p.icon = r.textOr("icon", "");
    p.smallIcon = r.textOr("smallIcon", "");
    p.discount = r.integerOr("discount", 100);
    if (!r.ok()) return;
    // This check and the next both run before `ok` is tested again, so one row can report a bad
    // discount and a repeated id together.
    if (p.discount <= 0 || p.discount > 100) r.problem("`discount` is not a percent from 1 to 100");
    if (byId_.contains(p.id)) r.problem("pay type " + std::to_string(p.id) + " appears twice");
    if (!r.ok()) return;
    // Only the fields that are set replace the row's own, and the discount stays as in the sheet.
    // Without a row for this id, the names are not used at all.
    if (p.id == kOtherPayType) {
      if (other.name) p.name = *other.name;
      if (other.icon) p.icon = *other.icon;
      if (other.smallIcon) p.smallIcon = *other.smallIcon;
    }
    byId_[p.id] = std::move(p);
  });
}

const PayTypeRow* PayTypeTable::getPayTypeDataWithId(std::int64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &it->second;
}

PayErrorScores PayErrorScores::load() {
  PayErrorScores t(table(kModule));
  logProblems(t.problems());
  return t;
}

PayErrorScores::PayErrorScores(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto payname = r.text("payname");
    const auto code = r.text("errorCode");
    const auto score = r.integer("score");
    if (!r.ok()) return;
    // Stored scores start at 1, so a 0 from `scoreOf` can only mean that no row was found.
    if (score < 1 || score > kMaxPayErrorScore) r.problem("`score` is not from 1 to 5");
    // Channel "common" with code "12" is stored under "common_12"; `scoreOf` has to join the two
    // in the same way.
    const std::string key = payname + "_" + code;
    if (scores_.contains(key)) r.problem("error " + key + " appears twice");
    // A repeated error does not overwrite: the score of its first row stands.
    if (r.ok()) scores_[key] = score;
  });
}

std::int64_t PayErrorScores::scoreOf(std::string_view payname, std::string_view errorCode) const {
  const std::string key =
      payname.empty() ? std::string(errorCode) : std::string(payname) + "_" + std::string(errorCode);
  auto it = scores_.find(key);
  return it == scores_.end() ? 0 : it->second;
}

// The sum stops at the bounds: 4 plus 3 gives 5, and 1 plus -2 gives 0.
std::int64_t PayErrorScores::addScore(std::int64_t stored, std::int64_t added) {
  return std::clamp<std::int64_t>(stored + added, 0, kMaxPayErrorScore);
}

}  // namespace mj::excel
