#include "app/mahjong-zn/configs/ZnConfig.h"

#include <array>
#include <cstdio>
#include <memory>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/configs/from_excel/ZnEmbeddedTables.h"

namespace mj::zn {
namespace {

struct Embedded {
  std::string_view file;
  const std::string_view* json;
};

// The engine's own tables. The B set and the older set hold the same rows as the A set: they
// exist so that a switch of set changes no behaviour until their tables are tuned apart.
const std::array<Embedded, 13> kEmbedded = {{
    {"wf_zn_config", &tables::kWfZnConfig},
    {"zn_params_config", &tables::kZnParamsConfig},
    {"zn_params_wf_config", &tables::kZnParamsWfConfig},
    {"zn_cadence_config", &tables::kZnCadenceConfig},
    {"zn_action_config", &tables::kZnActionConfig},
    {"zn_event_config", &tables::kZnEventConfig},
    {"wf01_k_config", &tables::kWf01KConfig},
    {"wf01_k_normal_user_config", &tables::kWf01KNormalUserConfig},
    {"wf01_k_ting_user_config", &tables::kWf01KTingUserConfig},
    {"wf01_k_normal_robot_config", &tables::kWf01KNormalRobotConfig},
    {"wf01_k_ting_robot_config", &tables::kWf01KTingRobotConfig},
    {"wf01_k_normal_ev_section_config", &tables::kWf01KNormalEvSectionConfig},
    {"wf01_k_ting_ev_section_config", &tables::kWf01KTingEvSectionConfig},
}};

struct Shipped {
  std::string_view file;
  std::string_view excelModule;
};

// Deal models of each family's deal id, the room coefficients, and (older set) the card weights.
const std::array<Shipped, 5> kShipped = {{
    {"wf01_deal_config", "DealCardModelGuobiaoTwoConfig"},
    {"wf02_deal_config", "DealCardModelGuobiaoFourConfig"},
    {"wf03_deal_config", "DealCardModelRavaravConfig"},
    {"wf05_deal_config", "DealCardModelGYZJConfig"},
    {"zn_room_config", "AiRoomConfig"},
}};
const std::array<Shipped, 2> kShippedOld = {{
    {"wf01_k_normal_card_config", "CardLevelConfig20"},
    {"wf01_k_ting_card_config", "CardLevelConfig20"},
}};

bool isFolder(std::string_view folder) {
  return folder == kConfigFolderA || folder == kConfigFolderB || folder == kConfigFolderOld;
}

// Parsed compiled-in tables, shared by every config object: their text never changes.
const Value& parsedEmbedded(const Embedded& e) {
  static std::map<std::string_view, std::unique_ptr<Value>> parsed;
  auto it = parsed.find(e.file);
  if (it != parsed.end()) return *it->second;
  std::string error;
  auto value = std::make_unique<Value>();
  if (auto rows = Value::parseJson(*e.json, &error)) {
    *value = std::move(*rows);
  } else {
    std::fprintf(stderr, "[zn] malformed built-in table %.*s: %s\n", static_cast<int>(e.file.size()), e.file.data(),
                 error.c_str());
  }
  return *parsed.emplace(e.file, std::move(value)).first->second;
}

}  // namespace

std::string ZnConfig::modulePath(std::string_view folder, std::string_view file) {
  std::string path(ZN_ROOT_PATH);
  path += folder;
  path += file;
  return path;
}

std::string ZnConfig::numberedFile(std::int64_t id, std::string_view suffix) {
  char head[24];
  std::snprintf(head, sizeof head, "wf%02lld", static_cast<long long>(id));
  return std::string(head) + std::string(suffix);
}

std::optional<std::string_view> ZnConfig::excelModuleOf(std::string_view folder, std::string_view file) {
  if (!isFolder(folder)) return std::nullopt;
  for (const auto& s : kShipped) {
    if (s.file == file) return s.excelModule;
  }
  if (folder == kConfigFolderOld) {
    for (const auto& s : kShippedOld) {
      if (s.file == file) return s.excelModule;
    }
  }
  return std::nullopt;
}

const Value& ZnConfig::module(std::string_view folder, std::string_view file) {
  const std::string path = modulePath(folder, file);
  if (auto it = overrides_.find(path); it != overrides_.end()) return it->second;
  if (isFolder(folder)) {
    for (const auto& e : kEmbedded) {
      if (e.file == file) return parsedEmbedded(e);
    }
    if (auto excelModule = excelModuleOf(folder, file)) return excel::table(*excelModule);
  }
  if (reportedMissing_.insert(path).second) print_zn("Error: no config module %s", path);
  return Value::absent();
}

void ZnConfig::setModule(std::string_view folder, std::string_view file, Value rows) {
  overrides_.insert_or_assign(modulePath(folder, file), std::move(rows));
}

void ZnConfig::clearOverrides() { overrides_.clear(); }

}  // namespace mj::zn
