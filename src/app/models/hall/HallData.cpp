/*
 * Builds the art names of a hall from its game type and works out the icon address on first use.
 */
#include "app/models/hall/HallData.h"

#include "app/configs/GameModeConfig.h"
#include "app/engineExt/ImageHelpers.h"

namespace mj {

namespace {

// Front, number and back are joined as they are: "btn_online_wf_", 3 and ".png" give
// "btn_online_wf_3.png".
std::string withGameType(std::string_view front, std::int64_t gameType, std::string_view back) {
  return std::string(front) + std::to_string(gameType) + std::string(back);
}

}  // namespace

const std::string& HallData::getIconUrl() const {
  // Kept in a mutable field so that a const hall can fill it; setIcon clears it, and any new way
  // to change icon_ must do the same.
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_.value_or(std::string()), "");
  return *iconUrl_;
}

std::string HallData::getNameImage() const {
  if (modeType == kGameSingleMode) return withGameType("room_single_wf_name_", gameType, ".png");
  return withGameType("#search_wf_name_", gameType, ".png");
}

std::string HallData::getOnlineButtonImage() const { return withGameType("btn_online_wf_", gameType, ".png"); }

std::string HallData::getOnlineButtonParticle() const {
  return withGameType("particle_btn_online_wf_", gameType, ".plist");
}

std::string HallData::getSingleButtonImage() const { return withGameType("#room_single_wf_btn_", gameType, ".png"); }

Value HallData::toLogTable() const { return Value::map({{"id", id}, {"name", name}}); }

}  // namespace mj
