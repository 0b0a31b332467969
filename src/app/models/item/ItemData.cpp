/*
 * Turns table rows into item, item type and quality records and derives display values from them.
 * A schema maps row keys to raw fields, and the getters work on those. Icon names, addresses, kind
 * flags and colours are kept in mutable caches that setId and setType do not clear, so id and type
 * must be set before the first ask. The address getters go through the icon getters and so fill
 * both caches.
 */
#include "app/models/item/ItemData.h"

#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/TextHelpers.h"

namespace mj {

namespace itemicon {
// Only the first "%d" is replaced: id 12 in "icon_item_big_a_%d.png" gives
// "icon_item_big_a_12.png". A format without one comes back unchanged.
std::string formatIcon(std::string_view format, std::int64_t id) {
  std::string out(format);
  const auto at = out.find("%d");
  if (at != std::string::npos) out.replace(at, 2, std::to_string(id));
  return out;
}
}  // namespace itemicon

// Built once, on top of the ModelBase schema. ver, termOfValidity and seq name no default, and
// their getters hand out the raw Value. enableComposite is the one flag that defaults to true,
// matching asBool(true) in its getter. partId_, partName_, evaluation_ and buffInfo_ have no row
// here and are filled by their setters.
const Schema& ItemData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &ItemData::id_, 0)
                              .number("type", &ItemData::type_, 0)
                              .text("name", &ItemData::name_)
                              .number("level", &ItemData::level_, 0)
                              .number("qa", &ItemData::qa_, 0)
                              .text("detail", &ItemData::detail_)
                              .boolean("enableSale", &ItemData::enableSale_, false)
                              .boolean("enableHe", &ItemData::enableHe_, false)
                              .boolean("enableBatchHe", &ItemData::enableBatchHe_, false)
                              .boolean("enableEquip", &ItemData::enableEquip_, false)
                              .boolean("enableUse", &ItemData::enableUse_, false)
                              .boolean("enableBatchUse", &ItemData::enableBatchUse_, false)
                              .boolean("enableComposite", &ItemData::enableComposite_, true)
                              .number("price", &ItemData::price_, 0)
                              .boolean("hasLastDate", &ItemData::hasLastDate_, false)
                              .number("count", &ItemData::count_, 0)
                              .boolean("isGift", &ItemData::isGift_, false)
                              .boolean("isFirstGift", &ItemData::isFirstGift_, false)
                              .number("ver", &ItemData::ver_)
                              .text("title", &ItemData::title_)
                              .number("termOfValidity", &ItemData::termOfValidity_)
                              .number("seq", &ItemData::seq_)
                              .number("vipLimit", &ItemData::vipLimit_, 0)
                              .boolean("isRebateGift", &ItemData::isRebateGift_, false);
  return s;
}

// The type stays at its default 0, which matches no ItemType constant, so the kind flags are
// false.
std::shared_ptr<ItemData> ItemData::bare(std::int64_t id, double count) {
  return make(Value::map({{"id", id}, {"count", count}}));
}

// A name given through setIcon and its like already fills the cache and so wins over the format.
// Once it is filled, a later setId does not change the name.
const std::string& ItemData::iconOf(std::optional<std::string>& cache, std::string_view format) const {
  if (!cache) cache = itemicon::formatIcon(format, getId());
  return *cache;
}

// `name` is used only on the first ask: after getIconUrl, a new setIcon changes getIcon but not
// the address.
const std::string& ItemData::urlOf(std::optional<std::string>& cache, const std::string& name) const {
  if (!cache) cache = NetImageUrl(name);
  return *cache;
}

const std::string& ItemData::getIcon() const { return iconOf(icon_, itemicon::kBigIconAFormat); }
const std::string& ItemData::getMiddleIcon() const { return iconOf(middleIcon_, itemicon::kMiddleIconBFormat); }
const std::string& ItemData::getSmallIcon() const { return iconOf(smallIcon_, itemicon::kSmallIconAFormat); }
const std::string& ItemData::getMaxIcon() const { return iconOf(maxIcon_, itemicon::kMaxIconBFormat); }
const std::string& ItemData::getSignIcon() const { return iconOf(signIcon_, itemicon::kBigIconBFormat); }
const std::string& ItemData::getCouponIcon() const { return iconOf(couponIcon_, itemicon::kBtnIconCouponFormat); }
const std::string& ItemData::getIconUrl() const { return urlOf(iconUrl_, getIcon()); }
const std::string& ItemData::getMiddleIconUrl() const { return urlOf(middleIconUrl_, getMiddleIcon()); }
const std::string& ItemData::getSmallIconUrl() const { return urlOf(smallIconUrl_, getSmallIcon()); }
const std::string& ItemData::getMaxIconUrl() const { return urlOf(maxIconUrl_, getMaxIcon()); }
const std::string& ItemData::getSignIconUrl() const { return urlOf(signIconUrl_, getSignIcon()); }

