#pragma once
// GameSingleUiLayer: the user-interface layer of the single-player table (local games against
// computer players, played for beans). Beyond the base it keeps the table menu's winnable-tiles
// item (while the own hand is ready and no deal runs) and recommended-discard item (while the
// feature is on, the hand is played and not yet ready; never with the winnable-tiles item), and
// uses the start menu whose all-items layout is the start-only one. When bean packages are on
// sale, their button stands at the top left and opens the bean package dialog.

#include <memory>

#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/pay/package/BeanPackageViews.h"

namespace mj {

class GameSingleUiLayer : public GameUiLayerBase, public BeanPackageNodeDidClicked {
 public:
  static std::shared_ptr<GameSingleUiLayer> create(GameUiLayerParams params) {
    return makeView<GameSingleUiLayer>(std::move(params));
  }
  using GameUiLayerBase::GameUiLayerBase;
  const char* getDescription() const override { return "GameSingleUiLayer"; }

  void initLayout() override;
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override;
  std::shared_ptr<BeanPackageNode> newBeanPackageNode();
  void beanPackageNodeDidClicked(BeanPackageNode& node) override;
  const std::shared_ptr<BeanPackageNode>& getBeanPackageNode() const { return beanPackageNode_; }
  void reloadData(bool needDeal = false) override;
  void tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) override;
  // The own waiting tiles with their remaining counts, without points or the panel's mark.
  void kehupaiOnClicked(RZButton& button);

 private:
  std::shared_ptr<BeanPackageNode> beanPackageNode_;
};

}  // namespace mj
