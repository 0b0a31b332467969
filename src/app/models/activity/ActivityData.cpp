/*
 * Maps the properties of an activity tab to its fields, keeps the icon's address cached, and
 * builds the table sent over the bus. The schema covers the fields that come with a row; the state
 * set while running, such as the current place, lives outside it and has to be added by hand where
 * it is needed.
 */
#include "app/models/activity/ActivityData.h"

#include "app/engineExt/ImageHelpers.h"

namespace mj {

// The keys are the names used in the rows and can differ from the accessors: enterUrl is read by
// getUrl, btnTitle by getButtonTitle.
const Schema& ActivityData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &ActivityData::id_, 0)
                              .number("seq", &ActivityData::seq_, 0)
                              .number("reverseSeq", &ActivityData::reverseSeq_, 0)
                              .text("name", &ActivityData::name_, "")
                              .text("icon", &ActivityData::icon_, "")
                              .text("enterUrl", &ActivityData::enterUrl_, "")
                              .text("timeStr", &ActivityData::timeStr_, "")
                              .text("detail", &ActivityData::detail_, "")
                              .text("btnTitle", &ActivityData::btnTitle_, "")
                              .number("count", &ActivityData::count_, 0)
                              .boolean("hasRedPoint", &ActivityData::hasRedPoint_, false)
                              .number("tplId", &ActivityData::tplId_, 0)
                              .number("tplVer", &ActivityData::tplVer_, 0)
                              .number("beginTime", &ActivityData::beginTime_, 0)
                              .number("endTime", &ActivityData::endTime_, 0)
                              .text("tabName", &ActivityData::tabName_, "")
                              .boolean("isNeedRedPoint", &ActivityData::isNeedRedPoint_, false)
                              .boolean("isNeedPlay", &ActivityData::isNeedPlay_, false)
                              .number("redPointNum", &ActivityData::redPointNum_, 0)
                              .boolean("isNeedBubble", &ActivityData::isNeedBubble_, false)
                              .boolean("hasBubble", &ActivityData::hasBubble_, false)
                              .text("tabIcon", &ActivityData::tabIcon_, "")
                              .boolean("isNeedPay", &ActivityData::isNeedPay_, false);
  return s;
}

void ActivityData::setIcon(std::string v) {
  icon_ = std::move(v);
  // Without this getIconUrl would go on returning the address of the former icon. Other code that
  // changes icon_ must drop the cached address as well.
  iconUrl_.reset();
}

std::string ActivityData::getIconUrl() {
  // The optional marks whether the work was done, so even an empty result is kept and not worked
  // out again.
  if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon());
  return *iconUrl_;
}

Value ActivityData::toEventTable() const {
  Value t = getProperties();
  // Not a schema field, so getProperties leaves it out. A tab built with seq 3 and moved to 9
  // carries seq 3 and currentSeq 9.
  t.set("currentSeq", currentSeq_);
  return t;
}

}  // namespace mj
