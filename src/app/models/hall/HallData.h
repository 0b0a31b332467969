#pragma once
// HallData: one hall of the hall catalogue, a variant offered in one game mode (offline,
// online or tutorial). The declared fields are the hall table's columns (excel::HallRow); beside
// them a hall carries three art fields no table row sets, and derives its art names from its
// game type on every call.

#include <cstdint>
#include <optional>
#include <string>

#include "app/configs/fromExcel/HallTables.h"
#include "platform/value/Value.h"

namespace mj {

class HallData : public excel::HallRow {
 public:
  HallData() = default;
  explicit HallData(excel::HallRow row) : excel::HallRow(std::move(row)) {}

  std::int64_t getId() const { return id; }
  const std::string& getName() const { return name; }
  std::int64_t getModeType() const { return modeType; }
  std::int64_t getGameType() const { return gameType; }
  bool getIsSingle() const { return isSingle; }
  std::int64_t getTutorialHallId() const { return tutorialHallId; }

  const std::optional<std::string>& getTitleImage() const { return titleImage_; }
  void setTitleImage(std::optional<std::string> v) { titleImage_ = std::move(v); }
  const std::optional<std::string>& getTitleBg() const { return titleBg_; }
  void setTitleBg(std::optional<std::string> v) { titleBg_ = std::move(v); }
  const std::optional<std::string>& getIcon() const { return icon_; }
  void setIcon(std::optional<std::string> v) {
    icon_ = std::move(v);
    iconUrl_.reset();
  }
  // The icon's download address, worked out once (empty without an icon).
  const std::string& getIconUrl() const;

  // "room_single_wf_name_%d.png" for an offline hall, "#search_wf_name_%d.png" for the others.
  std::string getNameImage() const;
  // The online hall button: "btn_online_wf_%d.png" with "particle_btn_online_wf_%d.plist".
  std::string getOnlineButtonImage() const;
  std::string getOnlineButtonParticle() const;
  // The offline hall button: "#room_single_wf_btn_%d.png".
  std::string getSingleButtonImage() const;
  // The short form for logs: {id, name}.
  Value toLogTable() const;

 private:
  std::optional<std::string> titleImage_{};
  std::optional<std::string> titleBg_{};
  std::optional<std::string> icon_{};
  mutable std::optional<std::string> iconUrl_{};
};

}  // namespace mj
