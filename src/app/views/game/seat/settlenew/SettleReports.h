#pragma once
// The reports the end-of-hand views send to the seat layer that pushed them (the convention of
// uikit/ViewTarget.h): the result alert when its animation has played, and the settlement
// screen's buttons. The seat layer derives from the ones it answers; a view whose target lacks a
// report does its own default (the settlement hides itself).

#include <cstdint>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"

namespace mj {

class SettleCellGroup;
class PlayerSettleDetailNodeBase;

// The win, draw or loss alert has played its animation: the settlement screen may open.
struct SettleEndAnimateDidFinished {
  virtual ~SettleEndAnimateDidFinished() = default;
  virtual void settleEndAnimateDidFinished(AlertLayerBase& alert) = 0;
};

struct SettleLayerDidClickedShare {
  virtual ~SettleLayerDidClickedShare() = default;
  virtual void settleLayerDidClickedShare(AlertLayerBase& layer) = 0;
};

struct SettleLayerDidClickedVideo {
  virtual ~SettleLayerDidClickedVideo() = default;
  virtual void settleLayerDidClickedVideo(AlertLayerBase& layer) = 0;
};

// Next hand; `autoStart` starts it without waiting for the start menu.
struct SettleLayerDidClickedContinue {
  virtual ~SettleLayerDidClickedContinue() = default;
  virtual void settleLayerDidClickedContinue(AlertLayerBase& layer, bool autoStart) = 0;
};

// Return (also the settlement's close button and the back key).
struct SettleLayerDidClickedReturn {
  virtual ~SettleLayerDidClickedReturn() = default;
  virtual void settleLayerDidClickedReturn(AlertLayerBase& layer) = 0;
};

// ---- inside the settlement screen

// A card was clicked (`sender` is the card, or the detail panel whose close button acts as a
// second click on the card): the screen opens or closes that player's detail.
struct SettleCellOnClicked {
  virtual ~SettleCellOnClicked() = default;
  virtual void settleCellOnClicked(SettleCellGroup& group, eng::Node& sender) = 0;
};

// The close button of a player's detail panel.
struct SettleDetailOnClosed {
  virtual ~SettleDetailOnClosed() = default;
  virtual void settleDetailOnClosed(PlayerSettleDetailNodeBase& panel) = 0;
};

// Where a card's bonus gold came from: the popup's title and one line per source.
struct AddResourceLine {
  std::string name;
  std::int64_t count = 0;
  bool operator==(const AddResourceLine&) const = default;
};
struct AddResourceInfo {
  std::string title;
  std::vector<AddResourceLine> data;
};

// A card's bonus help button: the screen places the popup beside `sender`.
struct AddDetialOnClicked {
  virtual ~AddDetialOnClicked() = default;
  virtual void addDetialOnClicked(eng::Node& sender, const AddResourceInfo& info) = 0;
};

// The real-time settlement list asks its target before it hides itself on close.
struct OnRealTimeSettleClose {
  virtual ~OnRealTimeSettleClose() = default;
  virtual void onRealTimeSettleClose(AlertLayerBase& layer) = 0;
};

// ---- operations of the table's controller that the settlement screen asks of the running
// controller when they come due (1.8 s after it opened, online tables only)

// The level-up dialog and the notices chained to it.
struct GameCheckLevelUp {
  virtual ~GameCheckLevelUp() = default;
  virtual void checkLevelUp() = 0;
};

// Shows the ad configured for an ad position (nothing when the position has none).
struct GameShowAdvertisement {
  virtual ~GameShowAdvertisement() = default;
  virtual void showAdvertisement(std::int64_t position) = 0;
};

}  // namespace mj
