#pragma once
// The shop's layout: its tabs (`StoreTabConfig`), sub-tabs (`StoreSubTabConfig`, a sub-tab's
// parent tab being its id divided by 100) and the goods each lists (`StoreConfig`).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct StoreTab {
  std::int64_t tid = 0;  // a StoreTabId: 1 gold, 2 diamond, 3 item, 4 equipment, 5 hot, 6 bean, 7 package
  std::int64_t seq = 0;
  std::string name;
  std::string image;
  bool hasSubTab = false;
};

struct StoreSubTab {
  std::int64_t tid = 0;
  std::int64_t seq = 0;
  std::string name;
  std::string image;
  std::int64_t parentTab() const { return tid / 100; }
};

struct StoreGoods {
  std::int64_t id = 0;  // goods id
  std::int64_t tid = 0;
  std::int64_t subTid = 0;
  std::int64_t seq = 0;
};

class StoreTables {
 public:
  static constexpr std::string_view kGoodsModule = "StoreConfig";
  static constexpr std::string_view kTabModule = "StoreTabConfig";
  static constexpr std::string_view kSubTabModule = "StoreSubTabConfig";
  static constexpr std::int64_t kHotTab = 5;
  static constexpr std::int64_t kBeanTab = 6;
  static constexpr std::int64_t kPackageTab = 7;

  // Sorts the shared tab tables in place (tabs by `seq`, sub-tabs by parent tab and `seq`), then
  // reads the three tables.
  static StoreTables load();
  StoreTables(const Value& goods, const Value& tabs, const Value& subTabs);
  static void sortSubTabs(Value& rows);

  // The tabs shown: outside store-review mode without the bean and package tabs, in review
  // mode without the hot tab; every tab when `showAll` (a debug setting).
  std::vector<const StoreTab*> visibleTabs(bool storeReview, bool showAll) const;
  // The sub-tabs of `tid`; the table-prop sub-tabs only while table props are switched on.
  std::vector<const StoreSubTab*> subTabsOf(std::int64_t tid, bool tablePropsOn) const;
  // The goods of a tab (subTid 0 for all of it) or of one sub-tab, by ascending `seq`.
  std::vector<const StoreGoods*> goodsOf(std::int64_t tid, std::int64_t subTid = 0) const;
  const std::vector<StoreTab>& tabs() const { return tabs_; }
  const std::vector<StoreSubTab>& subTabs() const { return subTabs_; }
  const std::vector<StoreGoods>& goods() const { return goods_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<StoreTab> tabs_;
  std::vector<StoreSubTab> subTabs_;
  std::vector<StoreGoods> goods_;
  Problems problems_;
};

}  // namespace mj::excel
