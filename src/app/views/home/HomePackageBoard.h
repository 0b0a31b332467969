#pragma once
// The package board: when the stored-packages button holds two or more packages, its click
// opens a bubble-shaped panel beside it with one icon per stored package, in rows of four. An
// icon's click opens that package's dialog (through the root layer) and leaves the board open;
// a touch anywhere outside the panel closes the board.
//
// - HomePackageBoardLayer: a full-screen layer with a transparent block layer behind the panel;
//   it reports `homePackageBoardLayerDidClosed` to its target (the home root layer).
// - HomePackageBoardNode: the panel (12 + 2 x 15 + 102 per icon wide, up to four; 122 per row
//   high) with its icons; it reports `homePackageBoardOnClickd` to its target.

#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/NodeBase.h"
#include "platform/value/Value.h"

namespace eng {
class Scale9Sprite;
}

namespace mj {

class HomePackageIconNode;

class HomePackageBoardNode : public NodeBase {
 public:
  static constexpr int kColumns = 4;
  static constexpr float kIconSize = 102.0f;

  static std::shared_ptr<HomePackageBoardNode> create(const Value& storageList, std::optional<double> deltaTime,
                                                      Value redPointData) {
    return makeView<HomePackageBoardNode>(storageList, deltaTime, std::move(redPointData));
  }
  HomePackageBoardNode(Value storageList, std::optional<double> deltaTime, Value redPointData)
      : list_(std::move(storageList)), deltaTime_(deltaTime), redPointData_(std::move(redPointData)) {}
  const char* getDescription() const override { return "HomePackageBoardNode"; }
  void init() override;

  // Builds the panel for the list (none: an empty one).
  void updateUi(const Value& list);
  void packageOnClicked(HomePackageIconNode& icon);
  const std::vector<std::shared_ptr<HomePackageIconNode>>& getIcons() const { return icons_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return bg_; }

 private:
  Value list_;
  std::optional<double> deltaTime_;
  Value redPointData_;
  std::shared_ptr<eng::Scale9Sprite> bg_;
  std::vector<std::shared_ptr<HomePackageIconNode>> icons_;
};

class HomePackageBoardLayer : public LayerBase, public BlockLayerDidClicked {
 public:
  static constexpr int kTag = 100;

  // {pos, storageList, deltaTime, redPointData, target}.
  static std::shared_ptr<HomePackageBoardLayer> create(const Value& params, std::shared_ptr<ViewTarget> target) {
    auto board = makeView<HomePackageBoardLayer>(params);
    board->setTarget(target);
    board->build(std::move(target));
    return board;
  }
  explicit HomePackageBoardLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "HomePackageBoardLayer"; }

  void blockLayerDidClicked(BlockLayer& layer) override;
  void close() { hide(true); }
  // Fades the catcher away and removes the board 0.1 s (animated) or 0.01 s later.
  void hide(bool animated);
  // Rebuilds the panel for a new list, or closes the board when fewer than two packages remain.
  void reloadView(const Value& list);
  const std::shared_ptr<HomePackageBoardNode>& getBoardNode() const { return board_; }
  const std::shared_ptr<BlockLayer>& getBlockLayer() const { return block_; }
  bool isHiding() const { return hiding_; }

 private:
  void build(std::shared_ptr<ViewTarget> target);

  Value params_;
  std::shared_ptr<BlockLayer> block_;
  std::shared_ptr<HomePackageBoardNode> board_;
  bool hiding_ = false;
};

}  // namespace mj
