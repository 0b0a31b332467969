#pragma once
// MiniGameRootLayer: the main layer of "MiniGameScene". It builds the play layer of the current
// mini-game (the mini-game manager's current game, chosen before the scene was entered), passes
// the controller's calls on to it, and leads home when the server stops offering the game: a
// successful game list without the current game shows the dialog kMiniGameClosed, whose button
// enters "HomeScene". After a new socket login it asks for the list again, so the shots the
// server booked while the connection was lost are dropped and a game no longer offered closes.
//
// Its status is 0 while playing and -1 once the controller leaves without a dialog; the play
// layer's buttons do nothing unless it is 0. A change of the profile or the items recomputes the
// star balance (the bag's gold plus the shots not yet booked), which the play layer shows.

#include <cstdint>
#include <memory>

#include "app/controllers/ControllerBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/minigame/MiniGameBase.h"

namespace mj {

class MiniGameRootLayer : public MiniGameRootLayerBase, public MiniGameHost, public MsgListener {
 public:
  static constexpr const char* kViewPath = "minigames.MiniGameRootLayer";

  static std::shared_ptr<MiniGameRootLayer> create(const RootLayerParams& params) {
    return makeView<MiniGameRootLayer>(params);
  }
  explicit MiniGameRootLayer(const RootLayerParams& params) : MiniGameRootLayerBase(params) {}
  const char* getDescription() const override { return "MiniGameRootLayer"; }
  // Reads the current game and builds its play layer.
  void init() override;
  void initLayout();

  int getGameStatus() const override { return gameStatus_; }
  void setGameStatus(int status) { gameStatus_ = status; }
  std::int64_t getGameId() const { return gameId_; }
  const std::shared_ptr<MiniGameLayerBase>& getGameLayer() const { return gameLayer_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void handleMiniGameList(const Value& msg);

  // A new socket login: a successful one asks for the game list again.
  void onReConnect(const Value& event);
  // The star balance again (no profile bar of its own).
  void reloadProfile() override;
  // True when the play layer took over the leaving with its own dialog.
  bool onExitGameConform();

  // The play layer's return and add-gold buttons.
  void returnOnClicked() override;
  void goldOnClicked() override;

 private:
  int gameStatus_ = 0;
  std::int64_t gameId_ = 0;
  std::shared_ptr<MiniGameLayerBase> gameLayer_;
};

}  // namespace mj
