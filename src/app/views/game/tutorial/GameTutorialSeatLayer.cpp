#include "app/views/game/tutorial/GameTutorialSeatLayer.h"

#include <map>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/seat/SeatTingGroupNode.h"
#include "app/views/game/tutorial/GameTutorialRootLayer.h"
#include "app/views/guide/GameTutorialGuideLayer.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/BottomPlayerCardsNode.h"
#include "app/views/seat/CardNode.h"

namespace mj {
namespace {

constexpr MjAction kGangCodes[] = {MjAction::kAnGang, MjAction::kGang, MjAction::kChowGang, MjAction::kMingGang};
constexpr MjAction kWinCodes[] = {MjAction::kDrawWin, MjAction::kWin, MjAction::kChowWin, MjAction::kQiangGangWin};

template <std::size_t N>
std::shared_ptr<RZButton> firstButton(const SeatActionMenuNode& menu, const MjAction (&codes)[N]) {
  for (MjAction code : codes) {
    if (auto button = menu.getActionButtonByActionId(code)) return button;
  }
  return nullptr;
}

bool isWinCode(MjAction action) {
  for (MjAction code : kWinCodes) {
    if (code == action) return true;
  }
  return false;
}

}  // namespace

std::optional<TutorialFamily> GameTutorialSeatLayer::familyOf(std::optional<int> gameType) {
  if (gameType == kRaVaravFengKuangGame) return TutorialFamily::kFengKuangXueZhan;
  if (gameType == kRaVaravXueLiuGame) return TutorialFamily::kXueLiuChengHe;
  if (gameType == kRaVaravXueZhanGame) return TutorialFamily::kXueZhanDaoDi;
  return std::nullopt;
}

const char* GameTutorialSeatLayer::viewNameOf(std::optional<int> gameType) {
  switch (gameType.value_or(0)) {
    case kGuoBiaoErRenGame: return "game.seat.mjErRen.ErRenTutorialSeatLayer";
    case kGuoBiaoDaZhongGame: return "game.seat.mjDaZhong.DaZhongTutorialSeatLayer";
    case kRaVaravXueLiuGame: return "game.seat.mjXueLiuChengHe.XueLiuChengHeTutorialSeatLayer";
    case kRaVaravFengKuangGame: return "game.seat.mjFengKuangXueZhan.FengKuangXueZhanTutorialSeatLayer";
    case kGuiYangZhuoJiGame: return "game.seat.mjGuiYangZhuoJi.GuiYangZhuoJiTutorialSeatLayer";
    case kRaVaravXueZhanGame: return "game.seat.mjXueZhanDaoDi.XueZhanDaoDiTutorialSeatLayer";
    default: return "game.GameSeatLayerBase";
  }
}

// ---- the script's two moves

std::shared_ptr<GuideRootLayer> GameTutorialSeatLayer::guideRoot() const {
  if (auto root = getRootLayer()) {
    if (auto guide = root->getGuideRootLayer()) return guide;
  }
  auto controller = ControllerBase::current();
  return controller ? controller->getGuideRootLayer() : nullptr;
}

bool GameTutorialSeatLayer::nextGuide(const std::shared_ptr<eng::Node>& guideNode, std::function<void()> btnCallback) {
  auto guide = guideRoot();
  return guide && guide->executeGameTutorialGuide(Value::map(), guideNode, std::move(btnCallback));
}

bool GameTutorialSeatLayer::nextStep() {
  auto* tutorial = dynamic_cast<GameTutorialManager*>(getGameManager());
  return tutorial && tutorial->autoNextActionTutorial();
}

void GameTutorialSeatLayer::glowOver(const std::vector<std::shared_ptr<CardNode>>& tiles) {
  auto guide = guideRoot();
  auto* overlay = guide ? dynamic_cast<GameTutorialGuideLayer*>(guide->getGuideLayer().get()) : nullptr;
  if (!overlay || tiles.empty()) return;
  // A tile is drawn by its root node, which rises when the tile is raised and drops in when it
  // is drawn; the tile node itself keeps its place in the row. The glow frames what is drawn.
  std::vector<std::weak_ptr<eng::Node>> targets;
  for (const auto& tile : tiles) {
    if (!tile) continue;
    if (tile->getRootNode()) targets.emplace_back(tile->getRootNode());
    else targets.emplace_back(tile);
  }
  overlay->setGlowTargets(std::move(targets));
}

std::vector<std::shared_ptr<CardNode>> GameTutorialSeatLayer::gangTiles() {
  auto own = getOwnCardsNode();
  auto hand = own ? own->getOwnHand() : nullptr;
  if (!hand) return {};
  std::map<int, std::vector<std::shared_ptr<CardNode>>> byId;
  for (const auto& node : hand->getCardNodeArr()) {
    if (node && node->getCardData()) byId[node->getCardData()->getId()].push_back(node);
  }
  // A concealed kong is four alike in the hand; a kong on a discard, three of the tile discarded.
  for (const auto& [id, nodes] : byId) {
    if (nodes.size() == 4) return nodes;
  }
  SeatData::Ptr seat = getSeatData();
  const auto last = seat ? seat->getLastActionData() : nullptr;
  const auto tile = last ? last->getFirstCard() : std::nullopt;
  if (!tile) return {};
  auto it = byId.find(tile->getId());
  if (it == byId.end() || it->second.size() < 3) return {};
  return it->second;
}

void GameTutorialSeatLayer::removeGuide() {
  if (auto guide = guideRoot()) guide->removeGuideLayer();
}

void GameTutorialSeatLayer::afterDelay(std::function<void(GameTutorialSeatLayer&)> step) {
  std::weak_ptr<GameTutorialSeatLayer> weak = weakSelfAs<GameTutorialSeatLayer>();
  performWithDelay(
      *this,
      [weak, step = std::move(step)] {
        if (auto self = weak.lock()) step(*self);
      },
      kStepDelay);
}

void GameTutorialSeatLayer::setBottomHandCardsEnable(bool enable) {
  auto own = getOwnCardsNode();
  auto hand = own ? own->getOwnHand() : nullptr;
  if (!hand) return;
  for (const auto& node : hand->getCardNodeArr()) node->setEnableTouch(enable);
}

// ---- deal and the void suit

void GameTutorialSeatLayer::dealDidFinished() {
  SeatData::Ptr seat = getSeatData();
  if (!seat) {
    print_app("Warning: GameTutorialSeatLayer:dealDidFinished without seat data");
  } else {
    if (seat->getStatus() == kSeatLack) {
      if (auto cards = ownCards(seat)) {
        SeatLackPickerParams params;
        params.bestLack = cards->getBestLackCardType(*seat);
        // The picker's countdown never chooses for the player: the guide waits for the tap.
        params.isNeedAutoLack = false;
        showLackingLayer(params);
      }
    } else if (seat->getStatus() == kSeatPlaying) {
      resetActionTick(seat, seat->getLastActionData());
    }
    // The computer players choose their void suits themselves.
    sendMsg(EVENT_START_GAMEAI);
  }
  auto hold = getTarget();
  if (auto* target = targetAs<SeatLayerDidFinishedDealAction>()) target->seatLayerDidFinishedDealAction(*this);
}

void GameTutorialSeatLayer::showLackingLayer(const SeatLackPickerParams& params) {
  SeatLackPickerParams tutorial = params;
  tutorial.isTutorial = true;
  tutorial.isNeedAutoLack = false;
  GameSeatLayerBase::showLackingLayer(tutorial);
  if (executeGuideing_) return;
  executeGuideing_ = true;
  auto root = getRootLayer();
  auto alerts = root ? root->getAlertRootLayer() : nullptr;
  auto picker =
      alerts ? std::dynamic_pointer_cast<SeatLackPickerLayer>(alerts->getAlertLayerWithId(AlertId::kLacking)) : nullptr;
  auto best = picker ? picker->getBestLackBtn() : nullptr;
  if (!best || !nextGuide(best)) return;
  // The first tip would lie over the picker's prompt and count-down.
  auto guide = guideRoot();
  if (auto* overlay = guide ? dynamic_cast<GameTutorialGuideLayer*>(guide->getGuideLayer().get()) : nullptr)
    overlay->keepTipClearOf(SeatLackPickerLayer::panelRect());
}

void GameTutorialSeatLayer::hideLackingLayer() {
  GameSeatLayerBase::hideLackingLayer();
  if (!executeGuideing_) return;
  setBottomHandCardsEnable(false);
  executeGuideing_ = false;
  removeGuide();
  // From here on only the script moves the computer players.
  sendMsg(EVENT_STOP_GAMEAI);
}

void GameTutorialSeatLayer::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  GameSeatLayerBase::resetSeatData(seat, isDeal);
  if (!seat || isDeal || isExited()) return;
  if (seat->getStatus() == kSeatLack) {
    const auto cards = ownCards(seat);
    if (cards && !cards->getLack()) {
      SeatLackPickerParams params;
      params.bestLack = cards->getBestLackCardType(*seat);
      showLackingLayer(params);
    }
  } else {
    hideLackingLayer();
  }
}

