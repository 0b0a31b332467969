/*
 * Turns a short text spec into one dialog opened on the home screen. The text is first parsed into
 * a kind with an id or a path; a timer then polls for readiness and makes a single attempt to open
 * it, or logs that the time ran out. Readiness and opening both look the screen up through
 * homeScreen, so they agree on what counts as one.
 */
#include "app/views/public/DialogOpener.h"

#include <charconv>
#include <memory>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "engine/Director.h"

namespace mj {
namespace {

// The whole text must be a positive number: "12" gives 12, while "12x", "0", "-3", an empty text
// and a value too large for 64 bits give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n <= 0) return std::nullopt;
  return n;
}

// A result other than null has its alert layer, which lets openDialogNow dereference that layer
// unchecked.
std::shared_ptr<ControllerBase> homeScreen() {
  auto controller = ControllerBase::current();
  if (!controller || controller->getClassName() != "HomeController" || !controller->getAlertRootLayer()) return nullptr;
  return controller;
}

}  // namespace

std::optional<DialogSpec> parseDialogSpec(std::string_view spec) {
  if (spec == "networkError") return DialogSpec{DialogSpec::Kind::NetworkError, 0, {}};
  // Splits at the first colon only, so a view path may hold more: "view:a:b" gives the path "a:b".
  const auto colon = spec.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = spec.substr(0, colon);
  const std::string_view rest = spec.substr(colon + 1);
  if (kind == "view") {
    if (rest.empty()) return std::nullopt;
    return DialogSpec{DialogSpec::Kind::View, 0, std::string(rest)};
  }
  // Reached by every kind but view, so an unknown kind fails either here or at the end, with the
  // same result.
  const auto id = wholeNumber(rest);
  if (!id) return std::nullopt;
  if (kind == "alert") return DialogSpec{DialogSpec::Kind::Alert, *id, {}};
  if (kind == "dialog") return DialogSpec{DialogSpec::Kind::Dialog, *id, {}};
  return std::nullopt;
}

bool homeScreenReady() {
  // After the home screen's own login attempt: its failure would sweep the dialog away.
  return !eng::Director::instance().isInTransition() && homeScreen() != nullptr && !sceneServices().isLogining();
}

bool openDialogNow(const DialogSpec& spec) {
  auto home = homeScreen();
  if (!home) return false;
  AlertRootLayer& alerts = *home->getAlertRootLayer();
  // The dialog stands alone: what the home screen put up itself (its start dialogs, the failure
  // of its login) is closed first.
  alerts.popAllAlertLayer();
  std::shared_ptr<AlertLayerBase> opened;
  switch (spec.kind) {
    case DialogSpec::Kind::Alert:
      opened = alerts.addAlertLayerWithConfig(spec.id);
      // The config-built alert needs this separate call to show; the other kinds are opened by a
      // single call.
      if (opened) opened->show(true);
      break;
    case DialogSpec::Kind::Dialog: opened = alerts.showRegisteredDialog(spec.id, Value::map()); break;
    case DialogSpec::Kind::View: opened = alerts.showRegisteredView(spec.path, Value::map()); break;
    case DialogSpec::Kind::NetworkError: opened = alerts.showNetworkError("--open-dialog"); break;
  }
  if (!opened) printError("--open-dialog: nothing opened");
  return opened != nullptr;
}

void openDialogWhenReady(DialogSpec spec, double seconds) {
  eng::Director& director = eng::Director::instance();
  // Measured on the director's clock: at 5 s of total time, the default wait of 120 s ends at 125
  // s.
  const double deadline = director.getTotalTime() + seconds;
  // The timer removes itself; the shared id lets the callback name its own timer.
  auto id = std::make_shared<eng::TimerId>();
  *id = director.scheduler().schedule(
      [spec = std::move(spec), deadline, id](double) {
        eng::Director& d = eng::Director::instance();
        const bool ready = homeScreenReady();
        // Readiness is tested before the clock, so a screen that becomes ready on the very tick of
        // the deadline still gets its dialog.
        if (!ready && d.getTotalTime() < deadline) return;
        if (ready) {
          openDialogNow(spec);
        } else {
          printError("--open-dialog: the home screen did not come in time");
        }
        // Runs after success and timeout alike, and also when openDialogNow opened nothing, so
        // there is no retry. The id is filled in once schedule has returned, before the timer's
        // first tick reads it.
        d.scheduler().unschedule(*id);
      },
      0.0);
}

}  // namespace mj
