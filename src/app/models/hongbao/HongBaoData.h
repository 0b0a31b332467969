#pragma once
// HongBaoData: one day of the seven-day red-packet sign-in, built from a row of
// `SignRedClientConfig`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/DataBase.h"
#include "platform/value/Value.h"

namespace mj {

struct HongBaoData {
  static constexpr std::string_view kClassName = "HongBaoData";
  // Day states of the panel.
  static constexpr int kTaken = 0;
  static constexpr int kToday = 1;
  static constexpr int kToCome = 2;
  static constexpr int kMissed = -1;

  std::int64_t day = 0;
  std::optional<std::string> name;
  Value items;
  Value vipItems;
  Value isVipDouble;
  Value bgName;
  Value hasRed;
  bool isDouble = false;  // column `double`
  int status = kToCome;

  static constexpr auto kProperties =
      data::properties(data::prop("day", &HongBaoData::day), data::prop("name", &HongBaoData::name),
                       data::prop("items", &HongBaoData::items), data::prop("vipItems", &HongBaoData::vipItems),
                       data::prop("isVipDouble", &HongBaoData::isVipDouble), data::prop("bgName", &HongBaoData::bgName),
                       data::prop("hasRed", &HongBaoData::hasRed), data::prop("double", &HongBaoData::isDouble),
                       data::prop("status", &HongBaoData::status));

  // The day's items as item rows: a red packet {id 401} first when the day gives one, then
  // `items`.
  Value getItemDataArr() const;
  // The VIP items as item rows (an empty list when none).
  Value getVipItemDataArr() const;
  // The day's name ("第1天"), empty when the row has none.
  std::string getName() const { return name.value_or(std::string()); }
  // Whether a VIP player gets the day twice.
  bool getIsVipDouble() const { return isVipDouble.truthy(); }
  // The day's own backdrop picture; nothing for the default one.
  std::optional<std::string> getBgName() const;
};

}  // namespace mj
