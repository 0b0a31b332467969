#pragma once
// The ranked-match dialogs with the alert stack: the ranked-match dialog under kRank (1041),
// opened by the home screen's ranked-match button, the navigation action
// kShowMatchrankAlertLayer, the table's ranked-match panel and the notice; and the notice under
// kRankmatchNoticeAlertLayer (1056), opened by the home screen's chain of automatic dialogs. The
// first opening of the ranked-match dialog on a device is its guide form (the store value
// "didShowRankGuide" is set then). Run at start-up beside the game modes; tests call it directly.

namespace mj {

void registerRankmatchViews();

}  // namespace mj
