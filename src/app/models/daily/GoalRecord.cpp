/*
 * Maps a goal's table fields to members and derives two views from them, the icon address and the
 * award list, each computed on first read and then kept.
 */
#include "app/models/daily/GoalRecord.h"

#include "app/engineExt/ImageHelpers.h"

namespace mj {

const Schema& GoalRecord::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &GoalRecord::id_, 0)
                              .number("progress", &GoalRecord::progress_, 0)
                              .boolean("done", &GoalRecord::done_, false)
                              .text("content", &GoalRecord::content_)
                              .number("maxProgress", &GoalRecord::maxProgress_, 0)
                              .table("items", &GoalRecord::items_)
                              .number("actionId", &GoalRecord::actionId_, 0)
                              .table("params", &GoalRecord::params_)
                              .text("icon", &GoalRecord::icon_);
  return s;
}

const std::string& GoalRecord::getIconUrl() const {
  // The address is cached, so a change of `icon_` after the first read does not show here.
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_.asString(), "");
  return *iconUrl_;
}

const Value& GoalRecord::getItemDataArr() const {
  // Anything but a list becomes an empty list, so callers can iterate without a check; cached like
  // the icon address.
  if (!itemDataArr_) itemDataArr_ = items_.isList() ? items_ : Value::list();
  return *itemDataArr_;
}

Value GoalRecord::toTable() const { return Value::map({{"id", id_}, {"progress", progress_}, {"done", done_}}); }

}  // namespace mj
