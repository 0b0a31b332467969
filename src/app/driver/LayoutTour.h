#pragma once
// The tour of the whole client for the layout check and the gallery
// (`mahjong --headless --check-layout [NAME...]`, `mahjong --headless --gallery DIR`): after the
// real start-up reaches the home screen, every screen of the catalogue is opened the way the
// debug opener and the scene entry open them, left to settle, checked (driver/LayoutCheck.h)
// and, for the gallery, photographed.
//
// The catalogue, in its order, by the names a NAME argument uses:
//   HomeScene                 the home screen as the start-up leaves it
//   alert:N                   every row of the alert table without a dialog class of its own
//   <dialog name>             every dialog of the dialog catalogue (driver/DialogCatalogue.h:
//                             "showExit", "VIP", "mail box", ...), with the data play gives it
//   <scene name>              every other registered scene, entered from the home screen
// Each finding is printed as one JSON line; a screen that does not open is a finding of the kind
// "not-opened".

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class HeadlessBackend;
}

namespace mj::drive {

inline constexpr const char* kNotOpened = "not-opened";

struct ScreenVisit {
  std::string name;
  // Opens the screen; false when it could not be opened.
  std::function<bool()> open;
  // For a screen whose content comes from the service (a mail box's mails): true once it is
  // there. The tour waits for it on the real clock; a screen that never gets there is not opened.
  std::function<bool()> ready{};
};

// The screens of the client, in the order of the tour (see above), from what is registered now.
std::vector<ScreenVisit> layoutCatalogue();

struct LayoutTourOptions {
  // The names to visit; empty: all.
  std::vector<std::string> only;
  // Where the gallery goes (a PNG a screen and index.html); empty: no gallery.
  std::string galleryDir;
  // Whether the findings are printed (the layout check) or only written into the gallery.
  bool printFindings = true;
};

// Runs the tour on the started client; the process status: 0 without findings (or when they are
// not printed), 1 with printed findings, 2 when a name is unknown, the home screen never came or
// the gallery's page could not be written (said on standard error).
int runLayoutTour(eng::HeadlessBackend& backend, const LayoutTourOptions& options, std::FILE* out);

}  // namespace mj::drive
