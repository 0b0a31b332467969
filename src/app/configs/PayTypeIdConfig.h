#pragma once
// Ways of paying, one id per way, kept in orders and goods.

namespace mj::PayType {

inline constexpr int kSms = 1;  // mobile-carrier billing by SMS
inline constexpr int kAlipay = 2;
inline constexpr int kWeixinPay = 4;  // offered only when the WeChat app is installed
inline constexpr int kBankPay = 8;    // bank card
inline constexpr int kOtherPay = 16;  // the channel's own payment; name and icons from the parameters

}  // namespace mj::PayType
