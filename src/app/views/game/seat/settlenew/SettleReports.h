#pragma once
// The reports the end-of-hand views send to the seat layer that pushed them (the convention of
// uikit/ViewTarget.h): the result alert when its animation has played, and the settlement
// screen's buttons. The seat layer derives from the ones it answers; a view whose target lacks a
// report does its own default (the settlement hides itself).

#include "app/uikit/AlertLayerBase.h"

namespace mj {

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

}  // namespace mj
