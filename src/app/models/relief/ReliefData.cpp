/*
 * Checks incoming relief tables and turns them into offers whose amounts exclude the VIP bonus.
 * isWellFormed is meant to run on outside data before a record is built; deriveMembers then
 * rewrites amounts and percentage together, and the getters rely on that rewritten form.
 */
#include "app/models/relief/ReliefData.h"

#include <cmath>

#include "app/configs/ItemIdConfig.h"

namespace mj {
namespace {

// An absent list passes, but one non-number entry refuses the whole list.
bool listOfNumbers(const Value& v) {
  if (v.isAbsent()) return true;
  if (!v.isList()) return false;
  for (const Value& e : v.items()) {
    if (!e.isNumber()) return false;
  }
  return true;
}

bool numberOrAbsent(const Value& v) { return v.isAbsent() || v.isNumber(); }

}  // namespace

const Schema& ReliefData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .table("relief", &ReliefData::relief_)
                              .number("didAwardTimes", &ReliefData::didAwardTimes_, 0)
                              .number("index", &ReliefData::index_, 0)
                              .number("maxAwardTimes", &ReliefData::maxAwardTimes_, 0)
                              .number("goldPer", &ReliefData::goldPer_, 0)
                              .table("awardData", &ReliefData::awardData_)
                              .table("show", &ReliefData::show_);
  return s;
}

bool ReliefData::isWellFormed(const Value& table) {
  if (!table.isMap() && !table.isAbsent()) return false;
  return listOfNumbers(table["relief"]) && listOfNumbers(table["show"]) && numberOrAbsent(table["didAwardTimes"]) &&
         numberOrAbsent(table["index"]) && numberOrAbsent(table["maxAwardTimes"]) && numberOrAbsent(table["goldPer"]);
}

// With goldPer 50 and an amount of 1500, goldPer becomes 150 and the amount 1000. This must run
// once per record: a second pass would take 150 for the bonus.
void ReliefData::deriveMembers() {
  const double bonus = goldPer_.asDouble();
  if (bonus <= 0) {
    goldPer_ = 0;
    return;
  }
  const double g = bonus + 100;
  goldPer_ = g;
  if (!relief_.isList()) return;
  Value base = Value::list();
  for (const Value& a : relief_.items())
    base.push(static_cast<std::int64_t>(std::floor(a.asDouble() / (g / 100) + 0.5)));
  relief_ = std::move(base);
}

// The counts are base amounts, without the bonus.
Value ReliefData::getAwardData() const {
  if (relief_.isList() && !relief_.empty()) {
    Value items = Value::list();
    for (const Value& a : relief_.items()) items.push(Value::map({{"id", ItemId::kGold}, {"count", a}}));
    return Value::map({{"items", items}});
  }
  return awardData_;
}

// Slots count from 1, so index 0 means no slot chosen and gives 0.
std::int64_t ReliefData::getReliefGold() const {
  const std::int64_t slot = index_.asInt();
  if (slot < 1) return 0;
  return relief_[static_cast<std::size_t>(slot - 1)].asInt();
}

// For a base of 1000 and a stored goldPer of 150 this gives 500.
std::int64_t ReliefData::getAddGold() const {
  const double g = goldPer_.asDouble();
  if (g == 0) return 0;
  const double base = static_cast<double>(getReliefGold());
  const auto bonus = static_cast<std::int64_t>(std::floor(base * (g / 100) - base));
  return bonus < 0 ? 0 : bonus;
}

}  // namespace mj
