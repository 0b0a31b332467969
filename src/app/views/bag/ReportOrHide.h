#pragma once
// The bag popups' buttons: the report goes to the popup's target when the target has it; a
// target without it (or none) leaves the popup to hide itself at once. Nothing while it hides.

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ViewTarget.h"

namespace mj {

template <class Report, class Arg, class Popup>
void reportOrHide(Popup& popup, void (Report::*report)(Arg&)) {
  if (popup.getHiding()) return;
  if (auto* t = popup.template targetAs<Report>()) {
    (t->*report)(popup);
    return;
  }
  popup.hide(false);
}

}  // namespace mj
