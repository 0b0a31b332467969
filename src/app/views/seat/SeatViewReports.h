#pragma once
// The reports the tile groups send to their owners (the seat group, then the seat layer). Each
// is one small interface; an owner answers the reports it derives from (ViewTarget.h).

#include <memory>

#include "app/uikit/ViewTarget.h"

namespace mj {

class CardNode;
class HandCardsNodeBase;

struct HandCardsNodeDidFinishedDealAction {
  virtual ~HandCardsNodeDidFinishedDealAction() = default;
  virtual void handCardsNodeDidFinishedDealAction(HandCardsNodeBase& hand) = 0;
};

struct HandCardsNodeDidFinishedDrawCardAction {
  virtual ~HandCardsNodeDidFinishedDrawCardAction() = default;
  virtual void handCardsNodeDidFinishedDrawCardAction(HandCardsNodeBase& hand, CardNode& drawn) = 0;
};

// The own hand's reports.
struct HandCardsNodeDidSelectedCard {
  virtual ~HandCardsNodeDidSelectedCard() = default;
  virtual void handCardsNodeDidSelectedCard(HandCardsNodeBase& hand, CardNode* tile) = 0;
};

struct HandCardsNodeDidSelectedDiscard {
  virtual ~HandCardsNodeDidSelectedDiscard() = default;
  virtual void handCardsNodeDidSelectedDiscard(HandCardsNodeBase& hand, CardNode& tile) = 0;
};

struct HandCardsNodeDidClickedTing {
  virtual ~HandCardsNodeDidClickedTing() = default;
  virtual void handCardsNodeDidClickedTing(HandCardsNodeBase& hand) = 0;
};

// A query: whether the player may discard now (false refuses a drag-out discard).
struct GetEnableDiscard {
  virtual ~GetEnableDiscard() = default;
  virtual bool getEnableDiscard() const = 0;
};

}  // namespace mj
