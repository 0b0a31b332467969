#pragma once
// Lists and maps of records and their table forms. `newList` (records from a list of maps)
// lives with the schema records in ModelBase.h; these are its companions.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace mj {

// The `toTable()` of each record, in order; absent records and absent tables are dropped. An
// empty list gives an empty list.
template <class Record>
Value newTableList(const std::vector<std::shared_ptr<Record>>& records) {
  Value out = Value::list();
  for (const auto& record : records) {
    if (!record) continue;
    Value table = record->toTable();
    if (!table.isAbsent()) out.push(std::move(table));
  }
  return out;
}

// One record per entry of the map made with `Record::create`, keeping each key; entries that
// give nothing are dropped. Anything but a map gives an empty map.
template <class Record>
std::map<std::string, std::shared_ptr<Record>> newMap(const Value& map) {
  std::map<std::string, std::shared_ptr<Record>> out;
  for (const auto& [key, item] : map.entries()) {
    if (auto record = Record::create(item)) out.emplace(key, std::move(record));
  }
  return out;
}

// The `toTable()` of each record under its key.
template <class Record>
Value newTableMap(const std::map<std::string, std::shared_ptr<Record>>& records) {
  Value out = Value::map();
  for (const auto& [key, record] : records) {
    if (!record) continue;
    Value table = record->toTable();
    if (!table.isAbsent()) out.set(key, std::move(table));
  }
  return out;
}

}  // namespace mj
