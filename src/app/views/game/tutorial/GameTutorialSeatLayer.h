#pragma once
// GameTutorialSeatLayer: the seat layer of the tutorial hand of a blood-battle variant. It turns
// the table's events into the script of the tutorial game manager: the variant's action table
// (the computer players' moves and the player's draws, played one by one by *next step*,
// autoNextActionTutorial) and its guide table (the overlays, shown one by one by *next guide*,
// the guide root's executeGameTutorialGuide). Between them the player does exactly what the
// script expects, because each overlay leaves only the expected button or tile touchable.
//
// One guided moment runs at a time (the guiding flag). It starts with the lack picker's
// suggested button, a menu's gang or win button, an own draw (the rightmost tile of the void
// suit, or once the void suit is gone the 3 of bamboo of the tile-change lesson) or the message
// box after the first win, and ends with the guided choice, or with a reload outside the lack
// state (which also stops the computer players' driver: from the choice of the void suit on,
// only the script moves them). Discards of the top and left seats, and draws of other seats,
// move the script on after 1 s; the right seat's discards wait for the player's claim except
// the tiles the variant names. A countdown at zero never puts the player into trusteeship.
//
// The three variants differ only in the moments after a win:
//   FengKuangXueZhan  first win: the message box, its button moves on; later wins move on, and
//                     when the script is over the other players confirm their losses (the root
//                     layer then shows the finish alert); the tile-change lesson after a draw
//                     without void-suit tiles; the 3 of bamboo shows its waiting tiles.
//   XueLiuChengHe     first win: the message box, whose button alone moves on; a later win's
//                     guide picks the win by itself after 1 s unless the player did; the hand
//                     ends as above.
//   XueZhanDaoDi      every win: the message box, whose button shows the finish alert 1 s later.
// The right seat's discards of the 3 and 4 of characters continue the script in
// FengKuangXueZhan, only the 3 in the two others.
//
// The seat layers of the variants without a tutorial hall (DaZhong, ErRen, GuiYangZhuoJi) add
// nothing to the table's seat layer; the root layer makes the plain one for them.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/seat/SeatGroupReports.h"

namespace mj {

class GameTutorialGuideLayer;
class GuideRootLayer;
class CardNode;

enum class TutorialFamily { kFengKuangXueZhan, kXueLiuChengHe, kXueZhanDaoDi };

class GameTutorialSeatLayer : public GameSeatLayerBase,
                              public ActionMenuNodeDidShowDone,
                              public PlayerCardsNodeDidFinishedDrawCardAction {
 public:
  static constexpr double kStepDelay = 1.0;
  static constexpr int kSuo3 = 12;  // the 3 of bamboo
  static constexpr int kWan3 = 3;
  static constexpr int kWan4 = 4;

  static std::shared_ptr<GameTutorialSeatLayer> create(TutorialFamily family, int gameType,
                                                       GameSeatLayerParams params) {
    return makeView<GameTutorialSeatLayer>(family, gameType, std::move(params));
  }
  // The scripted layer of a game type, or nothing for a variant without a tutorial script.
  static std::optional<TutorialFamily> familyOf(std::optional<int> gameType);
  // The view name of the tutorial seat layer of a game type ("game.GameSeatLayerBase" for others).
  static const char* viewNameOf(std::optional<int> gameType);

  GameTutorialSeatLayer(TutorialFamily family, int gameType, GameSeatLayerParams params)
      : GameSeatLayerBase(std::move(params)), family_(family), gameType_(gameType) {}
  const char* getDescription() const override { return "GameTutorialSeatLayer"; }
  std::optional<int> getGameType() const override { return gameType_; }
  TutorialFamily getFamily() const { return family_; }

  bool isGuiding() const { return executeGuideing_; }
  bool isWined() const { return isWined_; }
  bool didHuanzhang() const { return didHuanzhang_; }

  // ---- the hooks
  void dealDidFinished() override;
  void showLackingLayer(const SeatLackPickerParams& params) override;
  void hideLackingLayer() override;
  void resetSeatData(const SeatData::Ptr& seat, bool isDeal) override;
  void centerNodeDidActionTimeout(SeatCenterNode& centre) override;
  void actionMenuNodeDidShowDone(SeatActionMenuNode& menu) override;
  void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, MjAction action) override;
  void playerCardsNodeDidFinishedDrawCardAction(PlayerCardsNodeBase& view, HandCardsNodeBase& hand,
                                                CardNode& tile) override;
  void handCardsNodeDidSelectedCard(PlayerCardsNodeBase& view, HandCardsNodeBase& hand, CardNode* tile) override;
  void playerCardsNodeDidSelectedDiscard(PlayerCardsNodeBase& view, HandCardsNodeBase& hand, CardNode& tile,
                                         const CardData& data) override;
  void handOutCardAnimateDidFinish(const SeatActionData::Ptr& action) override;

  // Every tile of the player's hand touchable or not.
  void setBottomHandCardsEnable(bool enable);

 private:
  std::shared_ptr<GuideRootLayer> guideRoot() const;
  bool nextGuide(const std::shared_ptr<eng::Node>& guideNode, std::function<void()> btnCallback = nullptr);
  bool nextStep();
  void removeGuide();
  // The current overlay's glow lies over these tiles.
  void glowOver(const std::vector<std::shared_ptr<CardNode>>& tiles);
  // The hand's tiles a guided kong is made of.
  std::vector<std::shared_ptr<CardNode>> gangTiles();
  void afterDelay(std::function<void(GameTutorialSeatLayer&)> step);
  void afterWin();
  // The script is over: the other players confirm their losses.
  void confirmOthersLose();
  bool rightDiscardContinues(int tile) const;

  TutorialFamily family_;
  int gameType_ = 0;
  bool executeGuideing_ = false;
  bool isWined_ = false;
  bool didHuanzhang_ = false;
  bool isClickWin_ = false;
};

}  // namespace mj
