#pragma once
// The reports the seat layer sends to its target, the table root layer (the convention of
// uikit/ViewTarget.h: one small interface per report, the seat layer first, called only when
// the target has it).

namespace mj {

class GameSeatLayerBase;
class SeatRecommendDiscardNode;

// Every seat's deal animation has finished (the first seat's report counts).
struct SeatLayerDidFinishedDealAction {
  virtual ~SeatLayerDidFinishedDealAction() = default;
  virtual void seatLayerDidFinishedDealAction(GameSeatLayerBase& seatLayer) = 0;
};

// The player picked a tile to discard.
struct SeatLayerDidSelectedDiscard {
  virtual ~SeatLayerDidSelectedDiscard() = default;
  virtual void seatLayerDidSelectedDiscard(GameSeatLayerBase& seatLayer) = 0;
};

// The settlement closed: continue (`autoStart` true when the money still fits the room) or return.
struct SeatLayerDidShowedSettle {
  virtual ~SeatLayerDidShowedSettle() = default;
  virtual void seatLayerDidShowedSettle(GameSeatLayerBase& seatLayer, bool autoStart) = 0;
};

// The close button of the recommended-discard bubble.
struct HandleDidCloseRecommendDiscard {
  virtual ~HandleDidCloseRecommendDiscard() = default;
  virtual void handleDidCloseRecommendDiscard(SeatRecommendDiscardNode& bubble) = 0;
};

}  // namespace mj
