/*
 * Serves dialog and toast rows whose one text column can be filled with values any number of
 * times. The table constructor checks the rows, stores the unfilled text beside the shown one and
 * indexes the kept rows by id; a later lookup fills the shown text from the stored one and returns
 * a pointer into the table. AlertTable and ToastTable are thin layers that add the column names
 * and a log line for an unknown id. The gift wording works apart from them, on three templates of
 * a single record.
 */
#include "app/configs/fromExcel/AlertTables.h"

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"
#include "app/utils/Log.h"

namespace mj::excel {

TemplateRowTable::TemplateRowTable(std::string_view module, Value rows, std::string_view textColumn,
                                   std::string_view templateColumn)
    : rows_(std::move(rows)), textColumn_(textColumn), templateColumn_(templateColumn) {
  Value kept = Value::list();
  forEachRow(module, rows_, problems_, [&](RowReader& r, std::size_t n) {
    const auto id = r.integer("id");
    r.textOr(textColumn_, "");
    if (!r.ok()) return;
    // The first row of an id wins; a second one is reported and dropped.
    if (byId_.contains(id)) {
      r.problem("id " + std::to_string(id) + " appears twice");
      return;
    }
    Value row = rows_.at(n - 1);
    row.set(templateColumn_, row[textColumn_]);
    // The index counts kept rows, not source rows: with ids 5, 5, 7 the second 5 is dropped and 7
    // gets index 1, though it was the third row.
    byId_[id] = kept.size();
    kept.push(std::move(row));
  });
  // Replaced only after the walk, which still reads the old rows.
  rows_ = std::move(kept);
}

Value* TemplateRowTable::lookup(std::int64_t id, const Value& values) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return nullptr;
  Value& row = rows_.mutableItems()[it->second];
  // Without a map the row is left as it stands, so its text is that of the last fill, or the
  // template itself if there was none.
  if (values.isMap()) {
    const Value& tpl = row[templateColumn_];
    if (tpl.isString()) row.set(textColumn_, fillPlaceholders(tpl.str(), values));
  }
  return &row;
}

const Value* TemplateRowTable::find(std::int64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &rows_.at(it->second);
}

std::vector<std::int64_t> TemplateRowTable::ids() const {
  std::vector<std::int64_t> out;
  for (const auto& [id, index] : byId_) out.push_back(id);
  return out;
}

AlertTable AlertTable::load() {
  AlertTable t(tableCopy(kModule));
  logProblems(t.problems());
  return t;
}

AlertTable::AlertTable(Value rows) : rows_(kModule, std::move(rows), "msg", "tmpMsg") {}

Value* AlertTable::getAlertData(std::int64_t id, const Value& values) {
  Value* row = rows_.lookup(id, values);
  if (!row) print_manager(kNotFound);
  return row;
}

AlertText AlertTable::textOf(const Value& row) {
  AlertText t;
  t.title = row["title"].asString();
  // The default message and alignment survive unless the row holds a string.
  if (row["msg"].isString()) t.msg = row["msg"].str();
  if (row["alignment"].isString()) t.alignment = row["alignment"].str();
  t.leftBtnTitle = row["leftBtnTitle"].asString();
  t.rightBtnTitle = row["rightBtnTitle"].asString();
  t.leftBtnType = row["leftBtnType"].asInt();
  t.rightBtnType = row["rightBtnType"].asInt();
  t.needCloseBtn = row["needCloseBtn"].asBool();
  t.enableBack = row["enableBack"].asBool();
  t.enableOutside = row["enableOutside"].asBool();
  t.alertHeight = row["alertHeight"].asInt();
  return t;
}

AlertGiftDesc AlertGiftDesc::load() {
  AlertGiftDesc t(table(kModule));
  logProblems(t.problems());
  return t;
}

AlertGiftDesc::AlertGiftDesc(const Value& record) {
  RowReader r(std::string(kModule), record, problems_);
  a01_ = r.text("a01");
  a10_ = r.text("a10");
  a11_ = r.text("a11");
}

std::string AlertGiftDesc::getAllGiftDesc(std::string_view giftDesc, std::string_view firstGiftDesc) const {
  const std::string* tpl = nullptr;
  if (!giftDesc.empty() && !firstGiftDesc.empty()) tpl = &a11_;
  else if (!giftDesc.empty()) tpl = &a10_;
  else if (!firstGiftDesc.empty()) tpl = &a01_;
  if (!tpl) return {};
  return fillPlaceholders(*tpl, Value::map({{"giftItemStr", Value(giftDesc)}, {"firstItemStr", Value(firstGiftDesc)}}));
}

ToastTable ToastTable::load() {
  ToastTable t(tableCopy(kModule));
  logProblems(t.problems());
  return t;
}

ToastTable::ToastTable(Value rows) : rows_(kModule, std::move(rows), "content", "tmpContent") {}

Value* ToastTable::getToastData(std::int64_t id, const Value& values) {
  Value* row = rows_.lookup(id, values);
  if (!row) print_manager(kNotFound);
  return row;
}

}  // namespace mj::excel
