// Reports of how the player moves through the client: login, scenes and dialogs, the lobby,
// the guide and tutorial, notices, exits, local notifications, the A/B choices of computer play
// and client errors. Each formats its fields and records one event; the callers decide when.

#include "app/configs/RZEventKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"

namespace mj {

using st::fields;

void STManager::stLEAuthorizeBegan(const Value& what) { addEvent(kLEAuthorizeBegan, fields(what)); }

void STManager::stLEAuthorizeFinished(const Value& result) { addEvent(kLEAuthorizeFinished, fields(result)); }

void STManager::stLEGuestLimitAlertButtonClicked(const Value& limitId, const Value& button) {
  addEvent(kLEGuestLimitAlertButtonClicked, fields(limitId, button));
}

void STManager::stLESceneDuration(const Value& sceneName, const Value& seconds) {
  addEvent(kLESceneDuration, fields(sceneName, seconds));
}

void STManager::stAlertDuration(const Value& dialogName, const Value& seconds) {
  addEvent(kLEAlertDuration, fields(dialogName, seconds, getSceneName()));
}

void STManager::stLEHomeMenuClicked(const Value& menu, const Value& redDotShown, const Value& extra) {
  addEvent(kLEHomeMenuClicked, fields(menu, redDotShown, Value(getDidLogin()), extra));
}

void STManager::stLEHomeShowHallId(const Value& hallId) {
  addEvent(kLEHomeShowHallId, fields(hallId, Value(getDidLogin())));
}

void STManager::stLEHomeGuideGameBtnClick(const Value& what) { addEvent(kLEHomeGuideBtnClick, fields(what)); }

void STManager::stLESocialCenterButtonClicked() { addEvent(kLESocialCenterButtonClicked); }

void STManager::stLERoomStartClicked(const Value& hallId) { addEvent(kLERoomStartClicked, fields(hallId)); }

void STManager::stLERoomRoomClicked(const Value& roomId) { addEvent(kLERoomRoomClicked, fields(roomId)); }

void STManager::stLERoomHallClicked(const Value& hallId) { addEvent(kLERoomHallClicked, fields(hallId)); }

void STManager::stLEGuideShowed(const Value& step) { addEvent(kLEGuideShowed, fields(step)); }

void STManager::stLEGuideFinished(const Value& step, const Value& target) {
  addEvent(kLEGuideFinished, fields(step, target));
}

void STManager::stLEEnterTutorial(const Value& tutorialHallId, const Value& from) {
  addEvent(kLEEnterTutorial, fields(tutorialHallId, from));
}

void STManager::stLEConfirmStartTutorial(const Value& choice, const Value& hallId) {
  addEvent(kLEConfirmStartTutorial, fields(choice, hallId));
}

void STManager::stLEExitTutorial(const Value& hallId, const Value& how) {
  addEvent(kLEExitTutorial, fields(hallId, how));
}

void STManager::stLEFinishTutorial(const Value& hallId) { addEvent(kLEFinishTutorial, fields(hallId)); }

void STManager::stLEShowNoticeAlert() { addEvent(kLEShowNoticeAlert); }

void STManager::stLEClickedNoticeButton(const Value& button) { addEvent(kLEClickedNoticeButton, fields(button)); }

void STManager::stLEExitAlertMenuClicked(const Value& dialog, const Value& button) {
  addEvent(kLEExitAlertMenuClicked, fields(dialog, button));
}

void STManager::stLENetworkError(const Value& message) {
  addEvent(kLENetworkError, fields(getApnTypeName(), getSceneName(), message));
}

void STManager::stLEClientError(const Value& text) {
  // The error text may hold any character; cleaned, it stays one field.
  addEvent(kLEClientError, fields(getSceneName(), st::changeString(text)));
}

void STManager::stLENotificationSent(const Value& title, const Value& content, const Value& date) {
  addEvent(kLENotificationSent, fields(title, content, date));
}

void STManager::stLENotificationClicked(const Value& title, const Value& content, const Value& date) {
  addEvent(kLENotificationClicked, fields(title, content, date));
}

void STManager::stLEAiMode1(const Value& parameter, const Value& scheme) {
  addEvent(kLEAiMode1, fields(parameter, scheme, Value(getDidLogin())));
}

void STManager::stLEAiMode2(const Value& parameter2, const Value& new2, const Value& old2, const Value& parameter3,
                            const Value& new3, const Value& old3, const Value& parameter4, const Value& new4) {
  addEvent(kLEAiMode2,
           fields(parameter2, new2, old2, getApnTypeName(), parameter3, new3, old3, parameter4, new4));
}

}  // namespace mj
