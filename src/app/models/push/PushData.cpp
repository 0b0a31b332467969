/*
 * Binds the fields of a reminder to their schema names and turns its date text into a timestamp on
 * demand.
 */
#include "app/models/push/PushData.h"

#include "app/utils/Utils.h"

namespace mj {

const Schema& PushData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &PushData::id_, 0)
                              .number("style", &PushData::style_, 0)
                              .number("priority", &PushData::priority_, 0)
                              .text("title", &PushData::title_, "")
                              .text("content", &PushData::content_, "")
                              .text("date", &PushData::date_, "")
                              .number("delay", &PushData::delay_, 0);
  return s;
}

std::int64_t PushData::getDateTimestamp() {
  // An empty date gives 0, which updateLocalPush() takes for past and drops. The optional, not the
  // number, tells whether the work was done, so a 0 is kept too.
  if (!timestamp_) timestamp_ = date_.asString().empty() ? 0 : utils::dateStringToTimestamp(date_);
  return *timestamp_;
}

}  // namespace mj
