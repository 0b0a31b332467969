#pragma once
// The engine's config modules. A module is named by a folder (one of the three sets of
// ZnRoot.h) and a file name such as "wf02_deal_config"; its path is ZN_ROOT_PATH + folder +
// file. The engine's own tables are data files, res/configs/zn/<file>.json (the three sets read
// the same files until their tables are tuned apart); the deal models, the room coefficients and
// the card weight lists of the older configuration are the shipped spreadsheet tables of the
// same shape, reached through mj::excel and read by its typed readers.
//
// A module is parsed on first use and kept. Overrides replace a module of one config object
// (tests; a debug panel that edits a table); a module neither shipped as a file nor as a
// spreadsheet table nor overridden reads as absent and is logged once.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/value/Value.h"

namespace mj::zn {

class ZnConfig {
 public:
  // The folder of the engine's own table files below the resource folder.
  static constexpr std::string_view kFileFolder = "configs/zn/";

  // The module's rows; absent when the folder has no such module.
  const Value& module(std::string_view folder, std::string_view file);
  // The spreadsheet module behind a shipped-table module, when the module is one.
  static std::optional<std::string_view> excelModuleOf(std::string_view folder, std::string_view file);

  // Replaces the module for this object until clearOverrides.
  void setModule(std::string_view folder, std::string_view file, Value rows);
  void clearOverrides();

  // A typed table built from shipped modules, built once and shared by every config object that
  // reads the shipped modules as they stand: the app makes an engine for each hand it plays, and
  // rebuilding the same rules and K tables each time cost more than the hand's own decisions.
  // `key` names what `build` reads (its modules and config sets); a config object with an
  // override builds its own, and setFileReader drops every shared table. `build` must read only
  // modules of this object, never its overrides' absence or the engine's state.
  template <typename T, typename Build>
  std::shared_ptr<const T> sharedTable(std::string_view key, Build&& build) {
    if (!overrides_.empty()) return std::make_shared<const T>(build());
    std::shared_ptr<const void>& slot = sharedSlot(typeid(T).name(), key);
    if (!slot) slot = std::make_shared<const T>(build());
    return std::static_pointer_cast<const T>(slot);
  }

  static std::string modulePath(std::string_view folder, std::string_view file);
  // "wf%02d" followed by `suffix`: the file name of a numbered module.
  static std::string numberedFile(std::int64_t id, std::string_view suffix);

  // Where the table files are read from: a resource path ("configs/zn/X.json") to the file's
  // bytes; the default reads below the executable's res/ folder. Setting a reader forgets the
  // files read so far (tests).
  using FileReader = std::function<std::optional<std::string>(const std::string& resourcePath)>;
  static void setFileReader(FileReader reader);

 private:
  static std::shared_ptr<const void>& sharedSlot(std::string_view type, std::string_view key);

  std::map<std::string, Value, std::less<>> overrides_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace mj::zn
