#pragma once
// The catalogue of dialogs: every catalogue operation of the alert stack (the message dialogs,
// the purchase offers and results, the feature dialogs) with the data a player's state gives
// it, so each opens as it does in play. The layout tour opens them one by one on the home
// screen, and the dialog catalogue walk checks that together they open every dialog id and view
// path a screen registered.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mj {

class AlertLayerBase;
class AlertRootLayer;

struct DialogVisit {
  std::string name;
  // The registered ids ("id:N") and view paths ("view:P") it opens.
  std::vector<std::string> opens;
  std::function<std::shared_ptr<AlertLayerBase>(AlertRootLayer&)> open;
};

// The dialogs, in a fixed order. The head-picture form is handed a picture written into
// `pictureFolder` (as the camera or the album would hand one over).
std::vector<DialogVisit> dialogCatalogue(const std::string& pictureFolder);

// Registered views the catalogue leaves to a state of their own: the settlement views need a
// hand's record (they open at a table), the advertisement dialog opens on the ad network's show
// event.
bool opensOnlyInItsOwnState(const std::string& viewPath);

}  // namespace mj
