/*
 * Loads the shop's tabs, sub tabs and goods into typed rows and answers which of them to show.
 * Tabs and sub tabs are put in display order once, when the table is built, while goods stay in
 * row order and are sorted for each query. The query results point into this object's vectors and
 * must not outlive it.
 */
#include "app/configs/fromExcel/StoreTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"

namespace mj::excel {
namespace {

bool isTablePropSubTab(std::int64_t tid) { return tid == 301 || tid == 302 || tid == 304; }

}  // namespace

void StoreTables::sortSubTabs(Value& rows) {
  if (!rows.isList()) return;
  auto& list = rows.mutableItems();
  std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
    // The hundreds of a `tid` name the parent tab, so sub tabs group by parent first and follow
    // `seq` within it: 205 with `seq` 9 comes before 302 with `seq` 1, as 2 < 3.
    const auto pa = a["tid"].asInt() / 100, pb = b["tid"].asInt() / 100;
    return pa != pb ? pa < pb : a["seq"].asInt() < b["seq"].asInt();
  });
}

StoreTables StoreTables::load() {
  Value& tabs = mutableTable(kTabModule);
  Value& subTabs = mutableTable(kSubTabModule);
  sortRowsBySeq(tabs);
  sortSubTabs(subTabs);
  StoreTables t(table(kGoodsModule), tabs, subTabs);
  logProblems(t.problems());
  return t;
}

StoreTables::StoreTables(const Value& goods, const Value& tabs, const Value& subTabs) {
  forEachRow(kTabModule, tabs, problems_, [&](RowReader& r, std::size_t) {
    StoreTab t;
    t.tid = r.integer("tid");
    t.seq = r.integer("seq");
    t.name = r.text("name");
    t.image = r.textOr("image", "");
    t.hasSubTab = r.booleanOr("hasSubTab", false);
    if (!r.ok()) return;
    // The first row with a given `tid` is kept; a repeat is reported and dropped.
    if (std::any_of(tabs_.begin(), tabs_.end(), [&](const StoreTab& o) { return o.tid == t.tid; })) {
      r.problem("tab " + std::to_string(t.tid) + " appears twice");
      return;
    }
    tabs_.push_back(std::move(t));
  });
  forEachRow(kSubTabModule, subTabs, problems_, [&](RowReader& r, std::size_t) {
    StoreSubTab t;
    t.tid = r.integer("tid");
    t.seq = r.integer("seq");
    t.name = r.text("name");
    t.image = r.textOr("image", "");
    if (r.ok()) subTabs_.push_back(std::move(t));
  });
  forEachRow(kGoodsModule, goods, problems_, [&](RowReader& r, std::size_t) {
    // The shop builds a record only of a row that names its goods.
    if (!r.has("id")) return;
    StoreGoods g;
    g.id = r.integer("id");
    g.tid = r.integer("tid");
    g.subTid = r.integerOr("subTid", 0);
    g.seq = r.integerOr("seq", 0);
    if (r.ok()) goods_.push_back(g);
  });
  std::stable_sort(tabs_.begin(), tabs_.end(), [](const StoreTab& a, const StoreTab& b) { return a.seq < b.seq; });
  std::stable_sort(subTabs_.begin(), subTabs_.end(), [](const StoreSubTab& a, const StoreSubTab& b) {
    return a.parentTab() != b.parentTab() ? a.parentTab() < b.parentTab() : a.seq < b.seq;
  });
}

std::vector<const StoreTab*> StoreTables::visibleTabs(bool storeReview, bool showAll) const {
  std::vector<const StoreTab*> out;
  for (const auto& t : tabs_) {
    // `showAll` overrides both filters. Otherwise the bean and package tabs show only with
    // `storeReview` set, and the hot tab only with it unset.
    if (!showAll) {
      if (!storeReview && (t.tid == kBeanTab || t.tid == kPackageTab)) continue;
      if (storeReview && t.tid == kHotTab) continue;
    }
    out.push_back(&t);
  }
  return out;
}

std::vector<const StoreSubTab*> StoreTables::subTabsOf(std::int64_t tid, bool tablePropsOn) const {
  std::vector<const StoreSubTab*> out;
  for (const auto& t : subTabs_) {
    // `tablePropsOn` affects only sub tabs 301, 302 and 304; others of the same parent stay listed
    // when it is false.
    if (t.parentTab() != tid || (!tablePropsOn && isTablePropSubTab(t.tid))) continue;
    out.push_back(&t);
  }
  return out;
}

std::vector<const StoreGoods*> StoreTables::goodsOf(std::int64_t tid, std::int64_t subTid) const {
  std::vector<const StoreGoods*> out;
  for (const auto& g : goods_) {
    // A `subTid` of 0 asks for all goods of the tab, including those whose row gave no `subTid`
    // and so hold 0 themselves.
    if (g.tid == tid && (subTid == 0 || g.subTid == subTid)) out.push_back(&g);
  }
  // Only the pointers are sorted, so `goods_` keeps its row order, and goods with equal `seq` (0
  // when the column is absent) follow that order.
  std::stable_sort(out.begin(), out.end(), [](const StoreGoods* a, const StoreGoods* b) { return a->seq < b->seq; });
  return out;
}

}  // namespace mj::excel
