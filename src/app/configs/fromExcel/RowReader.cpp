/*
 * Reads the columns of one table row as typed values and turns a missing or wrongly typed column
 * into a message in a problem list shared with the caller. The optional readers look the column
 * up, check its kind and return the value or the default; the required ones first demand that the
 * column is present, then go through their optional twin. A fault also clears `ok_`, so a caller
 * can read all columns first and test `ok()` once at the end.
 */
#include "app/configs/fromExcel/RowReader.h"

#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::excel {

void logProblems(const Problems& problems) {
  for (const auto& p : problems) std::fprintf(stderr, "[excel] %s\n", p.c_str());
}

// The row and the problem list are held by reference, so both must outlive the reader.
RowReader::RowReader(std::string where, const Value& row, Problems& problems)
    : where_(std::move(where)), row_(row), problems_(problems) {
  if (!row_.isMap()) {
    ok_ = false;
    problems_.push_back(where_ + ": not a record of columns");
  }
}

void RowReader::problem(std::string_view what) {
  ok_ = false;
  problems_.push_back(where_ + ": " + std::string(what));
}

void RowReader::note(std::string_view what) { problems_.push_back(where_ + ": " + std::string(what)); }

void RowReader::wrongKind(std::string_view name, std::string_view expected) {
  problem("column `" + std::string(name) + "` is not " + std::string(expected));
}

const Value* RowReader::column(std::string_view name, bool required) {
  const Value& v = row_[name];
  if (v.isAbsent()) {
    // A row that is not a map already has its problem from the constructor, so its missing columns
    // add no further messages.
    if (required && row_.isMap()) problem("column `" + std::string(name) + "` is missing");
    return nullptr;
  }
  return &v;
}

namespace {

// An empty list passes, so an empty column gives an empty vector and no problem.
bool allIntegers(const Value& v) {
  if (!v.isList()) return false;
  for (const auto& e : v.items()) {
    if (!e.isInt()) return false;
  }
  return true;
}

bool allNumbers(const Value& v) {
  if (!v.isList()) return false;
  for (const auto& e : v.items()) {
    if (!e.isNumber()) return false;
  }
  return true;
}

}  // namespace

// A wrong kind gives the default too, but unlike an absent column it clears `ok_`: a text in
// `size`, read with default 20, returns 20 and records "column `size` is not a whole number".
std::int64_t RowReader::integerOr(std::string_view name, std::int64_t def) {
  const Value* v = column(name, false);
  if (!v) return def;
  if (!v->isInt()) {
    wrongKind(name, "a whole number");
    return def;
  }
  return v->asInt();
}

// `column` reports a missing column and `integerOr` a wrong kind, so either fault is recorded just
// once.
std::int64_t RowReader::integer(std::string_view name) { return column(name, true) ? integerOr(name, 0) : 0; }

double RowReader::numberOr(std::string_view name, double def) {
  const Value* v = column(name, false);
  if (!v) return def;
  if (!v->isNumber()) {
    wrongKind(name, "a number");
    return def;
  }
  return v->asDouble();
}

double RowReader::number(std::string_view name) { return column(name, true) ? numberOr(name, 0.0) : 0.0; }

std::string RowReader::textOr(std::string_view name, std::string_view def) {
  const Value* v = column(name, false);
  if (!v) return std::string(def);
  if (!v->isString()) {
    wrongKind(name, "a text");
    return std::string(def);
  }
  return v->str();
}

std::string RowReader::text(std::string_view name) { return column(name, true) ? textOr(name, "") : std::string(); }

bool RowReader::booleanOr(std::string_view name, bool def) {
  const Value* v = column(name, false);
  if (!v) return def;
  if (!v->isBool()) {
    wrongKind(name, "a boolean");
    return def;
  }
  return v->asBool();
}

bool RowReader::boolean(std::string_view name) { return column(name, true) ? booleanOr(name, false) : false; }

std::vector<std::int64_t> RowReader::integersOr(std::string_view name) {
  std::vector<std::int64_t> out;
  const Value* v = column(name, false);
  if (!v) return out;
  // One bad element refuses the whole list: [1, 2.5, 3] gives an empty vector, not 1 and 3.
  if (!allIntegers(*v)) {
    wrongKind(name, "a list of whole numbers");
    return out;
  }
  out.reserve(v->size());
  for (const auto& e : v->items()) out.push_back(e.asInt());
  return out;
}

std::vector<std::int64_t> RowReader::integers(std::string_view name) {
  return column(name, true) ? integersOr(name) : std::vector<std::int64_t>{};
}

std::vector<double> RowReader::numbersOr(std::string_view name) {
  std::vector<double> out;
  const Value* v = column(name, false);
  if (!v) return out;
  if (!allNumbers(*v)) {
    wrongKind(name, "a list of numbers");
    return out;
  }
  out.reserve(v->size());
  for (const auto& e : v->items()) out.push_back(e.asDouble());
  return out;
}

std::vector<double> RowReader::numbers(std::string_view name) {
  return column(name, true) ? numbersOr(name) : std::vector<double>{};
}

std::map<std::int64_t, std::int64_t> RowReader::integerMapOr(std::string_view name) {
  std::map<std::int64_t, std::int64_t> out;
  const Value* v = column(name, false);
  if (!v) return out;
  if (!v->isMap()) {
    wrongKind(name, "a map of ids to whole numbers");
    return out;
  }
  for (const auto& [key, value] : v->entries()) {
    auto id = parseIdKey(key);
    if (!id || !value.isInt()) {
      // A bad entry is skipped and clears `ok_`, but the loop goes on, so one pass names each bad
      // entry and the good ones stay in the result.
      problem("column `" + std::string(name) + "` has the entry \"" + key + "\", not an id with a whole number");
      continue;
    }
    out[*id] = value.asInt();
  }
  return out;
}

std::map<std::int64_t, std::int64_t> RowReader::integerMap(std::string_view name) {
  return column(name, true) ? integerMapOr(name) : std::map<std::int64_t, std::int64_t>{};
}

}  // namespace mj::excel
