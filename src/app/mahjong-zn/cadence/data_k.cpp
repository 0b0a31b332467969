/*
 * Reads a K row from a config table or from its map form, writes it back as a map, and makes the
 * weighted draws for a hand. Optional fields stay empty when their source is missing, which keeps
 * "not set" apart from a stored 0; the three AI weights have no such state and fall back to a
 * number. The draws take the caller's generator, so the same seed and order of calls give the same
 * results.
 */
#include "app/mahjong-zn/cadence/data_k.h"

#include <array>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::zn {
namespace {

std::optional<std::int64_t> optionalInteger(excel::RowReader& r, std::string_view column) {
  if (!r.has(column)) return std::nullopt;
  return r.integer(column);
}

// A value of another type counts as not set instead of being turned into a number.
std::optional<std::int64_t> optionalNumber(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

void putOptional(Value& map, std::string_view key, const std::optional<std::int64_t>& v) {
  if (v) map.set(key, *v);
}

}  // namespace

data_k data_k::fromRow(excel::RowReader& r) {
  data_k row;
  row.k_ = r.integer("k");
  // Weights stay unset without the column, and getRandomDealId then answers 0.
  if (r.has("dealIdWeight")) {
    Weights w;
    for (const auto& [id, weight] : r.integerMapOr("dealIdWeight")) w.emplace_back(id, weight);
    row.dealIdWeight_ = std::move(w);
  }
  row.userDealCount_ = optionalInteger(r, "userDealCount");
  row.userZhuojiPro_ = optionalInteger(r, "userZhuojiPro");
  row.robotDealCount_ = optionalInteger(r, "robotDealCount");
  if (r.has("robotDealWinCountRange")) row.robotDealWinCountRange_ = r.integers("robotDealWinCountRange");
  row.robotDrawPro_ = optionalInteger(r, "robotDrawPro");
  row.robotDrawWinPro_ = optionalInteger(r, "robotDrawWinPro");
  row.robotZhuojiPro_ = optionalInteger(r, "robotZhuojiPro");
  row.goodAiWeight_ = r.integerOr("goodAiWeight", 0);
  row.normalAiWeight_ = r.integerOr("normalAiWeight", 0);
  row.badAiWeight_ = r.integerOr("badAiWeight", 0);
  return row;
}

// Must read the same keys that totable writes, since clone() goes through both: a field added to
// only one of them is lost in every copy.
data_k data_k::fromTable(const Value& m) {
  data_k row;
  row.k_ = m["k"].asInt();
  if (m["dealIdWeight"].isMap()) {
    Weights w;
    for (const auto& [key, weight] : m["dealIdWeight"].entries()) {
      // A key that is not a deal id can never be dealt.
      if (auto id = excel::parseIdKey(key)) w.emplace_back(*id, weight.asInt());
    }
    // Set even if no key could be parsed, so the weights are then present but empty.
    row.dealIdWeight_ = std::move(w);
  }
  row.userDealCount_ = optionalNumber(m["userDealCount"]);
  row.userZhuojiPro_ = optionalNumber(m["userZhuojiPro"]);
  row.robotDealCount_ = optionalNumber(m["robotDealCount"]);
  if (m["robotDealWinCountRange"].isList()) {
    std::vector<std::int64_t> range;
    for (const auto& v : m["robotDealWinCountRange"].items()) range.push_back(v.asInt());
    row.robotDealWinCountRange_ = std::move(range);
  }
  row.robotDrawPro_ = optionalNumber(m["robotDrawPro"]);
  row.robotDrawWinPro_ = optionalNumber(m["robotDrawWinPro"]);
  row.robotZhuojiPro_ = optionalNumber(m["robotZhuojiPro"]);
  row.goodAiWeight_ = m["goodAiWeight"].asInt();
  row.normalAiWeight_ = m["normalAiWeight"].asInt();
  row.badAiWeight_ = m["badAiWeight"].asInt();
  return row;
}

Value data_k::totable() const {
  Value m = Value::map({{"k", k_}});
  // Weights that are present but empty are still written, as an empty map, so they don't turn into
  // unset ones.
  if (dealIdWeight_) {
    Value w = Value::map();
    for (const auto& [id, weight] : *dealIdWeight_) w.set(excel::idKey(id), weight);
    m.set("dealIdWeight", std::move(w));
  }
  putOptional(m, "userDealCount", userDealCount_);
  putOptional(m, "userZhuojiPro", userZhuojiPro_);
  putOptional(m, "robotDealCount", robotDealCount_);
  if (robotDealWinCountRange_) {
    Value range = Value::list();
    for (auto v : *robotDealWinCountRange_) range.push(v);
    m.set("robotDealWinCountRange", std::move(range));
  }
  putOptional(m, "robotDrawPro", robotDrawPro_);
  putOptional(m, "robotDrawWinPro", robotDrawWinPro_);
  putOptional(m, "robotZhuojiPro", robotZhuojiPro_);
  m.set("goodAiWeight", goodAiWeight_);
  m.set("normalAiWeight", normalAiWeight_);
  m.set("badAiWeight", badAiWeight_);
  return m;
}

// The drawn position, counted from 1, is itself the level, so the order of the weights array
// matters. With good 50, normal 30 and bad 20, a robot deal gives {0, 50, 30, 0}: level 2 comes up
// 50 times in 80, level 3 30 times in 80, and level 4 not at all. Without a robot deal, level 4
// gets 20 in 100.
int data_k::getRandomAiLevel(bool robotDealFlag, ZnRandom& rng) const {
  // Level 1 weighs 0: it belongs to the robot that holds the prepared deal.
  const std::array<std::int64_t, 4> weights = {0, goodAiWeight_, normalAiWeight_, robotDealFlag ? 0 : badAiWeight_};
  return static_cast<int>(util_zn::randomWithWeight(weights, rng).position);
}

// Unset weights return before the generator is used, so such a row doesn't shift the draws that
// follow.
std::int64_t data_k::getRandomDealId(ZnRandom& rng) const {
  if (!dealIdWeight_) return 0;
  return util_zn::randomWithWeightEntries(*dealIdWeight_, rng).value_or(0);
}

// Only the first two entries count, as low and high end: {2, 4} can give 2, 3 or 4. A shorter list
// is treated like a missing range, and neither uses the generator.
std::optional<std::int64_t> data_k::getRandomDealWinCount(ZnRandom& rng) const {
  if (!robotDealWinCountRange_ || robotDealWinCountRange_->size() < 2) return std::nullopt;
  return excel::uniformInt((*robotDealWinCountRange_)[0], (*robotDealWinCountRange_)[1], rng);
}

}  // namespace mj::zn