void GameTutorialSeatLayer::centerNodeDidActionTimeout(SeatCenterNode&) {
  // Only the player's own timeout is looked at, and it does nothing at the tutorial table: no
  // trusteeship, and the computer players are not started.
  SeatData::Ptr seat = getSeatData();
  if (seat && seat->getLastActionData() && seat->getIsInNextUids(getSelfUid())) didSelfActionTimeout();
}

// ---- the action menu

void GameTutorialSeatLayer::actionMenuNodeDidShowDone(SeatActionMenuNode& menu) {
  if (executeGuideing_) return;
  executeGuideing_ = true;
  std::shared_ptr<eng::Node> guideNode = firstButton(menu, kGangCodes);
  const auto win = firstButton(menu, kWinCodes);
  if (win) guideNode = win;
  if (nextGuide(guideNode) && !win && guideNode) glowOver(gangTiles());
  if (win && isWined_ && family_ == TutorialFamily::kXueLiuChengHe) {
    // A later win of the flowing battle is taken for the player when he does not tap.
    isClickWin_ = false;
    std::weak_ptr<SeatActionMenuNode> weakMenu = getActionMenuNode();
    afterDelay([weakMenu](GameTutorialSeatLayer& self) {
      auto m = weakMenu.lock();
      if (!m || self.isClickWin_) return;
      self.actionMenuNodeDidSelectedAction(*m, MjAction::kDrawWin);
    });
  }
}

