#pragma once
// HomeMenuBottomMorePanel: the panel of the home bar's "more" button, pushed on the alert stack
// above the bar. It holds the bar rows that found no room (80 x 60 cells from right to left in
// rows of three, each further row 85 points higher) on a bubble that ends over the "more"
// button. A touch outside the panel closes it (the back key does not); a touched cell closes
// the panel and then runs the row's operation on the menu, as the bar button would.

#include <memory>
#include <vector>

#include "app/configs/HomeBottomMenuConfig.h"
#include "app/uikit/AlertLayerBase.h"

namespace mj {

class HomeMenuNode;

class HomeMenuBottomMorePanel : public AlertLayerBase {
 public:
  static constexpr float kCellWidth = 80.0f;
  static constexpr float kCellHeight = 60.0f;
  static constexpr float kRowStep = 85.0f;

  static std::shared_ptr<HomeMenuBottomMorePanel> create(float x, std::vector<const HomeBottomMenuItem*> rows,
                                                         std::weak_ptr<HomeMenuNode> menu) {
    return makeView<HomeMenuBottomMorePanel>(x, std::move(rows), std::move(menu));
  }
  HomeMenuBottomMorePanel(float x, std::vector<const HomeBottomMenuItem*> rows, std::weak_ptr<HomeMenuNode> menu)
      : x_(x), rows_(std::move(rows)), menu_(std::move(menu)) {}
  const char* getDescription() const override { return "HomeMenuBottomMorePanel"; }
  void init() override;
  // Hides at once and tells the menu.
  void close() override;
  void onExitTransitionStart() override;
  const std::vector<std::shared_ptr<eng::Node>>& getCells() const { return cells_; }
  const std::shared_ptr<eng::Node>& getBubble() const { return bubble_; }

 private:
  float x_ = 0.0f;
  std::vector<const HomeBottomMenuItem*> rows_;
  std::weak_ptr<HomeMenuNode> menu_;
  std::shared_ptr<eng::Node> bubble_;
  std::vector<std::shared_ptr<eng::Node>> cells_;
};

}  // namespace mj
