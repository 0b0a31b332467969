#pragma once
// The gift package dialogs opened by package number, registered with the alert stack by their
// dialog ids and their view paths "package.Package%dAlertLayer" (the packageHelpers start-up
// step runs this; tests call it directly).

namespace mj {

void registerPackageDialogsA();

}  // namespace mj
