#pragma once
// The tutorial table's user interface: the players' heads and nothing else.
//
// GameTutorialUiLayer ("game.tutorial.GameTutorialUiLayer"): the table UI without the more
// strip, the table buttons, the start menu or the hint toasts, so the tutorial table has no
// menus, chat, start button or hints. The seat data never reaches the heads (no ready or
// action marks during the scripted hand); the room data lays them out.
// GameTutorialManagerPlayerLayer ("game.tutorial.ui.GameTutorialManagerPlayerLayer"): the heads
// layer with tutorial heads.
// GameTutorialHeadNode ("game.tutorial.ui.GameTutorialHeadNode"): a head that cannot be tapped
// (no player-information dialog at the tutorial table).

#include <memory>

#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/ui/GameUiLayerBase.h"

namespace mj {

class GameTutorialHeadNode : public GameHeadNode {
 public:
  static constexpr const char* kViewName = "game.tutorial.ui.GameTutorialHeadNode";
  static std::shared_ptr<GameTutorialHeadNode> create() { return HeadButtonNode::create<GameTutorialHeadNode>(); }
  using GameHeadNode::GameHeadNode;
  const char* getDescription() const override { return "GameTutorialHeadNode"; }
  void init() override;

 protected:
  // Gold at all times, as at the online table the tutorial leads to, though its players' uids
  // are those of a local table.
  const char* moneyIcon() const override { return kGoldIcon; }
};

class GameTutorialManagerPlayerLayer : public GameManagerPlayerLayer {
 public:
  static constexpr const char* kViewName = "game.tutorial.ui.GameTutorialManagerPlayerLayer";
  using GameManagerPlayerLayer::GameManagerPlayerLayer;
  const char* getDescription() const override { return "GameTutorialManagerPlayerLayer"; }
  std::shared_ptr<GameHeadNode> newHeadNode() override;
};

class GameTutorialUiLayer : public GameUiLayerBase {
 public:
  static constexpr const char* kViewName = "game.tutorial.GameTutorialUiLayer";
  static std::shared_ptr<GameTutorialUiLayer> create(GameUiLayerParams params) {
    return makeView<GameTutorialUiLayer>(std::move(params));
  }
  using GameUiLayerBase::GameUiLayerBase;
  const char* getDescription() const override { return "GameTutorialUiLayer"; }
  // The base's layout without its menus.
  void initLayout() override;

  std::shared_ptr<GameManagerPlayerLayer> newManagerPlayerLayer() override;
  std::shared_ptr<GameStartMenuNode> newStartMenuNode() override { return nullptr; }
  std::shared_ptr<GameToastEventNode> newGameToastEventNode() override { return nullptr; }
  // The heads show no ready or action marks during the scripted hand.
  void resetSeatData(const SeatData::Ptr&) override {}
};

}  // namespace mj
