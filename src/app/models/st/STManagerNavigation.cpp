// Reports of how the player moves through the client: login, scenes and dialogs, the lobby,
// the guide and tutorial, notices, exits, local notifications, the A/B choices of computer play
// and client errors. Each formats its fields and records one event; the callers decide when.

#include "app/configs/RZEventKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"

namespace mj {

using st::fields;

void STManager::stLEAuthorizeBegan(const Value& what) { addFields(kLEAuthorizeBegan, what); }

void STManager::stLEAuthorizeFinished(const Value& result) { addFields(kLEAuthorizeFinished, result); }

void STManager::stLEGuestLimitAlertButtonClicked(const Value& limitId, const Value& button) {
  addFields(kLEGuestLimitAlertButtonClicked, limitId, button);
}

void STManager::stLESceneDuration(const Value& sceneName, const Value& seconds) {
  addFields(kLESceneDuration, sceneName, seconds);
}

void STManager::stAlertDuration(const Value& dialogName, const Value& seconds) {
  // The scene is read when the report is made. The third field is therefore the scene current at
  // that moment, which need not be the one where the dialog opened.
  addFields(kLEAlertDuration, dialogName, seconds, getSceneName());
}

void STManager::stLEHomeMenuClicked(const Value& menu, const Value& redDotShown, const Value& extra) {
  // The login state is the manager's own and goes in third place, ahead of extra. The caller's
  // third argument is therefore the fourth field.
  addFields(kLEHomeMenuClicked, menu, redDotShown, Value(getDidLogin()), extra);
}

void STManager::stLEHomeShowHallId(const Value& hallId) { addFields(kLEHomeShowHallId, hallId, Value(getDidLogin())); }

void STManager::stLEHomeGuideGameBtnClick(const Value& what) { addFields(kLEHomeGuideBtnClick, what); }

// An event without fields: only the id is recorded, so it skips addFields.
void STManager::stLESocialCenterButtonClicked() { addEvent(kLESocialCenterButtonClicked); }

void STManager::stLERoomStartClicked(const Value& hallId) { addFields(kLERoomStartClicked, hallId); }

void STManager::stLERoomRoomClicked(const Value& roomId) { addFields(kLERoomRoomClicked, roomId); }

void STManager::stLERoomHallClicked(const Value& hallId) { addFields(kLERoomHallClicked, hallId); }

void STManager::stLEGuideShowed(const Value& step) { addFields(kLEGuideShowed, step); }

void STManager::stLEGuideFinished(const Value& step, const Value& target) { addFields(kLEGuideFinished, step, target); }

void STManager::stLEEnterTutorial(const Value& tutorialHallId, const Value& from) {
  // The hall is the first field here and in the exit and finish reports, but the second in
  // stLEConfirmStartTutorial, where the choice leads. All parameters have the same type, so
  // swapped arguments would compile unnoticed.
  addFields(kLEEnterTutorial, tutorialHallId, from);
}

void STManager::stLEConfirmStartTutorial(const Value& choice, const Value& hallId) {
  addFields(kLEConfirmStartTutorial, choice, hallId);
}

void STManager::stLEExitTutorial(const Value& hallId, const Value& how) { addFields(kLEExitTutorial, hallId, how); }

void STManager::stLEFinishTutorial(const Value& hallId) { addFields(kLEFinishTutorial, hallId); }

void STManager::stLEShowNoticeAlert() { addEvent(kLEShowNoticeAlert); }

void STManager::stLEClickedNoticeButton(const Value& button) { addFields(kLEClickedNoticeButton, button); }

void STManager::stLEExitAlertMenuClicked(const Value& dialog, const Value& button) {
  addFields(kLEExitAlertMenuClicked, dialog, button);
}

void STManager::stLENetworkError(const Value& message) {
  // The network type and the scene are read at the moment of the report, so it should be made
  // before the client moves to another scene.
  addFields(kLENetworkError, getApnTypeName(), getSceneName(), message);
}

void STManager::stLEClientError(const Value& text) {
  // The error text may hold any character; cleaned, it stays one field.
  addFields(kLEClientError, getSceneName(), st::changeString(text));
}

void STManager::stLENotificationSent(const Value& title, const Value& content, const Value& date) {
  addFields(kLENotificationSent, title, content, date);
}

void STManager::stLENotificationClicked(const Value& title, const Value& content, const Value& date) {
  // Same three fields in the same order as stLENotificationSent. Keep the two alike, so that a
  // click can be matched with the notification it belongs to.
  addFields(kLENotificationClicked, title, content, date);
}

void STManager::stLEAiMode1(const Value& parameter, const Value& scheme) {
  // The login state is added behind the caller's two values; the second A/B report does not carry
  // it.
  addFields(kLEAiMode1, parameter, scheme, Value(getDidLogin()));
}

void STManager::stLEAiMode2(const Value& parameter2, const Value& new2, const Value& old2, const Value& parameter3,
                            const Value& new3, const Value& old3, const Value& parameter4, const Value& new4) {
  // The network type sits fourth, between the group of parameter2 and that of parameter3, which
  // moves parameter3 to the fifth field. The last group has a new value but no old one, which
  // makes nine fields in all.
  addFields(kLEAiMode2, parameter2, new2, old2, getApnTypeName(), parameter3, new3, old3, parameter4, new4);
}

}  // namespace mj
