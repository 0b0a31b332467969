/*
 * Keeps a list of message records for each pair of own uid and other uid, under a file name built
 * from the pair. Calls by uid go through pairFor, which reads the own uid afresh, builds the pair
 * key and loads the records on first use. Changes are made to the table in memory and followed by
 * a delayed save.
 */
#include "app/utils/MessageRecordManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/utils/Log.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj {
namespace {

constexpr std::string_view kRecords = "records";

// The text ends up in a file name, so only an optional minus and 1 to 20 ASCII digits pass; a lone
// "-", a path character or a fraction is refused.
std::optional<std::string> uidText(const Value& uid) {
  std::string text = uid.isString() ? uid.str() : (uid.isNumber() ? uid.toString() : std::string());
  std::string_view digits = text;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 20) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return text;
}

std::string fileNameFor(const std::string& pairKey) {
  const std::string_view format = store::kMessageRecordFileName;
  const auto at = format.find("%s");
  if (at == std::string_view::npos) return std::string(format);
  std::string name(format.substr(0, at));
  name += pairKey;
  name += format.substr(at + 2);
  return name;
}

}  // namespace

// The own uid comes first: 7 and 12 give "7_12", not "12_7", so two accounts keep separate
// records. Uids hold no underscore, so keys cannot clash.
std::optional<std::string> MessageRecordManager::pairKeyFor(const Value& ownUid, const Value& otherUid) {
  auto own = uidText(ownUid);
  auto other = uidText(otherUid);
  if (!own || !other) return std::nullopt;
  return *own + "_" + *other;
}

void MessageRecordManager::initGameState(const std::string& pairKey) {
  Pair& pair = pairs_[pairKey];
  pair.state = createUserDataState(fileNameFor(pairKey));
  std::optional<Value> loaded = pair.state->load();
  Value records = loaded ? (*loaded)[kRecords] : Value();
  // Reached also when nothing could be loaded. The old file must be dealt with before the save
  // scheduled below.
  if (!records.isList()) {
    pair.state->keepDamagedFileAside();
    records = Value::list();
  }
  pair.file->set(kRecords, std::move(records));
  pair.state->delaySave(pair.file, kSaveDelay);
}

MessageRecordManager::Pair* MessageRecordManager::pairFor(const Value& otherUid) {
  auto key = pairKeyFor(getValue(kUid), otherUid);
  if (!key) {
    printError("MessageRecordManager - refused uid \"%s\"", otherUid.toString());
    return nullptr;
  }
  auto it = pairs_.find(*key);
  if (it == pairs_.end() || !it->second.state) {
    initGameState(*key);
    it = pairs_.find(*key);
  }
  return &it->second;
}

// Points into the live table; a change made through it does not schedule a save by itself.
Value* MessageRecordManager::getMessageRecordByUid(const Value& otherUid) {
  Pair* pair = pairFor(otherUid);
  return pair ? &pair->file->slot(kRecords) : nullptr;
}

// A record with a known msgId replaces the old one in place, without a new sort, and is returned
// with sendStatus 0. Otherwise it is appended and sorted by time, equal times keeping arrival
// order: 10, 20 plus 15 becomes 10, 15, 20. An empty result means appended or refused uid.
std::optional<Value> MessageRecordManager::addMessageRecordByUid(const Value& otherUid, Value record) {
  Pair* pair = pairFor(otherUid);
  if (!pair) return std::nullopt;
  Value::List& list = pair->file->slot(kRecords).mutableItems();
  const Value& msgId = record["msgId"];
  auto same = std::find_if(list.begin(), list.end(), [&](const Value& r) { return r["msgId"] == msgId; });
  std::optional<Value> replaced;
  if (same != list.end()) {
    record.set("sendStatus", 0);
    *same = record;
    replaced = std::move(record);
  } else {
    list.push_back(std::move(record));
    std::stable_sort(list.begin(), list.end(),
                     [](const Value& a, const Value& b) { return a["time"].asDouble() < b["time"].asDouble(); });
  }
  pair->state->delaySave(pair->file, kSaveDelay);
  return replaced;
}

void MessageRecordManager::delMessageRecordByUid(const Value& otherUid, const Value& msgId) {
  Pair* pair = pairFor(otherUid);
  if (!pair) return;
  Value::List& list = pair->file->slot(kRecords).mutableItems();
  auto it = std::find_if(list.begin(), list.end(), [&](const Value& r) { return r["msgId"] == msgId; });
  // A save is scheduled even when no record matched.
  if (it != list.end()) list.erase(it);
  pair->state->delaySave(pair->file, kSaveDelay);
}

void MessageRecordManager::delaySaveRecordBuyUid(const Value& otherUid, double delay) {
  if (Pair* pair = pairFor(otherUid)) pair->state->delaySave(pair->file, delay);
}

MJ_DEFINE_MANAGER(MessageRecordManager)

}  // namespace mj
