#pragma once
// The sign-in views with the alert stack: the sign-in wheel under its alert id
// (kShouQiHongBaoAlertLayer 1051) and its view path "SignAlertLayer" (the home screen's start-up
// chain and the activity centre open it), and the item card under kSignCellInfoView, which every
// screen that shows items opens beside a touched icon ({data, bottomStr, rect}). Run at start-up
// beside the other screens' registrations; tests call it directly.

namespace mj {

void registerSignViews();

}  // namespace mj
