// The seat layer's share in the player's choices: the action menu, the meld choice, the ting
// declaration, the waits of a raised tile, the recommended discard, cancelling trusteeship and
// the countdown at zero. Every request carries the number of the last action plus one, taken
// when the player acts: a choice that comes after another table action is dropped by the table
// manager without a message.
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/bag/BagManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatLayerReports.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/game/seat/SeatTingGroupNode.h"
#include "app/views/seat/BottomPlayerCardsNode.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// The GuiYang record marks each gang it offers with whether it scores; other variants mark none.
SeatPairGroupNode::FlagOf gangFlagsOf(const SeatPlayerCardsData::Ptr& cards) {
  auto guiYang = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(cards);
  if (!guiYang) return nullptr;
  std::weak_ptr<GuiYangZhuoJiSeatPlayerCardsData> weak = guiYang;
  return [weak](const PairData& pair) {
    auto record = weak.lock();
    return record ? std::string(record->getGangOptionFlag(pair)) : std::string();
  };
}

}  // namespace

void GameSeatLayerBase::sendAction(const SeatActionData::Ptr& action, std::int64_t number) {
  if (!action) return;
  gMgr().getSeatManager().requestAction(action, number);
}

void GameSeatLayerBase::showActionMenuAgain() {
  const auto cards = ownCards(getSeatData());
  if (!cards) return;
  const auto actions = cards->getEnableActionArr();
  if (!actions.empty()) showActionMenu(actions);
}

void GameSeatLayerBase::actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, MjAction action) {
  menu.hide();
  SeatData::Ptr seat = getSeatData();
  const auto cards = ownCards(seat);
  const auto& last = seat ? seat->getLastActionData() : nullptr;
  if (!seat || !cards || !last) return;
  const std::int64_t uid = getSelfUid();
  if (seat->getIsHostWithUid(uid)) seatCancelHost();
  auto own = getOwnCardsNode();
  if (own) own->setSelectedCardNode(nullptr);
  const auto tile = last->getFirstCard();
  const std::int64_t number = nextActionNumber(seat);
  std::weak_ptr<GameSeatLayerBase> weak = weakSelfAs<GameSeatLayerBase>();
  auto back = [weak] {
    if (auto self = weak.lock()) self->showActionMenuAgain();
  };

  switch (action) {
    case MjAction::kChow: {
      const auto chows = cards->getChowArr(tile).value_or(SeatPlayerCardsData::PairList{});
      if (chows.size() > 1) {
        pairGroupNode_->showGroup(
            chows,
            [weak, number, tile](const PairData& pair) {
              auto self = weak.lock();
              auto s = self ? self->getSeatData() : nullptr;
              if (!s) return;
              self->sendAction(
                  SeatActionData::createWillAction(s.get(), self->getSelfUid(), toInt(MjAction::kChow), tile, pair),
                  number);
            },
            back);
      } else if (chows.size() == 1) {
        sendAction(SeatActionData::createWillAction(seat.get(), uid, toInt(MjAction::kChow), tile, chows.front()),
                   number);
      }
      break;
    }
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang:
    case MjAction::kGang: {
      if (own) own->setIsWillGang(true);
      const auto gangs = cards->getGangArr(tile).value_or(SeatPlayerCardsData::PairList{});
      if (gangs.size() > 1) {
        pairGroupNode_->showGroup(
            gangs,
            [weak, number, tile](const PairData& pair) {
              auto self = weak.lock();
              auto s = self ? self->getSeatData() : nullptr;
              if (!s) return;
              if (auto o = self->getOwnCardsNode()) o->setIsWillGang(false);
              self->sendAction(
                  SeatActionData::createWillAction(s.get(), self->getSelfUid(), toInt(MjAction::kGang), tile, pair),
                  number);
            },
            [weak] {
              auto self = weak.lock();
              if (!self) return;
              if (auto o = self->getOwnCardsNode()) o->setIsWillGang(false);
              self->showActionMenuAgain();
            },
            gangFlagsOf(cards));
      } else if (gangs.size() == 1) {
        if (own) own->setIsWillGang(false);
        sendAction(SeatActionData::createWillAction(seat.get(), uid, toInt(MjAction::kGang), tile, gangs.front()),
                   number);
      }
      break;
    }
    case MjAction::kDrawWin:
    case MjAction::kChowWin:
    case MjAction::kQiangGangWin:
    case MjAction::kWin:
      sendAction(SeatActionData::createWillAction(seat.get(), uid, toInt(MjAction::kWin), tile, std::nullopt), number);
      hideGroupNode();
      break;
    case MjAction::kDouble:
      sendAction(SeatActionData::createWillAction(seat.get(), uid, toInt(MjAction::kDouble), tile, std::nullopt),
                 number);
      break;
    case MjAction::kPeng:
      if (auto peng = cards->getPeng(tile)) {
        sendAction(SeatActionData::createWillAction(seat.get(), uid, toInt(MjAction::kPeng), tile, peng), number);
      }
      break;
    case MjAction::kPass: sendAction(SeatActionData::createWillPass(*seat, uid), number); break;
    case MjAction::kTing:
      if (own) own->showTingTips();
      sendMsg(EVENT_SEAT_ENTER_TING);
      pairGroupNode_->showGroup({}, nullptr, [weak] {
        auto self = weak.lock();
        if (!self) return;
        sendMsg(EVENT_SEAT_EXIT_TING);
        if (auto o = self->getOwnCardsNode()) o->setHandCardsNormalState();
        self->showActionMenuAgain();
      });
      break;
    default: print_app("GameSeatLayerBase: no request for action %d", toInt(action)); break;
  }
}

