#include "app/mahjong-zn/zn/base/data_zn_params.h"

#include <array>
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
  for (std::string_view field : kCopied) {
    if (const Value& v = znParams[field]; !v.isAbsent()) fields_.set(field, v);
  }
  if (znParams["normalKPlayer"].isMap()) normalKPlayer_ = data_k_player::fromTable(znParams["normalKPlayer"]);
  if (znParams["tingKPlayer"].isMap()) tingKPlayer_ = data_k_player::fromTable(znParams["tingKPlayer"]);
}

std::optional<std::int64_t> data_zn_params::getLevel() const {
  const Value& level = fields_["level"];
  if (!level.isNumber()) return std::nullopt;
  return level.asInt();
}

Value data_zn_params::totable() const { return fields_; }

}  // namespace mj::zn
