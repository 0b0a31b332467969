#pragma once
// The award icons of the vote match's views: one row of item icons with their counts (a count of
// a time-limited item reads in days), at most `visible` of them in the window and the others
// scrolling sideways. A tap on an icon opens the item tip beside it with the note that awards
// come by mail. The vote tab shows six (66 x 69.6 cells, 6 apart, letting touches through to the
// row); the ranking's rows and own line show two (70.5-point icons, 16 apart).
// Driver names: <prefix><index from 1>.

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NodeBase.h"

namespace mj {

class RZButton;

class VoteAwardStrip : public NodeBase, public GridCellAtIndex {
 public:
  struct Look {
    eng::Size cell{66.0f, 69.6f};
    float gap = 6.0f;
    int visible = 6;
    float iconScale = 0.55f;
    bool swallowTouches = false;
    std::string namePrefix = "voteAward_";
  };
  static std::shared_ptr<VoteAwardStrip> create(Look look) { return makeView<VoteAwardStrip>(std::move(look)); }
  explicit VoteAwardStrip(Look look) : look_(std::move(look)) {}
  const char* getDescription() const override { return "VoteAwardStrip"; }
  void init() override;

  // Rebuilds the icons and scrolls back to the first; the window is as wide as the icons shown.
  void setItems(std::vector<ItemRecord> items);
  const std::vector<ItemRecord>& getItems() const { return items_; }
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RZButton& icon);

  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  // The icon of `index` (from 1), or nothing.
  std::shared_ptr<RZButton> getIcon(int index) const;

 private:
  Look look_;
  std::vector<ItemRecord> items_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
