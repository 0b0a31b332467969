/*
 * Binds the record's property names to its Value members, with the default each scalar takes, so
 * that a welfare day can be filled and exported by name.
 */
#include "app/models/activity/UserWelfareData.h"

namespace mj {

// The schema extends ModelBase's and is built once, on the first call, then shared by the records.
// The status default of -1 keeps an unfilled day apart from state 0, which means it can be
// received.
const Schema& UserWelfareData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &UserWelfareData::id_, 0)
                              .number("day", &UserWelfareData::day_, 0)
                              .text("title", &UserWelfareData::title_, "")
                              .text("titleImg", &UserWelfareData::titleImg_, "")
                              .text("itemsDesc", &UserWelfareData::itemsDesc_, "")
                              .text("representDesc", &UserWelfareData::representDesc_, "")
                              .table("representItem", &UserWelfareData::representItem_)
                              .table("items", &UserWelfareData::items_)
                              .text("valueDesc", &UserWelfareData::valueDesc_, "")
                              .number("status", &UserWelfareData::status_, -1);
  return s;
}

}  // namespace mj
