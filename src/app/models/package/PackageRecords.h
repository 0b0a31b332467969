/*
 * Holds each column as a loosely typed Value that the schema fills by member pointer, while the
 * getters convert it to text or a number on reading. A column that is absent or of another type is
 * therefore dealt with at the getter, not at loading. Image addresses are derived later, on first
 * request, and cached beside the columns.
 */
#pragma once
// The records of the recharge packages: `PackageData`, a goods row with the package's columns,
// and `SpecialPackageData`, a recharge package's flash-sale variant.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/engineExt/ModelBase.h"
#include "app/models/goods/GoodsData.h"

namespace mj {

class PackageData : public SchemaRecord<PackageData, GoodsData> {
 public:
  static constexpr std::string_view kClassName = "PackageData";
  static const Schema& schema();

  std::string getPackageDesc() const { return packageDesc_.asString(); }
  void setPackageDesc(std::string v) { packageDesc_ = std::move(v); }
  std::string getPackageGiftDesc() const { return packageGiftDesc_.asString(); }
  void setPackageGiftDesc(std::string v) { packageGiftDesc_ = std::move(v); }
  // Purchases allowed per player; below 0 no limit.
  std::int64_t getTimes() const { return times_.asInt(-1); }
  void setTimes(std::int64_t v) { times_ = v; }
  std::string getNameImg() const { return nameImg_.asString(); }
  void setNameImg(std::string v) { nameImg_ = std::move(v); }
  std::string getInfoImg() const { return infoImg_.asString(); }
  void setInfoImg(std::string v) { infoImg_ = std::move(v); }

  // Narrows the exported table to id, name and packageDesc; the other columns do not leave the
  // record this way.
  Value toTable() const override;
  const std::string& getNameImageUrl() const;
  const std::string& getInfoImageUrl() const;

 private:
  Value packageDesc_, packageGiftDesc_, times_, nameImg_, infoImg_;
  // Mutable so that the const getters can fill them. An empty optional means not yet computed,
  // which differs from an address that is an empty string.
  mutable std::optional<std::string> nameImageUrl_, infoImageUrl_;
};

class SpecialPackageData : public SchemaRecord<SpecialPackageData> {
 public:
  static constexpr std::string_view kClassName = "SpecialPackageData";
  static const Schema& schema();

  // There is no setter: the id arrives through the schema's "id" column, with 0 as its default.
  std::int64_t getId() const { return id_.asInt(); }
  std::string getDescImage() const { return descImage_.asString(); }
  void setDescImage(std::string v) { descImage_ = std::move(v); }
  std::string getLeftButton() const { return leftButton_.asString(); }
  void setLeftButton(std::string v) { leftButton_ = std::move(v); }
  std::string getRightButton() const { return rightButton_.asString(); }
  void setRightButton(std::string v) { rightButton_ = std::move(v); }
  std::int64_t getSpecialGoodsId() const { return specialGoodsId_.asInt(); }
  void setSpecialGoodsId(std::int64_t v) { specialGoodsId_ = v; }
  std::string getName() const { return name_.asString(); }
  void setName(std::string v) { name_ = std::move(v); }

  // A list holding one table with the id.
  Value toTable() const override { return Value::list({Value::map({{"id", id_}})}); }
  const std::string& getDescImageUrl() const;

 private:
  Value id_, descImage_, leftButton_, rightButton_, specialGoodsId_, name_;
  // Filled by getDescImageUrl() on its first call, hence mutable.
  mutable std::optional<std::string> descImageUrl_;
};

}  // namespace mj
