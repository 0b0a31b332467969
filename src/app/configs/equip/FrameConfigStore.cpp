/*
 * Turns table names into parsed, shared animation tables and writes edited tables back. A request
 * goes through `load`, which looks in the cache for that kind of table, derives the file from the
 * name, reads it through `readDataFile` and passes the parsed record to the reader for that kind.
 * Saving runs the other way: `moduleText` renders the table, then `saveText` writes it and drops
 * the loaded copy. Both directions share the rule for names in `frameConfigFile`.
 */
#include "app/configs/equip/FrameConfigStore.h"

#include "app/configs/equip/HandConfig.h"
#include "app/utils/Log.h"
#include "engine/files/FileUtils.h"

namespace mj::equip {

FrameConfigStore& FrameConfigStore::shared() {
  static FrameConfigStore store;
  return store;
}

template <class Table, class Read>
std::shared_ptr<const Table> FrameConfigStore::load(
    std::map<std::string, std::shared_ptr<const Table>, std::less<>>& cache, std::string_view moduleName, Read read) {
  if (auto it = cache.find(moduleName); it != cache.end()) return it->second;
  std::shared_ptr<const Table> table;
  const auto file = frameConfigFile(moduleName);
  if (!file) {
    problems_.push_back("refused table name '" + std::string(moduleName) + "'");
    printError("[equip] " + problems_.back());
  } else if (auto bytes = readDataFile(*file)) {
    std::string error;
    excel::Problems found;
    if (auto root = parseModuleText(*bytes, &error)) {
      // A record the reader refuses leaves `table` null; the reasons are then in `found`, which
      // the loop below logs and keeps.
      if (auto typed = read(*root, moduleName, found)) table = std::make_shared<const Table>(std::move(*typed));
    } else {
      found.push_back(std::string(moduleName) + ": malformed: " + error);
    }
    for (auto& p : found) {
      printError("[equip] " + p);
      problems_.push_back(std::move(p));
    }
  }
  // Null is stored as well, so a missing, refused or broken table is looked up and logged once and
  // stays null until it is dropped.
  cache.emplace(std::string(moduleName), table);
  return table;
}

std::shared_ptr<const HandTable> FrameConfigStore::handTable(std::string_view moduleName) {
  return load(hands_, moduleName, readHandTable);
}

std::shared_ptr<const CardTable> FrameConfigStore::cardTable(std::string_view moduleName) {
  return load(cards_, moduleName, readCardTable);
}

std::shared_ptr<const AdornTable> FrameConfigStore::adornTable(std::string_view moduleName) {
  return load(adorns_, moduleName, readAdornTable);
}

// The name is tried in all three caches, whichever kind it was loaded as. Callers holding the old
// table keep it alive through their own pointer.
void FrameConfigStore::drop(std::string_view moduleName) {
  if (auto it = hands_.find(moduleName); it != hands_.end()) hands_.erase(it);
  if (auto it = cards_.find(moduleName); it != cards_.end()) cards_.erase(it);
  if (auto it = adorns_.find(moduleName); it != adorns_.end()) adorns_.erase(it);
}

void FrameConfigStore::dropAll() {
  hands_.clear();
  cards_.clear();
  adorns_.clear();
  // Tables requested after this are read afresh, so a file that is still broken reports its
  // problem again.
  problems_.clear();
}

bool FrameConfigStore::saveText(std::string_view moduleName, const std::string& text,
                                const std::string& resourceFolder) {
  const auto file = frameConfigFile(moduleName);
  if (!file || resourceFolder.empty()) {
    printError("[equip] cannot save table '" + std::string(moduleName) + "'");
    return false;
  }
  std::string folder = resourceFolder;
  if (folder.back() != '/') folder += '/';
  if (!eng::FileUtils::instance().writeDataToFile(text, folder + *file)) {
    printError("[equip] cannot write " + folder + *file);
    return false;
  }
  // Dropped only after a successful write; on a failure above, the loaded copy stays in use.
  drop(moduleName);
  return true;
}

bool FrameConfigStore::save(std::string_view moduleName, const HandTable& table, const std::string& resourceFolder) {
  return saveText(moduleName, moduleText(table), resourceFolder);
}

bool FrameConfigStore::save(std::string_view moduleName, const CardTable& table, const std::string& resourceFolder) {
  return saveText(moduleName, moduleText(table), resourceFolder);
}

bool FrameConfigStore::save(std::string_view moduleName, const AdornTable& table, const std::string& resourceFolder) {
  return saveText(moduleName, moduleText(table), resourceFolder);
}

}  // namespace mj::equip