// Goes by type alone, so items of one type share a picture. Types 3 and 12 both give "vip", 53
// falls in the fragment range, and 0 or 71 keep the preset "gift".
std::string itemKindIcon(std::int64_t type) {
  const char* kind = "gift";
  switch (type) {
    case 1: kind = "gold"; break;
    case 5: kind = "gold_unlimited"; break;
    case 2: kind = "diamond"; break;
    case 3:
    case 12: kind = "vip"; break;
    case ItemType::kHongBao:
    case ItemType::kHongBaoKa: kind = "hongbao"; break;
    case 9: kind = "bean"; break;
    case 10: kind = "exp"; break;
    case 11: kind = "badge"; break;
    case 13: kind = "heart"; break;
    case 30: kind = "hand"; break;
    case 31: kind = "ring"; break;
    case 32: kind = "tattoo"; break;
    case 33: kind = "cheat"; break;
    case 34: kind = "cloth"; break;
    case 35: kind = "cardback"; break;
    case 72: kind = "chest"; break;
    case ItemType::kHuafei: kind = "phonecard"; break;
    case ItemType::kCoupon: kind = "coupon"; break;
    case ItemType::kReal: kind = "real"; break;
    case 200: kind = "prop"; break;
    case 201: kind = "prop_noloss"; break;
    case 202: kind = "prop_trophy"; break;
    default:
      // Fragments (50 to 57) of every kind.
      if (type >= 50 && type <= 57) kind = "fragment";
      break;
  }
  return std::string("image/item_kind/item_kind_") + kind + ".png";
}

// The answer is fixed at the first ask: asked at type 0 and then set to 74, isCoupon stays false.
bool ItemData::kind(std::optional<bool>& cache, std::int64_t type) const {
  if (!cache) cache = getType() == type;
  return *cache;
}
bool ItemData::isHongBao() const { return kind(isHongBao_, ItemType::kHongBao); }
bool ItemData::isHuafei() const { return kind(isHuafei_, ItemType::kHuafei); }
bool ItemData::isCoupon() const { return kind(isCoupon_, ItemType::kCoupon); }
bool ItemData::isHongBaoKa() const { return kind(isHongBaoKa_, ItemType::kHongBaoKa); }
bool ItemData::isReal() const { return kind(isReal_, ItemType::kReal); }

// The order of the tests matters: a coupon returns its bare name whatever the count. The four
// currencies are known by their exact name, not by type, so a renamed one would fall through to
// the day or "x" form. With count 7, hasLastDate gives name + "7天", otherwise name + "x7".
std::string ItemData::getNameWithCount(double count) const {
  const std::string name = getName();
  const std::string n = Value(count).toString();
  if (isCoupon()) return name;
  if (name == "金币" || name == "钻石" || name == "经验" || name == "金豆") return n + name;
  if (getHasLastDate()) return name + n + "天";
  return name + "x" + n;
}

// Only id and count go out, so a record rebuilt from this table is a bare row.
Value ItemData::toTable() const { return Value::map({{"id", id_}, {"count", count_}}); }
std::string ItemData::tostring() const { return toTable().toJson(); }

// Skipped rows leave no gap, so indexes need not match `rows`: a map, a number and a map give two
// items, the second made from the third row.
ItemDataList itemDataListOf(const Value& rows) {
  ItemDataList out;
  for (const Value& row : rows.items()) {
    if (row.isMap()) out.push_back(ItemData::make(row));
  }
  return out;
}

const Schema& ItemTypeData::schema() {
  static const Schema s =
      Schema(ModelBase::schema()).number("id", &ItemTypeData::id_, 0).text("name", &ItemTypeData::name_);
  return s;
}
Value ItemTypeData::toTable() const { return Value::map({{"id", id_}, {"name", name_}}); }

const Schema& ItemQualityData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &ItemQualityData::id_, 0)
                              .text("name", &ItemQualityData::name_)
                              .text("color", &ItemQualityData::color_)
                              .text("fontColor", &ItemQualityData::fontColor_);
  return s;
}

// Only the length is tested here: "FF8800" is passed on as "#FF8800", while a text that already
// has its "#" is seven long and gives nothing. A text of the wrong length is not cached and is
// tested again on the next ask.
std::optional<eng::Color4B> ItemQualityData::parse(const Value& text, std::optional<eng::Color4B>& cache) {
  if (cache) return cache;
  if (!text.isString() || text.str().size() != 6) return std::nullopt;
  cache = convertColor("#" + text.str());
  return cache;
}
// Each colour needs its own cache, since parse returns a filled one without looking at the text.
std::optional<eng::Color4B> ItemQualityData::getColorData() const { return parse(color_, colorData_); }
std::optional<eng::Color4B> ItemQualityData::getFontColorData() const { return parse(fontColor_, fontColorData_); }
Value ItemQualityData::toTable() const { return Value::map({{"id", id_}, {"color", color_}}); }

}  // namespace mj
