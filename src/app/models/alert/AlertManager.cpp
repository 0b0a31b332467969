/*
 * Loads the two dialog text tables on first use and answers lookups from them. Each public
 * operation but initConfig itself goes through ensureConfig first, so callers need no set-up call.
 * Replacing the rows swaps only the alert table; the gift wording stays as loaded.
 */
#include "app/models/alert/AlertManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/utils/Log.h"

namespace mj {

MJ_DEFINE_MANAGER(AlertManager)

void AlertManager::initConfig() {
  alerts_ = std::make_unique<excel::AlertTable>(excel::AlertTable::load());
  giftDesc_ = std::make_unique<excel::AlertGiftDesc>(excel::AlertGiftDesc::load());
}

void AlertManager::ensureConfig() {
  if (!alerts_ || !giftDesc_) initConfig();
}

std::optional<Value> AlertManager::getAlertData(std::int64_t id, const Value& fields) {
  ensureConfig();
  // Only a map fills; anything else looks the row up as it stands.
  Value* row = alerts_->getAlertData(id, fields.isMap() ? fields : Value::absent());
  if (!row) return std::nullopt;
  return *row;
}

std::string AlertManager::getAllGiftDesc(std::string_view giftItemStr, std::string_view firstItemStr) {
  ensureConfig();
  return giftDesc_->getAllGiftDesc(giftItemStr, firstItemStr);
}

Value AlertManager::getAlertDataDict() {
  ensureConfig();
  Value dict = Value::map();
  for (std::int64_t id : alerts_->ids()) {
    if (Value* row = alerts_->getAlertData(id)) dict.set(excel::idKey(id), *row);
  }
  return dict;
}

void AlertManager::setAlertDataDict(const Value& dict) {
  ensureConfig();
  // A dict that is neither a map nor a list leaves this list empty, so the current rows are then
  // replaced by none.
  Value rows = Value::list();
  if (dict.isMap()) {
    for (const auto& [key, row] : dict.entries()) rows.push(row);
  } else if (dict.isList()) {
    rows = dict;
  }
  // A row that was filled before keeps its template as the template.
  for (Value& row : rows.mutableItems()) {
    if (row["tmpMsg"].isString()) row.set("msg", row["tmpMsg"]);
  }
  // The new table is complete and its problems are logged before the old one is released, which
  // ends the life of every row pointer taken from it.
  auto replaced = std::make_unique<excel::AlertTable>(std::move(rows));
  excel::logProblems(replaced->problems());
  alerts_ = std::move(replaced);
}

}  // namespace mj
