#include "app/utils/Utils.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "app/utils/Crypto.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"

namespace mj::utils {
namespace {

struct Seams {
  std::function<bool(const std::string&)> fileExists;
  std::function<void()> endMainLoop;
  std::function<bool(std::int32_t)> isKnownRegion;
};

Seams& seams() {
  static Seams s;
  return s;
}

constexpr int kMaxJsonDepth = 256;

bool encodable(const Value& v, int depth) {
  if (depth > kMaxJsonDepth) return false;
  switch (v.type()) {
    case Value::Type::Double: return std::isfinite(v.asDouble());
    case Value::Type::List:
      for (const Value& item : v.items()) {
        if (!encodable(item, depth + 1)) return false;
      }
      return true;
    case Value::Type::Map:
      for (const auto& [key, item] : v.entries()) {
        if (!encodable(item, depth + 1)) return false;
      }
      return true;
    default: return true;
  }
}

std::optional<std::int64_t> wholeNumber(const Value& v) {
  auto n = v.toNumber();
  if (!n || !std::isfinite(*n) || *n != std::trunc(*n) || std::fabs(*n) > 1e15) return std::nullopt;
  return static_cast<std::int64_t>(*n);
}

std::int64_t digitsValue(std::string_view s) {
  std::int64_t v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

std::string md5(std::string_view text) { return crypto::md5(text); }

bool isFileExists(const std::string& path) {
  if (seams().fileExists) return seams().fileExists(path);
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void setFileExistsProbe(std::function<bool(const std::string&)> probe) { seams().fileExists = std::move(probe); }

std::int64_t dateStringToTimestamp(const Value& text) { return RZTime::GetTimestamp(text); }

std::optional<std::string> timestampToDateString(const Value& time, const Value& style) {
  if (!time.isNumber()) return std::nullopt;
  static constexpr std::string_view kFormats[] = {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d %H", "%Y-%m-%d"};
  std::int64_t s = 2;
  if (auto n = wholeNumber(style); n && *n >= 1 && *n <= 4) s = *n;
  return RZTime::GetTimeString(kFormats[s - 1], time.asInt());
}

bool boolWithString(const Value& value, const Value& def) {
  if (value.isBool()) return value.asBool();
  if (value.isString()) {
    const std::string& t = value.str();
    if (t == "true" || t == "True" || t == "TRUE" || t == "1") return true;
    if (t == "false" || t == "False" || t == "FALSE" || t == "0") return false;
  }
  return def.truthy();
}

void exit() {
  if (seams().endMainLoop) {
    seams().endMainLoop();
  } else {
    printError("utils.exit - no main loop bound to end");
  }
}

void setExitHandler(std::function<void()> endMainLoop) { seams().endMainLoop = std::move(endMainLoop); }

void tryCatch(const std::function<void()>& fn, const std::function<void(const std::string&)>& onError) {
  std::string error;
  try {
    if (fn) fn();
    return;
  } catch (const std::exception& e) { error = e.what(); } catch (...) {
    error = "unknown error";
  }
  if (onError) onError(error);
}

Value jsonDecode(const Value& text, const Value& def) {
  if (!text.isString() || text.str().empty()) return def;
  auto decoded = Value::parseJson(text.str());
  return decoded ? std::move(*decoded) : def;
}

bool isJsonEncodable(const Value& value) { return encodable(value, 0); }

Value jsonEncode(const Value& value, const Value& def) {
  if (!isJsonEncodable(value)) return def;
  return Value(value.toJson());
}

bool checkIDCard(const Value& value) {
  if (!value.isString()) return false;
  const std::string& id = value.str();
  if (id.size() != 18) return false;
  for (std::size_t i = 0; i < 17; ++i) {
    if (id[i] < '0' || id[i] > '9') return false;
  }
  const std::string_view v = id;
  const auto region = static_cast<std::int32_t>(digitsValue(v.substr(0, 6)));
  const auto& isKnown = seams().isKnownRegion;
  if (!isKnown) {
    printError("utils.checkIDCard - no region catalogue bound");
    return false;
  }
  if (!isKnown(region)) return false;
  const std::int64_t year = digitsValue(v.substr(6, 4));
  if (year < 1900) return false;
  if (!checkYMD(year, digitsValue(v.substr(10, 2)), digitsValue(v.substr(12, 2)))) return false;
  static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
  int sum = 0;
  for (int i = 0; i < 17; ++i) sum += (id[static_cast<std::size_t>(i)] - '0') * kWeights[i];
  return id[17] == kCheck[sum % 11];
}

void setRegionCodeCatalogue(std::function<bool(std::int32_t)> isKnownRegion) {
  seams().isKnownRegion = std::move(isKnownRegion);
}

bool checkIsCCodeByStr(const Value& value) {
  if (!value.isString() || value.str().empty()) return false;
  const std::string& s = value.str();
  std::size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const bool startsCharacter = lead <= 0x7F || (lead >= 0xC2 && lead <= 0xF4);
    ++i;
    if (!startsCharacter) continue;  // a stray byte starts no character
    std::size_t length = 1;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
      ++i;
      ++length;
    }
    if (length == 1) return false;
  }
  return true;
}

bool checkYMD(const Value& yearValue, const Value& monthValue, const Value& dayValue) {
  const auto year = wholeNumber(yearValue);
  const auto month = wholeNumber(monthValue);
  const auto day = wholeNumber(dayValue);
  if (!year || !month || !day) return false;
  static constexpr int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (*month < 1 || *month > 12) return false;
  std::int64_t limit = kDaysInMonth[*month - 1];
  if (*month == 2) {
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    limit = leap ? 29 : 28;
  }
  return *day >= 1 && *day <= limit;
}

}  // namespace mj::utils