void GameTutorialSeatLayer::actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, MjAction action) {
  GameSeatLayerBase::actionMenuNodeDidSelectedAction(menu, action);
  if (!executeGuideing_) return;
  executeGuideing_ = false;
  removeGuide();
  const bool win = isWinCode(action);
  afterDelay([win](GameTutorialSeatLayer& self) {
    if (win) {
      self.afterWin();
    } else {
      self.nextStep();
    }
  });
}

void GameTutorialSeatLayer::afterWin() {
  if (executeGuideing_) return;
  executeGuideing_ = true;
  std::weak_ptr<GameTutorialSeatLayer> weak = weakSelfAs<GameTutorialSeatLayer>();
  auto closeBox = [weak] {
    auto self = weak.lock();
    if (!self) return std::shared_ptr<GameTutorialSeatLayer>();
    self->setBottomHandCardsEnable(true);
    self->executeGuideing_ = false;
    self->removeGuide();
    return self;
  };
  switch (family_) {
    case TutorialFamily::kXueZhanDaoDi:
      // The duel ends with the first win: the message box's button ends the tutorial.
      nextGuide(nullptr, [closeBox] {
        auto self = closeBox();
        if (!self) return;
        if (auto root = std::dynamic_pointer_cast<GameTutorialRootLayer>(self->getRootLayer()))
          root->showTutorialFinishAlert(1.0);
      });
      return;
    case TutorialFamily::kXueLiuChengHe:
      if (!isWined_) {
        isWined_ = true;
        // The message box's button alone moves the script on.
        nextGuide(nullptr, [closeBox] {
          if (auto self = closeBox()) self->nextStep();
        });
        return;
      }
      isClickWin_ = true;
      break;
    case TutorialFamily::kFengKuangXueZhan:
      if (!isWined_) {
        isWined_ = true;
        if (nextGuide(nullptr, [closeBox] {
              if (auto self = closeBox()) self->nextStep();
            })) {
          return;
        }
      }
      break;
  }
  executeGuideing_ = false;
  if (!nextStep()) confirmOthersLose();
}

void GameTutorialSeatLayer::confirmOthersLose() {
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (!cards || cards->getUid() == RobotManager::kSelfRobotId) continue;
    gMgr().getSeatManager().requestConfirmLose(cards->getUid(), true, 0);
  }
}

// ---- the player's hand

