// Reports of the live-operation features: the activity centre and its downloaded templates, red
// packets, the money pool, the daily draw, golden eggs, the table treasure box, voting, rebates,
// the store-review guide, the robot challenge, ranked matches, real-prize exchange and the
// mini-game.

#include "app/configs/RZEventKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"

namespace mj {

using st::fields;
using st::orElse;

namespace {

// Fallback for a hall, room or challenge id that is absent. The field then holds 0 and the fields
// after it keep their positions.
const Value kZero(0);

// "update activity_tpl_<id> succ" or "... fail": the first field of a template download.
std::string templateUpdate(const Value& templateId, std::string_view outcome) {
  std::string text = "update activity_tpl_";
  st::appendField(text, templateId);
  text += ' ';
  text += outcome;
  return text;
}

// The progress of a treasure box, "progress/maxProgress"; "nil" when the box has no record.
std::string treasureProgress(const Value& info) {
  // The map check comes first because the callers pass an empty Value when no treasureInfo hook is
  // set. A box with progress 3 and maxProgress 10 gives "3/10".
  if (!info.isMap()) return "nil";
  return st::joinWith("/", info["progress"], info["maxProgress"]);
}

}  // namespace

void STManager::stLEActivityAlertShowed(const Value& entrance, const Value& hasUnread, const Value& tabId) {
  addFields(kLEActivityAlertShowed, entrance, hasUnread, tabId);
}

void STManager::stLEActivityTabClicked(const Value& tabName, const Value& redDot) {
  addFields(kLEActivityTabClicked, tabName, redDot);
}

void STManager::stLEActivityInfoMenuClicked(const Value& activity, const Value& button) {
  addFields(kLEActivityInfoMenuClicked, activity, button);
}

void STManager::stLEActivityDetailShowed(const Value& activity, const Value& value) {
  addFields(kLEActivityDetailShowed, activity, value);
}

void STManager::stLEActivityInvolved(const Value& activity, const Value& value) {
  addFields(kLEActivityInvolved, activity, value);
}

void STManager::stLEActivityTimesLessShowed(const Value& activity) { addFields(kLEActivityTimesLessShowed, activity); }

void STManager::stLEActivityInvolvedResult(const Value& activityId, const Value& resultCode) {
  addFields(kLEActivityInvolvedResult, activityId, resultCode);
}

void STManager::stLEActivityBuyGoldMenuClicked(const Value& activity, const Value& value) {
  addFields(kLEActivityBuyGoldMenuClicked, activity, value);
}

void STManager::stLEActivityUpdateSucc(const Value& templateId, const Value& activityId, const Value& version,
                                       const Value& oldVersion, const Value& eventCode) {
  // Template 7 gives "update activity_tpl_7 succ" as the first field. The failure report has the
  // same five fields in the same order, so a change to one layout belongs in the other too.
  addFields(kLEActivityUpdateSucc, templateUpdate(templateId, "succ"), activityId, version, oldVersion, eventCode);
}

void STManager::stLEActivityUpdateFail(const Value& templateId, const Value& activityId, const Value& version,
                                       const Value& oldVersion, const Value& eventCode) {
  addFields(kLEActivityUpdateFail, templateUpdate(templateId, "fail"), activityId, version, oldVersion, eventCode);
}

void STManager::stLETaskAwardAllClicked(const Value& taskIds) {
  // The ids are joined by commas into a single field. Tasks 3, 5 and 8 are written as "3,5,8",
  // however many were claimed at once.
  addFields(kLETaskAwardAllClicked, st::joinList(taskIds, ","));
}

void STManager::stLENewbieSignShow(const Value& value1, const Value& value2) {
  addFields(kLENewbieSignShow, value1, value2);
}

void STManager::stLEShowHongBaoAlert(const Value& shown) {
  // An absent argument is reported as false, so this field does not print "nil" when the caller
  // leaves it out.
  addFields(kLEShowHongBaoAlert, orElse(shown, Value(false)));
}

void STManager::stLEHongBaoAlertTabClicked(const Value& tab, const Value& value) {
  addFields(kLEHongBaoAlertTabClicked, tab, value);
}

void STManager::stLEHongBaoAlertBtnClick(const Value& button, const Value& money) {
  addFields(kLEHongBaoAlertBtnClick, button, money);
}

void STManager::stLEMoneyPoolAlert(const Value& button, const Value& pool) {
  addFields(kLEMoneyPoolAlertClick, button, pool);
}

void STManager::stLEDailyDrawLayerClicked(const Value& button, const Value& outcome) {
  addFields(kLEDailyDrawLayerClicked, button, outcome);
}

void STManager::stLEGoldenEggsAlertShowed(const Value& place, const Value& status) {
  addFields(kLEGoldenEggsAlertShowed, place, status);
}

void STManager::stLEGoldenEggsAlertButtonClicked(const Value& button, const Value& status) {
  addFields(kLEGoldenEggsAlertButtonClicked, button, status);
}

// Both hooks are optional. Without the room hook, or when it answers with an absent value, the
// room field is 0; without the info hook the progress field is "nil".
void STManager::stLETreasureNodeClicked(const Value& boxLevel) {
  const Value roomId = hooks_.treasureRoomId ? orElse(hooks_.treasureRoomId(), kZero) : kZero;
  const Value info = hooks_.treasureInfo ? hooks_.treasureInfo(boxLevel) : Value();
  addFields(kLETreasureNodeClicked, roomId, treasureProgress(info));
}

void STManager::stLETreasureLayerTabClicked(const Value& boxLevel) {
  const Value roomId = hooks_.treasureRoomId ? orElse(hooks_.treasureRoomId(), kZero) : kZero;
  const Value info = hooks_.treasureInfo ? hooks_.treasureInfo(boxLevel) : Value();
  // The box's name goes between the room and the progress, so progress is the third field here but
  // the second in stLETreasureNodeClicked.
  addFields(kLETreasureAlertTabClicked, roomId, info["name"], treasureProgress(info));
}

void STManager::stLETreasureLayerBtnClicked(const Value& boxLevel, const Value& button) {
  const Value roomId = hooks_.treasureRoomId ? orElse(hooks_.treasureRoomId(), kZero) : kZero;
  const Value info = hooks_.treasureInfo ? hooks_.treasureInfo(boxLevel) : Value();
  // Same first three fields as the tab report, with the button added at the end.
  addFields(kLETreasureAlertBtnClicked, roomId, info["name"], treasureProgress(info), button);
}

void STManager::stLEVoteActAlertButtonClicked(const Value& voteId, const Value& button, const Value& points) {
  addFields(kLEVoteActAlertButtonClicked, voteId, button, points);
}

void STManager::stLEVoteGetPointAlertButtonClicked(const Value& voteId, const Value& button,
                                                   const std::vector<StVotePointRow>& rows) {
  // Each row adds a field of its own: "total,today".
  std::string rowsText;
  // The separator is written only between rows. Rows of 10,2 and 5,1 give "10,2;5,1", and an empty
  // list gives an empty text.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) rowsText += ';';
    rowsText += st::subFields(rows[i].totalPoints, rows[i].todayPoints);
  }
  // The rows come last because their number varies. The vote id and the button in front of them
  // keep fixed positions.
  addFields(kLEVoteGetPointAlertButtonClicked, voteId, button, rowsText);
}

