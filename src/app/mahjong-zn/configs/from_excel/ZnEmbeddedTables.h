#pragma once
// The JSON text of the engine's own tables, compiled into the library.

#include <string_view>

namespace mj::zn::tables {

extern const std::string_view kWfZnConfig;  // wf_zn_config
extern const std::string_view kZnParamsConfig;  // zn_params_config
extern const std::string_view kZnParamsWfConfig;  // zn_params_wf_config
extern const std::string_view kZnCadenceConfig;  // zn_cadence_config
extern const std::string_view kZnActionConfig;  // zn_action_config
extern const std::string_view kZnEventConfig;  // zn_event_config
extern const std::string_view kWf01KConfig;  // wf01_k_config
extern const std::string_view kWf01KNormalUserConfig;  // wf01_k_normal_user_config
extern const std::string_view kWf01KTingUserConfig;  // wf01_k_ting_user_config
extern const std::string_view kWf01KNormalRobotConfig;  // wf01_k_normal_robot_config
extern const std::string_view kWf01KTingRobotConfig;  // wf01_k_ting_robot_config
extern const std::string_view kWf01KNormalEvSectionConfig;  // wf01_k_normal_ev_section_config
extern const std::string_view kWf01KTingEvSectionConfig;  // wf01_k_ting_ev_section_config

}  // namespace mj::zn::tables
