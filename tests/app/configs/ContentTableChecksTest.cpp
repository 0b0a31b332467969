// The content-table checks find the faults that matter: a fault brought into one shipped table
// must be named by checkShippedTables(), with its module and row or id.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/TableChecks.h"
#include "support/ShippedTableFaults.h"

namespace mj {
namespace {

using testing::row;
using testing::TableFault;

// The first row whose `column` is `v`.
Value& rowWith(Value& t, const char* column, std::int64_t v) {
  // Items are walked by reference in table order, so the caller gets the row inside `t` itself and
  // a following `set` or `slot` changes the table under test. If two rows share the value, the
  // earlier one is taken.
  for (auto& r : t.mutableItems()) {
    // The match goes through asInt(), so the helper serves whole-number columns; the entries below
    // use it on `id`.
    if (r[column].asInt() == v) return r;
  }
  // The function has to return a reference that outlives the call, so the fallback is static; a
  // plain local would dangle. Later misses share this one object.
  static Value none;
  // ADD_FAILURE marks the test as failed and carries on. FAIL() and the ASSERT_ macros cannot be
  // used here, because they expand to a bare `return`, which a function returning a reference does
  // not allow. The message gives the column and value, so an id that has left the shipped table is
  // easy to trace.
  ADD_FAILURE() << "no row with " << column << " " << v;
  return none;
}
// Takes out every row that has the value, where rowWith stops at the first. With no match the
// table stays as it was and nothing is reported here.
void dropRowWith(Value& t, const char* column, std::int64_t v) {
  auto& list = t.mutableItems();
  // remove_if moves the kept rows forward and returns their new end; erase then cuts off the tail.
  // Without erase the list would keep its old length, with leftover rows at the end. The kept rows
  // stay in order, but those behind a dropped row move up one place.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Value& r) { return r[column].asInt() == v; }),
             list.end());
}

// Each entry holds the module to damage, the edit, and the text the check must report. That text
// may name another module: dropping goods 501 from GoodsClientConfig is reported for
// BrokePackageAlertConfig, which refers to it. `row(t, n)` counts from 1 like the messages, while
// `mutableItems()[i]` counts from 0, so index 1 in GameToastConfig is "condition 2". Tables keyed
// by id, such as BuffConfig, are edited through a string key. Swapping rows 2 and 3 of
// SignRedClientConfig puts day 3 in row 2, hence "row 2: day 3 out of place".
const TableFault kContentFaults[] = {
    // goods and what they give
    {"GoodsClientConfig", [](Value& t) { dropRowWith(t, "id", 501); },
     "BrokePackageAlertConfig: goods 501 is not in GoodsClientConfig"},
    {"GoodsClientConfig", [](Value& t) { dropRowWith(t, "id", 241); },
     "GiveUpRechargeConfig room 10301: goods 241 is not in GoodsClientConfig"},
    {"GoodsClientConfig", [](Value& t) { rowWith(t, "id", 200).slot("items").mutableItems()[0].set("id", 109); },
     "GoodsClientConfig goods 200: item 109 is not in ItemConfig"},
    {"GoodsClientConfig", [](Value& t) { rowWith(t, "id", 1008).set("itemId", 20002); },
     "ItemBuyConfig item 20003: goods 1008 sells another item"},
    {"GoodsClientConfig", [](Value& t) { rowWith(t, "id", 603).set("rmb", 7); },
     "Package23ClientConfig goods 603: the goods' price differs"},
    {"GoodsClientConfig", [](Value& t) { rowWith(t, "id", 202).set("platform", 4); }, "GoodsClientConfig row"},
    {"StoreConfig", [](Value& t) { row(t, 1).set("id", 299); },
     "StoreConfig goods 299: goods 299 is not in GoodsClientConfig"},
    {"StoreConfig", [](Value& t) { rowWith(t, "id", 1012).set("subTid", 401); },
     "sub-tab 401 is not a sub-tab of tab 3"},
    {"ItemBuyConfig", [](Value& t) { t.slot("20201").set("goodsId", 1013); },
     "ItemBuyConfig item 20201: goods 1013 is not in GoodsClientConfig"},
    // items, equipment, coupons
    {"ItemConfig", [](Value& t) { rowWith(t, "id", 3405).set("type", 36); },
     "ItemConfig item 3405: type 36 is not in ItemTypeConfig"},
    {"ItemConfig", [](Value& t) { rowWith(t, "id", 5003).set("enableHe", false); },
     "MergeConfig fragment 5003: not a mergeable fragment"},
    {"ItemConfig", [](Value& t) { rowWith(t, "id", 7402).set("type", 72); },
     "CouponSumConfig coupon 7402: not a coupon item"},
    {"ItemConfig", [](Value& t) { rowWith(t, "id", 101).set("qa", 6); },
     "ItemConfig item 101: quality 6 is not in QaConfig"},
    {"DeskConfig", [](Value& t) { dropRowWith(t, "id", 3407); }, "equipment 3407: no row in DeskConfig"},
    {"DeskConfig", [](Value& t) { dropRowWith(t, "id", 0); }, "DeskConfig: no row 0"},
    {"EquipEvaluationConfig", [](Value& t) { dropRowWith(t, "id", 3102); },
     "equipment 3102: no row in EquipEvaluationConfig"},
    {"EquipBuffConfig", [](Value& t) { row(t, 1).set("drawWinPer", 2); },
     "EquipBuffConfig row 1: states 2 effects, not one"},
    {"MergeConfig", [](Value& t) { row(t, 1).set("mergeId", 3999); },
     "MergeConfig fragment 5001: item 3999 is not in ItemConfig"},
    {"CouponSumConfig", [](Value& t) { row(t, 1).set("limit", 400); },
     "CouponSumConfig row 1: `deductible` must be above 0 and at most `limit`"},
    {"QaConfig", [](Value& t) { row(t, 2).set("color", "#6b8e23"); },
     "QaConfig quality 2: a colour is not six hex digits"},
    {"BagTabConfig", [](Value& t) { row(t, 2).slot("typeList").push(76); }, "BagTabConfig tab 2: type 76"},
    // props
    {"SeatPropsConfig", [](Value& t) { row(t, 2).set("itemId", 20004); },
     "SeatPropsConfig prop 20004: not a table prop"},
    {"BuffPropsConfig", [](Value& t) { row(t, 7).slot("actionList").mutableItems()[0].mutableItems()[0] = Value(105); },
     "BuffPropsConfig prop 20201: buff 105 is not in BuffConfig"},
    {"BuffConfig", [](Value& t) { t.erase("103"); }, "BuffConfig: no row for buff 103"},
    // dialogs, buttons, toasts
    {"AlertConfig", [](Value& t) { dropRowWith(t, "id", 52); }, "AlertConfig: no row for dialog 52"},
    {"AlertConfig", [](Value& t) { rowWith(t, "id", 9).set("rightBtnType", 22); },
     "AlertConfig dialog 9: right button style 22 is not in ButtonConfig"},
    {"ButtonConfig", [](Value& t) { row(t, 3).set("normalFontColor", "592800x"); },
     "ButtonConfig row 3: a colour of the normal state"},
    {"ToastConfig", [](Value& t) { dropRowWith(t, "id", 18); }, "ToastConfig: no row for toast 18"},
    {"ToastConfig", [](Value& t) { row(t, 1).set("showTime", 0); },
     "ToastConfig toast 2: needs a `content` and a `showTime` above 0"},
    // live operations
    {"TitleConfig", [](Value& t) { row(t, 2).slot("achievements").push(999); },
     "achievement 999 is not in AchievementConfig"},
    {"TitleConfig", [](Value& t) { dropRowWith(t, "id", 411); }, "title 411 is not in TitleConfig"},
    {"AchievementConfig", [](Value& t) { row(t, 1).set("actionId", 27); },
     "AchievementConfig achievement 101: action 27 is no EventActionId"},
    {"AchievementConfig", [](Value& t) { row(t, 2).slot("params").set("hallId", 207); },
     "AchievementConfig achievement 102: hall 207 is not in HallConfig"},
    {"TaskConfig", [](Value& t) { row(t, 11).slot("params").set("tabId", 8); },
     "TaskConfig task 11: shop tab 8 is not in StoreTabConfig"},
    {"PlayerVipLevelBoxConfig", [](Value& t) { row(t, 5).set("vipCrownTypeId", 4); },
     "VIP level 5: no box row or no crown"},
    {"SignRedClientConfig", [](Value& t) { std::swap(row(t, 2), row(t, 3)); },
     "SignRedClientConfig row 2: day 3 out of place"},
    {"MarqueeRealConfig", [](Value& t) { row(t, 2).slot("ranges").set("point", "88"); },
     "MarqueeRealConfig row 2: range of `point` is not a list of numbers"},
    {"PushConfig", [](Value& t) { row(t, 1).set("times", Value::list({"2008"})); },
     "PushConfig row 1: `times` holds a time"},
    // rules viewer and hints
    {"GameRuleTabConfig", [](Value& t) { row(t, 5).set("tid", 7); }, "GameRuleTabConfig: no tab for game type 5"},
    {"GameRuleTabConfig", [](Value& t) { row(t, 1).set("config", "../ClassicTwo.txt"); },
     "`config` is not a plain file name"},
    {"GameToastConfig",
     [](Value& t) { row(t, 2).slot("showConditionList").mutableItems()[1].mutableItems()[3] = Value(13); },
     "GameToastConfig hint 2: condition 2 needs a move"},
    {"GameToastConfig", [](Value& t) { row(t, 1).set("showEventId", 6); }, "GameToastConfig hint 1: moment 6"},
    {"GameToastConditionConfig", [](Value& t) { row(t, 4).set("funName", "hasLake"); },
     "GameToastConditionConfig condition 4: names no known test"},
    // packages
    {"TriggerPackageClientConfig", [](Value& t) { row(t, 1).set("id", 21); },
     "TriggerPackageClientConfig: package 21 is no package number"},
    {"Package27ClientConfig", [](Value& t) { row(t, 2).set("gradeId", 1); },
     "Package27ClientConfig row 2: group 6 has grade 1 twice"},
    {"Package24TriggerConditions",
     [](Value& t) {
       // This table is a single record, so the field is set on `t` directly, without picking a
       // row. Both values are valid numbers and the list has two of them; what breaks the rule is
       // the order, with low 5000 above high 0.
       t.set("remainGoldRange", Value::list({5000, 0}));
     },
     "Package24TriggerConditions: `remainGoldRange` is not {low, high}"},
    {"SpecialPackageConfig", [](Value& t) { row(t, 1).set("id", 405); },
     "SpecialPackageConfig: goods 405 is not a recharge package"},
    {"GiveUpRechargeConfig", [](Value& t) { row(t, 1).set("roomId", 10307); },
     "GiveUpRechargeConfig room 10307: not in RoomClientConfig"},
    {"PackagePeaknessLevelConfig", [](Value& t) { row(t, 3).set("minLose", 400000); },
     "PackagePeaknessLevelConfig row 3: range overlaps"},
    {"FirstRechargePackageAlertConfig", [](Value& t) { row(t, 1).set("showVersion", "2.22"); },
     "`showVersion` is neither \"-1\" nor three numbers"},
    {"BeanPackageConfig", [](Value& t) { row(t, 1).set("gid", 201); }, "BeanPackageConfig goods 201: not a bean goods"},
    {"Package34CellConfig", [](Value& t) { dropRowWith(t, "id", 7); }, "Package34CellConfig goods 456: no cell"},
    {"SeatPropsPackageAlertConfig", [](Value& t) { row(t, 3).set("roomLevels", Value::list({5})); },
     "SeatPropsPackageAlertConfig: no row for room level 6"},
    {"PackageZhuanYunAlertConfig", [](Value& t) { row(t, 2).set("id", 3); },
     "PackageZhuanYunAlertConfig row 2: skin 3 out of place"},
    // mini-game
    {"MiniGame202CadenceConfig",
     [](Value& t) { row(t, 8).slot("conditionList1").mutableItems()[0].mutableItems()[0] = Value(103); },
     "MiniGame202CadenceConfig rule 8: condition on parameter 103"},
    {"MiniGame202CadenceConfig",
     [](Value& t) { row(t, 1).slot("actionList1").mutableItems()[0].mutableItems()[1] = Value("*"); },
     "rule 1: operator * is not in MiniGame202ActionConfig"},
    {"MiniGame202CadenceConfig",
     [](Value& t) { row(t, 9).slot("actionList1").mutableItems()[0].mutableItems()[0] = Value(504); },
     "rule 9: writes the live parameter 504"},
    {"MiniGame202ParamsConfig", [](Value& t) { t.slot("201").set("max", -5); },
     "MiniGame202ParamsConfig key \"201\": `min` lies above `max`"},
    {"Game202GoodsConfig", [](Value& t) { row(t, 4).set("normalOdds", 1001); },
     "Game202GoodsConfig row 4: odds times rate above 10000"},
};

// Gives the suite its own name and parameter list on top of the shared fixture, and adds no state
// or set-up. The parameter type comes from the base class, which is why GetParam() yields an entry
// of kContentFaults.
class ContentFault : public testing::TableFaultTest {};

// GoogleTest runs this body once per entry as a separate test, so a fault that goes unnamed fails
// alone and the other entries still run. A new rule is covered by adding an entry to the table;
// the body stays as it is.
TEST_P(ContentFault, IsNamedByTheCheck) { expectNamedByTheCheck(GetParam()); }

// ValuesIn copies the array when the suite is registered, so the array has to be defined above
// this line. The last argument makes the test names, which GoogleTest requires to be unique within
// the suite; the module alone could not serve, since GoodsClientConfig has several entries. The
// leading `::` picks GoogleTest's own namespace.
INSTANTIATE_TEST_SUITE_P(ContentTables, ContentFault, ::testing::ValuesIn(kContentFaults), testing::tableFaultName);

}  // namespace
}  // namespace mj
