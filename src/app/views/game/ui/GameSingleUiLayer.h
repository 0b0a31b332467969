#pragma once
// GameSingleUiLayer: the user-interface layer of the single-player table (local games against
// computer players, played for beans). Beyond the base it keeps the table menu's winnable-tiles
// item (while the own hand is ready and no deal runs) and recommended-discard item (while the
// feature is on, the hand is played and not yet ready; never with the winnable-tiles item), and
// uses the start menu whose all-items layout is the start-only one.

#include <memory>

#include "app/views/game/ui/GameUiLayerBase.h"

namespace mj {

class GameSingleUiLayer : public GameUiLayerBase {
 public:
  static std::shared_ptr<GameSingleUiLayer> create(GameUiLayerParams params) {
    return makeView<GameSingleUiLayer>(std::move(params));
  }
  using GameUiLayerBase::GameUiLayerBase;
  const char* getDescription() const override { return "GameSingleUiLayer"; }

  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override;
  void reloadData(bool needDeal = false) override;
  void tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) override;
  // The own waiting tiles with their remaining counts, without points or the panel's mark.
  void kehupaiOnClicked(RZButton& button);
};

}  // namespace mj
