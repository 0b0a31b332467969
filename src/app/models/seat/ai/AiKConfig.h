#pragma once
// The tuning of the older K engine: the bounds of K, of one K step and of the factors that move
// it, the qk pressure on users who do not pay, the caps after going broke or leaving a room's
// gold range, the purchase band, and the per-hall factors with their bounds and daily
// increments. Shipped as the record module "pyden"; a key the module lacks (or the whole
// module, when missing) keeps the built-in value below, and the gap is logged.

#include <cstdint>
#include <map>
#include <string_view>

#include "app/configs/fromExcel/RowReader.h"
#include "app/models/seat/ai/KParamsData.h"
#include "platform/value/Value.h"

namespace mj {

// One hall factor's default and bounds.
struct FactorBounds {
  double def = 1;
  double min = 1;
  double max = 1;
};

// The weights a, b and c of the three terms of the K step after a hand.
struct HallFactors {
  double a = 1;
  double b = 1;
  double c = 1;

  bool operator==(const HallFactors&) const = default;
  Value toValue() const;
  // {a, b, c} from a map; a missing or non-numeric member reads as `fallback`'s.
  static HallFactors fromValue(const Value& v, const HallFactors& fallback);
};

struct HallFactorBounds {
  FactorBounds a;
  FactorBounds b;
  FactorBounds c;
  HallFactors defaults() const { return {a.def, b.def, c.def}; }
};

struct AiKConfig {
  static constexpr std::string_view kModule = "pyden";

  // The shipped module over the built-in values; gaps are logged once.
  static AiKConfig load();
  // `record` over the built-in values; every key it lacks or cannot read is one problem.
  static AiKConfig fromValue(const Value& record, excel::Problems& problems);

  double kDefaultK = 0;
  double kMinK = -11;
  double kMaxK = 11;
  double kMinDeltaK = -5;
  double kMaxDeltaK = 5;
  double kDefaultZ = 0.5;
  double kMinZ = 0.2;
  double kMaxZ = 1.2;
  double kDefaultY = -0.5;
  double kMinY = -1.2;
  double kMaxY = -0.1;
  double kDefaultX = 1;
  double kMinX = 0.5;
  double kMaxX = 2;
  double kDefaultX2 = 0.01;
  double kMinX2 = 0;
  double kMaxX2 = 0.05;
  double kMaxOldGold = 1000000;
  double kAkNoChargeQ = 8;
  double kAkLongNoChargeQ = 5;
  DealIdWeights kQkDealIdWeight{{0, 0}, {11, 20}, {12, 50}, {13, 30}};
  double kQkMin = 0;
  double kQkMax = 5;
  double kBrokenMax = -4;
  double kDownRoomMax = -2;
  double kUpRoomMin = 2;
  double kChargeMinRmb = 6;
  double kChargeMaxRmb = 648;
  double kChargeMinTimes = 1;
  double kChargeMaxTimes = 10;
  double kChargeMinK = -11;
  double kChargeMaxK = 2;
  std::map<std::int64_t, HallFactorBounds> kHallMap = builtInHallMap();
  std::map<std::int64_t, HallFactors> kDidChargeHallDelta = builtInHallDelta(-0.02);
  std::map<std::int64_t, HallFactors> kNotChargeHallDelta = builtInHallDelta(0.02);

 private:
  static std::map<std::int64_t, HallFactorBounds> builtInHallMap();
  static std::map<std::int64_t, HallFactors> builtInHallDelta(double stepOfA);
};

}  // namespace mj
