/*
 * Fixes the wire text of the messages as compile-time string views and gathers the names into two
 * arrays, kProtoRequestNames for what the client asks and kProtoPushNames for what arrives
 * unasked. Code refers to a constant, and the text behind it goes to the server or is matched
 * against an incoming message or bus event, so a constant may be renamed freely while its text may
 * not. The arrays follow the order of declaration and repeat the constants by hand, so a new
 * message needs a constant, an array entry and a larger array size. An extra entry without a
 * larger size does not compile, while a larger size without an entry leaves an empty name at the
 * end.
 */
#pragma once
// Names of the messages exchanged with the servers. REQUEST_ names are requests the server
// answers; ON_ names are pushes the server sends unasked. A push is posted on the app's bus under
// its message name, so the ON_ values are bus names too.

#include <array>
#include <string_view>

namespace mj {

// Login and connection.
inline constexpr std::string_view REQUEST_USER_LOGIN = "usr_login";
// The constant and its text are spelled differently here. Searching for the wire name usr_register
// finds this line but not the places that use the constant.
inline constexpr std::string_view REQUEST_USER_REGISER = "usr_register";
// The text shares no word with the constant, so a log showing usr_auth_token has to be traced back
// through this line.
inline constexpr std::string_view REQUEST_CONNECT_ENTRY = "usr_auth_token";
// On the wire this is plain keepalive, without the usr_ or user_ prefix of its neighbours, so
// grouping messages by prefix leaves it out.
inline constexpr std::string_view REQUEST_NET_HEADBEAT = "keepalive";

// Player profile, VIP and titles.
inline constexpr std::string_view REQUEST_USER_INFO = "user_info";
// A separate message from user_info above. Neither text is a prefix of the other, but both end in
// _info, so match the whole name.
inline constexpr std::string_view REQUEST_USER_SELF_INFO = "user_self_info";
inline constexpr std::string_view REQUEST_USER_SETTING_PASSWORD = "user_setting_password";
inline constexpr std::string_view REQUEST_USER_SETTING_INFO = "user_setting_info";
// The prefix is resource_, not user_, although the constant stands among the profile requests.
inline constexpr std::string_view REQUEST_UPLOAD_IMAGE = "resource_upload_review_image";
// This and the next request differ only in their endings, get_info and award. They are two
// messages, so reading the package state and taking its award are separate exchanges.
inline constexpr std::string_view REQUEST_VIP_LEVEL_PACKAGE_GET_INFO = "user_vip_level_package_get_info";
inline constexpr std::string_view REQUEST_VIP_LEVEL_PACKAGE_AWARD = "user_vip_level_package_award";
// First entry of kProtoPushNames. The pushes are declared beside the requests of their subject but
// listed in an array of their own, so a new one must not be added to the request array.
inline constexpr std::string_view ON_USER_SYSTEM_INFO = "on_user_system_info";
inline constexpr std::string_view ON_USER_ICON_CHANGE = "on_user_icon_change";
inline constexpr std::string_view ON_USER_INFO = "on_user_info";
// The text is the short on_usr_vip, with usr instead of user. A handler registered under a name
// built from the constant would not match the push.
inline constexpr std::string_view ON_USR_VIP_POINT_CHANGE = "on_usr_vip";
inline constexpr std::string_view ON_TITLE = "on_title";

// Table and rooms. The push names are also posted on the bus by the table managers themselves
// when a table runs without the server (offline, tutorial and weak-network games).
inline constexpr std::string_view REQUEST_SEAT_ACTION = "seat_action";
// For this and the next three requests the matching push is the request text with on_ in front:
// seat_host gives on_seat_host, seat_lack gives on_seat_lack. That pattern does not hold for the
// whole group, so use the constants rather than building names.
inline constexpr std::string_view REQUEST_SEAT_HOST = "seat_host";
inline constexpr std::string_view REQUEST_SEAT_NOHOST = "seat_nohost";
inline constexpr std::string_view REQUEST_SEAT_LACK = "seat_lack";
inline constexpr std::string_view REQUEST_SEAT_CONFIRM_LOSE = "seat_confirm_lose";
inline constexpr std::string_view REQUEST_SEAT_RESTORE = "seat_restore";
// The request ends in _new but its push ON_SEAT_ENTER is on_seat_enter. Putting on_ before the
// request text would give on_seat_enter_new, which is not declared here.
inline constexpr std::string_view REQUEST_SEAT_ENTER = "seat_enter_new";
// Carries the _new ending like enter and ready, but no push in this header is named after it.
inline constexpr std::string_view REQUEST_SEAT_CHANGE = "seat_change_new";
// Same mismatch as for entering: seat_ready_new goes out, while the push is named on_seat_ready.
inline constexpr std::string_view REQUEST_SEAT_READY = "seat_ready_new";
inline constexpr std::string_view REQUEST_SEAT_LEAVE = "seat_leave";
// A different message from seat_leave, with a push of its own, ON_SEAT_FORCE_LEAVE. Code that
// handles leaving has to consider both pairs.
inline constexpr std::string_view REQUEST_SEAT_FORCE_LEAVE = "seat_force_leave";
inline constexpr std::string_view REQUEST_SEAT_CHAT = "seat_chat";
// The text says seat_weak_settle, which sets it apart from the push on_seat_settle. The two names
// cannot be derived from each other.
inline constexpr std::string_view REQUEST_SEAT_SETTLE = "seat_weak_settle";
inline constexpr std::string_view REQUEST_SEAT_GET_CONFIG = "seat_get_config";
// A request name that is also the bus event the hall manager posts after the answer, or at once
// without data when its caller skips the request.
inline constexpr std::string_view EVENT_RESPONSE_HALL_ONLINE_NUM = "seat_hall_online_number";
// There is no on_seat_action; the push nearest in name to REQUEST_SEAT_ACTION is this one, with
// last in its text.
inline constexpr std::string_view ON_SEAT_LAST_ACTION = "on_seat_last_action";
inline constexpr std::string_view ON_SEAT_START = "on_seat_start";
inline constexpr std::string_view ON_SEAT_HOST = "on_seat_host";
inline constexpr std::string_view ON_SEAT_NOHOST = "on_seat_nohost";
inline constexpr std::string_view ON_SEAT_LACK = "on_seat_lack";
inline constexpr std::string_view ON_SEAT_CONFIRM_LOSE = "on_seat_confirm_lose";
// Distinct from ON_SEAT_SETTLE below. A subscriber to one does not receive the other, because the
// bus name is the complete text.
inline constexpr std::string_view ON_SEAT_REAL_TIME_SETTLE = "on_seat_real_time_settle";
inline constexpr std::string_view ON_SEAT_FLOW = "on_seat_flow";
// Declared among the table pushes although its text starts with on_user_. A filter on the prefix
// on_seat_ would miss it.
inline constexpr std::string_view ON_USER_GOLD = "on_user_gold";
inline constexpr std::string_view ON_SEAT_ENTER = "on_seat_enter";
inline constexpr std::string_view ON_SEAT_READY = "on_seat_ready";
inline constexpr std::string_view ON_SEAT_LEAVE = "on_seat_leave";
inline constexpr std::string_view ON_SEAT_FORCE_LEAVE = "on_seat_force_leave";
inline constexpr std::string_view ON_SEAT_SETTLE = "on_seat_settle";
// Last of the fifteen pushes in this group. Since they double as bus names, changing one text
// affects listeners in games played without the server as well.
inline constexpr std::string_view ON_SEAT_CHAT = "on_seat_chat";

// Ranked matches and rankings.
inline constexpr std::string_view REQUEST_RANKMATCH_GET_PROFILE = "rankmatch_get_profile";
inline constexpr std::string_view REQUEST_RANKMATCH_SIGN_UP = "rankmatch_sign_up";
// This and the next three requests fetch four separate configurations, told apart only by the
// middle of their names: info, model_list, round_list and rank.
inline constexpr std::string_view REQUEST_RANKMATCH_GET_INFO_CONFIG = "rankmatch_get_info_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG = "rankmatch_get_model_list_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG = "rankmatch_get_round_list_config";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_RANK_CONFIG = "rankmatch_get_rank_config";
// Close to rankmatch_get_rank_config above; one names a list and the other a configuration, so a
// slip between the two constants still compiles.
inline constexpr std::string_view REQUEST_RANKMATCH_GET_RANK_LIST = "rankmatch_get_rank_list";
inline constexpr std::string_view REQUEST_RANKMATCH_GET_ROOMCONFIG = "rankmatch_get_room_config";
// Has no rankmatch_ prefix. Because the next constant holds the same text, the 93 entries of
// kProtoRequestNames give 92 different names: a set built from the array is one smaller, and a map
// keyed by name keeps one entry for both.
inline constexpr std::string_view REQUEST_RANKMATCH_GET_PLAYER_DETAIL = "friend_detail_info";
// The same message as REQUEST_RANKMATCH_GET_PLAYER_DETAIL, asked by another manager.
inline constexpr std::string_view REQUEST_RANK_GET_PLAYER_DETAIL = "friend_detail_info";
inline constexpr std::string_view ON_RANKMATCH_PROFILE_UPDATE = "on_rankmatch_profile_update";

// Bag, pay and shop.
inline constexpr std::string_view REQUEST_BAG_INFO = "backpack_get_info";
// The bag constants say BAG where the wire says backpack_, so a search for one does not find the
// other.
inline constexpr std::string_view REQUEST_BAG_SALE_ITEM = "backpack_sale_item";
// Separate from backpack_sale_item. The word time in the middle is the whole difference, so choose
// the constant by the kind of item sold.
inline constexpr std::string_view REQUEST_BAG_SALE_TIME_ITEM = "backpack_sale_time_item";
inline constexpr std::string_view REQUEST_BAG_MERGE_FRAGMENT = "backpack_merge_fragment";
inline constexpr std::string_view REQUEST_BAG_INSTALL_EQUIP = "backpack_install_equip";
// The text spells uninstall in full while the constant does not. It is the counterpart of
// backpack_install_equip.
inline constexpr std::string_view REQUEST_BAG_UNISTALL_EQUIP = "backpack_uninstall_equip";
inline constexpr std::string_view REQUEST_BAG_EQUIP_INFO = "backpack_get_equip_info";
inline constexpr std::string_view REQUEST_BAG_ADD_ITEMS = "backpack_add_items";
inline constexpr std::string_view REQUEST_BAG_USE_ITEM = "backpack_use_item";
inline constexpr std::string_view REQUEST_BAG_EXCHANGE_HUAFEI = "backpack_exchange_huafei";
inline constexpr std::string_view REQUEST_BAG_EXCHANGE_REAL = "backpack_exchange_real";
inline constexpr std::string_view REQUEST_BAG_GET_CONFIG = "backpack_get_config";
// Forms a pair with the unlock request below. Both texts name a coupon and an order, and the
// release is a message of its own.
inline constexpr std::string_view REQUEST_BAG_COUPON_LOCK_ORDER = "backpack_coupon_lock_order";
inline constexpr std::string_view REQUEST_BAG_COUPON_UNLOCK_ORDER = "backpack_coupon_unlock_order";
// Shop requests start with shopping_, whereas the related push ON_SHOP_ORDER is on_shop_order, so
// prefix and push name differ again.
inline constexpr std::string_view REQUEST_SHOP_GET_ORDER = "shopping_get_order";
inline constexpr std::string_view REQUEST_SHOP_GET_PAY_RECORD = "shopping_get_pay_record";
inline constexpr std::string_view REQUEST_SHOP_BUY_GOODS = "shopping_buy_goods";
// Named on_user_items rather than after backpack_, although it is declared with the bag requests.
inline constexpr std::string_view ON_USER_ITEMS = "on_user_items";
inline constexpr std::string_view ON_SHOP_ORDER = "on_shop_order";

// Gift packages.
inline constexpr std::string_view REQUEST_GET_PACKAGE_CONDITIONS = "package_get_conditions";
inline constexpr std::string_view REQUEST_HUI_GUI_GET_INFO = "package_huigui_get_info";
// The constant ends in INFO but the text asks for package_huigui_get_sign_award. Judge it by the
// text: it is the award message, and the information request is the line above.
inline constexpr std::string_view REQUEST_HUI_GUI_GET_SIGN_INFO = "package_huigui_get_sign_award";
inline constexpr std::string_view REQUEST_PACKAGE_COMMON_TRIGGER = "package_common_trigger";
// The text is package_common_trigger with _ex added, so a starts-with test for the shorter name
// also accepts this one. Compare complete names.
inline constexpr std::string_view REQUEST_PACKAGE_COMMON_TRIGGER_EX = "package_common_trigger_ex";
inline constexpr std::string_view REQUEST_PACKAGE_COMMON_GET_INFO = "package_common_get_info";
inline constexpr std::string_view REQUEST_PACKAGE_REFUSE = "package_refuse";
// The only push of the package group; its text joins zhuanyun into one word where the constant
// separates it.
inline constexpr std::string_view ON_PACKAGE_ZHUAN_YUN_ACHIEVE = "on_package_zhuanyun_achieve";

// Live operations.
inline constexpr std::string_view REQUEST_USER_RELIEF_INFO = "user_get_relief_info";
inline constexpr std::string_view REQUEST_USER_RELIEF_AWARD = "user_get_relief_award";
// Both sign requests end in _new, in contrast to the relief requests above. The ending is part of
// the name and cannot be dropped.
inline constexpr std::string_view REQUEST_USER_SIGN_INFO = "user_sign_info_new";
inline constexpr std::string_view REQUEST_USER_SIGN_AWARD = "user_get_sign_award_new";
inline constexpr std::string_view REQUEST_GET_RED_INFO = "user_get_red_info";
// The constant and the text differ by one letter, and the push ON_SYS_MARQUEE_INFO follows the
// spelling of the text.
inline constexpr std::string_view REQUEST_MERQUEE_INFO = "user_get_marquee_info";
inline constexpr std::string_view REQUEST_ACTIVITY_LIST = "user_get_activity_list";
inline constexpr std::string_view REQUEST_GET_ACTIVITY_AWARD = "user_get_activity_award";
inline constexpr std::string_view REQUEST_EXCHANGE_CODE = "user_exchange_code";
// From here to REQUEST_PICACTIONS_INFO the texts start with activity_tcp_, unlike the user_ names
// of the activity list and its award above.
inline constexpr std::string_view REQUEST_RECHARGE_CARNIVAL_INFO = "activity_tcp_get_recharge_carnival_info";
inline constexpr std::string_view REQUEST_RECHARGE_CARNIVAL_AWARD = "activity_tcp_get_recharge_carnival_award";
inline constexpr std::string_view REQUEST_MONEY_POOL_INFO = "activity_tcp_get_money_pool_info";
inline constexpr std::string_view REQUEST_MONEY_POOL_RANK = "activity_tcp_get_money_pool_rank";
inline constexpr std::string_view REQUEST_DIAMOND_GOLD_INFO = "activity_tcp_get_diamond_gold_info";
// Breaks the get_ pattern of its neighbours: the others in this run ask for information, a rank or
// an award, this one for a conversion of diamonds to gold.
inline constexpr std::string_view REQUEST_DIAMOND_TO_GOLD = "activity_tcp_diamond_to_gold";
// The text speaks of template_info_ex and has nothing of the constant's PICACTIONS, so this line
// is the link between the two.
inline constexpr std::string_view REQUEST_PICACTIONS_INFO = "activity_tcp_get_template_info_ex";
inline constexpr std::string_view REQUEST_TASK_INFO = "user_get_task_info";
inline constexpr std::string_view REQUEST_TASK_AWARD = "user_get_task_award";
// A different message from user_get_task_award, with all inside the name, so neither is a prefix
// of the other.
inline constexpr std::string_view REQUEST_ALL_TASK_AWARD = "user_get_all_task_award";
inline constexpr std::string_view REQUEST_ACHIEVEMENT_INFO = "user_get_achievement_info";
inline constexpr std::string_view REQUEST_ACHIEVEMENT_AWARD = "user_get_achievement_award";
// The text message_get_num does not mention unread; that meaning is carried by the constant alone.
inline constexpr std::string_view REQUEST_MSG_UNREAD = "message_get_num";
inline constexpr std::string_view REQUEST_MSG_SYSTEM_MSG_LIST = "message_get_sys";
inline constexpr std::string_view REQUEST_MSG_SEND_SYSTEM_MSG = "message_send_sys";
inline constexpr std::string_view REQUEST_MSG_AWARD = "message_get_award";
inline constexpr std::string_view REQUEST_MSG_ALL_AWARD = "message_get_all_award";
inline constexpr std::string_view REQUEST_SURPASS_GET_INFO = "surpass_get_info";
inline constexpr std::string_view REQUEST_SURPASS_SIGN_UP = "surpass_sign_up";
inline constexpr std::string_view REQUEST_SURPASS_CLEAR = "surpass_clear";
inline constexpr std::string_view REQUEST_SURPASS_CHECK = "surpass_check";
// The spelling activie stands in the text as well as in the constant. The text is what is sent, so
// altering it would name a different message.
inline constexpr std::string_view REQUEST_SURPASS_SET_ACTIVIE_DAY = "surpass_set_activie_day";
inline constexpr std::string_view ON_SYS_MARQUEE_INFO = "on_sys_marquee_info";
inline constexpr std::string_view ON_ACTIVITY_ADD = "on_activity_add";
inline constexpr std::string_view ON_RECHARGE_CARNIVAL_STATUS = "on_recharge_carnival_status";
// Written with usr, as is the achievement push below, while the task and achievement requests are
// written with user_.
inline constexpr std::string_view ON_USR_TASK = "on_usr_task";
inline constexpr std::string_view ON_USR_ACHIEVEMENT = "on_usr_achievement";
inline constexpr std::string_view ON_SURPASS_INFO = "on_surpass_info";
// Last entry of kProtoPushNames. The digits 02022 belong to the text and have to be kept as they
// stand.
inline constexpr std::string_view ON_USER_SIGN02022_STATUS = "on_user_sign02022_status";

// Statistics (posted to the log server).
inline constexpr std::string_view REQUEST_EVENT = "event_client_event_v3";
// Has no version ending, while REQUEST_EVENT ends in _v3. Both are in kProtoRequestNames although
// they go to the log server, so that array does not describe a single destination.
inline constexpr std::string_view REQUEST_EVENT_COUNT = "event_client_event_count";

// Every request name (REQUEST_ constants and EVENT_RESPONSE_HALL_ONLINE_NUM).
inline constexpr std::array<std::string_view, 93> kProtoRequestNames = {
    REQUEST_USER_LOGIN,
    REQUEST_USER_REGISER,
    REQUEST_CONNECT_ENTRY,
    REQUEST_NET_HEADBEAT,
    REQUEST_USER_INFO,
    REQUEST_USER_SELF_INFO,
    REQUEST_USER_SETTING_PASSWORD,
    REQUEST_USER_SETTING_INFO,
    REQUEST_UPLOAD_IMAGE,
    REQUEST_VIP_LEVEL_PACKAGE_GET_INFO,
    REQUEST_VIP_LEVEL_PACKAGE_AWARD,
    REQUEST_SEAT_ACTION,
    REQUEST_SEAT_HOST,
    REQUEST_SEAT_NOHOST,
    REQUEST_SEAT_LACK,
    REQUEST_SEAT_CONFIRM_LOSE,
    REQUEST_SEAT_RESTORE,
    REQUEST_SEAT_ENTER,
    REQUEST_SEAT_CHANGE,
    REQUEST_SEAT_READY,
    REQUEST_SEAT_LEAVE,
    REQUEST_SEAT_FORCE_LEAVE,
    REQUEST_SEAT_CHAT,
    REQUEST_SEAT_SETTLE,
    REQUEST_SEAT_GET_CONFIG,
    EVENT_RESPONSE_HALL_ONLINE_NUM,
    REQUEST_RANKMATCH_GET_PROFILE,
    REQUEST_RANKMATCH_SIGN_UP,
    REQUEST_RANKMATCH_GET_INFO_CONFIG,
    REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG,
    REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG,
    REQUEST_RANKMATCH_GET_RANK_CONFIG,
    REQUEST_RANKMATCH_GET_RANK_LIST,
    REQUEST_RANKMATCH_GET_ROOMCONFIG,
    REQUEST_RANKMATCH_GET_PLAYER_DETAIL,
    REQUEST_RANK_GET_PLAYER_DETAIL,
    REQUEST_BAG_INFO,
    REQUEST_BAG_SALE_ITEM,
    REQUEST_BAG_SALE_TIME_ITEM,
    REQUEST_BAG_MERGE_FRAGMENT,
    REQUEST_BAG_INSTALL_EQUIP,
    REQUEST_BAG_UNISTALL_EQUIP,
    REQUEST_BAG_EQUIP_INFO,
    REQUEST_BAG_ADD_ITEMS,
    REQUEST_BAG_USE_ITEM,
    REQUEST_BAG_EXCHANGE_HUAFEI,
    REQUEST_BAG_EXCHANGE_REAL,
    REQUEST_BAG_GET_CONFIG,
    REQUEST_BAG_COUPON_LOCK_ORDER,
    REQUEST_BAG_COUPON_UNLOCK_ORDER,
    REQUEST_SHOP_GET_ORDER,
    REQUEST_SHOP_GET_PAY_RECORD,
    REQUEST_SHOP_BUY_GOODS,
    REQUEST_GET_PACKAGE_CONDITIONS,
    REQUEST_HUI_GUI_GET_INFO,
    REQUEST_HUI_GUI_GET_SIGN_INFO,
    REQUEST_PACKAGE_COMMON_TRIGGER,
    REQUEST_PACKAGE_COMMON_TRIGGER_EX,
    REQUEST_PACKAGE_COMMON_GET_INFO,
    REQUEST_PACKAGE_REFUSE,
    REQUEST_USER_RELIEF_INFO,
    REQUEST_USER_RELIEF_AWARD,
    REQUEST_USER_SIGN_INFO,
    REQUEST_USER_SIGN_AWARD,
    REQUEST_GET_RED_INFO,
    REQUEST_MERQUEE_INFO,
    REQUEST_ACTIVITY_LIST,
    REQUEST_GET_ACTIVITY_AWARD,
    REQUEST_EXCHANGE_CODE,
    REQUEST_RECHARGE_CARNIVAL_INFO,
    REQUEST_RECHARGE_CARNIVAL_AWARD,
    REQUEST_MONEY_POOL_INFO,
    REQUEST_MONEY_POOL_RANK,
    REQUEST_DIAMOND_GOLD_INFO,
    REQUEST_DIAMOND_TO_GOLD,
    REQUEST_PICACTIONS_INFO,
    REQUEST_TASK_INFO,
    REQUEST_TASK_AWARD,
    REQUEST_ALL_TASK_AWARD,
    REQUEST_ACHIEVEMENT_INFO,
    REQUEST_ACHIEVEMENT_AWARD,
    REQUEST_MSG_UNREAD,
    REQUEST_MSG_SYSTEM_MSG_LIST,
    REQUEST_MSG_SEND_SYSTEM_MSG,
    REQUEST_MSG_AWARD,
    REQUEST_MSG_ALL_AWARD,
    REQUEST_SURPASS_GET_INFO,
    REQUEST_SURPASS_SIGN_UP,
    REQUEST_SURPASS_CLEAR,
    REQUEST_SURPASS_CHECK,
    REQUEST_SURPASS_SET_ACTIVIE_DAY,
    REQUEST_EVENT,
    REQUEST_EVENT_COUNT,
};
// Every push name.
inline constexpr std::array<std::string_view, 31> kProtoPushNames = {
    ON_USER_SYSTEM_INFO,
    ON_USER_ICON_CHANGE,
    ON_USER_INFO,
    ON_USR_VIP_POINT_CHANGE,
    ON_TITLE,
    ON_SEAT_LAST_ACTION,
    ON_SEAT_START,
    ON_SEAT_HOST,
    ON_SEAT_NOHOST,
    ON_SEAT_LACK,
    ON_SEAT_CONFIRM_LOSE,
    ON_SEAT_REAL_TIME_SETTLE,
    ON_SEAT_FLOW,
    ON_USER_GOLD,
    ON_SEAT_ENTER,
    ON_SEAT_READY,
    ON_SEAT_LEAVE,
    ON_SEAT_FORCE_LEAVE,
    ON_SEAT_SETTLE,
    ON_SEAT_CHAT,
    ON_RANKMATCH_PROFILE_UPDATE,
    ON_USER_ITEMS,
    ON_SHOP_ORDER,
    ON_PACKAGE_ZHUAN_YUN_ACHIEVE,
    ON_SYS_MARQUEE_INFO,
    ON_ACTIVITY_ADD,
    ON_RECHARGE_CARNIVAL_STATUS,
    ON_USR_TASK,
    ON_USR_ACHIEVEMENT,
    ON_SURPASS_INFO,
    ON_USER_SIGN02022_STATUS,
};

}  // namespace mj