void GameTutorialSeatLayer::playerCardsNodeDidFinishedDrawCardAction(PlayerCardsNodeBase&, HandCardsNodeBase& hand,
                                                                     CardNode&) {
  auto* own = dynamic_cast<BottomHandCardsNode*>(&hand);
  if (executeGuideing_ || !own) {
    afterDelay([](GameTutorialSeatLayer& self) { self.nextStep(); });
    return;
  }
  executeGuideing_ = true;
  if (auto lack = own->getLastLackCardNode()) {
    lack->setEnableTouch(true);
    if (nextGuide(lack)) glowOver({lack});
    return;
  }
  if (family_ != TutorialFamily::kFengKuangXueZhan || didHuanzhang_) {
    // No lesson on this draw: the script goes on (its next row may be the player's own
    // automatic discard). The flag stays until the next reload, so a menu that slides in
    // later in this moment shows no guide of its own.
    afterDelay([](GameTutorialSeatLayer& self) { self.nextStep(); });
    return;
  }
  didHuanzhang_ = true;
  std::shared_ptr<CardNode> suo3;
  for (const auto& node : own->getCardNodeArr()) {
    node->setEnableTouch(false);
    if (node->getCardData() && node->getCardData()->getId() == kSuo3) suo3 = node;
  }
  if (!suo3) return;
  suo3->setEnableTouch(true);
  if (nextGuide(suo3)) glowOver({suo3});
}

void GameTutorialSeatLayer::handCardsNodeDidSelectedCard(PlayerCardsNodeBase&, HandCardsNodeBase&, CardNode* tile) {
  if (auto guide = guideRoot()) {
    if (auto* overlay = dynamic_cast<GameTutorialGuideLayer*>(guide->getGuideLayer().get()))
      overlay->popupOutCardGrow();
  }
  if (family_ != TutorialFamily::kFengKuangXueZhan) return;
  if (!tile || !tile->getCardData() || tile->getCardData()->getId() != kSuo3) return;
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  const auto table = seat->getPlayerCardsTingDictWithUid(getSelfUid(), true);
  if (!table) return;
  auto it = table->find(kSuo3);
  if (it != table->end()) showTingGroup(it->second, false, false, getIsSingle());
}

void GameTutorialSeatLayer::playerCardsNodeDidSelectedDiscard(PlayerCardsNodeBase&, HandCardsNodeBase&, CardNode&,
                                                              const CardData&) {
  auto guide = guideRoot();
  if (executeGuideing_ && guide && guide->getGuideLayer()) {
    setBottomHandCardsEnable(false);
    executeGuideing_ = false;
    removeGuide();
  }
  afterDelay([](GameTutorialSeatLayer& self) { self.nextStep(); });
}

bool GameTutorialSeatLayer::rightDiscardContinues(int tile) const {
  if (tile == kWan3) return true;
  return tile == kWan4 && family_ == TutorialFamily::kFengKuangXueZhan;
}

void GameTutorialSeatLayer::handOutCardAnimateDidFinish(const SeatActionData::Ptr& action) {
  SeatData::Ptr seat = getSeatData();
  if (!seat || !action) return;
  if (action->getUid() == getSelfUid()) {
    // The player's own discards move the script from the discard hook, but a discard the script
    // played for him (after a win of the flowing battle) has no tap behind it.
    auto* tutorial = dynamic_cast<GameTutorialManager*>(getGameManager());
    const std::int64_t current = tutorial ? tutorial->getCurrentActionId() : 0;
    const auto* row = tutorial ? tutorial->getTutorialAutoActionInfoById(current) : nullptr;
    if (row && row->id == current && row->uid == RobotManager::kSelfRobotId &&
        row->actionId == toInt(MjAction::kDiscard)) {
      afterDelay([](GameTutorialSeatLayer& self) { self.nextStep(); });
    }
    return;
  }
  const auto direction = seat->getDirectionWithUid(action->getUid());
  const auto tile = action->getFirstCard();
  if (!direction || !tile) return;
  // The right seat's discards are the player's to claim, but for the tiles that go past him;
  // a discard the player is offered nothing on goes past him too (the flowing battle's script
  // has the right seat discard the 4 of characters after the player's wins).
  if (*direction == kRightIndex && !rightDiscardContinues(tile->getId())) {
    const auto offered = seat->getEnableActionArrWithUid(getSelfUid());
    if (offered && !offered->empty()) return;
  }
  afterDelay([](GameTutorialSeatLayer& self) { self.nextStep(); });
}

}  // namespace mj
