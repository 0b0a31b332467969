#pragma once
// The live-operations dialogs with the alert stack: the golden-egg hen under its alert id
// (kGoldenEggsAlertLayer 1081), opened by the golden-egg icon of the home menu and of the online
// table with {data = ActivityManager::getGoldenEggsAlertData()}; the red packet's reveal under its
// view path ("ShouQiHongBaoAnimAlertLayer", {money, isDouble, flyPos}), opened after a granted
// seven-day claim; the vote match's rules ("activity.vote.VoteRuleAlertLayer", {data = the vote
// record}). Also the activity centre's red-packet panels (ActivityShouQiHongBaoLayer, its
// withdrawal ActivityHongBaoTiXianLayer). Run by the live-operations start-up step; tests call
// it directly.

namespace mj {

void registerRewardDialogs();

}  // namespace mj