void GameSeatLayerBase::playerCardsNodeDidSelectedDiscard(PlayerCardsNodeBase&, HandCardsNodeBase&, CardNode&,
                                                          const CardData&) {
  // The advice was for this turn, which the discard ends: the table's refresh waits for the
  // throw to land, and the bubble would meanwhile offer a discard that can no longer be made.
  dropRecommendDiscard();
  auto hold = getTarget();
  if (auto* target = targetAs<SeatLayerDidSelectedDiscard>()) target->seatLayerDidSelectedDiscard(*this);
}

bool GameSeatLayerBase::showPointsOfWaits() const {
  return !getIsSingle() && gMgr().getBagManager().getEquipWithItemId(kFanViewItemId) != nullptr;
}

void GameSeatLayerBase::handCardsNodeDidSelectedCard(PlayerCardsNodeBase&, HandCardsNodeBase&, CardNode* tile) {
  if (!tingGroupNode_) {
    print_app("Warning: GameSeatLayerBase: no ting list");
    return;
  }
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  if (!tile || !tile->getCardData() || !tile->isShowTingMark()) {
    tingGroupNode_->hideGroup();
    return;
  }
  if (!tingTable_) tingTable_ = seat->getPlayerCardsTingDictWithUid(getSelfUid(), true);
  if (!tingTable_) {
    tingGroupNode_->hideGroup();
    return;
  }
  auto it = tingTable_->find(tile->getCardData()->getId());
  if (it == tingTable_->end()) {
    tingGroupNode_->hideGroup();
    return;
  }
  // The list stands above the raised tile: its top is where the second tap that discards it goes.
  std::optional<eng::Rect> raised;
  if (const auto& picture = tile->getCardBg()) {
    const eng::Vec2 low = picture->convertToWorldSpace({0, 0});
    const eng::Vec2 high =
        picture->convertToWorldSpace({picture->getContentSize().width, picture->getContentSize().height});
    raised = eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  }
  tingGroupNode_->standAbove(raised);
  showTingGroup(it->second, showPointsOfWaits(), false, getIsSingle());
}

void GameSeatLayerBase::handCardsNodeDidClickedTing(HandCardsNodeBase&) {
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  // The hand's own waits: no tile stands raised for them.
  if (tingGroupNode_) tingGroupNode_->standAbove(std::nullopt);
  if (isVisibleTingGroup()) {
    hideGroupNode();
    return;
  }
  const auto waits = seat->getPlayerCardsWaitWinArrWithUid(getSelfUid());
  if (waits && !waits->empty()) showTingGroup(*waits, showPointsOfWaits(), false, getIsSingle(), false, true);
}

void GameSeatLayerBase::handleDidClickedRecommendDiscard(const std::optional<CardData>& tile) {
  if (tile) {
    if (auto own = getOwnCardsNode()) {
      if (auto hand = own->getOwnHand()) {
        for (const auto& node : hand->getCardNodeArr()) {
          if (node->getCardData() && node->getCardData()->getId() == tile->getId()) {
            hand->didSelectedDiscard(node);
            break;
          }
        }
      }
    }
  }
  dropRecommendDiscard();
}

void GameSeatLayerBase::dropRecommendDiscard() {
  if (!recommendDiscardNode_) return;
  recommendDiscardNode_->hideNode(false);
  recommendDiscardNode_->resetData(std::nullopt);
}

void GameSeatLayerBase::handleDidCloseRecommendDiscard(SeatRecommendDiscardNode& bubble) {
  auto hold = getTarget();
  if (auto* target = targetAs<HandleDidCloseRecommendDiscard>()) target->handleDidCloseRecommendDiscard(bubble);
}

void GameSeatLayerBase::hostNodeDidClickedCancel(SeatHostNode&) {
  gRZSTMgr().stLESeatCancelAutoClicked();
  seatCancelHost();
}

void GameSeatLayerBase::seatCancelHost() {
  auto controller = ControllerBase::current();
  if (controller && !controller->checkNetword()) return;
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  const std::int64_t uid = seat->getSelfUid();
  const auto cards = seat->getPlayerCardsDataWithUid(uid);
  if (cards && cards->getDrawCardData()) {
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5), eng::CallFunc::create([uid] { gMgr().getSeatManager().requestNohost(uid); })}));
  } else {
    gMgr().getSeatManager().requestNohost(uid);
  }
}

void GameSeatLayerBase::centerNodeDidActionTimeout(SeatCenterNode&) {
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  const auto mode = getModeType();
  if (mode != kGameSingleMode && mode != kGameTutorialMode) {
    if (auto own = getOwnCardsNode()) {
      if (auto hand = own->getOwnHand()) {
        hand->setTouchedCardNode(nullptr);
        hand->resetDraftingCardNode();
      }
    }
  }
  const auto& last = seat->getLastActionData();
  if (!last || last->getNextUids().empty()) return;
  if (seat->getIsInNextUids(getSelfUid())) didSelfActionTimeout();
  if (!AiManager::getInstance().getEnableGameAi()) sendMsg(EVENT_START_GAMEAI);
}

void GameSeatLayerBase::didSelfActionTimeout() {
  const auto mode = getModeType();
  if (mode == kGameSingleMode || mode == kGameTutorialMode) return;
  SeatData::Ptr seat = getSeatData();
  if (!seat || !seat->getIsPlayingWithUid(getSelfUid())) return;
  hideGroupNode();
  actionMenuNode_->hide();
  showHostNode();
  runAction(
      eng::Sequence::create({eng::DelayTime::create(0.2), eng::CallFunc::create([] { sendMsg(EVENT_UI_TICKOVER); })}));
}

}  // namespace mj
