#pragma once
// SeatTingGroupNode: the winning tiles of a ready hand, each as a standing own tile at 0.65
// with the number of such tiles the player cannot see ("%d张", grey with a greyed face at 0) and,
// when `showPoint` (online, with the fan-view item equipped), the value of a win on it above
// ("%d%s", the unit "番"; the RaVarav variants' groups answer "倍"). The icons at the top left
// show the fan-view item (grey without the item, hidden offline, where the win icon moves up).
// At most 13 tiles a row, further rows above the first; the frame follows the items. Centred on
// the design area, 130 points below its middle.
//
// A claim row on the screen (keepClearOf, world space) moves the list off it, to the nearer of
// the place just left of the row and the place just above it that stays on the screen; with no
// row the list goes back to its home. The raised tile whose waits it lists (standAbove, world
// space) keeps the list above it: the list would otherwise cover the tile's top and take the
// second tap that discards it.
//
// While shown, a touch that begins outside the list hides it and goes on to the hand below; a
// touch inside is taken. Hidden, it takes no touches.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/SeatSmallRecords.h"
#include "app/uikit/NodeBase.h"

namespace eng {
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class SeatTingGroupNode : public NodeBase {
 public:
  static constexpr int kPerRow = 13;
  static constexpr float kTileScale = 0.65f;
  static constexpr eng::Color3B kGoldColour{255, 214, 80};
  static constexpr eng::Color3B kGreyColour{200, 200, 200};

  static std::shared_ptr<SeatTingGroupNode> create() { return makeView<SeatTingGroupNode>(); }
  const char* getDescription() const override { return "SeatTingGroupNode"; }
  void init() override;

  void showGroup(const std::vector<SeatWaitWinData>& entries, bool showPoint, bool isSingle);
  void hideGroup();
  bool isVisible() const { return shown_; }
  virtual std::string getPointUnit() const { return "番"; }
  // Hides the mark picture of the list (the offline waiting-tiles button shows the list so).
  void setMarkVisible(bool visible);
  // The rectangle (world space) the list keeps off, or nothing.
  void keepClearOf(std::optional<eng::Rect> row);
  // The raised own tile the list is shown for (world space), or none.
  void standAbove(std::optional<eng::Rect> tile);
  // The gap the list keeps from a row it moved off.
  static constexpr float kRowGap = 8.0f;

  const std::shared_ptr<eng::Node>& getGroupNode() const { return group_; }
  const std::shared_ptr<eng::Scale9Sprite>& getFrame() const { return frame_; }
  int getRowCount() const { return rows_; }

 private:
  void setGroup(const std::vector<SeatWaitWinData>& entries, bool showPoint, bool isSingle);
  bool onTouchBegan(eng::Vec2 world);
  void place();

  bool shown_ = false;
  int rows_ = 0;
  std::shared_ptr<eng::Scale9Sprite> frame_;
  std::shared_ptr<eng::Node> group_;
  std::shared_ptr<eng::Sprite> itemIcon_;
  std::shared_ptr<eng::Sprite> winIcon_;
  std::shared_ptr<eng::Sprite> mark_;
  bool markVisible_ = true;
  std::optional<eng::Rect> keptClearOf_;
  std::optional<eng::Rect> keptAbove_;
};

}  // namespace mj
