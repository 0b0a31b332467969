#pragma once
// The debug opener of the dialog catalogue (`mahjong --open-dialog SPEC`, debug builds or
// headless): once the home screen has finished entering and its own login attempt is over, the
// dialogs it put up are closed and one dialog is opened on its alert stack, so a drive can look
// at it and tap its buttons as a player would.
//
//   alert:N       the config-built dialog of alert row N (its buttons answered by the screen)
//   dialog:N      the dialog registered under id N, with no parameters
//   view:PATH     the view registered under PATH, with no parameters
//   networkError  the network failure as a lost connection puts it up

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

struct DialogSpec {
  enum class Kind { Alert, Dialog, View, NetworkError } kind = Kind::Alert;
  std::int64_t id = 0;
  std::string path;
};

// Nothing for a malformed spec.
std::optional<DialogSpec> parseDialogSpec(std::string_view spec);
// The home screen runs, its entry is over and its own login attempt is done: a dialog opened
// now stays up.
bool homeScreenReady();
// Opens the dialog on the home screen's stack; false when there is no such screen or nothing
// was opened (logged).
bool openDialogNow(const DialogSpec& spec);
// Waits up to `seconds` of the clock for the home screen, then opens the dialog.
void openDialogWhenReady(DialogSpec spec, double seconds = 120.0);

}  // namespace mj
