#pragma once
// The reports a seat group sends to the seat layer. Each is one small interface; the seat layer
// answers the ones it derives from (ViewTarget.h).

#include "app/models/seat/mahjongLogic/CardData.h"

namespace mj {

class CardNode;
class HandCardsNodeBase;
class PlayerCardsNodeBase;

struct PlayerCardsNodeDidFinishedDealAction {
  virtual ~PlayerCardsNodeDidFinishedDealAction() = default;
  virtual void playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& group) = 0;
};

struct PlayerCardsNodeDidFinishedDrawCardAction {
  virtual ~PlayerCardsNodeDidFinishedDrawCardAction() = default;
  virtual void playerCardsNodeDidFinishedDrawCardAction(PlayerCardsNodeBase& group, HandCardsNodeBase& hand,
                                                        CardNode& drawn) = 0;
};

struct PlayerCardsNodeDidSelectedDiscard {
  virtual ~PlayerCardsNodeDidSelectedDiscard() = default;
  virtual void playerCardsNodeDidSelectedDiscard(PlayerCardsNodeBase& group, HandCardsNodeBase& hand, CardNode& tile,
                                                 const CardData& data) = 0;
};

struct PlayerCardsNodeDidOutCardAnim {
  virtual ~PlayerCardsNodeDidOutCardAnim() = default;
  virtual void playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& group, HandCardsNodeBase& hand, CardNode& tile) = 0;
};

// The own group's selection and ting-list reports, forwarded from the own hand.
struct SeatHandCardsNodeDidSelectedCard {
  virtual ~SeatHandCardsNodeDidSelectedCard() = default;
  virtual void handCardsNodeDidSelectedCard(PlayerCardsNodeBase& group, HandCardsNodeBase& hand, CardNode* tile) = 0;
};

struct SeatHandCardsNodeDidClickedTing {
  virtual ~SeatHandCardsNodeDidClickedTing() = default;
  virtual void handCardsNodeDidClickedTing(HandCardsNodeBase& hand) = 0;
};

// Called on the seat layer without a check when the player discards.
struct SeatActionMenus {
  virtual ~SeatActionMenus() = default;
  virtual void hideActionMenu() = 0;
  virtual void hideGroupNode() = 0;
};

}  // namespace mj
