/*
 * Maps some server codes to fixed Chinese texts through a small constant table, searched from the
 * top.
 */
#include "app/network/NetCode.h"

#include <array>
#include <utility>

namespace mj::NetCode {
namespace {

// The codes whose meaning the debug toast spells out.
constexpr std::array<std::pair<int, std::string_view>, 19> kCodeTexts = {{
    {USR::LOGIN_PASSWORD_ERROR, "密码错误"},
    {USR::EXCHANGE_CODE_USED, "兑换码已经使用了"},
    {USR::EXCHANGE_CODE_ERROR, "兑换码错误"},
    {USR::EXCHANGE_ALRAEDY_EXCHANGE, "您已经兑换过该礼包"},
    {USR::EXCHANGE_CODE_TIMEOUT, "兑换码过期"},
    {USR::COUPON_NOT_EXISTS, "抵用卷不存在"},
    {USR::COUPON_USING, "抵用卷已经被使用"},
    {USR::COUPON_ORDER_ERROR, "抵用卷解锁订单号不匹配"},
    {MINI_GAME::NOT_OPEN, "小游戏不对玩家开放"},
    {MINI_GAME::TICKET_NOT_ENOUGH, "游戏卷不足"},
    {MINI_GAME::SEQUENCE_ERROR, "序列号错误"},
    {MINI_GAME::TASK_UNFINISHED, "任务未完成"},
    {MINI_GAME::TASK_AWARD_ALREADY, "任务奖励已经领取"},
    {MINI_GAME::TASK_NOT_EXIST, "任务不存在"},
    {MINI_GAME::NOT_OPEN_COUNTED, "小游戏不对玩家开放"},
    {ALI_SMS::PHONE_MISTAKE, "手机号码错误"},
    {ALI_SMS::VERIFY_CODE_ERROR, "验证码错误"},
    {ALI_SMS::VERIFY_CODE_TIMEOUT, "验证码过期"},
    {ALI_SMS::PHONE_BINDING_ALREADY, "已绑定该手机号"},
}};

}  // namespace

// A linear scan is enough for 19 entries. LOGIN_PASSWORD_ERROR (2004) gives its text, while OK
// (200) has no entry and gives nullopt, so callers must check before reading. The view returned
// points to a string literal and stays valid for the whole run.
std::optional<std::string_view> textOf(int code) {
  for (const auto& [c, text] : kCodeTexts) {
    if (c == code) return text;
  }
  return std::nullopt;
}

}  // namespace mj::NetCode
