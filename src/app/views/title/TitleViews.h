#pragma once
// The title views with the alert stack and the table: the title dialog under its alert id
// (kTitleAlertLayer 1032), opened by the home menu's title button and the navigation action
// kShowTitleAlertLayer, the title-gained celebration (kCompleteTitle 1007, {titles}), and the title badge bound as the
// seats' badge of a newly won title (SeatTitleAnimateNode's badge factory). Run at start-up beside the other screens'
// registrations; tests call it directly.

namespace mj {

void registerTitleViews();

}  // namespace mj
