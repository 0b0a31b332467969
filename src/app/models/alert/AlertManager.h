#pragma once
// AlertManager: the texts of the message dialogs (`AlertConfig`, one row per dialog id) with
// their placeholders filled, and the short gift wording that offer texts append
// (`AlertGiftDescConfig`).
//
// Reaching it: gMgr().getAlertManager(). The alert stack builds the standard dialog from
// getAlertData(id, fields); custom dialogs (quick recharge, relief, payment results) read their
// texts the same way.
//
// Every answer is a copy of the row: a caller may keep or change it, and a later fill for
// another dialog never shows through in it. Each fill starts again from the row's template
// (`tmpMsg`); the shared row keeps the last filled text, so a lookup without fields gives that
// text (or the template when the row was never filled).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "platform/value/Value.h"

namespace mj {

class AlertManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kAlertManager;
  static constexpr std::string_view kNotFound = excel::AlertTable::kNotFound;

  // The row of dialog `id`: with `fields` (a map) its `msg` is the template with every
  // "#name#" of a given field replaced by the field's value (numbers in decimal). Nothing, and
  // "ERROR not found alert config" logged, for an id without a row.
  std::optional<Value> getAlertData(std::int64_t id, const Value& fields = Value());
  // ",并赠送<gift>,首次购买额外赠送<first>" and its halves; "" when neither text is given.
  std::string getAllGiftDesc(std::string_view giftItemStr, std::string_view firstItemStr);

  // The rows keyed by id (as decimal text), each a copy.
  Value getAlertDataDict();
  // Replaces the rows by those of `dict` (a map or a list of rows); rows without an id are
  // refused with a logged line.
  void setAlertDataDict(const Value& dict);

  void initConfig() override;

 private:
  void ensureConfig();

  std::unique_ptr<excel::AlertTable> alerts_;
  std::unique_ptr<excel::AlertGiftDesc> giftDesc_;
};

}  // namespace mj
