#pragma once
// The activity screens with the alert stack: the activity centre under its alert id (kActivity
// 1006), opened by the home screen's activity button, its start-up chain and the navigation
// action kShowActivityAlertLayer. Opening it asks the activity manager for a fresh activity
// list, marks the centre shown and reports the opening {automatic, unread, tab}. Run in the
// live-operations start-up step, where the activity manager's seams are bound; tests call it
// directly.

namespace mj {

void registerActivityViews();

}  // namespace mj
