#pragma once
// The VIP views with the alert stack: the VIP dialog under its alert id (kVipAlertLayer 1033),
// opened by the home menu's VIP button, the navigation action kShowVipAlertLayer and the payment
// results, and the level-up effect under its view path (kVipUpLevelEffectView), which the
// controllers open one second after "didResponseVipAddLevel". Run at start-up beside the other
// screens' registrations; tests call it directly.

namespace mj {

void registerVipViews();

}  // namespace mj
