#include "app/mahjong-zn/zn/base/data_zn_params.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace mj::zn {
namespace {

constexpr std::array<std::string_view, 14> kCopied = {
    "k",           "level",          "dealId",          "dealControlType",   "dealCount",    "robotDealWinCount",
    "zhuojiPro",   "isZhuoji",       "robotDrawPro",    "robotDrawWinPro",   "isRobotMustGiveup",
    "isControlWin", "normalKPlayer", "tingKPlayer"};

}  // namespace

data_zn_params::data_zn_params(const Value& znParams) {
  if (!znParams.isMap()) return;
  // The whole map at once, then what is not ours goes: a copy of the tree finds no keys, where
  // setting field by field would search both maps for each of them.
  fields_ = znParams;
  std::erase_if(fields_.mutableEntries(), [](const auto& entry) {
    return entry.second.isAbsent() || std::find(kCopied.begin(), kCopied.end(), entry.first) == kCopied.end();
  });
  level_ = levelOf(fields_);
  isControlWin_ = fields_["isControlWin"].truthy();
  if (znParams["normalKPlayer"].isMap()) normalKPlayer_ = data_k_player::fromTable(znParams["normalKPlayer"]);
  if (znParams["tingKPlayer"].isMap()) tingKPlayer_ = data_k_player::fromTable(znParams["tingKPlayer"]);
}

std::optional<std::int64_t> data_zn_params::levelOf(const Value& fields) {
  const Value& level = fields["level"];
  if (!level.isNumber()) return std::nullopt;
  return level.asInt();
}

Value data_zn_params::totable() const { return fields_; }

}  // namespace mj::zn
