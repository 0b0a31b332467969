/*
 * The schema ties property names to Value members, so a record can be made from a map of
 * properties, as VipManager does with its joined table rows, and copied through them. The getters
 * convert when read, numbers through asInt and texts through str. The points are the one property
 * with a setter here.
 */
#pragma once
// VipData: one VIP level as the VIP tables describe it (the level's points, privileges, badge
// and nickname colour); the current level's record also carries the player's points.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"

namespace mj {

class VipData : public SchemaRecord<VipData> {
 public:
  static constexpr std::string_view kClassName = "VipData";

  // Built on the first call and reused afterwards, starting from the base class's schema. The
  // names have to match the keys of the rows VipManager joins, or the member would not receive its
  // column.
  static const Schema& schema() {
    static const Schema s = Schema(ModelBase::schema())
                                .number("id", &VipData::id_, 0)
                                .number("level", &VipData::level_, 0)
                                .text("icon", &VipData::icon_, "")
                                .text("floor", &VipData::floor_, "")
                                .number("integral", &VipData::integral_, 0)
                                .number("maxIntegral", &VipData::maxIntegral_, 0)
                                .text("leftDesc", &VipData::leftDesc_, "")
                                .text("rightDesc", &VipData::rightDesc_, "")
                                .text("nicknameColor", &VipData::nicknameColor_, "")
                                .number("shopGoldAddPer", &VipData::shopGoldAddPer_, 0)
                                .number("reliefGoldPer", &VipData::reliefGoldPer_, 0)
                                .text("desc", &VipData::desc_, "");
    return s;
  }

  std::int64_t getLevel() const { return level_.asInt(); }
  const std::string& getIcon() const { return icon_.str(); }
  const std::string& getFloor() const { return floor_.str(); }
  std::int64_t getIntegral() const { return integral_.asInt(); }
  // Meant for a player's own copy, as getCurrentVipData makes it; set on a shared level record,
  // the points would show for everyone reading that level.
  void setIntegral(std::int64_t points) { integral_ = points; }
  // VipManager fills this from the level table's "point" column.
  std::int64_t getMaxIntegral() const { return maxIntegral_.asInt(); }
  const std::string& getLeftDesc() const { return leftDesc_.str(); }
  const std::string& getRightDesc() const { return rightDesc_.str(); }
  const std::string& getNicknameColor() const { return nicknameColor_.str(); }
  std::int64_t getShopGoldAddPer() const { return shopGoldAddPer_.asInt(); }
  std::int64_t getReliefGoldPer() const { return reliefGoldPer_.asInt(); }

 private:
  Value id_;
  Value level_;
  Value icon_;
  Value floor_;
  Value integral_;
  Value maxIntegral_;
  Value leftDesc_;
  Value rightDesc_;
  Value nicknameColor_;
  Value shopGoldAddPer_;
  Value reliefGoldPer_;
  Value desc_;
};

}  // namespace mj
