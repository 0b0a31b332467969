#pragma once
// The vote match's views: the activity centre's tab ActivityVoteLayer (registered with the
// centre's panels), and its dialogs by view path, activity.vote.VoteGetPointAlertLayer and
// activity.vote.VoteRankAlertLayer (the rules are registered with the reward dialogs). Run by
// the live-operations start-up step; tests call it directly.

namespace mj {

void registerVoteViews();

}  // namespace mj