void STManager::stLEActivityRebateButtonClicked(const Value& button, const Value& drawsLeft) {
  addFields(kLEActivityRebateButtonClicked, button, drawsLeft);
}

void STManager::stLECommentGuideLayerClicked(const Value& button) { addFields(kLECommentGuideLayerClicked, button); }

// The caller passes the event id, so one method serves several events. The label is built by hand
// because its tail depends on the state of the challenge.
void STManager::stLESurpassGameInfo(const Value& eventId, const Value& challenge, const Value& what,
                                    const Value& extra) {
  // These four fields are written in every state, with 0 for an absent id. Hall 3, room 12,
  // challenge 5 and what "open" start the label as "3;12;5;open".
  std::string label = fields(orElse(challenge["hallId"], kZero), orElse(challenge["roomId"], kZero),
                             orElse(challenge["id"], kZero), what);
  // A challenge without surpassStatus reads as 0, which takes neither branch below and leaves the
  // label at four fields. Status 2 adds two more: with 4 wins against 1 the label above ends in
  // ";4;1".
  const std::int64_t status = challenge["surpassStatus"].asInt(0);
  if (status == 2) {
    // A running challenge: the score so far.
    label += ';';
    label += fields(challenge["myWinCnt"], challenge["robotWinCnt"]);
  } else if (status == 1) {
    // Status 1 adds one field, the caller's extra. In the other states extra is ignored.
    label += ';';
    label += fields(extra);
  }
  // The label is already joined, so it goes to addEvent directly and not through addFields.
  addEvent(eventId, label);
}

