#include "app/mahjong-zn/zn/base/data_zn_params.h"

#include <algorithm>
#include <string_view>

namespace mj::zn {

data_zn_params::data_zn_params(const Value& znParams) {
  if (!znParams.isMap()) return;
  // The rows are read straight into their typed form and kept only so: their maps are most of
  // the params, and a copy of them, made and freed for every player of every hand, was never read.
  // The other fields are taken in the map's own order, each placed at the end.
  auto& kept = fields_.mutableEntries();
  for (const auto& [key, v] : znParams.entries()) {
    // Compared as views: their lengths tell most names apart before any byte is compared.
    const std::string_view name = key;
    if (v.isAbsent() || std::find(kFields.begin(), kFields.end(), name) == kFields.end()) continue;
    std::optional<data_k_player>* row = name == "normalKPlayer" ? &normalKPlayer_
                                        : name == "tingKPlayer" ? &tingKPlayer_
                                                                : nullptr;
    if (row && v.isMap()) {
      *row = data_k_player::fromTable(v);
      continue;
    }
    kept.emplace_hint(kept.end(), key, v);
  }
  level_ = levelOf(fields_);
  isControlWin_ = fields_["isControlWin"].truthy();
}

Value data_zn_params::rowTable(const std::optional<data_k_player>& row, std::string_view field) const {
  return row ? row->totable() : fields_[field];
}

void data_zn_params::setRow(std::optional<data_k_player>& row, std::string_view field, Value v) {
  if (v.isMap()) {
    row = data_k_player::fromTable(v);
    fields_.erase(field);
  } else {
    row.reset();
    put(field, std::move(v));
  }
}

std::optional<std::int64_t> data_zn_params::levelOf(const Value& fields) {
  const Value& level = fields["level"];
  if (!level.isNumber()) return std::nullopt;
  return level.asInt();
}

Value data_zn_params::totable() const {
  Value table = fields_;
  if (normalKPlayer_) table.set("normalKPlayer", normalKPlayer_->totable());
  if (tingKPlayer_) table.set("tingKPlayer", tingKPlayer_->totable());
  return table;
}

}  // namespace mj::zn
