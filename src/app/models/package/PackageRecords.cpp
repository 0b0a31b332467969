/*
 * Builds the schemas that bind column names to the members of the package records, and derives the
 * image addresses the records hand out. Each schema extends that of its base, so inherited columns
 * are handled along with the record's own.
 */
#include "app/models/package/PackageRecords.h"

#include "app/engineExt/ImageHelpers.h"

namespace mj {

const Schema& PackageData::schema() {
  // The -1 default for times agrees with the fallback in getTimes(), so a row without that column
  // reads as unlimited.
  static const Schema s = Schema(GoodsData::schema())
                              .text("packageDesc", &PackageData::packageDesc_)
                              .text("packageGiftDesc", &PackageData::packageGiftDesc_)
                              .number("times", &PackageData::times_, -1)
                              .text("nameImg", &PackageData::nameImg_)
                              .text("infoImg", &PackageData::infoImg_);
  return s;
}

Value PackageData::toTable() const { return getProperties({"id", "name", "packageDesc"}); }

const std::string& PackageData::getNameImageUrl() const {
  // Computed on the first call and kept. The returned reference points into the record, so it must
  // not outlive it.
  if (!nameImageUrl_) nameImageUrl_ = NetImageUrl(getNameImg());
  return *nameImageUrl_;
}

const std::string& PackageData::getInfoImageUrl() const {
  // The info image is taken as it stands, without passing through NetImageUrl().
  if (!infoImageUrl_) infoImageUrl_ = getInfoImg();
  return *infoImageUrl_;
}

const Schema& SpecialPackageData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &SpecialPackageData::id_, 0)
                              .text("descImage", &SpecialPackageData::descImage_)
                              .text("leftButton", &SpecialPackageData::leftButton_)
                              .text("rightButton", &SpecialPackageData::rightButton_)
                              .number("specialGoodsId", &SpecialPackageData::specialGoodsId_, 0)
                              .text("name", &SpecialPackageData::name_);
  return s;
}

const std::string& SpecialPackageData::getDescImageUrl() const {
  if (!descImageUrl_) descImageUrl_ = NetImageUrl(getDescImage());
  return *descImageUrl_;
}

}  // namespace mj