void STManager::stLERankmatchAlertOpen(const Value& entrance, const Value& roundTypeId, const Value& canAct) {
  addFields(kLERankmatchAlertOpen, entrance, roundTypeId, canAct);
}

void STManager::stLERankmatchSignupResult(const Value& roundId, const Value& resultCode) {
  addFields(kLERankmatchSignupResult, roundId, resultCode);
}

void STManager::stLERankmatchClickedEnter(const Value& roundId, const Value& enterHallId) {
  addFields(kLERankmatchClickedEnter, roundId, enterHallId);
}

void STManager::stLERankmatchAlertClicked(const Value& what) {
  // The round and the rank are asked of the manager when the report is made. The caller cannot
  // supply them, so both must be up to date there before the click is reported.
  addFields(kLERankmatchAlertClicked, what, getRankmatchSignupRoundId(), getRankmatchSelfRank());
}

void STManager::stLERankmatchNoticeAlertClick(const Value& signedUp, const Value& button, const Value& roundId,
                                              const Value& firstHallId) {
  // The two events carry the same three fields. Only the event id tells whether the player had
  // signed up, and an absent signedUp is meant to count as not signed up only as far as truthy()
  // says so.
  const int id = signedUp.truthy() ? kLERankmatchStartAlertClick : kLERankmatchInviteAlertClick;
  addFields(id, button, roundId, firstHallId);
}

void STManager::stLEExchangeRealResult(const Value& itemId, const Value& phone, const Value& name, const Value& address,
                                       const Value& resultCode) {
  // The contact details are personal data and stay out of the log.
  (void)phone;
  (void)name;
  (void)address;
  // The three constants hold the places of phone, name and address, so the result code stays the
  // fifth field. Passing the parameters instead would put personal data in the log.
  addFields(kLEExchangeRealResult, itemId, "", "", "", resultCode);
}

void STManager::stLEMiniGameSceneClick(const Value& action, const Value& base, const Value& hitRate) {
  // Only the exit action ("退出") carries the hit rate; for other actions the argument is dropped.
  // The text is compared literally, so a caller that words the action differently gets the
  // two-field label.
  if (action.isString() && action.str() == "退出") {
    addFields(kLEMiniGameSceneClick, action, base, hitRate);
  } else {
    addFields(kLEMiniGameSceneClick, action, base);
  }
}

void STManager::stLEMiniGameGoldNotEnoughAlertClick(const Value& button) {
  // Level 1 is used both when the hook is unset and when it answers with an absent value.
  const Value level = hooks_.miniGameCannonLevel ? orElse(hooks_.miniGameCannonLevel(), Value(1)) : Value(1);
  const Value powers = hooks_.miniGameCannonPowers ? hooks_.miniGameCannonPowers() : Value();
  // Levels count from 1.
  const std::int64_t index = level.asInt(1) - 1;
  // Level 3 reads powers[2]. Level 0 would give index -1, so it takes the absent value and never
  // indexes the list with a negative number.
  const Value& power = index >= 0 ? powers[index] : Value::absent();
  addFields(kLEMiniGameGoldNotEnoughAlertClick, button, power);
}

}  // namespace mj
