#pragma once
// How an action's big button looks: the word of its title picture and the colour of its
// background, both frames of the shared table atlas ("table_public_action_btn_title_<word>.png"
// on "table_public_action_btn_bg_<colour>.png"). The action menu and the meld choice draw their
// buttons from this one table.

#include <optional>
#include <string>
#include <string_view>

#include "app/configs/MjActionConfig.h"

namespace mj {

inline constexpr const char* kTablePublicPlist = "texture/table_public.plist";

struct ActionButtonLook {
  std::string_view word;
  std::string_view colour;
  std::string title() const { return "#table_public_action_btn_title_" + std::string(word) + ".png"; }
  std::string background() const { return "#table_public_action_btn_bg_" + std::string(colour) + ".png"; }
};

// The look of an action code; nothing for codes that have no button (draws, discards, ...).
inline std::optional<ActionButtonLook> actionButtonLook(MjAction action) {
  switch (action) {
    case MjAction::kTing: return ActionButtonLook{"ting", "yellow"};
    case MjAction::kChow: return ActionButtonLook{"chi", "yellow"};
    case MjAction::kPeng: return ActionButtonLook{"peng", "yellow"};
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang:
    case MjAction::kGang: return ActionButtonLook{"gang", "yellow"};
    case MjAction::kChowWin:
    case MjAction::kDrawWin:
    case MjAction::kQiangGangWin:
    case MjAction::kWin: return ActionButtonLook{"hu", "red"};
    case MjAction::kDouble: return ActionButtonLook{"jiabei", "red"};
    case MjAction::kPass: return ActionButtonLook{"qi", "gray"};
    default: return std::nullopt;
  }
}

}  // namespace mj
