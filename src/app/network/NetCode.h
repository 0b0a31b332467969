#pragma once
// The servers' result codes. Every answer carries `code`; 200 is success. Codes are grouped by
// the server module that gives them; a manager compares an answer's code with the constants of
// its group (NetCode::SEAT::SEAT_NUMBER_ERROR, NetCode::USR::RELIEF_USE_UP, ...).
//
// 0 is never a server code: the network client completes a request with code 0 when no answer
// came (no HTTP 200, a failed exchange).

#include <optional>
#include <string_view>

namespace mj::NetCode {

inline constexpr int OK = 200;
// The client's own code for "no answer": never sent by a server.
inline constexpr int NO_ANSWER = 0;

// The table.
namespace SEAT {
inline constexpr int ALREADY_ENTER = 1001;
inline constexpr int NOT_ENTER = 1002;
inline constexpr int LEVAE_FAILURE = 1003;
inline constexpr int SEAT_START = 1004;
inline constexpr int SEAT_NOT_START = 1005;
inline constexpr int SEAT_NUMBER_ERROR = 1006;
inline constexpr int LACK_OF_GOLD = 1007;
inline constexpr int TREASURE_UNFINISHED = 1008;
inline constexpr int TOO_MUCH_GOLD = 1009;
inline constexpr int GOLD_MISMATCHING = 1010;
inline constexpr int ACTION_FAILURE = 1011;
inline constexpr int DRAW_CARD_FLOW = 1012;
inline constexpr int POP_CARD_NOT_EXIST = 1013;
}  // namespace SEAT

// Accounts, profiles and the player's own records.
namespace USR {
inline constexpr int RELIEF_USE_UP = 2001;
inline constexpr int USER_NOT_EXIST = 2002;
inline constexpr int ALREADY_REGISTER = 2003;
inline constexpr int LOGIN_PASSWORD_ERROR = 2004;
inline constexpr int FORCE_OUT = 2005;
inline constexpr int TOKEN_ERROR = 2006;
inline constexpr int EXCHANGE_CODE_USED = 2011;
inline constexpr int QUESTION_ALREAY_SUBMIT = 2012;
// A code that does not exist: the exchange tab gives it the general tip.
inline constexpr int EXCHANGE_CODE_ERROR = 2015;
inline constexpr int EXCHANGE_ALRAEDY_EXCHANGE = 2016;
inline constexpr int EXCHANGE_CODE_TIMEOUT = 2017;
inline constexpr int HAS_GET_OPPO_MOVE_AWARD = 2026;
inline constexpr int COUPON_NOT_EXISTS = 2032;
inline constexpr int COUPON_USING = 2033;
inline constexpr int COUPON_ORDER_ERROR = 2034;
inline constexpr int FREE_PACKAGE_ALREADY_GET = 2038;
}  // namespace USR

// Shop orders.
namespace SHOP {
inline constexpr int NO_FOUND_ORDER = 3001;
inline constexpr int ALREADY_GET_ORDER = 3002;
}  // namespace SHOP

// Table props.
namespace GAME_PROP {
inline constexpr int ALREADY_USED = 4001;
}  // namespace GAME_PROP

// Gift packages.
namespace PACKAGE {
inline constexpr int PACKAGE_UNFOUND = 5001;
}  // namespace PACKAGE

// The sign-in wheel.
namespace SIGN_ROULETTE {
inline constexpr int DRAW_ALREADY = 6001;
inline constexpr int AWARD_ALREADY = 6002;
}  // namespace SIGN_ROULETTE

// Activities.
namespace ACTIVITY {
inline constexpr int AWARD_ALREADY_GET = 7001;
inline constexpr int NEWBIE_GIFT_ALREADY_GET_AWARD = 7002;
inline constexpr int NEWBIE_GIFT_OUT_DATE = 7003;
}  // namespace ACTIVITY

// The mini-game. NOT_OPEN_COUNTED is counted as success by the mini-game's bookkeeping.
namespace MINI_GAME {
inline constexpr int NOT_OPEN = 12001;
inline constexpr int TICKET_NOT_ENOUGH = 12002;
inline constexpr int SEQUENCE_ERROR = 12003;
inline constexpr int TASK_UNFINISHED = 12004;
inline constexpr int TASK_AWARD_ALREADY = 12005;
inline constexpr int TASK_NOT_EXIST = 12006;
inline constexpr int NOT_OPEN_COUNTED = 13001;
}  // namespace MINI_GAME

// Phone binding by text message.
namespace ALI_SMS {
inline constexpr int PHONE_MISTAKE = 15202;
inline constexpr int VERIFY_CODE_ERROR = 15203;
inline constexpr int VERIFY_CODE_TIMEOUT = 15204;
inline constexpr int PHONE_BINDING_ALREADY = 15206;
}  // namespace ALI_SMS

// The text that debug builds toast for a server code; nothing for a code without one.
std::optional<std::string_view> textOf(int code);

}  // namespace mj::NetCode
