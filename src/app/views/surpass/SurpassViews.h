#pragma once
// The robot challenge's views: the invitation and progress dialogs under their view paths
// ("surpass.SurpassInviteAlertLayer", "surpass.SurpassInfoAlertLayer", opened by the table's
// challenge node) and the challenge node itself, bound to OnlineTableWidgets.newSurpassNode. Run
// at start-up beside the other screens' registrations; tests call it directly.

namespace mj {

void registerSurpassViews();

}  // namespace mj
