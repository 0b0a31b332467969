/*
 * Binds the notice's fields to their schema names and keeps two decoded tables in step with the
 * JSON texts they come from. deriveMembers decodes both texts, and each of the two setters decodes
 * again only the text it replaces.
 */
#include "app/models/notice/NoticeData.h"

#include "app/utils/Log.h"

namespace mj {
namespace {

// The decoded JSON of `text` when it is of the expected kind, else `fallback` (logged).
Value decoded(const Value& text, bool wantList, Value fallback) {
  // An empty text, the default of both JSON fields, takes the fallback without a log line.
  if (!text.isString() || text.str().empty()) return fallback;
  auto v = Value::parseJson(text.str());
  // Valid JSON of the other kind counts as a failure too: a content of {} gives an empty list.
  if (!v || (wantList ? !v->isList() : !v->isMap())) {
    print_manager("json error %s", text.str());
    return fallback;
  }
  return *v;
}

}  // namespace

const Schema& NoticeData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &NoticeData::id_, 0)
                              .number("model", &NoticeData::model_)
                              .text("content", &NoticeData::content_, "")
                              .text("btnTitle", &NoticeData::btnTitle_, "")
                              .text("actionInfo", &NoticeData::actionInfo_, "");
  return s;
}

void NoticeData::deriveMembers() {
  contentTable_ = decoded(content_, true, Value::list());
  actionInfoTable_ = decoded(actionInfo_, false, Value::map());
}

void NoticeData::setContent(std::string content) {
  content_ = std::move(content);
  contentTable_ = decoded(content_, true, Value::list());
}

void NoticeData::setActionInfo(std::string action) {
  actionInfo_ = std::move(action);
  actionInfoTable_ = decoded(actionInfo_, false, Value::map());
}

}  // namespace mj
