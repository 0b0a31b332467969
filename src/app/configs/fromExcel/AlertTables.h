#pragma once
// The texts of message dialogs (`AlertConfig`, one row per dialog id below 1000), the gift wording
// templates of purchase dialogs (`AlertGiftDescConfig`) and the configured toasts
// (`ToastConfig`, one row per toast id).
//
// Dialog and toast rows are handed out as shared records that callers may change (a title, a
// closing flag). Each table works on its own copy of the module, keeps every row's template text
// in an added column (`tmpMsg`, `tmpContent`) and rebuilds the text from it on each lookup with
// values, so a fill never starts from an earlier result and never reaches the loaded module.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// A list-form table of text rows keyed by `id`, with a template column for one text column.
class TemplateRowTable {
 public:
  TemplateRowTable(std::string_view module, Value rows, std::string_view textColumn, std::string_view templateColumn);

  // The row of `id`; with a map of values its text column is first rebuilt from the template.
  // Nothing for an id without a row.
  Value* lookup(std::int64_t id, const Value& values);
  const Value* find(std::int64_t id) const;
  std::vector<std::int64_t> ids() const;
  const Problems& problems() const { return problems_; }

 private:
  Value rows_;  // this table's own copy of the module
  std::map<std::int64_t, std::size_t> byId_;
  std::string textColumn_;
  std::string templateColumn_;
  Problems problems_;
};

// The fields a dialog layer reads from an alert row, with the layer's defaults.
struct AlertText {
  std::string title;  // empty: no title
  std::string msg = "您有一条消息";
  std::string alignment = "居中";  // "左对齐" left, "右对齐" right, anything else centred
  std::string leftBtnTitle;        // empty: no left button
  std::string rightBtnTitle;
  std::int64_t leftBtnType = 0;
  std::int64_t rightBtnType = 0;
  bool needCloseBtn = false;
  bool enableBack = false;
  bool enableOutside = false;
  std::int64_t alertHeight = 0;  // 0: the layer's own height
  // One button alone sits in the middle.
  bool hasSingleButton() const { return leftBtnTitle.empty() != rightBtnTitle.empty(); }
};

class AlertTable {
 public:
  static constexpr std::string_view kModule = "AlertConfig";
  static constexpr std::string_view kNotFound = "ERROR not found alert config";

  static AlertTable load();
  explicit AlertTable(Value rows);

  // The shared row of dialog `id`, its `msg` rebuilt from the template when `values` is a map;
  // nothing (and kNotFound logged) when the id has no row.
  Value* getAlertData(std::int64_t id, const Value& values = Value::absent());
  static AlertText textOf(const Value& row);
  std::vector<std::int64_t> ids() const { return rows_.ids(); }
  const Problems& problems() const { return rows_.problems(); }

 private:
  TemplateRowTable rows_;
};

// The three templates from which the gift wording of a purchase dialog is made.
class AlertGiftDesc {
 public:
  static constexpr std::string_view kModule = "AlertGiftDescConfig";
  static AlertGiftDesc load();
  explicit AlertGiftDesc(const Value& record);
  // `a11` with both wordings, `a10` with the gift wording only, `a01` with the first-purchase
  // wording only, else empty; "#giftItemStr#" and "#firstItemStr#" filled in.
  std::string getAllGiftDesc(std::string_view giftDesc, std::string_view firstGiftDesc) const;
  const Problems& problems() const { return problems_; }

 private:
  std::string a01_;
  std::string a10_;
  std::string a11_;
  Problems problems_;
};

class ToastTable {
 public:
  static constexpr std::string_view kModule = "ToastConfig";
  static constexpr std::string_view kNotFound = "Error: not found toast config";

  static ToastTable load();
  explicit ToastTable(Value rows);
  // The shared row of toast `id` ({id, content, showTime}), `content` rebuilt from the template
  // when `values` is a map; nothing (and kNotFound logged) without a row.
  Value* getToastData(std::int64_t id, const Value& values = Value::absent());
  std::vector<std::int64_t> ids() const { return rows_.ids(); }
  const Problems& problems() const { return rows_.problems(); }

 private:
  TemplateRowTable rows_;
};

}  // namespace mj::excel
