/*
 * Gives posters and listeners one compile-time constant for each shared event, so both sides use
 * the same text and a misspelt constant fails to compile instead of naming an event that nobody
 * hears. Each constant is a string_view over a literal, so it allocates nothing, needs no start-up
 * order and may be kept for the life of the program. What an event carries and when it is posted
 * are not set here. The array at the end gathers the constants, and its length is written by hand:
 * too many entries do not compile, while too few leave empty names at its end.
 */
#pragma once
// Names of the events on the app's bus shared by many subsystems.
//
// The bus compares names without regard to case, so the values stay distinct when folded to one
// case (a test checks it). Feature managers also post events under literal names of their own;
// only the shared ones are here. Server pushes travel on the bus under their message names
// (ProtoConfig.h).

#include <array>
#include <string_view>

namespace mj {

// The hand being played: answers and pushes of the table managers, state of the table.
inline constexpr std::string_view EVENT_RESPONSE_ACTION = "responseAction";
// Nine endings, from Host to Chat, exist both with the prefix "response" and with the prefix
// "onPublish" further down. To the bus these are two events, so responseHost and onPublishHost do
// not stand in for each other.
inline constexpr std::string_view EVENT_RESPONSE_HOST = "responseHost";
// The small h in "Nohost" makes no difference on the bus, which would also match "responseNoHost".
// A plain == on string_view does respect case, so code that compares names itself has to use this
// constant or fold both sides first.
inline constexpr std::string_view EVENT_RESPONSE_NOHOST = "responseNohost";
// Lack is the choice of the void suit, as in kSeatLack of IdConfig.h; that state already counts as
// a hand in play.
inline constexpr std::string_view EVENT_RESPONSE_LACK = "responseLack";
// In a RaVarav hand a confirmed loss is the charge status kGiveUp (2), for which
// ChargeStatus::isOutOfPlay returns true.
inline constexpr std::string_view EVENT_RESPONSE_CONFIRM_LOSE = "responseConfirmLose";
inline constexpr std::string_view EVENT_RESPONSE_ENTER = "responseEnter";
inline constexpr std::string_view EVENT_RESPONSE_CHANGE = "responseChange";
inline constexpr std::string_view EVENT_RESPONSE_RESTORE = "responseRestore";
inline constexpr std::string_view EVENT_RESPONSE_LEAVE = "responseLeave";
// A name of its own, not a variant of responseLeave. Names are matched as complete texts, so a
// listener registered for one is not reached by a post of the other.
inline constexpr std::string_view EVENT_RESPONSE_FORCELEAVE = "responseForceLeave";
inline constexpr std::string_view EVENT_RESPONSE_READY = "responseReady";
inline constexpr std::string_view EVENT_RESPONSE_SETTLE = "responseSettle";
inline constexpr std::string_view EVENT_RESPONSE_CHAT = "responseChat";
// The values follow two styles, camel case and lower case with an e_ prefix, and both occur within
// this group. A value therefore cannot be derived from the name of its constant; take it from the
// constant.
inline constexpr std::string_view EVENT_RESPONSE_CURROOM_CONFIG_CHANGE = "e_response_curroom_config_change";
// Swapping the prefix does not give the matching answer here: the catalogue has responseAction but
// no "responseLastAction". onPublishStart and onPublishFlow have no response name either.
inline constexpr std::string_view EVENT_PUBLISH_LAST_ACTION = "onPublishLastAction";
inline constexpr std::string_view EVENT_PUBLISH_START = "onPublishStart";
inline constexpr std::string_view EVENT_PUBLISH_HOST = "onPublishHost";
inline constexpr std::string_view EVENT_PUBLISH_NOHOST = "onPublishNohost";
inline constexpr std::string_view EVENT_PUBLISH_LACK = "onPublishLack";
inline constexpr std::string_view EVENT_PUBLISH_CONFIRM_LOSE = "onPublishConfirmLose";
inline constexpr std::string_view EVENT_PUBLISH_READY = "onPublishReady";
inline constexpr std::string_view EVENT_PUBLISH_SETTLE = "onPublishSettle";
inline constexpr std::string_view EVENT_PUBLISH_LEAVE = "onPublishLeave";
inline constexpr std::string_view EVENT_PUBLISH_FORCELEAVE = "onPublishForceLeave";
inline constexpr std::string_view EVENT_PUBLISH_FLOW = "onPublishFlow";
inline constexpr std::string_view EVENT_PUBLISH_CHAT = "onPublishChat";
// This is the text of an event. kSeatEnd in IdConfig.h is the integer table state 3, and the two
// are not interchangeable.
inline constexpr std::string_view EVENT_SEAT_END = "didSeatEnd";
// The value says "didHandleSeatError" while the constant says only SEAT_ERROR, so a search for the
// event by its text needs the longer form.
inline constexpr std::string_view EVENT_SEAT_ERROR = "didHandleSeatError";
// The third settlement name beside responseSettle and onPublishSettle. All three differ as
// complete texts, so code interested in every kind of settlement needs each of them.
inline constexpr std::string_view EVENT_ON_REAL_TIME_SETTLE = "onRealTimeSettle";
// ChargeStatusConfig.h holds the per-player charge states: 0 is normal, 1 waits for a recharge,
// and 2 and 3 take the player out of the hand.
inline constexpr std::string_view EVENT_CHANGE_CHARGE_STATUS = "didChangeChargeStatus";
inline constexpr std::string_view EVENT_ZHUO_JI = "handleZhuoJi";
inline constexpr std::string_view EVENT_PAUSE_TABLE_SEAT = "didPauseTableSeat";

// Computer play, robot chat and signals of the table views.
inline constexpr std::string_view EVENT_START_GAMEAI = "onStartGameAi";
// Start and stop are separate names rather than one event with a flag, so a listener that tracks
// whether computer play is running needs both.
inline constexpr std::string_view EVENT_STOP_GAMEAI = "onStopGameAi";
inline constexpr std::string_view EVENT_UI_TICKOVER = "didUITickOver";
// The AiChat pair is independent of the GameAi pair above: the texts differ, so stopping one mode
// does not signal the end of the other.
inline constexpr std::string_view EVENT_START_AICHAT_MODE = "didStartAiChatMode";
inline constexpr std::string_view EVENT_STOP_AICHAT_MODE = "didStopAiChatMode";
inline constexpr std::string_view EVENT_ROBOT_CHAT = "didRobotChat";
inline constexpr std::string_view EVENT_SEAT_DEAL_FINISHED = "didSeatDealFinished";
inline constexpr std::string_view EVENT_SEAT_ENTER_TING = "didEnterTing";
// Counterpart of didEnterTing. A view that shows something on entering needs this name as well to
// learn when to remove it.
inline constexpr std::string_view EVENT_SEAT_EXIT_TING = "didExitTing";
inline constexpr std::string_view EVENT_SEAT_CLICK_CARD = "didClickCard";
inline constexpr std::string_view EVENT_SEAT_SELECT_CARD_LONG_TIME = "didSelectCardLongTime";

// Application, connection and player.
inline constexpr std::string_view EVENT_CHANGE_DAY = "kDidChangeDay";
inline constexpr std::string_view EVENT_SOCKET_CLOSE = "didSocketClose";
// The constant ends in FAIL but the value in "Error". It is also distinct from didSocketClose, so
// a handler for one does not cover the other.
inline constexpr std::string_view EVENT_SOCKET_CONNECT_FAIL = "didSocketConnectError";
inline constexpr std::string_view EVENT_HTTP_REQUEST_FAIL = "didHttpRequestFail";
inline constexpr std::string_view EVENT_NETWORK_STATUS_CHANGE = "didChangeNetworkStatus";
// Unlike its neighbours, this value has no "did" prefix; "didReconnectTimeout" would be a
// different event.
inline constexpr std::string_view EVENT_RECONNECT_TIMEOUT = "reconnectTimeout";
inline constexpr std::string_view EVENT_DID_LEVEL_UP = "didLevelUp";
inline constexpr std::string_view EVENT_ON_USER_SYSTEM_INFO = "e_on_user_system_info";
// Separate from e_on_user_system_info and e_on_user_icon_change. The shared beginning means
// nothing to a comparison of complete names, so this one does not cover the other two.
inline constexpr std::string_view EVENT_ON_USER_INFO = "e_on_user_info";
inline constexpr std::string_view EVENT_ON_USER_ICON_CHANGE = "e_on_user_icon_change";
inline constexpr std::string_view EVENT_BAG_NEED_UPDATE_FOR_END_TIME = "e_bag_need_update_for_end_time";
inline constexpr std::string_view EVENT_UI_DID_PUSH_ALERT = "didPushAlert";
inline constexpr std::string_view EVENT_UI_CLOSE_ALL_ALERT = "didCloseAllAlert";

// Ranked matches and rankings.
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_PROFILE = "e_response_rankmatch_get_profile";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_SIGN_UP = "e_response_rankmatch_sign_up";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG = "e_response_rankmatch_get_info_config";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG =
    "e_response_rankmatch_get_model_list_config";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG =
    "e_response_rankmatch_get_round_list_config";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG = "e_response_rankmatch_get_rank_config";
// Differs from the name above only in its last word, list against config, which is easy to mix up
// when copying a registration.
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST = "e_response_rankmatch_get_rank_list";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL = "e_response_rankmatch_get_player_detail";
inline constexpr std::string_view EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG = "e_response_rankmatch_get_roomconfig";
// An e_on_ name beside the e_response_ names of this group. It is a different event from
// e_response_rankmatch_get_profile, although both concern the profile.
inline constexpr std::string_view EVENT_ON_RANKMATCH_PROFILE_UPDATE = "e_on_rankmatch_profile_update";
// Says "rank" where the similar name above says "rankmatch". Case folding does not bring them
// together, so the two player-detail answers stay apart.
inline constexpr std::string_view EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL = "e_response_rank_get_player_detail";

// Gift packages.
inline constexpr std::string_view EVENT_RESPONSE_GET_PACKAGE_CONDITIONS = "e_response_package_get_conditions";
inline constexpr std::string_view EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE = "e_on_package_zhuanyun_achieve";
inline constexpr std::string_view EVENT_RESPONSE_GET_SEAT_PACKAGE_LIST = "e_response_get_seat_package_list";
// Only case is folded, not underscores. This value folds to "e_response_huiguiinfo", so
// "e_response_huigui_info" would not match it, although the constant is spelt with that
// underscore.
inline constexpr std::string_view EVENT_RESPONSE_HUIGUI_INFO = "e_response_HuiGuiInfo";
inline constexpr std::string_view EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO = "e_response_HuiGui_Get_Award_Info";
inline constexpr std::string_view EVENT_UPDATE_HUIGUI = "e_update_huiGui";
inline constexpr std::string_view EVENT_RESPONSE_COMMON_GET_INFO = "e_response_Common_Get_Info";
inline constexpr std::string_view EVENT_RESPONSE_COMMON_GET_TRIGGER = "e_response_Common_Get_Trigger";
inline constexpr std::string_view EVENT_RESPONSE_PACKAGE_REFUSE = "e_response_package_refuse";
inline constexpr std::string_view EVENT_UPDATE_STORAGE_INFO = "e_update_Storage_Info";
// Payment results have a name per kind of package: this one, the general one, the special gold
// offer and package 36. Waiting for a purchase means listening for the name of that kind.
inline constexpr std::string_view EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT = "e_zhuanyun_package_pay_result";
inline constexpr std::string_view EVENT_GENERAL_PACKAGE_PAY_RESULT = "e_general_package_pay_result";
inline constexpr std::string_view EVENT_PACKAGE_ALERT_CLOSED = "e_package_alert_closed";
inline constexpr std::string_view EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT = "e_special_offer_gold_pay_result";
inline constexpr std::string_view EVENT_SPECIAL_OFFER_GOLD_INFO = "e_special_offer_gold_info";
// The package number is part of the name, so 32 and 33 are two events, and another numbered
// package would need a constant and an array entry of its own.
inline constexpr std::string_view EVENT_RESPONSE_TRIGGER_PACKAGE_32 = "e_response_trigger_package_32";
inline constexpr std::string_view EVENT_RESPONSE_TRIGGER_PACKAGE_33 = "e_response_trigger_package_33";
// The value separates the number with an underscore, "package_36", while the constant writes
// PACKAGE36.
inline constexpr std::string_view EVENT_PACKAGE36_PAY_RESULT = "e_package_36_pay_result";

// Activities, robot challenge and sign-in.
inline constexpr std::string_view EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO = "e_response_recharge_carnival_info";
inline constexpr std::string_view EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD = "e_response_recharge_carnival_award";
inline constexpr std::string_view EVENT_ON_RECHARGE_CARNIVAL_STATUS = "e_on_recharge_carnival_status";
inline constexpr std::string_view EVENT_RESPONSE_MONEY_POOL_INFO = "e_response_money_pool_info";
inline constexpr std::string_view EVENT_RESPONSE_MONEY_POOL_RANK = "e_response_money_pool_rank";
// Not the same event as e_response_money_pool_rank, which carries the response prefix; a view that
// shows the ranking and keeps it current needs both.
inline constexpr std::string_view EVENT_ON_MONEY_POOL_RANK_UPDATE = "e_on_money_pool_rank_update";
inline constexpr std::string_view EVENT_RESPONSE_DIAMOND_GOLD_INFO = "e_response_diamond_gold_info";
inline constexpr std::string_view EVENT_RESPONSE_DIAMOND_TO_GOLD = "e_response_diamond_to_gold";
inline constexpr std::string_view EVENT_RESPONSE_SURPASS_GET_INFO = "e_response_surpass_get_info";
inline constexpr std::string_view EVENT_RESPONSE_SURPASS_SIGN_UP = "e_response_surpass_sign_up";
inline constexpr std::string_view EVENT_RESPONSE_SURPASS_REFUSE = "e_response_surpass_refuse";
inline constexpr std::string_view EVENT_RESPONSE_SURPASS_CHECK = "e_response_surpass_check";
// Easily confused with e_response_surpass_get_info: the constants differ in RESPONSE against ON
// and in GET, and the bus treats them as unrelated.
inline constexpr std::string_view EVENT_ON_SURPASS_INFO = "e_on_surpass_info";
inline constexpr std::string_view EVENT_ON_SURPASS_INVITE = "e_on_surpass_invite";
inline constexpr std::string_view EVENT_ON_SURPASS_NEWSTART = "e_on_surpass_newstart";
// The digits 02022, with the leading zero, are part of both the constant and the value. This is
// entry 100 of the array, counting from 0; a constant added after it escapes the checks over the
// catalogue until it is also listed there and the length of 101 is raised.
inline constexpr std::string_view EVENT_ON_USER_SIGN02022_STATUS = "e_on_user_sign02022_status";

// Every event name above, for checks over the whole catalogue.
inline constexpr std::array<std::string_view, 101> kEventConfigNames = {
    EVENT_RESPONSE_ACTION,
    EVENT_RESPONSE_HOST,
    EVENT_RESPONSE_NOHOST,
    EVENT_RESPONSE_LACK,
    EVENT_RESPONSE_CONFIRM_LOSE,
    EVENT_RESPONSE_ENTER,
    EVENT_RESPONSE_CHANGE,
    EVENT_RESPONSE_RESTORE,
    EVENT_RESPONSE_LEAVE,
    EVENT_RESPONSE_FORCELEAVE,
    EVENT_RESPONSE_READY,
    EVENT_RESPONSE_SETTLE,
    EVENT_RESPONSE_CHAT,
    EVENT_RESPONSE_CURROOM_CONFIG_CHANGE,
    EVENT_PUBLISH_LAST_ACTION,
    EVENT_PUBLISH_START,
    EVENT_PUBLISH_HOST,
    EVENT_PUBLISH_NOHOST,
    EVENT_PUBLISH_LACK,
    EVENT_PUBLISH_CONFIRM_LOSE,
    EVENT_PUBLISH_READY,
    EVENT_PUBLISH_SETTLE,
    EVENT_PUBLISH_LEAVE,
    EVENT_PUBLISH_FORCELEAVE,
    EVENT_PUBLISH_FLOW,
    EVENT_PUBLISH_CHAT,
    EVENT_SEAT_END,
    EVENT_SEAT_ERROR,
    EVENT_ON_REAL_TIME_SETTLE,
    EVENT_CHANGE_CHARGE_STATUS,
    EVENT_ZHUO_JI,
    EVENT_PAUSE_TABLE_SEAT,
    EVENT_START_GAMEAI,
    EVENT_STOP_GAMEAI,
    EVENT_UI_TICKOVER,
    EVENT_START_AICHAT_MODE,
    EVENT_STOP_AICHAT_MODE,
    EVENT_ROBOT_CHAT,
    EVENT_SEAT_DEAL_FINISHED,
    EVENT_SEAT_ENTER_TING,
    EVENT_SEAT_EXIT_TING,
    EVENT_SEAT_CLICK_CARD,
    EVENT_SEAT_SELECT_CARD_LONG_TIME,
    EVENT_CHANGE_DAY,
    EVENT_SOCKET_CLOSE,
    EVENT_SOCKET_CONNECT_FAIL,
    EVENT_HTTP_REQUEST_FAIL,
    EVENT_NETWORK_STATUS_CHANGE,
    EVENT_RECONNECT_TIMEOUT,
    EVENT_DID_LEVEL_UP,
    EVENT_ON_USER_SYSTEM_INFO,
    EVENT_ON_USER_INFO,
    EVENT_ON_USER_ICON_CHANGE,
    EVENT_BAG_NEED_UPDATE_FOR_END_TIME,
    EVENT_UI_DID_PUSH_ALERT,
    EVENT_UI_CLOSE_ALL_ALERT,
    EVENT_RESPONSE_RANKMATCH_GET_PROFILE,
    EVENT_RESPONSE_RANKMATCH_SIGN_UP,
    EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG,
    EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG,
    EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG,
    EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG,
    EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST,
    EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL,
    EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG,
    EVENT_ON_RANKMATCH_PROFILE_UPDATE,
    EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL,
    EVENT_RESPONSE_GET_PACKAGE_CONDITIONS,
    EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE,
    EVENT_RESPONSE_GET_SEAT_PACKAGE_LIST,
    EVENT_RESPONSE_HUIGUI_INFO,
    EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO,
    EVENT_UPDATE_HUIGUI,
    EVENT_RESPONSE_COMMON_GET_INFO,
    EVENT_RESPONSE_COMMON_GET_TRIGGER,
    EVENT_RESPONSE_PACKAGE_REFUSE,
    EVENT_UPDATE_STORAGE_INFO,
    EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT,
    EVENT_GENERAL_PACKAGE_PAY_RESULT,
    EVENT_PACKAGE_ALERT_CLOSED,
    EVENT_SPECIAL_OFFER_GOLD_PAY_RESULT,
    EVENT_SPECIAL_OFFER_GOLD_INFO,
    EVENT_RESPONSE_TRIGGER_PACKAGE_32,
    EVENT_RESPONSE_TRIGGER_PACKAGE_33,
    EVENT_PACKAGE36_PAY_RESULT,
    EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO,
    EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD,
    EVENT_ON_RECHARGE_CARNIVAL_STATUS,
    EVENT_RESPONSE_MONEY_POOL_INFO,
    EVENT_RESPONSE_MONEY_POOL_RANK,
    EVENT_ON_MONEY_POOL_RANK_UPDATE,
    EVENT_RESPONSE_DIAMOND_GOLD_INFO,
    EVENT_RESPONSE_DIAMOND_TO_GOLD,
    EVENT_RESPONSE_SURPASS_GET_INFO,
    EVENT_RESPONSE_SURPASS_SIGN_UP,
    EVENT_RESPONSE_SURPASS_REFUSE,
    EVENT_RESPONSE_SURPASS_CHECK,
    EVENT_ON_SURPASS_INFO,
    EVENT_ON_SURPASS_INVITE,
    EVENT_ON_SURPASS_NEWSTART,
    EVENT_ON_USER_SIGN02022_STATUS,
};

}  // namespace mj
