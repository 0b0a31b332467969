#pragma once
// States of a payment order.

namespace mj::OrderStatus {

inline constexpr int kPayFailed = 0;             // the payment failed (final)
inline constexpr int kPaySucceeded = 1;          // the payment succeeded (final)
inline constexpr int kCallPaySucceeded = 2;      // the order was handed to the host's payment service
inline constexpr int kCallPayFailed = 3;         // handing the order over failed
inline constexpr int kSubmitOrderSucceeded = 4;  // the payment service reports the order submitted
inline constexpr int kSubmitOrderFailed = 5;     // the payment service reports the submission failed
inline constexpr int kSubmitOrderUnkown = 6;     // not yet settled ("支付结果未知")

// The stage of a state when reports about one order compete: final results first (1), then the
// payment service's submission reports (2), then the hand-over reports (3); 0 for an unknown state.
constexpr int stageOf(int status) {
  switch (status) {
    case kPayFailed:
    case kPaySucceeded: return 1;
    case kSubmitOrderSucceeded:
    case kSubmitOrderFailed:
    case kSubmitOrderUnkown: return 2;
    case kCallPaySucceeded:
    case kCallPayFailed: return 3;
    default: return 0;
  }
}

}  // namespace mj::OrderStatus
