#pragma once
// The general dialogs with the alert stack: each registers its factory by its own alert id
// (kNotice, kGainAward, kLevelUp, kEquipInfo, kServiceProtocol) or, without one, by its class
// name ("ReliefAlertLayer", "FeedbackAlertLayer", ...), so that the stack's show operations and
// any screen open it by id or path. The start-up step generalDialogs registers them and binds
// the framework's share to the controller's WeChat shares.

#include <string_view>
#include <vector>

namespace mj {

class StartupSequence;

// The ids and the view paths registered by registerGeneralDialogs.
std::vector<int> generalDialogIds();
std::vector<std::string_view> generalDialogViews();

void registerGeneralDialogs();
void installGeneralDialogsStep(StartupSequence& sequence);

}  // namespace mj
