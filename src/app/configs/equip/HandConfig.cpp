/*
 * Reads the hand-skin and adornment lists into shared, immutable rows and answers the equipment
 * code's file reads. The first call for rows or problems runs `loadOnce`, which fetches both JSON
 * files through `readDataFile`, filters their rows and keeps the result in one static state. That
 * state also holds the replaceable file reader, so a reader has to be set before the first look-up
 * to affect the lists. Ids, paths and names are checked here because table names are later built
 * from them.
 */
#include "app/configs/equip/HandConfig.h"

#include "app/utils/Log.h"
#include "engine/files/FileUtils.h"

namespace mj::equip {
namespace {

struct ConfigState {
  FileReader reader;
  bool loaded = false;
  std::vector<HandConfigRowPtr> hands;
  std::vector<AdornConfigRowPtr> adorns;
  excel::Problems problems;
};

ConfigState& state() {
  static ConfigState s;
  return s;
}

std::optional<std::string> readThroughSearchPaths(const std::string& resourcePath) {
  return eng::FileUtils::instance().getDataFromFile(resourcePath);
}

// Gives an absent value for a missing or malformed file, with the reason added to `problems`;
// `loadOnce` then leaves that list empty and still reads the other one.
Value loadList(std::string_view file, excel::Problems& problems) {
  const auto bytes = readDataFile(std::string(file));
  if (!bytes) {
    problems.push_back(std::string(file) + ": missing");
    return Value();
  }
  std::string error;
  auto parsed = Value::parseJson(*bytes, &error);
  if (!parsed) {
    problems.push_back(std::string(file) + ": malformed: " + error);
    return Value();
  }
  return std::move(*parsed);
}

void loadOnce() {
  ConfigState& s = state();
  if (s.loaded) return;
  // Set before reading, so a failed load is not repeated at every look-up: the lists stay as they
  // came out until the state is reset.
  s.loaded = true;
  excel::Problems problems;
  const Value hands = loadList(kHandConfigFile, problems);
  if (!hands.isAbsent()) s.hands = readHandConfig(hands, problems);
  const Value adorns = loadList(kAdornConfigFile, problems);
  if (!adorns.isAbsent()) s.adorns = readAdornConfig(adorns, problems);
  for (const auto& p : problems) printError("[equip] " + p);
  s.problems = std::move(problems);
}

}  // namespace

void setFileReader(FileReader reader) { state().reader = std::move(reader); }

// An empty reader means the engine's search paths, so passing an empty function to `setFileReader`
// restores the default.
std::optional<std::string> readDataFile(const std::string& resourcePath) {
  const FileReader& reader = state().reader;
  return reader ? reader(resourcePath) : readThroughSearchPaths(resourcePath);
}

// Dots, slashes and capitals are refused along with the empty name, which keeps a segment to a
// single folder.
bool isModuleSegment(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool isModulePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    // Two dots in a row or a dot at the end give an empty segment, which is refused: for "a." the
    // second round starts at 2, the length of the text, where substr still gives an empty view.
    const std::string_view segment = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
    if (!isModuleSegment(segment)) return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::vector<HandConfigRowPtr> readHandConfig(const Value& rows, excel::Problems& problems) {
  std::vector<HandConfigRowPtr> out;
  excel::forEachRow("HandConfig", rows, problems, [&](excel::RowReader& r, std::size_t) {
    if (!r.isRecord()) {
      r.problem("not a record");
      return;
    }
    if (!r.has("id")) return;  // skipped, as the look-up tables skip it
    HandConfigRow row;
    row.id = r.integer("id");
    row.path = r.text("path");
    if (!r.ok()) return;
    // The prefix ends in a dot, so the bare folder "app.configs.equip" and a neighbour such as
    // "app.configs.equipment.x" are both refused.
    if (!isModulePath(row.path) || !row.path.starts_with(kEquipModulePrefix)) {
      r.problem("`path` '" + row.path + "' is not a module folder below " + std::string(kEquipModulePrefix));
      return;
    }
    out.push_back(std::make_shared<const HandConfigRow>(std::move(row)));
  });
  return out;
}

std::vector<AdornConfigRowPtr> readAdornConfig(const Value& rows, excel::Problems& problems) {
  std::vector<AdornConfigRowPtr> out;
  excel::forEachRow("AdornConfig", rows, problems, [&](excel::RowReader& r, std::size_t) {
    if (!r.isRecord()) {
      r.problem("not a record");
      return;
    }
    if (!r.has("id")) return;
    AdornConfigRow row;
    row.id = r.integer("id");
    row.name = r.text("name");
    row.type = r.integer("type");
    if (!r.ok()) return;
    // The name becomes a folder of the table paths: one identifier, nothing that could climb.
    if (!isModuleSegment(row.name)) {
      r.problem("`name` '" + row.name + "' is not a table folder name");
      return;
    }
    // An unknown type is only noted; the row is still kept and can be found by its id.
    if (row.type != kAdornJZ && row.type != kAdornWS)
      r.note("`type` " + std::to_string(row.type) + " is neither ring nor tattoo");
    out.push_back(std::make_shared<const AdornConfigRow>(std::move(row)));
  });
  return out;
}

const std::vector<HandConfigRowPtr>& handConfig() {
  loadOnce();
  return state().hands;
}

const std::vector<AdornConfigRowPtr>& adornConfig() {
  loadOnce();
  return state().adorns;
}

excel::Problems configProblems() {
  loadOnce();
  return state().problems;
}

// The file reader is kept, so a test can put in its reader before or after the reset.
void resetConfigForTests() {
  ConfigState& s = state();
  s.loaded = false;
  s.hands.clear();
  s.adorns.clear();
  s.problems.clear();
}

}  // namespace mj::equip
