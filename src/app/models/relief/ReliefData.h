#pragma once
// ReliefData: one relief offer, from the game server (gold, online play) or from the local
// relief file (beans, offline play).
//
// A VIP bonus arrives as `goldPer` in per cent with amounts that already include it. The record
// keeps the base amounts: with a bonus b > 0, goldPer becomes g = 100 + b and each amount a
// becomes floor(a / (g / 100) + 0.5); getAddGold gives the bonus of the claimed slot back, so
// getReliefGold() + getAddGold() is (up to rounding) the amount the server sent.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class ReliefData : public SchemaRecord<ReliefData> {
 public:
  static constexpr std::string_view kClassName = "ReliefData";
  static const Schema& schema();

  // Whether `table` has the form of an offer: amounts and shown slots as lists of numbers,
  // counts as numbers (fields may be missing).
  static bool isWellFormed(const Value& table);

  const Value& getGoldArr() const { return relief_; }
  void setGoldArr(Value amounts) { relief_ = std::move(amounts); }
  std::int64_t getIndex() const { return index_.asInt(); }
  void setIndex(std::int64_t index) { index_ = index; }
  std::int64_t getDidAwardTimes() const { return didAwardTimes_.asInt(); }
  void setDidAwardTimes(std::int64_t n) { didAwardTimes_ = n; }
  std::int64_t getMaxAwardTimes() const { return maxAwardTimes_.asInt(); }
  void setMaxAwardTimes(std::int64_t n) { maxAwardTimes_ = n; }
  double getGoldPer() const { return goldPer_.asDouble(); }
  void setGoldPer(double per) { goldPer_ = per; }
  const Value& getShowRelief() const { return show_; }
  void setShowRelief(Value slots) { show_ = std::move(slots); }
  // With amounts: one gold item per slot, in slot order; otherwise the stored award.
  Value getAwardData() const;
  void setAwardData(Value award) { awardData_ = std::move(award); }
  // The base amount of slot `index` (0 without it).
  std::int64_t getReliefGold() const;
  // The VIP bonus of slot `index`: floor(base * g / 100 - base), at least 0; 0 without a bonus.
  std::int64_t getAddGold() const;

  Value toTable() const override {
    return getProperties({"relief", "didAwardTimes", "index", "maxAwardTimes", "goldPer"});
  }
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  void deriveMembers() override;

 private:
  Value relief_;
  Value didAwardTimes_;
  Value index_;
  Value maxAwardTimes_;
  Value goldPer_;
  Value awardData_;
  Value show_;
};

}  // namespace mj
